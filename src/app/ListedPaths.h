#pragma once
#include <QSet>
#include <QString>

// The file and folder paths an erasure list holds, kept as items are appended: a path listed
// already, or lying in a folder listed already (whose erasure takes everything in it), gets
// no second item.
class ListedPaths {
public:
    void add(const QString &path, bool folder);
    bool has(const QString &path) const;
    // Listed, or inside a listed folder; a path through a link is not inside it (a folder's
    // erasure never goes through a link).
    bool covers(const QString &path) const;
    void clear();

private:
    static QString key(const QString &path);
    QSet<QString> m_paths;
    QSet<QString> m_folders;
};
