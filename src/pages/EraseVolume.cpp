/*
 * Shows the drives as cards for erasing whole volumes. It runs on the same volumecards helpers as
 * the unused space page but passes the WholeVolume purpose and an untranslated size text.
 */
#include "pages/EraseVolume.h"
#include "app/DriveRecord.h"
#include "pages/DiskCardWidget.h"
#include "pages/VolumeCards.h"
#include "ui/Theme.h"
#include "ui_EraseVolume.h"

EraseVolume::EraseVolume(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::EraseVolume>())
{
    volumecards::setUpPage(this, ui.get(), "EraseVolume setupUi", "EraseVolume setupUi");
}

EraseVolume::~EraseVolume() = default;

int64_t EraseVolume::ParseSizeString(const QString &text) { return volumecards::parseSizeString(text); }

int EraseVolume::LoadVolumeCards()
{
    volumecards::load(ui->groupBox, this, m_cards, volumecards::Purpose::WholeVolume, [](const DriveRecord &d) {
        // The words stay English in every language.
        return QStringLiteral("%1 Free of %2").arg(d.m_freeSizeText, d.m_totalSizeText).toHtmlEscaped();
    });
    return 1;
}

// The cards are rebuilt after the sheet is applied, so a theme change also clears the tick.
int EraseVolume::ApplyTheme()
{
    theme::apply(this, theme::index() == 1);
    return LoadVolumeCards();
}
