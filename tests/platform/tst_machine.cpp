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
#include <QtTest>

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
        const auto host = Machine::current().toHost("d:\\DOCS\\report.txt");
        QVERIFY(host);
        QCOMPARE(*host, m.driveHost('D') + "/Docs/Report.TXT");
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
        QCOMPARE(*Machine::current().toHost("C:\\SharedNot\\c.txt"), m.driveHost('C') + "/SharedNot/c.txt");
        QCOMPARE(Machine::current().fromHost(inner + "/b.txt"), QString("C:\\Shared\\Deep\\b.txt"));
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
            f.resize(1 << 20);
        }
        FakeMachine m;
        m.addDrive('D', "FAT32", "Data");
        FakeMachine::Drive e;
        e.letter = 'E';
        e.raw = image;
        e.label = "Backup";
        m.addDrive(e);
        m.addProfile("bob");
        m.setShellFolder("Personal", "D:\\Documents");
        m.setFact("buildNumber", 19045);
        m.setElevated(true);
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
        QVERIFY(!fs::moveFile("D:\\b.txt", "D:\\Documents\\a.txt"));
        QCOMPARE(m.readFile("D:\\Documents\\a.txt"), QByteArray("alpha"));

        // Raw volume: sector I/O under the lock
        File vol;
        QVERIFY(vol.open("\\\\.\\E:", File::ReadWrite, File::OpenExisting));
        QVERIFY(vol.lockVolume());
        const QByteArray sector(512, 'S');
        QVERIFY(vol.writeAt(512, sector.constData(), 512));
        vol.close();
        QFile raw(image);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll().mid(512, 512), sector);

        // Registry views and the settings adapter over the same store
        RegKey key;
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
        SingleInstance one("whole-machine"), two("whole-machine");
        QVERIFY(one.tryAcquire());
        QVERIFY(!two.tryAcquire());
        QString plain;
        QVERIFY(secrets::unprotect(secrets::protect("pw"), &plain));
        QCOMPARE(plain, QString("pw"));
        QVERIFY(desktop::openUrl(QUrl("https://example.invalid/help")));
        QCOMPARE(desktop::openedUrls().value(0), QString("https://example.invalid/help"));
    }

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
        QCOMPARE(winpath::clean(path), clean);
        QCOMPARE(winpath::parent(path), parent);
        QCOMPARE(winpath::fileName(winpath::clean(path)), name);
    }
};

QTEST_GUILESS_MAIN(TestMachine)
#include "tst_machine.moc"
