#pragma once
#include "FilesPagePoints.h"
#include "ScreenDriver.h"

#include <QRegularExpression>
#include <QTest>

// The Erase Files & Folders road of the real program, with the pointer and keys as a user
// works it: the home tile opens the page, the chooser adds items by their typed paths, Erase
// Now, Proceed, the progress window until its completion message, answered OK. Each step waits
// on the program's test events and names itself (ScreenDriver::why()).
namespace filespage {

// The program started and its main window, once it has painted (a slow start is given time).
inline std::optional<ScreenDriver::Window> startMainWindow(ScreenDriver &kvf)
{
    kvf.step("start");
    if (!kvf.start())
        return std::nullopt;
    auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 300000);
    if (main && !kvf.waitForEvent("first paint", 60000))
        return std::nullopt;
    return main;
}

// The confirmation (400 wide; 170 high and more by its statement's lines): Proceed, from the
// bottom. A message box (410 x 200): OK of the single button, Proceed of Cancel/Proceed.
inline const QPoint kConfirmProceed(345, -29);
inline const QPoint kBoxOk(353, 169);
inline const QPoint kBoxProceed(353, 170);
inline const QPoint kEraseNow(840, 605);

inline bool openFilesPage(ScreenDriver &kvf, const ScreenDriver::Window &main)
{
    kvf.step("open the Files & Folders page");
    const qsizetype from = kvf.events().size();
    return kvf.click(main, kFilesTileCorner) && kvf.waitForEvent("page shown: m_FileFolder", 30000, from);
}

// The chooser opened by `opener` (the drop zone of the empty page, then Add Items), its
// file-name field typed into: `folder` (with "Select Folder" ticked when no names follow), then
// the names of files in it; true once the page's rows reach `rows` (0: once a row is added).
inline bool choose(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &opener, const QString &folder,
                   const QString &names, int rows)
{
    kvf.step("add " + (names.isEmpty() ? folder : names) + " through the chooser");
    const qsizetype from = kvf.events().size();
    if (!kvf.click(main, opener))
        return false;
    const auto chooser = kvf.waitForWindow(ScreenDriver::sized({700, 450}), 30000);
    if (!chooser || !kvf.waitForEvent("window shown: QFileDialog", 30000, from))
        return false;
    if (names.isEmpty() && (!kvf.click(*chooser, kSelectFolder) || !kvf.click(*chooser, kFileNameField)))
        return false;
    if (!kvf.type(*chooser, folder) || !kvf.key(*chooser, "Return"))
        return false;
    if (!names.isEmpty()) {
        if (!kvf.waitForEvent("chooser folder: " + folder, 30000, from))
            return false;
        if (!kvf.type(*chooser, names) || !kvf.key(*chooser, "Return"))
            return false;
    }
    const QString added = rows > 0 ? QStringLiteral("row added: %1").arg(rows) : QStringLiteral("row added");
    return kvf.waitForEvent(added, 30000, from) && kvf.waitForNoWindow(ScreenDriver::sized({700, 450}), 30000);
}

// Erase Now, Proceed (for a whole volume a second Proceed in the question that names the
// drive), the progress window until its completion message, answered OK, and the result page.
inline bool eraseListed(ScreenDriver &kvf, const ScreenDriver::Window &main, bool wholeVolume = false)
{
    kvf.step("Erase Now, the confirmation");
    qsizetype from = kvf.events().size();
    if (!kvf.click(main, kEraseNow))
        return false;
    const auto confirmation = kvf.waitForWindow(confirmationWindow(), 30000);
    if (!confirmation || !kvf.waitForEvent("window shown: ErasureSummary", 30000, from))
        return false;
    from = kvf.events().size();
    if (!kvf.click(*confirmation, fromBottom(*confirmation, kConfirmProceed)))
        return false;
    if (wholeVolume) {
        kvf.step("Proceed in the question that names the drive");
        const auto question = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
        if (!question || !kvf.waitForEvent("window shown: MassageBoxDlg", 30000, from)
            || !kvf.eventDetails("message box", from).join(u'\n').contains(QRegularExpression("Will Be (Lost|Deleted)")))
            return false;
        from = kvf.events().size();
        if (!kvf.click(*question, kBoxProceed))
            return false;
    }
    kvf.step("the erasure runs to its completion message");
    if (!kvf.waitForEvent("erasure ended", 300000, from))
        return false;
    const auto done = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
    if (!done || !kvf.waitForEvent("window shown: MassageBoxDlg", 30000, from))
        return false;
    kvf.step("OK in the completion message, the result page");
    return kvf.click(*done, kBoxOk) && kvf.waitForNoWindow(ScreenDriver::sized({410, 200}), 30000)
           && kvf.waitForEvent("result", 30000, from);
}

} // namespace filespage
