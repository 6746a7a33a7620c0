/*
 * Remembers listed paths in cleaned, case-folded form, so spellings that differ only in case count
 * as one. Folders go into both sets: has finds them like files, while covers searches upwards
 * through folders alone.
 */
#include "app/ListedPaths.h"
#include "app/ProtectedPaths.h"
#include "platform/WinPath.h"

QString ListedPaths::key(const QString &path) { return platform::winpath::clean(path).toCaseFolded(); }

void ListedPaths::add(const QString &path, bool folder)
{
    const QString k = key(path);
    m_paths.insert(k);
    if (folder)
        m_folders.insert(k);
}

bool ListedPaths::has(const QString &path) const { return m_paths.contains(key(path)); }

bool ListedPaths::covers(const QString &path) const
{
    const QString k = key(path);
    if (m_paths.contains(k))
        return true;
    if (m_folders.isEmpty())
        return false;
    // The nearest listed folder decides, and the link test takes the path as given, not its folded
    // key.
    for (QString up = platform::winpath::parent(k); !up.isEmpty(); up = platform::winpath::parent(up))
        if (m_folders.contains(up))
            return !pathrules::passesThroughLink(path);
    return false;
}

void ListedPaths::clear()
{
    m_paths.clear();
    m_folders.clear();
}
