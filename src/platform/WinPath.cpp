/*
 * Splits, joins and compares Windows-form paths purely as text; the disk is never consulted. Most
 * functions first bring a path to backslashes and drop the long-path prefix, and where the root
 * matters rootLength decides where it ends and the names begin. clean resolves the dots and is the
 * basis of parent, components and equals, while startsWith compares the lists that components
 * builds. There is no shared state.
 */
#include "WinPath.h"

namespace platform::winpath {

namespace {
bool isSep(QChar c) { return c == u'\\' || c == u'/'; }

// Length of the root part of a native-form path ("C:\", "\\server\share\", "\\.\C:", "\").
qsizetype rootLength(const QString &p)
{
    // Expects backslashes and no "\\?\" prefix. Device paths are tested before shares because both
    // begin with two backslashes. "C:\x" gives 3, "C:x" gives 2, and "\\srv\pub\a" gives 10, the
    // share's closing backslash included.
    if (p.startsWith(u"\\\\.\\")) {
        qsizetype end = p.indexOf(u'\\', 4);
        return end < 0 ? p.size() : end + 1;
    }
    if (p.size() >= 2 && p[1] == u':' && p[0].isLetter())
        return (p.size() >= 3 && p[2] == u'\\') ? 3 : 2;
    if (p.startsWith(u"\\\\")) {
        qsizetype server = p.indexOf(u'\\', 2);
        if (server < 0)
            return p.size();
        qsizetype share = p.indexOf(u'\\', server + 1);
        return share < 0 ? p.size() : share + 1;
    }
    if (p.startsWith(u'\\'))
        return 1;
    return 0;
}
} // namespace

QString toNative(const QString &path) { QString s = path; return s.replace(u'/', u'\\'); }
QString fromNative(const QString &path) { QString s = path; return s.replace(u'\\', u'/'); }

QString stripLongPrefix(const QString &path)
{
    QString p = toNative(path);
    // Tested before the plain prefix, which also matches here and would leave "UNC\s\x" instead of
    // "\\s\x".
    if (p.startsWith(u"\\\\?\\UNC\\", Qt::CaseInsensitive))
        return QStringLiteral("\\\\") + p.mid(8);
    if (p.startsWith(u"\\\\?\\"))
        return p.mid(4);
    return p;
}

QString addLongPrefix(const QString &path)
{
    QString p = toNative(path);
    if (p.startsWith(u"\\\\?\\") || p.startsWith(u"\\\\.\\"))
        return p;
    // A share loses its two leading backslashes, since the UNC prefix stands in for them: "\\s\x"
    // becomes "\\?\UNC\s\x".
    if (p.startsWith(u"\\\\"))
        return QStringLiteral("\\\\?\\UNC\\") + p.mid(2);
    return QStringLiteral("\\\\?\\") + p;
}

bool isAbsolute(const QString &path)
{
    QString p = stripLongPrefix(path);
    if (p.startsWith(u"\\\\"))
        return true;
    // "C:x" is relative to the drive's current folder and "\x" to the current drive, so neither is
    // absolute.
    return p.size() >= 3 && p[0].isLetter() && p[1] == u':' && isSep(p[2]);
}

bool isDevicePath(const QString &path) { return toNative(path).startsWith(u"\\\\.\\"); }

QChar driveLetter(const QString &path)
{
    QString p = stripLongPrefix(path);
    if (p.startsWith(u"\\\\.\\"))
        p = p.mid(4);
    // Only ASCII letters count, as isLetter alone would accept accented ones. "\\.\C:" gives C;
    // "\\.\PHYSICALDRIVE0" has no colon in second place and gives none.
    if (p.size() >= 2 && p[1] == u':' && p[0].isLetter() && p[0].unicode() < 128)
        return p[0].toUpper();
    return {};
}

QString root(const QString &path)
{
    QString p = stripLongPrefix(path);
    qsizetype n = rootLength(p);
    QString r = p.left(n);
    // Closes the root, so "C:" and "C:\" give the same result. This can make it one character
    // longer than rootLength says. Device roots stay as written.
    if (!r.isEmpty() && !r.endsWith(u'\\') && !r.startsWith(u"\\\\.\\"))
        r += u'\\';
    if (r.size() >= 2 && r[1] == u':')
        r[0] = r[0].toUpper();
    return r;
}

QString clean(const QString &path)
{
    if (path.isEmpty())
        return {};
    bool longPrefix = toNative(path).startsWith(u"\\\\?\\");
    QString p = stripLongPrefix(path);
    qsizetype n = rootLength(p);
    QString head = p.left(n);
    QStringList out;
    const QStringList parts = p.mid(n).split(u'\\', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == u".")
            continue;
        if (part == u"..") {
            // ".." removes the name before it. With nothing left to remove it is dropped under a
            // root, "C:\..\a" becoming "C:\a", but kept in a relative path, where "a\..\..\b"
            // becomes "..\b".
            if (!out.isEmpty() && out.last() != u"..")
                out.removeLast();
            else if (n == 0)
                out << part;
            continue;
        }
        out << part;
    }
    QString result = head + out.join(u'\\');
    // A relative path that cancels out, such as "a\..", names the current folder.
    if (result.isEmpty())
        result = u"."_qs;
    if (longPrefix)
        result = addLongPrefix(result);
    return result;
}

QString join(const QString &base, const QString &name)
{
    if (base.isEmpty())
        return toNative(name);
    if (name.isEmpty())
        return toNative(base);
    QString b = toNative(base), n = toNative(name);
    // Leading backslashes go, so the name is appended under base even when it looks rooted: "C:\a"
    // and "\b" give "C:\a\b". Any ".." in it is left unresolved.
    while (n.startsWith(u'\\'))
        n.remove(0, 1);
    return b.endsWith(u'\\') ? b + n : b + u'\\' + n;
}

QString child(const QString &folder, const QString &name)
{
    // Refusing separators and dot names keeps the result directly inside folder; callers must
    // check for the empty string.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'\\') || name.contains(u'/'))
        return {};
    return folder.endsWith(u'\\') || folder.endsWith(u'/') ? folder + name : folder + u'\\' + name;
}

QString parent(const QString &path)
{
    QString p = clean(path);
    QString r = root(p);
    QString bare = stripLongPrefix(p);
    // A root has no parent. The second test catches a share without its closing backslash, which
    // root() adds.
    if (bare.compare(r, Qt::CaseInsensitive) == 0 || bare + u'\\' == r)
        return {};
    qsizetype i = bare.lastIndexOf(u'\\');
    if (i < 0)
        return {};
    QString up = bare.left(i);
    // For "C:\a" the cut leaves "C:", shorter than the root, so "C:\" is returned. A long-path
    // prefix is not put back.
    if (up.size() < r.size())
        up = r;
    return up;
}

QString fileName(const QString &path)
{
    QString p = toNative(path);
    qsizetype i = p.lastIndexOf(u'\\');
    QString name = i < 0 ? p : p.mid(i + 1);
    // In "C:x" the drive is not part of the name. A path ending in a separator gives an empty
    // name, as it is not cleaned first.
    if (i < 0 && name.size() >= 2 && name[1] == u':')
        name = name.mid(2);
    return name;
}

// For "a.tar.gz" this gives "gz" and completeSuffix "tar.gz"; baseName gives "a" and
// completeBaseName "a.tar".
QString suffix(const QString &path)
{
    QString n = fileName(path);
    qsizetype i = n.lastIndexOf(u'.');
    return i < 0 ? QString() : n.mid(i + 1);
}

QString completeSuffix(const QString &path)
{
    QString n = fileName(path);
    qsizetype i = n.indexOf(u'.');
    return i < 0 ? QString() : n.mid(i + 1);
}

QString baseName(const QString &path)
{
    QString n = fileName(path);
    qsizetype i = n.indexOf(u'.');
    // Without a dot the whole name is the base; a name that starts with a dot has an empty one.
    return i < 0 ? n : n.left(i);
}

QString completeBaseName(const QString &path)
{
    QString n = fileName(path);
    qsizetype i = n.lastIndexOf(u'.');
    return i < 0 ? n : n.left(i);
}

QStringList components(const QString &path)
{
    QString p = clean(path);
    QString bare = stripLongPrefix(p);
    QString r = root(bare);
    QStringList out;
    qsizetype n = rootLength(bare);
    if (!r.isEmpty())
        out << r;
    // Cut at rootLength, not at the size of r: for "C:x" r is "C:\", and cutting three characters
    // would lose the "x".
    out << bare.mid(n).split(u'\\', Qt::SkipEmptyParts);
    return out;
}

bool equals(const QString &a, const QString &b)
{
    // The prefix is stripped after clean, which puts it back. "\\?\C:\a" and "c:/a/" are therefore
    // equal.
    return stripLongPrefix(clean(a)).compare(stripLongPrefix(clean(b)), Qt::CaseInsensitive) == 0;
}

bool startsWith(const QString &path, const QString &prefix)
{
    const QStringList p = components(path), q = components(prefix);
    // An empty prefix matches nothing. Comparing whole names keeps "C:\ab" from counting as inside
    // "C:\a", while a path does start with itself.
    if (q.size() > p.size() || q.isEmpty())
        return false;
    for (qsizetype i = 0; i < q.size(); ++i)
        if (p[i].compare(q[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

Qt::CaseSensitivity caseSensitivity() { return Qt::CaseInsensitive; }

} // namespace platform::winpath
