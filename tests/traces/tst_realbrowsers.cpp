/*
 * Runs the real firefox-esr and chromium headless on profiles inside a FakeMachine, then lets the
 * program erase what they wrote. Each test visits a PageServer page, builds the catalogue, hands
 * its locations to the unattended run through the EraseTraces file, and looks on disk for what
 * went and what stayed. The page path and the text "kvfmark" are the marks searched for in the
 * browsers' database files. A further visit, or a run while the browsers are open, covers the
 * state of the profile around the erase.
 */
#include "BrowserFixtures.h"
#include "KvfProcess.h"
#include "RealBrowsers.h"
#include "platform/FileSystem.h"

#include <QStandardPaths>
#include <QTest>

using namespace tracetest;
using namespace browserfixtures;
using namespace realbrowsers;

namespace {

// True as soon as one of the files exists and contains the bytes. A missing file is skipped, so an
// empty list or a list of missing files gives false, and a negated check also passes when the file
// is gone. The search is on raw bytes; the database is not opened through SQLite.
bool fileHolds(const FakeMachine &m, const QStringList &winPaths, const QByteArray &text)
{
    for (const QString &p : winPaths)
        if (m.hostExists(p) && m.readFile(p).contains(text))
            return true;
    return false;
}

// The browser is a process of the host, so it gets the host path behind the Windows one.
QStringList chromiumArguments(const FakeMachine &m, const QString &userData, const QString &url)
{
    return chromiumHeadless(m.host(userData), url);
}

// Erases the locations as the saved trace selection, through the program's unattended run.
void eraseSelection(const FakeMachine &m, QStringList lines)
{
    // The list is a copy, so sorting leaves the caller's order alone.
    lines.sort();
    m.writeFile(m.programDir() + "\\KVFTask\\EraseTraces", (lines.join("\r\n") + "\r\n").toUtf8());
    const KvfRun run = runKvf(m, {"$KVFST-EraseTraces"}, kBrowserWaitMs);
    QVERIFY2(run.finished, qPrintable(run.output));
    // A run can finish and still have refused lines, so the output is searched too. A failed check
    // returns from this helper only; the calling test goes on to its next statement.
    QVERIFY2(!run.output.contains("Trace line refused"), qPrintable(run.output));
}

} // namespace

class TestRealBrowsers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here stops Qt Test from running the test functions, so a missing browser shows
        // as a failure and not as a skipped test.
        if (QStandardPaths::findExecutable("firefox-esr").isEmpty() || QStandardPaths::findExecutable("chromium").isEmpty())
            QFAIL("firefox-esr and chromium are needed (scripts/install-deps.sh installs them)");
    }

    // A profile made by the real Firefox: its cookies are found and erased; places.sqlite stays,
    // and Firefox starts again on the profile and records a new visit.
    void firefoxCookiesErased()
    {
        FakeMachine m;
        installAll(m);
        const QString ff = QString(kAliceRoaming) + "\\Mozilla\\Firefox";
        const QString profile = ff + "\\Profiles\\kvf.default-esr";
        m.writeFile(ff + "\\profiles.ini", "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default-esr\nIsRelative=1\n"
                                           "Path=Profiles/kvf.default-esr\nDefault=1\n");
        m.makeDir(profile);
        PageServer pages;
        // With --screenshot Firefox loads the page, writes the picture and exits, so the profile
        // is closed again before the catalogue or the erase looks at it.
        const auto visit = [&](const QString &path) {
            QString out;
            QVERIFY2(runBrowser(m.dir() + "/home", "firefox-esr", {"--headless", "--no-remote", "--profile", m.host(profile), "--screenshot",
                                                m.dir() + "/shot.png", pages.url(path)}, &out), qPrintable(out));
        };
        visit("first");
        // SQLite in write-ahead mode can keep fresh rows in the -wal file until a checkpoint, so
        // the text may be in either file.
        const QStringList cookies{profile + "\\cookies.sqlite", profile + "\\cookies.sqlite-wal"};
        const QStringList places{profile + "\\places.sqlite", profile + "\\places.sqlite-wal"};
        // Both marks must be there before the erase; otherwise the checks for missing cookie files
        // would also pass on a profile that never had any.
        QVERIFY(fileHolds(m, cookies, "kvfmark"));
        QVERIFY(fileHolds(m, places, "/first"));

        BuiltCatalogue c;
        // The node shows the Name of profiles.ini in upper case: "default-esr" becomes
        // "DEFAULT-ESR", while the folder is called kvf.default-esr.
        QCOMPARE(c.name(2120), QString("DEFAULT-ESR"));
        const QStringList locations = c.locations(2121);
        QVERIFY2(locations.contains(profile + "\\cookies.sqlite"), qPrintable(locations.join('\n')));
        eraseSelection(m, locations);
        for (const QString &f : cookies)
            QVERIFY2(!m.hostExists(f), qPrintable(f));
        QVERIFY(fileHolds(m, places, "/first"));
        for (const char *kept : {"\\prefs.js", "\\key4.db", "\\favicons.sqlite", "\\permissions.sqlite"})
            QVERIFY2(m.hostExists(profile + kept), kept);

        visit("again");
        QVERIFY(fileHolds(m, places, "/again"));
        // Both cookie files were gone after the erase, so this mark can only come from the second
        // visit.
        QVERIFY(fileHolds(m, cookies, "kvfmark"));
    }

    // A profile made by the real Chromium: its history is found and erased; cookies and logins
    // stay, and Chromium starts again on the profile and records a new visit.
    void chromiumHistoryErased()
    {
        FakeMachine m;
        installAll(m);
        const QString userData = QString(kAliceLocal) + "\\Google\\Chrome\\User Data";
        const QString profile = userData + "\\Default";
        // Only the outer folder is made; Chromium creates Default and its files on the first
        // visit.
        m.makeDir(userData);
        PageServer pages;
        const auto visit = [&](const QString &path) {
            QString out;
            QVERIFY2(runBrowser(m.dir() + "/home", "chromium", chromiumArguments(m, userData, pages.url(path)), &out), qPrintable(out));
        };
        visit("first");
        QVERIFY(fileHolds(m, {profile + "\\History"}, "/first"));
        QVERIFY(fileHolds(m, {profile + "\\Cookies"}, "kvfmark"));

        BuiltCatalogue c;
        const QStringList locations = c.locations(3123);
        QVERIFY2(locations.contains(profile + "\\History"), qPrintable(locations.join('\n')));
        // Joining the list first makes this a search inside every path; contains on the list
        // itself would only match whole entries.
        QVERIFY(!locations.join('\n').contains("Login Data") && !locations.join('\n').contains("Cookies"));
        eraseSelection(m, locations);
        QVERIFY(!m.hostExists(profile + "\\History"));
        // SQLite's rollback journal holds earlier pages of the database, so a journal left behind
        // could still show visited addresses.
        QVERIFY(!m.hostExists(profile + "\\History-journal"));
        for (const char *kept : {"\\Cookies", "\\Login Data", "\\Preferences", "\\Favicons"})
            QVERIFY2(m.hostExists(profile + kept), kept);
        QVERIFY(fileHolds(m, {profile + "\\Cookies"}, "kvfmark"));

        visit("again");
        QVERIFY(fileHolds(m, {profile + "\\History"}, "/again"));
        // Chromium has made a new History here; the old visit must not come back with it.
        QVERIFY(!fileHolds(m, {profile + "\\History"}, "/first"));
    }

    // Real browsers that have their profiles open: the catalogue greys the profiles and the
    // unattended run refuses their lines ("the browser is running"), so nothing is erased under
    // them; once they ended, the same lines erase.
    void runningBrowsersKeptWhole()
    {
        FakeMachine m;
        installAll(m);
        const QString ff = QString(kAliceRoaming) + "\\Mozilla\\Firefox";
        const QString profile = ff + "\\Profiles\\run.default-esr";
        m.writeFile(ff + "\\profiles.ini", "[Profile0]\nName=run\nPath=Profiles/run.default-esr\n");
        m.makeDir(profile);
        const QString userData = QString(kAliceLocal) + "\\Google\\Chrome\\User Data";
        m.makeDir(userData);
        PageServer pages;
        QString out;
        QVERIFY2(runBrowser(m.dir() + "/home", "firefox-esr", {"--headless", "--no-remote", "--profile", m.host(profile), "--screenshot",
                                                               m.dir() + "/shot.png", pages.url("first")}, &out), qPrintable(out));
        QVERIFY2(runBrowser(m.dir() + "/home", "chromium", chromiumArguments(m, userData, pages.url("first")), &out), qPrintable(out));
        BuiltCatalogue before;
        // These lines are collected while both browsers are closed. The same list is refused later
        // while they run and accepted after they end.
        const QStringList lines = before.locations(2121) + before.locations(3123);
        QVERIFY(lines.contains(profile + "\\cookies.sqlite") && lines.contains(userData + "\\Default\\History"));

        // Both stay open on their profiles (no screenshot, no DOM to print).
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m.dir() + "/home");
        // Without DISPLAY neither browser can open a window on an X screen of the host.
        env.remove("DISPLAY");
        QProcess firefox, chromium;
        for (QProcess *p : {&firefox, &chromium}) {
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
        }
        firefox.start("firefox-esr", {"--headless", "--no-remote", "--profile", m.host(profile), pages.url("open")});
        QStringList cr = chromiumArguments(m, userData, pages.url("open"));
        // With --dump-dom Chromium would print the page and exit, and the profile would not stay
        // open.
        cr.removeAll("--dump-dom");
        chromium.start("chromium", cr);
        // A started process has not yet opened its profile, so the test waits for the lock link.
        // Its target ends in the process id, "+4321" for process 4321, which tells this run's lock
        // from one left by the first visit.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m.host(profile + "\\places.sqlite"))
                                     && platform::fs::linkText(profile + "\\lock").endsWith("+" + QString::number(firefox.processId())),
                                 kBrowserWaitMs);
        // Chromium's link has the same use, with "-" before the process id.
        QTRY_VERIFY_WITH_TIMEOUT(platform::fs::linkText(userData + "\\SingletonLock").endsWith("-" + QString::number(chromium.processId())),
                                 kBrowserWaitMs);
        {
            BuiltCatalogue c;
            QCOMPARE(c.name(2120), QString("RUN (the browser is running)"));
            QCOMPARE(c.name(3120), QString("DEFAULT (the browser is running)"));
            QVERIFY(c.locations(2121).isEmpty() && c.locations(3123).isEmpty());
        }
        const QByteArray cookiesBefore = m.readFile(profile + "\\cookies.sqlite");
        QStringList sorted = lines;
        sorted.sort();
        // eraseSelection fails on a refused line, and refusal is what this run must show, so the
        // file is written here in the same sorted form.
        m.writeFile(m.programDir() + "\\KVFTask\\EraseTraces", (sorted.join("\r\n") + "\r\n").toUtf8());
        const KvfRun refused = runKvf(m, {"$KVFST-EraseTraces"}, kBrowserWaitMs);
        QVERIFY2(refused.finished && refused.output.contains("the browser is running"), qPrintable(refused.output));
        QVERIFY(m.hostExists(profile + "\\cookies.sqlite") && m.hostExists(userData + "\\Default\\History"));
        // Existing is not enough: the cookie database must also be byte for byte what it was
        // before the refused run.
        QCOMPARE(m.readFile(profile + "\\cookies.sqlite"), cookiesBefore);

        for (QProcess *p : {&firefox, &chromium}) {
            p->terminate();
            // Both processes must have ended before the next erase, or their lines would be
            // refused again.
            QVERIFY(p->waitForFinished(kBrowserWaitMs));
        }
        eraseSelection(m, lines);
        QVERIFY(!m.hostExists(profile + "\\cookies.sqlite") && !m.hostExists(userData + "\\Default\\History"));
    }
};

QTEST_GUILESS_MAIN(TestRealBrowsers)
#include "tst_realbrowsers.moc"
