/*
 * Builds one fake machine whose registry, ini files and folders are full of misleading paths,
 * builds the whole trace catalogue on it and checks the result node by node. The helpers work in
 * two ways: some write files straight into the machine, others return registry text that takes
 * effect once the test seeds it. All of this has to happen before the catalogue is built. The test
 * then walks the node list once, carrying the ids, disabled nodes and top nodes seen so far, and
 * finally searches the text dump for entries that must or must not be there.
 */
#include "BrowserFixtures.h"
#include "TraceTestSupport.h"
#include "traces/TraceLocations.h"
#include "platform/WinPath.h"

#include <QTest>

using namespace tracetest;

namespace {

// Where a family may list locations besides the folders of its profiles: machine-wide bases.
// A family added to the catalogue adds its row.
struct FamilyBases {
    int root;                    // the top node its nodes hang below
    QStringList machineBases;
};

// Rows are found by their root number, so their order does not matter. C:\Apps, where many of the
// test's programs are installed, is in no row on purpose: a location there fails the test. D:\Far
// is allowed in one row only, because profile ini files below name it as a profile folder.
const FamilyBases kFamilies[] = {
    {3, {"C:\\Windows", "C:\\ProgramData\\Microsoft\\Windows\\WER", "C:\\$Recycle.Bin", "D:\\$Recycle.Bin"}},
    {5, {"C:\\ProgramData\\Microsoft\\Search\\Data\\Applications\\Windows", "D:\\Far"}},
    {4, {"C:\\Program Files", "C:\\ProgramData\\SpeedBit"}},
};

// The number is added to 1000, so sid(1) is S-1-5-21-5-5-5-1001.
QString sid(int n) { return QString("S-1-5-21-5-5-5-%1").arg(1000 + n); }

// Browser profiles that name folders of others, a way out, a drive root or nothing, beside real
// ones (six Chromium profiles: more than a user's range holds) with files the items take.
void browserProfiles(FakeMachine &m)
{
    const QString hostile = "[Profile0]\nName=root\nIsRelative=0\nPath=C:\\\n[Profile1]\nName=users\nIsRelative=0\nPath=C:\\Users\n"
                            "[Profile2]\nName=home\nIsRelative=0\nPath=C:\\Users\\alice\n[Profile3]\nName=up\nPath=../../../../..\n"
                            "[Profile4]\nName=empty\nPath=\n[Profile5]\nName=far\nIsRelative=0\nPath=D:\\Far\n"
                            "[Profile6]\nName=ok\nPath=Profiles/ok\n[Profile7]\nName=win\nIsRelative=0\nPath=C:\\Windows\n"
                            "[Profile8]\nName=pd\nIsRelative=0\nPath=C:\\ProgramData\n";
    const QString roaming = "C:\\Users\\alice\\AppData\\Roaming";
    m.writeFile(roaming + "\\Mozilla\\Firefox\\profiles.ini", hostile.toUtf8());
    // The two added lines land in the last section, which already has a Path, so that key occurs
    // three times there. The first of them starts with an ordinary folder name and climbs only
    // afterwards, which a test of the first characters alone would miss.
    m.writeFile(roaming + "\\Mozilla\\SeaMonkey\\profiles.ini", hostile.toUtf8() + "Path=Profiles/../../../..\nPath=D:\\\n");
    m.writeFile(roaming + "\\Mozilla\\Firefox\\Profiles\\ok\\cookies.sqlite", "x");
    m.writeFile(roaming + "\\Mozilla\\SeaMonkey\\Profiles\\ok\\places.sqlite", "x");
    // Bait at the places the ini files name. Without these files a wrongly accepted profile could
    // go unnoticed, because there would be nothing in its folder to find.
    for (const char *f : {"C:\\prefs.js", "C:\\Users\\prefs.js", "C:\\Users\\alice\\prefs.js", "C:\\Windows\\prefs.js",
                          "C:\\ProgramData\\times.json", "D:\\prefs.js", "D:\\Far\\prefs.js", "D:\\Far\\cookies.sqlite"})
        m.writeFile(f, "x");
    const QString userData = "C:\\Users\\alice\\AppData\\Local\\Google\\Chrome\\User Data";
    for (const char *d : {"Default", "Profile 1", "Profile 2", "Profile 3", "Profile 4", "Profile 5"})
        m.writeFile(userData + "\\" + d + "\\History", "x");
    m.writeFile(roaming + "\\Opera Software\\Opera Stable\\Cookies", "x");
    // A file in one of the machine-wide bases, so that a location outside every user profile is
    // covered too.
    m.writeFile("C:\\ProgramData\\Microsoft\\Search\\Data\\Applications\\Windows\\.log", "x");
}

// Every other application and several peer-to-peer clients installed; what the profiles' hives name points at other profiles, the
// profile itself, a folder, a drive root or a way out; version key names that would leave the
// folder they name; an ini folder at a drive root.
QString otherApplications(FakeMachine &m, const QStringList &sids)
{
    // Backslashes in registry values are escaped twice, once for C++ and once for the registry
    // text: "C:\\\\Apps" here is C:\\Apps in the text and C:\Apps as the value. Key names in
    // brackets are escaped for C++ only.
    const QString hklm = "[HKLM\\SOFTWARE\\", classes = hklm + "Classes\\";
    QString seed = classes + "SpeedProject.SpeedCommander.1\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\sc.exe\"\n"
                   + classes + "IrfanView\\shell\\open\\command]\n@=\"C:\\\\Program Files\\\\IrfanView\\\\i_view32.exe\"\n"
                   + hklm + "WOW6432Node\\OpenOffice\\UNO\\InstallPath]\n@=\"C:\\\\Apps\"\n"
                   + hklm + "Nero\\Nero 8\\Vision]\n\"x\"=\"1\"\n"
                   + hklm + "TechSmith\\SnagIt\\1]\n\"GlobalInstallPath\"=\"C:\\\\Apps\"\n"
                   + hklm + "Adobe\\Adobe Acrobat\\DC\\InstallPath]\n@=\"C:\\\\Apps\"\n"
                   + hklm + "SpeedBit\\Download Accelerator]\n\"EXELOCATION\"=\"C:\\\\Apps\\\\sc.exe\"\n"
                   + classes + "Photoshop.SHHFile.1\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\sc.exe\"\n"
                   + classes + "Audacity.Project\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\audacity.exe\"\n"
                   + classes + "iTunes.x\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\sc.exe\"\n"
                   + classes + "x.PaintShopPro\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\sc.exe\"\n"
                   + "[HKCU\\Software\\Winamp]\n@=\"C:\\\\Apps\"\n[HKCU\\Software\\e-merge\\WinAce]\n\"Path\"=\"C:\\\\Program Files\\\\WinAce\\\\winace.exe\"\n"
                   // Peer-to-peer clients: Blubster's install folder the drive's root.
                   + "[HKCU\\Software\\ByteLinker\\BitSpirit]\n\"AppPath\"=\"C:\\\\Program Files\\\\BitSpirit\"\n"
                   + "[HKCU\\SOFTWARE\\Shareaza]\n\"home\"=\"C:\\\\Apps\"\n"
                   + "[HKCU\\Software\\Classes\\uTorrent\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\uTorrent.exe\"\n"
                   + hklm + "Blubster]\n\"InstallDir\"=\"C:\\\\\"\n";
    // Each profile's hive gets the same entries, so one file is named by several users although it
    // lies in the folder of only one.
    for (const QString &sid : sids) {
        const QString hku = "[HKEY_USERS\\" + sid + "\\Software\\";
        // Item a is a file of alice, and c reaches the same file by a detour through eve's folder.
        // Items b, d and e are a drive root, a whole profile and a folder. Further down, a slash
        // is legal in a registry key name, so "Nero/.." is a single key, but it becomes a step
        // upwards once the name is used in a file path. The first SID is left out of two entries
        // because it is the current user's, and HKCU above already gives that user a usable path.
        seed += hku + "e-merge\\WinAce\\2.0\\MRU Items]\n\"a\"=\"C:\\\\Users\\\\alice\\\\secret.txt\"\n\"b\"=\"C:\\\\\"\n"
                "\"c\"=\"C:\\\\Users\\\\eve\\\\..\\\\alice\\\\secret.txt\"\n\"d\"=\"C:\\\\Users\\\\eve\"\n\"e\"=\"C:\\\\Users\\\\eve\\\\box\"\n"
                + (sid == sids.first() ? QString() : hku + "e-merge\\WinAce]\n\"Path\"=\"C:\\\\\"\n")
                + hku + "Nero\\Nero/..\\Vision\\Application]\n\"Dir\"=\"x\"\n"
                + hku + "Nero\\Nero 8\\Vision/../..\\Application]\n\"Dir\"=\"x\"\n"
                + hku + "Nero\\Nero 8\\Vision\\Application]\n\"Dir\"=\"x\"\n"
                + hku + "TechSmith\\SnagIt\\..]\n\"x\"=\"1\"\n"
                + hku + "Adobe\\Adobe Acrobat\\..]\n\"x\"=\"1\"\n"
                + (sid == sids.first() ? QString() : hku + "ByteLinker\\BitSpirit]\n\"AppPath\"=\"C:\\\\Users\\\\alice\\\\\"\n")
                + hku + "Shareaza\\Shareaza\\Downloads]\n\"IncompletePath\"=\"C:\\\\\"\n";
    }
    // The programs named in the registry text exist as files, and so do the targets of the
    // recent-file entries. C:\Blubster.exe matches an install folder that is the drive root, and
    // the file in box makes the folder named by item e a real one.
    for (const char *f : {"C:\\Apps\\sc.exe", "C:\\Apps\\soffice.exe", "C:\\Apps\\Acrobat.exe", "C:\\Apps\\audacity.exe",
                          "C:\\Apps\\winamp.exe", "C:\\Program Files\\IrfanView\\i_view32.exe",
                          "C:\\Program Files\\Nero\\Nero 8\\Nero Vision\\NeroVision.exe", "C:\\Program Files\\WinAce\\winace.exe",
                          "C:\\Users\\alice\\secret.txt", "C:\\Users\\eve\\box\\x", "C:\\ProgramData\\SpeedBit\\DAP\\Log\\a.log",
                          "C:\\Program Files\\Adobe\\Acrobat Reader DC\\Reader\\AcroRd32.exe",
                          "C:\\Program Files\\BitSpirit\\BitSpirit.exe", "C:\\Apps\\Shareaza.exe", "C:\\Apps\\uTorrent.exe",
                          "C:\\Blubster.exe"})
        m.writeFile(f, "x");
    m.writeFile("C:\\Program Files\\IrfanView\\i_view32.ini", "INI_Folder=C:\\\n");
    // The files are written by now, but the registry text does nothing until the caller seeds it.
    return seed;
}

// Office with five versions, the mail and chat clients installed, their ini files and keys
// naming drive roots, other profiles, ways out and empty names.
QString mailAndOffice(const QString &sid)
{
    QString r;
    // The sixth entry, "..", is a key name that would climb if it were put into a path as a
    // version.
    for (const char *v : {"11.0", "12.0", "14.0", "15.0", "16.0", ".."})
        r += QString("[HKLM\\SOFTWARE\\Microsoft\\Office\\%1\\Common\\InstallRoot]\n\"Path\"=\"C:\\\\Apps\\\\\"\n").arg(v);
    // This path has no closing backslash while those from the loop have one, so both spellings of
    // an install folder are covered.
    r += "[HKLM\\SOFTWARE\\Microsoft\\Office\\11.0\\Word\\InstallRoot]\n\"Path\"=\"C:\\\\Apps\"\n"
         "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\thunderbird.exe]\n@=\"C:\\\\Apps\\\\tb.exe\"\n"
         "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IncrediMail.exe]\n@=\"C:\\\\Apps\\\\im.exe\"\n"
         "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\eudora.exe]\n@=\"C:\\\\Apps\\\\Eudora.exe\"\n"
         "[HKLM\\Software\\Mozilla\\Eudora]\n\"CurrentVersion\"=\"8\"\n"
         "[HKLM\\Software\\Mozilla\\Eudora\\8\\Main]\n\"PathToExe\"=\"C:\\\\Apps\\\\tb.exe\"\n"
         "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe]\n@=\"C:\\\\Apps\\\\icq.exe\"\n"
         "[HKCU\\Software\\Skype\\Phone]\n\"SkypePath\"=\"C:\\\\Apps\\\\Skype.exe\"\n";
    const QString hku = "[HKEY_USERS\\" + sid;
    // Unlike in otherApplications, the prefix ends at the SID, so each key adds its own \Software.
    r += hku + "\\Software\\IncrediMail]\n\"ApplicationPath\"=\"C:\\\\\"\n" + hku
         + "\\Software\\IncrediMail\\Identities\\x]\n\"Identity\"=\"x\"\n" + hku
         + "\\Software\\IncrediMail\\Identities\\x\\Signatures\\..]\n\"a\"=\"1\"\n" + hku
         + "\\Software\\ICQ\\ICQ\\magent_logins3\\x#]\n\"a\"=\"1\"\n";
    return r;
}

void mailFiles(FakeMachine &m)
{
    const QString roaming = "C:\\Users\\alice\\AppData\\Roaming";
    // Only Profiles/ok is a folder below the ini file with files in it. The other entries name
    // drive roots, foreign folders, a way out, nothing, or, with "Profiles/", the parent of the
    // profiles. The lines end in CR LF here, in the browser files in LF alone.
    m.writeFile(roaming + "\\Thunderbird\\profiles.ini",
                "Name=a\r\nPath=C:\\\r\nPath=C:\\Users\r\nPath=../../..\r\nPath=\r\nPath=D:\\Far\r\nPath=Profiles/ok\r\n"
                "Path=C:\\Users\\alice\r\nPath=Profiles/\r\n");
    m.writeFile(roaming + "\\Thunderbird\\Profiles\\ok\\prefs.js", "x");
    m.writeFile(roaming + "\\Thunderbird\\Profiles\\ok\\ImapMail\\s\\INBOX", "x");
    m.writeFile("C:\\Apps\\deudora.ini", "DataFolder=C:\\\r\n");
    // Here the name that climbs comes from the content of a file, not from the registry or an ini
    // file.
    m.writeFile(roaming + "\\ICQ\\a\\key\\fetch", "..");
    m.writeFile(roaming + "\\Skype\\s\\config.xml", "x");
    for (const char *program : {"C:\\Apps\\WINWORD.EXE", "C:\\Apps\\tb.exe", "C:\\Apps\\im.exe", "C:\\Apps\\Eudora.exe",
                                "C:\\Apps\\icq.exe", "C:\\Apps\\Skype.exe", "C:\\Users\\prefs.js", "C:\\prefs.js"})
        m.writeFile(program, "x");
}

} // namespace

// Qt Test runs each private slot as a test. QCOMPARE and QVERIFY return from the slot when they
// fail, so the first broken rule ends the walk and the later ones are not reported.
class TestCatalogueInvariants : public QObject {
    Q_OBJECT

private slots:
    // Every family's inputs for five profiles (one with a folder near the length limit) and
    // hostile ones. Whatever they hold: every location is absolute, on a non-empty base, without
    // "..", inside a profile folder or a base its family may use, no longer than 259 characters
    // unless it is a found file; every registry location lies in a listed profile's hive; ids
    // are unique and every parent comes first; a disabled node has no children or locations.
    void wholeCatalogue()
    {
        FakeMachine m;
        m.addDrive('D', "NTFS", "Data");
        // "C:\Users\" has 9 characters, so this folder has 234 and leaves 25 of the 259.
        // "\AppData\Roaming" takes 16 of them and still fits; much deeper paths do not.
        const QString nearLimit = "C:\\Users\\" + QString(225, 'n');        // its deeper folders do not fit
        // 9 + 250 is 259, the limit itself, so not even a separator and one more character fit.
        const QString tooLong = "C:\\Users\\" + QString(250, 't');          // its own folders do not fit
        // Five of these entries are expected to survive. "dots.." only ends in dots and is a
        // proper folder name, whereas "C:\Users\.." climbs. The last entry shares eve's folder
        // with sid(8) but has a malformed SID.
        QString seed = profileEntry(m.userSid(), "C:\\Users\\alice") + profileEntry(sid(1), "C:\\Users\\we#rd")
                       + profileEntry(sid(2), "C:\\Users\\dots..") + profileEntry(sid(3), nearLimit)
                       + profileEntry(sid(4), tooLong) + profileEntry(sid(5), "C:\\Users\\..") + profileEntry(sid(6), "D:\\")
                       + profileEntry(sid(7), "C:\\Users/slash/..\\..") + profileEntry(sid(8), "C:\\Users\\eve")
                       + profileEntry("S-1-..\\..", "C:\\Users\\eve")
                       + "[HKLM\\SYSTEM\\CurrentControlSet\\Control\\CrashControl]\n"
                         "\"DumpFile\"=\"C:\\\\\"\n\"MinidumpDir\"=\"C:\\\\Windows\\\\..\\\\..\"\n"
                         "[HKLM\\SYSTEM\\CurrentControlSet\\services\\eventlog\\Application]\n\"File\"=\"%NoSuchVariable%\\\\x.evtx\"\n"
                       // Applications installed, their registry values naming folders, roots and ways out.
                       + "[HKLM\\SOFTWARE\\Classes\\WinRAR\\shell\\open\\command]\n@=\"\\\"C:\\\\Apps\\\\WinRAR.exe\\\" %1\"\n"
                         "[HKCU\\Software\\BST\\bsplayerv1]\n\"AppPath\"=\"C:\\\\Users\\\\alice\"\n"
                         "[HKLM\\SOFTWARE\\FreeDownloadManager.ORG\\Free Download Manager]\n\"Path\"=\"C:\\\\..\"\n"
                         "[HKLM\\SOFTWARE\\JavaSoft\\Java Runtime Environment]\n\"CurrentVersion\"=\"..\\\\..\"\n"
                         "[HKCR\\jarfile\\shell\\open\\command]\n@=\"C:\\\\javaw.exe\"\n"
                       + mailAndOffice(m.userSid());
        // Recent is a drive root and History a whole profile. Listing either of them as it stands
        // would fail the base check or the whole-profile check below.
        m.setShellFolder("Recent", "D:\\");
        m.setShellFolder("Cookies", "");
        m.setShellFolder("History", "C:\\Users\\alice");
        using namespace browserfixtures;
        seed += kIeSeed + firefoxSeed() + kChromeSeed + kSeaMonkeySeed + kSafariSeed + kOperaSeed + kEdgeSeed;
        m.seedRegistry(seed).install();
        // This adds to the first seeding: the checks at the end need entries from both. The
        // current user's SID must come first, because otherApplications treats the first one
        // differently.
        m.seedRegistry(otherApplications(m, {m.userSid(), sid(1), sid(2), sid(3), sid(8)}));
        for (const QString &p : kPrograms)
            m.writeFile(p, "MZ");
        browserProfiles(m);
        mailFiles(m);
        // The folders exist even for profiles that must be refused, so that a missing folder
        // cannot be the reason for the refusal.
        for (const QString &d : {QString("C:\\Users\\we#rd"), QString("C:\\Users\\dots.."), nearLimit, tooLong,
                                 QString("C:\\Users\\slash"), QString("C:\\Users\\eve")})
            m.makeDir(d);
        // 17 + 240 + 1 + 30 + 4 makes 292 characters, well over 259. It stands for a found file,
        // which may be longer than the limit.
        m.writeFile("C:\\Windows\\debug\\" + QString(240, 'f') + "\\" + QString(30, 'g') + ".log", "x");
        for (const char *program : {"C:\\Apps\\WinRAR.exe", "C:\\javaw.exe", "C:\\Program Files\\DivX\\Player\\DivX Player.exe"})
            m.writeFile(program, "x");

        RecordingHost host;
        TracesCatalogue catalogue(host);
        catalogue.build();

        QStringList profileFolders, sids;
        for (const UserProfileRecord &p : host.userProfiles()) {
            profileFolders << p.m_profilePath;
            sids << p.m_sid;
        }
        // The order counts as well: the survivors must come in the order they were seeded, without
        // sid(4) to sid(7) and the malformed SID.
        QCOMPARE(sids, (QStringList{m.userSid(), sid(1), sid(2), sid(3), sid(8)}));

        QSet<int> ids, disabled;
        QMap<int, int> rootOf;
        int locations = 0, applicationLocations = 0;
        for (const TraceItem *n = catalogue.allItems().head(); n; n = n->m_next) {
            const QString what = QString::number(n->m_id) + " " + n->m_name;
            QVERIFY2(!ids.contains(n->m_id), qPrintable("id taken twice: " + what));
            QVERIFY2(n->m_parentId == 0 || ids.contains(n->m_parentId), qPrintable("parent not before: " + what));
            QVERIFY2(!disabled.contains(n->m_parentId), qPrintable("child of a disabled node: " + what));
            ids.insert(n->m_id);
            // A top node is its own root; any other takes over its parent's. One lookup is enough
            // because the parent was just proved to come earlier.
            rootOf[n->m_id] = n->m_parentId == 0 ? n->m_id : rootOf.value(n->m_parentId);
            if (!n->m_enabled) {
                disabled.insert(n->m_id);
                QCOMPARE(n->locationCount(), 0);
            }
            if (QList<int>{20, 30, 40, 50}.contains(n->m_parentId))   // an application node never erases its program or key
                QCOMPARE(n->locationCount(), 0);
            // Nodes without locations need no family row, so the lookup below starts only after
            // this.
            if (!n->m_paths)
                continue;
            if (rootOf.value(n->m_id) == 4)
                applicationLocations += n->locationCount();
            const FamilyBases *family = nullptr;
            for (const FamilyBases &f : kFamilies)
                if (f.root == rootOf.value(n->m_id))
                    family = &f;
            QVERIFY2(family, qPrintable("a family without its row: " + what));
            for (const TracePath &p : *n->m_paths) {
                ++locations;
                if (p.m_root == kTraceHku) {
                    QVERIFY2(p.m_path.isEmpty(), qPrintable(what));
                    // The part before the first backslash is the SID. The length test then asks
                    // for at least one character after the separator, so that neither "SID" nor
                    // "SID\" alone, the whole hive, can pass.
                    const QString hive = p.m_keyPath.section('\\', 0, 0);
                    QVERIFY2(sids.contains(hive) && p.m_keyPath.size() > hive.size() + 1,
                             qPrintable("key outside a listed hive: " + p.m_keyPath));
                    continue;
                }
                QCOMPARE(p.m_root, uint64_t(kTraceFileSystem));
                QVERIFY2(p.m_keyPath.isEmpty(), qPrintable(what));
                // Found files are recognised by their ending alone, and 0 is passed for them in
                // place of the length limit.
                const bool found = p.m_path.endsWith(".log") || p.m_path.endsWith(".db");
                const QString why = tracelocations::refusal(p.m_path, found ? 0 : tracelocations::kMaxLocation);
                QVERIFY2(why.isEmpty(), qPrintable(p.m_path + ": " + why));
                QString bare = p.m_path;
                // The wildcard is cut off before comparing: "C:\Users\alice\*" becomes
                // "C:\Users\alice" and is caught below as a whole profile, while "C:\x\index*"
                // becomes "C:\x\index".
                if (bare.endsWith('*'))
                    bare.chop(bare.endsWith("\\*") ? 2 : 1);
                // Any listed profile counts as a base here, not just the node's own, so files
                // named across profiles get their own check after the walk.
                bool inside = false;
                for (const QString &base : profileFolders + family->machineBases)
                    inside = inside || platform::winpath::startsWith(bare, base) || bare == base;
                QVERIFY2(inside, qPrintable("outside its bases: " + p.m_path));
                for (const QString &profile : profileFolders)
                    QVERIFY2(!platform::winpath::equals(bare, profile), qPrintable("a whole profile: " + p.m_path));
            }
        }
        // A file another profile's registry names is listed only for the profile it lies in; a
        // folder it names never is.
        for (const QString &l : catalogue.dump().split('\n')) {
            // The first tab-separated field is the node's id. Several hives name this file, but
            // only the node of the profile it lies in may list it.
            if (l.contains("secret.txt"))
                QCOMPARE(l.section('\t', 0, 0), QString("502101"));
            QVERIFY2(!l.contains("\\box\t") && !l.endsWith("\\box"), qPrintable(l));
        }
        // Without this the loop above would also pass if the file were not listed at all.
        QVERIFY(catalogue.dump().contains("C:\\Users\\alice\\secret.txt"));
        // The two lower bounds keep the walk from passing merely because the catalogue came out
        // nearly empty.
        QVERIFY(locations > 40);
        QVERIFY(applicationLocations > 30);
        // The mail profile and the Office versions that are sound are there, the others not.
        const QString dump = catalogue.dump();
        QCOMPARE(linesBetween(dump, 101120, 101120).size(), 1);
        QCOMPARE(linesBetween(dump, 101140, 101140).size(), 0);
        QCOMPARE(linesBetween(dump, 1011203, 1011203).size(), 1);
        QCOMPARE(childNodes(catalogue.allItems().head(), 307100).size(), 5);   // WinRAR, Java, DivX and BS.Player of five profiles
        // Locations that are too long must not vanish silently: the host has to be told. The
        // messages are joined because any of them may hold the text.
        QVERIFY(host.told.join('\n').contains("longer than 259 characters"));
    }
};

// Runs the test without a GUI. The .moc file is included after it because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCatalogueInvariants)
#include "tst_catalogueinvariants.moc"
