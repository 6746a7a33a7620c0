#pragma once
#include <QString>
#include <QStringList>

// Windows-form path helpers. Both "\" and "/" are separators; results use "\".
// Names compare without case. "\\?\" long-path prefixes are understood everywhere.
namespace platform::winpath {

QString toNative(const QString &path);          // "/" -> "\"
QString fromNative(const QString &path);        // "\" -> "/"
QString stripLongPrefix(const QString &path);   // "\\?\C:\x" -> "C:\x", "\\?\UNC\s\x" -> "\\s\x"
QString addLongPrefix(const QString &path);     // "C:\x" -> "\\?\C:\x" (unchanged when present)
bool isAbsolute(const QString &path);           // "C:\", "\\server\share", "\\?\", "\\.\"
bool isDevicePath(const QString &path);         // "\\.\C:", "\\.\PHYSICALDRIVE0"
QChar driveLetter(const QString &path);         // upper-case letter, or QChar() when none
QString root(const QString &path);              // "C:\" or "\\server\share\"
QString clean(const QString &path);             // separators to "\", "." and ".." resolved, no doubled "\", no trailing "\" except on a root
QString join(const QString &base, const QString &name);
// One entry of a folder: name is a single component (a listing's name), never a path, "." or
// ".."; "" when it is not.
QString child(const QString &folder, const QString &name);
QString parent(const QString &path);            // "C:\a\b" -> "C:\a", "C:\a" -> "C:\", "C:\" -> ""
QString fileName(const QString &path);          // last component
QString suffix(const QString &path);            // after the last "." of the file name, "" when none
QString completeSuffix(const QString &path);    // after the first "."
QString baseName(const QString &path);          // before the first "."
QString completeBaseName(const QString &path);  // before the last "."
QStringList components(const QString &path);    // root first ("C:\"), then each name
bool equals(const QString &a, const QString &b);           // after clean, without case
bool startsWith(const QString &path, const QString &prefix); // component-wise, without case
Qt::CaseSensitivity caseSensitivity();          // Qt::CaseInsensitive

} // namespace platform::winpath
