// The Microsoft and Office applications: which are found installed, the Office versions of each
// profile and the traces below them.
#include "TraceTestSupport.h"

#include <QtTest>

using namespace tracetest;

namespace {

const QString &kBob = kBobSid;
const QString kOffice = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\";

// An Office version with an install folder, and an application's own InstallRoot key in it.
QString officeVersion(const QString &v, const QString &path) { return regValue(kOffice + v + "\\Common\\InstallRoot", "Path", path); }
QString officeApp(const QString &v, const QString &app, const QString &path)
{
    return regValue(kOffice + v + "\\" + app + "\\InstallRoot", "Path", path);
}

// In tree order, which nothingInstalled compares directly; detection collects its hits in the same
// order, so the ids in a row's installed list must ascend. The steps of 1000 leave room for
// children: 307000 has alice at 307100 and bob at 307200.
const int kAppIds[] = {301000, 302000, 303000, 304000, 305000, 306000, 307000, 308000, 309000,
                       310000, 311000, 312000, 313000, 314000, 315000, 316000, 317000};

} // namespace

// Each test writes registry text and files into a FakeMachine, then constructs a BuiltCatalogue
// and reads the resulting tree through dump, childNodes, name or locations. The catalogue is not
// handed the machine, so the machine has to be filled first and outlive it. Qt Test runs the
// private slots as tests, and a slot ending in _data supplies the rows for the slot of the same
// name without that ending.
class TestMicrosoftAppTraces : public QObject {
    Q_OBJECT

private slots:
    // Nothing installed: the seventeen applications greyed in their order, nothing below them.
    void nothingInstalled()
    {
        FakeMachine m;
        twoUserMachine(m, {}, {});
        BuiltCatalogue c;
        QStringList expected;
        for (int id : kAppIds)
            expected << QString::number(id);
        QStringList got;
        // The range also covers the ids of user nodes and categories, so a node hung below a
        // greyed application shows up here and fails the parent check.
        for (const QString &l : linesBetween(c.catalogue.dump(), 301000, 317999)) {
            // A dump line is id, parent, installed flag and name, followed by locations if it has
            // them. Parent 20, flag 0 and exactly three tabs therefore mean a greyed application
            // without locations.
            QVERIFY2(l.section('\t', 1, 1) == "20" && l.section('\t', 2, 2) == "0" && l.count('\t') == 3, qPrintable(l));
            got << l.section('\t', 0, 0);
        }
        QCOMPARE(got, expected);
        QCOMPARE(c.name(317000), QString("MS-Window Media Player"));
    }

    // How each application is found, or not: one machine per case.
    void detection_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("installed");

        const QString word = "C:\\Office\\WINWORD.EXE";
        QTest::newRow("Word, first version with its key and program")
            << officeVersion("14.0", "C:\\Old") + officeVersion("15.0", "C:\\Office") + officeApp("14.0", "Word", "")
                   + officeApp("15.0", "Word", "C:\\Office")
            << QStringList{word, "C:\\Old\\WINWORD.EXE"} << QList<int>{307000};
        QTest::newRow("Word, program there, own key missing") << officeVersion("15.0", "C:\\Office") << QStringList{word}
                                                               << QList<int>{};
        // There is no Common\InstallRoot here, so 16.0 is known by the default value of its store
        // key. Both application keys exist but EXCEL.EXE is the sole file, hence 302000 without
        // 307000.
        QTest::newRow("ClickToRun only: 16.0 listed through its store")
            << regValue(kOffice + "16.0\\ClickToRunStore\\Applications", {}, "C:\\C2R") + officeApp("16.0", "Excel", "C:\\C2R")
                   + officeApp("16.0", "Word", "C:\\C2R")
            << QStringList{"C:\\C2R\\EXCEL.EXE"} << QList<int>{302000};
        // The Word key's Path is the bare text WINWORD, which names no folder, so the WINWORD.EXE
        // in C:\Office is not reached and 307000 stays greyed.
        QTest::newRow("version through InstallPath, a bare program name")
            << regValue(kOffice + "14.0\\Common\\InstallRoot", "InstallPath", "x") + officeApp("14.0", "Word", "WINWORD")
            << QStringList{word} << QList<int>{};
        // Key, folder and program are all there, so the name is the sole ground for refusal. As a
        // path part, two dots would mean the parent.
        QTest::newRow("version named \"..\" is no version")
            << officeVersion("..", "C:\\Office") + officeApp("..", "Word", "C:\\Office") << QStringList{word} << QList<int>{};
        // MSTORE.EXE and OIS.EXE turn on 308000 and 311000. REFIEBAR.DLL lies in the same folder,
        // but 309000 stays greyed because the version is 12.0.
        QTest::newRow("tools look in Word's folder; 11.0 tools need 11.0")
            << officeVersion("12.0", "C:\\Office") + officeApp("12.0", "Word", "C:\\Office")
            << QStringList{word, "C:\\Office\\MSTORE.EXE", "C:\\Office\\REFIEBAR.DLL", "C:\\Office\\OIS.EXE"}
            << QList<int>{307000, 308000, 311000};
        // WINWORD.EXE is absent, so 307000 stays greyed while its key still supplies the folder
        // for 309000 and 310000: the tools depend on that key, not on the program it belongs to.
        QTest::newRow("11.0 tools") << officeVersion("11.0", "C:\\Office") + officeApp("11.0", "Word", "C:\\Office")
                                    << QStringList{"C:\\Office\\REFIEBAR.DLL", "C:\\Office\\MSACCESS.EXE"}
                                    << QList<int>{309000, 310000};   // Access needs its own key
        QTest::newRow("tools without Word's key") << officeVersion("11.0", "C:\\Office")
                                                  << QStringList{"C:\\Office\\MSTORE.EXE"} << QList<int>{};

        const QString wordpad = "HKEY_CLASSES_ROOT\\Applications\\wordpad.exe\\shell\\open\\command";
        const QString paint = "HKEY_CLASSES_ROOT\\Applications\\mspaint.exe\\shell\\edit\\command";
        // Three steps lead to the file: drop the leading space, take the first quoted part without
        // the "%1" argument, and expand %ProgramFiles% to C:\Program Files.
        QTest::newRow("WordPad, quoted command with arguments")
            << regValue(wordpad, {}, " \"%ProgramFiles%\\Windows NT\\Accessories\\WORDPAD.EXE\" \"%1\"")
            << QStringList{"C:\\Program Files\\Windows NT\\Accessories\\WORDPAD.EXE"} << QList<int>{312000};
        QTest::newRow("WordPad, fixed path only, no command")
            << QString() << QStringList{"C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe"} << QList<int>{};
        // The command names C:\Gone\mspaint.exe, which does not exist; the copy in a versioned
        // package folder below WindowsApps is accepted instead.
        QTest::newRow("Paint, found in WindowsApps")
            << regValue(paint, {}, "C:\\Gone\\mspaint.exe")
            << QStringList{"C:\\Program Files\\WindowsApps\\Microsoft.Paint_11.1_x64\\PaintApp\\mspaint.exe"} << QList<int>{313000};
        QTest::newRow("Paint, program not an .exe") << regValue(paint, {}, "C:\\Paint\\mspaint.com")
                                                    << QStringList{"C:\\Paint\\mspaint.com"} << QList<int>{};
        QTest::newRow("Management Console") << regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\MMC", "x", "1")
                                            << QStringList{"C:\\Windows\\System32\\mmc.exe"} << QList<int>{314000};
        QTest::newRow("Management Console, key missing") << QString() << QStringList{"C:\\Windows\\System32\\mmc.exe"}
                                                         << QList<int>{};
        // The first command names moviemk.exe, which is not among the files, so the search has to
        // go on to the second class.
        QTest::newRow("Movie Maker, second command")
            << regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Windows.Movie.Maker\\Shell\\Open\\Command", {}, "C:\\MM\\moviemk.exe")
                   + regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\WindowsLive.MovieMaker.WLMP\\Shell\\Open\\Command", {},
                             "\"%ProgramFiles%\\Windows Live\\MovieMaker.exe\" /p \"%1\"")
            << QStringList{"C:\\Program Files\\Windows Live\\MovieMaker.exe"} << QList<int>{315000};
        QTest::newRow("Photo Gallery, class command")
            << regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\WindowsLive.PhotoGallery.jpg.16\\Shell\\Open\\Command", {},
                       "\"C:\\PG\\WLXPhotoGallery.exe\" \"%1\"")
            << QStringList{"C:\\PG\\WLXPhotoGallery.exe"} << QList<int>{316000};
        // The value has the Windows form for a string resource, @file,-number. Without the at sign
        // and the part from the comma on it is %ProgramFiles%\PG\photoviewer.dll, which expands to
        // the listed file.
        QTest::newRow("Photo Gallery, description after the at sign")
            << regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\WindowsLive\\Capabilities", "ApplicationDescription",
                       "@%ProgramFiles%\\PG\\photoviewer.dll,-1")
            << QStringList{"C:\\Program Files\\PG\\photoviewer.dll"} << QList<int>{316000};
        const QString wmp = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\MediaPlayer";
        QTest::newRow("Media Player") << regValue(wmp, "Installation Directory", "%ProgramFiles%\\Windows Media Player")
                                      << QStringList{"C:\\Program Files\\Windows Media Player\\wmplayer.exe"}
                                      << QList<int>{317000};
        // C:\wmplayer.exe is planted where an empty folder joined with the program name would
        // point, so such a join would show up as a false hit.
        QTest::newRow("Media Player, empty folder: no program at the drive root")
            << regValue(wmp, "Installation Directory", "") << QStringList{"C:\\wmplayer.exe"} << QList<int>{};
    }
    void detection()
    {
        QFETCH(QString, registry);
        QFETCH(QStringList, files);
        QFETCH(QList<int>, installed);
        FakeMachine m;
        twoUserMachine(m, registry, files);
        BuiltCatalogue c;
        const QString dump = c.catalogue.dump();
        QList<int> got;
        for (int id : kAppIds) {
            const QStringList app = linesBetween(dump, id, id);
            // QCOMPARE returns from the test on a mismatch, so app[0] is read only when there is
            // exactly one line.
            QCOMPARE(app.size(), 1);
            QCOMPARE(app[0].count('\t'), 3);   // never its program file or key
            const bool on = app[0].section('\t', 2, 2) == "1";
            if (on)
                got << id;
            // Installed: two user nodes; greyed: nothing below.
            QCOMPARE(childNodes(c.catalogue.allItems().head(), id).size(), on ? 2 : 0);
        }
        QCOMPARE(got, installed);
    }

    // The Office versions below each user node: numbered by every sub-key with an install
    // folder, a node only where the program is and the version is known.
    void officeVersions_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("versions");   // below alice's Word user node 307100

        // Makes 307000 count as installed in every row; without it there would be no user node
        // 307100 to look below.
        const QString detect = officeApp("16.0", "Word", "C:\\O16");
        // Numbers go up by 20 from the user node. 11.0 has no Path and takes none; 15.0 has a
        // folder but no program, so 307120 is used up without a node; 16.0 then gets 307140.
        QTest::newRow("no path, no program, then found")
            << regValue(kOffice + "11.0\\Common\\InstallRoot", "Other", "x") + officeVersion("15.0", "C:\\O15\\")
                   + officeVersion("16.0", "C:\\O16\\") + detect
            << QStringList{"C:\\O16\\WINWORD.EXE"} << QStringList{"307140 Word"};
        // One version key takes one number, 307120, although it has both an install root and a
        // store folder. Counting both would add a node or shift the id.
        QTest::newRow("ClickToRun folder in place of the install root")
            << officeVersion("16.0", "C:\\O16\\") + regValue(kOffice + "16.0\\ClickToRunStore\\Applications", {}, "C:\\C2R") + detect
            << QStringList{"C:\\O16\\WINWORD.EXE", "C:\\C2R\\WINWORD.EXE"} << QStringList{"307120 Word"};
        // 10.0 has its program but no known name, so it uses up 307120 and shows nothing; 14.0
        // follows at 307140 and 16.0 at 307160.
        QTest::newRow("unknown version takes a number")
            << officeVersion("10.0", "C:\\O10\\") + officeVersion("14.0", "C:\\O14\\") + officeVersion("16.0", "C:\\O16\\") + detect
            << QStringList{"C:\\O10\\WINWORD.EXE", "C:\\O14\\WINWORD.EXE", "C:\\O16\\WINWORD.EXE"}
            << QStringList{"307140 Word 2010", "307160 Word"};
        QTest::newRow("two versions")
            << officeVersion("15.0", "C:\\O15\\") + officeVersion("16.0", "C:\\O16\\") + detect
            << QStringList{"C:\\O15\\WINWORD.EXE", "C:\\O16\\WINWORD.EXE"} << QStringList{"307120 Word 2013", "307140 Word"};
    }
    void officeVersions()
    {
        QFETCH(QString, registry);
        QFETCH(QStringList, files);
        QFETCH(QStringList, versions);
        FakeMachine m;
        twoUserMachine(m, registry, files);
        BuiltCatalogue c;
        QCOMPARE(childNodes(c.catalogue.allItems().head(), 307100), versions);
        // The text before the first space is the version node's id, for example 307140 in "307140
        // Word 2010".
        for (const QString &v : versions)   // 2010 has two categories, 2013 and 16.0 four
            QCOMPARE(childNodes(c.catalogue.allItems().head(), v.section(' ', 0, 0).toInt()).size(), v.endsWith("2010") ? 2 : 4);
    }

    // Word 2013 and Word (16.0) for two profiles: each version's categories under its own
    // version key of that profile's hive; value scans take the values that match only.
    void wordTwoProfiles()
    {
        FakeMachine m;
        const QString a = m.userSid();
        const QString hku = "HKEY_USERS\\";
        // The hives differ: alice has a File MRU under 15.0 and bob under 16.0, so a list read
        // from the wrong hive or version would land under the wrong node. Max Display sits in the
        // same key as Item 1, and the scan has to pass over it.
        twoUserMachine(m,
                    officeVersion("15.0", "C:\\O15\\") + officeVersion("16.0", "C:\\O16\\")
                        + officeApp("15.0", "Word", "C:\\O15")
                        + regValue(hku + a + "\\SOFTWARE\\Microsoft\\Office\\15.0\\Word\\File MRU", "Item 1", "[F]C:\\a.docx")
                        + regValue(hku + a + "\\SOFTWARE\\Microsoft\\Office\\15.0\\Word\\File MRU", "Max Display", "25")
                        + regValue(hku + kBob + "\\SOFTWARE\\Microsoft\\Office\\16.0\\Word\\File MRU", "Item 2", "[F]C:\\b.docx"),
                    {"C:\\O15\\WINWORD.EXE", "C:\\O16\\WINWORD.EXE"});
        BuiltCatalogue c;
        const auto key = [](const QString &sid, const QString &v, const QString &rest) {
            return "HKU\\" + sid + "\\SOFTWARE\\Microsoft\\Office\\" + v + "\\Word\\" + rest;
        };
        QStringList expected{line(307000, 20, true, "MS-Word"), line(307100, 307000, true, "alice"),
                             line(307200, 307000, true, "bob")};
        for (const auto &[sid, user] : {std::pair{a, 307100}, std::pair{kBob, 307200}}) {
            const int w13 = user + 20, w16 = user + 40;
            expected << line(w13, user, true, "Word 2013") << line(w16, user, true, "Word");
            // The first list names single matching values, so it holds Item 1 for alice and is
            // empty for bob. User MRU\* is a pattern and is expected for both, although neither
            // hive has that key.
            expected << line(w13 + 1, w13, true, "Recent File List", sid == a ? QStringList{key(sid, "15.0", "File MRU\\Item 1")} : QStringList{})
                     << line(w13 + 2, w13, true, "Recent Place List") << line(w13 + 3, w13, true, "Recent Template List")
                     << line(w13 + 4, w13, true, "User MRU List", {key(sid, "15.0", "User MRU\\*")});
            // The template pattern is there for both users. Bob's matching value has to stand
            // before it, because a dump line holds its locations in order.
            QStringList files16{key(sid, "16.0", "Recent Templates\\*")};
            if (sid == kBob)
                files16.prepend(key(sid, "16.0", "File MRU\\Item 2"));
            expected << line(w16 + 1, w16, true, "Recent File List", files16)
                     << line(w16 + 2, w16, true, "Recent Place List",
                             {key(sid, "16.0", "Recent Templates\\*"), key(sid, "16.0", "File MRU")})
                     << line(w16 + 3, w16, true, "Recent Template List", {key(sid, "16.0", "Recent Templates\\*")})
                     << line(w16 + 4, w16, true, "User MRU List", {key(sid, "16.0", "User MRU\\*")});
        }
        const QString dump = c.catalogue.dump();
        QStringList got = linesBetween(dump, 307000, 307999);
        // The dump lists a node's children after it; order by parents first as appended.
        QCOMPARE(got.size(), expected.size());
        // The expected lines have distinct ids, so with equal sizes, finding each of them proves
        // the two sets equal. Their order is left unchecked.
        for (const QString &l : expected)
            QVERIFY2(got.contains(l), qPrintable(l + "\n--- got:\n" + got.join('\n')));
    }

    // A fifth Office version with its program would take the next user's id: it takes ids of
    // the catalogue's own, its categories following it.
    void fifthVersion()
    {
        FakeMachine m;
        // This one key switches the application on; the five versions then share the folder C:\O
        // and its single program.
        QString registry = officeApp("11.0", "Word", "C:\\O");
        for (const char *v : {"11.0", "12.0", "14.0", "15.0", "16.0"})
            registry += officeVersion(v, "C:\\O\\");
        twoUserMachine(m, registry, {"C:\\O\\WINWORD.EXE"});
        BuiltCatalogue c;
        const QStringList versions = childNodes(c.catalogue.allItems().head(), 307100);
        // At 20 apart the first four versions fit at 307120 to 307180. The fifth would be 307100 +
        // 5 * 20 = 307200, which is bob's user node.
        QCOMPARE(versions.mid(0, 4), (QStringList{"307120 Word 2003", "307140 Word 2007", "307160 Word 2010", "307180 Word 2013"}));
        QCOMPARE(versions.size(), 5);
        const int fifth = versions[4].section(' ', 0, 0).toInt();
        // The exact id is left open and checked by a lower bound; the categories are then tested
        // relative to it, from fifth + 1 to fifth + 4.
        QVERIFY(fifth >= 2000000);
        QCOMPARE(versions[4].section(' ', 1), QString("Word"));
        QCOMPARE(childNodes(c.catalogue.allItems().head(), fifth),
                 (QStringList{QString::number(fifth + 1) + " Recent File List", QString::number(fifth + 2) + " Recent Place List",
                              QString::number(fifth + 3) + " Recent Template List", QString::number(fifth + 4) + " User MRU List"}));
        QCOMPARE(childNodes(c.catalogue.allItems().head(), 307200).size(), 5);   // bob's own, apart
    }

    // The applications outside Office for two profiles: their items below each user node, keys
    // of the profile's hive and files of its folders; names by language.
    void userItems()
    {
        FakeMachine m;
        const QString a = m.userSid();
        const QString snap = "\\Software\\Microsoft\\Snapshot Viewer\\Recent File List";
        twoUserMachine(m,
                    regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Windows.Movie.Maker\\Shell\\Open\\Command", {},
                            "C:\\MM\\moviemk.exe")
                        + regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\MediaPlayer", "Installation Directory", "C:\\WMP")
                        + officeVersion("11.0", "C:\\O\\") + officeApp("11.0", "Word", "C:\\O")
                        + regValue("HKEY_USERS\\" + a + snap, "File1", "x") + regValue("HKEY_USERS\\" + a + snap, "File2", "y")
                        + regValue("HKEY_USERS\\" + a + snap, "Max", "4"),
                    {"C:\\MM\\moviemk.exe", "C:\\WMP\\wmplayer.exe", "C:\\O\\MSACCESS.EXE"});
        BuiltCatalogue c;
        const QString mm = "\\Software\\Microsoft\\MM20\\";
        // The range read below starts at 315101, just after alice's user node, so bob's is the one
        // user node in it. It comes first because both user nodes stand before the categories.
        QStringList expected{line(315200, 315000, true, "bob")};
        // The folders are built as QString because local is joined with + below, which two plain
        // character pointers do not allow.
        for (const auto &[sid, user, local] : {std::tuple{a, 315100, QString("C:\\Users\\alice\\AppData\\Local")},
                                               std::tuple{kBob, 315200, QString("C:\\Users\\bob\\AppData\\Local")}}) {
            const QString hku = "HKU\\" + sid;
            expected << line(user + 1, user, true, "Import Audio Directory", {hku + mm + "ImportDirAudio"})
                     << line(user + 2, user, true, "Import Video Directory", {hku + mm + "ImportDirVideo"})
                     << line(user + 3, user, true, "Import Image Directory", {hku + mm + "ImportDirStills"})
                     << line(user + 4, user, true, "Recent Project",
                             {hku + mm + "Recent Document List\\*", hku + "\\Software\\Microsoft\\Windows Live\\Movie Maker\\Recent\\*"})
                     << line(user + 5, user, true, "Media Tab",
                             {hku + mm + "MediaTabName", local + "\\Microsoft\\Movie Maker\\MEDIATAB0.DAT"});
        }
        QStringList got = linesBetween(c.catalogue.dump(), 315101, 315299);
        QCOMPARE(got, expected);
        // File1 and File2 match the item names and Max does not, so two of the three values become
        // locations.
        QCOMPARE(c.locations(310101), (QStringList{"HKU\\" + a + snap + "\\File1", "HKU\\" + a + snap + "\\File2"}));
        QCOMPARE(c.locations(310201), QStringList{});   // bob's list holds nothing: still shown
        QCOMPARE(c.name(310201), QString("Recent File List"));
        QCOMPARE(c.locations(317103), QStringList{"C:\\Users\\alice\\AppData\\Local\\Microsoft\\Media Player\\*"});
        QCOMPARE(c.locations(317102), QStringList{"HKU\\" + a + "\\Software\\Microsoft\\MediaPlayer\\Player\\RecentURLList*"});

        // The argument is the language index. Both catalogues are built on the same machine as the
        // first, so the names alone differ.
        BuiltCatalogue french(2), german(3);
        // The trailing spaces are part of the names the catalogue returns; trimming the literals
        // would make the comparisons fail.
        QCOMPARE(french.name(317101), QString("Fichier récent  "));
        QCOMPARE(french.name(317103), QString("Base de données "));
        QCOMPARE(german.name(315104), QString("Letztes Projekt"));
    }
};

// Makes a main without a GUI application object, so the test needs no display. The moc output is
// included below it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMicrosoftAppTraces)
#include "tst_microsoftapptraces.moc"
