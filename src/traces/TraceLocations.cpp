/*
 * Checks file-system locations by their text alone, without looking at the disk, and moves a
 * folder of the running user onto another profile.
 */
#include "traces/TraceLocations.h"

#include "app/PathUtilities.h"

#include <QStringList>

namespace tracelocations {

QString refusal(const QString &path, qsizetype maxChars)
{
    if (maxChars > 0 && path.size() > maxChars)
        return QStringLiteral("longer than %1 characters").arg(maxChars);
    // The size test comes first so that the three at() calls stay in range.
    if (path.size() < 3 || !path.at(0).isLetter() || path.at(1) != u':' || path.at(2) != u'\\')
        return QStringLiteral("not an absolute drive path");
    QString bare = path;
    if (bare.endsWith(QStringLiteral("\\*")))
        bare.chop(2);
    else if (bare.endsWith(u'*'))
        bare.chop(1);
    // "C:\*" has become "C:" by now, so nothing is left after position 3 and it counts as a drive
    // root.
    const QStringList names = bare.mid(3).split(u'\\', Qt::SkipEmptyParts);
    if (names.isEmpty())
        return QStringLiteral("a drive root");
    for (const QString &n : names)
        if (n == u"." || n == u"..")
            return QStringLiteral("holds \".\" or \"..\"");
    // The split above dropped empty names, so they are looked for here; starting at position 2
    // also catches "C:\\Temp".
    if (bare.mid(2).contains(QStringLiteral("\\\\")) || bare.endsWith(u'\\'))
        return QStringLiteral("holds an empty name");
    return {};
}

QString rebasedContents(const QString &ownFolder, const QString &profilePath)
{
    if (ownFolder.isEmpty() || profilePath.isEmpty())
        return {};
    const QString part = pathutil::profileRelativePath(ownFolder + QStringLiteral("\\*"));
    QString inner = part;
    inner.chop(2);   // "\*"
    // The profile folder itself gives the part "\*", whose inner text is empty, and is turned
    // down.
    if (!part.startsWith(u'\\') || !part.endsWith(QStringLiteral("\\*")) || inner.isEmpty() || inner == u"\\")
        return {};
    return profilePath + part;
}

} // namespace tracelocations
