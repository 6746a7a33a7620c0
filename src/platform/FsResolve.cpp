#include "FsResolve.h"
#include "FsNameIndex.h"
#include "FsShortNames.h"
#include "HostSystemFolders.h"
#include "HostNames.h"
#include "Machine.h"
#include "PathValue.h"
#include "WinPath.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fsimpl {

namespace {
const char *const kSystemFolders[] = {
    "/usr", "/etc", "/boot", "/var", "/proc", "/sys", "/dev", "/bin", "/sbin", "/lib",
    "/lib32", "/lib64", "/libx32", "/opt", "/srv", "/run", "/snap",
};

bool validName(const QString &name)
{
    if (name.size() > 255)
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == u'<' || u == u'>' || u == u':' || u == u'"' || u == u'|' || u == u'?' || u == u'*')
            return false;
    }
    return true;
}

QString realpathOf(const QString &p)
{
    char buf[PATH_MAX];
    if (::realpath(enc(p).constData(), buf))
        return hostnames::fromHost(buf);
    return {};
}

// --- remembered folders -------------------------------------------------------------------
// A folder's host path as the drive map names it and its real path, for the folder part of the
// paths that follow (most calls name entries of the folder the last one named). Only folders the
// map reaches by their exact spelling are kept: while that path still names the same folder
// (device and inode, not a link), the map would give the same answer, so one lstat stands for
// the walk.
struct Folder {
    QString key;        // machine, drive map and cleaned Windows folder
    QString lexical;    // host folder as the drive map names it
    QString real;       // its real path
    dev_t dev = 0;
    ino_t ino = 0;
};
constexpr qsizetype kFolders = 8;
QMutex g_foldersMutex;
QList<Folder> g_folders;   // most recently used first

// What identifies the map of one drive: a changed description gives other keys.
QString driveKey(const DriveDesc &d)
{
    // The program folder's data folder too: it takes some of the program folder's names.
    QString key = Machine::current().dir() + u'\n' + Machine::current().programDataDir() + u'\n' + d.letter + u'\n' + d.hostRoot;
    for (const DriveMount &m : d.mounts)
        key += u'\n' + m.prefix + u'\x1f' + m.hostPath;
    return key;
}

// The folder itself, not a link put in its place.
bool sameFolder(const QString &lexical, dev_t dev, ino_t ino)
{
    struct stat st {};
    return ::lstat(enc(lexical).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == dev && st.st_ino == ino;
}

// The remembered folder for key, checked against the host; false when there is none or it changed.
bool rememberedFolder(const QString &key, Folder *out)
{
    QMutexLocker lock(&g_foldersMutex);
    for (qsizetype i = 0; i < g_folders.size(); ++i) {
        if (g_folders[i].key != key)
            continue;
        Folder f = g_folders[i];
        if (!sameFolder(f.lexical, f.dev, f.ino)) {
            g_folders.removeAt(i);
            return false;
        }
        g_folders.move(i, 0);
        *out = f;
        return true;
    }
    return false;
}

// The host folder the drive map gives for the Windows components below the root when every
// name is taken as written (mount prefixes compared as toHost compares them).
QString exactHostFolder(const DriveDesc &d, QStringList names)
{
    QString base = d.hostRoot;
    if (const DriveMount *m = mountFor(d, names)) {
        base = m->hostPath;
        names = names.mid(m->prefix.split(u'\\', Qt::SkipEmptyParts).size());
    }
    QString out = QDir::cleanPath(base);
    for (const QString &n : names)
        out += (out == u"/" ? QString() : u"/"_qs) + n;
    return out;
}

void rememberFolder(const QString &key, const QString &lexical, const QString &real)
{
    struct stat st {};
    if (real.isEmpty() || ::lstat(enc(lexical).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    QMutexLocker lock(&g_foldersMutex);
    for (qsizetype i = 0; i < g_folders.size(); ++i)
        if (g_folders[i].key == key)
            g_folders.removeAt(i--);
    g_folders.prepend({key, lexical, real, st.st_dev, st.st_ino});
    while (g_folders.size() > kFolders)
        g_folders.removeLast();
}

QString parentOf(const QString &host)
{
    const qsizetype cut = host.lastIndexOf(u'/');
    return cut <= 0 ? u"/"_qs : host.left(cut);
}

bool isMountOrRoot(const DriveDesc &d, const QString &h)
{
    if (h == QDir::cleanPath(d.hostRoot))
        return true;
    for (const DriveMount &mount : d.mounts)
        if (h == QDir::cleanPath(mount.hostPath))
            return true;
    return false;
}

// The entry `name` of a remembered folder as the drive map finds it: the exact spelling, else
// the one spelling that matches without case, else an 8.3 name's long entry, else the name as
// given (nothing there). False when only a scan of the folder could tell.
bool lastNameIn(const Folder &folder, const QString &name, Target *t)
{
    const QString base = folder.real == u"/" ? QString() : folder.real;
    t->host = base + u'/' + name;
    if (::lstat(enc(t->host).constData(), &t->st) == 0) {
        t->statKnown = true;
    } else {
        if (errno != ENOENT)
            return false;
        QString actual;
        switch (fsinternal::findCaseVariant(folder.lexical, name, &actual, &folder.dev, &folder.ino)) {
        case fsinternal::NameMatch::Unknown:
            return false;
        case fsinternal::NameMatch::Found:
            t->host = base + u'/' + actual;
            break;
        case fsinternal::NameMatch::None:
            actual = fsinternal::longNameForShort(folder.lexical, name);
            if (!actual.isEmpty())
                t->host = base + u'/' + actual;
            else
                t->missing = true;
            break;
        }
    }
    t->isRoot = false;
    return true;
}

bool resolveImpl(const QString &winPath, Target *t)
{
    const QString stripped = winpath::stripLongPrefix(winPath);
    if (stripped.isEmpty())
        return fail(kErrorPathNotFound);
    if (winpath::isDevicePath(stripped))
        return fail(kErrorInvalidParameter);
    if (stripped.startsWith(u"\\\\"))
        return fail(kErrorBadNetPath);
    return resolveValue(winpath::PathValue::parse(stripped), t);
}
} // namespace

// The path's names as parsed once: nothing below splits or cleans the string again.
bool resolveValue(const winpath::PathValue &value, Target *t)
{
    if (!value.isValid())
        return fail(kErrorPathNotFound);
    const QStringList &below = value.names();
    for (const QString &name : below)
        if (!validName(name))
            return fail(name.size() > 255 ? kErrorFilenameExcedRange : kErrorInvalidName);

    const Machine &m = Machine::current();
    const QChar letter = value.drive();
    const DriveDesc *d = m.drive(letter);
    if (!d)
        return fail(kErrorPathNotFound);
    if (d->locked)
        return fail(kErrorFveLockedVolume);
    if (d->notReady || d->hostRoot.isEmpty())
        return fail(kErrorNotReady);

    t->win = value.text();
    t->drive = letter;
    t->quota = d->quota;
    t->statKnown = t->missing = false;

    // The folder part through a remembered folder, when the path is an entry of one (and not
    // itself where a mount begins): the last name is looked up there as the drive map would.
    const bool hasFolder = !below.isEmpty();
    QString folderKey;
    Folder folder;
    bool remembered = false;
    if (hasFolder) {
        folderKey = driveKey(*d) + u'\n' + value.parent().text();
        remembered = rememberedFolder(folderKey, &folder) && !isMountOrRoot(*d, exactHostFolder(*d, below));
        if (remembered && lastNameIn(folder, below.last(), t))
            return enc(t->host).size() < PATH_MAX || fail(kErrorFilenameExcedRange);
    }

    const auto mapped = m.toHost(value);
    if (!mapped)
        return fail(kErrorPathNotFound);
    const QString h = QDir::cleanPath(*mapped);
    // The host takes no path this long in one call: too long, not a folder that is refused.
    if (enc(h).size() >= PATH_MAX)
        return fail(kErrorFilenameExcedRange);
    t->isRoot = below.isEmpty() || isMountOrRoot(*d, h);
    if (remembered && !t->isRoot && parentOf(h) == folder.lexical) {
        // Another spelling of the last name (or none): the folder is still the remembered one.
        t->host = (folder.real == u"/" ? QString() : folder.real) + h.mid(h.lastIndexOf(u'/'));
        return true;
    }
    t->host = realHostPath(h, t->isRoot);
    if (t->host.isEmpty())
        return fail(kErrorAccessDenied);   // a folder on the way cannot be resolved
    if (hasFolder && !t->isRoot) {
        const QString lexicalFolder = parentOf(h);
        if (lexicalFolder == exactHostFolder(*d, below.mid(0, below.size() - 1)))
            rememberFolder(folderKey, lexicalFolder, parentOf(t->host));
    }
    return true;
}

QByteArray enc(const QString &hostPath) { return hostnames::toHost(hostPath); }

bool replaceFile(const QString &path, const QByteArray &data, bool sync)
{
    const QByteArray target = enc(path);
    const QByteArray temp = enc(path + QStringLiteral(".%1.tmp").arg(::getpid()));
    ::unlink(temp.constData());   // a stale temporary file, or a link put in its place
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    int err = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    if (!err && sync && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(temp.constData(), target.constData()) != 0)
        err = errno;
    if (err) {
        ::unlink(temp.constData());
        errno = err;
        return false;
    }
    return true;
}

QString realHostPath(const QString &hostPath, bool resolveLast)
{
    QString p = QDir::cleanPath(hostPath);
    if (p.isEmpty() || p == u"/")
        return u"/"_qs;
    if (resolveLast) {
        const QString r = realpathOf(p);
        if (!r.isEmpty())
            return r;
    }
    // Walk up to the nearest folder that exists, resolve it, put the rest back.
    QStringList rest;
    qsizetype cut = p.lastIndexOf(u'/');
    rest.prepend(p.mid(cut + 1));
    QString head = cut <= 0 ? u"/"_qs : p.left(cut);
    while (true) {
        const QString r = realpathOf(head);
        if (!r.isEmpty()) {
            QString out = r == u"/" ? QString() : r;
            for (const QString &n : rest)
                out += u'/' + n;
            return out.isEmpty() ? u"/"_qs : out;
        }
        // Only a folder that is not there may stay unresolved. One that is there but cannot be
        // resolved (too many links, a resolved name past the length limit) may still lead
        // anywhere for the kernel.
        if (errno != ENOENT && errno != ENOTDIR)
            return {};
        if (head == u"/")
            break;
        cut = head.lastIndexOf(u'/');
        rest.prepend(head.mid(cut + 1));
        head = cut <= 0 ? u"/"_qs : head.left(cut);
    }
    return p;
}

bool isHostSystemPath(const QString &realPath)
{
    const QString p = QDir::cleanPath(realPath);
    if (p.isEmpty() || p == u"/" || !p.startsWith(u'/'))
        return true;
    for (const char *folder : kSystemFolders) {
        const QString f = QString::fromLatin1(folder);
        if (p.compare(f, Qt::CaseInsensitive) == 0 || p.startsWith(f + u'/', Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool resolve(const QString &winPath, Target *t) { return resolveImpl(winPath, t); }

bool resolveForChange(const QString &winPath, Target *t)
{
    if (!resolveImpl(winPath, t))
        return false;
    if (isHostSystemPath(t->host) || Machine::current().refusesChange(t->host, t->win))
        return fail(kErrorAccessDenied);
    return true;
}

WinError notFoundCode(const QString &hostPath)
{
    const qsizetype cut = hostPath.lastIndexOf(u'/');
    const QString parent = cut <= 0 ? u"/"_qs : hostPath.left(cut);
    struct stat st;
    if (::stat(enc(parent).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return kErrorFileNotFound;
    return kErrorPathNotFound;
}

WinError errnoCode(int err, const QString &hostPath)
{
    if (err == ENOENT)
        return notFoundCode(hostPath);
    if (err == ENOTDIR)
        return kErrorPathNotFound;   // a file where a folder was expected on the way
    return fromErrno(err);
}

} // namespace platform::fsimpl

namespace platform::fs {

bool reachesHostSystemFolder(const QString &winPath)
{
    fsimpl::Target t;
    return fsimpl::resolve(winPath, &t) && fsimpl::isHostSystemPath(t.host);
}

} // namespace platform::fs
