/*
 * Answers Windows-style drive questions from the machine's drive map and works on the Linux file
 * systems behind the drives. A root such as "C:\" is reduced to its letter by rootLetter, and the
 * letter finds the drive's description. Calls that touch the file system go on through
 * fileSystemFolder, which checks that the drive is reachable, and openFolder, which yields a
 * descriptor for syncing or freezing. Most failures are left in the thread's last error;
 * freeRanges gives text instead, and FrozenFileSystem keeps its own code.
 */
#include "Volumes.h"
#include "Machine.h"
#include "FsResolve.h"
#include "MachineHostDrives.h"
#include "WinPath.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::volumes {

namespace {
struct FsFlags {
    const char *name;
    uint32_t flags;
};

// Flags as the system reports them for each file-system kind.
const FsFlags kFsFlags[] = {
    {"NTFS", 0x03E706FF},
    {"ReFS", 0x03C706EF},
    {"exFAT", 0x00020206},
    {"FAT32", 0x00020206},
    {"FAT", 0x00020206},
    {"UDF", 0x00080005},
    {"CDFS", 0x00080005},
};

// Letter of a root written "C:\" (or "\\?\C:\"); QChar() for anything else.
QChar rootLetter(const QString &root, WinError *why)
{
    // *why is written only on failure, so callers set it beforehand. "C:" is too short and gives
    // kErrorInvalidName; "C:\x" has four characters and gives 144.
    const QString p = winpath::stripLongPrefix(root);
    const QChar letter = winpath::driveLetter(p);
    if (letter.isNull() || p.size() < 3) {
        *why = kErrorInvalidName;
        return {};
    }
    if (p.size() > 3) {
        *why = 144;   // ERROR_DIR_NOT_ROOT
        return {};
    }
    return letter;
}
} // namespace

bool refreshDrives() { return Machine::current().refreshHostDrives(); }

uint32_t logicalDrives()
{
    uint32_t mask = 0;
    // Drives C and D give bits 2 and 3, a mask of 12. The range check also keeps the shift within
    // 32 bits: a lower-case 'a' would shift by 32, which is undefined.
    for (const DriveDesc &d : Machine::current().drives())
        if (d.letter >= u'A' && d.letter <= u'Z')
            mask |= 1u << (d.letter.unicode() - u'A');
    return mask;
}

QStringList logicalDriveStrings()
{
    QStringList out;
    // Built from the mask, so the roots come out in letter order and once each, whatever the order
    // of the drive map.
    const uint32_t mask = logicalDrives();
    for (int i = 0; i < 26; ++i)
        if (mask & (1u << i))
            out << QString(QChar(u'A' + i)) + QStringLiteral(":\\");
    return out;
}

int driveType(const QString &root)
{
    QString p = winpath::stripLongPrefix(root);
    // rootLetter refuses two-character paths, so the backslash has to be added first.
    if (p.size() == 2)
        p += u'\\';   // "C:" names the root of the drive here
    WinError why = kErrorSuccess;
    const QChar letter = rootLetter(p, &why);
    const DriveDesc *d = letter.isNull() ? nullptr : Machine::current().drive(letter);
    // A malformed root and an unmapped letter give the same answer; the reason in why is dropped
    // and the last error stays as it was.
    return d ? d->type : kDriveNoRootDir;
}

bool volumeInformation(const QString &root, VolumeInfo *info, QString *errorText)
{
    // Sets the thread's last error and the optional text together, so the two agree. *info is not
    // touched on failure.
    auto failWith = [&](WinError e) {
        setLastError(e);
        if (errorText)
            *errorText = systemMessage(e);
        return false;
    };
    WinError why = kErrorSuccess;
    const QChar letter = rootLetter(root, &why);
    if (letter.isNull())
        return failWith(why);
    const DriveDesc *d = Machine::current().drive(letter);
    if (!d)
        return failWith(kErrorPathNotFound);
    // Tested before notReady, so a drive that is both reports the lock.
    if (d->locked)
        return failWith(kErrorFveLockedVolume);
    if (d->notReady)
        return failWith(kErrorNotReady);
    if (d->fileSystem.isEmpty() || d->fileSystem.compare(u"RAW", Qt::CaseInsensitive) == 0)
        return failWith(kErrorUnrecognizedVolume);
    if (info) {
        info->label = d->label;
        info->fileSystem = d->fileSystem;
        info->serial = d->serial;
        info->maxComponentLength = 255;
        // Stays in force for file systems without a row in kFsFlags. The name comparison below is
        // case-sensitive, so "ntfs" would keep this value too.
        info->flags = 0x00000006;
        for (const FsFlags &f : kFsFlags)
            if (d->fileSystem == QLatin1String(f.name))
                info->flags = f.flags;
    }
    if (errorText)
        errorText->clear();
    setLastError(kErrorSuccess);
    return true;
}

namespace {
// The host folder of a drive's file system; "" (with the error set) when it is not there now.
QString fileSystemFolder(const QString &root)
{
    WinError why = kErrorSuccess;
    const QChar letter = rootLetter(root, &why);
    const DriveDesc *d = letter.isNull() ? nullptr : Machine::current().drive(letter);
    if (!d) {
        setLastError(letter.isNull() ? why : kErrorPathNotFound);
        return {};
    }
    if (d->notReady || d->locked || d->hostRoot.isEmpty()) {
        setLastError(d->locked ? kErrorFveLockedVolume : kErrorNotReady);
        return {};
    }
    // The drive map's hostRoot is used only when the root itself does not translate to a host
    // path.
    const QString folder = Machine::current().toHost(winpath::root(root)).value_or(d->hostRoot);
    // An unmounted stick leaves the bare folder it was mounted on: that is another file system.
    if (d->hostMount && (!hostdrives::isMountRoot(folder) || hostdrives::fileSystemId(folder) != d->serial)) {
        // Either sign is enough: the folder is no longer a mount root, or its id differs from the
        // recorded serial, as when another stick is mounted in the same place.
        setLastError(kErrorNotReady);
        return {};
    }
    return folder;
}

// The folder opened for its file system; -1 (with the error set) when it does not open.
int openFolder(const QString &folder)
{
    // An empty folder passes on the error that fileSystemFolder has already set.
    if (folder.isEmpty())
        return -1;
    // A read-only descriptor of a directory is enough for syncfs and the freeze requests, which
    // act on the whole file system behind it.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    setLastError(fd < 0 ? fromErrno(errno) : kErrorSuccess);
    return fd;
}
} // namespace

bool openFileSystem(const QString &root)
{
    const int fd = openFolder(fileSystemFolder(root));
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool syncFileSystem(const QString &path)
{
    const QChar letter = winpath::driveLetter(path);
    const DriveDesc *d = letter.isNull() ? nullptr : Machine::current().drive(letter);
    if (d && d->quota > 0)
        return true;   // a share of the host's file system: nothing of its own to write out
    // A drive root goes through fileSystemFolder and its mount check; a deeper path such as "C:\a"
    // is translated directly and must be a folder, because openFolder asks for a directory.
    const int fd = openFolder(winpath::root(path).compare(path, Qt::CaseInsensitive) == 0
                                  ? fileSystemFolder(path)
                                  : Machine::current().toHost(path).value_or(QString()));
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    // Done before close, which could overwrite errno.
    setLastError(ok ? kErrorSuccess : fromErrno(errno));
    ::close(fd);
    return ok;
}

bool writesTakeRootReserve() { return ::geteuid() == 0; }

bool isHostSystemFolder(const QString &winFolder)
{
    const auto host = Machine::current().toHost(winFolder);
    // A folder without a host path counts as a system folder, so the answer errs on the side of
    // keeping out.
    return !host || fsimpl::isHostSystemPath(*host);
}

bool FrozenFileSystem::freeze(const QString &root)
{
    // One object holds at most one freeze; an earlier one is released first, or its descriptor
    // would be lost when m_fd is replaced.
    thaw();
    const int fd = openFolder(fileSystemFolder(root));
    if (fd < 0) {
        m_error = lastError();
        return false;
    }
    if (::ioctl(fd, FIFREEZE, 0) != 0) {
        m_error = errno == EPERM ? kErrorAccessDenied : fromErrno(errno);
        ::close(fd);
        return false;
    }
    // The descriptor stays open because thaw() needs it, and a value of 0 or more is what marks
    // the object as frozen. Closing it alone would not lift the freeze.
    m_fd = fd;
    m_error = kErrorSuccess;
    return true;
}

bool FrozenFileSystem::thaw()
{
    // Nothing frozen counts as success, which lets freeze() and the destructor call this
    // unconditionally.
    if (m_fd < 0)
        return true;
    const bool ok = ::ioctl(m_fd, FITHAW, 0) == 0;
    if (!ok)
        m_error = fromErrno(errno);
    ::close(m_fd);
    // Dropped even when FITHAW failed: isFrozen() then reads false and a later thaw() does not try
    // again, so the result of this call matters.
    m_fd = -1;
    return ok;
}

bool freeRanges(const QString &root, QList<freeblocks::Range> *ranges, uint64_t *blockSize, QString *error)
{
    WinError why = kErrorSuccess;
    const QChar letter = rootLetter(root, &why);
    const DriveDesc *d = letter.isNull() ? nullptr : Machine::current().drive(letter);
    // The cheap checks on the drive map and rights come before the file system is touched. Unlike
    // volumeInformation, this function needs a non-null error pointer.
    if (!d || d->rawPath.isEmpty() || !Machine::current().elevated()) {
        *error = QStringLiteral("no raw access to %1").arg(root);
        return false;
    }
    if (!freeblocks::readsFileSystem(d->fileSystem)) {
        *error = QStringLiteral("the block bitmap of %1 cannot be read").arg(d->fileSystem);
        return false;
    }
    // The machine's word that the raw device is the file system mounted at the root is checked
    // against the superblock on the device: the blocks written are that file system's free ones.
    const QString folder = fileSystemFolder(root);
    struct statfs st {};
    if (folder.isEmpty() || ::statfs(QFile::encodeName(folder).constData(), &st) != 0) {
        *error = QStringLiteral("the file system mounted at %1 cannot be read").arg(root);
        return false;
    }
    constexpr decltype(st.f_type) kExtMagic = 0xEF53;   // ext2, ext3 and ext4
    if (st.f_type != kExtMagic) {
        *error = QStringLiteral("the file system mounted at %1 is not ext2/3/4").arg(root);
        return false;
    }
    freeblocks::MountedId mounted;
    // A difference in size would make memcpy run past one of the two ids, so it stops the build
    // instead.
    static_assert(sizeof(st.f_fsid) == sizeof(mounted.val));
    std::memcpy(mounted.val, &st.f_fsid, sizeof(mounted.val));
    return freeblocks::readFreeRanges(d->rawPath, mounted, ranges, blockSize, error);
}

QString devicePathForCode(uint8_t driveCode)
{
    // The high bit selects a physical drive and the low seven bits are its number: 0x83 - 0x80 =
    // 3. Without it the code is an offset from 'A', so only 0 to 25 give a letter.
    if (driveCode & 0x80)
        return QStringLiteral("\\\\.\\PHYSICALDRIVE%1").arg(driveCode - 0x80);
    return QStringLiteral("\\\\.\\") + QChar(u'A' + driveCode) + u':';
}

} // namespace platform::volumes
