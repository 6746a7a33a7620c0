/*
 * Reads the service's text replies by their prefix.
 */
#include "cloud/CloudReply.h"

namespace cloudreply {

QString processIdOf(const QString &reply)
{
    static const QString prefix = QStringLiteral("Success|");
    if (!reply.startsWith(prefix, Qt::CaseInsensitive))
        return QString();
    const QString id = reply.mid(prefix.size()).trimmed();
    // Eighteen digits always fit a signed 64-bit number, so the conversion below cannot overflow;
    // it only rules out zero, such as "000".
    if (id.isEmpty() || id.size() > 18)
        return QString();
    for (QChar c : id)
        if (c < u'0' || c > u'9')
            return QString();
    return id.toLongLong() > 0 ? id : QString();
}

bool isAccepted(const QString &reply) { return reply.startsWith(QLatin1String("Success")); }

} // namespace cloudreply
