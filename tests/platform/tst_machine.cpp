/*
 * Checks the Windows-like machine that the layer shows on top of host folders. The machine tests
 * set up a FakeMachine, or a default machine on disk, make it Machine::current(), and then work
 * with Windows paths through the layer. The outcome is compared with what lies on the host, so
 * both the answer and the place of the bytes are checked. Drives, profiles and registry text are
 * set before install(), while some mounts and a drive root change afterwards and must take effect
 * at once. The last test needs no machine and takes paths apart as text.
 */
#include "FakeMachine.h"
#include "platform/Machine.h"
#include "platform/Desktop.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/HostSystem.h"
#include "platform/ProcessRunner.h"
#include "platform/ProtectedData.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/ShellFolders.h"
#include "platform/SingleInstance.h"
#include "platform/Volumes.h"
#include "platform/WinPath.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace platform;

class TestMachine : public QObject {
    Q_OBJECT
private slots:
    void mapsPathsWithoutCase()
    {
        FakeMachine m;
        m.addDrive('D', "FAT32", "Data");
        m.install();
        m.writeFile("D:\\Docs\\Report.TXT", "x");
        // The host tells upper from lower case, so the answer must carry the names as they are on
        // disk: a path ending in "docs/report.txt" would not open there.
        const auto host = Machine::current().toHost("d:\\DOCS\\report.txt");
        QVERIFY(host);
        QCOMPARE(*host, m.driveHost('D') + "/Docs/Report.TXT");
        // No drive Q was added. The result is then an empty optional, which is why the test checks
        // host before it takes the value out.
        QVERIFY(!Machine::current().toHost("Q:\\x"));
        QCOMPARE(Machine::current().fromHost(m.driveHost('D') + "/Docs"), QString("D:\\Docs"));
    }

    // A mounted folder takes its part of the drive, the longest prefix first, both ways.
    void mountsTakeTheirPartOfTheDrive()
    {
        FakeMachine m;
        const QString outer = m.dir() + "/outer", inner = m.dir() + "/inner";
        QVERIFY(QDir().mkpath(outer) && QDir().mkpath(inner));
        m.addMount('C', "Shared", outer).addMount('C', "Shared\\Deep", inner);
        m.install();
        QCOMPARE(*Machine::current().toHost("C:\\shared\\a.txt"), outer + "/a.txt");
        QCOMPARE(*Machine::current().toHost("C:\\Shared\\DEEP\\b.txt"), inner + "/b.txt");
        // A prefix counts only up to the end of a name: "SharedNot" begins with "Shared" but is a
        // folder of its own on the drive.
        QCOMPARE(*Machine::current().toHost("C:\\SharedNot\\c.txt"), m.driveHost('C') + "/SharedNot/c.txt");
        QCOMPARE(Machine::current().fromHost(inner + "/b.txt"), QString("C:\\Shared\\Deep\\b.txt"));

        // Folders are made below the mounted one; the folder above it is no host folder's.
        QVERIFY(fs::createDirectories("C:\\Shared\\Deep\\x\\y"));
        QVERIFY(QFileInfo(inner + "/x/y").isDir());
        // Added after install(), and with a parent, Team, that exists nowhere on the host. Making
        // the folders has to pass over Team without creating it in the drive's host folder.
        m.addMount('C', "Team\\Files", outer);
        QVERIFY(fs::createDirectories("C:\\Team\\Files\\New"));
        QVERIFY(QFileInfo(outer + "/New").isDir());
        QVERIFY(!QFileInfo::exists(m.driveHost('C') + "/Team"));
    }

    // A read-only program folder: names are looked for in the user's folder first, then in
    // the program folder; whatever the program writes goes to the user's folder, and nothing
    // in the program folder can be changed.
    void programFolderReadOnlyWithUserWrites()
    {
        FakeMachine m;
        const QString program = m.dir() + "/prefix/lib/kvf", data = m.dir() + "/home/data/program";
        QVERIFY(QDir().mkpath(program + "/Images") && QDir().mkpath(program + "/Translation/DE"));
        for (const QString &f : {program + "/Images/logo.ico", program + "/Translation/DE/LANG_DE.qm"}) {
            QFile out(f);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("shipped");
        }
        // The user's folder comes first and the shipped one second. Together they form the one
        // folder that programDir() names.
        m.setProgramData(data, program);
        m.install();
        const QString dir = Machine::current().programDir();
        QCOMPARE(dir, m.programDir());
        // In Qt's permission bits 0x0070 is the group and 0x0007 is everyone else, so an empty
        // result means neither has any access.
        QCOMPARE(QFileInfo(data).permissions() & 0x0077, QFileDevice::Permissions());   // owner only

        QByteArray read;
        // Neither name is spelled as on disk, and the user's folder has no such file yet, so this
        // read must fall through to the shipped folder.
        QVERIFY(fs::readAll(dir + "\\images\\LOGO.ico", &read));
        QCOMPARE(read, QByteArray("shipped"));
        // A folder, a whole file and an append to a file not there yet are three ways of creating
        // something. Each must end in the user's folder.
        QVERIFY(fs::createDirectories(dir + "\\KVFTask"));
        QVERIFY(fs::writeAll(dir + "\\KVFTask\\Nightly", "C:\\a.txt\r\n"));
        QVERIFY(fs::append(dir + "\\args_path", "launch\n"));
        QVERIFY(fs::createDirectories(dir + "\\KVLOGFILE"));
        QVERIFY(QFile::exists(data + "/KVFTask/Nightly") && QFile::exists(data + "/args_path")
                && QFileInfo(data + "/KVLOGFILE").isDir());
        // Going back from the host, both folders give the same Windows folder, so the program
        // never sees that there are two.
        QCOMPARE(Machine::current().fromHost(data + "/KVFTask/Nightly"), dir + "\\KVFTask\\Nightly");
        QCOMPARE(Machine::current().fromHost(program + "/Images"), dir + "\\Images");

        // Shipped names stay as shipped, whichever way they are reached.
        const QString hostLogo = "C:" + QString(program + "/Images/logo.ico").replace(u'/', u'\\');
        // With C: at the host's root the shipped icon has a second Windows name, the full host
        // path written with backslashes. The ban on changes must hold for the file itself, not
        // just for paths that begin with the program folder.
        m.setDriveHost('C', "/");
        for (const QString &logo : {dir + "\\Images\\logo.ico", hostLogo}) {
            // The error is checked straight after the first refusal, before the delete and the
            // move can set another one.
            QVERIFY(!fs::writeAll(logo, "changed"));
            QCOMPARE(lastError(), kErrorAccessDenied);
            QVERIFY(!fs::deleteFile(logo));
            QVERIFY(!fs::moveFile(logo, dir + "\\logo.old"));
        }
        // Shipped folders take no new names either, although the top of the program folder does,
        // as KVFTask above shows.
        QVERIFY(!fs::writeAll(dir + "\\Translation\\DE\\extra.qm", "x"));
        QVERIFY(!fs::createDirectories(dir + "\\Images\\More"));
        // The listing includes hidden entries, so a leftover temporary file would show up too.
        // QDir sorts by name, which gives the order of the expected list.
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"Images", "Translation"}));
        QFile logo(program + "/Images/logo.ico");
        QVERIFY(logo.open(QIODevice::ReadOnly));
        QCOMPARE(logo.readAll(), QByteArray("shipped"));

        // The user's folder reached by another name (the home folder's) is read, never changed,
        // nor is anything beside it; what the program writes there goes by the program folder.
        m.addMount('C', "Users\\alice\\data", m.dir() + "/home/data");
        // The same bytes written above as KVFTask\Nightly are now reached through the mounted home
        // folder: reading works, but delete and write are refused there.
        QVERIFY(fs::readAll("C:\\Users\\alice\\data\\program\\KVFTask\\Nightly", &read));
        QVERIFY(!fs::deleteFile("C:\\Users\\alice\\data\\program\\KVFTask\\Nightly"));
        QVERIFY(!fs::writeAll("C:\\Users\\alice\\data\\program\\IgnoreFileList", "0|C:\\x"));
        QVERIFY(!fs::writeAll("C:\\Users\\alice\\data\\machine.json", "{}"));
        QVERIFY(QFile::exists(data + "/KVFTask/Nightly") && !QFile::exists(data + "/IgnoreFileList"));
        // The file name refused three checks earlier is accepted here, because this time the path
        // goes by the program folder.
        QVERIFY(fs::writeAll(dir + "\\IgnoreFileList", "1|C:\\x\r\n"));

        // A name the user's folder holds comes from there first.
        QVERIFY(QDir().mkpath(data + "/Images"));
        // This file and its folder are made directly on the host, since the layer refuses new
        // names inside a shipped folder.
        QFile own(data + "/Images/logo.ico");
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("own");
        // QFile buffers what is written. Without the close, the layer could still find an empty
        // file.
        own.close();
        QVERIFY(fs::readAll(dir + "\\Images\\logo.ico", &read));
        QCOMPARE(read, QByteArray("own"));
    }

    // The default machine of a user: the host's root as C:, the home folder as the profile,
    // the host's mounted file systems, and the program folder kept in the user's data folder.
    void defaultMachineFromTheHost()
    {
        QTemporaryDir home;
        const QString dir = home.path() + "/share/KestrovaFileEraser/machine";
        // The order matters: createDefault() writes the machine's files into dir, and load() then
        // reads them and makes the machine current.
        Machine::createDefault(dir);
        Machine::load(dir);
        const Machine &m = Machine::current();
        QVERIFY(m.drive('C'));
        QCOMPARE(m.drive('C')->hostRoot, QStringLiteral("/"));
        QVERIFY(m.drive('C')->rawPath.isEmpty());
        QCOMPARE(m.programDir(), QStringLiteral("C:\\Program Files\\Kestrova File Eraser"));
        // The program's data folder is a sibling of the machine folder:
        // ".../KestrovaFileEraser/machine" gives ".../KestrovaFileEraser/program".
        QCOMPARE(m.programDataDir(), home.path() + "/share/KestrovaFileEraser/program");
        for (const QString &d : {home.path() + "/share/KestrovaFileEraser", dir, m.programDataDir()})
            QCOMPARE(QFileInfo(d).permissions() & 0x0077, QFileDevice::Permissions());
        // The test has created neither KVFTask nor Job. Mapping still answers, with the place in
        // the user's folder where a write would go.
        QCOMPARE(*m.toHost("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Job"),
                 m.programDataDir() + "/KVFTask/Job");
        QFile json(dir + "/machine.json");
        QVERIFY(json.open(QIODevice::ReadOnly));
        QVERIFY(QJsonDocument::fromJson(json.readAll()).object().value("hostDrives").isObject());

        // The registry lists the user's profile, once.
        RegKey entry;
        QCOMPARE(entry.open(Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\" + m.userSid()),
                 kErrorSuccess);
        RegValue value;
        // The value keeps %SystemDrive% unexpanded, so its type has to be the expandable string.
        // Readers expand it themselves.
        QCOMPARE(entry.queryValue("ProfileImagePath", &value), kErrorSuccess);
        QCOMPARE(value.type, uint32_t(kRegExpandSz));
        QCOMPARE(RegKey::stringFromData(value.data), "%SystemDrive%\\Users\\" + m.userName());
        // A second call on a folder already set up must not enter the profile again. The count
        // below is taken over the raw text of the file, so even a separate section for the parent
        // key would make it two.
        Machine::createDefault(dir);
        QFile reg(dir + "/registry.reg");
        QVERIFY(reg.open(QIODevice::ReadOnly));
        QCOMPARE(reg.readAll().count("ProfileList"), 1);
    }


    // One machine with two drives, two profiles, a seeded registry and special folders,
    // reached only through the layer's own interface.
    void wholeMachineThroughTheLayer()
    {
        QTemporaryDir images;
        const QString image = images.path() + "/e.img";
        {
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One mebibyte, that is 2048 sectors of 512 bytes. The block closes the file before
            // the machine takes it as a drive.
            f.resize(1 << 20);
        }
        FakeMachine m;
        m.addDrive('D', "FAT32", "Data");
        FakeMachine::Drive e;
        e.letter = 'E';
        // This drive is backed by an image file, which is what lets the test open it as \\.\E:
        // further down.
        e.raw = image;
        e.label = "Backup";
        m.addDrive(e);
        m.addProfile("bob");
        m.setShellFolder("Personal", "D:\\Documents");
        m.setFact("buildNumber", 19045);
        m.setElevated(true);
        // The Vendor key is placed only under WOW6432Node, so the 32-bit and 64-bit views must
        // answer differently. Backslashes are doubled once for C++ and once for the registry text:
        // the stored value is C:\x86.
        m.seedRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Vendor]\n\"Path\"=\"C:\\\\x86\"\n"
                       "[HKEY_CURRENT_USER\\Software\\Korvane]\n\"Count\"=dword:00000007\n");
        m.install();

        // Drives and volumes
        QCOMPARE(volumes::logicalDriveStrings(), QStringList({"C:\\", "D:\\", "E:\\"}));
        volumes::VolumeInfo info;
        QVERIFY(volumes::volumeInformation("D:\\", &info));
        QCOMPARE(info.fileSystem, QString("FAT32"));
        QCOMPARE(volumes::driveType("Q:\\"), int(kDriveNoRootDir));

        // Files, attributes, no-replace rename
        QVERIFY(fs::createDirectories("D:\\Documents"));
        QVERIFY(fs::writeAll("D:\\Documents\\a.txt", "alpha"));
        QVERIFY(fs::setAttributes("D:\\Documents\\a.txt", fs::kAttrHidden));
        QVERIFY(fs::attributes("d:\\DOCUMENTS\\A.TXT") & fs::kAttrHidden);
        QVERIFY(fs::writeAll("D:\\b.txt", "beta"));
        // The target exists, so the move must fail and leave its contents alone. A plain host
        // rename would replace it silently.
        QVERIFY(!fs::moveFile("D:\\b.txt", "D:\\Documents\\a.txt"));
        QCOMPARE(m.readFile("D:\\Documents\\a.txt"), QByteArray("alpha"));

        // Raw volume: sector I/O under the lock
        File vol;
        QVERIFY(vol.open("\\\\.\\E:", File::ReadWrite, File::OpenExisting));
        QVERIFY(vol.lockVolume());
        const QByteArray sector(512, 'S');
        // Offset and length are whole sectors, as raw volume access requires. This fills the
        // second sector, bytes 512 to 1023, which is the part compared below.
        QVERIFY(vol.writeAt(512, sector.constData(), 512));
        vol.close();
        QFile raw(image);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll().mid(512, 512), sector);

        // Registry views and the settings adapter over the same store
        RegKey key;
        // The 32-bit view leads SOFTWARE\Vendor to WOW6432Node\Vendor and finds it. The 64-bit
        // view looks at the plain path, where nothing was seeded.
        QCOMPARE(key.open(Hive::LocalMachine, "SOFTWARE\\Vendor", kKeyRead, RegView::View32), kErrorSuccess);
        QCOMPARE(RegKey().open(Hive::LocalMachine, "SOFTWARE\\Vendor", kKeyRead, RegView::View64), kErrorFileNotFound);
        Settings settings("HKEY_CURRENT_USER\\Software\\Korvane");
        QCOMPARE(settings.value("Count").toInt(), 7);

        // Profiles, special folders, environment, facts
        QCOMPARE(Machine::current().profiles().size(), 2);
        QCOMPARE(shell::folderPath(Csidl::Personal), QString("D:\\Documents"));
        QCOMPARE(shell::homePath(), QString("C:\\Users\\alice"));
        QCOMPARE(env::expand("%SystemRoot%\\x"), QString("C:\\Windows\\x"));
        QCOMPARE(host::windowsBuildNumber(), 19045u);

        // Programs, single instance, secrets, desktop
        const RunResult r = ProcessRunner::run("systeminfo", {}, 5000);
        QVERIFY(r.started && r.standardOutput.contains("OS Name"));
        // Both objects use one key within the same process. The second must be refused while the
        // first is still alive and holding it.
        SingleInstance one("whole-machine"), two("whole-machine");
        QVERIFY(one.tryAcquire());
        QVERIFY(!two.tryAcquire());
        QString plain;
        QVERIFY(secrets::unprotect(secrets::protect("pw"), &plain));
        QCOMPARE(plain, QString("pw"));
        QVERIFY(desktop::openUrl(QUrl("https://example.invalid/help")));
        // value(0) gives an empty string when the list is empty, so a missing entry fails the
        // comparison instead of stopping the program.
        QCOMPARE(desktop::openedUrls().value(0), QString("https://example.invalid/help"));
    }

    // A root has neither parent nor name. The parent of a top-level entry keeps its backslash
    // ("D:\"), and a parent loses the long-path prefix that clean() keeps.
    void winPathParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << "C:/Users/alice/a.b.txt" << "C:\\Users\\alice\\a.b.txt" << "C:\\Users\\alice" << "a.b.txt";
        QTest::newRow("dots") << "C:\\a\\.\\b\\..\\c\\" << "C:\\a\\c" << "C:\\a" << "c";
        QTest::newRow("root") << "C:\\" << "C:\\" << "" << "";
        QTest::newRow("top") << "D:\\x" << "D:\\x" << "D:\\" << "x";
        QTest::newRow("long") << "\\\\?\\C:\\x\\y" << "\\\\?\\C:\\x\\y" << "C:\\x" << "y";
        QTest::newRow("unc") << "\\\\srv\\share\\d\\f" << "\\\\srv\\share\\d\\f" << "\\\\srv\\share\\d" << "f";
    }
    void winPathParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, clean);
        QFETCH(QString, parent);
        QFETCH(QString, name);
        // clean() and parent() get the path as written, and fileName() gets the cleaned one. In
        // the "dots" row "." drops out, "b\.." cancels and the last backslash goes, which leaves
        // C:\a\c and the name c.
        QCOMPARE(winpath::clean(path), clean);
        QCOMPARE(winpath::parent(path), parent);
        QCOMPARE(winpath::fileName(winpath::clean(path)), name);
    }
};

QTEST_GUILESS_MAIN(TestMachine)
#include "tst_machine.moc"
