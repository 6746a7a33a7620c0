#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

// The machine's scheduled tasks, as the task scheduler stand-in keeps them: one record per task
// in the owner-only folder state/tasks of the machine description. A task is found by its name
// without letter case ("Nightly" and "NIGHTLY" are one task) or by its id, the only thing a
// host trigger (a systemd unit, a crontab line) carries.
namespace platform::tasks {

// The result a task shows until it first runs (the scheduler's "has not yet run").
inline constexpr int kNeverRun = 267011;
// The result while it runs.
inline constexpr int kRunning = 267009;

enum class Kind { Once, Daily, Weekly, Monthly, OnLogon };

struct TaskRecord {
    QString id;                  // 16 hex digits
    QString name;                // as registered
    QString action;              // the command line given with /tr
    QString program;             // the program file the action starts (Windows form)
    QString folder;              // its working folder (Windows form)
    QString argument;            // its one argument
    Kind kind = Kind::Once;
    QTime time;                  // start time (minutes)
    QDate date;                  // start date (Once), the day of creation otherwise
    QString day;                 // "MON"... (Weekly), "1".."31" (Monthly)
    int interval = 1;            // weeks (Weekly)
    QString account;             // /ru
    QString runLevel;            // /RL
    bool interactive = false;    // /IT
    // The four settings of the fix-up step.
    bool disallowStartIfOnBatteries = true;
    bool stopIfGoingOnBatteries = true;
    bool wakeToRun = false;
    bool startWhenAvailable = false;
    QString trigger;             // "record", "cron" or "systemd"
    bool armed = false;          // a Once task that ran is disarmed
    QDateTime created;
    QDateTime lastRun;           // invalid until the first run
    int lastResult = kNeverRun;
    bool running = false;
};

QString kindWord(Kind kind);                              // "once", "daily", ...
std::optional<Kind> kindFromWord(const QString &word);    // /sc value, any case

// The store's folder (made with mode 0700 when missing).
QString storeDir();
QList<TaskRecord> all();                                  // sorted by name without case
std::optional<TaskRecord> find(const QString &name);
std::optional<TaskRecord> byId(const QString &id);
// Written to a temporary file and renamed (replacing the record of the same name); false with *error when it could not be.
bool save(const TaskRecord &record, QString *error = nullptr);
// Removes the record when the store still holds it under that id.
bool remove(const TaskRecord &record);
QString newId();

// Holds the store's lock (one writer at a time across processes) while it lives.
class StoreLock {
public:
    StoreLock();
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;
    bool held() const;
private:
    struct Impl;
    Impl *m;
};

// The next start after now; invalid for a logon task, a Once task that is past or disarmed.
QDateTime nextRun(const TaskRecord &record, const QDateTime &now);
// Whether a trigger firing at now should start the task: a Once task on its date (not yet
// disarmed, a Weekly task in a week of its interval (counted from the week of its start date), the
// others always.
bool isDue(const TaskRecord &record, const QDateTime &now);

// The id -> machine description index in the user's own data folder, through which the
// launcher finds a task from its id alone.
QString indexDir();
bool writeIndex(const QString &id, const QString &machineDir);
QString machineDirOf(const QString &id);
void removeIndex(const QString &id);

} // namespace platform::tasks
