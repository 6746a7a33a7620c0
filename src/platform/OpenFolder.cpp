/*
 * Walks host folders through held descriptors for callers that think in Windows paths. A walk
 * starts in open or openChain, where the file layer turns the path into a host folder. list and
 * entryFor describe what is there as Entry values; openChild, remove and the attribute and mode
 * calls take an Entry back and act only while its device and inode still match. The system calls
 * go through the descriptor, while the host path kept beside it serves the guards and the
 * attribute table, so the two must describe the same folder.
 */
#include "OpenFolder.h"
#include "FsAttributes.h"
#include "FsQuota.h"
#include "FsResolve.h"
#include "HostNames.h"
#include "Machine.h"
#include "PathValue.h"
#include "WinPath.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform::fs {

using namespace platform::fsimpl;

namespace {
// Together 0x3127. The bits 0x10, 0x400 and 0x80 are left out because entryNamed works them out
// from the entry itself, so a stored record cannot claim them.
constexpr uint32_t kSettable = 0x1 | 0x2 | 0x4 | 0x20 | 0x100 | 0x1000 | 0x2000;

// Mount points of the host's mount table ("/proc/self/mountinfo", field 5, octal escapes).
std::shared_ptr<const QSet<QByteArray>> readMountPoints()
{
    // An unreadable table gives an empty set, not an error; entryNamed then still has its device
    // and statx tests to tell a mount point.
    auto out = std::make_shared<QSet<QByteArray>>();
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QByteArray &field = fields[4];
        QByteArray point;
        for (qsizetype i = 0; i < field.size(); ++i) {
            if (field[i] == '\\' && i + 3 < field.size()) {
                // Three octal digits make one byte: "\040" gives 0 << 6 | 4 << 3 | 0 = 32, a
                // space. Left encoded, a mount point with a space in its name would never equal
                // the host path it is compared with.
                point.append(char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
                i += 3;
            } else {
                point.append(field[i]);
            }
        }
        out->insert(point);
    }
    return out;
}

bool sameEntry(int dirFd, const QByteArray &name, const EntryId &id, struct stat *st)
{
    // The inode alone is not enough, since two file systems can use the same number. On success
    // *st describes the entry itself, even for a link, and remove goes on to use it.
    return ::fstatat(dirFd, name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0 && uint64_t(st->st_dev) == id.dev
           && uint64_t(st->st_ino) == id.ino;
}

WinError openError(int err)
{
    // With O_DIRECTORY and O_NOFOLLOW, a link or a file standing where a folder was expected fails
    // with one of the first two codes, so both mean "not a folder" here.
    return err == ELOOP || err == ENOTDIR ? kErrorDirectory : err == ENOENT ? kErrorPathNotFound : fromErrno(err);
}
} // namespace

OpenFolder::~OpenFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::shared_ptr<OpenFolder> OpenFolder::open(const QString &winPath) { return openImpl(winPath, true); }

std::shared_ptr<OpenFolder> OpenFolder::openImpl(const QString &winPath, bool forChange)
{
    // Without forChange (the folders on the way of a listed file), the guards still judge every
    // entry that is changed.
    Target t;
    if (!(forChange ? resolveForChange(winPath, &t) : resolve(winPath, &t)))
        return nullptr;
    // Only a root may be reached through a link. O_NOFOLLOW guards just the last component, which
    // is why openChain opens the folders on the way one at a time.
    const int fd = ::open(enc(t.host).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (t.isRoot ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        fail(openError(errno));
        return nullptr;
    }
    std::shared_ptr<OpenFolder> f(new OpenFolder);
    // The object owns the descriptor from here on, so the early return below closes it through the
    // destructor.
    f->m_fd = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        fail(kErrorDirectory);
        return nullptr;
    }
    f->m_id = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
    f->m_win = winpath::stripLongPrefix(winpath::toNative(t.win));
    f->m_host = t.host;
    f->m_drive = t.drive;
    f->m_quota = t.quota;
    // Read once for a walk: openChild hands the same set on, so a mount made later shows only in
    // the device and statx tests.
    f->m_mounts = readMountPoints();
    ok();
    return f;
}

QByteArray OpenFolder::hostName(const QString &name) const { return hostnames::toHost(name); }

QString OpenFolder::childHostPath(const QString &name) const
{
    // "/" is the one host path that ends in a slash; without dropping it, "etc" would become
    // "//etc" and match neither the guards nor the mount table.
    return (m_host == u"/" ? QString() : m_host) + u'/' + name;
}

bool OpenFolder::refused(const QString &name) const
{
    const QString host = childHostPath(name);
    return isHostSystemPath(host) || Machine::current().refusesChange(host, winpath::child(m_win, name));
}

std::shared_ptr<OpenFolder> OpenFolder::openChild(const Entry &entry, bool listedPath) const
{
    // All of this is judged before the folder is opened. listedPath lifts the mount point rule
    // only, not the guards.
    if ((entry.mountPoint && !listedPath) || entry.kind != Kind::Folder || refused(entry.name)) {
        fail(kErrorAccessDenied);
        return nullptr;
    }
    const int fd = ::openat(m_fd, hostName(entry.name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        fail(openError(errno));
        return nullptr;
    }
    struct stat st {};
    // openat looked the name up anew, so the folder is compared with the listed one through its
    // descriptor, which no later swap can change. The device is compared with this folder's as
    // well, unless listedPath allows crossing.
    if (::fstat(fd, &st) != 0 || uint64_t(st.st_dev) != entry.id.dev || uint64_t(st.st_ino) != entry.id.ino
        || (st.st_dev != dev_t(m_id.dev) && !listedPath)) {
        ::close(fd);
        fail(kErrorDirectory);   // replaced since it was listed, or another file system now
        return nullptr;
    }
    std::shared_ptr<OpenFolder> f(new OpenFolder);
    f->m_fd = fd;
    f->m_id = entry.id;
    f->m_win = winpath::child(m_win, entry.name);
    f->m_host = childHostPath(entry.name);
    f->m_drive = m_drive;
    f->m_quota = m_quota;
    f->m_mounts = m_mounts;
    ok();
    return f;
}

bool OpenFolder::entryNamed(const QByteArray &hostName, Entry *out, bool freshTable) const
{
    struct statx sx {};
    // list and entryFor read errno after a false return, so nothing that could change it may come
    // between this call and that return.
    if (::statx(m_fd, hostName.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &sx) != 0)
        return false;
    Entry d;
    d.name = hostnames::fromHost(hostName);
    d.id = {uint64_t(makedev(sx.stx_dev_major, sx.stx_dev_minor)), uint64_t(sx.stx_ino)};
    const mode_t mode = sx.stx_mode;
    uint32_t bits = 0;
    // Without a record for this path, device and inode, a folder starts with no bits and anything
    // else with 0x20.
    if (!attrs::lookup(childHostPath(d.name), d.id.dev, d.id.ino, &bits, freshTable))
        bits = S_ISDIR(mode) ? 0u : 0x20u;
    bits &= kSettable;
    if (S_ISDIR(mode)) {
        d.kind = Kind::Folder;
        bits |= 0x10;
        const QByteArray hostBase = enc(m_host == u"/" ? QString() : m_host);
        // A bind mount can have the same device as its parent, so the device test alone would miss
        // it. The statx flag counts only if the mask says it was reported, and the table is
        // compared in host bytes.
        d.mountPoint = d.id.dev != m_id.dev
                       || ((sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT))
                       || (m_mounts && m_mounts->contains(hostBase + '/' + hostName));
    } else if (S_ISLNK(mode)) {
        d.kind = Kind::Link;
        struct stat target {};
        // This fstatat follows the link, unlike the statx above; a dangling link counts as one
        // that leads to no folder.
        d.linkToFolder = ::fstatat(m_fd, hostName.constData(), &target, 0) == 0 && S_ISDIR(target.st_mode);
        bits |= 0x400 | (d.linkToFolder ? 0x10u : 0u);
    } else if (S_ISREG(mode)) {
        d.kind = Kind::File;
        d.size = sx.stx_size;
    }
    // 0x80 stands alone: a file recorded with no bits gives 0x80, one recorded with 0x1 gives just
    // 0x1.
    d.attributes = bits ? bits : 0x80u;
    *out = d;
    return true;
}

std::shared_ptr<OpenFolder> OpenFolder::openChain(const QString &winFolder)
{
    // Parsed once; each folder on the way is the root and the first names of that value.
    const winpath::PathValue value = winpath::PathValue::parse(winFolder);
    if (!value.isValid()) {
        fail(kErrorPathNotFound);
        return nullptr;
    }
    // From the deepest root on the way (the drive's, or where the drive map mounts a host folder;
    // folders above it may have no host folder of their own), folder by folder.
    const qsizetype depth = value.names().size();
    // One target for each prefix: "D:\a\b" has depth 2 and gives "D:\", "D:\a" and "D:\a\b". If
    // "D:\a" is a root of its own, start ends at 1 and only "b" is left to be entered.
    QList<Target> targets(depth + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= depth; ++i) {
        if (!resolveValue(value.prefix(i), &targets[i]))
            return nullptr;
        if (i == 0 || targets[i].isRoot)
            start = i;
    }
    std::shared_ptr<OpenFolder> at = openImpl(value.prefix(start).text(), false);
    for (qsizetype i = start + 1; at && i <= depth; ++i) {
        const Target &t = targets[i];
        // The folder as the file layer finds it must be an entry of the one opened last: a
        // resolution that went through a link lands elsewhere.
        Entry e;
        // The host parent must be exactly the folder opened last, and the name is then looked up
        // through its descriptor.
        const qsizetype cut = t.host.lastIndexOf(u'/');
        if (cut < 0 || t.host.left(cut) != (at->m_host == u"/" ? QString() : at->m_host)
            || !at->entryNamed(enc(t.host.mid(cut + 1)), &e, true) || e.kind != Kind::Folder) {
            fail(kErrorDirectory);
            return nullptr;
        }
        at = at->openChild(e, true);   // the listed path itself may lead into a mounted folder
    }
    return at;
}

bool OpenFolder::entryFor(const QString &winPath, Entry *out) const
{
    Target t;
    if (!resolve(winPath, &t))
        return false;
    const qsizetype cut = t.host.lastIndexOf(u'/');
    // A path that resolves into another folder is refused even if an entry of the same name exists
    // here.
    if (cut < 0 || t.host.left(cut) != (m_host == u"/" ? QString() : m_host))
        return fail(kErrorDirectory);
    if (!entryNamed(enc(t.host.mid(cut + 1)), out, true))
        return fail(errno == ENOENT ? kErrorFileNotFound : fromErrno(errno));
    return ok();
}

QList<OpenFolder::Entry> OpenFolder::list(bool *okOut) const
{
    if (okOut)
        *okOut = false;
    // Opening "." gives a read position of its own and a descriptor for closedir to close. A plain
    // dup of m_fd would share the position, and a second listing could start at the end.
    const int dupFd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = dupFd >= 0 ? ::fdopendir(dupFd) : nullptr;
    if (!dir) {
        fail(fromErrno(errno));
        if (dupFd >= 0)
            ::close(dupFd);
        return {};
    }
    QList<Entry> out;
    int unreadable = 0;   // an entry that is there but cannot be looked at (no search permission)
    while (const dirent *e = ::readdir(dir)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
            continue;
        Entry d;
        // The fresh table is asked for until the first entry is in the list; the later ones do
        // without.
        if (entryNamed(e->d_name, &d, out.isEmpty()))
            out.append(d);
        else if (errno != ENOENT && !unreadable)
            unreadable = errno;   // gone meanwhile is fine; anything else, the listing is not whole
    }
    ::closedir(dir);
    if (unreadable) {
        // A folder whose entries cannot be looked at never passes for empty or erased.
        fail(fromErrno(unreadable));
        return {};
    }
    // The host can hold both "a" and "A". The second comparison gives such a pair a fixed order,
    // "A" first.
    std::sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return c ? c < 0 : a.name < b.name;
    });
    if (okOut)
        *okOut = true;
    ok();
    return out;
}

bool OpenFolder::isEmpty() const
{
    bool listed = false;
    // list also returns nothing on failure, so the flag is what tells an empty folder from an
    // unreadable one.
    return list(&listed).isEmpty() && listed;
}

bool OpenFolder::remove(const Entry &entry) const
{
    if (refused(entry.name))
        return fail(kErrorAccessDenied);
    const QByteArray name = hostName(entry.name);
    struct stat st {};
    // The stat taken here also supplies the type, size and link count used below, since after the
    // unlink the name no longer leads to them.
    if (!sameEntry(m_fd, name, entry.id, &st))
        return fail(kErrorAccessDenied);   // not the entry the walk met
    uint32_t bits = 0;
    if (!S_ISLNK(st.st_mode) && attrs::lookup(childHostPath(entry.name), entry.id.dev, entry.id.ino, &bits)
        && (bits & 0x1))
        return fail(kErrorAccessDenied);
    // AT_REMOVEDIR takes empty folders only, so the contents have to be removed first.
    if (::unlinkat(m_fd, name.constData(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) != 0)
        return fail(errno == ENOTEMPTY || errno == EEXIST ? kErrorDirNotEmpty : fromErrno(errno));
    attrs::drop(childHostPath(entry.name));
    // The space comes back only with the last name of a file. With two hard links to 4096 bytes,
    // removing the first changes nothing and removing the second adjusts the drive by -4096.
    if (m_quota > 0 && S_ISREG(st.st_mode) && st.st_nlink <= 1)
        quota::adjust(m_drive, -int64_t(st.st_size));
    return ok();
}

bool OpenFolder::rename(const QString &from, const QString &to) const
{
    if (refused(from) || refused(to))
        return fail(kErrorAccessDenied);
    const QByteArray f = hostName(from), t = hostName(to);
    if (::renameat2(m_fd, f.constData(), m_fd, t.constData(), RENAME_NOREPLACE) != 0) {
        // These codes mean that the kernel or the file system lacks RENAME_NOREPLACE; they lead to
        // a look at the target and a plain rename. Any other code is final.
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return fail(errno == EEXIST ? kErrorAlreadyExists : fromErrno(errno));
        struct stat st {};
        if (::fstatat(m_fd, t.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            return fail(kErrorAlreadyExists);
        if (::renameat(m_fd, f.constData(), m_fd, t.constData()) != 0)
            return fail(fromErrno(errno));
    }
    // Attribute records are found by path, so the record has to follow the entry to its new name.
    attrs::move(childHostPath(from), childHostPath(to));
    ::fsync(m_fd);
    return ok();
}

bool OpenFolder::setAttributes(const Entry &entry, uint32_t attrs) const
{
    struct stat st {};
    if (refused(entry.name))
        return fail(kErrorAccessDenied);
    if (!sameEntry(m_fd, hostName(entry.name), entry.id, &st))
        return fail(kErrorAccessDenied);
    // Bits outside the mask are dropped without an error: 0x11 is stored as 0x1.
    attrs::store(childHostPath(entry.name), entry.id.dev, entry.id.ino, attrs & kSettable);
    return ok();
}

namespace {
// chmod through a descriptor of the entry itself (O_PATH, never a link), so that an entry
// swapped meanwhile is not the one changed.
bool chmodEntry(int dirFd, const QByteArray &name, const EntryId &id, uint32_t mode, uint32_t *before, bool grant)
{
    const int fd = ::openat(dirFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool done = false;
    if (::fstat(fd, &st) == 0 && uint64_t(st.st_dev) == id.dev && uint64_t(st.st_ino) == id.ino
        && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) && st.st_uid == ::geteuid()) {
        const mode_t now = st.st_mode & 07777;
        if (before)
            *before = now;
        // Granting only adds bits: a file goes from 0444 to 0644, a folder from 0555 to 0755.
        // Restoring sets the given mode as it is.
        const mode_t want = grant ? (now | S_IWUSR | (S_ISDIR(st.st_mode) ? S_IXUSR : 0)) : mode_t(mode);
        // A grant that changes nothing returns false, so the caller has nothing to restore,
        // although *before is already filled.
        if (!grant || want != now) {
            // fchmod does not accept an O_PATH descriptor; the /proc link leads chmod to the very
            // inode checked above.
            const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
            done = ::chmod(proc.constData(), want) == 0;
        }
    }
    ::close(fd);
    return done;
}
} // namespace

bool OpenFolder::grantOwnerWrite(const Entry &entry, uint32_t *before) const
{
    return !refused(entry.name) && chmodEntry(m_fd, hostName(entry.name), entry.id, 0, before, true);
}

bool OpenFolder::restoreMode(const Entry &entry, uint32_t mode) const
{
    return !refused(entry.name) && chmodEntry(m_fd, hostName(entry.name), entry.id, mode, nullptr, false);
}

bool OpenFolder::grantOwnerWriteHere(uint32_t *before) const
{
    struct stat st {};
    // Both bits are needed to change entries, so 0600 still counts as lacking and becomes 0700.
    // *before is written only once a change is due.
    if (::fstat(m_fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & (S_IWUSR | S_IXUSR)) == (S_IWUSR | S_IXUSR))
        return false;
    *before = st.st_mode & 07777;
    return ::fchmod(m_fd, (st.st_mode & 07777) | S_IWUSR | S_IXUSR) == 0;
}

// Works through the held descriptor, so it reaches the same folder even if that was renamed since
// the grant.
bool OpenFolder::restoreModeHere(uint32_t mode) const { return ::fchmod(m_fd, mode) == 0; }

} // namespace platform::fs
