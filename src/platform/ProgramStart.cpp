/*
 * Launches a second, independent copy of the running executable and reports whether the launch
 * worked, leaving this process running.
 */
#include "ProgramStart.h"
#include "platform/PlatformDiagnostics.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QProcess>

namespace platform::program {

bool startAgain(const QStringList &arguments)
{
    const QString program = QCoreApplication::applicationFilePath();
    // An absolute path is required, since a bare name could be resolved through the search path.
    if (program.isEmpty() || !QDir::isAbsolutePath(program)) {
        qWarning() << "The program's own file is not known: it cannot be started again";
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QDir::currentPath());
    // Filled in by startDetached() and used only for the log line.
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        qWarning() << "The program could not be started again:" << process.errorString();
        return false;
    }
    qCDebug(lcPlatform) << "Program started again, process" << pid;
    return true;
}

} // namespace platform::program
