/*
 * Checks the system items of the trace catalogue, ids 601000 to 626000, and the path helpers they
 * rest on. A catalogue test sets build number, shell folders and registry on a FakeMachine, calls
 * install, and then builds the catalogue, which reads that machine. Results are compared as dump
 * lines or as the locations and name of one id. The rules for rebasing a folder and for refusing a
 * path are also called directly, without a catalogue.
 */
#include "TraceTestSupport.h"
#include "traces/TraceLocations.h"

#include <QFile>
#include <QTest>

using namespace tracetest;

namespace {

// Differs from the running user's SID in the last part, 1002 against 1001, so the two hives can be
// told apart in the expected keys.
const QString kBob = "S-1-5-21-1111111111-2222222222-3333333333-1002";

// alice (the running user) and bob, fixed C:, removable E:, the dump and event-log values,
// and files for the finders.
void makeMachine(FakeMachine &m, int build)
{
    FakeMachine::Drive e;
    e.letter = 'E';
    // Type 2 is a removable drive in the Windows API. The expected Recycle Bin line names C: only,
    // so a bin location on E: would fail the comparison.
    e.type = 2;
    m.addDrive(e);
    m.addProfile("bob", kBob);
    m.setFact("buildNumber", build);
    // alice's path is stored with %SystemDrive% and bob's in full, so her expected paths appear
    // only if the variable is expanded. The dump and event-log values use %SystemRoot% for the
    // same purpose. The registry text escapes backslashes once more, so four in the source make
    // one in the value.
    m.seedRegistry(profileEntry(m.userSid(), "%SystemDrive%\\Users\\alice", true) + profileEntry(kBob, "C:\\Users\\bob")
                   + "[HKLM\\SYSTEM\\CurrentControlSet\\Control\\CrashControl]\n"
                     "\"DumpFile\"=expand:\"%SystemRoot%\\\\MEMORY.DMP\"\n\"MinidumpDir\"=expand:\"%SystemRoot%\\\\Minidump\"\n"
                     "[HKLM\\SYSTEM\\CurrentControlSet\\services\\eventlog\\Application]\n"
                     "\"File\"=expand:\"%SystemRoot%\\\\System32\\\\Winevt\\\\Logs\\\\Application.evtx\"\n");
    m.install();
    // Near misses stand beside the hits. In the debug folder .log, a.log and sub\b.LOG count,
    // whatever the letter case, but "log" and a.log.txt do not. SETUP.LOG counts for the setup
    // item and Panther\setupact.log does not. Of the three .db files only ActivitiesCache.db is
    // expected, so bob gets no Task View location.
    for (const char *f : {"C:\\Windows\\debug\\a.log", "C:\\Windows\\debug\\.log", "C:\\Windows\\debug\\log",
                          "C:\\Windows\\debug\\a.log.txt", "C:\\Windows\\debug\\sub\\b.LOG", "C:\\Windows\\SETUP.LOG",
                          "C:\\Windows\\Panther\\setupact.log", "C:\\Windows\\Microsoft.NET\\Framework\\ngen.log",
                          "C:\\Outside\\loop.log",
                          "C:\\Users\\alice\\AppData\\Local\\ConnectedDevicesPlatform\\L.alice\\ActivitiesCache.db",
                          "C:\\Users\\alice\\AppData\\Local\\ConnectedDevicesPlatform\\L.alice\\Activities.DB",
                          "C:\\Users\\bob\\AppData\\Local\\ConnectedDevicesPlatform\\L.bob\\Bob.db"})
        m.writeFile(f, "x");
    // Links are never followed: one to a folder of logs, one to the debug folder itself.
    QVERIFY(QFile::link(m.host("C:\\Outside"), m.host("C:\\Windows\\debug\\linked")));
    // Following this link would lead from debug\sub\loop back to debug without end, or list a.log
    // a second time under a longer path.
    QVERIFY(QFile::link(m.host("C:\\Windows\\debug"), m.host("C:\\Windows\\debug\\sub\\loop")));
}

// Full name of a key below CurrentVersion in the hive of one user. TrayNotify is spelled out in
// the expected list because it lies below Software\Classes\Local Settings instead.
QString mru(const QString &sid, const QString &key) { return "HKU\\" + sid + "\\Software\\Microsoft\\Windows\\CurrentVersion\\" + key; }

} // namespace

class TestSystemTraces : public QObject {
    Q_OBJECT

private slots:
    // Every item of a build 6000 or later, for two profiles: per-profile locations profile by
    // profile, machine ones once, the finders' files in listing order, the bins of fixed drives.
    void itemsOfTwoProfiles()
    {
        FakeMachine m;
        makeMachine(m, 6000);
        RecordingHost host;
        TracesCatalogue catalogue(host);
        catalogue.build();
        // The order matters as well as the number: alice comes before bob in every expected item
        // that has both.
        QCOMPARE(host.userProfiles().size(), 2);
        QCOMPARE(host.currentUserSid(), m.userSid());

        const QString a = m.userSid(), b = kBob;
        const QString la = "C:\\Users\\alice\\AppData\\Local", lb = "C:\\Users\\bob\\AppData\\Local";
        const QString ra = "C:\\Users\\alice\\AppData\\Roaming", rb = "C:\\Users\\bob\\AppData\\Roaming";
        const QString x = "Explorer\\";
        // Locations are grouped by profile, not by kind: Feed Cache gives both folders of alice
        // and then both of bob, and Recent Documents gives folder and key of one profile before
        // those of the next. Machine-wide paths such as ProgramData follow the profiles. Memory
        // Dumps and Windows Event Log show the registry values seeded by makeMachine. There is no
        // line with id 608000, and an extra line would fail the test.
        const QStringList expected{
            line(601000, 3, true, "Recycle Bin ", {"C:\\$Recycle.Bin\\*", "C:\\$Recycle.Bin*"}),
            line(602000, 3, true, "Memory Dumps", {"C:\\Windows\\MEMORY.DMP", "C:\\Windows\\Minidump\\*"}),
            line(603000, 3, true, "Feed Cache", {la + "\\Microsoft\\Feeds\\*", la + "\\Microsoft\\Feeds Cache\\*",
                                                 lb + "\\Microsoft\\Feeds\\*", lb + "\\Microsoft\\Feeds Cache\\*"}),
            line(604000, 3, true, "Cryptnet URL Cache", {la + "\\Microsoft\\CryptnetUrlCache\\*", lb + "\\Microsoft\\CryptnetUrlCache\\*"}),
            line(605000, 3, true, "Windows Error Report", {la + "\\Microsoft\\Windows\\WER\\*", lb + "\\Microsoft\\Windows\\WER\\*",
                                                           "C:\\ProgramData\\Microsoft\\Windows\\WER\\*"}),
            line(606000, 3, true, "MAP Network Drive MRU", {mru(a, x + "Map Network Drive MRU\\*"), mru(b, x + "Map Network Drive MRU\\*")}),
            line(607000, 3, true, "Windows User Assists MRU", {mru(a, x + "UserAssist"), mru(b, x + "UserAssist")}),
            line(609000, 3, true, "Windows Update Information", {"C:\\Windows\\SoftwareDistribution"}),
            line(610000, 3, true, "Windows Explorer Stream MRU", {mru(a, x + "StreamMRU\\*"), mru(b, x + "StreamMRU\\*")}),
            line(611000, 3, true, "Regedit Last Opened Key", {mru(a, "Applets\\Regedit"), mru(b, "Applets\\Regedit")}),
            line(612000, 3, true, "System Tray Past Item Notification",
                 {"HKU\\" + a + "\\Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\CurrentVersion\\TrayNotify\\*",
                  "HKU\\" + b + "\\Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\CurrentVersion\\TrayNotify\\*"}),
            line(613000, 3, true, "Saved Search Folder", {"C:\\Users\\alice\\Searches\\*", "C:\\Users\\bob\\Searches\\*"}),
            line(614000, 3, true, "List of Most Recently Used Files and Folders", {mru(a, x + "ComDlg32\\*"), mru(b, x + "ComDlg32\\*")}),
            line(615000, 3, true, "Typed Program List from Run Command", {mru(a, x + "RunMRU\\*"), mru(b, x + "RunMRU\\*")}),
            line(616000, 3, true, "Windows Temporary Files", {"C:\\Windows\\Temp\\*"}),
            line(617000, 3, true, "Windows Event Log", {"C:\\Windows\\System32\\Winevt\\Logs\\Application.evtx"}),
            line(618000, 3, true, "Start Menu Programs and Favorites Menu Order", {mru(a, x + "MenuOrder\\*"), mru(b, x + "MenuOrder\\*")}),
            line(619000, 3, true, "History of Desktop Background List", {mru(a, x + "Wallpapers\\Images\\*"), mru(b, x + "Wallpapers\\Images\\*")}),
            line(620000, 3, true, "Recent Documents", {ra + "\\Microsoft\\Windows\\Recent\\*", mru(a, x + "RecentDocs\\*"),
                                                       rb + "\\Microsoft\\Windows\\Recent\\*", mru(b, x + "RecentDocs\\*")}),
            line(621000, 3, true, "Cached Fonts", {"C:\\Windows\\System32\\FNTCACHE.DAT"}),
            line(622000, 3, true, "Diagnostic Log", {"C:\\Windows\\debug\\.log", "C:\\Windows\\debug\\a.log", "C:\\Windows\\debug\\sub\\b.LOG"}),
            line(623000, 3, true, "Microsoft Dot Net Log", {"C:\\Windows\\Microsoft.NET\\Framework\\ngen.log"}),
            line(624000, 3, true, "Service Setup Log", {"C:\\Windows\\SETUP.LOG"}),
            line(625000, 3, true, "System History", {"C:\\Windows\\pchealth\\helpctr\\DataColl*"}),
            line(626000, 3, true, "Task View History", {la + "\\ConnectedDevicesPlatform\\L.alice\\ActivitiesCache.db"}),
        };
        // The range cuts out the system items, so browser items in the same dump do not matter
        // here.
        QCOMPARE(linesBetween(catalogue.dump(), 600000, 699999), expected);
        // Building the catalogue made no folder.
        QVERIFY(!m.hostExists("C:\\Users\\bob\\Searches"));
        // Both folders are named as locations above, so a location may name a folder that does not
        // exist.
        QVERIFY(!m.hostExists("C:\\Windows\\Temp"));
    }

    // The family of the build decides which items have locations.
    void familyOfBuild_data()
    {
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("recycleBin");
        QTest::addColumn<QStringList>("cryptnet");
        // Sum over 603000, 605000 and 613000. With the single profile seeded here, build 6000
        // gives two feed folders, two error report folders (one in the profile, one in
        // ProgramData) and one Searches folder: 2 + 2 + 1 = 5.
        QTest::addColumn<int>("feedWerSearches");   // locations of the three Vista-only items
        QTest::newRow("6000") << 6000 << 41002 << QStringList{"C:\\$Recycle.Bin\\*", "C:\\$Recycle.Bin*"}
                              << QStringList{"C:\\Users\\alice\\AppData\\Local\\Microsoft\\CryptnetUrlCache\\*"} << 5;
        // The rows sit on both sides of each border: 6000 and 5999, then 2196 and 2195. Below 6000
        // the bin is RECYCLER and the Cryptnet cache lies in Roaming instead of Local.
        QTest::newRow("5999") << 5999 << 41001 << QStringList{"C:\\RECYCLER\\*"}
                              << QStringList{"C:\\Users\\alice\\AppData\\Roaming\\Microsoft\\CryptnetUrlCache\\*"} << 0;
        QTest::newRow("2196") << 2196 << 41001 << QStringList{"C:\\RECYCLER\\*"}
                              << QStringList{"C:\\Users\\alice\\AppData\\Roaming\\Microsoft\\CryptnetUrlCache\\*"} << 0;
        // A build below 2196 has family 0, and the items checked here get no locations at all.
        QTest::newRow("2195") << 2195 << 0 << QStringList{} << QStringList{} << 0;
    }
    void familyOfBuild()
    {
        QFETCH(int, build);
        QFETCH(int, family);
        QFETCH(QStringList, recycleBin);
        QFETCH(QStringList, cryptnet);
        QFETCH(int, feedWerSearches);
        FakeMachine m;
        m.setFact("buildNumber", build);
        // Only alice is seeded, so each per-profile location appears once and the counts in the
        // rows hold.
        m.seedRegistry(profileEntry(m.userSid(), "C:\\Users\\alice")).install();
        BuiltCatalogue c;
        QCOMPARE(c.catalogue.system().m_osFamily, family);
        QCOMPARE(c.locations(601000), recycleBin);
        QCOMPARE(c.locations(604000), cryptnet);
        QCOMPARE(c.locations(603000).size() + c.locations(605000).size() + c.locations(613000).size(), feedWerSearches);
    }

    // Names by language index: the literal of the language, English outside 1 to 6.
    void names_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names");   // 601000, 606000, 610000
        // The space at the end of the bin's name belongs to the expected text in each language; a
        // trimmed name would fail.
        QTest::newRow("Japanese") << 1 << QStringList{"ごみ箱 ", "MAPネットワークドライブMRU", "WindowsエクスプローラーストリームMRU"};
        // English text in a row of another language is expected there too: French and German keep
        // the English name for 610000, Spanish and Dutch do not.
        QTest::newRow("French") << 2 << QStringList{"Corbeille ", "MRU du lecteur réseau MAP", "Windows Explorer Stream MRU"};
        QTest::newRow("German") << 3 << QStringList{"Papierkorb ", "MAP Netzlaufwerk MRU", "Windows Explorer Stream MRU"};
        QTest::newRow("Spanish") << 4 << QStringList{"Papelera de reciclaje ", "MAP Network Drive MRU", "MRU del Explorador de Windows"};
        QTest::newRow("Dutch") << 6 << QStringList{"Prullenbak ", "MAP netwerk station MRU", "Windows Verkenner Stream MRU"};
        QTest::newRow("7") << 7 << QStringList{"Recycle Bin ", "MAP Network Drive MRU", "Windows Explorer Stream MRU"};
        // An index below the range must fall back to English just like one above it.
        QTest::newRow("-1") << -1 << QStringList{"Recycle Bin ", "MAP Network Drive MRU", "Windows Explorer Stream MRU"};
    }
    void names()
    {
        QFETCH(int, language);
        QFETCH(QStringList, names);
        FakeMachine m;
        m.install();
        BuiltCatalogue c(language);
        // The outer parentheses keep the commas of the braced list from being read as separate
        // arguments of the macro.
        QCOMPARE((QStringList{c.name(601000), c.name(606000), c.name(610000)}), names);
    }

    // The running user's recent folder moved onto each profile: a folder the shell cannot give,
    // or one whose part after the profile is empty, gives no location (it would name the whole
    // profile or drive); one outside "Users\" is taken from its first "\".
    void recentFolderRebased_data()
    {
        QTest::addColumn<QString>("recent");
        QTest::addColumn<QString>("location");   // on C:\Users\bob
        // The part after C:\Users\alice is kept and put behind C:\Users\bob, then "\*" is added
        // for the contents.
        QTest::newRow("own profile") << "C:\\Users\\alice\\AppData\\Roaming\\Microsoft\\Windows\\Recent"
                                     << "C:\\Users\\bob\\AppData\\Roaming\\Microsoft\\Windows\\Recent\\*";
        // Not below Users, so the part from the first backslash, "\Recent", is moved onto the
        // profile.
        QTest::newRow("outside Users") << "D:\\Recent" << "C:\\Users\\bob\\Recent\\*";
        QTest::newRow("query failed") << "" << "";
        // From the first backslash on only "\" is left, which names no folder; the result would be
        // C:\Users\bob\*.
        QTest::newRow("drive root") << "D:\\" << "";
        QTest::newRow("the profile itself") << "C:\\Users\\alice" << "";
        // Treated like any folder outside Users this would give C:\Users\bob\Users\*; the expected
        // result is no location.
        QTest::newRow("the Users folder") << "C:\\Users" << "";
    }
    void recentFolderRebased()
    {
        QFETCH(QString, recent);
        QFETCH(QString, location);
        // The first half calls the helper with bob's profile; the second half takes the same
        // folder through a whole catalogue built for alice.
        QCOMPARE(tracelocations::rebasedContents(recent, "C:\\Users\\bob"), location);

        FakeMachine m;
        m.setShellFolder("Recent", recent);
        m.seedRegistry(profileEntry(m.userSid(), "C:\\Users\\alice")).install();
        BuiltCatalogue c;
        const QStringList got = c.locations(620000);
        // The RecentDocs key does not depend on the shell folder, so one location remains when the
        // folder gives none. With a folder there are two, and the key comes last.
        QCOMPARE(got.size(), location.isEmpty() ? 1 : 2);
        QVERIFY(got.last().startsWith("HKU\\" + m.userSid() + "\\"));
    }

    // A shell folder the machine cannot give leaves its items without locations; never a
    // location below the current drive's root.
    void missingWindowsFolder()
    {
        FakeMachine m;
        m.setShellFolder("Windows", "");
        m.setShellFolder("System", "");
        m.install();
        // A bait: if the empty Windows folder were simply joined with "\debug", the finder would
        // look in this folder on the current drive and report x.log for 622000.
        m.writeFile("C:\\debug\\x.log", "x");
        BuiltCatalogue c;
        // Each of these ids has a location below C:\Windows in itemsOfTwoProfiles.
        for (int id : {609000, 616000, 621000, 622000, 623000, 624000, 625000})
            QVERIFY2(c.locations(id).isEmpty(), qPrintable(c.locations(id).join(' ')));
    }

    // The location rules: absolute, no "." or "..", not a drive root, never cut.
    void locationRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("taken");
        QTest::newRow("folder contents") << "C:\\Windows\\Temp\\*" << true;
        // A pattern directly below the root is fine as long as it has a name part; "C:\*" has none
        // and would cover the whole drive.
        QTest::newRow("name pattern") << "C:\\$Recycle.Bin*" << true;
        QTest::newRow("drive root contents") << "C:\\*" << false;
        // Without a backslash after the colon Windows reads the path relative to the current
        // folder of that drive.
        QTest::newRow("drive pattern") << "C:*" << false;
        QTest::newRow("relative to the drive") << "\\Temp\\*" << false;
        QTest::newRow("relative") << "Temp\\*" << false;
        // Resolved, this would be C:\*, the contents of the drive.
        QTest::newRow("dot dot") << "C:\\Users\\bob\\..\\..\\*" << false;
        QTest::newRow("empty name") << "C:\\Users\\\\*" << false;
        QTest::newRow("empty name after the drive") << "C:\\\\x.ini" << false;
        // "C:\" is 3 characters, so 256 more make 259, the longest path that fits Windows'
        // MAX_PATH of 260 with its closing null. The next row has 3 + 257 = 260 and is refused.
        QTest::newRow("259 characters") << "C:\\" + QString(256, 'a') << true;
        QTest::newRow("260 characters") << "C:\\" + QString(257, 'a') << false;
        QTest::newRow("empty") << "" << false;
    }
    void locationRules()
    {
        QFETCH(QString, path);
        QFETCH(bool, taken);
        // refusal gives a reason, or an empty string when the path is taken. Only that difference
        // is tested here, so the wording may change without touching these rows.
        QCOMPARE(tracelocations::refusal(path).isEmpty(), taken);
    }
};

QTEST_GUILESS_MAIN(TestSystemTraces)
#include "tst_systemtraces.moc"
