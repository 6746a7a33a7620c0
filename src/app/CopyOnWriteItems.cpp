/*
 * Walks the item list until one item is found on a volume that does not overwrite in place, and
 * remembers the folders already asked.
 */
#include "app/CopyOnWriteItems.h"

#include "platform/FileSystem.h"
#include "platform/WinPath.h"

#include <QSet>

namespace {
bool isFileSystemItem(int32_t kind)
{
    return kind == ErasureItem::KindFile || kind == ErasureItem::KindFolder || kind == ErasureItem::KindTraceFile;
}
} // namespace

bool listReachesCopyOnWrite(const ErasureItem *head)
{
    // A listed folder's files are items of their own: one question per folder, not per file.
    QSet<QString> asked;
    for (const ErasureItem *item = head; item; item = item->m_next) {
        if (!isFileSystemItem(item->m_kind) || !item->m_refusal.isEmpty() || item->m_path.isEmpty())
            continue;
        // A file is keyed by its parent and a folder by itself, so a listed folder and its direct
        // files share one question. Case folding joins C:\Data and c:\data.
        const QString where = item->m_kind == ErasureItem::KindFolder ? item->m_path
                                                                       : platform::winpath::parent(item->m_path);
        const QString key = where.toCaseFolded();
        if (asked.contains(key))
            continue;
        asked.insert(key);
        if (!platform::fs::overwritesInPlace(item->m_path))
            return true;
    }
    return false;
}
