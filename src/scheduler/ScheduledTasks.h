#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// Scheduled erasure tasks as the Scheduler page and the reschedule dialog make, list and delete
// them: the task scheduler's argument lists, the settings fix-up, the task files in
// "<program folder>/KVFTask", and the steps run off the window's thread.
namespace scheduledtasks {

enum class Frequency { Once, Daily, Weekly, Monthly, EveryBoot };

struct Schedule {
    Frequency frequency = Frequency::Once;
    QTime time;
    QDate date;
    QString intervalText;     // "Recur every" entry
    int weekdayIndex = -1;    // 0 = Sunday; -1 none chosen
};

// "SUN".."SAT" by position; "MON" for none.
QString weekdayCode(int index);
// The entry as a number when above 0, else 1.
int weeksInterval(const QString &text);
// cmd.exe /c cd /d "<folder>" && start "" "<program>" "$KVFST-<name>"
QString taskAction(const QString &folder, const QString &programNative, const QString &name);
// The whole /create list; tn is the task's name ("\<name>" when rescheduling), dateText the
// start date already in the wanted format.
QStringList createArguments(const QString &tn, const QString &action, const Schedule &schedule,
                            const QString &dateText, const QString &account);
// The fix-up script; the task's name comes from the environment value KVF_TASK_NAME, so no
// character of it is ever read as script.
QString fixupScript();
// USERDOMAIN\USERNAME (the computer's name when there is no domain).
QString account();

// ---- status ----

struct TaskStatus {
    QString status, trigger, nextRun, lastRun, lastResult;
};
// The verbose LIST output of one task (UTF-8): the last line of each label wins; " Only" is
// taken out of the trigger without case.
TaskStatus parseTaskList(const QByteArray &output);
// The task names a LIST of all tasks names (without the leading "\").
QStringList parseTaskNames(const QByteArray &output);
// Base 1000, one decimal unless whole: "0 Bytes", "1.5 KB", ... up to "PB".
QString formatFileSize(qint64 bytes);

// ---- task files ----

QString taskFolder(const QString &appDir);
// Plain, non-hidden files of the task folder, by name without case.
QStringList listTaskFiles(const QString &appDir);
// The task file's text: each path once (trimmed, exact compare), blanks and any path holding
// "EraseTraces" left out, then an empty line and "TotalFiles=<n>"; CRLF, UTF-8 without BOM.
QByteArray taskFileText(const QStringList &paths, int *count);
// The traces selection holds a line that is not blank.
bool hasTraceSelection(const QString &appDir);

// ---- the steps (run off the window's thread) ----

struct Request {
    QString appDir;
    QString name;              // "EraseTraces" for the traces task
    bool traces = false;
    bool reschedule = false;   // only the schedule changes; the task file is left alone
    Schedule schedule;
    QStringList paths;         // a files task's items, in row order
    QString dateFormat;        // the Once date's format
};

enum class Outcome {
    Created,
    ProgramMissing,     // "Executable Path not found."
    NameRefused,        // the task-name rule, or a files task called EraseTraces
    NoItems,            // a files task with no item: nothing registered
    NoTraces,           // the traces task with an empty selection: nothing registered
    PastTime,           // a Once start that is not in the future
    FileNotWritten,     // the task file could not be written: nothing registered
    NotStarted,         // the scheduler did not start
    Refused,            // the scheduler refused (detail: its error text)
    FixupFailed,        // registered, but the settings were not fixed up (detail)
};

struct Result {
    Outcome outcome = Outcome::Refused;
    QString detail;
    int count = 0;          // paths written to the task file
    QString taskFile;
};

Result createTask(const Request &request, const QDateTime &now = QDateTime::currentDateTime());

struct TaskRow {
    QString name;
    TaskStatus status;
    bool hasTask = true;    // the scheduler knows it
    bool hasFile = true;    // its task file (a files task) is there
};
// The scheduler's tasks with their files, and task files without a task (the traces selection
// without a traces task is not a task); by name without case.
QList<TaskRow> listTasks(const QString &appDir);
TaskStatus queryStatus(const QString &name);
// Deletes the scheduler's task, then its task file (never the traces selection). false with
// *error when the scheduler kept the task (the file stays too).
bool deleteTask(const QString &appDir, const QString &name, QString *error);

} // namespace scheduledtasks
