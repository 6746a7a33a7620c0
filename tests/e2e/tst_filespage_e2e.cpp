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
// In the erasure confirmation (400 x 170): Cancel.
const QPoint kConfirmCancel(254, 141);

// The erasure list's paths named by the output since `from`, in order.
QStringList listedPaths(const QString &output)
{
    QStringList out;
    static const QRegularExpression line(QStringLiteral("PAth \"(.*)\""));
    for (const QString &l : output.split(u'\n')) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch())
            out << m.captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    return out;
}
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
        QVERIFY(kvf.start());
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 300000);
        QVERIFY2(main, qPrintable(kvf.output().right(3000)));
        QVERIFY(kvf.waitForEvent("first paint", 60000));

        qsizetype seen = kvf.output().size();
        QVERIFY(kvf.click(*main, kFilesTileCorner));
        QVERIFY(kvf.waitForOutput("m_FileFolder", 10000, seen));
        QTest::qWait(300);

        // The folder: "Select Folder" ticked, its path typed.
        QVERIFY(kvf.click(*main, kDropZone));
        auto chooser = kvf.waitForWindow(ScreenDriver::sized({700, 450}), 10000);
        QVERIFY2(chooser, qPrintable(kvf.output().right(2000)));
        QTest::qWait(500);
        QVERIFY(kvf.click(*chooser, kSelectFolder));
        QVERIFY(kvf.click(*chooser, kFileNameField));
        QTest::qWait(200);
        seen = kvf.output().size();
        QVERIFY(kvf.type(*chooser, m.host("D:\\E2E\\Folder")));
        QVERIFY(kvf.key(*chooser, "Return"));
        QVERIFY2(kvf.waitForOutput("Row added: 1 \"D:\\\\E2E\\\\Folder\"", 10000, seen), qPrintable(kvf.output().mid(seen)));
        QVERIFY(kvf.waitForNoWindow(ScreenDriver::sized({700, 450}), 10000));

        // Two files: their folder typed, then both names.
        QVERIFY(kvf.click(*main, kAddItems));
        chooser = kvf.waitForWindow(ScreenDriver::sized({700, 450}), 10000);
        QVERIFY(chooser);
        QTest::qWait(500);
        QVERIFY(kvf.type(*chooser, m.host("D:\\E2E\\Files")));
        QVERIFY(kvf.key(*chooser, "Return"));
        QTest::qWait(500);
        seen = kvf.output().size();
        QVERIFY(kvf.type(*chooser, "\"one.txt\" \"two.txt\""));
        QVERIFY(kvf.key(*chooser, "Return"));
        QVERIFY2(kvf.waitForOutput("Row added: 3", 10000, seen), qPrintable(kvf.output().mid(seen)));
        QVERIFY(kvf.output().mid(seen).contains("Row added: 2 \"D:\\\\E2E\\\\Files\\\\one.txt\""));
        QVERIFY(kvf.waitForNoWindow(ScreenDriver::sized({700, 450}), 10000));

        // The third row unticked; Erase Now hands over the folder's files, the folder and one.txt.
        QTest::qWait(300);
        QVERIFY(kvf.click(*main, kTickOfRow3));
        QTest::qWait(300);
        seen = kvf.output().size();
        QVERIFY(kvf.click(*main, kEraseNow));
        QVERIFY(kvf.waitForOutput("PAth \"D:\\\\E2E\\\\Files\\\\one.txt\"", 10000, seen));
        QTest::qWait(500);
        QCOMPARE(listedPaths(kvf.output().mid(seen)),
                 (QStringList{"D:\\E2E\\Folder\\.cache", "D:\\E2E\\Folder\\f1.txt", "D:\\E2E\\Folder\\Sub\\f2.txt",
                              "D:\\E2E\\Folder", "D:\\E2E\\Files\\one.txt"}));
        // The confirmation, cancelled: nothing is erased.
        const auto confirmation = kvf.waitForWindow(ScreenDriver::sized({400, 170}), 10000);
        QVERIFY2(confirmation, qPrintable(kvf.output().right(2000)));
        QTest::qWait(300);
        QVERIFY(kvf.click(*confirmation, kConfirmCancel));
        QVERIFY(kvf.waitForNoWindow(ScreenDriver::sized({400, 170}), 10000));
        QTest::qWait(300);
        QVERIFY(m.hostExists("D:\\E2E\\Files\\one.txt") && m.hostExists("D:\\E2E\\Folder\\f1.txt"));

        QVERIFY2(kvf.quitThroughExitQuestion(*main), qPrintable(kvf.output().right(2000)));
    }
};

QTEST_MAIN(TestFilesPageEndToEnd)
#include "tst_filespage_e2e.moc"
