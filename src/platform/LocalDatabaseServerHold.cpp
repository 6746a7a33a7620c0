#include "platform/LocalDatabaseServer.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
const char *const kUsersLock = "kvf-users.lock";

QMutex g_holdMutex;
int g_holdFd = -1;
QString g_holdDir;

void endHoldAtExit() { LocalDatabaseServer::releaseHold(); }
} // namespace

bool LocalDatabaseServer::holdWhileRunning(const QString &dataDir)
{
    QMutexLocker lock(&g_holdMutex);
    if (g_holdFd >= 0)
        return true;
    const QString dir = QDir(dataDir).absolutePath();
    if (!QDir().mkpath(dir))
        return false;
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    // Close-on-exec: the server and other programs started later never keep it.
    const int fd = ::open(QFile::encodeName(dir + u'/' + QLatin1String(kUsersLock)).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // Waits while a process that was the last one stops the server.
    while (::flock(fd, LOCK_SH) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return false;
        }
    }
    g_holdFd = fd;
    g_holdDir = dir;
    static bool atExit = false;
    if (!atExit)
        atExit = std::atexit(endHoldAtExit) == 0;
    return true;
}

void LocalDatabaseServer::releaseHold()
{
    QMutexLocker lock(&g_holdMutex);
    if (g_holdFd < 0)
        return;
    // Only the last holder gets the lock exclusively; a starting process waits until the
    // server is down, then starts it again.
    if (::flock(g_holdFd, LOCK_EX | LOCK_NB) == 0)
        stop(g_holdDir);
    ::close(g_holdFd);
    g_holdFd = -1;
    g_holdDir.clear();
}

} // namespace platform
