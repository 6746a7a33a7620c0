/*
 * Maps the Windows path of the program onto real files of the host and reads the user's date
 * pattern. The Windows path is only compared, never opened: once it matches, hostProgramFile()
 * supplies the file to check, and the launcher's default folder follows from that same file.
 */
#include "ProgramFile.h"
#include "Machine.h"
#include "Settings.h"
#include "WinPath.h"

#include <QFile>
#include <QFileInfo>

namespace platform::program {

QString programFile() { return winpath::join(Machine::current().programDir(), QStringLiteral("kvf.exe")); }

bool isProgramFile(const QString &winPath) { return winpath::equals(winpath::toNative(winPath), programFile()); }

QString hostProgramFile()
{
    const QString configured = Machine::current().options().value("programFile").toString();
    // A configured path is returned as it is, without a check that it exists; programFileExists()
    // does that.
    if (!configured.isEmpty())
        return configured;
    // Takes only the folder of the running executable, so another executable in that folder also
    // finds "kvf".
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath() + QStringLiteral("/kvf");
}

bool programFileExists(const QString &winPath)
{
    if (!isProgramFile(winPath))
        return false;
    const QFileInfo host(hostProgramFile());
    return host.isFile() && host.isExecutable();
}

QString hostLauncherFile()
{
    const QString configured = Machine::current().options().value("taskLauncher").toString();
    if (!configured.isEmpty())
        return configured;
    return QFileInfo(hostProgramFile()).absolutePath() + QStringLiteral("/kvf-schtasks");
}

QString shortDateFormat()
{
    const QString fallback = QStringLiteral("dd-MM-yyyy");
    const Settings international(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International"));
    const QString format = international.value(QStringLiteral("sShortDate")).toString();
    if (!format.contains(u'd') || !format.contains(u'M') || !format.contains(u'y'))
        return fallback;
    // One foreign character rejects the whole pattern: "d/M/yyyy" passes, while "ddd, d MMM yyyy"
    // falls back because of its comma.
    for (QChar c : format)
        if (c != u'd' && c != u'M' && c != u'y' && c != u'/' && c != u'-' && c != u'.' && c != u' ')
            return fallback;
    return format;
}

} // namespace platform::program
