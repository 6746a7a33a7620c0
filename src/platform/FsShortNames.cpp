/*
 * Computes the 8.3 spelling of host names on demand, storing nothing: the number after the tilde
 * comes from what the folder holds at that moment. generateShort reduces a long name to a stem and
 * extension, gathers the folder's long names with the same pair and uses the name's place in their
 * sorted order. longNameForShort goes the other way, generating the forms of the long entries
 * until one matches. A number can therefore shift when a sibling that sorts earlier comes or goes.
 */
#include "FsShortNames.h"
#include "HostNames.h"
#include "Machine.h"

#include <QFile>
#include <QPair>
#include <QStringList>

#include <algorithm>
#include <dirent.h>

namespace platform::fsinternal {

namespace {
QByteArray enc(const QString &s) { return hostnames::toHost(s); }

// An empty hostDir means the root folder. A folder that cannot be opened gives an empty list, just
// as an empty folder does.
QStringList entriesOf(const QString &hostDir)
{
    QStringList out;
    if (DIR *dir = ::opendir(enc(hostDir.isEmpty() ? QStringLiteral("/") : hostDir).constData())) {
        while (const dirent *e = ::readdir(dir)) {
            const QString n = hostnames::fromHost(e->d_name);
            if (n != u"." && n != u"..")
                out << n;
        }
        ::closedir(dir);
    }
    return out;
}
bool isShortChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 128 || u <= 32)
        return false;
    return !QStringLiteral("\"*+,/:;<=>?[\\]|.").contains(c);
}

} // namespace

bool fits83(const QString &name)
{
    if (name == u"." || name == u"..")
        return true;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1);
    // ".bashrc" has an empty base and "name." an empty extension, so both count as long names.
    // Case plays no part: "readme.txt" fits as it is.
    if (base.isEmpty() || base.size() > 8 || ext.size() > 3 || (dot >= 0 && ext.isEmpty()))
        return false;
    return std::all_of(base.begin(), base.end(), isShortChar) && std::all_of(ext.begin(), ext.end(), isShortChar);
}

namespace {
QString shortChars(const QString &s)
{
    QString out;
    for (QChar c : s) {
        if (c == u' ' || c == u'.')
            continue;
        out += isShortChar(c) ? c.toUpper() : QChar(u'_');
    }
    return out;
}

// Stem (up to 6 characters) and extension of the generated form of a long name.
QPair<QString, QString> shortParts(const QString &name)
{
    // A dot in first place starts no extension: ".bashrc" gives the stem BASHRC and no extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    QString base = shortChars(dot <= 0 ? name : name.left(dot));
    QString ext = dot <= 0 ? QString() : shortChars(name.mid(dot + 1)).left(3);
    if (base.isEmpty())
        base = ext.isEmpty() ? u"_"_qs : ext;
    return {base.left(6), ext};
}

} // namespace

// Deterministic 8.3 form: siblings with the same stem and extension are numbered in name order.
QString generateShort(const QString &hostDir, const QString &name)
{
    if (fits83(name))
        return name;
    const auto mine = shortParts(name);
    QStringList siblings;
    for (const QString &n : entriesOf(hostDir))
        if (!fits83(n) && shortParts(n) == mine)
            siblings << n;
    // The exact comparison separates names that differ only in case, so the numbering does not
    // depend on the order readdir gives.
    std::sort(siblings.begin(), siblings.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c ? c < 0 : a < b;
    });
    // A name that is not in the folder gets the number after its existing siblings.
    qsizetype n = siblings.indexOf(name) + 1;
    if (n <= 0)
        n = siblings.size() + 1;
    const QString tail = u'~' + QString::number(n);
    // The stem shrinks as the number grows, to keep the base within 8 characters: number 12 for
    // "Long file name.html" gives LONGF~12.HTM, number 1 gives LONGFI~1.HTM.
    const QString stem = mine.first.left(qMax<qsizetype>(1, 8 - tail.size()));
    return stem + tail + (mine.second.isEmpty() ? QString() : u'.' + mine.second);
}

QString longNameForShort(const QString &hostDir, const QString &shortName)
{
    if (!shortName.contains(u'~'))
        return {};
    // Without generated short names (off, or every name its own short form) no such spelling
    // names an entry, as on a volume with 8.3 names disabled.
    if (Machine::current().options().value("shortNames").toString("generate") != u"generate")
        return {};
    for (const QString &n : entriesOf(hostDir))
        if (!fits83(n) && generateShort(hostDir, n).compare(shortName, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

} // namespace platform::fsinternal
