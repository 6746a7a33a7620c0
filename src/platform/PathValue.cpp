/*
 * Splits a Windows drive path into root and names in one pass and derives other paths from that
 * value without parsing again. An empty root marks an invalid value, and text, child, parent and
 * prefix pass that on as an empty or invalid result instead of failing. The derived values are
 * copies, so the original stays usable during a walk.
 */
#include "PathValue.h"
#include "WinPath.h"

namespace platform::winpath {

namespace {
bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }
} // namespace

PathValue PathValue::parse(const QString &path)
{
    const QString p = stripLongPrefix(path);
    PathValue v;
    // Needs an ASCII letter, a colon and a separator, so "C:" and "C:a" are invalid.
    if (p.size() < 3 || !p[0].isLetter() || p[0].unicode() >= 128 || p[1] != u':' || !isSeparator(p[2]))
        return v;
    // "c:/" becomes "c:\": the separator is normalised, the letter keeps its case.
    v.m_root = p.left(2) + u'\\';
    qsizetype at = 3;
    // "C:\a\..\..\b\" ends as just "b": the second ".." finds nothing to remove, and the trailing
    // separator gives an empty name, which is skipped.
    while (at <= p.size()) {
        qsizetype end = at;
        while (end < p.size() && !isSeparator(p[end]))
            ++end;
        const QStringView name = QStringView(p).mid(at, end - at);
        if (name == u"..") {
            if (!v.m_names.isEmpty())
                v.m_names.removeLast();   // above the root there is nothing: dropped
        } else if (!name.isEmpty() && name != u".") {
            v.m_names.append(name.toString());
        }
        at = end + 1;
    }
    return v;
}

QString PathValue::text() const
{
    if (!isValid())
        return {};
    qsizetype length = m_root.size();
    for (const QString &n : m_names)
        length += n.size() + 1;
    QString out;
    out.reserve(length);
    out += m_root;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (i)
            out += u'\\';
        out += m_names[i];
    }
    return out;
}

PathValue PathValue::child(const QString &name) const
{
    // The fixed root only serves to have the name judged; the joined path is thrown away.
    if (!isValid() || ::platform::winpath::child(QStringLiteral("C:\\"), name).isEmpty())
        return {};
    PathValue v = *this;
    v.m_names.append(name);
    return v;
}

PathValue PathValue::parent() const
{
    if (!isValid() || m_names.isEmpty())
        return {};
    PathValue v = *this;
    v.m_names.removeLast();
    return v;
}

PathValue PathValue::prefix(qsizetype count) const
{
    if (!isValid() || count < 0 || count > m_names.size())
        return {};
    PathValue v;
    v.m_root = m_root;
    v.m_names = m_names.mid(0, count);
    return v;
}

} // namespace platform::winpath
