// The drives of a machine made from the host's mounted file systems: a fake host (mount table,
// sysfs-like folder, device links written here) and, as root, a loop-mounted image.
#include "FakeMachine.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/MachineHostDrives.h"
#include "platform/Volumes.h"
#include "LoopMount.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace platform;

namespace {

void writeHost(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// One line per drive: letter | host folder | file system | label | type | raw.
QString describeDrives()
{
    QStringList lines;
    for (const DriveDesc &d : Machine::current().drives())
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(d.letter).arg(d.hostRoot, d.fileSystem, d.label).arg(d.type).arg(d.rawPath);
    return lines.join(u'\n');
}

// A fake host below root: mount points in root/mnt, a sysfs-like folder and device links.
struct FakeHost {
    QString root;
    QString mounts() const { return root + "/mounts"; }
    QString mnt(const QString &name) const { return root + "/mnt/" + name; }

    void build()
    {
        for (const char *name : {"usb stick", "data", "again", "rootagain", "xfs", "exfat", "ntfs", "btrfs",
                                 "tmp", "nfs", "ssh", "new"})
            QVERIFY(QDir().mkpath(mnt(QString::fromLatin1(name))));
        writeHost(mnt("file"), "a mount on a file");
        // kvfa1: a partition of the removable disk kvfa; kvfb: a fixed disk without partitions.
        QVERIFY(QDir().mkpath(root + "/sys/devices/usb1/kvfa/kvfa1"));
        writeHost(root + "/sys/devices/usb1/kvfa/removable", "1\n");
        writeHost(root + "/sys/devices/usb1/kvfa/kvfa1/partition", "1\n");
        writeHost(root + "/sys/devices/pci0/kvfb/removable", "0\n");
        QVERIFY(QDir().mkpath(root + "/sys/class/block"));
        QVERIFY(QFile::link("../../devices/usb1/kvfa/kvfa1", root + "/sys/class/block/kvfa1"));
        QVERIFY(QFile::link("../../devices/pci0/kvfb", root + "/sys/class/block/kvfb"));
        QVERIFY(QDir().mkpath(root + "/dev/disk/by-label"));
        QVERIFY(QFile::link("../../kvfa1", root + "/dev/disk/by-label/USB\\x20STICK"));
        QVERIFY(QFile::link("../../kvfb", root + "/dev/disk/by-label/Archive"));
    }

    QByteArray line(const char *device, const QString &mountPoint, const char *type) const
    {
        QByteArray mp = QFile::encodeName(mountPoint);
        mp.replace(" ", "\\040");
        return QByteArray(device) + ' ' + mp + ' ' + type + " rw,relatime 0 0\n";
    }

    void writeTable(bool withUsb, bool withNew)
    {
        QByteArray t = line("/dev/kvfroot", "/", "ext4") + line("proc", "/proc", "proc");
        if (withNew)
            t += line("/dev/kvfj", mnt("new"), "ext2");
        t += line("tmpfs", mnt("tmp"), "tmpfs");
        if (withUsb)
            t += line("/dev/kvfa1", mnt("usb stick"), "vfat");
        t += line("/dev/kvfb", mnt("data"), "ext4") + line("/dev/kvfb", mnt("again"), "ext4")
             + line("/dev/kvfroot", mnt("rootagain"), "ext4") + line("/dev/kvfc", "/boot", "ext4")
             + line("server:/share", mnt("nfs"), "nfs4") + line("me@host:", mnt("ssh"), "fuse.sshfs")
             + line("/dev/kvfd", mnt("xfs"), "xfs") + line("/dev/kvfe", mnt("exfat"), "exfat")
             + line("/dev/kvff", mnt("ntfs"), "ntfs3") + line("/dev/kvfg", mnt("btrfs"), "btrfs")
             + line("/dev/kvfh", mnt("gone"), "ext4") + line("/dev/kvfi", mnt("file"), "ext4");
        writeHost(mounts(), t);
    }
};

QJsonObject recordedLetters(const FakeMachine &m)
{
    QFile f(m.dir() + "/machine.json");
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object().value("hostDrives").toObject().value("letters").toObject();
}

} // namespace

class TestHostDrives : public QObject {
    Q_OBJECT
private slots:
    // Local file systems become drives with their labels, file systems and kinds; pseudo,
    // network, system-folder and repeated mounts do not. Letters stay with their mount points
    // while file systems come and go, also for the next program process.
    void fakeHostMountsComeAndGo()
    {
        FakeMachine m;
        FakeHost host{m.dir() + "/host"};
        host.build();
        host.writeTable(true, false);
        m.setHostDrives(host.mounts(), host.root + "/sys", host.root + "/dev");
        m.install();

        const QString fixed = QString::number(kDriveFixed);
        auto row = [&](const char *letter, const QString &mp, const char *fs, const char *label, int type = kDriveFixed) {
            return QStringLiteral("%1|%2|%3|%4|%5|").arg(QLatin1String(letter), host.mnt(mp), QLatin1String(fs),
                                                          QLatin1String(label)).arg(type);
        };
        const QString c = QStringLiteral("C|%1|NTFS||%2|").arg(m.driveHost('C'), fixed);
        const QStringList expected{c,
                                   row("D", "usb stick", "FAT32", "USB STICK", kDriveRemovable),
                                   row("E", "data", "ext4", "Archive"),
                                   row("F", "xfs", "XFS", ""),
                                   row("G", "exfat", "exFAT", ""),
                                   row("H", "ntfs", "NTFS", ""),
                                   row("I", "btrfs", "Btrfs", "")};
        QCOMPARE(describeDrives(), expected.join(u'\n'));
        QCOMPARE(volumes::logicalDriveStrings().size(), 7);

        // The drive reaches the mounted folder both ways.
        QVERIFY(fs::writeAll("E:\\Report.txt", "on the data disk"));
        QVERIFY(QFile::exists(host.mnt("data") + "/Report.txt"));
        QCOMPARE(Machine::current().fromHost(host.mnt("usb stick") + "/a.txt"), QStringLiteral("D:\\a.txt"));
        QCOMPARE(recordedLetters(m).value(host.mnt("usb stick")).toString(), QStringLiteral("D"));

        // The stick is pulled and another disk comes: D: stays the stick's.
        host.writeTable(false, true);
        QVERIFY(volumes::refreshDrives());
        QVERIFY(!Machine::current().drive('D'));
        QVERIFY(!fs::exists("D:\\"));
        QCOMPARE(Machine::current().drive('E')->hostRoot, host.mnt("data"));
        QCOMPARE(Machine::current().drive('J')->hostRoot, host.mnt("new"));
        QCOMPARE(Machine::current().drive('J')->fileSystem, QStringLiteral("ext2"));
        QVERIFY(!volumes::refreshDrives());   // nothing changed since

        // The stick comes back; the next process (a new load) keeps every letter.
        host.writeTable(true, true);
        QVERIFY(volumes::refreshDrives());
        QCOMPARE(Machine::current().drive('D')->hostRoot, host.mnt("usb stick"));
        Machine::load(m.dir());
        QCOMPARE(Machine::current().drive('D')->hostRoot, host.mnt("usb stick"));
        QCOMPARE(Machine::current().drive('J')->hostRoot, host.mnt("new"));
        QCOMPARE(recordedLetters(m).size(), 7);
    }

    // Letters of mount points that are gone are taken again only once every letter has been given.
    void lettersRunOut()
    {
        using hostdrives::HostVolume;
        QHash<QString, QString> recorded;
        for (char c = 'D'; c <= 'Z'; ++c)
            recorded.insert(QStringLiteral("/media/old%1").arg(c), QString(QChar::fromLatin1(c)));
        recorded.insert("/media/here", "F");
        QList<HostVolume> volumes(2);
        volumes[0].mountPoint = "/media/new";
        volumes[1].mountPoint = "/media/here";
        QList<QChar> letters;
        QVERIFY(hostdrives::assignLetters(volumes, "CE", &recorded, &letters));
        QCOMPARE(letters, (QList<QChar>{u'D', u'F'}));   // E: is the description's own
        QCOMPARE(recorded.value("/media/new"), QStringLiteral("D"));
        QVERIFY(!recorded.contains("/media/oldD"));
    }

    // A real file system: an ext4 image with a label, loop-mounted while the machine runs. It
    // appears at the next drive list with its label, kind and block device (never for a device
    // that holds the user's data) and is gone after it is unmounted.
    void loopMountedImage()
    {
        if (!loopmount::isRoot())
            QSKIP("needs root for loop mounts");
        FakeMachine m;
        m.setHostDrives({});
        m.install();
        const QString image = m.dir() + "/disk.img", folder = m.dir() + "/mnt";
        QVERIFY(QDir().mkpath(folder));
        QString error;
        QVERIFY2(loopmount::makeExt4Image(image, 64 << 20, &error), qPrintable(error));
        QCOMPARE(loopmount::run({loopmount::toolPath("e2label"), image, "KVF TEST"}), 0);
        auto find = [&]() -> const DriveDesc * {
            for (const DriveDesc &d : Machine::current().drives())
                if (d.hostRoot == folder)
                    return &d;
            return nullptr;
        };
        QVERIFY(!find());
        loopmount::Mount mount;
        if (!mount.mount(image, folder, &error))
            QSKIP(qPrintable("loop mounts are not possible here: " + error));
        QVERIFY(volumes::refreshDrives());
        const DriveDesc *d = find();
        QVERIFY(d);
        QCOMPARE(d->label, QStringLiteral("KVF TEST"));
        QCOMPARE(d->fileSystem, QStringLiteral("ext4"));
        QCOMPARE(d->type, int(kDriveFixed));
        QVERIFY2(d->rawPath.startsWith("/dev/loop"), qPrintable(d->rawPath));
        QVERIFY(d->letter >= u'D');
        const QString root = QStringLiteral("%1:\\").arg(d->letter);
        uint64_t freeBytes = 0, total = 0, totalFree = 0;
        QVERIFY(fs::diskFreeSpace(root, &freeBytes, &total, &totalFree));
        QVERIFY(total > 50ull << 20 && total <= 64ull << 20);
        QVERIFY(fs::writeAll(root + "kept.txt", "x"));
        QVERIFY(QFile::exists(folder + "/kept.txt"));

        // The device that holds the user's data is never offered raw.
        bool listed = false;
        for (const hostdrives::HostVolume &v : hostdrives::scan({}, {folder + "/home/alice"})) {
            if (v.mountPoint == folder) {
                listed = true;
                QVERIFY(v.raw.isEmpty());
            }
        }
        QVERIFY(listed);

        QVERIFY2(mount.unmount(&error), qPrintable(error));
        QVERIFY(volumes::refreshDrives());
        QVERIFY(!find());
        QVERIFY(!fs::exists(root));
    }
};

QTEST_GUILESS_MAIN(TestHostDrives)
#include "tst_hostdrives.moc"
