/*
 * Keeps each task as one JSON file in an owner-only folder, and works out from a record when it
 * next starts and whether a firing trigger should start it. A lookup by name opens the one file
 * whose name is a hash of the lower-cased task name; a lookup by id reads the whole store. A
 * second folder maps ids to machine folders, so that a bare id leads to the right store. No
 * function here takes the StoreLock itself, so a caller that reads, changes and saves a record
 * must hold it throughout.
 */
#include "TaskStore.h"
#include "LockFile.h"
#include "Machine.h"
#include "PlatformDiagnostics.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <sys/stat.h>

namespace platform::tasks {

namespace {

// Indexed by the value of Kind, so the order must follow the enum. Records store these words, and
// a record whose word no longer matches is not loaded.
const char *const kKindWords[] = {"once", "daily", "weekly", "monthly", "onlogon"};

QString ownerOnlyDir(const QString &path)
{
    // mkpath leaves the mode of an existing folder alone, so chmod follows on each call.
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

// An id becomes a file name in the index, so nothing but exactly 16 lower-case hex digits passes;
// a slash or a capital letter does not.
bool validId(const QString &id)
{
    if (id.size() != 16)
        return false;
    for (QChar c : id)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

// One file per name without letter case, so finding a task reads one file.
QString recordPath(const QString &name)
{
    const QByteArray key = QCryptographicHash::hash(name.toLower().toUtf8(), QCryptographicHash::Sha1).toHex();
    return storeDir() + u'/' + QString::fromLatin1(key) + QStringLiteral(".json");
}

QJsonObject toJson(const TaskRecord &r)
{
    return QJsonObject{
        {"id", r.id}, {"name", r.name}, {"action", r.action}, {"program", r.program}, {"folder", r.folder},
        {"argument", r.argument}, {"kind", kindWord(r.kind)}, {"time", r.time.toString(u"HH:mm")},
        {"date", r.date.toString(Qt::ISODate)}, {"day", r.day}, {"interval", r.interval}, {"account", r.account},
        {"runLevel", r.runLevel}, {"interactive", r.interactive},
        {"disallowStartIfOnBatteries", r.disallowStartIfOnBatteries},
        {"stopIfGoingOnBatteries", r.stopIfGoingOnBatteries}, {"wakeToRun", r.wakeToRun},
        {"startWhenAvailable", r.startWhenAvailable}, {"trigger", r.trigger}, {"armed", r.armed},
        {"created", r.created.toString(Qt::ISODate)}, {"lastRun", r.lastRun.toString(Qt::ISODate)},
        {"lastResult", r.lastResult}, {"running", r.running}};
}

std::optional<TaskRecord> fromJson(const QJsonObject &o)
{
    TaskRecord r;
    r.id = o.value("id").toString();
    r.name = o.value("name").toString();
    const auto kind = kindFromWord(o.value("kind").toString());
    // A record without a usable id, name and kind is dropped; the other fields fall back to
    // defaults.
    if (!validId(r.id) || r.name.isEmpty() || !kind)
        return std::nullopt;
    r.kind = *kind;
    r.action = o.value("action").toString();
    r.program = o.value("program").toString();
    r.folder = o.value("folder").toString();
    r.argument = o.value("argument").toString();
    r.time = QTime::fromString(o.value("time").toString(), u"HH:mm");
    r.date = QDate::fromString(o.value("date").toString(), Qt::ISODate);
    r.day = o.value("day").toString();
    // Kept at 1 or more because the week count is divided by it; a stored 0 becomes 1.
    r.interval = std::max(1, o.value("interval").toInt(1));
    r.account = o.value("account").toString();
    r.runLevel = o.value("runLevel").toString();
    r.interactive = o.value("interactive").toBool();
    r.disallowStartIfOnBatteries = o.value("disallowStartIfOnBatteries").toBool(true);
    r.stopIfGoingOnBatteries = o.value("stopIfGoingOnBatteries").toBool(true);
    r.wakeToRun = o.value("wakeToRun").toBool();
    r.startWhenAvailable = o.value("startWhenAvailable").toBool();
    r.trigger = o.value("trigger").toString();
    r.armed = o.value("armed").toBool();
    r.created = QDateTime::fromString(o.value("created").toString(), Qt::ISODate);
    r.lastRun = QDateTime::fromString(o.value("lastRun").toString(), Qt::ISODate);
    r.lastResult = o.value("lastResult").toInt(kNeverRun);
    r.running = o.value("running").toBool();
    return r;
}

std::optional<TaskRecord> readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject()) {
        qCWarning(lcPlatform) << "Unreadable task record:" << path;
        return std::nullopt;
    }
    return fromJson(doc.object());
}

int weekdayOf(const QString &code)
{
    static const QStringList codes{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    return int(codes.indexOf(code.toUpper())) + 1;   // Qt: Monday 1 ... Sunday 7, 0 unknown
}

// Weeks are counted from Sunday, as the scheduler counts them.
QDate weekStart(const QDate &d) { return d.addDays(-(d.dayOfWeek() % 7)); }

// Weeks count from the week of the first run: the task's weekday on or after its start date.
bool weekInInterval(const TaskRecord &r, const QDate &d)
{
    QDate first = r.date.isValid() ? r.date : r.created.date();
    // Moves the start on to the first matching weekday. An unknown code gives 0 and leaves the
    // date as it is.
    const int weekday = weekdayOf(r.day);
    for (int i = 0; i < 7 && weekday && first.dayOfWeek() != weekday; ++i)
        first = first.addDays(1);
    if (d < first)
        return false;
    // With interval 2, day WED and start Thursday 4 January 2024, first becomes 10 January, in the
    // week of Sunday the 7th. 17 January is 1 week on and fails (1 % 2 = 1); 24 January is 2 weeks
    // on and passes.
    const qint64 weeks = weekStart(first).daysTo(weekStart(d)) / 7;
    return weeks >= 0 && weeks % std::max(1, r.interval) == 0;
}

} // namespace

QString kindWord(Kind kind) { return QString::fromLatin1(kKindWords[int(kind)]); }

std::optional<Kind> kindFromWord(const QString &word)
{
    for (int i = 0; i < 5; ++i)
        if (word.compare(QLatin1String(kKindWords[i]), Qt::CaseInsensitive) == 0)
            return Kind(i);
    return std::nullopt;
}

QString storeDir() { return ownerOnlyDir(Machine::current().statePath(QStringLiteral("tasks"))); }

QList<TaskRecord> all()
{
    QList<TaskRecord> out;
    const QDir dir(storeDir());
    for (const QString &file : dir.entryList({QStringLiteral("*.json")}, QDir::Files))
        if (auto r = readFile(dir.filePath(file)))
            out << *r;
    std::sort(out.begin(), out.end(), [](const TaskRecord &a, const TaskRecord &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return out;
}

std::optional<TaskRecord> find(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    std::optional<TaskRecord> r = readFile(recordPath(name));
    // A file whose record carries another name counts as not found.
    if (r && r->name.compare(name, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return r;
}

std::optional<TaskRecord> byId(const QString &id)
{
    if (!validId(id))
        return std::nullopt;
    for (const TaskRecord &r : all())
        if (r.id == id)
            return r;
    return std::nullopt;
}

bool save(const TaskRecord &record, QString *error)
{
    QSaveFile f(recordPath(record.name));
    // fromJson would reject a record with a malformed id, so it is refused before it can replace a
    // good one.
    if (!validId(record.id) || !f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // Set before commit, so the record does not appear under its final name with wider rights.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(toJson(record)).toJson());
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool remove(const TaskRecord &record)
{
    // The ids must agree, so that a stale copy cannot delete a newer task that took over the name.
    const std::optional<TaskRecord> stored = find(record.name);
    return stored && stored->id == record.id && QFile::remove(recordPath(record.name));
}

// Hex output drops leading zeros, and validId wants 16 digits, so 0x1f becomes "000000000000001f".
QString newId() { return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0'); }

struct StoreLock::Impl {
    LockFile lock;
};

StoreLock::StoreLock() : m(new Impl{LockFile(Machine::current().statePath(QStringLiteral("tasks.lock")))}) {}
StoreLock::~StoreLock() { delete m; }
bool StoreLock::held() const { return m->lock.held(); }

QDateTime nextRun(const TaskRecord &r, const QDateTime &now)
{
    if (!r.armed || r.kind == Kind::OnLogon || !r.time.isValid())
        return {};
    if (r.kind == Kind::Once) {
        const QDateTime at(r.date, r.time);
        return at > now ? at : QDateTime();
    }
    QDate d = now.date();
    // Tries each day from today on, and today counts only while its start time is still ahead: at
    // 10:00 a daily 09:00 task gets tomorrow. The search ends after 800 days, so a weekly task
    // whose next turn lies further out gets no date.
    for (int i = 0; i < 800; ++i, d = d.addDays(1)) {
        const QDateTime at(d, r.time);
        if (at <= now)
            continue;
        switch (r.kind) {
        case Kind::Daily:
            return at;
        case Kind::Weekly:
            if (d.dayOfWeek() == weekdayOf(r.day) && weekInInterval(r, d))
                return at;
            break;
        case Kind::Monthly:
            // Months without that day are skipped: on 1 April, day 31 leads to 31 May.
            if (d.day() == r.day.toInt())
                return at;
            break;
        default:
            break;
        }
    }
    return {};
}

// Needed because host triggers can fire too often: a cron line has no year, and a weekly trigger
// knows nothing of the interval. Only dates are compared, so a trigger that fires late on the
// right day still counts.
bool isDue(const TaskRecord &r, const QDateTime &now)
{
    if (!r.armed)
        return false;
    switch (r.kind) {
    case Kind::Once:
        return now.date() == r.date;   // a fired Once task is disarmed
    case Kind::Weekly:
        return weekInInterval(r, now.date());
    default:
        return true;
    }
}

QString indexDir()
{
    // The generic location does not depend on the application's name, so different programs of one
    // user get the same folder.
    return ownerOnlyDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/kvf-task-index"));
}

bool writeIndex(const QString &id, const QString &machineDir)
{
    QSaveFile f(indexDir() + u'/' + id);
    if (!validId(id) || !f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Stored as an absolute path, since the reader may run in another working folder.
    f.write(QFile::encodeName(QDir(machineDir).absolutePath()));
    return f.commit();
}

QString machineDirOf(const QString &id)
{
    if (!validId(id))
        return {};
    QFile f(indexDir() + u'/' + id);
    return f.open(QIODevice::ReadOnly) ? QFile::decodeName(f.readAll()) : QString();
}

void removeIndex(const QString &id)
{
    if (validId(id))
        QFile::remove(indexDir() + u'/' + id);
}

} // namespace platform::tasks
