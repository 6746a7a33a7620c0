/*
 * Checks the Windows folder paths and environment variables that a FakeMachine yields, both by
 * default and after parts of them are changed. Each test makes its changes before install() and
 * then asks the shell and env functions. Folders and variables have to agree: moving a folder also
 * moves the variable that names it, and setting a variable can move folders. The expected paths
 * are written out in full, so an error in deriving one from another cannot hide in the test.
 */
#include "FakeMachine.h"
#include "platform/ShellFolders.h"
#include <QStandardPaths>
#include <QTest>

using namespace platform;

// The folder column below holds a Csidl, and QTest handles column values through their meta type.
Q_DECLARE_METATYPE(platform::Csidl)

class TestShellFolders : public QObject {
    Q_OBJECT
private slots:
    // The rows assume a machine with nothing changed: system drive C: and the user alice. They
    // cover system folders, folders below the profile, and folders shared by all users.
    void defaultLayout_data()
    {
        QTest::addColumn<Csidl>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("windows") << Csidl::Windows << "C:\\Windows";
        QTest::newRow("system") << Csidl::System << "C:\\Windows\\System32";
        // On 64-bit Windows the 32-bit system folder is SysWOW64, while System32 holds the 64-bit
        // files.
        QTest::newRow("systemx86") << Csidl::SystemX86 << "C:\\Windows\\SysWOW64";
        QTest::newRow("program files") << Csidl::ProgramFiles << "C:\\Program Files";
        QTest::newRow("program files x86") << Csidl::ProgramFilesX86 << "C:\\Program Files (x86)";
        QTest::newRow("common files x86") << Csidl::CommonProgramFilesX86 << "C:\\Program Files (x86)\\Common Files";
        QTest::newRow("profile") << Csidl::Profile << "C:\\Users\\alice";
        QTest::newRow("desktop") << Csidl::Desktop << "C:\\Users\\alice\\Desktop";
        QTest::newRow("documents") << Csidl::Personal << "C:\\Users\\alice\\Documents";
        QTest::newRow("videos") << Csidl::MyVideo << "C:\\Users\\alice\\Videos";
        QTest::newRow("appdata") << Csidl::AppData << "C:\\Users\\alice\\AppData\\Roaming";
        QTest::newRow("local") << Csidl::LocalAppData << "C:\\Users\\alice\\AppData\\Local";
        QTest::newRow("history") << Csidl::History << "C:\\Users\\alice\\AppData\\Local\\Microsoft\\Windows\\History";
        QTest::newRow("startup") << Csidl::Startup
                                 << "C:\\Users\\alice\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";
        QTest::newRow("common appdata") << Csidl::CommonAppData << "C:\\ProgramData";
        QTest::newRow("common programs") << Csidl::CommonPrograms
                                         << "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";
        QTest::newRow("common desktop") << Csidl::CommonDesktopDirectory << "C:\\Users\\Public\\Desktop";
        QTest::newRow("common documents") << Csidl::CommonDocuments << "C:\\Users\\Public\\Documents";
    }
    void defaultLayout()
    {
        QFETCH(Csidl, folder);
        QFETCH(QString, path);
        FakeMachine m;
        m.install();
        QCOMPARE(shell::folderPath(folder), path);
    }

    // A folder given by the machine moves every folder the layout puts below it; a folder
    // given empty does not exist, and neither do the ones below it.
    void givenFoldersAndDependents()
    {
        FakeMachine m;
        // Three kinds of change at once: a folder moved, a folder given empty, and the system
        // drive changed through its environment variable.
        m.setShellFolder("AppData", "D:\\Roam").setShellFolder("LocalAppData", "").setEnv("SystemDrive", "E:");
        m.install();
        QCOMPARE(shell::folderPath(Csidl::AppData), QString("D:\\Roam"));
        // Programs was not set itself. It follows AppData, so its path starts with D:\Roam instead
        // of the profile.
        QCOMPARE(shell::folderPath(Csidl::Programs), QString("D:\\Roam\\Microsoft\\Windows\\Start Menu\\Programs"));
        QCOMPARE(env::value("APPDATA"), QString("D:\\Roam"));
        QCOMPARE(shell::folderPath(Csidl::LocalAppData), QString());
        // History normally lies below LocalAppData. With that empty the result must be empty too,
        // not a path that begins at \Microsoft.
        QCOMPARE(shell::folderPath(Csidl::History), QString());
        // Only SystemDrive was set, yet the Windows folder follows it from C: to E:, and so does
        // the windir variable.
        QCOMPARE(shell::folderPath(Csidl::Windows), QString("E:\\Windows"));
        // The root carries a trailing backslash, which the SystemDrive variable does not.
        QCOMPARE(shell::systemDriveRoot(), QString("E:\\"));
        QCOMPARE(env::value("windir"), QString("E:\\Windows"));
    }

    // Names are looked up without regard to case, so several rows spell them differently from the
    // usual form. An empty value in a row means that the variable must not exist.
    void environment_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("lower case name") << "systemroot" << "C:\\Windows";
        QTest::newRow("x86") << "PROGRAMFILES(X86)" << "C:\\Program Files (x86)";
        QTest::newRow("w6432") << "ProgramW6432" << "C:\\Program Files";
        QTest::newRow("common") << "CommonProgramFiles" << "C:\\Program Files\\Common Files";
        QTest::newRow("programdata") << "ALLUSERSPROFILE" << "C:\\ProgramData";
        QTest::newRow("userprofile") << "USERPROFILE" << "C:\\Users\\alice";
        QTest::newRow("homedrive") << "HOMEDRIVE" << "C:";
        // HOMEPATH has no drive letter: HOMEDRIVE and HOMEPATH joined give C:\Users\alice.
        QTest::newRow("homepath") << "HOMEPATH" << "\\Users\\alice";
        QTest::newRow("temp") << "TEMP" << "C:\\Users\\alice\\AppData\\Local\\Temp";
        QTest::newRow("public") << "PUBLIC" << "C:\\Users\\Public";
        QTest::newRow("user") << "USERNAME" << "alice";
        QTest::newRow("computer") << "ComputerName" << "KVF-TEST";
        QTest::newRow("given, other case") << "MYVAR" << "given";
        // The test sets "tmp" in lower case, and that must replace the default TMP rather than
        // stand beside it. TEMP is a separate variable and keeps its default in the row above.
        QTest::newRow("given replaces default") << "TMP" << "D:\\Tmp";
        QTest::newRow("unset") << "NoSuchVariable" << "";
    }
    void environment()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        FakeMachine m;
        // Both variables are set for every row, so the rows for defaults also show that other
        // variables are left alone.
        m.setEnv("MyVar", "given").setEnv("tmp", "D:\\Tmp");
        m.install();
        QCOMPARE(env::value(name), value);
        // has() must agree with value(): it is false just for the row that expects an empty value.
        QCOMPARE(env::has(name), !value.isEmpty());
    }

    // Setting a default variable to empty removes it: has() turns false, and expand() treats the
    // name as unknown.
    void removedVariable()
    {
        FakeMachine m;
        m.setEnv("ProgramFiles(x86)", "");
        m.install();
        QVERIFY(!env::has("ProgramFiles(x86)"));
        QCOMPARE(env::value("ProgramFiles(x86)"), QString());
        // The reference stays in the text as written. Replacing it with nothing would turn the
        // result into \x, a different path.
        QCOMPARE(env::expand("%ProgramFiles(x86)%\\x"), QString("%ProgramFiles(x86)%\\x"));
    }

    // A name between two percent signs is replaced when the variable exists, and everything else
    // passes through unchanged.
    void expand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("one") << "%SystemRoot%\\System32" << "C:\\Windows\\System32";
        QTest::newRow("case") << "%systemdrive%\\Users\\%username%" << "C:\\Users\\alice";
        // The percent sign that closes the first name must not be taken as the opening one of the
        // second: C: and \Users\alice join directly.
        QTest::newRow("adjacent") << "%HOMEDRIVE%%HOMEPATH%" << "C:\\Users\\alice";
        QTest::newRow("unknown stays") << "%Nope%\\x" << "%Nope%\\x";
        // An unknown name keeps both its percent signs, and the search goes on behind it, so
        // windir is still replaced.
        QTest::newRow("unknown then known") << "%Nope%%windir%" << "%Nope%C:\\Windows";
        QTest::newRow("lone percent") << "100% sure" << "100% sure";
        // Two percent signs with nothing between them stay two; they are not reduced to a single
        // one.
        QTest::newRow("empty name") << "a%%b" << "a%%b";
        QTest::newRow("none") << "plain" << "plain";
    }
    void expand()
    {
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        FakeMachine m;
        m.install();
        QCOMPARE(env::expand(text), expanded);
    }

    // Locations travel as int and are cast back in the test. The user is bob here, so a path with
    // the default name alice built in would fail.
    void writableLocations_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("path");
        QTest::newRow("home") << int(QStandardPaths::HomeLocation) << "C:\\Users\\bob";
        QTest::newRow("documents") << int(QStandardPaths::DocumentsLocation) << "C:\\Users\\bob\\Documents";
        QTest::newRow("desktop") << int(QStandardPaths::DesktopLocation) << "C:\\Users\\bob\\Desktop";
        QTest::newRow("music") << int(QStandardPaths::MusicLocation) << "C:\\Users\\bob\\Music";
        QTest::newRow("movies") << int(QStandardPaths::MoviesLocation) << "C:\\Users\\bob\\Videos";
        QTest::newRow("pictures") << int(QStandardPaths::PicturesLocation) << "C:\\Users\\bob\\Pictures";
        QTest::newRow("downloads") << int(QStandardPaths::DownloadLocation) << "C:\\Users\\bob\\Downloads";
        QTest::newRow("temp") << int(QStandardPaths::TempLocation) << "C:\\Users\\bob\\AppData\\Local\\Temp";
        // AppDataLocation is in the roaming folder and AppLocalDataLocation in the local one, both
        // with organization and application name added. GenericDataLocation is the local folder
        // without these names.
        QTest::newRow("appdata") << int(QStandardPaths::AppDataLocation) << "C:\\Users\\bob\\AppData\\Roaming\\Org\\App";
        QTest::newRow("applocal") << int(QStandardPaths::AppLocalDataLocation) << "C:\\Users\\bob\\AppData\\Local\\Org\\App";
        QTest::newRow("generic") << int(QStandardPaths::GenericDataLocation) << "C:\\Users\\bob\\AppData\\Local";
        QTest::newRow("applications") << int(QStandardPaths::ApplicationsLocation)
                                      << "C:\\Users\\bob\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs";
    }
    void writableLocations()
    {
        QFETCH(int, location);
        QFETCH(QString, path);
        FakeMachine m("bob");
        m.install();
        // The two names belong to the whole process, so they are saved here and put back after the
        // call.
        const QString org = QCoreApplication::organizationName(), app = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName("Org");
        QCoreApplication::setApplicationName("App");
        const QString got = shell::writableLocation(QStandardPaths::StandardLocation(location));
        // The names are restored before the comparison because a failing QCOMPARE returns from the
        // function at once and would leave "Org" and "App" set for later rows.
        QCoreApplication::setOrganizationName(org);
        QCoreApplication::setApplicationName(app);
        QCOMPARE(got, path);
        QCOMPARE(shell::homePath(), QString("C:\\Users\\bob"));
    }
};

// This main creates a QCoreApplication without a GUI, which is enough for the organization and
// application names used above.
QTEST_GUILESS_MAIN(TestShellFolders)
#include "tst_shellfolders.moc"
