// The main window of the real program on a fresh machine, used with the pointer: it opens with
// its tiles, a tile opens its page, a menu entry another, Back returns to the tiles, and the
// close button asks "Exit Application" and Yes ends the program with exit code 0, having printed
// nothing on the terminal. Records are stored on every start, the one after a change of language
// too.
#include "Catalogues.h"
#include "FakeMachine.h"
#include "ScreenDriver.h"
#include "platform/LocalDatabaseServer.h"

#include <QDir>
#include <QScopeGuard>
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
const QPoint kNoticeOk(353, 169);              // in the message box: OK of the single-button set
const QPoint kSettingsMenu(109, 608);          // the menu's Settings entry
const QPoint kLanguageBox(343, 156);           // in Settings (540 x 353): the language box
constexpr int kLanguages = 7;                  // the lines of its list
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
        // As the default machine: the user's profile in ProfileList.
        m.seedRegistry(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\%1]\n"
                                      "\"ProfileImagePath\"=\"C:\\\\Users\\\\%2\"\n")
                           .arg(m.userSid(), m.userName()));
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");   // the log asks no question

        ScreenDriver kvf(m);
        kvf.setEnvironment("XDG_DATA_HOME", data.path());
        // Started as from a terminal of a desktop session: no diagnostics asked for, a runtime
        // folder of the session's own.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        kvf.setEnvironment("XDG_RUNTIME_DIR", runtime.path());
        kvf.setEnvironment("QT_LOGGING_RULES", QString());
        kvf.step("first start");
        QVERIFY(kvf.start());
        // A first start also makes the private server's tables.
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 300000);
        QVERIFY2(main, kvf.why());
        QCOMPARE(main->geometry.size(), QSize(930, 654));
        QVERIFY2(kvf.waitForEvent("first paint", 60000), kvf.why());
        QVERIFY2(kvf.waitForEvent("records stored"), "the private database was not reached");

        QImage shot = kvf.capture(*main);
        QCOMPARE(at(shot, kFilesTileCorner), kTile);

        kvf.step("the Free Space tile");
        qsizetype from = kvf.events().size();
        QVERIFY(kvf.click(*main, kFreeSpaceTile));
        QVERIFY2(kvf.waitForEvent("page shown: m_freespace", 30000, from), kvf.why());
        QTRY_COMPARE(at(kvf.capture(*main), kFreeSpaceMenuEdge), kSelected);
        shot = kvf.capture(*main);
        QCOMPARE(at(shot, kPageArea), QColor(Qt::white));
        QVERIFY(pageTitleDrawn(shot));

        kvf.step("the menu's Reports entry");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kReportsMenu));
        QVERIFY2(kvf.waitForEvent("page shown: m_report", 30000, from), kvf.why());
        QTRY_COMPARE(at(kvf.capture(*main), kReportsMenuEdge), kSelected);
        QVERIFY(at(kvf.capture(*main), kFreeSpaceMenuEdge) != kSelected);

        kvf.step("Back");
        QVERIFY(kvf.click(*main, kBack));
        QTRY_COMPARE(at(kvf.capture(*main), kFilesTileCorner), kTile);

        kvf.step("the close button: the exit question");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kClose));
        const auto box = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
        QVERIFY2(box && kvf.waitForEvent("window shown: MassageBoxDlg", 30000, from), kvf.why());
        QVERIFY2(kvf.eventDetails("message box", from).join(u'\n').contains("Exit Application"), kvf.why());
        // No window manager and no compositor here: the program places its windows itself and
        // draws its rounded boxes opaque, so the question shows its text on its light body.
        QCOMPARE(main->geometry.topLeft(), QPoint((1920 - 930) / 2, (1080 - 654) / 2));
        QCOMPARE(box->geometry.topLeft(), QPoint((1920 - 410) / 2 + 52, (1080 - 200) / 2));
        QCOMPARE(box->name, QStringLiteral("Exit"));
        QTRY_VERIFY2(boxShowsText(kvf.capture(*box)), "the exit question shows no text on a light body");
        kvf.step("Yes: the program ends");
        QVERIFY(kvf.click(*box, kYes));
        QVERIFY2(kvf.waitForExit(60000), kvf.why());
        QCOMPARE(kvf.exitCode(), 0);
        // Nothing on the terminal: neither standard output nor standard error got a line.
        QVERIFY2(kvf.output().isEmpty(), qPrintable(kvf.output()));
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
        QVERIFY(installCatalogues(m, QStringLiteral(KVF_CATALOGUE_DIR)));   // for the change of language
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

        // The start after a change of language: Settings, the language box turned one on (the
        // pointer's wheel), OK in the notice; the program ends and starts itself again.
        ScreenDriver kvf(m);
        kvf.setEnvironment("XDG_DATA_HOME", data.path());
        kvf.step("start before the change of language");
        QVERIFY(kvf.start());
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 300000);
        QVERIFY2(main && kvf.waitForEvent("first paint") && kvf.waitForEvent("records"), kvf.why());
        kvf.step("the Settings window, from the menu of a page");
        qsizetype from = kvf.events().size();
        QVERIFY(kvf.click(*main, kFreeSpaceTile));
        QVERIFY2(kvf.waitForEvent("page shown: m_freespace", 30000, from), kvf.why());
        QVERIFY(kvf.click(*main, kSettingsMenu));
        const auto settings = kvf.waitForWindow(ScreenDriver::sized({540, 353}), 30000);
        QVERIFY2(settings && kvf.waitForEvent("window shown: Setting", 30000, from), kvf.why());
        kvf.step("another language, OK in the notice");
        from = kvf.events().size();
        // The box's list (a window of its own, one line a language): the line below the one
        // chosen, by keys (the list takes no click just after it opened).
        QVERIFY(kvf.click(*settings, kLanguageBox));
        const auto list = kvf.waitForWindow({[&](const ScreenDriver::Window &w) {
                                                 return w.id != settings->id && w.id != main->id
                                                        && w.geometry.width() >= 300 && w.geometry.width() < 600
                                                        && w.geometry.height() >= kLanguages * 12
                                                        && w.geometry.height() < 400;
                                             }, "the language box's list"}, 30000);
        QVERIFY2(list, kvf.why());
        QVERIFY(kvf.key(*list, "Down") && kvf.key(*list, "Return"));
        const auto notice = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
        QVERIFY2(notice && kvf.waitForEvent("window shown: MassageBoxDlg", 30000, from), kvf.why());
        QVERIFY(kvf.click(*notice, kNoticeOk));
        kvf.step("the program ends and starts again");
        QVERIFY2(kvf.waitForExit(60000), kvf.why());
        QCOMPARE(kvf.exitCode(), 0);
        QVERIFY2(kvf.waitForEvent("start-up", 60000, from, true), kvf.why());
        const QStringList started = kvf.eventDetails("start-up", from);
        QCOMPARE(started.size(), 1);
        const pid_t again = pid_t(started.first().toLongLong());
        QVERIFY(again > 0 && again != pid_t(kvf.pid()));
        const auto stopAgain = qScopeGuard([&] { ::kill(again, SIGKILL); });
        QVERIFY2(kvf.waitForEvent("records", 300000, from, true), kvf.why());
        QVERIFY2(!kvf.events().mid(from).contains("records not stored") && kvf.events().mid(from).contains("records stored"),
                 qPrintable(kvf.events().mid(from).join(u'\n')));
        QVERIFY2(kvf.waitForEvent("first paint", 60000, from, true), kvf.why());
        QVERIFY(::kill(again, SIGKILL) == 0);
        QVERIFY(QTest::qWaitFor([&] { return ::kill(again, 0) != 0; }, scaledDeadline(60000)));
        QVERIFY(platform::LocalDatabaseServer::stop(data.serverDir()));
    }
};

QTEST_MAIN(TestMainWindowEndToEnd)
#include "tst_mainwindow_e2e.moc"
