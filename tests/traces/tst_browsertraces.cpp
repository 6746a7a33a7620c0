#include "BrowserFixtures.h"
#include "traces/TraceLineJudge.h"
#include "traces/browsers/InternetTraces.h"

#include <QTest>

using namespace tracetest;
using namespace browserfixtures;

namespace {

constexpr int kIds[] = {1000, 2000, 3000, 5000, 6000, 7000, 8000};

// The enabled flags of the seven browser nodes, "1" or "0" each, in node order.
QString presence(const QString &dump)
{
    QString flags;
    for (int id : kIds)
        flags += linesBetween(dump, id, id).value(0).section('\t', 2, 2);
    return flags;
}

QStringList names(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << l.section('\t', 0, 0) + " " + l.section('\t', 3, 3);
    return out;
}

} // namespace

class TestBrowserTraces : public QObject {
    Q_OBJECT

private slots:
    void detection_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("expected");
        const QStringList all = kPrograms;
        QTest::newRow("nothing installed") << QString() << QStringList() << "0000000";
        QTest::newRow("every browser") << (kIeSeed + firefoxSeed() + kChromeSeed + kSeaMonkeySeed + kSafariSeed + kOperaSeed + kEdgeSeed)
                                       << all << "1111111";
        QTest::newRow("keys without program files") << (kIeSeed + firefoxSeed() + kChromeSeed + kSeaMonkeySeed + kSafariSeed + kOperaSeed + kEdgeSeed)
                                                    << QStringList() << "0000000";
        QTest::newRow("program files without keys") << QString() << all << "0000000";
        QTest::newRow("Firefox through its open command")
            << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\FirefoxHTML\\shell\\open\\command]\n"
               "@=\"\\\"C:\\\\Program Files\\\\Mozilla Firefox\\\\firefox.exe\\\" -osint -url \\\"%1\\\"\"\n"
            << all << "0100000";
        QTest::newRow("Firefox version naming no program, open command decides")
            << firefoxSeed("C:\\\\nowhere\\\\firefox.exe")
                   + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\FirefoxHTML\\shell\\open\\command]\n@=\"C:\\\\Program Files\\\\Mozilla Firefox\\\\firefox.exe\"\n"
            << all << "0100000";
        QTest::newRow("SeaMonkey without CurrentVersion")
            << "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\SeaMonkey\\2.53\\Main]\n\"PathToExe\"=\"C:\\\\Program Files\\\\SeaMonkey\\\\seamonkey.exe\"\n"
            << all << "0000000";
        QTest::newRow("Opera through opera.exe") << kOperaSeed
                                                 << QStringList{"C:\\Users\\alice\\AppData\\Local\\Programs\\Opera\\opera.exe"} << "0000010";
        QTest::newRow("Opera through its command line")
            << "[HKEY_CURRENT_USER\\SOFTWARE\\Opera Software]\n\"Last CommandLine v2\"=\"C:\\\\Opera\\\\opera.exe --flag\"\n"
            << QStringList{"C:\\Opera\\opera.exe"} << "0000010";
        QTest::newRow("Edge program without its key") << QString() << QStringList{all.at(6)} << "0000000";
        QTest::newRow("Chrome key under WOW6432Node")
            << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\chrome.exe]\n"
               "@=\"C:\\\\Program Files\\\\Google\\\\Chrome\\\\Application\\\\chrome.exe\"\n"
            << all << "0010000";
    }
    // Each browser found by its own rules, or greyed; a greyed browser has no children and the
    // browser nodes never carry the program file or detection key as locations.
    void detection()
    {
        QFETCH(QString, seed);
        QFETCH(QStringList, programs);
        QFETCH(QString, expected);
        FakeMachine m;
        install(m, seed, programs);
        BuiltCatalogue c;
        const QString dump = c.catalogue.dump();
        QCOMPARE(presence(dump), expected);
        for (int i = 0; i < 7; ++i) {
            const QString node = linesBetween(dump, kIds[i], kIds[i]).value(0);
            QCOMPARE(node.split('\t').size(), 4);   // no locations
            QCOMPARE(node.section('\t', 1, 1), QString("5"));
            const QStringList below = linesBetween(dump, kIds[i] + 1, kIds[i] + 999);
            QCOMPARE(below.isEmpty(), expected.at(i) == '0');
        }
    }

    // Every present browser gets one node per user (browser id + 100 * (i + 1)); Safari's user
    // nodes carry its icon; the flat collectors hang their items directly below them.
    void userNodesAndFlatItems()
    {
        FakeMachine m;
        installAll(m, true);
        m.makeDir("C:\\Users\\bob");
        BuiltCatalogue c;
        const QString dump = c.catalogue.dump();
        for (int id : kIds) {
            QCOMPARE(c.name(id + 100), QString("alice"));
            QCOMPARE(c.name(id + 200), QString("bob"));
        }
        int safariIcons = 0;
        for (const TraceItem *n = c.catalogue.allItems().head(); n; n = n->m_next)
            if (n->m_id == 6100 || n->m_id == 6200)
                safariIcons += n->m_iconPath == ":/images/Images/Applications/Safari.ico";
        QCOMPARE(safariIcons, 2);
        QCOMPARE(linesBetween(dump, 1101, 1199).size(), 12);
        QCOMPARE(linesBetween(dump, 6201, 6299).size(), 9);
        QCOMPARE(linesBetween(dump, 7101, 7199).size(), 17);
        QCOMPARE(c.name(7116), QString("Thumbnail  And Speed Dial"));
        // Safari: whatever exists, every item with its locations; Top Sites shares three files.
        QCOMPARE(c.locations(6207), QStringList{"C:\\Users\\bob\\AppData\\Roaming\\Apple Computer\\Preferences\\*"});
        QVERIFY(c.locations(6209).contains("C:\\Users\\bob\\AppData\\Roaming\\Apple Computer\\Safari\\History.plist"));
        // Internet Explorer: the running user's shell folder moved onto each profile, the hive of
        // that profile only.
        QCOMPARE(c.locations(1201).value(0), QString("C:\\Users\\bob\\AppData\\Local\\Microsoft\\Windows\\INetCookies\\*"));
        QCOMPARE(c.locations(1209), QStringList{"HKU\\" + kBob + "\\Software\\Microsoft\\Internet Explorer\\TypedURLs\\*"});
        QCOMPARE(c.locations(1111).size(), 4 + 4 + 3 + 1);   // no value or sub-key matched, no program data file
    }

    // Internet Explorer's patterns: sub-keys containing "Protected" (any case) with all their
    // entries, "Start Page" and "Search Page" values, Windows Search files of the program data.
    void internetExplorerPatterns()
    {
        FakeMachine m;
        m.setShellFolder("Favorites", "C:\\");   // a shell folder outside the profiles names nothing
        const QString ie = "HKEY_USERS\\" + m.userSid() + "\\Software\\Microsoft\\Internet Explorer";
        install(m, kIeSeed + "[" + ie + "\\Main]\n\"Start Page\"=\"a\"\n\"Default_Search Page_URL\"=\"b\"\n\"Other\"=\"c\"\n"
                       "[" + ie + "\\LowProtectedMode]\n\"x\"=\"1\"\n[" + ie + "\\Toolbar]\n\"x\"=\"1\"\n",
                {kPrograms.at(0)});
        m.writeFile("C:\\ProgramData\\Microsoft\\Search\\Data\\Applications\\Windows\\.log1", "x");
        m.writeFile("C:\\ProgramData\\Microsoft\\Search\\Data\\Applications\\Windows\\edb.log", "x");
        BuiltCatalogue c;
        const QStringList home = c.locations(1111);
        const QString key = "HKU\\" + m.userSid() + "\\Software\\Microsoft\\Internet Explorer";
        QCOMPARE(home.mid(0, 3), (QStringList{key + "\\Main\\Start Page", key + "\\Main\\Default_Search Page_URL", key + "\\LowProtectedMode\\*"}));
        QVERIFY(home.contains("C:\\ProgramData\\Microsoft\\Search\\Data\\Applications\\Windows\\.log1"));
        QVERIFY(!home.join('\n').contains("edb.log"));
        QVERIFY(c.locations(1103).isEmpty());
        QVERIFY(c.host.told.join('\n').contains("names no folder below a profile"));
    }

    // The expansion takes names beginning with the text before "*" in any letter case, files or
    // folders by mode, never a link; a folder that is not there gives nothing.
    void expandWildcardPath()
    {
        FakeMachine m;
        m.install();
        const QString d = "C:\\Users\\alice\\p";
        for (const char *f : {"places.sqlite", "PLACES.sqlite-wal", "other.sqlite"})
            m.writeFile(d + "\\" + f, "x");
        m.makeDir(d + "\\places.sqlite.dir");
        lockLink(m, d + "\\places.sqlite-link", m.host("C:\\Users\\alice"));
        RecordingHost host;
        TraceIdPool ids;
        InternetTraces t(host, ids);
        const auto run = [&](const QString &pattern, int mode) -> QStringList {
            t.FreeTraceNodes();
            if (t.ExpandWildcardPath(pattern, mode) != 1)
                return {"result other than 1"};
            t.AddTraceItem("x", 0, 1, {});
            QStringList out;
            if (t.nodes().head()->m_paths)
                for (const TracePath &p : *t.nodes().head()->m_paths)
                    out << p.m_path;
            return out;
        };
        QCOMPARE(run(d + "\\places.sqlite*", 0), (QStringList{d + "\\places.sqlite", d + "\\PLACES.sqlite-wal"}));
        QCOMPARE(run(d + "\\places.sqlite*", 1), QStringList{d + "\\places.sqlite.dir\\*"});
        QCOMPARE(run(d + "\\*.sqlite", 2).size(), 4);   // after "*" nothing counts
        QVERIFY(run("C:\\Users\\alice\\none\\x*", 2).isEmpty());
    }

    // Chromium profiles: Default first, then the folders whose names begin with "profile"; the
    // download item never takes the saved logins, the login item does; more than four profiles
    // take ids of their own.
    void chromeProfiles()
    {
        FakeMachine m;
        installAll(m);
        const QString u = QString(kAliceLocal) + "\\Google\\Chrome\\User Data";
        for (const char *d : {"Profile 1", "Default", "PROFILE 3", "Profiles", "profile.old", "System Profile", "Guest Profile"})
            m.makeDir(u + "\\" + d);
        m.writeFile(u + "\\Profile 4", "a file");
        for (const char *f : {"Cookies", "Cookies-journal", "History", "Login Data", "Login Data-journal", "Login Data For Account",
                              "LOG", "LOG.old", "Web Data", "Sessions\\Session_1", "Sessions\\Tabs_1"})
            m.writeFile(u + "\\Default\\" + f, "x");
        BuiltCatalogue c(5);
        const QString dump = c.catalogue.dump();
        QCOMPARE(names(linesBetween(dump, 3120, 3199)).filter(QRegularExpression("^31[2-9]0 ")),
                 (QStringList{"3120 PREDEFINITO", "3140 PROFILE 1", "3160 PROFILE 3", "3180 PROFILE.OLD"}));
        QCOMPARE(c.name(3121), QString("Cookie"));
        // The fifth profile ("Profiles") is below alice with an id of its own, its items after it.
        const QStringList overflow = linesBetween(dump, TraceIdPool::kFirst, TraceIdPool::kFirst + 99);
        QCOMPARE(overflow.value(0).section('\t', 0, 3), QString("%1\t3100\t1\tPROFILES").arg(TraceIdPool::kFirst));
        QCOMPARE(overflow.size(), 10);
        const QString p = u + "\\Default";
        const QStringList download = c.locations(3125);
        QVERIFY(download.contains(p + "\\LOG") && download.contains(p + "\\LOG.old"));
        QVERIFY2(!download.join('\n').contains("Login"), qPrintable(download.join('\n')));
        const QStringList logins = c.locations(3127);
        for (const char *f : {"\\Login Data", "\\Login Data-journal", "\\Login Data For Account"})
            QVERIFY2(logins.contains(p + f), f);
        QCOMPARE(c.locations(3123).filter("\\Sessions\\").size(), 3);   // the add location and both files
        QCOMPARE(c.locations(3142), QStringList{u + "\\Profile 1\\Local Storage\\*"});
        QVERIFY(c.host.told.join('\n').contains("Saved Login & Passwords of " + u + "\\Profile 1: none of its files is there"));
    }

    // Edge: the Chromium profiles with Edge's own items (only cache folders, logins without the
    // cookies, no history in the most visited item).
    void edgeItems()
    {
        FakeMachine m;
        installAll(m);
        const QString p = QString(kAliceLocal) + "\\Microsoft\\Edge\\User Data\\Default";
        for (const char *f : {"Cache\\Cache_Data\\f_1", "Cache.tmp", "History", "Login Data", "Web Data", "Cookies", "Top Sites"})
            m.writeFile(p + "\\" + f, "x");
        BuiltCatalogue c;
        QCOMPARE(c.name(8120), QString("DEFAULT"));
        QCOMPARE(c.locations(8122), QStringList{p + "\\Cache\\*"});
        QCOMPARE(c.locations(8127), (QStringList{p + "\\Web Data", p + "\\Login Data"}));
        QCOMPARE(c.locations(8129), (QStringList{p + "\\Local Storage\\*", p + "\\Top Sites"}));
        QCOMPARE(c.locations(8125).last(), p + "\\CURRENT");
    }

    // A "User Data" folder whose lock names a running process: its profiles are greyed with the
    // reason and carry no items; a lock of a process that is gone changes nothing.
    void runningBrowserSkipped()
    {
        FakeMachine m;
        installAll(m);
        const QString u = QString(kAliceLocal) + "\\Microsoft\\Edge\\User Data";
        m.writeFile(u + "\\Default\\Cookies", "x");
        const QString ff = QString(kAliceRoaming) + "\\Mozilla\\Firefox";
        m.writeFile(ff + "\\profiles.ini", "[Profile0]\nName=default\nPath=Profiles/a.default\n");
        m.writeFile(ff + "\\Profiles\\a.default\\cookies.sqlite", "x");
        lockLink(m, u + "\\SingletonLock", "myhost-" + ownPid());
        lockLink(m, ff + "\\Profiles\\a.default\\lock", "127.0.1.1:+" + ownPid());
        {
            BuiltCatalogue c;
            QCOMPARE(linesBetween(c.catalogue.dump(), 8120, 8120).value(0), line(8120, 8100, false, "DEFAULT (the browser is running)"));
            QCOMPARE(linesBetween(c.catalogue.dump(), 2120, 2120).value(0), line(2120, 2100, false, "DEFAULT (the browser is running)"));
            QVERIFY(linesBetween(c.catalogue.dump(), 8121, 8199).isEmpty());
            QVERIFY(c.host.told.join('\n').contains("left out: the browser is running"));
        }
        lockLink(m, u + "\\SingletonLock", "myhost-999999999");
        lockLink(m, ff + "\\Profiles\\a.default\\lock", "127.0.1.1:+999999999");
        BuiltCatalogue c;
        QCOMPARE(c.locations(8121).value(0), u + "\\Default\\Cookies");
        QCOMPARE(c.locations(2121).value(0), ff + "\\Profiles\\a.default\\cookies.sqlite");
        // A browser started after the catalogue was built: its lines are refused at erasure time.
        const traces::TraceLineJudge judge(c.catalogue.allItems().head());
        const QString cookies = ff + "\\Profiles\\a.default\\cookies.sqlite";
        QCOMPARE(judge.refusal(cookies), QString());
        QCOMPARE(judge.refusal(u + "\\Default\\Cookies"), QString());
        lockLink(m, ff + "\\Profiles\\a.default\\lock", "127.0.1.1:+" + ownPid());
        lockLink(m, u + "\\SingletonLock", "myhost-" + ownPid());
        QCOMPARE(judge.refusal(cookies), "the browser is running (process " + ownPid() + ")");
        QCOMPARE(judge.refusal(u + "\\Default\\Cookies"), "the browser is running (process " + ownPid() + ")");
    }

    void firefoxProfiles_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QStringList>("expected");   // "id NAME"
        QTest::newRow("two relative profiles") << "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\n"
                                                  "Path=Profiles/a.default\n\n[Profile1]\nName=work\nPath=Profiles/b.work\n"
                                               << QStringList{"2120 DEFAULT", "2140 WORK"};
        QTest::newRow("missing folder does not count") << "[Profile0]\nName=gone\nPath=Profiles/none\n[Profile1]\nName=work\nPath=Profiles/b.work\n"
                                                       << QStringList{"2120 WORK"};
        QTest::newRow("keys in any case, CR LF") << "[profile0]\r\nname=default\r\npath=Profiles/a.default\r\nisrelative=1\r\n"
                                                 << QStringList{"2120 DEFAULT"};
        QTest::newRow("full path holding prefs.js") << "[Profile0]\nName=far\nIsRelative=0\nPath=D:\\Far\\p\n" << QStringList{"2120 FAR"};
        QTest::newRow("full path without prefs.js or times.json") << "[Profile0]\nName=bare\nIsRelative=0\nPath=D:\\Bare\n" << QStringList{};
        QTest::newRow("drive root") << "[Profile0]\nName=root\nIsRelative=0\nPath=D:\\\n" << QStringList{};
        QTest::newRow("the Users folder") << "[Profile0]\nName=users\nIsRelative=0\nPath=C:\\Users\n" << QStringList{};
        QTest::newRow("a profile folder") << "[Profile0]\nName=home\nIsRelative=0\nPath=C:\\Users\\alice\n" << QStringList{};
        QTest::newRow("roaming folder") << "[Profile0]\nName=roam\nIsRelative=0\nPath=C:/Users/alice/AppData/Roaming\n" << QStringList{};
        QTest::newRow("way out through ..") << "[Profile0]\nName=up\nPath=../../../..\n" << QStringList{};
        QTest::newRow("the Windows folder") << "[Profile0]\nName=win\nIsRelative=0\nPath=C:\\Windows\n" << QStringList{};
        QTest::newRow("empty path") << "[Profile0]\nName=empty\nPath=\n" << QStringList{};
        QTest::newRow("relative full path") << "[Profile0]\nName=rel\nIsRelative=0\nPath=Profiles/a.default\n" << QStringList{};
    }
    // profiles.ini read by Firefox's rules; a folder it names outside Firefox's own folder must
    // look like a profile and be none of the folders whose contents belong to others.
    void firefoxProfiles()
    {
        QFETCH(QString, ini);
        QFETCH(QStringList, expected);
        FakeMachine m;
        m.addDrive('D');
        installAll(m);
        const QString ff = QString(kAliceRoaming) + "\\Mozilla\\Firefox";
        m.writeFile(ff + "\\profiles.ini", ini.toUtf8());
        for (const QString &d : {ff + "\\Profiles\\a.default", ff + "\\Profiles\\b.work"})
            m.makeDir(d);
        m.writeFile("D:\\Far\\p\\prefs.js", "x");
        m.makeDir("D:\\Bare");
        for (const char *place : {"C:\\prefs.js", "D:\\times.json", "C:\\Users\\prefs.js", "C:\\Users\\alice\\prefs.js", "C:\\Windows\\prefs.js",
                                  "C:\\Users\\alice\\AppData\\Roaming\\times.json"})
            m.writeFile(place, "x");
        BuiltCatalogue c;
        const QStringList nodes = names(linesBetween(c.catalogue.dump(), 2101, 2199));
        QVERIFY2(nodes.filter(QRegularExpression("^21[2468]0 ")) == expected, qPrintable(c.host.told.join('\n')));
        QCOMPARE(nodes.size(), expected.size() * 10);
        if (!expected.isEmpty() && expected.first() == "2120 FAR")
            QCOMPARE(c.locations(2126), QStringList{"D:\\Far\\p\\formhistory.sqlite"});
        if (expected.isEmpty() && !ini.contains("Path=\n") && !ini.contains("none"))
            QVERIFY2(c.host.told.join('\n').contains("Firefox profile"), qPrintable(c.host.told.join('\n')));
    }

    // Firefox's items on a profile as the browser writes it; profiles.ini only below the local
    // folder still resolves against the roaming folder.
    void firefoxItems()
    {
        FakeMachine m;
        installAll(m);
        m.writeFile(QString(kAliceLocal) + "\\Mozilla\\Firefox\\profiles.ini", "[Profile0]\nName=default-esr\nPath=x.default-esr\n");
        const QString p = QString(kAliceRoaming) + "\\Mozilla\\Firefox\\x.default-esr";
        for (const char *f : {"cookies.sqlite", "cookies.sqlite-wal", "places.sqlite", "places.sqlite-wal", "logins.db", "key4.db",
                              "prefs.js", "sessionstore.jsonlz4", "sessionstore-backups\\recovery.jsonlz4", "times.json"})
            m.writeFile(p + "\\" + f, "x");
        BuiltCatalogue c;
        QCOMPARE(c.name(2120), QString("DEFAULT-ESR"));
        QCOMPARE(c.locations(2121), (QStringList{p + "\\cookies.sqlite", p + "\\cookies.sqlite-wal", p + "\\downloads.sqlite"}));
        QCOMPARE(c.locations(2127), (QStringList{p + "\\signons.sqlite", p + "\\logins.json", p + "\\logins-backup.json", p + "\\logins.db",
                                                 p + "\\key4.db"}));
        QCOMPARE(c.locations(2128), (QStringList{p + "\\sessionstore.jsonlz4", p + "\\sessionstore-backups\\*", p + "\\downloads.sqlite"}));
        QCOMPARE(c.name(2129), QString("Thumbnail"));
    }

    // SeaMonkey's rules: case-sensitive keys, every "Path=" counts; the cache item's second
    // folder below the local folder; a full path only when it is a profile, its cache twin only
    // inside the roaming folder; an empty path gives nothing.
    void seaMonkeyProfiles()
    {
        FakeMachine m;
        installAll(m);
        const QString sm = QString(kAliceRoaming) + "\\Mozilla\\SeaMonkey";
        m.writeFile(sm + "\\profiles.ini", "[Profile0]\nName=one\nPath=Profiles/a.one\n[Profile1]\npath=Profiles/lower\n"
                                           "Path=C:\\Users\\alice\\AppData\\Roaming\\Elsewhere\\p\n[Profile2]\nName=root\nPath=C:\\\n"
                                           "[Profile3]\nName=empty\nPath=\n");
        m.writeFile(QString(kAliceRoaming) + "\\Elsewhere\\p\\prefs.js", "x");
        m.writeFile("C:\\prefs.js", "x");
        BuiltCatalogue c;
        const QStringList nodes = names(linesBetween(c.catalogue.dump(), 5101, 5199));
        QCOMPARE(nodes.filter(QRegularExpression("^51[2468]0 ")), (QStringList{"5120 ONE", "5140 ONE"}));
        QCOMPARE(nodes.size(), 2 * 14);
        QCOMPARE(c.locations(5121), QStringList{sm + "\\Profiles\\a.one\\cookies.sqlite"});
        QCOMPARE(c.locations(5122), QStringList{QString(kAliceLocal) + "\\Mozilla\\SeaMonkey\\Profiles\\a.one\\*"});
        QCOMPARE(c.locations(5142), QStringList{QString(kAliceLocal) + "\\Elsewhere\\p\\*"});
        QCOMPARE(c.locations(5148).value(2), sm.left(0) + QString(kAliceRoaming) + "\\Elsewhere\\p\\logins.db");
        const QString told = c.host.told.join('\n');
        QVERIFY2(told.contains("SeaMonkey profile root of alice left out") && told.contains("SeaMonkey profile empty of alice left out"),
                 qPrintable(told));
    }

    // Opera lists both layouts; "\Default\Login Data" takes the journal too.
    void operaLayouts()
    {
        FakeMachine m;
        installAll(m);
        const QString os = QString(kAliceRoaming) + "\\Opera Software\\Opera Stable";
        for (const char *f : {"Cookies", "cookies-journal", "Origin Bound Certs", "Default\\Login Data", "Default\\Login Data-journal"})
            m.writeFile(os + "\\" + f, "x");
        BuiltCatalogue c(2);
        QCOMPARE(c.locations(7101), (QStringList{QString(kAliceRoaming) + "\\Opera\\Opera\\cookies4.dat", os + "\\Cookies",
                                                 os + "\\cookies-journal", os + "\\Origin Bound Certs"}));
        QVERIFY(c.locations(7108).contains(os + "\\Default\\Login Data-journal"));
        QCOMPARE(c.name(7112), QString("Widgets"));
    }
};

QTEST_GUILESS_MAIN(TestBrowserTraces)
#include "tst_browsertraces.moc"
