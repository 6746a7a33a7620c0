/*
 * Answers which spelling of a name a host folder holds, from hashes kept in memory.
 * findCaseVariant identifies the folder by device and inode, applies the queued inotify events,
 * then looks up the case-folded name in the entry for that folder, which build creates on first
 * use. The inotify descriptor and the folder list are shared by the whole process and used under
 * g_mutex. Events must be drained before a lookup and again after a build, or the answer could
 * describe an older state of the folder.
 */
#include "FsNameIndex.h"
#include "HostNames.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::fsinternal {

namespace {
constexpr int kMaxFolders = 8;
constexpr qsizetype kMaxNames = 200000;
// A rename of the folder itself needs no event, because entries are keyed by device and inode and
// not by path. IN_ONLYDIR makes adding the watch fail when the path is no folder.
constexpr uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF
                                | IN_UNMOUNT | IN_ONLYDIR;

// File systems whose every change is reported to inotify (local, no hidden lower layers).
bool indexable(long type)
{
    // f_type is signed, and where long has 32 bits the btrfs value would be negative, so the
    // comparison is done unsigned.
    switch (static_cast<unsigned long>(type)) {
    case 0xEF53:       // ext2/3/4
    case 0x58465342:   // xfs
    case 0x9123683E:   // btrfs
    case 0x01021994:   // tmpfs
    case 0xF2F52010:   // f2fs
        return true;
    default:
        return false;
    }
}

// Simple case folding per code point: names equal without case (QString::compare) fold equal.
QString foldKey(const QString &name)
{
    QString key;
    key.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        // Surrogate pairs are folded as one code point: U+10400 (D801 DC00) becomes U+10428 (D801
        // DC28), which folding each half alone would miss. An unpaired surrogate passes through as
        // it is.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i).unicode(), name.at(i + 1).unicode());
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            key += QChar(QChar::highSurrogate(f));
            key += QChar(QChar::lowSurrogate(f));
        } else {
            key += QChar(char16_t(f));
        }
    }
    return key;
}

bool sameName(const QString &a, const QString &b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// One indexed folder. wd is -1 when no watch is held; a tooLarge entry stays in the list without
// names or watch, so the folder is not read again on each lookup.
struct Folder {
    dev_t dev = 0;
    ino_t ino = 0;
    int wd = -1;
    bool tooLarge = false;
    qsizetype count = 0;
    QHash<QString, QStringList> names;   // folded -> actual names

    void add(const QString &n)
    {
        QStringList &list = names[foldKey(n)];
        // A file created while the folder is being read can show up both in readdir and as an
        // event; it must count once.
        if (!list.contains(n)) {
            list.append(n);
            ++count;
        }
    }
    void remove(const QString &n)
    {
        const auto it = names.find(foldKey(n));
        // An event for a name that is not held changes nothing, so count stays equal to the number
        // of names stored.
        if (it != names.end() && it->removeOne(n)) {
            --count;
            if (it->isEmpty())
                names.erase(it);
        }
    }
};

// Guards g_fd and g_folders; the helpers below expect the caller to hold it.
QMutex g_mutex;
int g_fd = -1;
QList<Folder> g_folders;   // most recently used first

void dropAt(qsizetype i)
{
    // Removing a watch queues an IN_IGNORED event. By the time it is read the entry is gone, and
    // drainEvents skips it as an unknown watch.
    if (g_folders[i].wd >= 0 && g_fd >= 0)
        ::inotify_rm_watch(g_fd, g_folders[i].wd);
    g_folders.removeAt(i);
}

void dropAll()
{
    while (!g_folders.isEmpty())
        dropAt(0);
}

qsizetype indexOfWatch(int wd)
{
    for (qsizetype i = 0; i < g_folders.size(); ++i)
        if (g_folders[i].wd == wd)
            return i;
    return -1;
}

// Applies every queued change to the folders it concerns.
void drainEvents()
{
    if (g_fd < 0)
        return;
    // Event records are read in place through a cast pointer, so the buffer needs their alignment.
    alignas(inotify_event) char buf[64 * 1024];
    for (;;) {
        const ssize_t len = ::read(g_fd, buf, sizeof buf);
        if (len <= 0) {
            if (len < 0 && errno == EINTR)
                continue;
            // EAGAIN is the normal end, an empty queue on the non-blocking descriptor.
            if (len < 0 && errno != EAGAIN)
                dropAll();   // the queue cannot be read: trust nothing
            return;
        }
        // A read that left room for another event of any length took every event queued.
        const bool drained = size_t(len) + sizeof(inotify_event) + NAME_MAX + 1 <= sizeof buf;
        for (ssize_t off = 0; off < len;) {
            const auto *ev = reinterpret_cast<const inotify_event *>(buf + off);
            // Advanced before the checks, so each continue below moves on to the next record.
            off += ssize_t(sizeof(inotify_event) + ev->len);
            // Must be tested before the watch lookup: an overflow event carries wd -1, which is
            // also the value of entries without a watch. Lost events could concern any folder, so
            // all are dropped.
            if (ev->mask & IN_Q_OVERFLOW) {
                dropAll();
                continue;
            }
            const qsizetype i = indexOfWatch(ev->wd);
            if (i < 0)
                continue;
            if (ev->mask & (IN_DELETE_SELF | IN_UNMOUNT | IN_IGNORED)) {
                // With wd at -1, dropAt does not ask the kernel to remove a watch it has already
                // removed.
                if (ev->mask & IN_IGNORED)
                    g_folders[i].wd = -1;   // already gone from the kernel
                dropAt(i);
                continue;
            }
            if (!ev->len)
                continue;
            const QString n = hostnames::fromHost(ev->name);
            Folder &f = g_folders[i];
            if (ev->mask & (IN_CREATE | IN_MOVED_TO))
                f.add(n);
            else if (ev->mask & (IN_DELETE | IN_MOVED_FROM))
                f.remove(n);
            // f refers into g_folders and is not valid after this drop.
            if (f.count > kMaxNames)
                dropAt(i);
        }
        if (drained)
            return;
    }
}

// Reads hostDir into a new folder entry; false when it cannot be indexed.
bool build(const QByteArray &path, const struct stat &st, Folder *out)
{
    out->dev = st.st_dev;
    out->ino = st.st_ino;
    // Watch first: whatever changes while the folder is read arrives as events afterwards.
    out->wd = ::inotify_add_watch(g_fd, path.constData(), kWatchMask);
    if (out->wd < 0)
        return false;
    DIR *dir = opendir(path.constData());
    struct stat now {};
    // The path may name another folder by now than the one st describes; its names must not be
    // stored under the old identity. The watch stays in out->wd for the caller to remove.
    if (!dir || fstat(dirfd(dir), &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
        if (dir)
            closedir(dir);
        return false;
    }
    while (const dirent *e = readdir(dir)) {
        const QString n = hostnames::fromHost(e->d_name);
        if (n == u"." || n == u"..")
            continue;
        out->add(n);
        // 200000 names are still indexed; the next one marks the folder too large.
        if (out->count > kMaxNames) {
            out->tooLarge = true;
            out->names.clear();
            out->count = 0;
            break;
        }
    }
    closedir(dir);
    if (out->tooLarge) {
        ::inotify_rm_watch(g_fd, out->wd);
        out->wd = -1;
    }
    return true;
}
} // namespace

// Sets *actual only when it returns Found. Failures on the way give Unknown, never None, since
// None tells the caller that no such entry exists.
NameMatch findCaseVariant(const QString &hostDir, const QString &name, QString *actual, const dev_t *dev,
                          const ino_t *ino)
{
    const QByteArray path = hostnames::toHost(hostDir.isEmpty() ? u"/"_qs : hostDir);
    struct stat st {};
    if (dev && ino) {
        // Just these two fields are filled; the code below and build read no others.
        st.st_dev = *dev;
        st.st_ino = *ino;
    } else if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return NameMatch::Unknown;
    }

    struct statfs sfs {};
    if (::statfs(path.constData(), &sfs) != 0 || !indexable(sfs.f_type))
        return NameMatch::Unknown;

    QMutexLocker lock(&g_mutex);
    if (g_fd < 0) {
        // Non-blocking, so that drainEvents returns when the queue is empty instead of waiting.
        g_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (g_fd < 0)
            return NameMatch::Unknown;
    }
    drainEvents();
    qsizetype at = -1;
    for (qsizetype i = 0; i < g_folders.size(); ++i)
        if (g_folders[i].dev == st.st_dev && g_folders[i].ino == st.st_ino) {
            at = i;
            break;
        }
    if (at < 0) {
        Folder f;
        if (!build(path, st, &f)) {
            if (f.wd >= 0)
                ::inotify_rm_watch(g_fd, f.wd);
            return NameMatch::Unknown;
        }
        g_folders.prepend(std::move(f));
        // The new entry is at the front, so eviction takes the least recently used one from the
        // end.
        while (g_folders.size() > kMaxFolders)
            dropAt(g_folders.size() - 1);
        drainEvents();   // changes made while the folder was read
        // That drain may have dropped the new entry, through an overflow or the folder's deletion,
        // leaving another one or none in front.
        at = g_folders.isEmpty() || g_folders.first().ino != st.st_ino || g_folders.first().dev != st.st_dev ? -1 : 0;
        if (at < 0)
            return NameMatch::Unknown;
    } else if (at > 0) {
        g_folders.move(at, 0);
        at = 0;
    }
    const Folder &f = g_folders.first();
    if (f.tooLarge)
        return NameMatch::Unknown;
    const auto it = f.names.constFind(foldKey(name));
    if (it == f.names.constEnd())
        return NameMatch::None;
    QString match;
    int matches = 0;
    // With both "Readme" and "README" in the folder, "readme" finds two spellings under one key,
    // so matches is 2 and the answer is Unknown.
    for (const QString &n : *it)
        if (sameName(n, name)) {
            match = n;
            ++matches;
        }
    if (matches == 0)
        return NameMatch::None;
    if (matches > 1)
        return NameMatch::Unknown;   // a scan decides which spelling comes first
    *actual = match;
    return NameMatch::Found;
}

void clearNameIndex()
{
    QMutexLocker lock(&g_mutex);
    // g_fd stays open and serves the next lookup.
    dropAll();
}

} // namespace platform::fsinternal
