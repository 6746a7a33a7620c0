#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The trace selection file "KVFTask/EraseTraces" in the program folder: the ticks of the trace
// trees, one location per line, sorted by UTF-16 code units (case-sensitive), no two lines alike,
// UTF-8 without byte-order mark, CR LF after every line. The Erase Traces page and the Settings
// window write it at every tick change; Erase Now and the scheduled traces erasure read it.
namespace traceselection {

QString filePath(const QString &appDir);

struct Selection {
    QStringList lines;       // trimmed, "/" turned into "\", empty lines left out, file order
    bool exists = false;
    bool readable = true;    // false: the file is there but cannot be read or is no text
};

// Reads the file; a missing, unreadable or corrupt one is an empty selection.
Selection read(const QString &appDir);

// The file's bytes for a set of locations: each trimmed, with "\", empty ones left out.
QByteArray serialize(const QStringList &locations);

// Replaces the whole file at once; on failure the previous file stays and *problem says why.
// A file there that is no readable selection is kept beside it (".unreadable") before the new
// one takes its place, so no hand-edited or damaged selection is lost without a trace.
bool write(const QString &appDir, const QStringList &locations, QString *problem = nullptr);

} // namespace traceselection
