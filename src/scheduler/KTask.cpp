/*
 * Creates, deletes and looks up Windows scheduled tasks by running schtasks and reading its
 * output. SaveTask turns the object's frequency, day masks and start time into the strings that
 * CreateTask puts on the command line. In the other direction QueryTaskInfo asks twice: for the
 * XML definition, which ParseDefinition reduces to a trigger sentence, start time and author, and
 * for the listing with status and last run. Times travel as SYSTEMTIME, where year 0 marks a time
 * that is not set.
 */
#include "scheduler/KTask.h"
#include "platform/ProcessRunner.h"
#include "scheduler/ScheduledTasks.h"
#include "scheduler/SchedulerDiagnostics.h"

#include <QXmlStreamReader>

namespace {

constexpr int kSchedulerMs = 30000;

platform::RunResult schtasks(const QStringList &args)
{
    return platform::ProcessRunner::run(QStringLiteral("schtasks"), args, kSchedulerMs);
}

SYSTEMTIME fromIso(const QString &text)
{
    SYSTEMTIME t;
    // Only the first 19 characters count, so 2024-03-05T07:30:00+02:00 is read as 07:30: fractions
    // and offset are cut off and nothing is converted to local time.
    KTask::ToSystemTime(QDateTime::fromString(text.left(19), Qt::ISODate), &t);
    return t;
}

QString timeOf(const SYSTEMTIME &t, const char *format)
{
    return QDateTime(QDate(t.wYear, t.wMonth, t.wDay), QTime(t.wHour, t.wMinute, t.wSecond)).toString(QLatin1String(format));
}

} // namespace

int KTask::DeleteTask(const QString &name)
{
    // The leading backslash addresses the root task folder, and /f suppresses the confirmation
    // prompt.
    const platform::RunResult r = schtasks({"/delete", "/tn", u'\\' + name, "/f"});
    return r.started ? 1 : 0;
}

int KTask::IsTaskNameFree(const QString &name)
{
    const platform::RunResult r = schtasks({"/query", "/fo", "LIST"});
    // If schtasks cannot be started, the name is reported as not free.
    if (!r.started)
        return 0;
    return scheduledtasks::parseTaskNames(r.standardOutput).contains(name, Qt::CaseSensitive) ? 0 : 1;
}

int KTask::SaveTask(const QString &name)
{
    static const char *const kinds[] = {"once", "daily", "weekly", "monthly", "logon"};
    if (m_frequency < 1 || m_frequency > 5)
        return 0;
    QStringList days;
    // The order matches DayOfWeekBit, with Sunday in bit 0: a mask of 34 (2 + 32) gives MON,FRI.
    static const char *const codes[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    if (m_frequency == 3)
        for (int i = 0; i < 7; ++i)
            if (m_daysOfWeek & DayOfWeekBit(i))
                days << QLatin1String(codes[i]);
    // Day d sits in bit d - 1, as DayOfMonthBit sets it: a mask of 16385 (1 + 16384) gives 1,15.
    if (m_frequency == 4)
        for (int d = 1; d <= 31; ++d)
            if (m_daysOfMonth & (1 << (d - 1)))
                days << QString::number(d);
    const QString time = QStringLiteral("%1:%2").arg(m_start.wHour, 2, 10, QChar(u'0')).arg(m_start.wMinute, 2, 10, QChar(u'0'));
    const QString action = m_parameters.isEmpty() ? m_program : m_program + u' ' + m_parameters;
    return CreateTask(name, action, QLatin1String(kinds[m_frequency - 1]), time, days.join(u','), {}) ? 1 : 0;
}

bool KTask::CreateTask(const QString &name, const QString &program, const QString &kind, const QString &startTime,
                       const QString &days, const QString &months)
{
    QStringList args{"/Create", "/TN", name, "/TR", program};
    // Day and month lists are added only when present, leaving schtasks its own defaults
    // otherwise. A logon task has no clock time, so startTime is ignored for it.
    if (kind == u"once" || kind == u"daily" || kind == u"weekly" || kind == u"monthly") {
        args << "/SC" << kind.toUpper() << "/ST" << startTime;
        if ((kind == u"weekly" || kind == u"monthly") && !days.isEmpty())
            args << "/D" << days;
        if (kind == u"monthly" && !months.isEmpty())
            args << "/M" << months;
    } else if (kind == u"logon") {
        args << "/SC" << "ONLOGON";
    }
    const platform::RunResult r = schtasks(args);
    if (r.exitCode != 0) {
        qCDebug(lcScheduler) << "Error:" << QString::fromUtf8(r.standardError);
        return false;
    }
    qCDebug(lcScheduler) << "Output:" << QString::fromUtf8(r.standardOutput);
    return true;
}

// Overwrites the outputs for each trigger it recognises, so the last one wins. trigger and start
// must be valid pointers; author may be null and is filled only while empty. Malformed XML returns
// false, possibly after some outputs were set.
bool KTask::ParseDefinition(const QString &xml, QString *trigger, SYSTEMTIME *start, QString *author)
{
    QXmlStreamReader x(xml);
    bool inTriggers = false;
    QString element, boundary, days, calendar;
    // Runs at a trigger's end tag, once its children are gathered. A calendar trigger is told
    // apart by its ScheduleBy child: boundary 2024-03-05T07:30:00 with ScheduleByWeek, Monday and
    // Friday gives "Weekly at 07:30 on Monday Friday". A logon trigger or an unknown kind leaves
    // start alone.
    auto finish = [&] {
        const SYSTEMTIME t = fromIso(boundary);
        if (element == u"TimeTrigger")
            *trigger = QStringLiteral("Once at %1").arg(timeOf(t, "yyyy-MM-dd hh:mm"));
        else if (element == u"DailyTrigger" || calendar == u"ScheduleByDay")
            *trigger = QStringLiteral("Daily at %1").arg(timeOf(t, "hh:mm"));
        else if (element == u"WeeklyTrigger" || calendar == u"ScheduleByWeek")
            *trigger = QStringLiteral("Weekly at %1 on %2").arg(timeOf(t, "hh:mm"), days);
        else if (element == u"MonthlyTrigger" || calendar == u"ScheduleByMonth")
            *trigger = QStringLiteral("Monthly at %1 on days %2").arg(timeOf(t, "hh:mm"), days);
        else if (element == u"LogonTrigger") {
            *trigger = QStringLiteral("At logon");
            return;
        } else
            return;
        *start = t;
    };
    while (!x.atEnd()) {
        x.readNext();
        const QString name = x.name().toString();
        if (x.isStartElement()) {
            if (name == u"Author" && author && author->isEmpty())
                *author = x.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (name == u"Triggers")
                inTriggers = true;
            else if (inTriggers && element.isEmpty()) {
                // No trigger is open, so this tag starts one; clearing the values keeps those of
                // the previous trigger out of it.
                element = name;
                boundary.clear();
                days.clear();
                calendar.clear();
            } else if (inTriggers && name == u"StartBoundary")
                boundary = x.readElementText();
            else if (inTriggers && name.startsWith(u"ScheduleBy"))
                calendar = name;
            else if (inTriggers && (name == u"DaysOfWeek" || name == u"DaysOfMonth")) {
                // The text inside, or (schema form) the names of the empty day elements.
                QStringList parts;
                // Consumes everything up to the list's own end tag, which the outer loop therefore
                // does not see. An empty Monday element adds its name, a Day element only the
                // number inside it. The atEnd test stops the loop on truncated XML.
                int depth = 1;
                while (depth > 0 && !x.atEnd()) {
                    x.readNext();
                    if (x.isStartElement()) {
                        ++depth;
                        if (x.name() != u"Day")
                            parts << x.name().toString();
                    } else if (x.isEndElement()) {
                        --depth;
                    } else if (x.isCharacters() && !x.isWhitespace()) {
                        parts << x.text().toString().trimmed();
                    }
                }
                days = parts.join(u' ');
            }
        } else if (x.isEndElement()) {
            if (name == u"Triggers")
                inTriggers = false;
            else if (inTriggers && name == element) {
                finish();
                element.clear();
            }
        }
    }
    if (x.hasError()) {
        qCDebug(lcScheduler) << "Failed to parse task XML";
        return false;
    }
    return true;
}

bool KTask::QueryTaskInfo(const QString &name, QString *status, QString *trigger, SYSTEMTIME *start,
                          SYSTEMTIME *lastRun, QString *author)
{
    const platform::RunResult xml = schtasks({"/Query", "/TN", name, "/XML"});
    if (xml.exitCode != 0 || xml.standardOutput.isEmpty()) {
        qCDebug(lcScheduler) << "Task not found or error:" << QString::fromUtf8(xml.standardError);
        return false;
    }
    QByteArray data = xml.standardOutput;
    // Drops the little-endian byte order mark; the rest is read as UTF-16, two bytes to a unit,
    // hence the halved length.
    if (data.startsWith("\xFF\xFE"))
        data.remove(0, 2);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data.constData()), data.size() / 2);
    if (!ParseDefinition(text, trigger, start, author))
        return false;
    // Status and last run come from this second query. If it yields nothing, both keep the
    // caller's values and the result is still true.
    const platform::RunResult list = schtasks({"/Query", "/TN", name, "/FO", "LIST", "/V"});
    for (const QString &raw : QString::fromUtf8(list.standardOutput).split(u'\n', Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        // Cuts at the first colon only, so a value such as 3/5/2024 7:30:00 AM keeps its own.
        const QString value = line.mid(line.indexOf(u':') + 1).trimmed();
        if (line.startsWith(u"Status", Qt::CaseInsensitive)) {
            *status = value;
        } else if (line.startsWith(u"Last Run Time", Qt::CaseInsensitive)) {
            // Three date layouts are tried in turn: 3/5/2024 is read month first and 05-03-2024
            // day first, both meaning March 5. If none fits, lastRun stays untouched.
            QDateTime t = QDateTime::fromString(value, QStringLiteral("M/d/yyyy h:mm:ss AP"));
            if (!t.isValid())
                t = QDateTime::fromString(value, Qt::ISODate);
            if (!t.isValid())
                t = QDateTime::fromString(value, QStringLiteral("dd-MM-yyyy HH:mm:ss"));
            if (t.isValid())
                ToSystemTime(t, lastRun);
        }
    }
    return true;
}

int KTask::GetStartDateTime(SYSTEMTIME *out) const
{
    if (m_start.wYear == 0) {
        qCDebug(lcScheduler).noquote() << "KTask::GetStartDateTime() - no start time set.\n";
        return 0;
    }
    *out = m_start;
    return 1;
}

int KTask::GetEndDateTime(SYSTEMTIME *out) const
{
    if (m_end.wYear == 0) {
        qCDebug(lcScheduler).noquote() << "KTask::GetEndDateTime() - no end time set.\n";
        return 0;
    }
    *out = m_end;
    return 1;
}

int KTask::CheckLegacyWindows()
{
    m_legacyWindows = 0;   // this machine's scheduler speaks the 2.0 schema
    return m_legacyWindows;
}

void KTask::ToSystemTime(const QDateTime &v, SYSTEMTIME *out)
{
    out->wYear = uint16_t(v.date().year());
    out->wMonth = uint16_t(v.date().month());
    out->wDay = uint16_t(v.date().day());
    out->wHour = uint16_t(v.time().hour());
    out->wMinute = uint16_t(v.time().minute());
    out->wSecond = uint16_t(v.time().second());
    out->wMilliseconds = uint16_t(v.time().msec());
}

// Gives fixed-width text such as 2024-03-05T07:30:00, the layout TextToSystemTime reads by
// position, so the padding must stay. Milliseconds are lost, and an unset time gives an empty
// string.
QString KTask::SystemTimeToText(const SYSTEMTIME &t)
{
    if (t.wYear == 0)
        return {};
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    return QStringLiteral("%1-%2-%3T%4:%5:%6").arg(t.wYear, 4, 10, QChar(u'0')).arg(two(t.wMonth), two(t.wDay),
                                                                                  two(t.wHour), two(t.wMinute), two(t.wSecond));
}

SYSTEMTIME KTask::TextToSystemTime(const QString &text)
{
    SYSTEMTIME t;
    if (text.isEmpty())
        return t;
    // Separators are not checked, and a field that is missing or not a number becomes 0.
    auto part = [&](int from, int length) { return uint16_t(text.mid(from, length).toUInt()); };
    t.wYear = part(0, 4);
    t.wMonth = part(5, 2);
    t.wDay = part(8, 2);
    t.wHour = part(11, 2);
    t.wMinute = part(14, 2);
    t.wSecond = part(17, 2);
    return t;
}

// Index 0 gives 1 and index 6 gives 64; outside that range the result is 0, which adds no day to a
// mask.
uint16_t KTask::DayOfWeekBit(int index) { return index < 0 || index > 6 ? 0 : uint16_t(1u << index); }

// Day 1 gives bit 0 and day 31 bit 30, so the value stays positive in int32_t.
int32_t KTask::DayOfMonthBit(const SYSTEMTIME &t) { return t.wDay == 0 || t.wDay > 31 ? 0 : int32_t(1u << (t.wDay - 1)); }

bool KTask::GetCurrentAccount(QString *account)
{
    *account = scheduledtasks::account();
    return !account->isEmpty();
}
