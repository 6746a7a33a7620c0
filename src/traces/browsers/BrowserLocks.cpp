/*
 * Reads the text of a browser's lock link and gives back the process number in it while that
 * process runs, otherwise an empty string.
 */
#include "traces/browsers/BrowserLocks.h"

#include "platform/FileSystem.h"
#include "platform/HostSystem.h"

namespace browserlocks {

namespace {

QString runningPid(const QString &lockLink, QChar before)
{
    const QString text = platform::fs::linkText(lockLink);
    // The last separator counts, since a host name may hold one too: "my-pc-1234" gives "1234".
    const qsizetype at = text.lastIndexOf(before);
    if (at < 0)
        return {};
    const QString pid = text.mid(at + 1);
    bool ok = false;
    const qint64 n = pid.toLongLong(&ok);
    return ok && platform::host::processRunning(n) ? pid : QString();
}

} // namespace

QString runningMozilla(const QString &profileFolder)
{
    return profileFolder.isEmpty() ? QString() : runningPid(profileFolder + QStringLiteral("\\lock"), u'+');
}

QString runningChromium(const QString &userDataFolder)
{
    return runningPid(userDataFolder + QStringLiteral("\\SingletonLock"), u'-');
}

} // namespace browserlocks
