/*
 * Turns the service's drive list into a grid of cards and decides for each drive whether it can be
 * chosen. load gets a drive's facts from factsFor, passes them to unavailableReason and, for free
 * space on a usable drive, to unreachableNote. A card keeps the drive's root and label instead of
 * a pointer, so driveOf can look it up again in the list as it stands later. The texts are
 * translated in the context of DiskCardWidget, also when a page shows them.
 */
#include "pages/VolumeCards.h"
#include "app/CloudDriveKind.h"
#include "app/DriveRecord.h"
#include "app/DriveList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/VolumeFacts.h"
#include "cloud/DropboxAccess.h"
#include "cloud/GoogleDriveAccess.h"
#include "pages/DiskCardWidget.h"
#include "platform/FileSystem.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QScrollArea>
#include <QVBoxLayout>

namespace volumecards {

namespace {

// The reasons belong to the card that shows them.
QString cardText(const char *text) { return QCoreApplication::translate("DiskCardWidget", text); }

bool isCloudDrive(const DriveRecord &drive) { return clouddrive::isCloud(drive.m_cloud); }

} // namespace

int interfaceLanguage() { return KestrovaFileEraser::getInstance()->storedSettings().m_languageIndex; }

int64_t parseSizeString(const QString &text) { return clouddrive::sizeTextBytes(text); }

int percentUsed(int64_t total, int64_t free)
{
    // The division truncates: a total of 465 with 100 free gives 36500 / 465, so 78. Multiplying
    // before dividing keeps the share from collapsing to 0.
    return total > 0 ? int((total - free) * 100 / total) : 0;
}

VolumeFacts factsFor(const DriveRecord &drive)
{
    // A cloud drive has no local volume to query and gets default facts, so code that reads them
    // has to deal with cloud drives first, as unavailableReason does.
    if (isCloudDrive(drive))
        return {};
    return volumefacts::query(drive.m_root);
}

QString unavailableReason(const DriveRecord &drive, const VolumeFacts &facts, Purpose purpose)
{
    // The first reason that applies is the one shown, so the order of the tests below decides the
    // wording. The cloud branch returns in every case and never reads the facts.
    if (isCloudDrive(drive)) {
        // A Google Drive account is reached through its API with the tokens the installation's
        // token program gets; OneDrive and Dropbox are erased through their folders, a whole
        // Dropbox account also through its API after a sign-in with the installation's app key.
        if (drive.m_cloud == CloudDrive::GoogleDrive)
            return TokenProgramInstalled()
                       ? QString()
                       : cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "The Google Drive sign-in program is not installed."));
        if (drive.m_cloud == CloudDrive::Dropbox && purpose == Purpose::WholeVolume
            && dropbox::Endpoints::fromInstallation().appKey.isEmpty())
            return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "Cloud drives cannot be erased here."));
        if (!platform::fs::isDir(drive.m_cloudFolder))
            return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "This drive is not ready."));
        return {};
    }
    // Tested before readiness, so that a locked volume is reported as locked and not as merely not
    // ready.
    if (drive.m_bitLockerLocked)
        return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "This drive is locked."));
    if (!facts.ready)
        return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "This drive is not ready."));
    // Comes before the raw-access test: the system volume gets this reason whether or not it could
    // be opened raw.
    if (purpose == Purpose::WholeVolume && facts.systemVolume)
        return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "The system volume cannot be erased as a whole."));
    // Free space is filled through the file system; a whole volume is overwritten raw.
    if (purpose == Purpose::FreeSpace && !facts.fileSystemOpens)
        return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "This drive is not ready."));
    if (purpose == Purpose::WholeVolume && !facts.rawAccess)
        return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "No raw access to this volume."));
    return {};
}

// Three things together silence the note for a reserve: raw access, not being the system volume,
// and a file system named "ext...". An ext4 system volume with a reserve therefore still gets it,
// and so does an NTFS volume; "exfat" does not match the prefix.
QString unreachableNote(const DriveRecord &drive, const VolumeFacts &facts)
{
    // With raw access to an ext2/3/4 volume of its own the erasure overwrites the reserve too.
    if (facts.reservedBytes <= 0 || (facts.rawAccess && !facts.systemVolume
                                     && drive.m_fileSystem.startsWith(QLatin1String("ext"))))
        return {};
    return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "%1 reserved: not reachable"))
        .arg(KestrovaFileEraser::FormatSize(facts.reservedBytes));
}

const DriveRecord *driveOf(const DiskCardWidget *card)
{
    // Root and label must both match, so a letter taken over by a volume with another label is not
    // mistaken for the card's drive. The pointer leads into the service's list and must not be
    // kept across a change of that list.
    for (const DriveRecord &d : KestrovaFileEraser::getInstance()->driveList().m_drives)
        if (d.m_root == card->m_driveRoot && d.m_label == card->m_driveLabel)
            return &d;
    return nullptr;
}

QString goneReason() { return cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "This drive is no longer connected.")); }

void load(QGroupBox *box, QWidget *page, QList<DiskCardWidget *> &cards, Purpose purpose,
          const std::function<QString(const DriveRecord &)> &sizeText)
{
    // A widget takes a new layout only when it has none, so the old one has to go first. Its
    // widgets are hidden at once because deleteLater removes them only when control is back in the
    // event loop. The layout items do not own the widgets and are deleted separately.
    if (QLayout *old = box->layout()) {
        while (QLayoutItem *item = old->takeAt(0)) {
            if (QWidget *w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        delete old;
    }

    auto *scroll = new QScrollArea(box);
    scroll->setObjectName(QStringLiteral("scrollArea_cards"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("widget_cards"));
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 10, 20, 10);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(18);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 0);

    // The old pointers must not outlive the cards that were just handed to deleteLater.
    cards.clear();
    const bool dark = theme::index() == 1;
    const QIcon icon(dark ? QStringLiteral(":/images/Images/FreeSpace/FreeSpace-Volume DT.png")
                          : QStringLiteral(":/images/Images/FreeSpace/FreeSpace-Volume.png"));
    const QList<DriveRecord> &drives = KestrovaFileEraser::getInstance()->driveList().m_drives;
    for (qsizetype i = 0; i < drives.size(); ++i) {
        const DriveRecord &d = drives.at(i);
        // Texts that are empty parse to 0, which gives an empty bar, not a division by zero.
        const int percent = percentUsed(parseSizeString(d.m_totalSizeText), parseSizeString(d.m_freeSizeText));
        // An account whose client recorded no storage figures has no size line to show.
        const QString size = d.m_totalSizeText.isEmpty() && d.m_freeSizeText.isEmpty()
                                 ? cardText(QT_TRANSLATE_NOOP("DiskCardWidget", "Size not known")).toHtmlEscaped()
                                 : sizeText(d);
        auto *card = new DiskCardWidget(d.m_label.toHtmlEscaped(), size, percent, icon, content);
        // The card shows the label HTML-escaped, but the raw label is kept here, because driveOf
        // compares it with the one in the drive list.
        card->m_driveRoot = d.m_root;
        card->m_driveLabel = d.m_label;
        const VolumeFacts facts = factsFor(d);
        const QString reason = unavailableReason(d, facts, purpose);
        if (!reason.isEmpty())
            card->setUnavailable(reason);
        else if (purpose == Purpose::FreeSpace)
            card->setNote(unreachableNote(d, facts));
        cards.append(card);
        // The lambda holds the caller's list by reference, so that list has to live as long as the
        // page's connections. With the page as context, the connection ends when the page is
        // destroyed.
        QObject::connect(card, &DiskCardWidget::cardChecked, page, [&cards](DiskCardWidget *ticked) {
            for (DiskCardWidget *c : cards)
                c->setChecked(c == ticked);
        });
        // Index 4 lands in row 1, column 1: the second card of the second row.
        grid->addWidget(card, int(i / 3), int(i % 3), Qt::AlignTop);
    }
    // The scroll area takes ownership of the content, and the cards in it are deleted along with
    // it on the next load.
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    box->setLayout(layout);
}

} // namespace volumecards
