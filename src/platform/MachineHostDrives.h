#pragma once
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The local file systems the host has mounted, as drives of the machine description.
namespace platform::hostdrives {

// Where the host tells about its mounts (a test points these at files of its own).
struct HostView {
    QString mounts = QStringLiteral("/proc/self/mounts");
    QString sys = QStringLiteral("/sys");   // block devices, their removable flags
    QString dev = QStringLiteral("/dev");   // disk/by-label links
};

struct HostVolume {
    QString mountPoint;         // host folder
    QString device;             // the source the mount table names
    QString fileSystem;         // "ext4", "XFS", "Btrfs", "FAT32", "exFAT", "NTFS", ...
    QString label;
    bool removable = false;     // the kernel's removable flag of the disk
    QString raw;                // block device for raw access, "" when none
    quint32 serial = 0;
};

// The mounted local file systems in the order of the mount table, one per device: none for
// the root's device, none mounted in the host's system folders, no pseudo or network file
// systems. The device that holds one of systemPaths (the root, the user's data) is never raw.
QList<HostVolume> scan(const HostView &view, const QStringList &systemPaths);

// One letter per volume (QChar() when none is left). A mount point keeps the letter recorded
// for it; a new one takes the first letter from D: that neither `taken` nor any record holds,
// else one recorded for a mount point that is not mounted now. *recorded (mount point ->
// letter) gets the new choices; true when it changed.
// The id a mounted folder's file system gives the drive's serial (0 when unreadable), and
// whether the folder is the root of a mount of its own.
quint32 fileSystemId(const QString &folder);
bool isMountRoot(const QString &folder);

bool assignLetters(const QList<HostVolume> &volumes, const QString &taken, QHash<QString, QString> *recorded,
                   QList<QChar> *letters);

} // namespace platform::hostdrives
