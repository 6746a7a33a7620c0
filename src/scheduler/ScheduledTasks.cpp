/*
 * Registers, lists and deletes erasure tasks by running schtasks.exe and PowerShell, and keeps the
 * paths an ordinary task erases in a text file named after the task. Creation checks the request,
 * puts that file in place, registers the task and then adjusts its settings through a script; a
 * refused registration brings the earlier file back. Listing merges what the scheduler reports
 * with the files in the task folder, so either half may stand alone in a row. The traces task is
 * the exception throughout: its selection lives elsewhere and is neither written nor deleted here.
 */
#include "scheduler/ScheduledTasks.h"
#include "app/ErasureInputs.h"
#include "app/TaskNameRule.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFile.h"
#include "platform/ShellFolders.h"
#include "platform/WinPath.h"
#include "scheduler/SchedulerDiagnostics.h"

#include <QDateTime>
#include <QSet>
#include <cmath>

namespace scheduledtasks {

namespace {

// Both limits are in milliseconds; the PowerShell step gets 120 seconds against 30 for a schtasks
// call.
constexpr int kSchedulerMs = 30000;
constexpr int kFixupMs = 120000;

// The order is fixed by weekdayCode, whose index 0 is Sunday; the words are those schtasks takes
// after /d.
const char *const kWeekdayCodes[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Creation and deletion go through here and are logged with their arguments; the queries call the
// runner directly and leave no such line.
platform::RunResult schtasks(const QStringList &args, int timeoutMs = kSchedulerMs)
{
    qCDebug(lcScheduler).noquote() << "schtasks.exe" << args;
    return platform::ProcessRunner::run(QStringLiteral("schtasks.exe"), args, timeoutMs);
}

// Standard output serves only when standard error is blank. A timeout overrides both, since output
// cut off midway would not explain the failure.
QString errorText(const platform::RunResult &r)
{
    QString text = QString::fromUtf8(r.standardError).trimmed();
    if (text.isEmpty())
        text = QString::fromUtf8(r.standardOutput).trimmed();
    if (r.timedOut)
        text = QStringLiteral("no answer within the time limit");
    return text;
}

QString folderFile(const QString &appDir, const QString &name) { return taskFolder(appDir) + u'/' + name; }

// The task file written aside, then put in place; the old one kept as "<name>.old" until the
// task is registered, so a refused task leaves the old selection.
struct PlacedFile {
    // hadOld decides whether restoreTaskFile has a backup to bring back; the backup path is filled
    // in even when no old file existed.
    QString path, backup;
    bool hadOld = false;
};

// For a task "Nightly" the text goes to "Nightly.new", an existing "Nightly" becomes
// "Nightly.old", then "Nightly.new" becomes "Nightly". The real name thus never holds a
// half-written file. On success the backup stays, and the caller must either delete it or call
// restoreTaskFile.
bool placeTaskFile(const QString &path, const QByteArray &text, PlacedFile *placed)
{
    placed->path = path;
    placed->backup = path + QStringLiteral(".old");
    const QString fresh = path + QStringLiteral(".new");
    // Leftovers of an interrupted call go first, so that both side names are free for the moves
    // below.
    platform::fs::deleteFile(fresh);
    platform::fs::deleteFile(placed->backup);
    if (!platform::fs::writeAll(fresh, text))
        return false;
    placed->hadOld = platform::fs::isFile(path);
    if (placed->hadOld && !platform::fs::moveFile(path, placed->backup)) {
        platform::fs::deleteFile(fresh);
        return false;
    }
    // If the new file cannot take the name, the old one is moved back before the failure is
    // reported.
    if (!platform::fs::moveFile(fresh, path)) {
        if (placed->hadOld)
            platform::fs::moveFile(placed->backup, path);
        platform::fs::deleteFile(fresh);
        return false;
    }
    return true;
}

// Meant for use after placeTaskFile has succeeded. The new file is deleted first to free the name;
// with no earlier file, the task simply ends up without one again.
void restoreTaskFile(const PlacedFile &placed)
{
    platform::fs::deleteFile(placed.path);
    if (placed.hadOld)
        platform::fs::moveFile(placed.backup, placed.path);
}

} // namespace

// An index outside 0 to 6, such as -1, gives Monday.
QString weekdayCode(int index)
{
    return QString::fromLatin1(index >= 0 && index < 7 ? kWeekdayCodes[index] : "MON");
}

// "2" gives 2; empty text, words, "0" and "-3" all give 1, so /mo gets a positive number.
int weeksInterval(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 ? n : 1;
}

// The empty quotes after start are its window title; without them start would take the quoted
// program path as the title. The three values are filled in by one arg() call, so a "%2" inside a
// folder name is not replaced in turn.
QString taskAction(const QString &folder, const QString &programNative, const QString &name)
{
    return QStringLiteral("cmd.exe /c cd /d \"%1\" && start \"\" \"%2\" \"$KVFST-%3\"").arg(folder, programNative, name);
}

// /f replaces a task of the same name without a prompt, which nobody could answer here. dateText
// must already be in the date format schtasks expects, and it is used for Once alone.
QStringList createArguments(const QString &tn, const QString &action, const Schedule &s, const QString &dateText,
                            const QString &account)
{
    QStringList args{"/create", "/f", "/tn", tn, "/tr", action, "/RL", "HIGHEST", "/IT"};
    const QString time = s.time.toString(u"HH:mm");
    switch (s.frequency) {
    case Frequency::Once:
        args << "/sc" << "once" << "/st" << time << "/sd" << dateText;
        break;
    case Frequency::Daily:
        args << "/sc" << "daily" << "/st" << time;
        break;
    case Frequency::Weekly:
        // /mo is the number of weeks between runs: weekday index 5 with interval "2" gives "/d FRI
        // /mo 2", every second Friday.
        args << "/sc" << "weekly" << "/d" << weekdayCode(s.weekdayIndex) << "/mo"
             << QString::number(weeksInterval(s.intervalText)) << "/st" << time;
        break;
    case Frequency::Monthly:
        // Only the day of the month is taken from the date: 15 March gives "/d 15".
        args << "/sc" << "monthly" << "/d" << QString::number(s.date.day()) << "/st" << time;
        break;
    case Frequency::EveryBoot:
        // This case starts the task at logon and passes no time or date. /IT is taken out and
        // added again so that it follows /ru and appears once.
        args.removeAll(QStringLiteral("/IT"));
        args << "/sc" << "onlogon" << "/ru" << account << "/IT";
        break;
    }
    return args;
}

// The task name comes from the environment variable KVF_TASK_NAME, so it needs no quoting inside
// the script. 'Stop' turns any cmdlet error into a failed run, which createTask sees in the exit
// code. The edits let the task run on battery power and catch up on a missed start, without waking
// the machine.
QString fixupScript()
{
    // Register-ScheduledTask -Force replaces the task in one step: no moment without it.
    return QStringLiteral(
        "$ErrorActionPreference = 'Stop'\n"
        "$n = $env:KVF_TASK_NAME\n"
        "$x = [xml](Export-ScheduledTask -TaskName $n)\n"
        "$x.Task.Settings.DisallowStartIfOnBatteries = 'false'\n"
        "$x.Task.Settings.StopIfGoingOnBatteries = 'false'\n"
        "$x.Task.Settings.WakeToRun = 'false'\n"
        "$x.Task.Settings.StartWhenAvailable = 'true'\n"
        "$f = Join-Path $env:TEMP ([guid]::NewGuid().ToString() + '.xml')\n"
        "$x.Save($f)\n"
        "try { Register-ScheduledTask -TaskName $n -Xml (Get-Content $f -Raw) -Force | Out-Null }\n"
        "finally { Remove-Item -LiteralPath $f -ErrorAction SilentlyContinue }\n");
}

QString account()
{
    QString domain = platform::env::value(QStringLiteral("USERDOMAIN"));
    if (domain.isEmpty())
        domain = platform::Machine::current().computerName();
    QString user = platform::env::value(QStringLiteral("USERNAME"));
    if (user.isEmpty())
        user = platform::Machine::current().userName();
    return domain + u'\\' + user;
}

// Each label is paired with a pointer to the field it fills. A label that does not occur leaves
// its field untouched, and one that occurs again overwrites the earlier value.
TaskStatus parseTaskList(const QByteArray &output)
{
    TaskStatus s;
    const struct {
        const char *label;
        QString TaskStatus::*field;
    } labels[] = {{"Status:", &TaskStatus::status},
                  {"Next Run Time:", &TaskStatus::nextRun},
                  {"Last Run Time:", &TaskStatus::lastRun},
                  {"Schedule Type:", &TaskStatus::trigger},
                  {"Last Result:", &TaskStatus::lastResult}};
    for (const QString &line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts)) {
        for (const auto &l : labels)
            if (line.startsWith(QLatin1String(l.label))) {
                // The cut is at the first colon, so "Next Run Time: 9:30:00" keeps "9:30:00";
                // trimming also removes the carriage return left by the split.
                s.*(l.field) = line.mid(line.indexOf(u':') + 1).trimmed();
                break;
            }
        // Shortens a type such as "One Time Only" to "One Time".
        s.trigger.remove(QStringLiteral(" Only"), Qt::CaseInsensitive);
    }
    return s;
}

QStringList parseTaskNames(const QByteArray &output)
{
    QStringList names;
    for (const QString &line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("TaskName:"))) {
            // 9 is the length of "TaskName:". Only the leading backslash goes, so a task in a
            // subfolder keeps its folder as part of the name.
            QString name = line.mid(9).trimmed();
            if (name.startsWith(u'\\'))
                name.remove(0, 1);
            names << name;
        }
    return names;
}

// Units step by 1000, not 1024: 999 gives "999 Bytes", 1500 gives "1.5 KB" and 2000000 gives "2
// MB". Anything beyond the last unit stays in PB.
QString formatFileSize(qint64 bytes)
{
    static const QStringList units{"Bytes", "KB", "MB", "GB", "TB", "PB"};
    double value = double(bytes);
    qsizetype unit = 0;
    while (value >= 1000 && unit < units.size() - 1) {
        value /= 1000;
        ++unit;
    }
    const double whole = std::trunc(value);
    const QString number = qFuzzyCompare(value, whole) || value == whole ? QString::number(qint64(whole))
                                                                         : QString::number(value, 'f', 1);
    return number + u' ' + units[unit];
}

// deleteTask gets its path from erasureinputs::taskFilePath instead, so a change of folder here
// must be matched there.
QString taskFolder(const QString &appDir) { return appDir + QStringLiteral("/KVFTask"); }

QStringList listTaskFiles(const QString &appDir)
{
    QStringList names;
    bool ok = false;
    // The ".old" and ".new" files are placeTaskFile's working copies and must not show up as
    // tasks.
    for (const platform::fs::DirEntry &e : platform::fs::listDirectory(taskFolder(appDir), &ok))
        if (!e.isDir() && !e.isLink() && !(e.attributes & platform::fs::kAttrHidden)
            && !(e.attributes & platform::fs::kAttrDirectory) && !e.name.endsWith(QStringLiteral(".old"))
            && !e.name.endsWith(QStringLiteral(".new")))
            names << e.name;
    return names;
}

// The cells " C:\a ", "C:\a" and "" give one line for C:\a, a blank line and "TotalFiles=1", with
// *count 1. Duplicates are compared after trimming and with case respected. Any path containing
// the traces task name is left out.
QByteArray taskFileText(const QStringList &paths, int *count)
{
    QByteArray out;
    QSet<QString> written;
    for (const QString &cell : paths) {
        const QString path = cell.trimmed();
        if (path.isEmpty() || path.contains(QLatin1String(erasureinputs::kTracesTaskName), Qt::CaseInsensitive)
            || written.contains(path))
            continue;
        written.insert(path);
        out += path.toUtf8() + "\r\n";
    }
    out += "\r\nTotalFiles=" + QByteArray::number(written.size()) + "\r\n";
    *count = int(written.size());
    return out;
}

// A selection that cannot be read and one holding only blank lines both count as none.
bool hasTraceSelection(const QString &appDir)
{
    QByteArray data;
    if (!platform::fs::readAll(erasureinputs::traceSelectionPath(appDir), &data))
        return false;
    for (const QString &line : erasureinputs::decodeText(data).split(u'\n'))
        if (!line.trimmed().isEmpty())
            return true;
    return false;
}

// The checks run before anything is changed, and each failure returns its own outcome. A
// reschedule registers the task anew but leaves its file alone.
Result createTask(const Request &q, const QDateTime &now)
{
    Result result;
    const QString program = platform::winpath::toNative(q.appDir + QStringLiteral("/kvf.exe"));
    if (!platform::program::programFileExists(program)) {
        result.outcome = Outcome::ProgramMissing;
        return result;
    }
    // A new ordinary task may not take the traces task's name, while a reschedule may carry it,
    // since that task can be rescheduled too.
    const QString name = q.traces ? QString::fromLatin1(erasureinputs::kTracesTaskName) : q.name.trimmed();
    if (!taskname::isAccepted(name) || (!q.traces && !q.reschedule && taskname::isTracesTaskName(name))) {
        result.outcome = Outcome::NameRefused;
        return result;
    }
    // A one-time start equal to now is refused as well; the repeating kinds are not compared with
    // the clock.
    if (q.schedule.frequency == Frequency::Once && QDateTime(q.schedule.date, q.schedule.time) <= now) {
        result.outcome = Outcome::PastTime;
        return result;
    }
    // What the task erases is settled before anything is registered.
    PlacedFile placed;
    const bool writesFile = !q.traces && !q.reschedule;
    if (q.traces && !hasTraceSelection(q.appDir)) {
        result.outcome = Outcome::NoTraces;
        return result;
    }
    if (writesFile) {
        const QByteArray text = taskFileText(q.paths, &result.count);
        // The count is taken after blanks and duplicates are dropped, so a list of empty cells
        // ends here with no file written.
        if (result.count == 0) {
            result.outcome = Outcome::NoItems;
            return result;
        }
        platform::fs::createDirectory(taskFolder(q.appDir), true);
        result.taskFile = folderFile(q.appDir, name);
        if (!placeTaskFile(result.taskFile, text, &placed)) {
            result.outcome = Outcome::FileNotWritten;
            result.detail = platform::winpath::toNative(result.taskFile);
            return result;
        }
    }

    const QString tn = q.reschedule ? u'\\' + name : name;
    const QString action = taskAction(q.appDir, program, name);
    const QString dateText = q.schedule.date.toString(q.dateFormat.isEmpty() ? platform::program::shortDateFormat()
                                                                            : q.dateFormat);
    const platform::RunResult run = schtasks(createArguments(tn, action, q.schedule, dateText, account()));
    qCDebug(lcScheduler).noquote() << "STDOUT:" << run.standardOutput << "STDERR:" << run.standardError
                                   << "EXIT CODE:" << run.exitCode;
    // The earlier file returns whether schtasks refused the task or never ran, so an existing task
    // keeps its former selection.
    if (!run.started || run.exitCode != 0) {
        if (writesFile)
            restoreTaskFile(placed);
        result.outcome = run.started ? Outcome::Refused : Outcome::NotStarted;
        result.detail = errorText(run);
        return result;
    }
    // The backup may go only now, once the scheduler has accepted the task.
    if (writesFile && placed.hadOld)
        platform::fs::deleteFile(placed.backup);

    const platform::RunResult fixup = platform::ProcessRunner::run(
        QStringLiteral("powershell.exe"),
        {QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
         QStringLiteral("-Command"), fixupScript()},
        kFixupMs, {QStringLiteral("KVF_TASK_NAME=") + name});
    qCDebug(lcScheduler).noquote() << fixup.standardOutput << fixup.standardError;
    // The task is already registered at this point: FixupFailed leaves it and its file in place,
    // with the settings schtasks gave it.
    if (!fixup.started || fixup.exitCode != 0) {
        result.outcome = Outcome::FixupFailed;
        result.detail = errorText(fixup);
        return result;
    }
    result.outcome = Outcome::Created;
    return result;
}

// The exit code is not consulted; a query that prints nothing yields a status with no field filled
// in.
TaskStatus queryStatus(const QString &name)
{
    const platform::RunResult r = platform::ProcessRunner::run(
        QStringLiteral("schtasks"), {"/query", "/tn", u'\\' + name, "/v", "/fo", "LIST"}, kSchedulerMs);
    return parseTaskList(r.standardOutput);
}

// Runs one query for the names and then one more for each accepted name, so the time taken grows
// with the number of tasks.
QList<TaskRow> listTasks(const QString &appDir)
{
    const platform::RunResult all = platform::ProcessRunner::run(QStringLiteral("schtasks"), {"/query", "/fo", "LIST"},
                                                                 kSchedulerMs);
    QStringList known;
    for (const QString &name : parseTaskNames(all.standardOutput))
        if (taskname::isAccepted(name))   // the program's tasks only
            known << name;
    const QStringList files = listTaskFiles(appDir);
    auto has = [](const QStringList &list, const QString &name) {
        return list.contains(name, Qt::CaseInsensitive);
    };
    QList<TaskRow> rows;
    for (const QString &name : known) {
        TaskRow row;
        row.name = name;
        row.status = queryStatus(name);
        // The traces task counts as having its file without a look in the folder, because
        // createTask writes none for it.
        row.hasFile = taskname::isTracesTaskName(name) || has(files, name);
        rows << row;
    }
    // The second pass adds files that have no task, marked hasTask = false, so that they can still
    // be seen and deleted.
    for (const QString &file : files)
        if (!has(known, file) && !taskname::isTracesTaskName(file) && taskname::isAccepted(file)) {
            TaskRow row;
            row.name = file;
            row.hasTask = false;
            rows << row;
        }
    std::sort(rows.begin(), rows.end(),
              [](const TaskRow &a, const TaskRow &b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    return rows;
}

// *error is set only when the result is false. The file is removed after the scheduler's part has
// succeeded, so a task that could not be deleted keeps its list.
bool deleteTask(const QString &appDir, const QString &name, QString *error)
{
    if (!taskname::isAccepted(name)) {
        *error = QStringLiteral("refused task name");
        return false;
    }
    const platform::RunResult r = schtasks({"/delete", "/tn", u'\\' + name, "/f"});
    // A task the scheduler does not know counts as deleted; otherwise a row with only a file could
    // never be removed.
    const bool missing = r.standardError.contains("cannot find");
    if (!r.started || (r.exitCode != 0 && !missing)) {
        *error = errorText(r);
        return false;
    }
    // The traces selection belongs to the Erase Traces page: it stays.
    if (!taskname::isTracesTaskName(name)) {
        const QString file = erasureinputs::taskFilePath(appDir, name);
        if (!file.isEmpty() && platform::fs::isFile(file))
            platform::fs::deleteFile(file);
    }
    return true;
}

} // namespace scheduledtasks
