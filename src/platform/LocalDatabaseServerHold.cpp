#include "platform/LocalDatabaseServer.h"
#include "platform/LockFile.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <cstdlib>
#include <sys/stat.h>

namespace platform {

namespace {
const char *const kUsersLock = "kvf-users.lock";

QMutex g_holdMutex;
LockFile g_hold;
QString g_holdDir;

void endHoldAtExit() { LocalDatabaseServer::releaseHold(); }
} // namespace

bool LocalDatabaseServer::holdWhileRunning(const QString &dataDir)
{
    QMutexLocker lock(&g_holdMutex);
    if (g_hold.held())
        return true;
    const QString dir = QDir(dataDir).absolutePath();
    if (!QDir().mkpath(dir))
        return false;
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    // Waits while a process that was the last one stops the server. The server and other
    // programs started later never keep the lock.
    g_hold = LockFile(dir + u'/' + QLatin1String(kUsersLock), LockFile::Shared);
    if (!g_hold.held())
        return false;
    g_holdDir = dir;
    static bool atExit = false;
    if (!atExit)
        atExit = std::atexit(endHoldAtExit) == 0;
    return true;
}

void LocalDatabaseServer::releaseHold()
{
    QMutexLocker lock(&g_holdMutex);
    if (!g_hold.held())
        return;
    // Only the last holder gets the lock exclusively; a starting process waits until the
    // server is down, then starts it again.
    if (g_hold.convert(LockFile::Exclusive, LockFile::DontWait))
        stop(g_holdDir);
    g_hold.release();
    g_holdDir.clear();
}

} // namespace platform
