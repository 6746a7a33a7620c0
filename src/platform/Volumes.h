#pragma once
#include "FreeBlockMap.h"
#include "Machine.h"   // DriveType
#include "WinError.h"
#include <QString>
#include <QStringList>
#include <cstdint>

// Drive and volume information, from the machine's drive map.
namespace platform::volumes {

// Makes the drives the host's mounted file systems as they are now (see Machine.h); true when
// a drive came or went.
bool refreshDrives();
uint32_t logicalDrives();                     // bit 0 = A:, as GetLogicalDrives
QStringList logicalDriveStrings();            // "C:\", "D:\", ...
int driveType(const QString &root);           // DriveType; kDriveNoRootDir for unmapped letters

struct VolumeInfo {
    QString label;
    QString fileSystem;                       // "NTFS", "FAT32", "exFAT", ...
    uint32_t serial = 0;
    uint32_t maxComponentLength = 255;
    uint32_t flags = 0;
};
// Fails for locked or not-ready drives; errorText then holds the system's message
// (the BitLocker text for a locked drive).
bool volumeInformation(const QString &root, VolumeInfo *info, QString *errorText = nullptr);

// True when the drive's file system can be reached through its root folder (what the free-space
// erasure fills; no raw access needed) and, for a file system the host mounted, that mount is
// still there (not the bare folder it was mounted on).
bool openFileSystem(const QString &root);
// Every buffered write of the drive's file system reaches its medium (also freed blocks are
// handed back once the journal commits).
bool syncFileSystem(const QString &path);
// Whether this process's writes may take the blocks a file system keeps for the administrator
// (root); those of anyone else stop short of them.
bool writesTakeRootReserve();
// True when the folder is one of the host's system folders (the host's "/" that C:\ may map
// to, /usr, ...) or maps to no host folder: nothing of the program's own goes there.
bool isHostSystemFolder(const QString &winFolder);   // the drive's root or a folder on it

// A drive's file system frozen: no write reaches it (every writer waits) until thaw() or the
// end of the object. Needs the administrator's rights.
class FrozenFileSystem {
public:
    FrozenFileSystem() = default;
    FrozenFileSystem(const FrozenFileSystem &) = delete;
    FrozenFileSystem &operator=(const FrozenFileSystem &) = delete;
    ~FrozenFileSystem() { thaw(); }
    bool freeze(const QString &root);
    bool thaw();
    bool isFrozen() const { return m_fd >= 0; }
    WinError error() const { return m_error; }

private:
    int m_fd = -1;
    WinError m_error = 0;
};

// The ranges of the drive's raw volume that its file system's block bitmap marks free (ext2/3/4
// with raw access only; freeze the file system first). False with *error otherwise.
bool freeRanges(const QString &root, QList<freeblocks::Range> *ranges, uint64_t *blockSize, QString *error);

// "\\.\C:" for drive code 2, "\\.\PHYSICALDRIVE3" for 0x83.
QString devicePathForCode(uint8_t driveCode);

} // namespace platform::volumes
