/*
 * Gives files and raw volumes Windows-like open, read, write and lock calls on top of Linux
 * descriptors. open sends device paths to openVolume and resolves other paths itself; openAt
 * starts from a folder that is already open. A successful open sets the descriptor and the flags
 * for volume, writing and direct I/O, which the later calls check first. On a drive with a quota,
 * growth is reserved before it happens and settled afterwards with what was really used. Errors
 * are turned into Windows codes and kept both in the object and as the last error.
 */
#include "File.h"
#include "FileSystem.h"
#include "FsAttributes.h"
#include "FsQuota.h"
#include "FsResolve.h"
#include "Machine.h"
#include "WinPath.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

using namespace platform::fsimpl;

namespace {
constexpr uint64_t kMaxIo = 0x7ffff000;   // the most one read/write call moves on Linux
constexpr uint64_t kSector = 512;
// Writes of 1 MiB or more are handed to the device in pieces of 32 MiB.
constexpr uint64_t kWritebackPiece = uint64_t(32) << 20;
constexpr uint64_t kEarlyWritebackMin = uint64_t(1) << 20;

int accessMode(File::Access a)
{
    return a == File::ReadWrite ? O_RDWR : a == File::Write ? O_WRONLY : O_RDONLY;
}

// After a failure the size is -1, which writeAt treats as 0, so that no byte is written to a
// volume of unknown size.
int64_t blockDeviceSize(int fd)
{
    uint64_t bytes = 0;
    return ::ioctl(fd, BLKGETSIZE64, &bytes) == 0 ? int64_t(bytes) : -1;
}

// Whether a failed read or write (errno) is worth another try: it was interrupted, or it
// was refused as unaligned for direct I/O, which is then dropped for the cache.
bool retryIo(int fd, bool *direct)
{
    if (errno == EINTR)
        return true;
    // Counts only while direct I/O is on. Once it has been dropped, a second EINVAL is a real
    // error, so the callers' loops cannot repeat it forever.
    if (errno == EINVAL && *direct) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_DIRECT);
        *direct = false;
        return true;
    }
    return false;
}
// Adds [offset, offset + length) cut at `size` to sorted ranges, joining adjoining ones.
void addRange(QList<File::Range> *ranges, uint64_t offset, uint64_t length, uint64_t size)
{
    if (offset >= size || length == 0)
        return;
    // Compares with what is left after the offset instead of adding first, which could overflow.
    // With size 1000, offset 900 and length 4096 the range ends at 1000.
    const uint64_t end = length > size - offset ? size : offset + length;
    // Ranges must arrive in order of their offset, as only the last one is looked at. After 0 to
    // 4096, a range of 4096 bytes at 4096 makes one of 0 to 8192; the larger end wins when the new
    // range lies inside the old.
    if (!ranges->isEmpty() && offset <= ranges->last().offset + ranges->last().length) {
        File::Range &last = ranges->last();
        last.length = qMax(last.offset + last.length, end) - last.offset;
        return;
    }
    ranges->append({offset, end - offset});
}

// Every extent the file system gave the file (written, unwritten or not yet placed). Data still
// in the cache is written first, so that no part of the file is only on its way to a place.
bool extentRanges(int fd, uint64_t size, QList<File::Range> *ranges)
{
    constexpr uint32_t kExtents = 128;
    // The kernel writes the extents right behind the header, so one aligned buffer holds both.
    alignas(fiemap) char buffer[sizeof(fiemap) + kExtents * sizeof(fiemap_extent)];
    auto *map = reinterpret_cast<fiemap *>(buffer);
    // Each round asks for up to 128 extents from where the previous round ended.
    for (uint64_t from = 0; from < size;) {
        memset(buffer, 0, sizeof buffer);
        map->fm_start = from;
        map->fm_length = size - from;
        map->fm_extent_count = kExtents;
        map->fm_flags = FIEMAP_FLAG_SYNC;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0)
            return false;
        if (map->fm_mapped_extents == 0)
            break;
        bool last = false;
        uint64_t next = from;
        for (uint32_t i = 0; i < map->fm_mapped_extents; ++i) {
            const fiemap_extent &e = map->fm_extents[i];
            addRange(ranges, e.fe_logical, e.fe_length, size);
            next = qMax(next, uint64_t(e.fe_logical + e.fe_length));
            last = last || (e.fe_flags & FIEMAP_EXTENT_LAST);
        }
        // Without progress past the starting point the same request would repeat endlessly, so
        // that ends the loop too.
        if (last || next <= from)
            break;
        from = next;
    }
    return true;
}

// Data and holes as the file system's seek reports them.
bool seekRanges(int fd, uint64_t size, QList<File::Range> *ranges)
{
    for (uint64_t from = 0; from < size;) {
        // This moves the descriptor's file position, which does no harm here because reads and
        // writes in this class pass their own offset.
        const off_t data = ::lseek(fd, off_t(from), SEEK_DATA);
        if (data < 0)
            return errno == ENXIO;   // no data after `from`
        // The end of a file counts as a hole, so data that runs to the end still yields one; a
        // missing or earlier hole means the answer cannot be used.
        const off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole < 0 || hole <= data)
            return false;
        addRange(ranges, uint64_t(data), uint64_t(hole - data), size);
        from = uint64_t(hole);
    }
    return true;
}
} // namespace

File::~File() { close(); }

File::File(File &&other) noexcept { *this = std::move(other); }

File &File::operator=(File &&other) noexcept
{
    // Closes what this object held before taking over. The source is left without descriptors, so
    // its destructor closes nothing that now belongs here.
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_exclFd = std::exchange(other.m_exclFd, -1);
        m_volume = std::exchange(other.m_volume, false);
        m_locked = std::exchange(other.m_locked, false);
        m_writable = std::exchange(other.m_writable, false);
        m_direct = std::exchange(other.m_direct, false);
        m_earlyWriteback = std::exchange(other.m_earlyWriteback, true);
        m_volumeSize = std::exchange(other.m_volumeSize, -1);
        m_quotaDrive = std::exchange(other.m_quotaDrive, QChar());
        m_rawPath = std::move(other.m_rawPath);
        m_path = std::move(other.m_path);
        m_error = other.m_error;
    }
    return *this;
}

// Returns false so that callers can record an error and leave in one statement.
bool File::fail(WinError e)
{
    m_error = e;
    setLastError(e);
    return false;
}

bool File::open(const QString &path, Access access, Disposition disposition, int flags)
{
    close();
    m_path = path;
    m_error = kErrorSuccess;
    if (winpath::isDevicePath(path))
        return openVolume(path, access, disposition, flags);

    // A disposition that may create or truncate counts as a change even with read access, and
    // takes the stricter way of resolving the path.
    const bool change = (access & Write) || disposition != OpenExisting;
    Target t;
    if (!(change ? resolveForChange(path, &t) : resolve(path, &t)))
        return fail(lastError());

    struct stat st = t.st;
    // Uses the resolver's own stat result when it has one. Otherwise lstat looks at the name
    // itself, so a link shows up as a link and is refused below.
    const bool existed = t.statKnown || (!t.missing && ::lstat(enc(t.host).constData(), &st) == 0);
    const int statErr = t.missing ? ENOENT : errno;
    if (existed) {
        if (S_ISLNK(st.st_mode))
            return fail(kErrorCantResolveFilename);   // links are never opened through
        // Folders, pipes, sockets and devices are not files (opening a pipe would wait for a
        // writer, and writing to it would never end).
        if (!S_ISREG(st.st_mode))
            return fail(kErrorAccessDenied);
        if (disposition == CreateNew)
            return fail(kErrorFileExists);
        // A file with other names (hard links) may also be one of the host's system files: its
        // content is never changed through any of its names.
        if (((access & Write) || disposition == CreateAlways) && st.st_nlink > 1)
            return fail(kErrorAccessDenied);
        // The read-only attribute is looked up by device and inode as well as by path, and it
        // blocks truncation just as it blocks writing.
        uint32_t bits = 0;
        if (((access & Write) || disposition == CreateAlways)
            && attrs::lookup(t.host, st.st_dev, st.st_ino, &bits) && (bits & fs::kAttrReadOnly))
            return fail(kErrorAccessDenied);
    } else if (disposition == OpenExisting) {
        return fail(errnoCode(statErr, t.host));
    }

    // Truncating needs a writable descriptor; the Access value still decides what I/O is allowed.
    const bool truncates = disposition == CreateAlways && existed;
    // Non-blocking only for the open itself: a pipe put in place since the check above must not
    // hold it up (the check after the open refuses it).
    int oflags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | accessMode(truncates ? ReadWrite : access);
    if (disposition == CreateAlways)
        oflags |= O_CREAT | O_TRUNC;
    else if (disposition == CreateNew)
        oflags |= O_CREAT | O_EXCL;
    else if (disposition == OpenAlways)
        oflags |= O_CREAT;
    if (flags & WriteThrough)
        oflags |= O_DSYNC;
    if (flags & Append)
        oflags |= O_APPEND;   // pwrite then ignores its offset and writes at the end
    int fd = ::open(enc(t.host).constData(), oflags | ((flags & NoBuffering) ? O_DIRECT : 0), 0666);
    m_direct = fd >= 0 && (flags & NoBuffering);
    // Some file systems refuse O_DIRECT with EINVAL. The file is then opened through the cache,
    // and m_direct stays false so that later calls know.
    if (fd < 0 && (flags & NoBuffering) && errno == EINVAL)
        fd = ::open(enc(t.host).constData(), oflags, 0666);
    if (fd < 0) {
        const int err = errno;
        if (err == EEXIST)
            return fail(kErrorFileExists);
        return fail(errnoCode(err, t.host));
    }
    // Checks the file that was really opened, because the name may have been given to something
    // else since the lstat above.
    struct stat now {};
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || (((access & Write) || truncates) && now.st_nlink > 1)) {
        ::close(fd);
        return fail(kErrorAccessDenied);
    }
    // The status flags as opened, less O_NONBLOCK (one call: they are all known here).
    ::fcntl(fd, F_SETFL, (oflags & O_APPEND) | (m_direct ? O_DIRECT : 0));
    m_fd = fd;
    m_writable = access & Write;
    // Only a writable file is tied to the quota, as only its writes can change the use. Truncation
    // has already freed the old content: a file of 5000 bytes gives 5000 back.
    if (t.quota > 0) {
        if (m_writable)
            m_quotaDrive = t.drive;
        if (truncates)
            quota::adjust(t.drive, -int64_t(st.st_size));
    }
    // As on Windows, opening an existing file with a creating disposition reports 183.
    setLastError(existed && (disposition == CreateAlways || disposition == OpenAlways) ? kErrorAlreadyExists
                                                                                      : kErrorSuccess);
    return true;
}

bool File::openAt(const fs::OpenFolder &folder, const fs::OpenFolder::Entry &entry, Access access)
{
    // Opens relative to the folder's descriptor, so renaming the folder or one above it meanwhile
    // does not lead elsewhere. Nothing is created or truncated, and the result must be the entry
    // that was listed.
    close();
    m_path = winpath::child(folder.path(), entry.name);
    m_error = kErrorSuccess;
    if ((access & Write) && folder.refused(entry.name))
        return fail(kErrorAccessDenied);
    uint32_t bits = 0;
    if ((access & Write) && attrs::lookup(folder.childHostPath(entry.name), entry.id.dev, entry.id.ino, &bits)
        && (bits & fs::kAttrReadOnly))
        return fail(kErrorAccessDenied);
    const int fd = ::openat(folder.fd(), folder.hostName(entry.name).constData(),
                            O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | accessMode(access));
    // O_NOFOLLOW makes the open of a link fail with ELOOP, which gets the same code as in open.
    if (fd < 0)
        return fail(errno == ELOOP ? kErrorCantResolveFilename : fromErrno(errno));
    // Device and inode must equal those of the listed entry; a file put under the same name since
    // the listing is refused.
    struct stat now {};
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || ((access & Write) && now.st_nlink > 1)
        || uint64_t(now.st_dev) != entry.id.dev || uint64_t(now.st_ino) != entry.id.ino) {
        ::close(fd);
        return fail(kErrorAccessDenied);
    }
    ::fcntl(fd, F_SETFL, 0);
    m_fd = fd;
    m_writable = access & Write;
    if (folder.quota() > 0 && m_writable)
        m_quotaDrive = folder.drive();
    setLastError(kErrorSuccess);
    return true;
}

bool File::isAt(const fs::OpenFolder &folder, const QString &name) const
{
    // Looks at the name without following links, so a link that points to this very file does not
    // count as the file.
    struct stat mine {}, named {};
    return m_fd >= 0 && !m_volume && ::fstat(m_fd, &mine) == 0
           && ::fstatat(folder.fd(), folder.hostName(name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

bool File::openVolume(const QString &path, Access access, Disposition disposition, int flags)
{
    // Accepts a drive letter followed by a colon or PHYSICALDRIVE with one to three digits, each
    // behind the device prefix; other device names are reported as not found.
    static const QRegularExpression volume(QStringLiteral("^\\\\\\\\\\.\\\\([A-Za-z]):$"));
    static const QRegularExpression disk(QStringLiteral("^\\\\\\\\\\.\\\\PHYSICALDRIVE([0-9]{1,3})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString p = winpath::toNative(path);
    const Machine &m = Machine::current();
    QString raw;
    const DriveDesc *drive = nullptr;
    if (const auto v = volume.match(p); v.hasMatch()) {
        drive = m.drive(v.captured(1).at(0).toUpper());
        if (!drive)
            return fail(kErrorFileNotFound);
        raw = drive->rawPath;
    } else if (const auto d = disk.match(p); d.hasMatch()) {
        raw = m.diskPath(d.captured(1).toInt());
        if (raw.isEmpty())
            return fail(kErrorFileNotFound);
    } else {
        return fail(kErrorFileNotFound);
    }
    // Unknown names were answered as not found above, so this refusal concerns only devices the
    // machine knows. Readiness is tested for drive letters alone, as a disk number leaves drive at
    // nullptr.
    if (!m.elevated())
        return fail(kErrorAccessDenied);
    if (drive && drive->notReady)
        return fail(kErrorNotReady);
    if (raw.isEmpty())
        return fail(kErrorAccessDenied);
    if (disposition == CreateNew)
        return fail(kErrorFileExists);
    if (disposition == CreateAlways)
        return fail(kErrorAccessDenied);   // a volume is never created or truncated

    // Only the image or device the map names; never created, never truncated.
    int oflags = O_CLOEXEC | accessMode(access) | ((flags & WriteThrough) ? O_DSYNC : 0);
    int fd = ::open(enc(raw).constData(), oflags | ((flags & NoBuffering) ? O_DIRECT : 0));
    m_direct = fd >= 0 && (flags & NoBuffering);
    if (fd < 0 && (flags & NoBuffering) && errno == EINVAL)
        fd = ::open(enc(raw).constData(), oflags);
    if (fd < 0)
        return fail(errno == ENOENT ? kErrorFileNotFound : fromErrno(errno));
    struct stat st {};
    // The raw path may name an image file or a block device, nothing else.
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISBLK(st.st_mode))) {
        ::close(fd);
        return fail(kErrorAccessDenied);
    }
    // Every opener holds a shared lock; a locked volume (exclusive holder) refuses new openers.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return fail(kErrorAccessDenied);
    }
    // Fixed at the open: size and the range check in writeAt use this number and do not ask the
    // device again.
    m_volumeSize = S_ISBLK(st.st_mode) ? blockDeviceSize(fd) : int64_t(st.st_size);
    m_fd = fd;
    m_volume = true;
    m_writable = access & Write;
    m_rawPath = raw;
    setLastError(kErrorSuccess);
    return true;
}

// Closing the descriptors also gives up the volume's locks. The path and the last error stay
// readable afterwards, and the remaining fields return to the state of an unopened file, so a
// second call does nothing.
void File::close()
{
    if (m_exclFd >= 0)
        ::close(m_exclFd);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = m_exclFd = -1;
    m_volume = m_locked = m_writable = m_direct = false;
    m_earlyWriteback = true;
    m_volumeSize = -1;
    m_quotaDrive = QChar();
    m_rawPath.clear();
}

bool File::writeAt(uint64_t offset, const void *data, uint64_t length, uint64_t *done, Producer *producer)
{
    if (done)
        *done = 0;
    if (m_fd < 0)
        return fail(kErrorInvalidHandle);
    if (!m_writable)
        return fail(kErrorAccessDenied);
    // wanted is what may be written, length what was asked for. Where the two differ, the part
    // that fits is still written, done reports it, and the call fails with a full disk.
    uint64_t wanted = length;
    bool full = false;
    if (m_volume) {
        if (offset % kSector || length % kSector)
            return fail(kErrorInvalidParameter);
        const uint64_t size = m_volumeSize < 0 ? 0 : uint64_t(m_volumeSize);
        // On a volume of 1048576 bytes, 1024 bytes at offset 1048064 are cut to the last 512; at
        // or past the end nothing is written.
        if (offset + length > size) {
            wanted = offset >= size ? 0 : size - offset;
            full = true;
        }
    }
    int64_t granted = 0, sizeBefore = 0;
    if (!m_quotaDrive.isNull()) {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            return fail(fromErrno(errno));
        sizeBefore = st.st_size;
        const int64_t end = int64_t(offset + length);
        const int64_t growth = end > sizeBefore ? end - sizeBefore : 0;
        granted = fsimpl::quota::reserve(m_quotaDrive, growth);
        // Take a file of 1000 bytes and a write of 300 at 900: it grows by 200. If only 50 are
        // granted, the write may reach 1050, so 150 bytes go out. A write that starts beyond the
        // allowed end gets 0.
        if (granted < growth) {
            const int64_t allowedEnd = sizeBefore + granted;
            wanted = allowedEnd > int64_t(offset) ? uint64_t(allowedEnd) - offset : 0;
            full = true;
        }
    }

    const char *p = static_cast<const char *>(data);
    uint64_t written = 0;
    int err = 0;
    // A cached write is handed to the device piece by piece, so the device is already writing
    // while the rest (and the next write) is prepared and the flush has less left to wait for.
    const bool early = m_earlyWriteback && !m_direct && wanted >= kEarlyWritebackMin;
    while (written < wanted) {
        // The small piece also applies with a producer, so writing can begin as soon as the first
        // 32 MiB are ready instead of waiting for the whole buffer.
        const uint64_t chunk = qMin(wanted - written, early || producer ? kWritebackPiece : kMaxIo);
        // Blocks until the buffer is filled up to the end of this piece; a producer that cannot
        // deliver ends the write as an I/O error.
        if (producer && !producer->waitFor(written + chunk)) {
            err = EIO;
            break;
        }
        const ssize_t n = ::pwrite(m_fd, p + written, chunk, off_t(offset + written));
        // Only starts the transfer and waits for nothing, so it does not replace flush. It runs
        // after a successful write alone, which leaves the errno of a failed one intact for
        // retryIo.
        if (early && n > 0)
            ::sync_file_range(m_fd, off64_t(offset + written), off64_t(n), SYNC_FILE_RANGE_WRITE);
        if (n < 0) {
            if (retryIo(m_fd, &m_direct))
                continue;
            err = errno;
            break;
        }
        if (n == 0) {
            err = ENOSPC;
            break;
        }
        // A short write is no error; the next round goes on behind the bytes that were taken.
        written += uint64_t(n);
    }
    if (!m_quotaDrive.isNull()) {
        // Settles the reservation against the real growth. In the example above with 50 granted,
        // 120 bytes written end at 1020, a growth of 20, so 30 are given back.
        const int64_t end = int64_t(offset + written);
        const int64_t grown = end > sizeBefore ? end - sizeBefore : 0;
        fsimpl::quota::adjust(m_quotaDrive, grown - granted);
    }
    if (done)
        *done = written;
    if (written == length)
        return true;
    // With err at 0 the loop finished, so a shortfall can only come from the cut made beforehand.
    if (full || err == 0 || err == ENOSPC || err == EDQUOT)
        return fail(kErrorDiskFull);
    return fail(fromErrno(err));
}

bool File::readAt(uint64_t offset, void *data, uint64_t length, uint64_t *done)
{
    if (done)
        *done = 0;
    if (m_fd < 0)
        return fail(kErrorInvalidHandle);
    if (m_volume && (offset % kSector || length % kSector))
        return fail(kErrorInvalidParameter);
    char *p = static_cast<char *>(data);
    uint64_t got = 0;
    while (got < length) {
        const uint64_t chunk = qMin(length - got, kMaxIo);
        const ssize_t n = ::pread(m_fd, p + got, chunk, off_t(offset + got));
        if (n < 0) {
            if (retryIo(m_fd, &m_direct))
                continue;
            const int err = errno;
            if (done)
                *done = got;
            return fail(fromErrno(err));
        }
        // The end of the file stops the loop, and a short read then fails with the end-of-file
        // code although its bytes are in the buffer. Reading 4096 bytes at 1000 from a file of
        // 3000 sets done to 2000 and returns false.
        if (n == 0)
            break;
        got += uint64_t(n);
    }
    if (done)
        *done = got;
    return got == length ? true : fail(kErrorHandleEof);
}

bool File::flush()
{
    if (m_fd < 0)
        return fail(kErrorInvalidHandle);
    // fsync is tried only when the descriptor does not support fdatasync, which EINVAL tells;
    // other errors fail at once.
    if (::fdatasync(m_fd) != 0 && (errno != EINVAL || ::fsync(m_fd) != 0))
        return fail(fromErrno(errno));
    return true;
}

bool File::dropCache(uint64_t offset, uint64_t length)
{
    // The advice below drops only pages that are already on the device, so the data has to be
    // written out first. A length of 0 means up to the end of the file.
    if (!flush())
        return false;
    ::posix_fadvise(m_fd, off_t(offset), off_t(length), POSIX_FADV_DONTNEED);
    return true;
}

QList<File::Range> File::allocatedRanges(uint64_t size) const
{
    QList<Range> ranges;
    if (size == 0)
        return ranges;
    // A file that has blocks but no data anywhere is not believed: all of it is data then.
    const auto noBlocks = [this] {
        struct stat st {};
        return ::fstat(m_fd, &st) == 0 && st.st_blocks == 0;
    };
    // The extent map is asked first, then the seek for data and holes. The lists are cleared
    // between the attempts, since one that failed halfway may have left ranges behind.
    if (m_fd >= 0 && !m_volume) {
        if (extentRanges(m_fd, size, &ranges) && (!ranges.isEmpty() || noBlocks()))
            return ranges;
        ranges.clear();
        if (seekRanges(m_fd, size, &ranges) && (!ranges.isEmpty() || noBlocks()))
            return ranges;
        ranges.clear();
    }
    // When neither method gives a believable answer, the whole size counts as allocated, so no
    // data is left out.
    ranges.append({0, size});
    return ranges;
}

bool File::overwritesInPlace() const
{
    // Btrfs normally puts changed data in new blocks and leaves the old ones as they were. A file
    // system that cannot be determined counts as overwriting in place.
    struct statfs sfs {};
    return m_fd < 0 || m_volume || ::fstatfs(m_fd, &sfs) != 0 || sfs.f_type != BTRFS_SUPER_MAGIC;
}

bool File::hasSharedExtents() const
{
    // Shared extents belong to more than one file, so a write here goes to new blocks while the
    // old data stays with the others. False means that none was found: it is also the answer when
    // the file system has no extent map to give.
    if (m_fd < 0 || m_volume)
        return false;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0 || st.st_size == 0)
        return false;
    constexpr uint32_t kExtents = 128;
    alignas(fiemap) char buffer[sizeof(fiemap) + kExtents * sizeof(fiemap_extent)];
    auto *map = reinterpret_cast<fiemap *>(buffer);
    for (uint64_t from = 0, size = uint64_t(st.st_size); from < size;) {
        memset(buffer, 0, sizeof buffer);
        map->fm_start = from;
        map->fm_length = size - from;
        map->fm_extent_count = kExtents;
        map->fm_flags = FIEMAP_FLAG_SYNC;
        if (::ioctl(m_fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0)
            return false;
        uint64_t next = from;
        for (uint32_t i = 0; i < map->fm_mapped_extents; ++i) {
            const fiemap_extent &e = map->fm_extents[i];
            if (e.fe_flags & FIEMAP_EXTENT_SHARED)
                return true;
            if (e.fe_flags & FIEMAP_EXTENT_LAST)
                return false;
            next = qMax(next, uint64_t(e.fe_logical + e.fe_length));
        }
        if (next <= from)
            return false;
        from = next;
    }
    return false;
}

bool File::truncate(uint64_t length)
{
    if (m_fd < 0)
        return fail(kErrorInvalidHandle);
    if (!m_writable || m_volume)
        return fail(kErrorAccessDenied);
    struct stat st {};
    if (!m_quotaDrive.isNull() && ::fstat(m_fd, &st) != 0)   // the size matters to the quota only
        return fail(fromErrno(errno));
    // Used only with a quota; without one st was never filled in.
    const int64_t delta = int64_t(length) - st.st_size;
    int64_t granted = 0;
    if (!m_quotaDrive.isNull() && delta > 0) {
        granted = fsimpl::quota::reserve(m_quotaDrive, delta);
        // Growth is all or nothing, unlike in writeAt. Going from 1000 to 1500 bytes with only 300
        // granted returns the 300 and leaves the file at 1000.
        if (granted < delta) {
            fsimpl::quota::adjust(m_quotaDrive, -granted);
            return fail(kErrorDiskFull);
        }
    }
    if (::ftruncate(m_fd, off_t(length)) != 0) {
        const int err = errno;
        if (granted)
            fsimpl::quota::adjust(m_quotaDrive, -granted);
        return fail(err == EFBIG || err == ENOSPC ? kErrorDiskFull : fromErrno(err));
    }
    // Shrinking is credited only after ftruncate has worked, so a failure cannot free quota for
    // bytes that are still in use.
    if (!m_quotaDrive.isNull() && delta < 0)
        fsimpl::quota::adjust(m_quotaDrive, delta);
    return true;
}

int64_t File::size() const
{
    if (m_fd < 0)
        return -1;
    if (m_volume)
        return m_volumeSize;
    struct stat st {};
    return ::fstat(m_fd, &st) == 0 ? int64_t(st.st_size) : -1;
}

bool File::isAt(const QString &path) const
{
    if (m_fd < 0 || m_volume)
        return false;
    Target t;
    if (!resolve(path, &t))
        return false;
    // Compares device and inode, so the answer is false once the path names another file, even one
    // with the same content.
    struct stat mine {}, named = t.st;
    return ::fstat(m_fd, &mine) == 0 && (t.statKnown || ::lstat(enc(t.host).constData(), &named) == 0)
           && mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

bool File::lockVolume()
{
    if (m_fd < 0)
        return fail(kErrorInvalidHandle);
    if (!m_volume)
        return fail(kErrorInvalidFunction);
    if (m_locked)
        return true;
    // Turns this descriptor's shared lock into an exclusive one without waiting. Every opener of a
    // volume holds a shared lock, so this fails while the same volume is open anywhere else
    // through this class.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::flock(m_fd, LOCK_SH | LOCK_NB);   // the conversion may have given up the shared lock
        return fail(kErrorAccessDenied);
    }
    struct stat st {};
    // An image file needs no more than the lock above; only a block device can be mounted and is
    // claimed a second time through m_exclFd.
    if (::fstat(m_fd, &st) == 0 && S_ISBLK(st.st_mode)) {
        // A mounted block device cannot be held exclusively: it is in use.
        m_exclFd = ::open(enc(m_rawPath).constData(), O_RDONLY | O_EXCL | O_CLOEXEC);
        if (m_exclFd < 0) {
            ::flock(m_fd, LOCK_SH | LOCK_NB);
            return fail(kErrorAccessDenied);
        }
    }
    m_locked = true;
    return true;
}

bool File::unlockVolume()
{
    if (m_fd < 0)
        return fail(kErrorInvalidHandle);
    if (!m_locked)
        return fail(kErrorNotLocked);
    // Gives up the exclusive claim on the device, then goes back to the shared lock every opener
    // holds, so that others can open the volume again while this one stays open.
    if (m_exclFd >= 0)
        ::close(m_exclFd);
    m_exclFd = -1;
    ::flock(m_fd, LOCK_SH | LOCK_NB);
    m_locked = false;
    return true;
}

} // namespace platform
