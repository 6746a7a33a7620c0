#include "FsResolve.h"
#include "Machine.h"
#include "WinPath.h"

#include <QDir>
#include <QFile>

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
        return QFile::decodeName(buf);
    return {};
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
    if (!winpath::isAbsolute(stripped))
        return fail(kErrorPathNotFound);
    const QString clean = winpath::clean(stripped);
    const QStringList parts = winpath::components(clean);
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (!validName(parts[i]))
            return fail(parts[i].size() > 255 ? kErrorFilenameExcedRange : kErrorInvalidName);

    const Machine &m = Machine::current();
    const QChar letter = winpath::driveLetter(clean);
    const DriveDesc *d = letter.isNull() ? nullptr : m.drive(letter);
    if (!d)
        return fail(kErrorPathNotFound);
    if (d->locked)
        return fail(kErrorFveLockedVolume);
    if (d->notReady || d->hostRoot.isEmpty())
        return fail(kErrorNotReady);
    const auto host = m.toHost(clean);
    if (!host)
        return fail(kErrorPathNotFound);

    const QString h = QDir::cleanPath(*host);
    bool isRoot = parts.size() == 1 || h == QDir::cleanPath(d->hostRoot);
    for (const DriveMount &mount : d->mounts)
        isRoot = isRoot || h == QDir::cleanPath(mount.hostPath);

    t->win = clean;
    t->drive = letter;
    t->quota = d->quota;
    t->isRoot = isRoot;
    // The host takes no path this long in one call: too long, not a folder that is refused.
    if (enc(h).size() >= PATH_MAX)
        return fail(kErrorFilenameExcedRange);
    t->host = realHostPath(h, isRoot);
    if (t->host.isEmpty())
        return fail(kErrorAccessDenied);   // a folder on the way cannot be resolved
    return true;
}
} // namespace

QByteArray enc(const QString &hostPath) { return QFile::encodeName(hostPath); }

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
