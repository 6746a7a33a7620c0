/*
 * Shows the drives as cards for erasing free space, leaving setup, size parsing and card building
 * to the volumecards helpers shared with the volume page. This page supplies its form, the purpose
 * and the translated size text.
 */
#include "pages/EraseUnusedSpace.h"
#include "app/DriveRecord.h"
#include "pages/DiskCardWidget.h"
#include "pages/VolumeCards.h"
#include "ui/Theme.h"
#include "ui_EraseUnusedSpace.h"

EraseUnusedSpace::EraseUnusedSpace(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::EraseUnusedSpace>())
{
    volumecards::setUpPage(this, ui.get(), "EraseUnusedSpace setupUi", "EraseUnusedSpace setupUi1");
}

EraseUnusedSpace::~EraseUnusedSpace() = default;

int64_t EraseUnusedSpace::ParseSizeString(const QString &text) { return volumecards::parseSizeString(text); }

int EraseUnusedSpace::LoadVolumeCards()
{
    // The finished text is escaped so that a character such as & or < shows as itself and is not
    // read as markup.
    volumecards::load(ui->groupBox, this, m_cards, volumecards::Purpose::FreeSpace, [](const DriveRecord &d) {
        return tr("%1 Free of %2").arg(d.m_freeSizeText, d.m_totalSizeText).toHtmlEscaped();
    });
    return 1;
}

int EraseUnusedSpace::ApplyTheme()
{
    theme::apply(this, theme::index() == 1);
    return LoadVolumeCards();
}
