/*
 * Carries out file and folder operations on Windows-form paths with Linux system calls. A call
 * typically resolves its path to a Target, mostly through statPath(), checks type and read-only
 * state, makes the host call and reports through ok() or fail(). Windows attributes are kept apart
 * from the files, in the attrs table, so removing or renaming an entry also updates that table,
 * after the host call has succeeded. Deleting or replacing a file gives its bytes back to the
 * drive's quota. Listings join the content of the host folder with the mounts from the machine's
 * description.
 */
#include "FileSystem.h"
#include "File.h"
#include "FsAttributes.h"
#include "FsQuota.h"
#include "FsResolve.h"
#include "FsShortNames.h"
#include "HostNames.h"
#include "LockFile.h"
#include "Machine.h"
#include "WinPath.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::fs {

using fsinternal::generateShort;

using namespace platform::fsimpl;

namespace {
// The bits that are kept in the attribute table. Directory and reparse point are left out because
// attributesOf() derives them from the entry itself.
constexpr uint32_t kSettable = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive
                               | 0x100 /*temporary*/ | 0x1000 /*offline*/ | 0x2000 /*not indexed*/;

bool lstatHost(const QString &host, struct stat *st) { return ::lstat(enc(host).constData(), st) == 0; }

// Follows the link, unlike lstatHost(); a link whose target is gone gives false.
bool linkToDir(const QString &host)
{
    struct stat target {};
    return ::stat(enc(host).constData(), &target) == 0 && S_ISDIR(target.st_mode);
}

// Windows attributes of an entry already lstat'ed (freshTable: see attrs::lookup).
uint32_t attributesOf(const QString &host, const struct stat &st, bool freshTable = true)
{
    uint32_t bits = 0;
    // An entry without a stored value counts as archive when it is not a folder, and as no bits
    // when it is one.
    if (!attrs::lookup(host, st.st_dev, st.st_ino, &bits, freshTable))
        bits = S_ISDIR(st.st_mode) ? 0u : uint32_t(kAttrArchive);
    // Masking comes before the type bits are added, so a stored value can never make a file look
    // like a folder or a link.
    bits &= kSettable;
    if (S_ISDIR(st.st_mode))
        bits |= kAttrDirectory;
    if (S_ISLNK(st.st_mode)) {
        bits |= kAttrReparsePoint;
        // A link to a folder carries both the reparse point and the directory bit, so callers must
        // test the reparse bit to tell it from a real folder.
        if (linkToDir(host))
            bits |= kAttrDirectory;
    }
    // Normal stands alone: it is returned only when no other bit is set, for example for a file
    // whose stored value is 0.
    return bits ? bits : uint32_t(kAttrNormal);
}

// Resolves and lstats; on failure lastError() tells why.
bool statPath(const QString &path, Target *t, struct stat *st, bool forChange = false)
{
    if (!(forChange ? resolveForChange(path, t) : resolve(path, t)))
        return false;
    // Resolving may already have read the entry's status; using that copy saves a second lstat.
    if (t->statKnown) {
        *st = t->st;
        return true;
    }
    if (t->missing)
        return fail(kErrorFileNotFound);   // its folder was there just now
    if (!lstatHost(t->host, st))
        return fail(errnoCode(errno, t->host));
    return true;
}

// Whether path is there and of the type (S_IFREG, S_IFDIR, S_IFLNK; 0 for any).
bool hasType(const QString &path, mode_t type)
{
    // The type is that of the entry itself, so a link to a folder answers true to isLink() and
    // false to isDir().
    Target t;
    struct stat st {};
    return statPath(path, &t, &st) && (type == 0 || (st.st_mode & S_IFMT) == type) && ok();
}

QString parentOf(const QString &host)
{
    // "/a/b" gives "/a". For "/a" the cut is 0, and the result is "/" rather than an empty string.
    const qsizetype cut = host.lastIndexOf(u'/');
    return cut <= 0 ? u"/"_qs : host.left(cut);
}

void syncFolderOf(const QString &host)
{
    // A rename is a change to the folder, so the folder is what must be synced for the new name to
    // last. This is best effort: a folder that cannot be opened is passed over and the caller is
    // not told.
    const int fd = ::open(enc(parentOf(host)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// rename(2) that never replaces the target.
int renameNoReplace(const QString &from, const QString &to, bool isRegular)
{
    const QByteArray f = enc(from), t = enc(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only these three codes mean that the kernel or file system lacks the no-replace rename; any
    // other error, EEXIST included, is the real answer and ends the attempt.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // link() fails when the target name exists, so a regular file keeps the no-replace rule
    // without the flag. Folders cannot be hard linked and take the path below.
    if (isRegular) {
        if (::link(f.constData(), t.constData()) != 0)
            return errno;
        ::unlink(f.constData());
        return 0;
    }
    // rename() would replace an existing file or an empty folder without notice, so the target
    // name is looked up first.
    struct stat st {};
    if (::lstat(t.constData(), &st) == 0)
        return EEXIST;
    return ::rename(f.constData(), t.constData()) == 0 ? 0 : errno;
}

// --- pending renames ---------------------------------------------------------------------
QMutex g_pendingMutex;

QString pendingFile() { return Machine::current().statePath("pendingRenames.json"); }

// Takes no lock itself: the callers hold g_pendingMutex, which is not recursive. A file that
// cannot be opened or parsed gives an empty list.
QList<PendingRename> readPending()
{
    QList<PendingRename> out;
    QFile f(pendingFile());
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array())
        out.append({v.toObject().value("from").toString(), v.toObject().value("to").toString()});
    return out;
}

} // namespace

uint32_t attributes(const QString &path)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st))
        return kInvalidAttributes;
    setLastError(kErrorSuccess);
    return attributesOf(t.host, st);
}

bool setAttributes(const QString &path, uint32_t attrs)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st, true))
        return false;
    // Bits outside kSettable, such as directory or normal, are dropped silently, so asking for
    // normal alone stores 0.
    attrs::store(t.host, st.st_dev, st.st_ino, attrs & kSettable);
    return ok();
}

bool exists(const QString &path) { return hasType(path, 0); }
bool isFile(const QString &path) { return hasType(path, S_IFREG); }
bool isDir(const QString &path) { return hasType(path, S_IFDIR); }
bool isLink(const QString &path) { return hasType(path, S_IFLNK); }

QString linkText(const QString &path)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st) || !S_ISLNK(st.st_mode))
        return {};
    char buf[4096];
    const ssize_t n = ::readlink(QFile::encodeName(t.host).constData(), buf, sizeof buf);
    // readlink() cuts a long text without an error, so a completely filled buffer counts as
    // failure: 4095 bytes is the longest text returned.
    if (n <= 0 || n >= ssize_t(sizeof buf))
        return {};
    setLastError(kErrorSuccess);
    return QString::fromUtf8(buf, n);
}

int64_t fileSize(const QString &path)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st))
        return -1;
    setLastError(kErrorSuccess);
    // Folders and links report 0, which keeps -1 for failure alone.
    return S_ISREG(st.st_mode) ? int64_t(st.st_size) : 0;
}

uint32_t linkCount(const QString &path)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st))
        return 0;
    setLastError(kErrorSuccess);
    // A folder's host link count can include its subfolders, so everything but a regular file
    // reports 1. A result of 0 means failure.
    return S_ISREG(st.st_mode) ? uint32_t(st.st_nlink) : 1u;
}

QDateTime lastWriteTime(const QString &path)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st))
        return {};
    setLastError(kErrorSuccess);
    // Nanoseconds are cut, not rounded, to whole milliseconds: 2 s and 1999999 ns give 2001.
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

bool createDirectory(const QString &path, bool ownerOnly)
{
    Target t;
    if (!resolveForChange(path, &t))
        return false;
    struct stat st {};
    // lstat also finds a link whose target is gone, so such a name counts as taken.
    if (lstatHost(t.host, &st))
        return fail(kErrorAlreadyExists);
    // ENOENT here means that the parent folder is absent, hence path not found instead of file not
    // found. The mode is still reduced by the process umask.
    if (::mkdir(enc(t.host).constData(), ownerOnly ? 0700 : 0777) != 0)
        return fail(errno == ENOENT ? kErrorPathNotFound : errnoCode(errno, t.host));
    return ok();
}

bool createDirectories(const QString &path)
{
    Target t;
    if (!resolveForChange(path, &t))
        return false;
    // Only what is missing is made, below the deepest folder that exists: a folder above it
    // (one the drive map gives no host folder of its own) is neither made nor changed.
    const QStringList parts = winpath::components(t.win);
    // Builds one path per level: a path with a drive part and the names a, b and c gives four
    // prefixes, the last being the whole path.
    QStringList prefixes{parts.value(0)};
    for (qsizetype i = 1; i < parts.size(); ++i)
        prefixes << winpath::join(prefixes.last(), parts[i]);
    // Counts how many leading prefixes need no work, searching from the deepest one up. With four
    // prefixes of which only the drive and a exist, it stops at 2 and the loop below makes entries
    // 2 and 3. The drive itself is never tested or made, since the search ends at 1.
    qsizetype have = prefixes.size();
    for (; have > 1; --have) {
        Target step;
        struct stat st {};
        if (!resolve(prefixes[have - 1], &step) || !lstatHost(step.host, &st))
            continue;
        // A link to a folder serves as a parent; anything else with that name blocks the path.
        if (!S_ISDIR(st.st_mode) && !(S_ISLNK(st.st_mode) && linkToDir(step.host)))
            return fail(kErrorAlreadyExists);
        break;
    }
    for (qsizetype i = have; i < prefixes.size(); ++i) {
        // Each level is resolved only when its turn comes, after the folder above it has been
        // made. EEXIST is accepted, so a folder that someone else makes in the meantime does not
        // stop the work.
        Target step;
        if (!resolveForChange(prefixes[i], &step))
            return false;
        if (::mkdir(enc(step.host).constData(), 0777) != 0 && errno != EEXIST)
            return fail(errnoCode(errno, step.host));
    }
    return ok();
}

bool removeDirectory(const QString &path)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st, true))
        return false;
    if (t.isRoot)
        return fail(kErrorAccessDenied);
    // A link to a folder is removed with unlink(), because rmdir() refuses links. Only the link
    // goes; the folder behind it and its content stay.
    if (S_ISLNK(st.st_mode)) {
        if (!linkToDir(t.host))
            return fail(kErrorDirectory);
        if (::unlink(enc(t.host).constData()) != 0)
            return fail(errnoCode(errno, t.host));
        attrs::drop(t.host);
        return ok();
    }
    if (!S_ISDIR(st.st_mode))
        return fail(kErrorDirectory);
    // The host knows nothing of the stored read-only bit, so the rule has to be enforced here
    // before rmdir().
    if (attributesOf(t.host, st) & kAttrReadOnly)
        return fail(kErrorAccessDenied);
    // rmdir() may report a folder with content as EEXIST, which elsewhere means that a name is
    // taken, so it is translated here.
    if (::rmdir(enc(t.host).constData()) != 0)
        return fail(errno == EEXIST ? kErrorDirNotEmpty : errnoCode(errno, t.host));
    attrs::drop(t.host);
    return ok();
}

bool deleteFile(const QString &path)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st, true))
        return false;
    if (S_ISDIR(st.st_mode))
        return fail(kErrorAccessDenied);
    // Links are exempt from the read-only check, and a link to a folder can be deleted here too.
    if (!S_ISLNK(st.st_mode) && (attributesOf(t.host, st) & kAttrReadOnly))
        return fail(kErrorAccessDenied);
    if (::unlink(enc(t.host).constData()) != 0)
        return fail(errnoCode(errno, t.host));
    attrs::drop(t.host);
    // The link count was read before the unlink, so 1 means that this was the last name. With 2 or
    // more the data lives on under another name and no quota is released.
    if (t.quota > 0 && S_ISREG(st.st_mode) && st.st_nlink <= 1)
        quota::adjust(t.drive, -int64_t(st.st_size));
    return ok();
}

// The two ends of a rename on one drive, neither a root; false with lastError() set.
static bool resolveMove(const QString &from, const QString &to, Target *src, Target *dst, struct stat *st)
{
    // The source must exist, while the target may be absent: only the source goes through
    // statPath(), and callers look at the target themselves.
    if (!statPath(from, src, st, true) || !resolveForChange(to, dst))
        return false;
    if (src->isRoot || dst->isRoot)
        return fail(kErrorAccessDenied);
    if (src->drive != dst->drive)
        return fail(kErrorNotSameDevice);
    return true;
}

bool moveFile(const QString &from, const QString &to, bool writeThrough)
{
    Target src, dst;
    struct stat st {};
    if (!resolveMove(from, to, &src, &dst, &st))
        return false;
    QString target = dst.host;
    struct stat existing {};
    if (!dst.missing && lstatHost(dst.host, &existing)) {
        // The name exists without case: only a change of case of the same entry goes on.
        const QString wanted = parentOf(dst.host) + u'/' + winpath::fileName(dst.win);
        if (existing.st_dev != st.st_dev || existing.st_ino != st.st_ino || wanted == src.host)
            return fail(kErrorAlreadyExists);
        target = wanted;
    }
    if (const int err = renameNoReplace(src.host, target, S_ISREG(st.st_mode)))
        return fail(err == EEXIST ? kErrorAlreadyExists : errnoCode(err, target));
    // The attributes follow the entry to its new host path; this must wait until the rename has
    // succeeded.
    attrs::move(src.host, target);
    if (writeThrough) {
        syncFolderOf(target);
        if (parentOf(src.host) != parentOf(target))
            syncFolderOf(src.host);
    }
    return ok();
}

bool moveFileReplacing(const QString &from, const QString &to)
{
    Target src, dst;
    struct stat st {};
    if (!resolveMove(from, to, &src, &dst, &st))
        return false;
    // Only regular files may replace something; folders and links as the source are refused.
    if (!S_ISREG(st.st_mode))
        return fail(kErrorAccessDenied);
    struct stat existing {};
    const bool replaces = lstatHost(dst.host, &existing);
    if (replaces) {
        if (existing.st_dev == st.st_dev && existing.st_ino == st.st_ino)
            return ok();
        // A folder is never replaced, nor is a read-only file. A link as the target is replaced
        // itself, whatever its stored bits.
        if (S_ISDIR(existing.st_mode)
            || (!S_ISLNK(existing.st_mode) && (attributesOf(dst.host, existing) & kAttrReadOnly)))
            return fail(kErrorAccessDenied);
    }
    if (::rename(enc(src.host).constData(), enc(dst.host).constData()) != 0)
        return fail(errnoCode(errno, dst.host));
    // The status read before the rename is the only record left of the replaced file: its size and
    // link count decide how much quota is released. Its attributes are dropped before the move
    // below, because both calls work on the same host path.
    if (replaces) {
        attrs::drop(dst.host);
        if (dst.quota > 0 && S_ISREG(existing.st_mode) && existing.st_nlink <= 1)
            quota::adjust(dst.drive, -int64_t(existing.st_size));
    }
    attrs::move(src.host, dst.host);
    // Unlike moveFile(), the folders are synced on every replacement.
    syncFolderOf(dst.host);
    if (parentOf(src.host) != parentOf(dst.host))
        syncFolderOf(src.host);
    return ok();
}

bool moveFileAtReboot(const QString &from, const QString &to)
{
    if (!Machine::current().elevated())
        return fail(kErrorAccessDenied);
    Target src, dst;
    if (!resolveForChange(from, &src))
        return false;
    // An empty target is allowed and is stored as an empty string; dst then stays unresolved and
    // must not be used.
    if (!to.isEmpty() && !resolveForChange(to, &dst))
        return false;
    // Reading, adding and saving must be one unit, or two callers could each save a list without
    // the other's entry. The mutex covers the threads of this process, the lock file other
    // processes.
    QMutexLocker lock(&g_pendingMutex);
    const LockFile fileLock(Machine::current().statePath("pendingRenames.lock"));
    QJsonArray list;
    for (const PendingRename &p : readPending())
        list.append(QJsonObject{{"from", p.from}, {"to", p.to}});
    list.append(QJsonObject{{"from", src.win}, {"to", to.isEmpty() ? QString() : dst.win}});
    // The whole list is written anew, with earlier entries first, so the order of the requests is
    // kept.
    const bool saved = replaceFile(pendingFile(), QJsonDocument(list).toJson(), true);
    return saved ? ok() : fail(kErrorAccessDenied);
}

QList<PendingRename> pendingRenames()
{
    QMutexLocker lock(&g_pendingMutex);
    return readPending();
}

namespace {

// The mounts of the machine's description whose folder is a direct child of the listed one are
// entries of it, also where the host folder holds no such name (a mapped folder shows up where
// it is mapped); they are mount points.
void addDescribedMounts(const Target &t, QList<DirEntry> *out)
{
    const DriveDesc *drive = Machine::current().drive(t.drive);
    if (!drive || drive->mounts.isEmpty())
        return;
    // The drive part is dropped, since mount prefixes are compared by the names after it.
    const QStringList names = winpath::components(t.win).mid(1);
    for (const DriveMount &m : drive->mounts) {
        const QStringList parts = m.prefix.split(u'\\', Qt::SkipEmptyParts);
        // Only direct children count: listing a folder Data with one name accepts the prefix
        // Data\Pics with two parts, but not Data or Data\Pics\Old. The check also keeps the index
        // into parts valid in the loop below.
        if (parts.size() != names.size() + 1)
            continue;
        bool below = true;
        for (qsizetype i = 0; i < names.size() && below; ++i)
            below = parts.at(i).compare(names.at(i), Qt::CaseInsensitive) == 0;
        if (!below)
            continue;
        const QString name = parts.last();
        auto it = std::find_if(out->begin(), out->end(), [&](const DirEntry &e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; });
        struct stat st {};
        // stat() follows links, so a mount whose host path is a link to a folder is listed, and
        // one whose folder is absent is left out.
        if (::stat(enc(m.hostPath).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        if (it == out->end()) {
            DirEntry d;
            d.name = name;
            d.attributes = kAttrDirectory;
            d.lastWrite = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
            it = out->insert(out->end(), d);
        }
        // An entry that the host folder already had is changed in place, not listed twice, and it
        // loses the reparse bit because it now stands for the mounted folder.
        it->attributes = (it->attributes & ~uint32_t(kAttrReparsePoint)) | kAttrDirectory;
        it->mountPoint = true;
        it->described = true;
    }
}

// One listing: every entry with its lstat; full reads the attribute table and the times too.
QList<DirEntry> listEntries(const QString &path, bool *okOut, bool full)
{
    if (okOut)
        *okOut = false;
    Target t;
    if (!resolve(path, &t))
        return {};
    // A link is not listed through: O_NOFOLLOW makes the open fail and the caller gets
    // kErrorDirectory. A drive's root is exempt, as its host folder may itself be a link.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (t.isRoot ? 0 : O_NOFOLLOW);
    const int fd = ::open(enc(t.host).constData(), flags);
    if (fd < 0) {
        const int err = errno;
        fail(err == ELOOP || err == ENOTDIR ? kErrorDirectory : err == ENOENT ? kErrorPathNotFound : fromErrno(err));
        return {};
    }
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        // The error is read before close(), which may overwrite errno. After a successful
        // fdopendir() the descriptor belongs to dir, and closedir() closes it.
        fail(fromErrno(errno));
        ::close(fd);
        return {};
    }
    // The host root becomes an empty base, so that adding a slash and a name does not give a
    // double slash.
    const QString base = t.host == u"/" ? QString() : t.host;
    struct stat self {};
    ::fstat(fd, &self);
    QList<DirEntry> out;
    while (const dirent *e = ::readdir(dir)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
            continue;
        struct stat st {};
        // An entry that cannot be examined, for example because it was deleted since readdir(), is
        // left out and does not fail the listing.
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        DirEntry d;
        d.name = hostnames::fromHost(e->d_name);
        if (full) {
            d.attributes = attributesOf(base + u'/' + d.name, st, out.isEmpty());   // the table checked once
            d.lastWrite = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
        } else if (S_ISDIR(st.st_mode)) {
            // The kinds-only listing derives the bits from the lstat result and never asks the
            // attribute table, so hidden or read-only does not show there.
            d.attributes = kAttrDirectory;
        } else if (S_ISLNK(st.st_mode)) {
            d.attributes = kAttrReparsePoint | (linkToDir(base + u'/' + d.name) ? uint32_t(kAttrDirectory) : 0u);
        } else {
            d.attributes = kAttrNormal;
        }
        d.size = S_ISREG(st.st_mode) ? uint64_t(st.st_size) : 0;
        if (S_ISDIR(st.st_mode)) {
            struct statx sx {};
            // A different device number shows a mounted file system. A bind mount within the same
            // file system keeps the number, so statx() is asked as well, and its answer counts
            // only where the mask says the bit is supported.
            d.mountPoint = st.st_dev != self.st_dev
                           || (::statx(fd, e->d_name, AT_SYMLINK_NOFOLLOW, 0, &sx) == 0
                               && (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT));
        }
        out.append(d);
    }
    ::closedir(dir);
    // Must come before the sort, as added mounts are put at the end of the list.
    addDescribedMounts(t, &out);
    std::sort(out.begin(), out.end(), [](const DirEntry &a, const DirEntry &b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        // Names that differ only in case compare equal at first; the exact comparison then gives
        // them a fixed order.
        return c ? c < 0 : a.name < b.name;
    });
    if (okOut)
        *okOut = true;
    setLastError(kErrorSuccess);
    return out;
}

} // namespace

QList<DirEntry> listDirectory(const QString &path, bool *okOut) { return listEntries(path, okOut, true); }

QList<DirEntry> listDirectoryKinds(const QString &path, bool *okOut) { return listEntries(path, okOut, false); }

bool isHostSystemFolderPath(const QString &hostPath)
{
    static const char *const kPrefixes[] = {
        "/bin", "/cores", "/etc", "/sbin", "/System", "/usr", "/private/etc", "/private/var/agentx",
        "/private/var/at", "/private/var/rpc", "/private/var/run", "/private/var/networkd", "/private/var/spool",
        "/private/var/rwho", "/private/var/yp", "/private/var/vm", "/private/var/install", "/private/var/folders",
        "/private/var/lib", "/private/var/jabberd", "/private/var/netboot", "/private/var/ma", "/private/var/empty",
        "/private/var/db", "/private/var/backups", "/private/var/audit",
    };
    for (const char *prefix : kPrefixes)
        if (hostPath.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QString shortPathName(const QString &path)
{
    Target t;
    struct stat st {};
    if (!statPath(path, &t, &st))
        return {};
    const QString mode = Machine::current().options().value("shortNames").toString("generate");
    if (mode == u"none") {
        fail(kErrorInvalidFunction);
        return {};
    }
    // Remembered here because the work below uses a form without the long prefix; it is put back
    // on the result.
    const bool longPrefix = winpath::toNative(path).startsWith(u"\\\\?\\");
    QString out;
    if (mode == u"identity") {
        out = winpath::stripLongPrefix(path);
    } else {
        const QStringList parts = winpath::components(t.win);
        QString win = parts.value(0);
        out = win;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            win = winpath::join(win, parts[i]);
            Target step;
            if (!resolve(win, &step)) {
                return {};
            }
            // The host name is used only if it matches the given name apart from case. A mapped
            // folder Pics may lie in a host folder called x, and then Pics is what gets shortened.
            const QString onDisk = step.host.mid(step.host.lastIndexOf(u'/') + 1);
            const QString name = onDisk.compare(parts[i], Qt::CaseInsensitive) == 0 ? onDisk : parts[i];
            const QString s = generateShort(parentOf(step.host), name);
            // A name that needs no short form keeps the caller's spelling, not the one on disk.
            out = winpath::join(out, s == name ? parts[i] : s);
        }
    }
    setLastError(kErrorSuccess);
    return longPrefix ? winpath::addLongPrefix(out) : out;
}

bool readAll(const QString &path, QByteArray *out)
{
    File f;
    if (!f.open(path, File::Read, File::OpenExisting))
        return false;
    const int64_t size = f.size();
    if (size < 0)
        return fail(f.error());
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    uint64_t done = 0;
    // Reaching the end early is accepted: if a file shrank from 100 to 60 bytes after size(), done
    // is 60 and the result is cut to that.
    if (size > 0 && !f.readAt(0, data.data(), uint64_t(size), &done) && f.error() != kErrorHandleEof)
        return fail(f.error());
    data.truncate(qsizetype(size > 0 ? done : 0));
    if (out)
        *out = data;
    return ok();
}

bool writeAll(const QString &path, const QByteArray &data)
{
    File f;
    if (!f.open(path, File::Write, File::CreateAlways))
        return false;
    // Empty data needs no write, as CreateAlways has already left an empty file.
    if (!data.isEmpty() && !f.writeAt(0, data.constData(), uint64_t(data.size())))
        return fail(f.error());
    return ok();
}

bool append(const QString &path, const QByteArray &data)
{
    File f;
    // Appended as one step, so writers in other threads or processes (an unattended run beside
    // an interactive one) never write over each other's lines.
    if (!f.open(path, File::Write, File::OpenAlways, File::Append))
        return false;
    const int64_t size = f.size();
    if (size < 0)
        return fail(f.error());
    // Append mode puts the bytes at the end of the file as it is at the time of the write, even if
    // it has grown since size() was read.
    if (!data.isEmpty() && !f.writeAt(uint64_t(size), data.constData(), uint64_t(data.size())))
        return fail(f.error());
    return ok();
}

bool overwritesInPlace(const QString &path)
{
    Target t;
    if (!resolve(path, &t))
        return true;
    // The nearest folder that is there: a path about to be made is judged by its volume.
    QString host = t.host;
    struct statfs sfs {};
    while (::statfs(enc(host).constData(), &sfs) != 0) {
        if (host == u"/" || host.isEmpty())
            return true;
        host = parentOf(host);
    }
    return sfs.f_type != BTRFS_SUPER_MAGIC;
}

bool diskFreeSpace(const QString &path, uint64_t *freeToCaller, uint64_t *total, uint64_t *totalFree)
{
    const QChar letter = winpath::driveLetter(path);
    const DriveDesc *d = letter.isNull() ? nullptr : Machine::current().drive(letter);
    if (!d)
        return fail(kErrorPathNotFound);
    if (d->locked)
        return fail(kErrorFveLockedVolume);
    if (d->notReady)
        return fail(kErrorNotReady);
    uint64_t free = 0, all = 0, allFree = 0;
    if (d->quota > 0) {
        const int64_t used = quota::usage(letter, true);
        all = uint64_t(d->quota);
        // Usage above the quota gives 0 free; a plain unsigned subtraction would wrap round to a
        // huge number. With a quota of 1000, usage of 300 leaves 700.
        free = allFree = used < d->quota ? uint64_t(d->quota - used) : 0;
    } else if (!d->hostRoot.isEmpty()) {
        QString host = Machine::current().toHost(winpath::root(path)).value_or(d->hostRoot);
        // The path's own host folder is preferred to the drive's root, since a folder mounted
        // inside the drive can lie on another volume.
        if (const auto p = Machine::current().toHost(path))
            host = realHostPath(*p, true);
        struct statvfs sv {};
        // A path that does not exist yet is judged by its nearest existing parent; errors other
        // than an absent name end the search.
        while (::statvfs(enc(host).constData(), &sv) != 0) {
            if (errno != ENOENT && errno != ENOTDIR)
                return fail(fromErrno(errno));
            if (host == u"/" || host.isEmpty())
                return fail(kErrorPathNotFound);
            host = parentOf(host);
        }
        // The caller's figure leaves out blocks reserved for privileged users, which the total
        // free figure includes.
        free = uint64_t(sv.f_bavail) * sv.f_frsize;
        all = uint64_t(sv.f_blocks) * sv.f_frsize;
        allFree = uint64_t(sv.f_bfree) * sv.f_frsize;
    } else if (!d->rawPath.isEmpty()) {
        struct stat st {};
        if (::stat(enc(d->rawPath).constData(), &st) != 0)
            return fail(kErrorNotReady);
        all = uint64_t(st.st_size);
        // stat() gives no useful length for a block device, so the kernel is asked for its size.
        // The free figures stay 0 for a raw volume.
        if (S_ISBLK(st.st_mode)) {
            const int fd = ::open(enc(d->rawPath).constData(), O_RDONLY | O_CLOEXEC);
            uint64_t bytes = 0;
            if (fd >= 0 && ::ioctl(fd, BLKGETSIZE64, &bytes) == 0)
                all = bytes;
            if (fd >= 0)
                ::close(fd);
        }
    } else {
        return fail(kErrorNotReady);
    }
    if (freeToCaller)
        *freeToCaller = free;
    if (total)
        *total = all;
    if (totalFree)
        *totalFree = allFree;
    return ok();
}

QString hostPath(const QString &path)
{
    // Uses the drive map alone, without resolve(); a path it does not cover gives a null string.
    return Machine::current().toHost(winpath::stripLongPrefix(path)).value_or(QString());
}

} // namespace platform::fs
