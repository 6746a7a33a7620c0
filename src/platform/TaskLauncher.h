#pragma once
#include <QDateTime>
#include <QString>

// What the task launcher (kvf-schtasks) does when a host trigger fires or /run asks: finds the
// task by its id, checks it is due (a fired trigger only), marks it running, starts the program
// with ["$KVFST-<name>"] in the program folder (KVF_MACHINE set, QT_QPA_PLATFORM=offscreen
// without a display), then records its exit code and the time and disarms a Once task.
namespace platform::tasklauncher {

enum class Start { Fired, Requested };

// The exit code of the program; 0 when the task was not due; 3 when the task is unknown or its
// program is not the machine's program file.
int fire(const QString &id, Start start, const QDateTime &now = QDateTime::currentDateTime());
// Starts the launcher for the task in the background (/run). false with *error when it could
// not be started.
bool startDetached(const QString &id, QString *error);

// kvf-schtasks --fire <id> (a trigger fired: the task runs when it is due) or --run <id> (run
// now). The id's machine comes from the task index. Exit code: fire's, 64 for a wrong command
// line.
int launcherMain(const QStringList &arguments);

} // namespace platform::tasklauncher
