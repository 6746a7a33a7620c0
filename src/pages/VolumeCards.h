#pragma once
#include "pages/PagesDiagnostics.h"
#include <QDebug>
#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class DiskCardWidget;
class QGroupBox;
class QWidget;
struct DriveRecord;
struct VolumeFacts;

// What the Erase Unused Space and Erase Volume pages share: the size texts read back for the
// cards' bars, the reasons a drive is not offered, and the grid of cards.
namespace volumecards {

// "465.76 GB" -> bytes: a number with "TB", "GB", "MB" or "KB" (any case, 1024-based), else a
// whole number of bytes; 0 for anything else. For display only: items carry exact bytes.
int64_t parseSizeString(const QString &text);
// Used share in whole percent, truncated; 0 when the total is not above 0.
int percentUsed(int64_t total, int64_t free);

enum class Purpose { FreeSpace, WholeVolume };
// Why the drive cannot be erased for the purpose (translated); "" when it can.
QString unavailableReason(const DriveRecord &drive, const VolumeFacts &facts, Purpose purpose);
// For free space: how much of it the erasure cannot reach (the file system's reserve, when no
// raw overwrite covers it; translated); "" when it reaches everything.
QString unreachableNote(const DriveRecord &drive, const VolumeFacts &facts);
// The facts a page needs of a drive for the purpose.
VolumeFacts factsFor(const DriveRecord &drive);

// The drive of the service's list the card was built for, nullptr when the list holds it no
// more (the drive is gone, or its letter now names another volume).
const DriveRecord *driveOf(const DiskCardWidget *card);
// Told when a ticked card's drive is gone (translated).
QString goneReason();

// Throws the box's cards away and builds one card per drive of the service's list, in list
// order, three per row, each disabled with its reason when it cannot be erased; at most one
// card is ticked at a time. sizeText gives a drive's size line.
void load(QGroupBox *box, QWidget *page, QList<DiskCardWidget *> &cards, Purpose purpose,
          const std::function<QString(const DriveRecord &)> &sizeText);

// Builds a page from its form (either page's: they name their widgets alike): the two debug
// lines around the form, frameless until the main window embeds it, the labels' places by
// language.
int interfaceLanguage();
template <class Form>
void setUpPage(QWidget *page, Form *form, const char *before, const char *after)
{
    qCDebug(lcPages) << before;
    form->setupUi(page);
    qCDebug(lcPages) << after;
    page->setWindowFlags(page->windowFlags() | Qt::FramelessWindowHint);
    if (interfaceLanguage() == 0) {
        form->label_UnusedSpace1->setGeometry(16, 11, 660, 58);
        form->label_UnusedSpace2->setGeometry(16, 39, 660, 50);
    } else {
        // As wide as the English one: wider, the text runs into the page's frame.
        form->label_UnusedSpace2->setGeometry(16, 48, 660, 80);
    }
}

} // namespace volumecards
