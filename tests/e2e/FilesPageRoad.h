#pragma once
#include "FilesPagePoints.h"
#include "ScreenDriver.h"

#include <QtTest>

// The Erase Files & Folders road of the real program, with the pointer and keys as a user
// works it: the home tile opens the page, the chooser adds items by their typed paths, Erase
// Now, Proceed, the progress window until its completion message, answered OK.
namespace filespage {

// The confirmation (400 x 170): Proceed. A message box (410 x 200): OK of the single button,
// Proceed of Cancel/Proceed.
inline const QPoint kConfirmProceed(345, 141);
inline const QPoint kBoxOk(353, 169);
inline const QPoint kBoxProceed(353, 170);
inline const QPoint kEraseNow(840, 605);

inline bool openFilesPage(ScreenDriver &kvf, const ScreenDriver::Window &main)
{
    const qsizetype seen = kvf.output().size();
    if (!kvf.click(main, kFilesTileCorner) || !kvf.waitForOutput("m_FileFolder", 10000, seen))
        return false;
    QTest::qWait(300);   // the page is drawn
    return true;
}

// The chooser opened by `opener`, its file-name field typed into: `folder` (with "Select
// Folder" ticked when no names follow), then the names of files in it; true once the page's
// rows reach `rows` (0: once a row is added).
inline bool choose(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &opener, const QString &folder,
                   const QString &names, int rows)
{
    if (!kvf.click(main, opener))
        return false;
    const auto chooser = kvf.waitForWindow(ScreenDriver::sized({700, 450}), 10000);
    if (!chooser)
        return false;
    QTest::qWait(500);
    if (names.isEmpty() && (!kvf.click(*chooser, kSelectFolder) || !kvf.click(*chooser, kFileNameField)))
        return false;
    QTest::qWait(200);
    const qsizetype seen = kvf.output().size();
    if (!kvf.type(*chooser, folder) || !kvf.key(*chooser, "Return"))
        return false;
    if (!names.isEmpty()) {
        QTest::qWait(500);
        if (!kvf.type(*chooser, names) || !kvf.key(*chooser, "Return"))
            return false;
    }
    const QString added = rows > 0 ? QStringLiteral("Row added: %1").arg(rows) : QStringLiteral("Row added: ");
    return kvf.waitForOutput(added, 10000, seen)
           && kvf.waitForNoWindow(ScreenDriver::sized({700, 450}), 10000);
}

// Erase Now, Proceed (for a whole volume a second Proceed in the question that names the
// drive), the progress window until its completion message, answered OK.
inline bool eraseListed(ScreenDriver &kvf, const ScreenDriver::Window &main, bool wholeVolume = false)
{
    qsizetype seen = kvf.output().size();
    if (!kvf.click(main, kEraseNow))
        return false;
    const auto confirmation = kvf.waitForWindow(ScreenDriver::sized({400, 170}), 10000);
    if (!confirmation || !kvf.waitForOutput("ErasureSummary setupUi", 5000, seen))
        return false;
    QTest::qWait(200);
    seen = kvf.output().size();
    if (!kvf.click(*confirmation, kConfirmProceed))
        return false;
    if (wholeVolume) {
        const auto question = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 10000);
        if (!question || !kvf.waitForOutput("Will Be Lost", 5000, seen))
            return false;
        QTest::qWait(200);
        seen = kvf.output().size();
        if (!kvf.click(*question, kBoxProceed))
            return false;
    }
    if (!kvf.waitForOutput("CompleteWipingProcess", scaledDeadline(300000), seen))
        return false;
    const auto done = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
    if (!done)
        return false;
    QTest::qWait(200);
    return kvf.click(*done, kBoxOk) && kvf.waitForNoWindow(ScreenDriver::sized({410, 200}), 10000);
}

} // namespace filespage
