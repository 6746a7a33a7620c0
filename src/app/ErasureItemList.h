#pragma once
#include "app/ListedPaths.h"
#include "app/ErasureItem.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Building and freeing an erasure-item list. The service object's members of the same names
// hand their own list fields in a ListState; tests may use any fields of their own.
namespace erasurelist {

struct ListState {
    ErasureItem *&head;
    ErasureItem *&tail;
    QStringList &selectedPaths;   // every path appended, in order
    ListedPaths &listed;          // the file and folder paths of the items
    int64_t &totalItemBytes;      // sum of the file items' sizes
    int64_t &erasedBytes;
    int32_t origin;               // copied into file and folder items
    int32_t algorithm;            // copied into every item
    int32_t verification;         // copied into every item
};

// The category of every item made from a selected path (translated).
QString addingCategory();

// Appends one item and returns it.
ErasureItem *appendItem(ListState &list, const QString &category, ErasureRootKey hKey, const QString &path,
                        int64_t size, int kind, int origin);

// An item for a listed path that is not taken, carrying the reason; nullptr when the path is
// listed already or lies in a listed folder (whose erasure meets it). Control characters of
// the path are shown as U+FFFD.
ErasureItem *appendRefusedItem(ListState &list, const QString &path, const QString &reason);

// A trailing "\*" or, failing that, a trailing "*" removed (once).
QString stripWildcardSuffix(const QString &path);

// Expands one selected path: a user-SID registry path into its values, a file into one item,
// a folder into its files and then itself. False only for an empty path.
bool addFileFolder(ListState &list, const QString &path);

// One file item for every file below folder, depth first (selectionwalk::walk): hidden and
// system files too; a link is an item of its own, size 0, never followed; protected parts left out.
void addFolderFiles(ListState &list, const QString &category, const QString &folder);

// One registry item per value of HKEY_USERS\keyPath and of all its sub-keys, in pre-order.
// The registry is only read.
void addRegistryKey(ListState &list, const QString &keyPath, const QString &category);

// The file test of the list builder and the folder walks: every non-empty path.
bool acceptsFile(const QString &path);

// Frees every item; head and tail null, both byte totals 0.
void clear(ListState &list);

} // namespace erasurelist
