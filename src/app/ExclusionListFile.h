#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The exclusion list file "IgnoreFileList" as its editor reads and writes it: one line per
// entry, the mark ("1" active, "0" inactive), "|" and the path, CR LF after each line, UTF-8
// without byte-order mark. (The service's loader, erasureinputs::readExclusionList, takes only
// the active entries.)
namespace exclusionfile {

struct Entry {
    bool active = false;
    QString path;
    bool operator==(const Entry &) const = default;
};

// Each line trimmed, empty ones skipped, split at every "|": a line of exactly two parts is an
// entry, active when the first part is exactly "1" and inactive for any other mark. Other
// lines yield nothing.
QList<Entry> parse(const QString &text);
// The file's bytes; entries with an empty path are left out.
QByteArray serialize(const QList<Entry> &entries);

} // namespace exclusionfile
