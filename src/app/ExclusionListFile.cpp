/*
 * Converts the exclusion list between file text and entries; parse accepts LF as well as CR LF,
 * because trimming removes the CR.
 */
#include "app/ExclusionListFile.h"

#include <QStringList>

namespace exclusionfile {

QList<Entry> parse(const QString &text)
{
    QList<Entry> entries;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // Empty parts count: "1|" yields an entry without a path, which serialize drops, and
        // "1|a|b" yields none.
        const QStringList parts = line.split(u'|', Qt::KeepEmptyParts);
        if (parts.size() == 2)
            entries.append({parts.at(0) == u"1", parts.at(1)});
    }
    return entries;
}

QByteArray serialize(const QList<Entry> &entries)
{
    QByteArray bytes;
    for (const Entry &e : entries)
        if (!e.path.isEmpty())
            bytes += (e.active ? "1|" : "0|") + e.path.toUtf8() + "\r\n";
    return bytes;
}

} // namespace exclusionfile
