// The browsers' traces through the real window, on the default machine of a host user whose
// home holds profiles made by the real firefox-esr and chromium (headless, pages of 127.0.0.1):
// the Browsing Activity tab, Firefox's cookies and Chromium's history ticked with the pointer,
// Erase Now, Proceed, the result page. The cookie and history files are gone, everything else
// of both profiles stays, the result rows are the records; each browser starts again on its
// profile and records a new visit; a tick taken back and a restart give the same ticks.
#include "../traces/RealBrowsers.h"
#include "../traces/TraceTestSupport.h"
#include "FakeMachine.h"
#include "FilesPageRoad.h"
#include "ProgramDatabase.h"
#include "ScreenDriver.h"
#include "TestDatabase.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Registry.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace realbrowsers;

namespace {

// Points of the main window (window coordinates, English, light look).
const QPoint kTracesTile(730, 290);
const QPoint kBrowsingTab(560, 240);
// The Browsing Activity tree: its root (row 0, level 0), then 18 pixels a row; the tick boxes
// 20 pixels further right a level, an item's arrow where its parent's box is.
constexpr int kRowY = 272, kRowHeight = 18, kTickX = 266, kIndent = 20;
QPoint tickOf(int row, int level) { return {kTickX + kIndent * level, kRowY + kRowHeight * row}; }
QPoint branchOf(int row, int level) { return tickOf(row, level) - QPoint(kIndent, 0); }
const QPoint kResultOk(849, 607);
const QPoint kAside(600, 180);   // the pointer out of the tree's way
// Rows with only the root open: the browsers in their order (Internet Explorer, greyed, first).
constexpr int kFirefoxRow = 2, kChromeRow = 3;
// Opened all the way down (user, profile, items): the profile's items start three rows below
// the browser; the Cookies item is the first, History the third.
constexpr int kItemLevel = 4, kCookiesItem = 0, kHistoryItem = 2, kProfileItems = 9;

// Firefox's cookie item and Chromium's history item of the first profile of the first user.
constexpr int kFirefoxCookies = 2121, kChromiumHistory = 3123;

// The items of the Browsing Activity tree (below its root, 5) that the file's lines tick when
// the tree is built: the enabled leaves all of whose locations are lines.
int restoredTicks(const QByteArray &file)
{
    const QStringList lines = QString::fromUtf8(file).split("\r\n", Qt::SkipEmptyParts);
    tracetest::BuiltCatalogue c;
    QHash<int, int> parent;
    QHash<int, bool> enabled;
    QHash<int, QStringList> locations;
    for (const QString &l : c.catalogue.dump().split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = l.split('\t');
        parent.insert(f.value(0).toInt(), f.value(1).toInt());
        enabled.insert(f.value(0).toInt(), f.value(2) == "1");
        locations.insert(f.value(0).toInt(), f.mid(4));
    }
    const QList<int> parents = parent.values();
    int ticked = 0;
    for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
        bool inTree = false, on = true;
        for (int id = it.key(); id != 0 && parent.contains(id); id = parent.value(id)) {
            on = on && enabled.value(id);
            inTree = inTree || parent.value(id) == 5;
        }
        bool all = !locations.value(it.key()).isEmpty();
        for (const QString &l : locations.value(it.key()))
            all = all && lines.contains(l);
        ticked += inTree && on && all && !parents.contains(it.key());
    }
    return ticked;
}

QImage box(const QImage &shot, const QPoint &centre) { return shot.copy(QRect(centre - QPoint(6, 6), QSize(13, 13))); }

QByteArray selectionText(QStringList lines)
{
    lines.sort();
    lines.removeDuplicates();
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

QByteArray fileText(const QString &winPath)
{
    QByteArray text;
    return platform::fs::readAll(winPath, &text) ? text : QByteArray("<unreadable>");
}

bool fileHolds(const QString &hostPath, const QByteArray &text)
{
    QFile f(hostPath);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(text);
}

// The host folder behind a location of the machine; a "\*" location: its folder.
QString hostOf(const QString &location)
{
    const QString bare = location.endsWith("\\*") ? location.chopped(2) : location;
    return platform::fs::hostPath(bare);
}

} // namespace

class TestBrowsersEndToEnd : public QObject {
    Q_OBJECT

    // The page opened by `opener` (the Traces tile, or OK of the result page), then its Browsing
    // Activity tab: the number of ticked items its tree was built with from the file, -1 when
    // it was not built.
    int openBrowsingTab(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &opener)
    {
        kvf.step("open the Browsing Activity tab");
        const qsizetype from = kvf.events().size();
        if (!kvf.click(main, opener) || !kvf.waitForEvent("trace tree built: 5", 60000, from))
            return -1;
        int ticked = -1;
        for (const QString &d : kvf.eventDetails("trace tree built", from))
            if (d.startsWith("5 ticked "))
                ticked = d.mid(9).toInt();
        return kvf.click(main, kBrowsingTab) ? ticked : -1;
    }

    // A browser's row opened down to its profile's items by the arrows of the browser, its
    // user and the profile, or closed again by the browser's arrow.
    bool openBrowser(ScreenDriver &kvf, const ScreenDriver::Window &main, int row, bool open)
    {
        kvf.step(QStringLiteral("%1 the browser of row %2").arg(open ? "open" : "close").arg(row));
        for (int level = 1; level <= (open ? 3 : 1); ++level)
            if (!kvf.click(main, branchOf(row + level - 1, level)))
                return false;
        return true;
    }

    bool tick(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &at)
    {
        kvf.step(QStringLiteral("tick at %1,%2").arg(at.x()).arg(at.y()));
        const qsizetype from = kvf.events().size();
        return kvf.click(main, at) && kvf.waitForEvent("trace selection saved", 30000, from);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("firefox-esr").isEmpty() || QStandardPaths::findExecutable("chromium").isEmpty())
            QFAIL("firefox-esr and chromium are needed (scripts/install-deps.sh installs them)");
    }

    void cookiesAndHistoryThroughTheWindow()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        e2e::DatabaseDrop drop{*server, uniqueDatabaseName("e2ebrowsers")};
        // The driver's scratch folder (its events file); the program runs on the default
        // machine, whose description lies below the data folder given to it.
        FakeMachine scratch;
        const QString home = scratch.dir() + "/home";
        const QString data = scratch.dir() + "/data";
        const QString ffHost = home + "/.mozilla/firefox";
        const QString ffProfile = ffHost + "/Profiles/kvf.default-esr";
        const QString crHost = home + "/.config/chromium";
        QVERIFY(QDir().mkpath(ffProfile));

        // Profiles made by the real browsers, each after one visit.
        PageServer pages;
        const auto visit = [&](const QString &path) {
            QString out;
            QVERIFY2(runBrowser(home, "firefox-esr", {"--headless", "--no-remote", "--profile", ffProfile, "--screenshot",
                                                      scratch.dir() + "/shot.png", pages.url(path)}, &out), qPrintable(out));
            QVERIFY2(runBrowser(home, "chromium", chromiumHeadless(crHost, pages.url(path)), &out), qPrintable(out));
        };
        visit("first");
        QFile ini(ffHost + "/profiles.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default-esr\nIsRelative=1\n"
                  "Path=Profiles/kvf.default-esr\nDefault=1\n");
        ini.close();
        QVERIFY(fileHolds(ffProfile + "/cookies.sqlite", "kvfmark"));
        QVERIFY(fileHolds(crHost + "/Default/History", "/first"));

        // The default machine as the program makes it for this home; its Scheduler keeps its
        // triggers in its store, its records go to a database of this test's.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.toUtf8());
        const QString description = data + "/KestrovaFileEraser/machine";
        platform::Machine::createDefault(description);
        {
            QFile f(description + "/machine.json");
            QVERIFY(f.open(QIODevice::ReadOnly));
            QJsonObject json = QJsonDocument::fromJson(f.readAll()).object();
            f.close();
            const QString bin = qEnvironmentVariable("KVF_BIN_DIR");
            json["options"] = QJsonObject{{"taskTrigger", "record"}, {"programFile", bin + "/kvf"},
                                          {"taskLauncher", bin + "/kvf-schtasks"}, {"recordOpenedUrls", true}};
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QJsonDocument(json).toJson());
        }
        platform::Machine::load(description);
        const platform::Machine &machine = platform::Machine::current();
        QVERIFY(platform::registry::seed(e2e::databaseRegistry(*server, drop.name)));
        QVERIFY(platform::fs::createDirectories(machine.programDir() + "\\KVLOGFILE"));
        const QString selection = machine.programDir() + "\\KVFTask\\EraseTraces";

        // What the two items list on this machine: the real files of both profiles.
        QStringList cookies, history;
        {
            tracetest::BuiltCatalogue c;
            cookies = c.locations(kFirefoxCookies);
            history = c.locations(kChromiumHistory);
        }
        const QString roaming = "C:\\Users\\" + machine.userName() + "\\AppData\\Roaming";
        const QString local = "C:\\Users\\" + machine.userName() + "\\AppData\\Local";
        const QString ffWin = roaming + "\\Mozilla\\Firefox\\Profiles\\kvf.default-esr";
        const QString crWin = local + "\\Google\\Chrome\\User Data\\Default";
        QVERIFY2(cookies.contains(ffWin + "\\cookies.sqlite"), qPrintable(cookies.join('\n')));
        QVERIFY2(history.contains(crWin + "\\History"), qPrintable(history.join('\n')));

        // Everything of both profiles that neither item lists, with its content.
        QMap<QString, QByteArray> kept;
        for (const QString &root : {ffProfile, crHost}) {
            QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString f = it.next();
                bool listed = false;
                for (const QString &l : cookies + history)
                    listed = listed || f == hostOf(l) || (l.endsWith("\\*") && f.startsWith(hostOf(l) + "/"));
                QFile file(f);
                if (!listed && !QFileInfo(f).isSymLink() && file.open(QIODevice::ReadOnly))
                    kept.insert(f, file.readAll());
            }
        }
        for (const QString &name : {ffProfile + "/places.sqlite", ffProfile + "/prefs.js", crHost + "/Default/Cookies",
                                    crHost + "/Default/Preferences"})
            QVERIFY2(kept.contains(name), qPrintable(name));

        const QByteArray chosen = selectionText(cookies + history);
        QImage tickedBox, untickedBox;   // as the tree draws them, for the check after the restart
        {
            ScreenDriver kvf(scratch);
            kvf.setEnvironment("KVF_MACHINE", QString());   // the default machine
            kvf.setEnvironment("HOME", home);
            kvf.setEnvironment("XDG_DATA_HOME", data);
            const auto main = filespage::startMainWindow(kvf);
            QVERIFY2(main, kvf.why());
            QCOMPARE(openBrowsingTab(kvf, *main, kTracesTile), 0);
            QVERIFY2(openBrowser(kvf, *main, kFirefoxRow, true), kvf.why());
            const QPoint cookiesTick = tickOf(kFirefoxRow + 3 + kCookiesItem, kItemLevel);
            QVERIFY2(tick(kvf, *main, cookiesTick), kvf.why());
            QVERIFY(kvf.moveTo(*main, kAside));
            // Drawn: the ticked box, and the same unticked box in the three rows below it.
            const auto drawn = [&] {
                const QImage shot = kvf.capture(*main);
                tickedBox = box(shot, cookiesTick);
                untickedBox = box(shot, cookiesTick + QPoint(0, kRowHeight));
                return tickedBox != untickedBox && box(shot, cookiesTick + QPoint(0, 2 * kRowHeight)) == untickedBox
                       && box(shot, cookiesTick + QPoint(0, 3 * kRowHeight)) == untickedBox;
            };
            QTRY_VERIFY_WITH_TIMEOUT(drawn(), scaledDeadline(20000));
            QVERIFY2(openBrowser(kvf, *main, kFirefoxRow, false), kvf.why());
            QVERIFY2(openBrowser(kvf, *main, kChromeRow, true), kvf.why());
            QVERIFY2(tick(kvf, *main, tickOf(kChromeRow + 3 + kHistoryItem, kItemLevel)), kvf.why());
            QCOMPARE(fileText(selection), chosen);

            QVERIFY2(filespage::eraseListed(kvf, *main), kvf.why());
            QVERIFY2(kvf.waitForEvent("records stored", 60000), "the records database was not reached");

            // The result rows are the records: each file of the two items, erased.
            static const QRegularExpression row(QStringLiteral("(.*) \\| .* \\| (.*)"));
            QStringList shown, recorded;
            for (const QString &l : kvf.eventDetails("result row"))
                if (const QRegularExpressionMatch r = row.match(l); r.hasMatch())
                    shown << r.captured(1) + " | " + r.captured(2).trimmed();
            RawConnection c(*server, drop.name);
            QVERIFY2(c.ok(), qPrintable(c.error()));
            for (const QStringList &r : c.rows("SELECT FilePath, FileStatus FROM KestrovaFileData ORDER BY Id"))
                recorded << r.value(0) + " | " + r.value(1);
            QVERIFY2(shown == recorded, qPrintable(shown.join('\n') + "\n-- recorded:\n" + recorded.join('\n')));
            QVERIFY2(shown.contains(ffWin + "\\cookies.sqlite | Completed"), qPrintable(shown.join('\n')));
            QVERIFY2(shown.contains(crWin + "\\History | Completed"), qPrintable(shown.join('\n')));
            for (const QString &r : shown)
                QVERIFY2(r.endsWith(" | Completed"), qPrintable(r));
            QVERIFY2(kvf.waitForEvent("result: Process Completed"), kvf.why());

            QVERIFY(!QFile::exists(ffProfile + "/cookies.sqlite") && !QFile::exists(crHost + "/Default/History"));
            for (const QString &l : cookies + history)
                if (!l.endsWith("\\*"))
                    QVERIFY2(!QFile::exists(hostOf(l)), qPrintable(l));
            for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
                QFile f(it.key());
                QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == it.value(), qPrintable(it.key()));
            }
            QCOMPARE(fileText(selection), chosen);   // the choice stays for the next time

            // OK leads back to the page, its ticks from the file; Chromium's history taken back.
            QCOMPARE(openBrowsingTab(kvf, *main, kResultOk), restoredTicks(selectionText(cookies + history)));
            QVERIFY2(openBrowser(kvf, *main, kChromeRow, true), kvf.why());
            QVERIFY2(tick(kvf, *main, tickOf(kChromeRow + 3 + kHistoryItem, kItemLevel)), kvf.why());
            QCOMPARE(fileText(selection), selectionText(cookies));
            QVERIFY2(kvf.quitThroughExitQuestion(*main), kvf.why());
        }

        // Each browser starts again on its profile and records a new visit.
        visit("again");
        QVERIFY(fileHolds(ffProfile + "/places.sqlite", "/again"));
        QVERIFY(fileHolds(ffProfile + "/cookies.sqlite", "kvfmark"));
        QVERIFY(fileHolds(crHost + "/Default/History", "/again"));
        QVERIFY(!fileHolds(crHost + "/Default/History", "/first"));

        // After a restart the tree shows the ticks the file holds: every item of both profiles
        // ticked exactly when all of its locations are chosen (Firefox's cookies, and what lists
        // only cookie files), Chromium's history not.
        ScreenDriver kvf(scratch);
        kvf.setEnvironment("KVF_MACHINE", QString());
        kvf.setEnvironment("HOME", home);
        kvf.setEnvironment("XDG_DATA_HOME", data);
        const auto main = filespage::startMainWindow(kvf);
        QVERIFY2(main, kvf.why());
        const QByteArray stored = fileText(selection);
        QCOMPARE(stored, selectionText(cookies));
        QCOMPARE(openBrowsingTab(kvf, *main, kTracesTile), restoredTicks(stored));
        tracetest::BuiltCatalogue now;
        const QStringList lines = QString::fromUtf8(stored).split("\r\n", Qt::SkipEmptyParts);
        for (const auto &[browserRow, firstItem] : {std::pair{kFirefoxRow, kFirefoxCookies}, {kChromeRow, kChromiumHistory - 2}}) {
            QVERIFY2(openBrowser(kvf, *main, browserRow, true), kvf.why());
            QVERIFY(kvf.moveTo(*main, kAside));
            // Every item's box drawn ticked or unticked (the tree painted), then read.
            QList<bool> shownTicks, fileTicks;
            const auto readTicks = [&] {
                const QImage shot = kvf.capture(*main);
                shownTicks.clear();
                for (int k = 0; k < kProfileItems; ++k) {
                    const QImage b = box(shot, tickOf(browserRow + 3 + k, kItemLevel));
                    if (b != tickedBox && b != untickedBox)
                        return false;
                    shownTicks << (b == tickedBox);
                }
                return true;
            };
            QTRY_VERIFY_WITH_TIMEOUT(readTicks(), scaledDeadline(20000));
            for (int k = 0; k < kProfileItems; ++k) {
                const QStringList locations = now.locations(firstItem + k);
                bool all = !locations.isEmpty();
                for (const QString &l : locations)
                    all = all && lines.contains(l);
                fileTicks << all;
            }
            QCOMPARE(shownTicks, fileTicks);
            QVERIFY(browserRow == kFirefoxRow ? shownTicks.value(kCookiesItem) : !shownTicks.value(kHistoryItem));
            QVERIFY2(openBrowser(kvf, *main, browserRow, false), kvf.why());
        }
        QCOMPARE(fileText(selection), stored);   // building the trees wrote nothing
        QVERIFY2(kvf.quitThroughExitQuestion(*main), kvf.why());
        qputenv("HOME", oldHome);
    }
};

QTEST_MAIN(TestBrowsersEndToEnd)
#include "tst_browsers_e2e.moc"
