/*
 * Keeps a running byte count per drive and grants growth against the drive's quota. The first
 * request for a drive walks its host folders; later ones use the stored figure, which reserve and
 * adjust change in place. The figures belong to one machine folder and are discarded when entry
 * sees another one current. g_mutex is held during a walk too, so other callers wait for it.
 */
#include "FsQuota.h"
#include "FsResolve.h"
#include "Machine.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fsimpl::quota {

namespace {
QMutex g_mutex;
QString g_machineDir;
QHash<QChar, int64_t> g_usage;

using DirId = QPair<quint64, quint64>;

// Takes ownership of dirFd and closes it on each way out; after fdopendir, closedir does that.
// What cannot be read counts as 0.
int64_t walk(int dirFd, QSet<DirId> *seen)
{
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) {
        ::close(dirFd);
        return 0;
    }
    const DirId id{quint64(st.st_dev), quint64(st.st_ino)};
    // A folder reached twice, for example a mount whose host folder lies inside the drive's root,
    // is counted once.
    if (seen->contains(id)) {
        ::close(dirFd);
        return 0;
    }
    seen->insert(id);
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return 0;
    }
    int64_t total = 0;
    while (const dirent *e = ::readdir(dir)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
            continue;
        struct stat es {};
        // Links are not followed, so their targets add nothing to the total.
        if (::fstatat(::dirfd(dir), e->d_name, &es, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(es.st_mode)) {
            total += es.st_size;
        } else if (S_ISDIR(es.st_mode)) {
            const int fd = ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0)
                total += walk(fd, seen);
        }
    }
    ::closedir(dir);
    return total;
}

int64_t walkDrive(QChar letter)
{
    const DriveDesc *d = Machine::current().drive(letter);
    if (!d)
        return 0;
    QStringList roots;
    if (!d->hostRoot.isEmpty())
        roots << d->hostRoot;
    for (const DriveMount &m : d->mounts)
        roots << m.hostPath;
    // Shared by all roots, so overlapping ones do not add up twice.
    QSet<DirId> seen;
    int64_t total = 0;
    for (const QString &r : roots) {
        const int fd = ::open(enc(r).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
            total += walk(fd, &seen);
    }
    return total;
}

// Usage entry for the drive, walked when missing; caller holds g_mutex.
int64_t &entry(QChar drive, bool rewalk)
{
    const QString dir = Machine::current().dir();
    if (dir != g_machineDir) {
        g_usage.clear();
        g_machineDir = dir;
    }
    auto it = g_usage.find(drive);
    if (it == g_usage.end())
        it = g_usage.insert(drive, walkDrive(drive));
    else if (rewalk)
        *it = walkDrive(drive);
    return *it;
}

int64_t quotaOf(QChar drive)
{
    const DriveDesc *d = Machine::current().drive(drive);
    return d ? d->quota : 0;
}
} // namespace

int64_t usage(QChar drive, bool rewalk)
{
    QMutexLocker lock(&g_mutex);
    return entry(drive, rewalk);
}

int64_t reserve(QChar drive, int64_t want)
{
    if (want <= 0)
        return 0;
    const int64_t q = quotaOf(drive);
    QMutexLocker lock(&g_mutex);
    int64_t &used = entry(drive, false);
    // With a quota of 1000 and 900 used, a request for 250 is granted 100 and usage becomes 1000.
    // Usage above the quota leaves no room instead of a negative one.
    const int64_t room = q > used ? q - used : 0;
    const int64_t granted = want < room ? want : room;
    used += granted;
    return granted;
}

void adjust(QChar drive, int64_t delta)
{
    QMutexLocker lock(&g_mutex);
    // Nothing is walked here: without a figure for this machine and drive, the next walk finds the
    // real sizes anyway.
    if (Machine::current().dir() != g_machineDir)
        return;
    auto it = g_usage.find(drive);
    // Stops at 0: 100 used with a delta of -150 gives 0.
    if (it != g_usage.end())
        *it = *it + delta < 0 ? 0 : *it + delta;
}

} // namespace platform::fsimpl::quota
