// The peer-to-peer clients: which are found installed, and each profile's categories.
#include "TraceTestSupport.h"
#include "platform/FileSystem.h"
#include "traces/apps/OtherAppTraces.h"
#include "traces/p2p/PeerToPeerAppTraces.h"

#include <QtTest>

#include <functional>

using namespace tracetest;

namespace {

// Ids of the application nodes in the order the catalogue must list them; there is no 207000. The
// counts table in categories() is read with the same index, so a change here has to be made there
// too.
const int kIds[] = {201000, 202000, 203000, 204000, 205000, 206000, 208000, 209000, 210000, 211000};

// The locations one helper call adds, sorted (the file paths' names only).
QStringList added(TraceCollector &c, const std::function<void()> &call)
{
    // Starts an empty path list, so that the locations left on the node below come from this one
    // call.
    c.NewPathList();
    call();
    // Hangs the gathered paths on a throwaway node "x", which is how they become readable from
    // outside. It also ensures that the chain has a head, which the walk below uses without a null
    // check.
    c.AddTraceItem("x", 0, 1, {});
    QStringList out;
    const TraceItem *n = c.nodes().head();
    // The same collector serves several calls, so "x" nodes of earlier calls stay in the chain;
    // the last one belongs to this call.
    while (n->m_next)
        n = n->m_next;
    // A registry location is cut to what follows its last backslash, the value name. For files
    // mid(5) drops exactly "C:\F\", so "C:\F\CacheDir\*" becomes "CacheDir\*"; test files for this
    // helper must therefore lie directly in that folder. A node without a path list gives an empty
    // result.
    for (const TracePath &p : n->m_paths ? *n->m_paths : QList<TracePath>())
        out << (p.m_root == kTraceHku ? p.m_keyPath.section('\\', -1) : p.m_path.mid(5));
    // Sorting makes the result independent of the order in which files or values are enumerated.
    // Case is ignored, so expected lists must read "cache", "cache.hid", "CACHE2", "CacheDir".
    out.sort(Qt::CaseInsensitive);
    return out;
}

} // namespace

// The catalogue tests share one order of steps: create a FakeMachine, fill its registry and files
// with twoProfiles, and only then construct BuiltCatalogue, so that it is built from the prepared
// state. Checks read the dump, whose tab-separated lines hold id, parent id, installed flag and
// name, followed by locations if there are some. Under an application, alice's categories start at
// id + 101 and bob's at id + 201.
class TestPeerToPeerTraces : public QObject {
    Q_OBJECT

private slots:
    // Nothing installed: ten greyed clients in order, without children; MP3 Rocket's absent name.
    void nothingInstalled()
    {
        FakeMachine m;
        twoProfiles(m, {}, {});
        BuiltCatalogue c;
        QStringList order, expected;
        // Field 1 is the parent id, so this keeps the direct children of node 10 in the order of
        // the dump.
        for (const QString &l : c.catalogue.dump().split('\n'))
            if (l.section('\t', 1, 1) == "10")
                order << l.section('\t', 0, 0);
        for (int id : kIds)
            expected << QString::number(id);
        QCOMPARE(order, expected);
        // Ten lines in the whole id range, equal to the number of applications, means that no user
        // or category node was created for a client that is not installed.
        QCOMPARE(linesBetween(c.catalogue.dump(), 201000, 211999).size(), 10);
        // This spelling belongs to the absent client only; categories() expects "Mp3Rocket" for
        // the same id once the program is found.
        QCOMPARE(linesBetween(c.catalogue.dump(), 208000, 208000), QStringList{line(208000, 10, false, "MP3 Rocket")});
    }

    // How each client is found, or not: one machine per case.
    void detection_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("installed");
        const QString hkcu = "HKEY_CURRENT_USER\\Software\\", hklm = "HKEY_LOCAL_MACHINE\\SOFTWARE\\";
        const QString ut = hkcu + "Classes\\uTorrent\\shell\\open\\command";
        // The command must be reduced to the path between the first quotes before the file can be
        // found; the "%1" argument is not part of it.
        QTest::newRow("uTorrent, quoted with an argument") << regValue(ut, {}, "\"C:\\UT\\uTorrent.exe\" \"%1\"")
                                                           << QStringList{"C:\\UT\\uTorrent.exe"} << 201000 << true;
        // The file exists under exactly this spelling, yet the client must count as absent:
        // without the cut the argument stays attached and the text names no file.
        QTest::newRow("uTorrent, other case: no cut") << regValue(ut, {}, "\"C:\\UT\\utorrent.exe\" \"%1\"")
                                                      << QStringList{"C:\\UT\\utorrent.exe"} << 201000 << false;
        // A name without a folder must not be searched for, even though C:\UT holds the program.
        QTest::newRow("uTorrent, bare name") << regValue(ut, {}, "uTorrent.exe") << QStringList{"C:\\UT\\uTorrent.exe"} << 201000
                                             << false;
        const QString classes = "HKEY_LOCAL_MACHINE\\Software\\Classes\\";
        QTest::newRow("Ares, a class sorting before the name is not tried")
            << regValue(classes + "Apple.ares\\shell\\open\\command", {}, "C:\\Ares\\Ares.exe") << QStringList{"C:\\Ares\\Ares.exe"}
            << 202000 << false;
        // The value has an opening quote, a folder and no program. Dropping the quote and
        // appending the program's name gives C:\Ares\Ares.exe, which exists.
        QTest::newRow("Ares, lower-case class, program appended")
            << regValue(classes + "aresfile\\shell\\open\\command", {}, "\"C:\\Ares\\") << QStringList{"C:\\Ares\\Ares.exe"}
            << 202000 << true;
        QTest::newRow("Ares, current user's classes") << regValue(hkcu + "Classes\\Ares\\shell\\open\\command", {}, "C:\\Ares\\Ares.exe %1")
                                                      << QStringList{"C:\\Ares\\Ares.exe"} << 202000 << true;
        QTest::newRow("Vuze") << regValue(hkcu + "Azureus", "exec", "C:\\Vuze\\Azureus.exe") << QStringList{"C:\\Vuze\\Azureus.exe"}
                              << 203000 << true;
        // The key alone is not enough. The folder is there because of other.exe, but it lacks
        // BitComet.exe, the program that names() supplies to have the client found.
        QTest::newRow("BitComet, program missing") << regValue(hkcu + "BitComet", {}, "C:\\BC") << QStringList{"C:\\BC\\other.exe"}
                                                   << 204000 << false;
        // AppPath has no trailing backslash here, while categories() stores one; both forms must
        // lead to BitSpirit.exe.
        QTest::newRow("BitSpirit") << regValue(hkcu + "ByteLinker\\BitSpirit", "AppPath", "C:\\BS")
                                   << QStringList{"C:\\BS\\BitSpirit.exe"} << 205000 << true;
        // Here "command" lies directly below the sub-key, without "shell\open", and the sub-key's
        // name is in lower case.
        QTest::newRow("FrostWire, first sub-key holding the name")
            << regValue(hklm + "frostwire.torrent\\command", {}, "C:\\FW\\FrostWire.exe") << QStringList{"C:\\FW\\FrostWire.exe"}
            << 206000 << true;
        QTest::newRow("MP3 Rocket") << regValue(hklm + "MP3 Rocket", {}, "C:\\MR") << QStringList{"C:\\MR\\MP3Rocket.exe"} << 208000
                                    << true;
        QTest::newRow("Shareaza, App Paths only")
            << regValue(hklm + "Microsoft\\Windows\\CurrentVersion\\App Paths\\Shareaza.exe", {}, "C:\\SZ\\Shareaza.exe")
            << QStringList{"C:\\SZ\\Shareaza.exe"} << 209000 << true;
        QTest::newRow("Shareaza, class scan") << regValue(classes + "Shareaza\\shell\\open\\command", {}, "\"C:\\SZ\\Shareaza.exe\" %1")
                                              << QStringList{"C:\\SZ\\Shareaza.exe"} << 209000 << true;
        QTest::newRow("Soulseek, 32-bit view") << regValue(hkcu + "Soulseek2", "InstallPath", "C:\\SL")
                                               << QStringList{"C:\\SL\\slsk.exe"} << 210000 << true;
        // The key is written with WOW6432Node here and without it in categories(); the client has
        // to be found in both cases.
        QTest::newRow("Blubster, 32-bit view") << regValue(hklm + "WOW6432Node\\Blubster", "InstallDir", "C:\\BL")
                                               << QStringList{"C:\\BL\\Blubster.exe"} << 211000 << true;
    }
    void detection()
    {
        QFETCH(QString, registry);
        QFETCH(QStringList, files);
        QFETCH(int, id);
        QFETCH(bool, installed);
        FakeMachine m;
        twoProfiles(m, registry, files);
        BuiltCatalogue c;
        const QString dump = c.catalogue.dump();
        const QStringList app = linesBetween(dump, id, id);
        // Must come before the app[0] accesses below, since QCOMPARE leaves the test function on
        // failure and an empty list would be indexed otherwise.
        QCOMPARE(app.size(), 1);
        QCOMPARE(app[0].section('\t', 2, 2), installed ? QString("1") : QString("0"));
        QCOMPARE(app[0].count('\t'), 3);   // no locations on the application node
        // User and category nodes lie between id + 1 and id + 999, for example 201001 to 201999
        // for 201000. They must exist exactly when the client is installed.
        QCOMPARE(linesBetween(dump, id + 1, id + 999).isEmpty(), !installed);
    }

    // Each client's categories of alice and bob, as the tables give them; patterns by containment
    // (case-free for files, with case for values), folders of a profile's own hive checked.
    void categories()
    {
        FakeMachine m;
        const QString a = m.userSid();
        const QString hkcu = "HKEY_CURRENT_USER\\Software\\", hklm = "HKEY_LOCAL_MACHINE\\SOFTWARE\\";
        const QString hkuA = "HKEY_USERS\\" + a + "\\Software\\", hkuB = "HKEY_USERS\\" + kBobSid + "\\Software\\";
        const QString ra = "C:\\Users\\alice\\AppData\\Roaming", la = "C:\\Users\\alice\\AppData\\Local";
        const QString rb = "C:\\Users\\bob\\AppData\\Roaming", lb = "C:\\Users\\bob\\AppData\\Local";
        // Registry text in .reg form: the raw "name"="value" lines belong to the key of the
        // regValue just before them, so these pieces cannot be reordered freely. Several values
        // are near misses: "personal.age" and "search.2" differ in case and must not be listed,
        // whereas "Last Search.3" contains the searched text in the right case and must be.
        const QString reg = regValue(hkcu + "Classes\\uTorrent\\shell\\open\\command", {}, "C:\\UT\\uTorrent.exe")
                            + regValue(hkcu + "Classes\\Ares\\shell\\open\\command", {}, "C:\\Ares\\Ares.exe")
                            + regValue(hkuA + "Ares", "Personal.Nickname", "me") + "\"personal.age\"=\"1\"\n\"Personal.City\"=\"x\"\n"
                              "\"ChatRoom.1\"=\"r\"\n"
                            + regValue(hkcu + "ByteLinker\\BitSpirit", "AppPath", "C:\\Program Files\\BitSpirit\\")
                            + regValue(hkuB + "ByteLinker\\BitSpirit", "AppPath", "C:\\Windows\\")
                            + regValue(hklm + "MP3 Rocket", {}, "C:\\MR")
                            + regValue("HKEY_CURRENT_USER\\SOFTWARE\\Shareaza", "home", "C:\\SZ")
                            + regValue(hkuA + "Shareaza\\Shareaza\\Search", "Search.1", "a") + "\"search.2\"=\"b\"\n\"Last Search.3\"=\"c\"\n"
                            + regValue(hkuA + "Shareaza\\Shareaza\\Downloads", "IncompletePath", "C:\\Windows")
                            + regValue(hkcu + "Soulseek2", "InstallPath", "C:\\SL")
                            + regValue(hklm + "Blubster", "InstallDir", "C:\\Program Files\\Blubster\\");
        // Matches are mixed with near misses. other.txt lacks the searched name, and temp.txt has
        // it but is a file where only folders count. Data\MyTemp lies one level deeper than TEMP1
        // and is still expected. The file inside settings.dat.d makes that name a folder, which
        // uTorrent's category lists as a plain entry.
        twoProfiles(m, reg,
                    {"C:\\UT\\uTorrent.exe", ra + "\\uTorrent\\settings.dat", ra + "\\uTorrent\\Settings.dat.old",
                     ra + "\\uTorrent\\old_settings.dat", ra + "\\uTorrent\\settings.dat.d\\x", ra + "\\uTorrent\\other.txt",
                     "C:\\Ares\\Ares.exe", la + "\\Ares\\TEMP1\\x", la + "\\Ares\\temp.txt", la + "\\Ares\\Data\\MyTemp\\x",
                     "C:\\Program Files\\BitSpirit\\BitSpirit.exe", "C:\\Windows\\x.exe", "C:\\MR\\MP3Rocket.exe",
                     "C:\\SZ\\Shareaza.exe", "C:\\SL\\slsk.exe", "C:\\Program Files\\Blubster\\Blubster.exe",
                     "C:\\Program Files\\Blubster\\contacts.dat", la + "\\VirtualStore\\Program Files\\Blubster\\Contacts2.dat"});
        BuiltCatalogue c;
        const QString kA = "HKU\\" + a + "\\Software\\", bs = "C:\\Program Files\\BitSpirit\\";
        const QString bl = "C:\\Program Files\\Blubster", vs = la + "\\VirtualStore\\Program Files\\Blubster";
        // An id is application + 100 for alice or 200 for bob + category number: 202108 is alice's
        // eighth Ares category, 202202 bob's second. Locations are compared as lists, so their
        // order counts as well. An empty list, as for 201201, means that the category exists but
        // found nothing.
        const struct {
            int id;
            QStringList locations;
        } expected[] = {
            {201101, {ra + "\\uTorrent\\old_settings.dat", ra + "\\uTorrent\\settings.dat", ra + "\\uTorrent\\settings.dat.d",
                      ra + "\\uTorrent\\Settings.dat.old"}},
            {201201, {}},
            {202105, {la + "\\Ares\\TEMP1\\*", la + "\\Ares\\Data\\MyTemp\\*"}},
            {202108, {kA + "Ares\\Personal.Nickname", kA + "Ares\\Personal.City", kA + "Ares\\Personal.Nickname\\#"}},
            {202109, {kA + "Ares\\ChatRoom.1"}},
            {202202, {"HKU\\" + kBobSid + "\\Software\\Ares\\Download.Folder", lb + "\\Ares\\My Shared Folder\\*"}},
            {205101, {bs + "Torrent\\*"}},
            {205105, {bs + "config\\password.bs2"}},
            {208103, {"C:\\Users\\alice\\Music\\MP3 Rocket\\*", ra + "\\MP3Rocket\\mp3rocket.props",
                      ra + "\\MP3Rocket\\installation.props"}},
            {208203, {"C:\\Users\\bob\\Music\\MP3 Rocket\\*", rb + "\\MP3Rocket\\mp3rocket.props",
                      rb + "\\MP3Rocket\\installation.props"}},
            {209101, {la + "\\Shareaza\\shistory.im", kA + "Shareaza\\Shareaza\\Search\\Search.1",
                      kA + "Shareaza\\Shareaza\\Search\\Last Search.3"}},
            {209107, {la + "\\Shareaza\\Partials\\*"}},
            {210102, {"C:\\Users\\alice\\Documents\\Soulseek Chat Logs\\*", kA + "Soulseek2\\config\\pchat"}},
            {210212, {"HKU\\" + kBobSid + "\\Software\\Soulseek2\\config\\ignores"}},
            {211101, {bl + "\\My Shared Folder\\*", vs + "\\My Shared Folder\\*"}},
            {211105, {bl + "\\contacts.dat", vs + "\\Contacts2.dat"}},
            {211203, {bl + "\\Settings.ini", lb + "\\VirtualStore\\Program Files\\Blubster\\Settings.ini"}},
        };
        const QString dump = c.catalogue.dump();
        for (const auto &e : expected) {
            // Checks that the node exists before its locations are compared, so that a missing
            // category cannot pass for one with an empty list. The id is the failure message, as
            // the loop would not show which row failed.
            QVERIFY2(linesBetween(dump, e.id, e.id).size() == 1, qPrintable(QString::number(e.id)));
            QCOMPARE(c.locations(e.id), e.locations);
        }
        // BitSpirit: bob's hive names a folder without the program: no category under bob.
        QCOMPARE(linesBetween(dump, 205200, 205299), QStringList{line(205200, 205000, true, "bob")});
        // The refused folder has to be reported to the host, not dropped silently.
        QVERIFY(c.host.told.join('\n').contains("C:\\Windows\\"));
        // Covers both values that point to C:\Windows: bob's AppPath for BitSpirit and alice's
        // IncompletePath for Shareaza. Neither may turn into a location, which is why 209107 lists
        // only the Partials folder.
        QVERIFY(!linesBetween(dump, 201000, 211999).join('\n').contains("C:\\Windows"));
        // Offsets 1 to n under every user node.
        const int counts[] = {2, 12, 0, 0, 6, 0, 7, 10, 12, 6};
        // A zero stands for a client not set up on this machine (203000, 204000, 206000) and is
        // skipped. For the others alice's range is counted: 202101 to 202199 must hold 12 lines.
        for (int k = 0; k < 10; ++k)
            if (counts[k])
                QCOMPARE(linesBetween(dump, kIds[k] + 101, kIds[k] + 199).size(), counts[k]);
        QCOMPARE(c.name(208000), QString("Mp3Rocket"));
    }

    // The two families' pattern helpers differ: the other applications drop "*" and "?", take
    // files only and no hidden ones, and match value names without case; the peer-to-peer
    // clients match the text before the first "*" ("?" literal), take hidden entries and folders
    // (plain, or only folders as "<folder>\*") and match value names with case.
    void patternHelpers()
    {
        FakeMachine m;
        // The two lines after regValue add values to the same key. "recentfolder" tells matching
        // with and without case apart, and "LastPath" must match in neither family. CacheDir
        // exists through the file inside it.
        twoProfiles(m, regValue("HKEY_USERS\\" + m.userSid() + "\\Software\\X", "RecentFile1", "a") + "\"recentfolder\"=\"b\"\n"
                           "\"LastPath\"=\"c\"\n",
                    {"C:\\F\\abc.txt", "C:\\F\\cache", "C:\\F\\MyCache.dat", "C:\\F\\CACHE2", "C:\\F\\cache.hid",
                     "C:\\F\\CacheDir\\x"});
        // The file must exist before it can be hidden. The check matters because a visible
        // cache.hid would be listed by the other applications' helper too, and the rows below
        // would fail for a misleading reason.
        QVERIFY(platform::fs::setAttributes("C:\\F\\cache.hid", platform::fs::kAttrHidden));
        RecordingHost host;
        TraceIdPool ids;
        OtherAppTraces other(host, ids);
        PeerToPeerAppTraces p2p(host, ids);
        // For "a?c*" the first family searches for "ac", which is in "cache" but not in "abc.txt";
        // the second searches for a literal "a?c", which no Windows file name can contain. For
        // "cache*.old" the first searches for "cache.old" and finds nothing, the second for
        // "cache". A lone "*" leaves an empty text, which is contained in every name.
        const struct {
            const char *pattern;
            QStringList other, entries, folders;
        } rows[] = {
            {"Cache*", {"cache", "CACHE2", "MyCache.dat"}, {"cache", "cache.hid", "CACHE2", "CacheDir", "MyCache.dat"}, {"CacheDir\\*"}},
            {"a?c*", {"cache", "CACHE2", "MyCache.dat"}, {}, {}},
            {"*", {"abc.txt", "cache", "CACHE2", "MyCache.dat"}, {"abc.txt", "cache", "cache.hid", "CACHE2", "CacheDir", "MyCache.dat"},
             {"CacheDir\\*"}},
            {"cache*.old", {}, {"cache", "cache.hid", "CACHE2", "CacheDir", "MyCache.dat"}, {"CacheDir\\*"}},
        };
        // Both collectors are reused for all rows; added() keeps the results of the rows apart.
        for (const auto &r : rows) {
            const QString text = "C:\\F\\" + QString(r.pattern);
            QCOMPARE(added(other, [&] { other.ExpandWildcardPath(text); }), r.other);
            QCOMPARE(added(p2p, [&] { p2p.ExpandWildcardPath(text, false); }), r.entries);
            QCOMPARE(added(p2p, [&] { p2p.ExpandWildcardPath(text, true); }), r.folders);
        }
        const QString key = m.userSid() + "\\Software\\X";
        // This helper takes key and pattern as separate arguments, while the peer-to-peer one
        // below takes them joined by a backslash.
        QCOMPARE(added(other, [&] { other.AddValuePatternItems(kTraceHku, key, "Recent*"); }), (QStringList{"RecentFile1", "recentfolder"}));
        QCOMPARE(added(p2p, [&] { p2p.AddCaseValuePatternItems(kTraceHku, key + "\\Recent*"); }), QStringList{"RecentFile1"});
    }

    // Names by language, as the tables store them.
    void names_data()
    {
        // The language is an index; the rows use 1 for Japanese, 2 for French, 3 for German and 6
        // for Dutch.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("Vuze transfers, German") << 3 << 203104 << "Torrent-Download-Informationen";
        QTest::newRow("Vuze transfers, French") << 2 << 203104 << "Transfers";
        QTest::newRow("BitComet last folder, German") << 3 << 204102 << "Zuletzt geöffneter Ordner";
        QTest::newRow("BitComet history, Japanese") << 1 << 204104 << "履歴";
        QTest::newRow("Soulseek chat logs, Dutch") << 6 << 210102 << "Chat Logs";
        QTest::newRow("Soulseek saving folder, German") << 3 << 210105 << "Rasierordner Informationen";
        QTest::newRow("FrostWire complete, Dutch") << 6 << 206103 << "Voltooide downloads";
        QTest::newRow("Shareaza complete, Dutch") << 6 << 209102 << "Volledige downloads";
        // An index without a language must fall back to the English name instead of failing; the
        // German row above reads the same id.
        QTest::newRow("index out of range") << 9 << 210105 << "Saving Folder Information";
    }
    void names()
    {
        QFETCH(int, language);
        QFETCH(int, id);
        QFETCH(QString, name);
        const QString hkcu = "HKEY_CURRENT_USER\\Software\\";
        FakeMachine m;
        // All five clients of the rows are installed together, because category nodes, and so
        // their names, exist only for found clients. Vuze and FrostWire store the program's full
        // path, so its file name is free; the other three store a folder and need their own
        // program name in it.
        twoProfiles(m,
                    regValue(hkcu + "Azureus", "exec", "C:\\P\\vuze.exe") + regValue(hkcu + "BitComet", {}, "C:\\P")
                        + regValue(hkcu + "Soulseek2", "InstallPath", "C:\\P")
                        + regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\FrostWire\\command", {}, "C:\\P\\fw.exe")
                        + regValue("HKEY_CURRENT_USER\\SOFTWARE\\Shareaza", "home", "C:\\P"),
                    {"C:\\P\\vuze.exe", "C:\\P\\BitComet.exe", "C:\\P\\slsk.exe", "C:\\P\\fw.exe", "C:\\P\\Shareaza.exe"});
        BuiltCatalogue c(language);
        QCOMPARE(c.name(id), name);
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The moc file is included after
// the class because Q_OBJECT is used in a source file here, not in a header.
QTEST_GUILESS_MAIN(TestPeerToPeerTraces)
#include "tst_peertopeertraces.moc"
