#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Versions of the program and of the update server's version file.
namespace update {

// The running program's version, "6.0.0.0".
QString builtInVersion();

// The version field of a version file: its first line, trimmed, up to the first tab.
QString versionField(const QByteArray &fileText);

// A version the program accepts from the server: one to four decimal parts of at most nine
// digits joined by "." (empty parts, as in "6..1", are dropped), nothing else.
bool isVersionText(const QString &text);

// The numeric parts, empty parts dropped; four of them, missing ones 0. Only for texts that
// pass isVersionText.
QList<int> versionParts(const QString &text);

enum class Offer { None, Major, Minor };

// A higher first part is a major update; an equal first part with higher later parts,
// compared one by one, a minor one; anything else none.
Offer compareVersions(const QString &running, const QString &remote);

} // namespace update
