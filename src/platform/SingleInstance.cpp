#include "SingleInstance.h"
#include "Machine.h"

#include <QCryptographicHash>
#include <QDir>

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

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (!m_lock.held())
        m_lock = LockFile(lockPath(m_key), LockFile::Exclusive, LockFile::DontWait);
    return m_lock.held();
}

void SingleInstance::release() { m_lock.release(); }

} // namespace platform
