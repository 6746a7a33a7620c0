// The Erase Files & Folders page in the real program, used with real keys and the pointer: a
// folder and two files are added through the chooser (its file-name field typed into), one row is
// unticked, and Erase Now hands exactly the ticked rows' files to the erasure list (its "PAth"
// lines); its confirmation cancelled erases nothing; then the program ends through its exit
// question.
#include "FakeMachine.h"
#include "FilesPagePoints.h"
#include "ScreenDriver.h"
#include "platform/FileSystem.h"

#include <QRegularExpression>
#include <QTest>

namespace {
using namespace filespage;
const QPoint kEraseNow(849, 607);
// In the erasure confirmation (400 wide, 170 high and more by its statement): Cancel, from the
// bottom.
const QPoint kConfirmCancel(254, -29);
const QSize kChooser(700, 450);
} // namespace

class TestFilesPageEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void addUntickHandOver()
    {
        ProgramDataHome data;
        QVERIFY(data.isValid());
        FakeMachine m;
        m.addDrive('D', "NTFS", "Data");
        m.setOption("privateDatabase", true);
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        m.writeFile("D:\\E2E\\Folder\\f1.txt", "one");
        m.writeFile("D:\\E2E\\Folder\\Sub\\f2.txt", "two");
        m.writeFile("D:\\E2E\\Folder\\.cache", "hidden");
        QVERIFY(platform::fs::setAttributes("D:\\E2E\\Folder\\.cache", platform::fs::kAttrHidden));
        m.writeFile("D:\\E2E\\Files\\one.txt", "1");
        m.writeFile("D:\\E2E\\Files\\two.txt", "2");

        ScreenDriver kvf(m);
        kvf.setEnvironment("XDG_DATA_HOME", data.path());
        kvf.step("start");
        QVERIFY(kvf.start());
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 300000);
        QVERIFY2(main && kvf.waitForEvent("first paint", 60000), kvf.why());

        kvf.step("open the Files & Folders page");
        qsizetype from = kvf.events().size();
        QVERIFY2(kvf.click(*main, kFilesTileCorner) && kvf.waitForEvent("page shown: m_FileFolder", 30000, from), kvf.why());

        kvf.step("add a folder through the chooser");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kDropZone));
        auto chooser = kvf.waitForWindow(ScreenDriver::sized(kChooser), 30000);
        QVERIFY2(chooser && kvf.waitForEvent("window shown: QFileDialog", 30000, from), kvf.why());
        QVERIFY(kvf.click(*chooser, kSelectFolder));
        QVERIFY(kvf.click(*chooser, kFileNameField));
        QVERIFY(kvf.type(*chooser, m.host("D:\\E2E\\Folder")));
        QVERIFY(kvf.key(*chooser, "Return"));
        QVERIFY2(kvf.waitForEvent("row added: 1 D:\\E2E\\Folder", 30000, from), kvf.why());
        QVERIFY2(kvf.waitForNoWindow(ScreenDriver::sized(kChooser), 30000), kvf.why());

        kvf.step("add two files through the chooser");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kAddItems));
        chooser = kvf.waitForWindow(ScreenDriver::sized(kChooser), 30000);
        QVERIFY2(chooser && kvf.waitForEvent("window shown: QFileDialog", 30000, from), kvf.why());
        QVERIFY(kvf.type(*chooser, m.host("D:\\E2E\\Files")));
        QVERIFY(kvf.key(*chooser, "Return"));
        QVERIFY2(kvf.waitForEvent("chooser folder: " + m.host("D:\\E2E\\Files"), 30000, from), kvf.why());
        QVERIFY(kvf.type(*chooser, "\"one.txt\" \"two.txt\""));
        QVERIFY(kvf.key(*chooser, "Return"));
        QVERIFY2(kvf.waitForEvent("row added: 3", 30000, from), kvf.why());
        QCOMPARE(kvf.eventDetails("row added", from),
                 (QStringList{"2 D:\\E2E\\Files\\one.txt", "3 D:\\E2E\\Files\\two.txt"}));
        QVERIFY2(kvf.waitForNoWindow(ScreenDriver::sized(kChooser), 30000), kvf.why());

        // The third row unticked; Erase Now hands over the folder's files, the folder and one.txt.
        kvf.step("untick the third row, Erase Now");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kTickOfRow3));
        QVERIFY(kvf.click(*main, kEraseNow));
        // The list is made before the confirmation shows.
        const auto confirmation = kvf.waitForWindow(confirmationWindow(), 30000);
        QVERIFY2(confirmation && kvf.waitForEvent("window shown: ErasureSummary", 30000, from), kvf.why());
        QCOMPARE(kvf.eventDetails("listed", from),
                 (QStringList{"D:\\E2E\\Folder\\.cache", "D:\\E2E\\Folder\\f1.txt", "D:\\E2E\\Folder\\Sub\\f2.txt",
                              "D:\\E2E\\Folder", "D:\\E2E\\Files\\one.txt"}));

        // The confirmation, cancelled: nothing is erased.
        kvf.step("cancel the confirmation");
        from = kvf.events().size();
        QVERIFY(kvf.click(*confirmation, fromBottom(*confirmation, kConfirmCancel)));
        QVERIFY2(kvf.waitForNoWindow(confirmationWindow(), 30000), kvf.why());

        QVERIFY2(kvf.quitThroughExitQuestion(*main), kvf.why());
        // The program has ended: no erasure ran after the cancel, and every file is there.
        QVERIFY2(!kvf.events().mid(from).join(u'\n').contains("WipingWizard"), qPrintable(kvf.events().mid(from).join(u'\n')));
        QVERIFY(kvf.eventDetails("erasure ended", from).isEmpty());
        for (const char *file : {"D:\\E2E\\Files\\one.txt", "D:\\E2E\\Files\\two.txt", "D:\\E2E\\Folder\\f1.txt",
                                 "D:\\E2E\\Folder\\Sub\\f2.txt", "D:\\E2E\\Folder\\.cache"})
            QVERIFY2(m.hostExists(file), file);
    }
};

QTEST_MAIN(TestFilesPageEndToEnd)
#include "tst_filespage_e2e.moc"
