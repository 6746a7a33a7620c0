/*
 * Launches a systemd user manager in a mount namespace and reports it ready once systemctl gets a
 * version from it. start() changes this process's environment before launching, so the manager and
 * later systemctl calls share one runtime folder; the variables stay set after the object is gone.
 * The destructor stops the manager before the members go, so the temporary folder outlasts it.
 */
#include "PrivateUserManager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {
bool managerAnswers()
{
    // The child inherits this process's environment, so XDG_RUNTIME_DIR decides which manager is
    // asked.
    QProcess p;
    p.start(QStringLiteral("systemctl"), {"--user", "show", "-p", "Version", "--value"});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
           && !p.readAllStandardOutput().trimmed().isEmpty();
}
} // namespace

QString PrivateUserManager::unavailableReason()
{
    if (geteuid() != 0)
        return QStringLiteral("needs root: the user manager runs in a mount namespace of its own");
    if (!QFile::exists(QStringLiteral("/lib/systemd/systemd")) || QStandardPaths::findExecutable("unshare").isEmpty()
        || QStandardPaths::findExecutable("systemctl").isEmpty())
        return QStringLiteral("systemd or unshare is not installed");
    return {};
}

PrivateUserManager::PrivateUserManager()
    : m_dir(qEnvironmentVariable("KVF_TEST_TMP", QDir::tempPath()) + QStringLiteral("/systemd-XXXXXX"))
{
}

PrivateUserManager::~PrivateUserManager()
{
    if (m_manager.state() == QProcess::NotRunning)
        return;
    m_manager.terminate();   // the manager stops its units and ends
    if (!m_manager.waitForFinished(30000)) {
        m_manager.kill();
        m_manager.waitForFinished(10000);
    }
}

bool PrivateUserManager::start(QString *error, int timeoutMs)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no folder for the user manager");
        return false;
    }
    for (const char *sub : {"run", "config", "data"})
        QDir().mkpath(m_dir.path() + u'/' + QLatin1String(sub));
    // The XDG rules want the runtime folder open to its owner alone, mode 0700.
    QFile::setPermissions(m_dir.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path() + QStringLiteral("/run")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/data")));
    // Taken after the qputenv calls so that it holds the new folders. The removals touch this copy
    // only, not the test's own variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KVF_TEST_EVENTS"})
        env.remove(QLatin1String(name));
    m_manager.setProcessEnvironment(env);
    m_manager.setProcessChannelMode(QProcess::MergedChannels);
    // unshare and sh each replace themselves by exec, so the process ID in m_manager is systemd's
    // and terminate() reaches it directly. The folder /run/systemd/system is the usual sign of a
    // host booted with systemd, which the user manager looks for.
    m_manager.start(QStringLiteral("unshare"),
                    {"-m", "sh", "-c",
                     "mkdir -p /run/systemd && mount -t tmpfs tmpfs /run/systemd && "
                     "mkdir -p /run/systemd/system && exec /lib/systemd/systemd --user"});
    if (!m_manager.waitForStarted(10000)) {
        *error = QStringLiteral("the user manager did not start: ") + m_manager.errorString();
        return false;
    }
    QDeadlineTimer up(timeoutMs);
    while (!managerAnswers()) {
        // An early end fails at once with the manager's output. After a timeout the manager is
        // left running for the destructor to stop.
        if (up.hasExpired() || m_manager.state() == QProcess::NotRunning) {
            *error = QStringLiteral("the user manager does not answer: ") + QString::fromLocal8Bit(m_manager.readAll());
            return false;
        }
        m_manager.waitForFinished(200);   // a short poll, ended early should the manager end
    }
    return true;
}
