/*
 * Checks a proposed task name step by step and answers with the first rule it breaks, so a name
 * that breaks several gets the earliest verdict. The check for an empty name has to stay first,
 * because the edge check reads the first and last characters.
 */
#include "app/TaskNameRule.h"

#include <QStringList>

namespace taskname {

namespace {
bool isDeviceName(const QString &name)
{
    // Windows takes "CON.txt" for the device as well.
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList fixed{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                   QStringLiteral("NUL"), QStringLiteral("CLOCK$")};
    if (fixed.contains(stem))
        return true;
    // COM1 to COM9 and LPT1 to LPT9 match; COM0 and COM10 do not.
    return stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT")) && stem[3] >= u'1'
        && stem[3] <= u'9';
}
} // namespace

Verdict judge(const QString &name)
{
    if (name.isEmpty())
        return Verdict::Empty;
    if (name.size() > kMaxTaskNameLength)
        return Verdict::TooLong;
    for (QChar c : name)
        if (!c.isLetterOrNumber() && c != u' ' && c != u'_' && c != u'-' && c != u'.')
            return Verdict::Character;
    if (name.front() == u' ' || name.back() == u' ' || name.front() == u'.' || name.back() == u'.')
        return Verdict::Edge;
    if (name.contains(QStringLiteral("..")))
        return Verdict::DotDot;
    if (isDeviceName(name))
        return Verdict::DeviceName;
    return Verdict::Accepted;
}

bool isTracesTaskName(const QString &name)
{
    // Outer blanks are dropped before comparing, so " erasetraces " matches too.
    return name.trimmed().compare(QLatin1String("EraseTraces"), Qt::CaseInsensitive) == 0;
}

} // namespace taskname
