// The main window of the real program on a fresh machine, used with the pointer: it opens with
// its tiles, a tile opens its page, a menu entry another, Back returns to the tiles, and the
// close button asks "Exit Application" and Yes ends the program with exit code 0.
#include "FakeMachine.h"
#include "ScreenDriver.h"
#include "platform/LocalDatabaseServer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {
// Points of the main window's form (window coordinates).
const QPoint kFilesTileCorner(30, 380);        // inside the Files & Folders tile, off its picture
const QPoint kFreeSpaceTile(505, 292);         // the Free Space tile's frame
const QPoint kReportsMenu(109, 370);           // the menu's Reports entry
const QPoint kFreeSpaceMenuEdge(188, 170);     // the right end of the menu's Free Space entry
const QPoint kReportsMenuEdge(188, 370);
const QPoint kPageArea(260, 140);              // the page area's top left part
const QPoint kBack(42, 63);
const QPoint kClose(900, 20);
const QPoint kYes(258, 170);                   // in the message box: Yes of the Yes/No set
const QPoint kSettingsButton(108, 608);        // the menu's Settings button
const QPoint kLanguageBox(340, 156);           // Settings: the language box
const QPoint kSettingsOk(480, 322);            // Settings: OK
const QPoint kNoticeOk(353, 170);              // a message box of one button: OK
const QColor kTile(251, 251, 251), kSelected("#5385B9");

QColor at(const QImage &shot, const QPoint &p) { return shot.pixelColor(p); }

// The page's title, at the top of the page area, is drawn (some dark pixels).
bool pageTitleDrawn(const QImage &shot)
{
    for (int y = 108; y < 136; ++y)
        for (int x = 236; x < 420; ++x)
            if (shot.pixelColor(x, y).lightness() < 128)
                return true;
    return false;
}
} // namespace

class TestMainWindowEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void mainRoad()
    {
        ProgramDataHome data;
        QVERIFY(data.isValid());
        FakeMachine m;
        m.setOption("privateDatabase", true);
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");   // the log asks no question

        ScreenDriver kvf(m);
        kvf.setEnvironment("XDG_DATA_HOME", data.path());
        QVERIFY(kvf.start());
        // A first start also makes the private server's tables.
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 300000);
        QVERIFY2(main, qPrintable(kvf.output().right(3000)));
        QCOMPARE(main->geometry.size(), QSize(930, 654));
        QVERIFY(kvf.waitForEvent("first paint", 60000));
        QVERIFY2(kvf.waitForEvent("records stored"), "the private database was not reached");

        QImage shot = kvf.capture(*main);
        QCOMPARE(at(shot, kFilesTileCorner), kTile);

        qsizetype seen = kvf.output().size();
        QVERIFY(kvf.click(*main, kFreeSpaceTile));
        QVERIFY(kvf.waitForOutput("m_freespace", 10000, seen));
        QTRY_COMPARE(at(kvf.capture(*main), kFreeSpaceMenuEdge), kSelected);
        shot = kvf.capture(*main);
        QCOMPARE(at(shot, kPageArea), QColor(Qt::white));
        QVERIFY(pageTitleDrawn(shot));

        seen = kvf.output().size();
        QVERIFY(kvf.click(*main, kReportsMenu));
        QVERIFY(kvf.waitForOutput("m_report", 10000, seen));
        QTRY_COMPARE(at(kvf.capture(*main), kReportsMenuEdge), kSelected);
        QVERIFY(at(kvf.capture(*main), kFreeSpaceMenuEdge) != kSelected);

        QVERIFY(kvf.click(*main, kBack));
        QTRY_COMPARE(at(kvf.capture(*main), kFilesTileCorner), kTile);

        QVERIFY(kvf.click(*main, kClose));
        const auto box = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 10000);
        QVERIFY(box);
        QVERIFY(kvf.waitForOutput("Exit Application", 5000));
        QTest::qWait(200);   // the box is drawn
        QVERIFY(kvf.click(*box, kYes));
        QVERIFY2(kvf.waitForExit(60000), qPrintable(kvf.output().right(2000)));
        QCOMPARE(kvf.exitCode(), 0);
        QVERIFY(!platform::LocalDatabaseServer::running(data.serverDir()));   // the last program process stopped it
    }

    // The private server stops with the last program process: every later start, and the start
    // after a change of language, starts it again and stores records.
    void recordsOnEveryStart()
    {
        ProgramDataHome data;
        QVERIFY(data.isValid());
        FakeMachine m;
        m.setOption("privateDatabase", true);
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        for (int run = 1; run <= 3; ++run) {
            ScreenDriver kvf(m);
            kvf.setEnvironment("XDG_DATA_HOME", data.path());
            QVERIFY(kvf.start());
            QVERIFY2(kvf.waitForEvent("records", 300000), qPrintable(QString("start %1: %2").arg(run).arg(kvf.output().right(3000))));
            QVERIFY2(kvf.events().contains("records stored"), qPrintable(QString("start %1: %2").arg(run).arg(kvf.events().join(u'\n'))));
            const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 60000);
            QVERIFY2(main && kvf.waitForEvent("first paint"), qPrintable(QString("start %1").arg(run)));
            QVERIFY2(kvf.quitThroughExitQuestion(*main), qPrintable(QString("start %1: %2").arg(run).arg(kvf.output().right(2000))));
            QVERIFY2(!platform::LocalDatabaseServer::running(data.serverDir()), qPrintable(QString("start %1").arg(run)));
        }

        // The language changed in Settings (the wheel on its box), confirmed: the program
        // starts again by itself and stores records.
        ScreenDriver kvf(m);
        kvf.setEnvironment("XDG_DATA_HOME", data.path());
        QVERIFY(kvf.start());
        QVERIFY(kvf.waitForEvent("records stored", 300000));
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 60000);
        QVERIFY(main && kvf.waitForEvent("first paint"));
        QVERIFY(kvf.click(*main, kSettingsButton));
        const auto settings = kvf.waitForWindow(ScreenDriver::sized({540, 353}), 30000);
        QVERIFY2(settings, "the Settings window did not open");
        QVERIFY(kvf.waitForEvent("window shown: Setting"));
        QVERIFY(kvf.click(*settings, kLanguageBox, 5));   // one wheel step down: Japanese
        QVERIFY(kvf.click(*settings, kSettingsOk));
        const auto notice = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
        QVERIFY2(notice, "the restart notice did not open");
        QVERIFY(kvf.waitForEvent("window shown: MassageBoxDlg"));
        const qsizetype before = kvf.events().size();
        QVERIFY(kvf.click(*notice, kNoticeOk));
        QVERIFY2(kvf.waitForExit(60000), qPrintable(kvf.output().right(2000)));
        QVERIFY(kvf.waitForEvent("start-up", 60000, before, true));
        QVERIFY2(kvf.waitForEvent("records", 300000, before, true), qPrintable(kvf.events().join(u'\n')));
        const QStringList after = kvf.events().mid(before);
        QVERIFY2(after.contains("records stored"), qPrintable(after.join(u'\n')));
        // The started program is not this driver's: it is ended by its process id.
        qint64 pid = 0;
        for (const QString &e : after)
            if (e.startsWith("start-up: "))
                pid = e.mid(10).toLongLong();
        QVERIFY(pid > 0);
        QVERIFY(::kill(pid_t(pid), SIGTERM) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, scaledDeadline(60000));
    }
};

QTEST_MAIN(TestMainWindowEndToEnd)
#include "tst_mainwindow_e2e.moc"
