#pragma once
#include "ProcessRunner.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The task scheduler program ("schtasks") of this machine, answered in-process over the task
// store (TaskStore.h) with the host triggers (TaskTriggers.h):
//   /create [/f] /tn N /tr ACTION /sc once|daily|weekly|monthly|onlogon [/st HH:mm] [/sd DATE]
//           [/d DAY] [/mo N] [/ru ACCOUNT] [/RL LEVEL] [/IT]
//   /query                          all tasks (table)
//   /query /tn N [/v] /fo LIST      one task (list; CRLF, labels padded, dates in the
//                                   machine's short date format, "N/A" where nothing is set)
//   /query /tn N /XML               its definition (UTF-16LE)
//   /delete /tn N /f                its trigger disarmed, then the task removed
//   /run /tn N                      the launcher started for it now
// Failures print "ERROR: ..." on standard error with exit code 1. The action is taken only in
// the one form the program registers: cmd.exe /c cd /d "<folder>" && start "" "<program>"
// "$KVFST-<name>", its program the machine's program file and its name the task's own.
namespace platform::schtasks {

RunResult run(const QStringList &arguments);
// The settings fix-up script as PowerShell would run it: sets the four settings it names on
// the task called taskName.
RunResult settingsFixup(const QString &script, const QString &taskName);

// A further rule every task name must pass (the program's own task-name rule); none by
// default beyond what the scheduler itself refuses.
void setNameRule(std::function<bool(const QString &)> rule);
// Tests: the clock the scheduler reads (empty function: the system clock).
void setClock(std::function<QDateTime()> clock);
QDateTime now();

// The action a task runs, taken apart; false when it is not of the one form.
struct Action {
    QString folder;    // as written (forward slashes)
    QString program;   // as written (native)
    QString taskName;  // after "$KVFST-"
};
bool parseAction(const QString &action, Action *parsed);

} // namespace platform::schtasks
