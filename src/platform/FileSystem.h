#pragma once
#include "WinError.h"
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

// File and folder operations on Windows-form paths, through the machine's drive map.
// Every call sets lastError() to a Windows code. Links are never followed: a symbolic
// link is reported as a link (kAttrReparsePoint) and only the link itself is changed.
// Whatever the callers decide, writes, renames and deletes that reach the host's own
// system folders (/usr, /etc, /boot, /var, /proc, /sys, /dev, /bin, /sbin, /lib*, /opt, /srv,
// /run, /snap, and "/" itself) fail with kErrorAccessDenied, also when reached through a link.
// The file is judged as well as the path: the content of a file with other names (hard links),
// which may lie in those folders, is never written or truncated.
// Attributes live in the machine's state folder; new files read kAttrArchive.
namespace platform::fs {

enum Attr : uint32_t {
    kAttrReadOnly = 0x1, kAttrHidden = 0x2, kAttrSystem = 0x4, kAttrDirectory = 0x10,
    kAttrArchive = 0x20, kAttrNormal = 0x80, kAttrReparsePoint = 0x400,
    kInvalidAttributes = 0xFFFFFFFFu,
};

struct DirEntry {
    QString name;          // no "." or ".."
    uint32_t attributes = 0;
    uint64_t size = 0;
    QDateTime lastWrite;
    bool mountPoint = false;   // a folder where another file system or a mount of the host begins
    bool described = false;    // that folder is a mount of the machine's description (a host folder it maps)
    bool isLink() const { return attributes & kAttrReparsePoint; }
    bool isDir() const { return (attributes & kAttrDirectory) && !isLink(); }
};

uint32_t attributes(const QString &path);                 // kInvalidAttributes when missing
bool setAttributes(const QString &path, uint32_t attrs);
bool exists(const QString &path);
bool isFile(const QString &path);                         // regular file (not a link)
bool isDir(const QString &path);                          // real folder (not a link)
bool isLink(const QString &path);
// The text a symbolic link holds (never followed); "" when path is no link.
QString linkText(const QString &path);
int64_t fileSize(const QString &path);                    // -1 on failure
// Names of the file (hard links; 1 for a folder or link); 0 on failure. A file with more than one
// opens for reading only: its other names may be anywhere on the host.
uint32_t linkCount(const QString &path);
QDateTime lastWriteTime(const QString &path);

// Parent must exist. ownerOnly: only the current user may list, enter or change the folder.
bool createDirectory(const QString &path, bool ownerOnly = false);
bool createDirectories(const QString &path);
bool removeDirectory(const QString &path);                // empty folders only (kErrorDirNotEmpty)
bool deleteFile(const QString &path);                     // fails on read-only files; removes a link itself
// Renames without ever replacing an existing target (kErrorAlreadyExists); writeThrough syncs the folder.
bool moveFile(const QString &from, const QString &to, bool writeThrough = true);
// Renames a file over an existing file of the target name in one step (the old file is gone
// only once the new one is in place; a link there is replaced itself). A folder, or a
// read-only file, at the target is never replaced (kErrorAccessDenied). Syncs the folder.
bool moveFileReplacing(const QString &from, const QString &to);
// Records a rename (empty target = delete) for the next restart; needs elevation.
bool moveFileAtReboot(const QString &from, const QString &to);
struct PendingRename { QString from, to; };
QList<PendingRename> pendingRenames();

// Entries of a folder, sorted by name without case; empty with lastError() set on failure.
QList<DirEntry> listDirectory(const QString &path, bool *ok = nullptr);
// The same for a walk that needs only kinds and sizes: attributes hold only kAttrDirectory and
// kAttrReparsePoint (kAttrNormal for a file), no hidden or system bits, no times; much cheaper.
QList<DirEntry> listDirectoryKinds(const QString &path, bool *ok = nullptr);

// True when a host path (as a drop names it) begins with one of the 26 Unix and macOS system
// folders ("/bin", "/etc", "/usr", "/private/var/db", ...): exact case, a textual prefix, so
// "/usrdata" counts too.
bool isHostSystemFolderPath(const QString &hostPath);

// 8.3 short form of an existing path ("" when the machine has short names off).
QString shortPathName(const QString &path);

// Whole-file helpers for small files (lists, logs, task files).
bool readAll(const QString &path, QByteArray *out);
bool writeAll(const QString &path, const QByteArray &data);   // create or truncate
// Replaces the whole content at once (a list the program keeps for itself): the data goes to a
// new file beside it, reaches the medium and then takes the file's name. Any failure (a full
// volume, a read-only file, a folder or link at the name) leaves the file as it was.
bool replaceAll(const QString &path, const QByteArray &data);
bool append(const QString &path, const QByteArray &data);

// False when the volume holding path never overwrites a file's data in place (copy-on-write
// file systems such as btrfs): what a file held stays on the medium until its blocks are reused.
bool overwritesInPlace(const QString &path);

// Free and total bytes of the volume holding path (drive quota when the drive has one).
bool diskFreeSpace(const QString &path, uint64_t *freeToCaller, uint64_t *total, uint64_t *totalFree);

// Host path behind a Windows path, for the few layer users that need a host file (e.g. QFile in
// tests); "" when unmapped. Program code outside src/platform never uses it.
QString hostPath(const QString &path);

} // namespace platform::fs
