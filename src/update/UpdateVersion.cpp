/*
 * Parses version texts and ranks them: versionField extracts the text, isVersionText must accept
 * it, and compareVersions then compares the padded parts.
 */
#include "update/UpdateVersion.h"

#include <QRegularExpression>

namespace update {

QString builtInVersion() { return QStringLiteral(KVF_PRODUCT_VERSION); }

QString versionField(const QByteArray &fileText)
{
    const qsizetype end = fileText.indexOf('\n');
    const QString line = QString::fromUtf8(end < 0 ? fileText : fileText.left(end)).trimmed();
    return line.section(QLatin1Char('\t'), 0, 0);
}

bool isVersionText(const QString &text)
{
    // Nine digits keep each part within int: 999999999 is below 2147483647.
    static const QRegularExpression pattern(QStringLiteral("^\\.*[0-9]{1,9}(\\.+[0-9]{1,9}){0,3}\\.*$"));
    return pattern.match(text).hasMatch();
}

QList<int> versionParts(const QString &text)
{
    QList<int> parts;
    for (const QString &p : text.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        parts << p.toInt();
    while (parts.size() < 4)
        parts << 0;
    return parts.mid(0, 4);
}

Offer compareVersions(const QString &running, const QString &remote)
{
    const QList<int> a = versionParts(running), b = versionParts(remote);
    if (b[0] != a[0])
        return b[0] > a[0] ? Offer::Major : Offer::None;
    for (int i = 1; i < 4; ++i)
        if (b[i] != a[i])
            return b[i] > a[i] ? Offer::Minor : Offer::None;
    return Offer::None;
}

} // namespace update
