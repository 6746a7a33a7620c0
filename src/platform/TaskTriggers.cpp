/*
 * Makes the host start the launcher with --fire and a task's id at the task's time, through a
 * systemd user unit or a line in the user's crontab. arm settles on the kind, checks the launcher,
 * installs the trigger and notes the kind in the record; disarm goes by that note, so the record
 * has to be saved after arming. Neither schedule form carries an interval of weeks, and cron has
 * no year, so a trigger may fire more often than its task should start; tasks::isDue is there to
 * turn the extra firings away.
 */
#include "TaskTriggers.h"
#include "LockFile.h"
#include "Machine.h"
#include "PlatformDiagnostics.h"
#include "ProcessRunner.h"
#include "ProgramFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform::tasktriggers {

using tasks::Kind;
using tasks::TaskRecord;

namespace {

constexpr int kHostToolMs = 20000;

QString userUnitDir()
{
    // An unset or empty variable means ~/.config, the same fallback systemd uses; units written
    // elsewhere would not be found.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/systemd/user");
}

RunResult systemctl(const QStringList &args)
{
    return ProcessRunner::run(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + args, kHostToolMs);
}

int weekdayNumber(const QString &code)   // cron: Sunday 0
{
    static const QStringList codes{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    return int(codes.indexOf(code.toUpper()));
}

QString systemdWeekday(const QString &code)
{
    static const QStringList codes{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    static const QStringList names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // An unknown code has index -1, for which value() returns the default, so the calendar
    // expression stays well formed.
    return names.value(codes.indexOf(code.toUpper()), QStringLiteral("Mon"));
}

// The file is replaced only on commit, which also reports earlier write errors. error must not be
// null.
bool writeFile(const QString &path, const QString &text, QString *error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        *error = f.errorString();
        return false;
    }
    f.write(text.toUtf8());
    if (!f.commit()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

QString failure(const RunResult &r)
{
    const QString text = QString::fromLocal8Bit(r.standardError).trimmed();
    return text.isEmpty() ? QStringLiteral("exit code %1").arg(r.exitCode) : text;
}

// ---- systemd ----

bool armSystemd(const TaskRecord &r, const QString &launcher, QString *error)
{
    const QString dir = userUnitDir();
    QDir().mkpath(dir);
    const QString unit = unitName(r.id);
    const bool logon = r.kind == Kind::OnLogon;
    // Both places marked %1 receive the id. The launcher goes in unquoted, which relies on arm
    // having passed it through isPlainLauncherPath.
    QString service = QStringLiteral("[Unit]\nDescription=Scheduled erasure task %1\n\n[Service]\nType=oneshot\n"
                                     "ExecStart=%2 --fire %1\n")
                          .arg(r.id, launcher);
    // Only a logon task's service is enabled itself; otherwise the timer starts it, and the
    // service needs no install section.
    if (logon)
        service += QStringLiteral("\n[Install]\nWantedBy=default.target\n");
    if (!writeFile(dir + u'/' + unit + QStringLiteral(".service"), service, error))
        return false;
    if (!logon) {
        // Persistent makes systemd catch up on a start missed while the timer was inactive.
        // AccuracySec narrows the default window of one minute in which a timer may fire.
        const QString timer = QStringLiteral("[Unit]\nDescription=Scheduled erasure task %1\n\n[Timer]\nOnCalendar=%2\n"
                                             "AccuracySec=1s\nPersistent=%3\n\n[Install]\nWantedBy=timers.target\n")
                                  .arg(r.id, onCalendar(r), r.startWhenAvailable ? "true" : "false");
        if (!writeFile(dir + u'/' + unit + QStringLiteral(".timer"), timer, error))
            return false;
    }
    // The manager must read the new files before the unit is enabled, above all when they replace
    // older ones.
    RunResult reload = systemctl({QStringLiteral("daemon-reload")});
    if (reload.exitCode != 0) {
        *error = QStringLiteral("systemctl --user daemon-reload: ") + failure(reload);
        return false;
    }
    const QString armed = unit + (logon ? QStringLiteral(".service") : QStringLiteral(".timer"));
    QStringList args{QStringLiteral("enable")};
    // Starts the timer at once instead of at the next login. For a logon task the same switch
    // would run the task itself right now.
    if (!logon)
        args << QStringLiteral("--now");
    args << armed;
    RunResult enable = systemctl(args);
    if (enable.exitCode != 0) {
        *error = QStringLiteral("systemctl --user enable: ") + failure(enable);
        return false;
    }
    return true;
}

void disarmSystemd(const QString &id)
{
    // The id does not tell which unit was enabled, so both are tried and failures are ignored.
    // Disabling comes before the files go, and the reload last, so that the manager forgets them.
    // The service is disabled without --now, which leaves a run in progress alone.
    const QString unit = unitName(id);
    systemctl({QStringLiteral("disable"), QStringLiteral("--now"), unit + QStringLiteral(".timer")});
    systemctl({QStringLiteral("disable"), unit + QStringLiteral(".service")});
    QFile::remove(userUnitDir() + u'/' + unit + QStringLiteral(".timer"));
    QFile::remove(userUnitDir() + u'/' + unit + QStringLiteral(".service"));
    systemctl({QStringLiteral("daemon-reload")});
}

// ---- cron ----

QString crontabLockPath()
{
    // A user has one crontab for all machine descriptions, so the lock lies in the user's data
    // folder and not in a machine's state.
    return QFileInfo(tasks::indexDir()).absolutePath() + QStringLiteral("/kvf-crontab.lock");
}

bool readCrontab(QString *text, QString *error)
{
    const RunResult r = ProcessRunner::run(QStringLiteral("crontab"), {QStringLiteral("-l")}, kHostToolMs);
    if (!r.started) {
        *error = QStringLiteral("crontab: ") + failure(r);
        return false;
    }
    // "no crontab for <user>" is an empty table.
    *text = r.exitCode == 0 ? QString::fromLocal8Bit(r.standardOutput) : QString();
    // Any other failure must stop the edit: editCron installs a whole new table built from this
    // text, and a failed read taken for an empty table would wipe the user's other lines.
    if (r.exitCode != 0 && !r.standardError.contains("no crontab")) {
        *error = QStringLiteral("crontab -l: ") + failure(r);
        return false;
    }
    return true;
}

bool installCrontab(const QString &text, QString *error)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/kvf-crontab-XXXXXX"));
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    file.write(text.toLocal8Bit());
    // crontab opens the file by name in another process, so buffered text has to be on its way
    // first.
    file.flush();
    const RunResult r = ProcessRunner::run(QStringLiteral("crontab"), {file.fileName()}, kHostToolMs);
    if (r.exitCode != 0) {
        *error = QStringLiteral("crontab: ") + failure(r);
        return false;
    }
    return true;
}

bool editCron(const QString &id, const QString &line, QString *error)
{
    // Taken before the read and kept until the install is done; two edits that start from the same
    // table would lose one of the changes.
    LockFile lock(crontabLockPath());
    QString table;
    if (!readCrontab(&table, error))
        return false;
    return installCrontab(editedCrontab(table, id, line), error);
}

} // namespace

QString unitName(const QString &id) { return QStringLiteral("kvf-task-") + id; }

QString onCalendar(const TaskRecord &r)
{
    // At 18:30, a weekly FRI task gives "Fri *-*-* 18:30:00" and a monthly task on day 5 gives
    // "*-*-05 18:30:00".
    const QString hm = r.time.toString(u"HH:mm") + QStringLiteral(":00");
    switch (r.kind) {
    case Kind::Once:
        return r.date.toString(u"yyyy-MM-dd") + u' ' + hm;
    case Kind::Daily:
        return QStringLiteral("*-*-* ") + hm;
    case Kind::Weekly:
        return systemdWeekday(r.day) + QStringLiteral(" *-*-* ") + hm;
    case Kind::Monthly:
        return QStringLiteral("*-*-%1 ").arg(r.day.toInt(), 2, 10, QChar(u'0')) + hm;
    case Kind::OnLogon:
        break;
    }
    return {};
}

QString cronSchedule(const TaskRecord &r)
{
    // Cron wants the minute first: a Once task on 3 July at 07:05 gives "5 7 3 7 *".
    const QString mh = QStringLiteral("%1 %2").arg(r.time.minute()).arg(r.time.hour());
    switch (r.kind) {
    case Kind::Once:
        return mh + QStringLiteral(" %1 %2 *").arg(r.date.day()).arg(r.date.month());
    case Kind::Daily:
        return mh + QStringLiteral(" * * *");
    case Kind::Weekly:
        // An unknown code gives -1, which is no valid cron field, so it is raised to 0.
        return mh + QStringLiteral(" * * %1").arg(std::max(0, weekdayNumber(r.day)));
    case Kind::Monthly:
        return mh + QStringLiteral(" %1 * *").arg(r.day.toInt());
    case Kind::OnLogon:
        break;
    }
    // Cron fires this when its daemon starts, not at a login.
    return QStringLiteral("@reboot");
}

QString cronMarker(const QString &id) { return QStringLiteral("# kvf-task ") + id; }

bool isPlainLauncherPath(const QString &path)
{
    // A space would split the command in a unit file, and % has a meaning of its own in both
    // systemd and crontab, so such paths are refused rather than quoted.
    static const QRegularExpression plain(QStringLiteral("^/[A-Za-z0-9/._+-]+$"));
    return plain.match(path).hasMatch();
}

QString editedCrontab(const QString &crontab, const QString &id, const QString &line)
{
    QStringList lines = crontab.split(u'\n');
    // The final line break leaves an empty last element; if kept, it would add a blank line with
    // each edit.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Whatever stands below the marker goes with it, so the two lines must stay together.
        // Dropping the old pair first means that arming a task again replaces its line instead of
        // adding a second.
        if (lines[i].trimmed() == cronMarker(id)) {
            ++i;   // the task's line follows its marker
            continue;
        }
        kept << lines[i];
    }
    if (!line.isEmpty())
        kept << cronMarker(id) << line;
    // crontab requires a line break at the end of the last line.
    return kept.isEmpty() ? QString() : kept.join(u'\n') + u'\n';
}

bool userManagerAnswers()
{
    // Asks for a property because that needs a reply from the manager; an installed systemctl
    // alone proves nothing.
    const RunResult r = systemctl({QStringLiteral("show"), QStringLiteral("-p"), QStringLiteral("Version"),
                                   QStringLiteral("--value")});
    return r.exitCode == 0 && !r.standardOutput.trimmed().isEmpty();
}

// Changes only the record's trigger, and only on success; setting armed is left to the caller.
bool arm(TaskRecord *r, QString *error)
{
    QString kind = Machine::current().options().value("taskTrigger").toString(QStringLiteral("auto")).toLower();
    // Returns before the launcher is looked at, so this kind works without one.
    if (kind == u"record") {
        r->trigger = kind;
        return true;
    }
    const QString launcher = program::hostLauncherFile();
    if (!isPlainLauncherPath(launcher)) {
        *error = QStringLiteral("the task launcher's path %1 holds characters a trigger cannot carry").arg(launcher);
        return false;
    }
    // Checked now because a missing launcher would otherwise show only when the trigger fires.
    const QFileInfo info(launcher);
    if (!info.isFile() || !info.isExecutable()) {
        *error = QStringLiteral("the task launcher %1 is missing").arg(launcher);
        return false;
    }
    // "auto" is replaced by the kind found, as disarm could do nothing with the word itself. A
    // kind set explicitly is tried without this probing.
    if (kind == u"auto") {
        if (userManagerAnswers())
            kind = QStringLiteral("systemd");
        else if (!QStandardPaths::findExecutable(QStringLiteral("crontab")).isEmpty())
            kind = QStringLiteral("cron");
        else {
            *error = QStringLiteral("no systemd user manager answers and cron is not installed");
            return false;
        }
    }
    bool ok = false;
    if (kind == u"systemd")
        ok = armSystemd(*r, launcher, error);
    else if (kind == u"cron")
        ok = editCron(r->id, cronSchedule(*r) + u' ' + launcher + QStringLiteral(" --fire ") + r->id, error);
    else
        *error = QStringLiteral("unknown trigger kind \"%1\"").arg(kind);
    if (ok)
        r->trigger = kind;
    else
        qCWarning(lcPlatform) << "No trigger armed for task" << r->id << *error;
    return ok;
}

void disarm(const TaskRecord &r)
{
    QString error;
    // Goes by the record and not by the machine option, which may have changed since the task was
    // armed.
    if (r.trigger == u"systemd")
        disarmSystemd(r.id);
    else if (r.trigger == u"cron" && !editCron(r.id, {}, &error))
        qCWarning(lcPlatform) << "Crontab line of task" << r.id << "not removed:" << error;
}

} // namespace platform::tasktriggers
