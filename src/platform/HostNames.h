#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Host names in the program's (Windows) form and back. A character a Windows name cannot hold
// (control characters, " * : < > ? \ |) is shown as U+F000 + the character, and each byte that is
// not valid UTF-8 as U+F000 + the byte (U+F080..U+F0FF). A host name whose UTF-8 itself spells
// one of those code points has each of its bytes mapped the same way, so every host name
// round-trips exactly and never holds a separator. Works on single names and on whole paths
// ("/" passes through).
namespace platform::hostnames {

QString fromHost(QByteArrayView bytes);
QByteArray toHost(QStringView name);
// True for a code point fromHost gives for a host byte (U+F000 + an escaped byte).
bool isMapped(char32_t c);
// One-line form for log lines and rows: each mapped character as "\xHH" (its host byte).
QString printable(const QString &name);

} // namespace platform::hostnames
