#include "SingleInstance.h"
#include "Machine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

// A file name for any key: safe characters kept, the rest replaced, and a digest of the key
// appended when anything had to be replaced (so different keys never share a file).
QString lockFileName(const QString &key)
{
    QString name;
    bool changed = key.isEmpty();
    for (QChar c : key) {
        const bool safe = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                          || c == u'-' || c == u'_' || c == u'.';
        name += safe ? c : u'_';
        changed = changed || !safe;
    }
    if (changed)
        name += u'-' + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    return QStringLiteral("instance-") + name + QStringLiteral(".lock");
}

QString lockPath(const QString &key)
{
    const QString machineDir = Machine::current().dir();
    if (!machineDir.isEmpty())
        return Machine::current().statePath(lockFileName(key));
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + u'/' + lockFileName(key);
}

} // namespace

SingleInstance::SingleInstance(const QString &key) : m_key(key) {}

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    // Close-on-exec: a program started later must not inherit (and so keep) the lock.
    const int fd = ::open(QFile::encodeName(lockPath(m_key)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void SingleInstance::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace platform
