/*
 * Keeps Windows attribute bits per real host path in attributes.json in the machine's state
 * folder, with a copy in g_table. An entry counts only while device, inode and birth time still
 * match the file, so lookup ignores bits left behind by a file since deleted or replaced. To
 * change the table, store, drop and move hold g_mutex, then the lock file, reload it, edit it and
 * save it whole, which keeps entries other processes have written. drop and move also cover
 * everything beneath a folder.
 */
#include "FsAttributes.h"
#include "FsResolve.h"
#include "LockFile.h"
#include "Machine.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fsimpl::attrs {

namespace {
struct Entry {
    uint32_t bits = 0;
    uint64_t dev = 0, ino = 0;
    int64_t born = 0;   // birth time in ns (0 when the file system keeps none): inode numbers are reused
};

// Also 0 when statx fails. AT_SYMLINK_NOFOLLOW gives a link its own birth time, not its target's.
int64_t birthTime(const QString &real)
{
    struct statx sx {};
    if (::statx(AT_FDCWD, enc(real).constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &sx) != 0
        || !(sx.stx_mask & STATX_BTIME))
        return 0;
    return int64_t(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec;
}

struct Table {
    QString dir;                  // machine folder the table belongs to
    QHash<QString, Entry> entries;
    struct timespec mtime {};
    // -1 means no table file was there at the last refresh.
    off_t size = -1;
    ino_t ino = 0;
};

QMutex g_mutex;
Table g_table;

// The table of the current machine; its folder is made once per machine (and again by save()
// should it have gone), not on every lookup. Callers hold g_mutex.
QString g_tableDir, g_tablePath;
QString tablePath()
{
    const QString dir = Machine::current().dir();
    if (dir != g_tableDir) {
        g_tablePath = Machine::current().statePath("attributes.json");
        g_tableDir = dir;
    }
    return g_tablePath;
}

// Reloads the table when the machine changed or another process rewrote the file.
void refresh()
{
    const QString dir = Machine::current().dir();
    const QString path = tablePath();
    struct stat st {};
    const bool present = ::stat(enc(path).constData(), &st) == 0;
    // The copy is kept when the file is still absent, or when its inode, size and mtime are all
    // unchanged. The inode matters because save() renames a new file into place, which may have
    // the same size.
    if (g_table.dir == dir) {
        if (!present && g_table.size < 0)
            return;
        if (present && st.st_ino == g_table.ino && st.st_size == g_table.size
            && st.st_mtim.tv_sec == g_table.mtime.tv_sec && st.st_mtim.tv_nsec == g_table.mtime.tv_nsec)
            return;
    }
    g_table = Table();
    g_table.dir = dir;
    if (!present)
        return;
    g_table.ino = st.st_ino;
    g_table.size = st.st_size;
    g_table.mtime = st.st_mtim;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QJsonArray a = it.value().toArray();
        g_table.entries.insert(it.key(), {uint32_t(a.at(0).toDouble()), uint64_t(a.at(1).toDouble()),
                                          uint64_t(a.at(2).toDouble()), a.at(3).toString().toLongLong()});
    }
}

void save()
{
    QJsonObject o;
    // The birth time goes in as text: nanoseconds since 1970 are beyond 2^53, where a JSON double
    // no longer holds every integer exactly.
    for (auto it = g_table.entries.cbegin(); it != g_table.entries.cend(); ++it)
        o.insert(it.key(), QJsonArray{double(it->bits), double(it->dev), double(it->ino), QString::number(it->born)});
    // Written aside and renamed over the table (readers see the old or the new one); not
    // synced, as this is called for many files in a row during an erasure.
    const QString path = tablePath();
    const QByteArray data = QJsonDocument(o).toJson(QJsonDocument::Compact);
    if (!replaceFile(path, data, false) && errno == ENOENT)
        replaceFile(Machine::current().statePath("attributes.json"), data, false);
    // Records the stamp of the file just written, so the next refresh() does not parse our own
    // save again.
    struct stat st {};
    if (::stat(enc(path).constData(), &st) == 0) {
        g_table.ino = st.st_ino;
        g_table.size = st.st_size;
        g_table.mtime = st.st_mtim;
    }
}

// Serialises read-modify-write between processes sharing the machine folder.
LockFile tableLock() { return LockFile(Machine::current().statePath("attributes.lock")); }

bool below(const QString &key, const QString &root)
{
    // The slash test keeps siblings apart: for root "/m/ab", "/m/ab/c" is below it but "/m/abc" is
    // not. The size test comes first so that key[root.size()] stays in range.
    return key == root || (key.size() > root.size() && key.startsWith(root) && key[root.size()] == u'/');
}
} // namespace

bool lookup(const QString &real, uint64_t dev, uint64_t ino, uint32_t *bits, bool fresh)
{
    QMutexLocker lock(&g_mutex);
    // Without fresh, the copy in memory is used with no check of the file, so a change by another
    // process may go unseen until some call refreshes.
    if (fresh || g_table.dir != Machine::current().dir())
        refresh();
    const auto it = g_table.entries.constFind(real);
    // birthTime() comes last so that its system call is made only when path, device and inode
    // already match.
    if (it == g_table.entries.cend() || it->dev != dev || it->ino != ino || it->born != birthTime(real))
        return false;
    *bits = it->bits;
    return true;
}

void store(const QString &real, uint64_t dev, uint64_t ino, uint32_t bits)
{
    QMutexLocker lock(&g_mutex);
    const LockFile fileLock = tableLock();
    refresh();
    g_table.entries.insert(real, {bits, dev, ino, birthTime(real)});
    save();
}

void drop(const QString &real)
{
    QMutexLocker lock(&g_mutex);
    // This first look is taken without the file lock, so paths with no entries cost neither the
    // lock nor a rewrite.
    refresh();
    auto matches = [&] {
        for (auto it = g_table.entries.cbegin(); it != g_table.entries.cend(); ++it)
            if (below(it.key(), real))
                return true;
        return false;
    };
    if (!matches())
        return;
    const LockFile fileLock = tableLock();
    // Another process may have saved between the first look and the lock; erasing from the older
    // copy would write its changes away.
    refresh();
    for (auto it = g_table.entries.begin(); it != g_table.entries.end();)
        it = below(it.key(), real) ? g_table.entries.erase(it) : std::next(it);
    save();
}

void move(const QString &from, const QString &to)
{
    QMutexLocker lock(&g_mutex);
    refresh();
    bool any = false;
    for (auto it = g_table.entries.cbegin(); it != g_table.entries.cend() && !any; ++it)
        any = below(it.key(), from);
    if (!any)
        return;
    const LockFile fileLock = tableLock();
    refresh();
    // Renamed entries wait here, because inserting into the hash while walking it could invalidate
    // the iterator.
    QHash<QString, Entry> moved;
    for (auto it = g_table.entries.begin(); it != g_table.entries.end();) {
        if (below(it.key(), from)) {
            // From "/m/a" to "/m/b", the key "/m/a/x" keeps its tail "/x" and becomes "/m/b/x";
            // the key "/m/a" itself has an empty tail and becomes "/m/b". Device, inode and birth
            // time are carried over unchanged, as a rename within one file system keeps them.
            moved.insert(to + it.key().mid(from.size()), it.value());
            it = g_table.entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = moved.cbegin(); it != moved.cend(); ++it)
        g_table.entries.insert(it.key(), it.value());
    save();
}

} // namespace platform::fsimpl::attrs
