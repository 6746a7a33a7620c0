/*
 * Answers schtasks command lines from the task store. run() parses the arguments into Options and
 * hands them to one operation: create, query, remove or runNow. A created task lives in three
 * places that have to agree: its record, the index that leads from its id to the machine folder,
 * and the trigger that starts it; create() and remove() change them under the store lock.
 * settingsFixup() changes the battery, wake-up and late-start settings of a stored task from a
 * script's text. The name rule and the clock can be replaced from outside and are shared by the
 * whole process behind one mutex.
 */
#include "TaskSchedulerStandIn.h"
#include "Machine.h"
#include "PlatformDiagnostics.h"
#include "ProgramFile.h"
#include "TaskLauncher.h"
#include "TaskStore.h"
#include "TaskTriggers.h"
#include "WinPath.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace platform::schtasks {

using tasks::Kind;
using tasks::TaskRecord;

namespace {

// Both functions may be empty: without a name rule only the built-in checks apply, without a clock
// the system time does. The mutex guards the function objects, not the calls to them.
struct Hooks {
    QMutex mutex;
    std::function<bool(const QString &)> nameRule;
    std::function<QDateTime()> clock;
};

Hooks &hooks()
{
    // Built on first use, which the language makes thread-safe, and kept until the process ends.
    static Hooks h;
    return h;
}

RunResult done(int exitCode, const QByteArray &out, const QByteArray &err = {})
{
    return RunResult::finished(exitCode, out, err);
}

// Failures end with code 1 and their text on the error side; success() uses code 0 and the output
// side.
RunResult error(const QString &text) { return done(1, {}, (QStringLiteral("ERROR: ") + text + QStringLiteral("\r\n")).toUtf8()); }

RunResult success(const QString &text) { return done(0, (QStringLiteral("SUCCESS: ") + text + QStringLiteral("\r\n")).toUtf8()); }

// Both lists must stay in lower case, because parse() lowers each argument before looking it up. A
// word in the second list takes the argument after it as its value.
const QStringList kFlags{"/create", "/query", "/delete", "/run", "/f", "/v", "/it", "/xml", "/nh"};
const QStringList kValued{"/tn", "/tr", "/sc", "/st", "/sd", "/d", "/mo", "/ru", "/rl", "/fo", "/rp", "/ed", "/m"};

struct Options {
    QHash<QString, QString> values;
    QStringList flags;
    QString bad;
    bool has(const char *flag) const { return flags.contains(QLatin1String(flag)); }
    QString value(const char *name) const { return values.value(QLatin1String(name)); }
    bool hasValue(const char *name) const { return values.contains(QLatin1String(name)); }
};

Options parse(const QStringList &args)
{
    Options o;
    // Stops at the first argument it does not know. A value is taken as it stands, even when it
    // looks like an option: "/tn /f" names the task "/f" and sets no flag. When an option is given
    // twice, the last value stays.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString a = args[i].toLower();
        if (kFlags.contains(a)) {
            o.flags << a;
        } else if (kValued.contains(a)) {
            if (i + 1 >= args.size()) {
                o.bad = QStringLiteral("Missing value for %1 option.").arg(args[i].toUpper());
                return o;
            }
            o.values.insert(a, args[++i]);
        } else {
            o.bad = QStringLiteral("Invalid argument/option - '%1'.").arg(args[i]);
            return o;
        }
    }
    return o;
}

// Takes off one leading backslash, the root folder: "\Backup" becomes "Backup". Any further
// backslash stays in the name, and create() refuses it.
QString taskNameOf(const QString &tn) { return tn.startsWith(u'\\') ? tn.mid(1) : tn; }

bool schedulerRefuses(const QString &name)
{
    if (name.trimmed().isEmpty())
        return true;
    // Control characters and the characters that Windows forbids in file names are refused before
    // the replaceable rule is asked.
    for (QChar c : name)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return true;
    std::function<bool(const QString &)> rule;
    {
        // The rule is copied under the lock and called after it is released, so a rule may call
        // setNameRule() itself without blocking on the mutex.
        QMutexLocker lock(&hooks().mutex);
        rule = hooks().nameRule;
    }
    // The rule answers true for a name it accepts.
    return rule && !rule(name);
}

// The two lists run in parallel: "WED" is at 3 here and "Wednesday" at 3 below. definitionXml()
// relies on that when it turns the stored code into an element name.
const QStringList kDayCodes{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
const char *const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The same format reads /sd in create(), so a printed date can be given back as a start date.
QString dateText(const QDate &d) { return d.toString(program::shortDateFormat()); }
QString dateTimeText(const QDateTime &t) { return dateText(t.date()) + u' ' + t.time().toString(u"HH:mm:ss"); }

QString account()
{
    return Machine::current().computerName() + u'\\' + Machine::current().userName();
}

// ---- /create ----

RunResult create(const Options &o)
{
    // Everything that can be judged from the arguments is checked first; the store is locked and
    // touched only when the whole record is filled in.
    if (!o.hasValue("/tn") || !o.hasValue("/tr") || !o.hasValue("/sc"))
        return error(QStringLiteral("Invalid syntax. Mandatory option '/tn', '/tr' or '/sc' is missing."));
    const QString name = taskNameOf(o.value("/tn"));
    if (schedulerRefuses(name))
        return error(QStringLiteral("The task name \"%1\" is not a valid task name.").arg(name));
    const auto kind = tasks::kindFromWord(o.value("/sc"));
    if (!kind)
        return error(QStringLiteral("Invalid value for /SC option."));

    TaskRecord r;
    r.name = name;
    r.kind = *kind;
    r.action = o.value("/tr");
    Action action;
    // The action must have the exact form parseAction() knows, name this very task, change into
    // the folder that holds the program, and start the machine's program file. An action failing
    // one of these is never stored.
    if (!parseAction(r.action, &action) || action.taskName != name
        || !winpath::equals(winpath::toNative(action.folder), winpath::parent(winpath::toNative(action.program)))
        || !program::isProgramFile(action.program))
        return error(QStringLiteral("The task action is not the program's own task command."));
    r.program = winpath::toNative(action.program);
    r.folder = winpath::toNative(action.folder);
    // The launcher compares this argument with the record's name before each run, so the two must
    // be built alike.
    r.argument = QStringLiteral("$KVFST-") + name;

    // The qualified name is needed: the variable being declared hides the function now() from its
    // own initializer.
    const QDateTime now = schtasks::now();
    r.created = now;
    if (r.kind != Kind::OnLogon) {
        // A missing /st leaves an empty text, which is no valid time, so each kind but OnLogon
        // needs one.
        r.time = QTime::fromString(o.value("/st"), u"HH:mm");
        if (!r.time.isValid())
            return error(QStringLiteral("Invalid Start Time value."));
    }
    // Without /sd the schedule begins today.
    r.date = now.date();
    if (o.hasValue("/sd")) {
        r.date = QDate::fromString(o.value("/sd"), program::shortDateFormat());
        if (!r.date.isValid())
            return error(QStringLiteral("Invalid Start Date value. The date must be given as %1.")
                             .arg(program::shortDateFormat()));
    }
    if (r.kind == Kind::Weekly) {
        // One day code only, in either case: "wed" is stored as "WED", while "MON,TUE" is not in
        // the list and is refused.
        r.day = o.hasValue("/d") ? o.value("/d").toUpper() : QStringLiteral("MON");
        if (!kDayCodes.contains(r.day))
            return error(QStringLiteral("Invalid value for /D option."));
        // Starts as true because toInt() sets it only when the option was given; the default of 1
        // needs no check.
        bool ok = true;
        r.interval = o.hasValue("/mo") ? o.value("/mo").toInt(&ok) : 1;
        if (!ok || r.interval < 1 || r.interval > 52)
            return error(QStringLiteral("Invalid value for /MO option. The value must be in the range 1 to 52."));
    } else if (o.hasValue("/mo")) {
        // Only weekly tasks store an interval, so for another kind the option is refused instead
        // of being dropped silently.
        return error(QStringLiteral("Invalid value for /MO option."));
    }
    if (r.kind == Kind::Monthly) {
        bool ok = true;
        const int day = o.hasValue("/d") ? o.value("/d").toInt(&ok) : 1;
        if (!ok || day < 1 || day > 31)
            return error(QStringLiteral("Invalid value for /D option. The day must be in the range 1 to 31."));
        // Stored as the plain number, so "05" becomes "5".
        r.day = QString::number(day);
    }
    // A start equal to the present moment is refused as well: /st 14:00 fails from 14:00:00 on
    // that day. The recurring kinds may begin in the past, since they have later runs.
    if (r.kind == Kind::Once && QDateTime(r.date, r.time) <= now)
        return error(QStringLiteral("The start time %1 is in the past: the task would never run.")
                         .arg(dateTimeText(QDateTime(r.date, r.time))));
    r.account = o.hasValue("/ru") ? o.value("/ru") : account();
    r.runLevel = o.value("/rl");
    r.interactive = o.has("/it");
    r.armed = true;

    // Held until the function returns, so that the search for an old task, the saving and the
    // arming are one step for others who take the lock.
    tasks::StoreLock lock;
    const std::optional<TaskRecord> old = tasks::find(name);
    if (old && !o.has("/f"))
        return error(QStringLiteral("The task \"%1\" already exists; /F replaces it.").arg(old->name));
    // A replacing task gets its own id too. Its index and trigger can therefore exist beside the
    // old ones until the switch is complete.
    r.id = tasks::newId();
    QString why;
    if (!tasks::save(r, &why))
        return error(QStringLiteral("The task could not be stored: %1").arg(why));
    // The old task stays whole until the new one is armed.
    auto undo = [&] {
        // Works from the copy read before the first save, putting the old record back, or removing
        // the new one when there was none. Both later failures use it, and both happen before the
        // old trigger is touched.
        if (old)
            tasks::save(*old);
        else
            tasks::remove(r);
        tasks::removeIndex(r.id);
    };
    // The launcher is given only an id; this entry is how it finds the machine folder. It is
    // written before arming, so a trigger that fires at once can be resolved.
    if (!tasks::writeIndex(r.id, Machine::current().dir())) {
        undo();
        return error(QStringLiteral("The task could not be stored: its index is not writable."));
    }
    if (!tasktriggers::arm(&r, &why)) {
        undo();
        return error(QStringLiteral("No trigger can start this task here: %1.").arg(why));
    }
    // Saved a second time because arm() is given the record to write to, and what it enters there
    // has to reach the store.
    tasks::save(r, &why);
    if (old) {
        // Only now does the old trigger go, when the new one is in place.
        tasktriggers::disarm(*old);
        tasks::removeIndex(old->id);
    }
    return success(QStringLiteral("The scheduled task \"%1\" has successfully been created.").arg(name));
}

// ---- /query ----

QString scheduleType(Kind k)
{
    switch (k) {
    case Kind::Once: return QStringLiteral("One Time Only");
    case Kind::Daily: return QStringLiteral("Daily ");
    case Kind::Weekly: return QStringLiteral("Weekly");
    case Kind::Monthly: return QStringLiteral("Monthly");
    case Kind::OnLogon: return QStringLiteral("At logon time");
    }
    return {};
}

QString status(const TaskRecord &r)
{
    // Running comes before the armed state: a task that is disarmed but still at work shows as
    // Running. A Once task that has fired shows as Disabled after its run.
    return r.running ? QStringLiteral("Running") : r.armed ? QStringLiteral("Ready") : QStringLiteral("Disabled");
}

QString nextRunText(const TaskRecord &r)
{
    const QDateTime next = tasks::nextRun(r, schtasks::now());
    // Reckoned from the replaceable clock, so listings follow a clock set with setClock().
    return next.isValid() ? dateTimeText(next) : QStringLiteral("N/A");
}

QString lastRunText(const TaskRecord &r) { return r.lastRun.isValid() ? dateTimeText(r.lastRun) : QStringLiteral("N/A"); }

QString listBlock(const TaskRecord &r, bool verbose)
{
    // The short listing has these five rows; /v adds the rest below them. Their order is the order
    // of printing.
    QList<QPair<QString, QString>> rows{{"HostName", Machine::current().computerName()},
                                        {"TaskName", u'\\' + r.name},
                                        {"Next Run Time", nextRunText(r)},
                                        {"Status", status(r)},
                                        {"Logon Mode", r.interactive ? "Interactive only" : "Interactive/Background"}};
    if (verbose) {
        // Holds none, one or both texts; with neither setting on, the row is printed with an empty
        // value.
        QStringList power;
        if (r.stopIfGoingOnBatteries)
            power << QStringLiteral("Stop On Battery Mode");
        if (r.disallowStartIfOnBatteries)
            power << QStringLiteral("No Start On Batteries");
        // A task started at logon has no time of day, so its start time and date are shown as N/A.
        const bool timed = r.kind != Kind::OnLogon;
        QString days = QStringLiteral("N/A"), months = QStringLiteral("N/A");
        if (r.kind == Kind::Weekly) {
            days = r.day;
            months = QStringLiteral("Every %1 week(s)").arg(r.interval);
        } else if (r.kind == Kind::Monthly) {
            days = r.day;
            months = QStringLiteral("Every month");
        } else if (r.kind == Kind::Daily) {
            days = QStringLiteral("Every 1 day(s)");
        }
        rows += QList<QPair<QString, QString>>{
            {"Last Run Time", lastRunText(r)},
            {"Last Result", QString::number(r.lastResult)},
            {"Author", account()},
            {"Task To Run", r.action},
            {"Start In", "N/A"},
            {"Comment", "N/A"},
            {"Scheduled Task State", r.armed ? "Enabled" : "Disabled"},
            {"Idle Time", "Disabled"},
            {"Power Management", power.join(QStringLiteral(", "))},
            {"Run As User", r.account},
            {"Delete Task If Not Rescheduled", "Disabled"},
            {"Stop Task If Runs X Hours and X Mins", "72:00:00"},
            {"Schedule", "Scheduling data is not available in this format."},
            {"Schedule Type", scheduleType(r.kind)},
            {"Start Time", timed ? r.time.toString(u"HH:mm:ss") : QStringLiteral("N/A")},
            {"Start Date", timed ? dateText(r.date) : QStringLiteral("N/A")},
            {"End Date", "N/A"},
            {"Days", days},
            {"Months", months},
            {"Repeat: Every", "N/A"},
            {"Repeat: Until: Time", "N/A"},
            {"Repeat: Until: Duration", "N/A"},
            {"Repeat: Stop If Still Running", "N/A"}};
    }
    QString out;
    // Label and colon fill 38 columns: "HostName:" has 9 characters and gets 29 blanks. The
    // longest label, "Stop Task If Runs X Hours and X Mins", takes 37 with its colon and leaves
    // one. A longer one would push its value to the right.
    for (const auto &[label, value] : std::as_const(rows))
        out += (label + u':').leftJustified(38) + value + QStringLiteral("\r\n");
    return out;
}

QByteArray utf16le(const QString &text)
{
    // The length is given because the two bytes are a mark, not text. The characters are then
    // copied in the host's byte order, which agrees with this mark on a little-endian machine.
    // "Hi" becomes 2 + 4 = 6 bytes.
    QByteArray out("\xFF\xFE", 2);
    out.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return out;
}

// Local time without a zone.
QString isoStart(const TaskRecord &r) { return QDateTime(r.date, r.time).toString(u"yyyy-MM-ddTHH:mm:ss"); }

QString definitionXml(const TaskRecord &r)
{
    QString text;
    // The writer keeps a stack of open elements, so each start needs its end in the right order; a
    // missing one would nest all that follows too deep.
    QXmlStreamWriter x(&text);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(2);
    x.writeStartDocument();
    x.writeStartElement("Task");
    x.writeAttribute("version", "1.2");
    x.writeStartElement("RegistrationInfo");
    x.writeTextElement("Author", account());
    x.writeTextElement("URI", u'\\' + r.name);
    x.writeEndElement();
    x.writeStartElement("Triggers");
    auto boundary = [&] {
        x.writeTextElement("StartBoundary", isoStart(r));
        x.writeTextElement("Enabled", r.armed ? "true" : "false");
    };
    // Each case opens its trigger element and leaves it open, closing only what it opened inside.
    // The two ends after the switch close the trigger and the list around it, so a new case must
    // keep to the same balance.
    switch (r.kind) {
    case Kind::Once:
        x.writeStartElement("TimeTrigger");
        boundary();
        break;
    case Kind::Daily:
        x.writeStartElement("CalendarTrigger");
        boundary();
        x.writeStartElement("ScheduleByDay");
        x.writeTextElement("DaysInterval", "1");
        x.writeEndElement();
        break;
    case Kind::Weekly:
        x.writeStartElement("CalendarTrigger");
        boundary();
        x.writeStartElement("ScheduleByWeek");
        x.writeStartElement("DaysOfWeek");
        // A code that is not in the list gives -1, which is raised to 0 and written as Sunday, so
        // the array is never read before its start.
        x.writeEmptyElement(QLatin1String(kDayNames[std::max<qsizetype>(0, kDayCodes.indexOf(r.day))]));
        x.writeEndElement();
        x.writeTextElement("WeeksInterval", QString::number(r.interval));
        x.writeEndElement();
        break;
    case Kind::Monthly:
        x.writeStartElement("CalendarTrigger");
        boundary();
        x.writeStartElement("ScheduleByMonth");
        x.writeStartElement("DaysOfMonth");
        x.writeTextElement("Day", r.day);
        x.writeEndElement();
        x.writeStartElement("Months");
        // The record holds no months, so a monthly task names all twelve.
        for (const char *m : {"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"})
            x.writeEmptyElement(QLatin1String(m));
        x.writeEndElement();
        x.writeEndElement();
        break;
    case Kind::OnLogon:
        x.writeStartElement("LogonTrigger");
        x.writeTextElement("Enabled", r.armed ? "true" : "false");
        x.writeTextElement("UserId", r.account);
        break;
    }
    x.writeEndElement();   // the trigger
    x.writeEndElement();   // Triggers
    x.writeStartElement("Principals");
    x.writeStartElement("Principal");
    x.writeAttribute("id", "Author");
    x.writeTextElement("UserId", r.account);
    x.writeTextElement("LogonType", r.interactive ? "InteractiveToken" : "Password");
    // /RL is stored as typed and judged here: "highest" in any case gives HighestAvailable,
    // anything else, an absent option included, LeastPrivilege.
    x.writeTextElement("RunLevel", r.runLevel.compare(u"HIGHEST", Qt::CaseInsensitive) == 0 ? "HighestAvailable"
                                                                                           : "LeastPrivilege");
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement("Settings");
    auto flag = [&](const char *name, bool on) { x.writeTextElement(QLatin1String(name), on ? "true" : "false"); };
    flag("DisallowStartIfOnBatteries", r.disallowStartIfOnBatteries);
    flag("StopIfGoingOnBatteries", r.stopIfGoingOnBatteries);
    flag("StartWhenAvailable", r.startWhenAvailable);
    flag("WakeToRun", r.wakeToRun);
    flag("Enabled", r.armed);
    x.writeEndElement();
    x.writeStartElement("Actions");
    x.writeAttribute("Context", "Author");
    x.writeStartElement("Exec");
    // Splits at the first blank: "cmd.exe /c cd ..." gives the command "cmd.exe" and the arguments
    // "/c cd ...". There is one, as create() accepts only actions of that form.
    const qsizetype blank = r.action.indexOf(u' ');
    x.writeTextElement("Command", r.action.left(blank));
    x.writeTextElement("Arguments", r.action.mid(blank + 1));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();   // Task
    x.writeEndDocument();
    // The document says what it is encoded in.
    text.replace(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"));
    // Done on the finished text, before utf16le() encodes it.
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

RunResult query(const Options &o)
{
    // Without /tn there are two forms, the block list for /FO LIST and the table for everything
    // else. An empty store still gives the heading and code 0.
    if (!o.hasValue("/tn") && o.value("/fo").toUpper() == u"LIST") {
        QString out = QStringLiteral("\r\nFolder: \\\r\n");
        for (const TaskRecord &r : tasks::all())
            out += listBlock(r, o.has("/v")) + QStringLiteral("\r\n");
        return done(0, out.toUtf8());
    }
    if (!o.hasValue("/tn")) {
        QString out = QStringLiteral("\r\nFolder: \\\r\n");
        // The widths include the blank between columns: 41 is a name of 40 and one blank, 23 a
        // time of 22 and one. The rows below add that blank themselves, and a name longer than 40
        // shifts the rest of its row.
        out += QStringLiteral("TaskName").leftJustified(41) + QStringLiteral("Next Run Time").leftJustified(23)
            + QStringLiteral("Status\r\n");
        out += QString(40, u'=') + u' ' + QString(22, u'=') + u' ' + QString(15, u'=') + QStringLiteral("\r\n");
        for (const TaskRecord &r : tasks::all())
            out += r.name.leftJustified(40) + u' ' + nextRunText(r).leftJustified(22) + u' ' + status(r)
                + QStringLiteral("\r\n");
        return done(0, out.toUtf8());
    }
    const std::optional<TaskRecord> r = tasks::find(taskNameOf(o.value("/tn")));
    if (!r)
        return error(QStringLiteral("The system cannot find the file specified."));
    // Checked before /FO, so /XML decides the output when both are given. This is the one answer
    // in UTF-16; the others are UTF-8.
    if (o.has("/xml"))
        return done(0, utf16le(definitionXml(*r)));
    const QString format = o.value("/fo").toUpper();
    if (!format.isEmpty() && format != u"LIST")
        return error(QStringLiteral("Invalid value for /FO option; this scheduler prints LIST only."));
    return done(0, (QStringLiteral("\r\nFolder: \\\r\n") + listBlock(*r, o.has("/v")) + QStringLiteral("\r\n")).toUtf8());
}

// ---- /delete, /run ----

RunResult remove(const Options &o)
{
    if (!o.hasValue("/tn"))
        return error(QStringLiteral("Invalid syntax. Mandatory option '/tn' is missing."));
    // Asked before the store is searched, so a missing /F is reported even for a task that does
    // not exist.
    if (!o.has("/f"))
        return error(QStringLiteral("Deleting a task needs /F here: no one can answer a question."));
    tasks::StoreLock lock;
    const std::optional<TaskRecord> r = tasks::find(taskNameOf(o.value("/tn")));
    if (!r)
        return error(QStringLiteral("The system cannot find the file specified."));
    // The trigger goes first, while the record that describes it is still there. A launcher that
    // fired just before waits for the lock, then finds no task and ends with 3.
    tasktriggers::disarm(*r);
    tasks::remove(*r);
    tasks::removeIndex(r->id);
    return success(QStringLiteral("The scheduled task \"%1\" was successfully deleted.").arg(r->name));
}

RunResult runNow(const Options &o)
{
    if (!o.hasValue("/tn"))
        return error(QStringLiteral("Invalid syntax. Mandatory option '/tn' is missing."));
    const std::optional<TaskRecord> r = tasks::find(taskNameOf(o.value("/tn")));
    if (!r)
        return error(QStringLiteral("The system cannot find the file specified."));
    QString why;
    // The launcher runs as its own process and takes the store lock itself. Success here says that
    // it was started, not that the task ran well; the result shows in a later query.
    if (!tasklauncher::startDetached(r->id, &why))
        return error(QStringLiteral("The task could not be started: %1").arg(why));
    return success(QStringLiteral("Attempted to run the scheduled task \"%1\".").arg(r->name));
}

} // namespace

bool parseAction(const QString &action, Action *parsed)
{
    // Matches the whole command and leaves the three quoted parts free. Quotes and percent signs
    // are kept out of them, because cmd would end the text at the one and expand variables at the
    // other. From cmd.exe /c cd /d "C:\App" && start "" "C:\App\App.exe" "$KVFST-Nightly" come the
    // folder C:\App, the program C:\App\App.exe and the name Nightly. On a mismatch the result is
    // left untouched.
    static const QRegularExpression form(QStringLiteral(
        "^cmd\\.exe /c cd /d \"([^\"%]+)\" && start \"\" \"([^\"%]+)\" \"\\$KVFST-([^\"%]+)\"$"));
    const QRegularExpressionMatch m = form.match(action);
    if (!m.hasMatch())
        return false;
    parsed->folder = m.captured(1);
    parsed->program = m.captured(2);
    parsed->taskName = m.captured(3);
    return true;
}

RunResult run(const QStringList &arguments)
{
    const Options o = parse(arguments);
    // A parse error ends the call before an operation is chosen, so a half-read command line
    // changes nothing.
    if (!o.bad.isEmpty())
        return error(o.bad);
    // The first operation in this order wins when several are given, wherever they stand in the
    // arguments.
    if (o.has("/create"))
        return create(o);
    if (o.has("/query"))
        return query(o);
    if (o.has("/delete"))
        return remove(o);
    if (o.has("/run"))
        return runNow(o);
    return error(QStringLiteral("Invalid argument/option - no operation given."));
}

RunResult settingsFixup(const QString &script, const QString &taskName)
{
    // Picks single assignments out of the script text and ignores the rest; the script is not run.
    // "$t.Settings.WakeToRun = 'true'" sets wakeToRun. The value must be quoted and in lower case.
    static const QRegularExpression setting(
        QStringLiteral("Settings\\.(DisallowStartIfOnBatteries|StopIfGoingOnBatteries|WakeToRun|StartWhenAvailable)"
                       "\\s*=\\s*'(true|false)'"));
    // Covers reading, changing and saving, so that a launcher recording a result in between cannot
    // be overwritten.
    tasks::StoreLock lock;
    std::optional<TaskRecord> r = tasks::find(taskName);
    if (taskName.isEmpty() || !r)
        return done(1, {}, "Export-ScheduledTask : The system cannot find the file specified.\r\n");
    // Taken in the order of the script, so a later assignment to the same setting wins. Settings
    // that are not named keep their stored value.
    for (auto it = setting.globalMatch(script); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool on = m.captured(2) == u"true";
        const QString name = m.captured(1);
        if (name == u"DisallowStartIfOnBatteries") r->disallowStartIfOnBatteries = on;
        else if (name == u"StopIfGoingOnBatteries") r->stopIfGoingOnBatteries = on;
        else if (name == u"WakeToRun") r->wakeToRun = on;
        else r->startWhenAvailable = on;
    }
    QString why;
    // A systemd timer carries StartWhenAvailable as Persistent=: written again.
    if (r->trigger == u"systemd" && !tasktriggers::arm(&*r, &why))
        return done(1, {}, ("Register-ScheduledTask : " + why + "\r\n").toUtf8());
    // Comes after the arming, so a trigger that cannot be written leaves the stored settings as
    // they were.
    if (!tasks::save(*r, &why))
        return done(1, {}, ("Register-ScheduledTask : " + why + "\r\n").toUtf8());
    return done(0, {});
}

void setNameRule(std::function<bool(const QString &)> rule)
{
    QMutexLocker lock(&hooks().mutex);
    hooks().nameRule = std::move(rule);
}

void setClock(std::function<QDateTime()> clock)
{
    // Setting an empty function brings the system time back.
    QMutexLocker lock(&hooks().mutex);
    hooks().clock = std::move(clock);
}

QDateTime now()
{
    std::function<QDateTime()> clock;
    {
        QMutexLocker lock(&hooks().mutex);
        // Copied out and called without the lock, as with the name rule, so the clock function may
        // use these hooks itself.
        clock = hooks().clock;
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

} // namespace platform::schtasks
