// The main window of the real program on a fresh machine, used with the pointer: it opens with
// its tiles, a tile opens its page, a menu entry another, Back returns to the tiles, and the
// close button asks "Exit Application" and Yes ends the program with exit code 0.
#include "FakeMachine.h"
#include "ScreenDriver.h"
#include "platform/LocalDatabaseServer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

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
// A message box as the screen shows it: a light body (most of it) with dark text on it in the
// message area (right of the icon, under the title bar), not a black box.
bool boxShowsText(const QImage &shot)
{
    if (shot.isNull())
        return false;
    int light = 0, dark = 0;
    for (int y = 40; y < 140; ++y)
        for (int x = 60; x < 400; ++x) {
            const int l = shot.pixelColor(x, y).lightness();
            light += l > 200;
            dark += l < 100;
        }
    return light > 340 * 100 / 2 && dark > 100;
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
        // No window manager and no compositor here: the program places its windows itself and
        // draws its rounded boxes opaque, so the question shows its text on its light body.
        QCOMPARE(main->geometry.topLeft(), QPoint((1920 - 930) / 2, (1080 - 654) / 2));
        QCOMPARE(box->geometry.topLeft(), QPoint((1920 - 410) / 2 + 52, (1080 - 200) / 2));
        QCOMPARE(box->name, QStringLiteral("Exit"));
        QTRY_VERIFY2(boxShowsText(kvf.capture(*box)), "the exit question shows no text on a light body");
        QVERIFY(kvf.click(*box, kYes));
        QVERIFY2(kvf.waitForExit(60000), qPrintable(kvf.output().right(2000)));
        QCOMPARE(kvf.exitCode(), 0);
        QVERIFY(!platform::LocalDatabaseServer::running(data.serverDir()));   // the last program process stopped it
    }

    // The private server stops with the last program process: every later start (the start
    // after a change of language is one) starts it again and stores records. A start that finds
    // it stopped is made by ending the program and stopping the server.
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
            QVERIFY2(kvf.waitForEvent("first paint"), qPrintable(QString("start %1").arg(run)));
            // Ended as the last program process ends: the server stops with it.
            QVERIFY(::kill(pid_t(kvf.pid()), SIGKILL) == 0);
            QVERIFY(kvf.waitForExit(60000));
            QVERIFY(platform::LocalDatabaseServer::stop(data.serverDir()));
        }
    }
};

QTEST_MAIN(TestMainWindowEndToEnd)
#include "tst_mainwindow_e2e.moc"
