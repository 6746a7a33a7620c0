/*
 * Checks what the volume calls report for a machine with a drive of each awkward kind: removable
 * without a medium, locked, unformatted and remote, beside ordinary ones. driveMachine() sets up
 * that machine, and the drive tests build it afresh for each case, so no state passes between
 * them. Failures are judged by the last error code together with the message text. The device path
 * test needs no machine, as it only turns a number into a path.
 */
#include "FakeMachine.h"
#include "platform/Machine.h"
#include "platform/Volumes.h"
#include <QTest>

using namespace platform;
namespace vol = platform::volumes;

namespace {
void driveMachine(FakeMachine &m)
{
    m.addDrive('D', "FAT32", "Data");
    FakeMachine::Drive e;
    e.letter = 'E';
    e.type = kDriveRemovable;
    e.notReady = true;
    FakeMachine::Drive f;
    f.letter = 'F';
    f.locked = true;
    FakeMachine::Drive g;
    g.letter = 'G';
    g.fileSystem = "RAW";
    FakeMachine::Drive z;
    z.letter = 'Z';
    z.type = kDriveRemote;
    z.label = "Share";
    // Z goes in before E, F and G, so the lists below show order by letter, not by time of adding.
    m.addDrive(z).addDrive(e).addDrive(f).addDrive(g);
    m.install();
}
} // namespace

class TestVolumes : public QObject {
    Q_OBJECT
private slots:
    void driveStringsAndTypes()
    {
        FakeMachine m;
        driveMachine(m);
        // One bit for each letter, A being bit 0: C to G are bits 2 to 6, which make 0x7C, and Z
        // is bit 25, which makes 0x02000000.
        QCOMPARE(vol::logicalDrives(), uint32_t(0x0200007C));
        QCOMPARE(vol::logicalDriveStrings(), QStringList({"C:\\", "D:\\", "E:\\", "F:\\", "G:\\", "Z:\\"}));
        QCOMPARE(vol::driveType("C:\\"), int(kDriveFixed));
        // Lower case and a missing backslash are accepted here, but a folder below the root is
        // not.
        QCOMPARE(vol::driveType("c:"), int(kDriveFixed));
        QCOMPARE(vol::driveType("E:\\"), int(kDriveRemovable));
        QCOMPARE(vol::driveType("Z:\\"), int(kDriveRemote));
        QCOMPARE(vol::driveType("Q:\\"), int(kDriveNoRootDir));
        QCOMPARE(vol::driveType("C:\\Windows"), int(kDriveNoRootDir));
        QCOMPARE(vol::driveType(""), int(kDriveNoRootDir));
    }

    void volumeInformation_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileSystem");
        QTest::addColumn<uint>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("unnamed NTFS") << "C:\\" << true << "" << "NTFS" << 0u << "";
        QTest::newRow("named FAT32") << "d:\\" << true << "Data" << "FAT32" << 0u << "";
        QTest::newRow("network") << "Z:\\" << true << "Share" << "NTFS" << 0u << "";
        QTest::newRow("not ready") << "E:\\" << false << "" << "" << uint(kErrorNotReady) << "The device is not ready.";
        QTest::newRow("locked") << "F:\\" << false << "" << "" << uint(kErrorFveLockedVolume)
                                << "This drive is locked by BitLocker Drive Encryption";
        QTest::newRow("unformatted") << "G:\\" << false << "" << "" << uint(kErrorUnrecognizedVolume) << "recognized file system";
        QTest::newRow("unmapped") << "Q:\\" << false << "" << "" << uint(kErrorPathNotFound) << "";
        QTest::newRow("not a root") << "C:\\Windows" << false << "" << "" << 144u << "";
        // Stricter than driveType(): the volume query wants the backslash after the colon.
        QTest::newRow("no backslash") << "C:" << false << "" << "" << uint(kErrorInvalidName) << "";
    }
    void volumeInformation()
    {
        QFETCH(QString, root);
        QFETCH(bool, ok);
        QFETCH(QString, label);
        QFETCH(QString, fileSystem);
        QFETCH(uint, error);
        QFETCH(QString, text);
        FakeMachine m;
        driveMachine(m);
        vol::VolumeInfo info;
        // Filled beforehand, so that a successful call has to clear it and cannot pass by leaving
        // it alone.
        QString message = "stale";
        QCOMPARE(vol::volumeInformation(root, &info, &message), ok);
        // Read straight after the call, before another platform call can set a new error.
        QCOMPARE(uint(lastError()), error);
        if (ok) {
            QCOMPARE(info.label, label);
            QCOMPARE(info.fileSystem, fileSystem);
            QVERIFY(info.flags != 0);
            // The machine derives the serial from the capital letter: "d:\" gives 0x1000 + 0x44 =
            // 0x1044, the same as "D:\" would.
            QCOMPARE(info.serial, uint32_t(0x1000 + root.at(0).toUpper().unicode()));
            QVERIFY(message.isEmpty());
        } else {
            QVERIFY(message.contains(text, Qt::CaseInsensitive));
        }
    }

    void devicePaths_data()
    {
        // Codes from 0 name drive letters, codes from 0x80 physical disks: 0x83 - 0x80 is disk 3,
        // and the highest byte, 0xFF, is disk 127.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("path");
        QTest::newRow("A") << 0 << "\\\\.\\A:";
        QTest::newRow("C") << 2 << "\\\\.\\C:";
        QTest::newRow("Z") << 25 << "\\\\.\\Z:";
        QTest::newRow("disk 0") << 0x80 << "\\\\.\\PHYSICALDRIVE0";
        QTest::newRow("disk 3") << 0x83 << "\\\\.\\PHYSICALDRIVE3";
        QTest::newRow("disk 127") << 0xFF << "\\\\.\\PHYSICALDRIVE127";
    }
    void devicePaths()
    {
        QFETCH(int, code);
        QFETCH(QString, path);
        QCOMPARE(vol::devicePathForCode(uint8_t(code)), path);
    }
};

QTEST_GUILESS_MAIN(TestVolumes)
#include "tst_volumes.moc"
