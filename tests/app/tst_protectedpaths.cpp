/*
 * Checks which paths the pathrules functions let a user pick or erase, and which folders they
 * report as protected or special, against a simulated Windows machine instead of the real disk.
 * Most tests are table driven: a data slot lists paths with the expected answer, and its partner
 * builds a machine, takes a PathRuleFacts snapshot from it and asks one rule function about each
 * row. The snapshot carries the build number, profiles, kept folders and erase origin, so a test
 * can edit it without touching the machine. Near the end, the same rules are reached through
 * KestrovaFileEraser, and then through short, relative and case-folded spellings.
 */
#include "FakeMachine.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/LaunchDispatch.h"
#include "app/ProtectedPaths.h"
#include "platform/FileSystem.h"

#include <QTest>
#include <memory>

namespace fs = platform::fs;

namespace {

// The three Windows build classes the rules tell apart.
uint32_t buildOf(const QString &cls)
{
    // Each number falls in a different build class: 19045 is at least 6000, 2600 lies between 2196
    // and 5999, and 1000 is below 2196. Any unlisted name, a misspelt one included, also ends at
    // 1000, so a typo in a row quietly tests the oldest class.
    if (cls == u"current")
        return 19045;
    if (cls == u"legacy")
        return 2600;
    return 1000;
}

// A seeded machine: C: system drive, D: data drive, E: a second boot volume; the user's
// profile folder is C:\Users\alice (current) or C:\Documents and Settings\alice (older builds).
struct Fixture {
    // Held by the fixture so that the fake machine lives as long as the test that queries it. The
    // rule functions take no machine argument and still look at files, for example to see whether
    // one exists.
    std::unique_ptr<FakeMachine> machine;
    // A public copy that tests may change after construction; selectable() swaps the profile list
    // this way.
    PathRuleFacts facts;

    // The default origin, 6, is one for which the system folder rules apply. Origins 2 and 7 skip
    // them, so a test that builds on the default really exercises those rules.
    Fixture(const QString &cls, bool withProfiles = true, int origin = 6)
    {
        machine = std::make_unique<FakeMachine>("alice");
        const uint32_t build = buildOf(cls);
        const QString profile = build >= 6000 ? QStringLiteral("C:\\Users\\alice")
                                              : QStringLiteral("C:\\Documents and Settings\\alice");
        machine->setFact("buildNumber", double(build));
        // The per-user special folders hang off this path: on the legacy build the Downloads
        // folder is expected at C:\Documents and Settings\alice\Downloads.
        machine->setShellFolder("Profile", profile);
        machine->addDrive('D', "NTFS", "Data");
        machine->addDrive('E', "NTFS", "Boot");
        machine->install();

        // Several rows depend on these files being present. A file met in a walk on C: or E: is
        // refused when it is missing, so C:\Data\ok.txt must exist to be accepted, and C:\bootmgr
        // must exist for its refusal to come from its name.
        for (const char *file : {"C:\\Data\\ok.txt", "C:\\bootmgr", "C:\\Users\\alice\\ntuser.dat",
                                 "C:\\Users\\alice\\Documents\\deep\\ntuser.txt", "E:\\bootmgr", "E:\\data.txt",
                                 "D:\\Tools\\App\\IgnoreFileList", "E:\\Boot\\BCD"})
            machine->writeFile(QString::fromLatin1(file), "x");
        machine->writeFile("E:\\Boot\\BCD.LOG", "x");
        // This exact attribute set on BCD.LOG is what makes E: count as a boot volume. D: gets no
        // such file, so the two drives give different answers for the same kind of path.
        fs::setAttributes("E:\\Boot\\BCD.LOG", fs::kAttrArchive | fs::kAttrSystem | fs::kAttrHidden);

        // Taken after the machine is set up and installed, because the facts are read from it; a
        // later change of build number or shell folder would not show in this copy.
        facts = pathrules::machineFacts();
        // Without this step the profile list stays empty, which switches off the AppData,
        // Templates and All Users rules, as the "no profiles" rows show.
        if (withProfiles)
            facts.profiles << profile;
        facts.eraseOrigin = origin;
        facts.keptFolders << QStringLiteral("D:\\Tools\\App");   // e.g. the program folder
    }
};

} // namespace

// Qt Test runs the private slots as tests and pairs a test with its table by the _data suffix. A
// new test needs both names declared here, spelled alike, or it runs without rows.
class TestProtectedPaths : public QObject {
    Q_OBJECT
private slots:
    void machineFactsFollowTheMachine_data();
    void machineFactsFollowTheMachine();
    void selectable_data();
    void selectable();
    void erasable_data();
    void erasable();
    void outsideSystemFolders_data();
    void outsideSystemFolders();
    void bootVolume_data();
    void bootVolume();
    void protectedFolder_data();
    void protectedFolder();
    void specialFolder_data();
    void specialFolder();
    void underSystemFolder_data();
    void underSystemFolder();
    void serviceKeepsItsOwnFolders();
    void otherSpellingsMeetTheRules();
    void shortSpellingsWithShortNamesOff_data();
    void shortSpellingsWithShortNamesOff();
};

void TestProtectedPaths::machineFactsFollowTheMachine_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("expectedClass");
    QTest::newRow("19045") << "current" << int(pathrules::BuildClass::Current);
    QTest::newRow("2600") << "legacy" << int(pathrules::BuildClass::Legacy);
    QTest::newRow("1000") << "none" << int(pathrules::BuildClass::None);
}

void TestProtectedPaths::machineFactsFollowTheMachine()
{
    QFETCH(QString, cls);
    QFETCH(int, expectedClass);
    Fixture fx(cls);
    // Both sides come from buildOf(), so this shows that the number set on the fake machine
    // arrives in the facts unchanged.
    QCOMPARE(fx.facts.buildNumber, buildOf(cls));
    QCOMPARE(int(pathrules::buildClass(fx.facts.buildNumber)), expectedClass);
    QCOMPARE(fx.facts.windowsFolder, QStringLiteral("C:\\Windows"));
    // The size and the index are both fixed: adding, removing or moving an entry in the special
    // folder list must be matched here. Index 13 is Downloads under the profile folder.
    QCOMPARE(fx.facts.specialFolders.size(), 22);
    QCOMPARE(fx.facts.specialFolders.at(13), fx.facts.profileFolder + QStringLiteral("\\Downloads"));
    // The database folder comes from machineFacts() itself, since the fixture adds just
    // D:\Tools\App. The lookup is case sensitive, while the rules accept C:\MariaDB for the same
    // folder.
    QVERIFY(fx.facts.keptFolders.contains(QStringLiteral("C:\\mariadb")));

    // The class boundaries.
    QCOMPARE(pathrules::buildClass(6000), pathrules::BuildClass::Current);
    // Together with the neighbouring checks this pins both edges: 6000 is the first Current build
    // and 5999 the last Legacy one, 2196 the first Legacy build and 2195 the last with no class.
    QCOMPARE(pathrules::buildClass(5999), pathrules::BuildClass::Legacy);
    QCOMPARE(pathrules::buildClass(2196), pathrules::BuildClass::Legacy);
    QCOMPARE(pathrules::buildClass(2195), pathrules::BuildClass::None);
}

void TestProtectedPaths::selectable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    // A blank path is selectable: the rule refuses known places, and text that names no place
    // matches none of them.
    QTest::newRow("blank") << "   " << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("C:\\Windows") << "C:\\Windows" << false;
    QTest::newRow("forward slashes below windows") << "c:/windows/system32" << false;
    QTest::newRow("program files (x86) below") << "C:\\Program Files (x86)\\App" << false;
    QTest::newRow("recycle bin") << "C:\\$Recycle.Bin" << false;
    QTest::newRow("database server") << "C:\\MariaDB\\data" << false;
    // Here a rule matches whole folder names, so C:\Windows does not cover C:\Windows.old. The
    // erase rule is stricter and refuses paths below C:\Windows.old.
    QTest::newRow("windows.old") << "C:\\Windows.old" << true;
    // The Windows folder is refused on the system drive alone; the same name on a data drive is
    // ordinary data.
    QTest::newRow("windows on D") << "D:\\Windows" << true;
    QTest::newRow("drive root") << "C:\\" << true;
    QTest::newRow("users folder") << "C:\\Users" << true;
    // The profile folder itself may be picked, but AppData and All Users inside it may not. This
    // holds for profiles in the list: ann is listed and zed is not, hence the opposite answer for
    // zed's AppData.
    QTest::newRow("profile folder") << "C:\\Users\\ann" << true;
    QTest::newRow("profile appdata") << "C:\\Users\\ann\\AppData" << false;
    QTest::newRow("below profile appdata") << "C:\\Users\\ann\\AppData\\Local\\x" << false;
    QTest::newRow("profile all users") << "C:\\Users\\ann\\All Users" << false;
    QTest::newRow("profile documents") << "C:\\Users\\ann\\Documents" << true;
    QTest::newRow("appdata of a profile not in the list") << "C:\\Users\\zed\\AppData" << true;
    // Parent steps are resolved before matching: C:\Data\..\Windows\x becomes C:\Windows\x and is
    // refused, while C:\Windows\..\Data becomes C:\Data and is accepted.
    QTest::newRow("cleaned into windows") << "C:\\Data\\..\\Windows\\x" << false;
    QTest::newRow("cleaned out of windows") << "C:\\Windows\\..\\Data" << true;
    QTest::newRow("long-path prefix") << "\\\\?\\C:\\Windows" << false;
    // A kept folder covers what lies below it but not its parent, so D:\Tools stays selectable.
    // isSpecialFolder() answers differently and does report the parent.
    QTest::newRow("kept folder") << "D:\\Tools\\App\\sub" << false;
    QTest::newRow("above kept folder") << "D:\\Tools" << true;
}

void TestProtectedPaths::selectable()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    Fixture fx("current");
    // Replaces alice with ann, so the profile rows above are about ann. The forward slashes and
    // the closing separator are deliberate input: the list must be normalised like the path.
    fx.facts.profiles = {QStringLiteral("C:/Users/ann/")};   // cleaned before use
    QCOMPARE(pathrules::isSelectablePath(fx.facts, path), expected);
}

void TestProtectedPaths::erasable_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("path");
    // Kind 1 stands for selected items and sub-folders, 0 for files met in a folder walk. The
    // value 5 exercises the branch for other kinds, where on C: and E: existence alone decides.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("expected");

    // Origins 2 and 7 skip the system folder rules and the existence test too: neither gone.dll
    // was created, yet both rows expect true.
    QTest::newRow("task origin passes anything") << "current" << 2 << "C:\\Windows\\System32\\gone.dll" << 1 << true;
    QTest::newRow("traces origin passes anything") << "current" << 7 << "C:\\Windows\\gone.dll" << 0 << true;
    // Kept folders are tested even for origin 2, so the skip granted to tasks does not reach them.
    QTest::newRow("kept folder from a task") << "current" << 2 << "D:\\Tools\\App\\IgnoreFileList" << 0 << false;
    QTest::newRow("kept folder from the page") << "current" << 6 << "D:\\Tools\\App" << 1 << false;
    QTest::newRow("shell list origin is tested") << "current" << 0 << "C:\\Windows\\x" << 1 << false;

    // System drive, selected items and sub-folders.
    QTest::newRow("windows.old") << "current" << 6 << "C:\\Windows.old\\x" << 1 << false;
    // The erase rule compares the start of the path and not whole folder names, so a longer name
    // such as Intelligence or Windows.old is caught as well. This differs from isSelectablePath().
    QTest::newRow("intelligence") << "current" << 6 << "C:\\Intelligence\\x" << 1 << false;
    // For kind 1 existence is not required: C:\Data\new\x was never created and is still accepted.
    QTest::newRow("missing outside") << "current" << 6 << "C:\\Data\\new\\x" << 1 << true;
    QTest::newRow("forward slashes") << "current" << 6 << "C:/Windows/x" << 1 << false;
    QTest::newRow("long-path prefix") << "current" << 6 << "\\\\?\\C:\\Windows\\x" << 1 << false;
    QTest::newRow("profile appdata") << "current" << 6 << "C:\\Users\\alice\\AppData\\Local" << 1 << false;
    QTest::newRow("profile music") << "current" << 6 << "C:\\Users\\alice\\Music" << 1 << true;
    // Recovery is guarded on the current build and free on the legacy one; RECYCLER is guarded on
    // legacy. The folder list therefore depends on the build class.
    QTest::newRow("recovery current") << "current" << 6 << "C:\\Recovery\\x" << 1 << false;
    QTest::newRow("recovery legacy") << "legacy" << 6 << "C:\\Recovery\\x" << 1 << true;
    QTest::newRow("recycler legacy") << "legacy" << 6 << "C:\\RECYCLER\\x" << 1 << false;
    QTest::newRow("legacy cookies") << "legacy" << 6 << "C:\\Documents and Settings\\alice\\Cookies" << 1 << false;
    // Below build 2196 no system folder is guarded for kind 1. The file rules still hold there, as
    // the bootmgr row for the same build shows.
    QTest::newRow("very old build") << "none" << 6 << "C:\\Windows\\x" << 1 << true;

    // System drive, files met in a folder walk.
    QTest::newRow("bootmgr") << "current" << 6 << "C:\\bootmgr" << 0 << false;
    // The ntuser rule covers files directly in the profile folder. The deeper ntuser.txt is
    // accepted, and since both files exist, the place alone makes the difference.
    QTest::newRow("ntuser in the profile folder") << "current" << 6 << "C:\\Users\\alice\\ntuser.dat" << 0 << false;
    QTest::newRow("ntuser deep below") << "current" << 6 << "C:\\Users\\alice\\Documents\\deep\\ntuser.txt" << 0 << true;
    QTest::newRow("ordinary file") << "current" << 6 << "C:\\Data\\ok.txt" << 0 << true;
    // For kind 0 on the system drive a missing file is refused, even in an ordinary folder, unlike
    // the kind 1 row for C:\Data\new\x.
    QTest::newRow("missing file") << "current" << 6 << "C:\\Data\\missing.txt" << 0 << false;
    QTest::newRow("very old build bootmgr") << "none" << 6 << "C:\\bootmgr" << 0 << false;
    // Kind 5 ignores the name: the existing C:\bootmgr passes, and C:\Windows\gone fails merely
    // because it is missing.
    QTest::newRow("other kind: exists") << "current" << 6 << "C:\\bootmgr" << 5 << true;
    QTest::newRow("other kind: missing") << "current" << 6 << "C:\\Windows\\gone" << 5 << false;

    // A data volume without boot configuration.
    QTest::newRow("data drive missing file") << "current" << 6 << "D:\\bootmgr" << 0 << true;
    // The recycle bin and volume information folders are guarded on data drives too, while Windows
    // and All Users are plain names there. Missing files also pass on D:, for kind 0 and kind 5
    // alike.
    QTest::newRow("data drive recycle bin") << "current" << 6 << "D:\\$Recycle.Bin\\S-1-5\\x" << 1 << false;
    QTest::newRow("data drive volume information") << "current" << 6 << "D:\\System Volume Information" << 1 << false;
    QTest::newRow("data drive windows") << "current" << 6 << "D:\\Windows\\x" << 1 << true;
    QTest::newRow("data drive all users") << "current" << 6 << "D:\\All Users\\x" << 1 << true;
    QTest::newRow("data drive other kind") << "current" << 6 << "D:\\missing" << 5 << true;

    // A second boot volume.
    QTest::newRow("boot volume all users") << "current" << 6 << "E:\\All Users\\x" << 1 << false;
    // E:\Data was never created, so folders on a boot volume need not exist. Files do: the two
    // rows for E:\missing.txt expect false, where D: accepts missing files.
    QTest::newRow("boot volume folder") << "current" << 6 << "E:\\Data" << 1 << true;
    QTest::newRow("boot volume bootmgr") << "current" << 6 << "E:\\bootmgr" << 0 << false;
    QTest::newRow("boot volume file") << "current" << 6 << "E:\\data.txt" << 0 << true;
    QTest::newRow("boot volume missing file") << "current" << 6 << "E:\\missing.txt" << 0 << false;
    QTest::newRow("boot volume other kind") << "current" << 6 << "E:\\missing.txt" << 5 << false;
}

void TestProtectedPaths::erasable()
{
    QFETCH(QString, cls);
    QFETCH(int, origin);
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(bool, expected);
    // The origin goes into the facts rather than into the call, so each row needs a fixture of its
    // own.
    Fixture fx(cls, true, origin);
    QCOMPARE(pathrules::isErasablePath(fx.facts, path, kind), expected);
}

void TestProtectedPaths::outsideSystemFolders_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("withProfiles");
    // The paths in this table are all lower case, so it says nothing about how mixed case is
    // handled.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");

    // True means outside: a protected place expects false here, the reverse of
    // protectedFolder_data().
    QTest::newRow("current program files") << "current" << true << "c:\\program files\\x" << false;
    QTest::newRow("current documents and settings") << "current" << true << "c:\\documents and settings\\x" << false;
    QTest::newRow("current recycler") << "current" << true << "c:\\recycler\\x" << true;
    QTest::newRow("current appdata") << "current" << true << "c:\\users\\alice\\appdata\\x" << false;
    // My Documents is guarded on the current build, but the legacy table below expects it to be
    // free.
    QTest::newRow("current my documents") << "current" << true << "c:\\users\\alice\\my documents" << false;
    QTest::newRow("current other profile") << "current" << true << "c:\\users\\bob\\appdata" << true;
    QTest::newRow("current templates") << "current" << true << "c:\\users\\alice\\templates\\x" << false;
    QTest::newRow("current all users") << "current" << true << "c:\\users\\all users\\x" << false;
    QTest::newRow("current plain") << "current" << true << "c:\\data\\x" << true;
    QTest::newRow("current, no profiles: all users") << "current" << false << "c:\\users\\all users\\x" << true;
    QTest::newRow("current, no profiles: templates") << "current" << false << "c:\\users\\alice\\templates" << true;
    QTest::newRow("current, no profiles: windows") << "current" << false << "c:\\windows\\x" << false;

    QTest::newRow("legacy recycler") << "legacy" << true << "c:\\recycler\\x" << false;
    QTest::newRow("legacy recovery") << "legacy" << true << "c:\\recovery\\x" << true;
    QTest::newRow("legacy cookies") << "legacy" << true << "c:\\documents and settings\\alice\\cookies" << false;
    QTest::newRow("legacy my documents") << "legacy" << true << "c:\\documents and settings\\alice\\my documents\\x" << true;
    QTest::newRow("legacy templates") << "legacy" << true << "c:\\documents and settings\\alice\\templates" << false;
    QTest::newRow("legacy users gate") << "legacy" << true << "c:\\users\\alice\\appdata" << true;
    QTest::newRow("legacy all users") << "legacy" << true << "c:\\documents and settings\\all users" << false;

    QTest::newRow("very old windows") << "none" << true << "c:\\windows\\x" << true;
    QTest::newRow("very old all users") << "none" << true << "c:\\documents and settings\\all users" << true;
}

void TestProtectedPaths::outsideSystemFolders()
{
    QFETCH(QString, cls);
    QFETCH(bool, withProfiles);
    QFETCH(QString, path);
    QFETCH(bool, expected);
    Fixture fx(cls, withProfiles);
    QCOMPARE(pathrules::isOutsideSystemFolders(fx.facts, path), expected);
}

void TestProtectedPaths::bootVolume_data()
{
    QTest::addColumn<bool>("withLog");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<bool>("expected");
    // 0x26 is 0x20 archive plus 0x04 system plus 0x02 hidden. The match is exact: one extra bit
    // (0x27, read-only) or one missing bit (0x06, no archive) makes the answer false.
    QTest::newRow("archive system hidden") << true << 0x26 << true;
    QTest::newRow("also read-only") << true << 0x27 << false;
    QTest::newRow("without archive") << true << 0x06 << false;
    QTest::newRow("no BCD.LOG") << false << 0 << false;
}

void TestProtectedPaths::bootVolume()
{
    QFETCH(bool, withLog);
    QFETCH(int, attributes);
    QFETCH(bool, expected);
    FakeMachine m;
    m.addDrive('F');
    m.install();
    m.writeFile("F:\\Boot\\BCD", "x");
    // BCD carries the right attributes in each row, so the row without a log shows that BCD.LOG is
    // the file that decides.
    fs::setAttributes("F:\\Boot\\BCD", 0x26);   // counts for nothing
    if (withLog) {
        m.writeFile("F:\\Boot\\BCD.LOG", "x");
        // Verified because three rows expect false: if setting the attributes failed unnoticed,
        // such a row could pass for the wrong reason.
        QVERIFY(fs::setAttributes("F:\\Boot\\BCD.LOG", uint32_t(attributes)));
    }
    // F:\some\file.txt does not exist. The drive of the path is what matters, and a bare root
    // gives the same answer.
    QCOMPARE(pathrules::isBootVolume("F:\\some\\file.txt"), expected);
    QCOMPARE(pathrules::isBootVolume("F:\\"), expected);
}

void TestProtectedPaths::protectedFolder_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("withProfiles");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");

    QTest::newRow("system32") << "current" << true << "c:\\windows\\system32" << true;
    QTest::newRow("qt") << "current" << true << "c:\\qt\\x" << true;
    QTest::newRow("program files(x86)") << "current" << true << "C:\\Program Files (x86)" << true;
    QTest::newRow("database server") << "current" << true << "C:\\mariadb\\data" << true;
    // C:\Users and the profile folder are not protected themselves; AppData and Templates inside a
    // listed profile are.
    QTest::newRow("users") << "current" << true << "c:\\users" << false;
    QTest::newRow("profile") << "current" << true << "C:\\Users\\alice" << false;
    QTest::newRow("profile appdata") << "current" << true << "C:\\Users\\alice\\AppData" << true;
    QTest::newRow("profile templates") << "current" << true << "C:\\Users\\alice\\Templates" << true;
    // x is not a listed profile, yet its All Users folder is protected. An empty profile list
    // turns this off, as the "no profiles: all users" row shows.
    QTest::newRow("all users") << "current" << true << "C:\\Users\\x\\All Users" << true;
    QTest::newRow("plain folder") << "current" << true << "C:\\Data" << false;
    QTest::newRow("no profiles: appdata") << "current" << false << "C:\\Users\\alice\\AppData" << false;
    QTest::newRow("no profiles: all users") << "current" << false << "C:\\Users\\x\\All Users" << false;
    QTest::newRow("no profiles: windows") << "current" << false << "C:\\Windows" << true;
    QTest::newRow("kept folder") << "current" << true << "D:\\Tools\\App" << true;

    // The system folder rules of isProtectedFolder() apply to the current build; legacy and older
    // builds get false even for C:\Windows. Kept folders are protected on legacy as well.
    QTest::newRow("legacy windows") << "legacy" << true << "c:\\windows\\system32" << false;
    QTest::newRow("legacy appdata") << "legacy" << true << "C:\\Users\\alice\\AppData" << false;
    QTest::newRow("legacy kept folder") << "legacy" << true << "D:\\Tools\\App\\sub" << true;
    QTest::newRow("very old windows") << "none" << true << "c:\\windows" << false;
}

void TestProtectedPaths::protectedFolder()
{
    QFETCH(QString, cls);
    QFETCH(bool, withProfiles);
    QFETCH(QString, path);
    QFETCH(bool, expected);
    Fixture fx(cls, withProfiles);
    QCOMPARE(pathrules::isProtectedFolder(fx.facts, path), expected);
}

void TestProtectedPaths::specialFolder_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    // The shared rows are built once for each class, which shows that these answers do not depend
    // on the build. The class name also goes into the row name through %s, so the names stay
    // distinct.
    for (const char *cls : {"current", "legacy"}) {
        const QString c = QString::fromLatin1(cls);
        QTest::addRow("%s page file", cls) << c << "C:\\PAGEFILE.SYS" << true;
        // The page file is compared as a whole path, so a closing separator breaks the match,
        // while upper case does not.
        QTest::addRow("%s page file with separator", cls) << c << "c:\\pagefile.sys\\" << false;
        QTest::addRow("%s windows", cls) << c << "c:\\windows" << true;
        QTest::addRow("%s system", cls) << c << "C:\\Windows\\System32" << true;
        // Special means the folder itself, not its contents: System32 matches and System32\drivers
        // does not. The one relation to other folders is upward, as D:\Tools counts because
        // D:\Tools\App is kept.
        QTest::addRow("%s below system", cls) << c << "C:\\Windows\\System32\\drivers" << false;
        QTest::addRow("%s program files", cls) << c << "C:\\Program Files" << true;
        QTest::addRow("%s public documents", cls) << c << "C:\\Users\\Public\\Documents" << true;
        QTest::addRow("%s database server", cls) << c << "C:\\MariaDB" << true;
        QTest::addRow("%s ancestor of a kept folder", cls) << c << "D:\\Tools" << true;
        QTest::addRow("%s other folder", cls) << c << "D:\\Other" << false;
    }
    QTest::newRow("current downloads") << "current" << "C:\\Users\\alice\\Downloads" << true;
    QTest::newRow("current below downloads") << "current" << "C:\\Users\\alice\\Downloads\\x" << false;
    QTest::newRow("current profile") << "current" << "c:\\users\\alice" << true;
    QTest::newRow("legacy desktop") << "legacy" << "C:\\Documents and Settings\\alice\\Desktop" << true;
    QTest::newRow("legacy downloads") << "legacy" << "C:\\Documents and Settings\\alice\\Downloads" << true;
}

void TestProtectedPaths::specialFolder()
{
    QFETCH(QString, cls);
    QFETCH(QString, path);
    QFETCH(bool, expected);
    Fixture fx(cls);
    QCOMPARE(pathrules::isSpecialFolder(fx.facts, path), expected);
}

void TestProtectedPaths::underSystemFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    // Unlike the page file check, this rule accepts forward slashes and a closing separator.
    QTest::newRow("program files with closing separator") << "C:/Program Files/" << true;
    // Despite the function's name, a folder below Program Files gives false. What matches is a
    // system folder itself or an ancestor of a kept folder.
    QTest::newRow("below program files") << "C:\\Program Files\\App" << false;
    QTest::newRow("home") << "c:\\users\\alice" << true;
    QTest::newRow("downloads") << "C:\\Users\\alice\\Downloads" << true;
    QTest::newRow("documents") << "C:\\Users\\alice\\Documents\\" << true;
    QTest::newRow("windows") << "C:\\WINDOWS" << true;
    QTest::newRow("unset common program files") << "C:\\Program Files\\Common Files" << false;
    QTest::newRow("ancestor of a kept folder") << "D:\\Tools" << true;
    QTest::newRow("plain") << "D:\\Data" << false;
    QTest::newRow("empty") << "" << false;
}

void TestProtectedPaths::underSystemFolder()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    // No user name is given here, so the rows for C:\Users\alice rely on that being the default
    // profile of FakeMachine.
    FakeMachine m;
    m.setEnv("ProgramFiles", "C:\\Program Files");
    m.setEnv("CommonProgramFiles", "");
    m.install();
    PathRuleFacts facts = pathrules::machineFacts();
    facts.keptFolders << QStringLiteral("D:\\Tools\\App");
    QCOMPARE(pathrules::isUnderSystemFolder(facts, path), expected);
}

void TestProtectedPaths::serviceKeepsItsOwnFolders()
{
    FakeMachine m;
    m.addDrive('D');
    m.addDrive('E');
    m.addDrive('F');
    m.install();
    // The flag is on just while the service object is fetched, then put back, so the checks below
    // run with it off.
    launch::setUnattendedRun(true);
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    launch::setUnattendedRun(false);
    // Written with forward slashes on purpose; the checks below ask with backslashes and in lower
    // case and must still hit the kept folder.
    s->m_appDir = QStringLiteral("D:/Tools/App");
    s->storedSettings().m_logFolder = QStringLiteral("E:\\");
    // For a log directly in a drive root just that file is kept. Keeping its folder would lock all
    // of F:, and F:\other.txt below must remain erasable.
    s->processLog().m_logFilePath = QStringLiteral("F:\\Kestrova.log");   // an open log at a drive root
    // Origin 7 skips the system folder rules, so the refusals below can come from nothing but the
    // service's own kept folders.
    s->erasureList().m_eraseOrigin = 7;
    UserProfileRecord bob;
    bob.setProfilePath(QStringLiteral("C:\\Users\\bob"));
    s->m_allUserProfiles = {bob};
    m.writeFile("D:\\Other\\x.txt", "x");
    m.writeFile("F:\\other.txt", "x");

    QVERIFY(!s->IsErasablePath("D:\\Tools\\App\\IgnoreFileList", 0));
    QVERIFY(!s->IsErasablePath("d:/tools/app", 1));
    QVERIFY(!s->IsErasablePath("E:\\KVLOGFILE\\Kestrova.log", 0));
    QVERIFY(!s->IsErasablePath("F:\\Kestrova.log", 0));
    QVERIFY(s->IsErasablePath("F:\\other.txt", 0));
    QVERIFY(s->IsErasablePath("D:\\Other\\x.txt", 0));
    QVERIFY(!s->IsSelectablePath("E:\\KVLOGFILE"));
    QVERIFY(s->IsSelectablePath("E:\\"));
    // Refused although the origin is still 7, so selecting does not get the exemption that erasing
    // has.
    QVERIFY(!s->IsSelectablePath("C:\\Users\\bob\\AppData"));
    QVERIFY(s->IsProtectedFolder("D:\\Tools\\App"));
    QVERIFY(s->IsSpecialFolder("D:\\Tools"));
    QVERIFY(!s->IsSpecialFolder("D:\\Other"));
    QVERIFY(s->IsUnderSystemFolder("D:\\Tools"));

    // Back to an origin for which the system rules apply; with 7, bob's AppData would be accepted.
    s->erasureList().m_eraseOrigin = 6;
    QVERIFY(!s->IsErasablePath("C:\\Users\\bob\\AppData\\x", 1));
    QVERIFY(s->IsOutsideSystemFolders("c:\\users\\alice\\appdata"));   // alice is not in the list
    QVERIFY(!s->IsOutsideSystemFolders("c:\\users\\bob\\appdata"));
    // The service object is not owned by this test, so the profile list and log path set above are
    // emptied before leaving.
    s->m_allUserProfiles.clear();
    s->processLog().m_logFilePath.clear();
}

// Short names and ".." reach the same folders as the long names the rules are written for.
void TestProtectedPaths::otherSpellingsMeetTheRules()
{
    Fixture fx("current");
    fx.machine->writeFile("C:\\Program Files\\App\\a.dll", "x");
    fx.machine->writeFile("C:\\Data\\Long Folder Name\\f.txt", "x");
    const QString shortDll = fs::shortPathName("C:\\Program Files\\App\\a.dll");
    const QString shortApp = fs::shortPathName("C:\\Program Files\\App");
    const QString shortData = fs::shortPathName("C:\\Data\\Long Folder Name\\f.txt");
    // Guards the premise: if the short names held no tilde, the checks below would merely repeat
    // the long spellings and prove nothing about short ones.
    QVERIFY2(shortDll.contains(u'~') && shortData.contains(u'~'), qPrintable(shortDll + u' ' + shortData));

    QVERIFY(!pathrules::isErasablePath(fx.facts, shortDll, 1));
    QVERIFY(!pathrules::isErasablePath(fx.facts, shortDll.toLower(), 1));
    // Two parent steps lead from C:\Users\alice to C:\, so this is C:\Windows\System32\x.dll.
    // Matching the raw text would see an ordinary path below the profile.
    QVERIFY(!pathrules::isErasablePath(fx.facts, "C:\\Users\\alice\\..\\..\\Windows\\System32\\x.dll", 1));
    QVERIFY(!pathrules::isErasablePath(fx.facts, "C:\\Data\\..\\Program Files\\App\\a.dll", 1));
    QVERIFY(!pathrules::isErasablePath(fx.facts, "C:\\Data\\..\\Users\\alice\\AppData\\x", 1));
    // D:\Tools\x was never created: the step back is resolved in the text and gives
    // D:\Tools\App\IgnoreFileList.
    QVERIFY(!pathrules::isErasablePath(fx.facts, "D:\\Tools\\x\\..\\App\\IgnoreFileList", 0));
    QVERIFY(pathrules::isProtectedFolder(fx.facts, shortApp));
    QVERIFY(pathrules::isProtectedFolder(fx.facts, "C:\\Data\\..\\Windows\\Temp"));

    // The file layer matches names by case folding, so a long s (U+017F) reaches the folder
    // spelled with "s": the rules must see the same folder.
    const QString longS = QString(QChar(0x017F));
    const QString foldedDll = QStringLiteral("C:\\Program File") + longS + QStringLiteral("\\App\\a.dll");
    // Shows that the odd spelling really opens the same file. Lower-casing leaves U+017F as it is,
    // whereas case folding turns it into "s", so rules that compared lower-cased text would miss a
    // folder the file layer reaches.
    QVERIFY(fs::exists(foldedDll));
    QVERIFY(!pathrules::isErasablePath(fx.facts, foldedDll, 1));
    QVERIFY(!pathrules::isSelectablePath(fx.facts, foldedDll));
    QVERIFY(pathrules::isProtectedFolder(fx.facts, QStringLiteral("C:\\Window") + longS));
    QVERIFY(pathrules::isSpecialFolder(fx.facts, QStringLiteral("C:\\pagefile.") + longS + QStringLiteral("y") + longS));
    QVERIFY(pathrules::isUnderSystemFolder(fx.facts, QStringLiteral("C:\\Window") + longS));

    // Ordinary data keeps its answers under any spelling.
    QVERIFY(pathrules::isErasablePath(fx.facts, shortData, 1));
    // Kind 0 on C: also requires the file to exist, so the short path must lead to the real file
    // as well as pass the folder rules.
    QVERIFY(pathrules::isErasablePath(fx.facts, shortData, 0));
    QVERIFY(pathrules::isErasablePath(fx.facts, "C:\\Windows\\..\\Data\\ok.txt", 1));
    QVERIFY(!pathrules::isProtectedFolder(fx.facts, "C:\\Windows\\..\\Data"));
    QCOMPARE(pathrules::longForm(shortData), QStringLiteral("C:\\Data\\Long Folder Name\\f.txt"));
}

void TestProtectedPaths::shortSpellingsWithShortNamesOff_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("none") << "none";
    QTest::newRow("identity") << "identity";
}

// A volume without short names has no short spelling the rules could read back, so no such
// spelling may reach an entry either.
void TestProtectedPaths::shortSpellingsWithShortNamesOff()
{
    QFETCH(QString, mode);
    // Built by hand instead of through Fixture, because the option is set before the machine is
    // installed and its files are written.
    FakeMachine m("alice");
    m.setOption("shortNames", mode);
    m.setFact("buildNumber", 19045.0);
    m.install();
    m.writeFile("C:\\Program Files\\App\\a.dll", "x");
    PathRuleFacts facts = pathrules::machineFacts();
    // An origin such as 2 or 7 would accept any path outside the kept folders and make the check
    // below fail for an unrelated reason.
    facts.eraseOrigin = 6;
    for (int n = 1; n <= 4; ++n) {
        const QString spelled = QStringLiteral("C:\\PROGRA~%1\\App\\a.dll").arg(n);
        // Either outcome is fine: the spelling, such as C:\PROGRA~1\App\a.dll, reaches no file, or
        // the rules refuse it. What must not happen is a path that opens the file and still counts
        // as erasable.
        QVERIFY2(!fs::exists(spelled) || !pathrules::isErasablePath(facts, spelled, 1), qPrintable(spelled));
    }
}

// The main function it generates starts no GUI, so the tests run without a display. The moc
// include after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProtectedPaths)
#include "tst_protectedpaths.moc"
