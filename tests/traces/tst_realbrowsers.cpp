#include "BrowserFixtures.h"
#include "KvfProcess.h"
#include "RealBrowsers.h"

#include <QStandardPaths>
#include <QtTest>

using namespace tracetest;
using namespace browserfixtures;
using namespace realbrowsers;

namespace {

bool fileHolds(const FakeMachine &m, const QStringList &winPaths, const QByteArray &text)
{
    for (const QString &p : winPaths)
        if (m.hostExists(p) && m.readFile(p).contains(text))
            return true;
    return false;
}

QStringList chromiumArguments(const FakeMachine &m, const QString &userData, const QString &url)
{
    return chromiumHeadless(m.host(userData), url);
}

// Erases the locations as the saved trace selection, through the program's unattended run.
void eraseSelection(const FakeMachine &m, QStringList lines)
{
    lines.sort();
    m.writeFile(m.programDir() + "\\KVFTask\\EraseTraces", (lines.join("\r\n") + "\r\n").toUtf8());
    const KvfRun run = runKvf(m, {"$KVFST-EraseTraces"}, kBrowserWaitMs);
    QVERIFY2(run.finished, qPrintable(run.output));
    QVERIFY2(!run.output.contains("Trace line refused"), qPrintable(run.output));
}

} // namespace

class TestRealBrowsers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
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
        const auto visit = [&](const QString &path) {
            QString out;
            QVERIFY2(runBrowser(m.dir() + "/home", "firefox-esr", {"--headless", "--no-remote", "--profile", m.host(profile), "--screenshot",
                                                m.dir() + "/shot.png", pages.url(path)}, &out), qPrintable(out));
        };
        visit("first");
        const QStringList cookies{profile + "\\cookies.sqlite", profile + "\\cookies.sqlite-wal"};
        const QStringList places{profile + "\\places.sqlite", profile + "\\places.sqlite-wal"};
        QVERIFY(fileHolds(m, cookies, "kvfmark"));
        QVERIFY(fileHolds(m, places, "/first"));

        BuiltCatalogue c;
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
        QVERIFY(!locations.join('\n').contains("Login Data") && !locations.join('\n').contains("Cookies"));
        eraseSelection(m, locations);
        QVERIFY(!m.hostExists(profile + "\\History"));
        QVERIFY(!m.hostExists(profile + "\\History-journal"));
        for (const char *kept : {"\\Cookies", "\\Login Data", "\\Preferences", "\\Favicons"})
            QVERIFY2(m.hostExists(profile + kept), kept);
        QVERIFY(fileHolds(m, {profile + "\\Cookies"}, "kvfmark"));

        visit("again");
        QVERIFY(fileHolds(m, {profile + "\\History"}, "/again"));
        QVERIFY(!fileHolds(m, {profile + "\\History"}, "/first"));
    }
};

QTEST_GUILESS_MAIN(TestRealBrowsers)
#include "tst_realbrowsers.moc"
