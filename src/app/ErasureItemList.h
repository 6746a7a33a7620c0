#pragma once
#include "app/ListedPaths.h"
#include "app/ErasureItem.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <cstdint>

// One item of a finished process as the result pages show it.
struct FinishedItem {
    QString path;                 // the form the item's row carries
    int64_t size = 0;             // bytes after the outcome (0 for an ignored file)
    int64_t runningTotal = 0;     // the list's byte total when the item was appended
    int32_t kind = 0;
    QString status;               // the result text; "" for an item the process did not reach
    ItemOutcome outcome = ItemOutcome::NotReached;
    int64_t erasedBytes = -1;     // free-space and volume items: bytes written over; else -1
    int64_t unreachedBytes = -1;  // free-space items: free bytes not reached; else -1
};

// The last finished erasure process: what the progress window's completion, the result pages
// and the unattended run's exit code read, once the erasure thread has handed it over. Every
// figure comes from the items' outcomes: an item that did not complete never counts as erased.
struct LastProcess {
    enum class Outcome { None, Completed, Stopped, NotAllErased };

    int32_t category = -1;        // erase category of the process; -1 before the first one
    bool started = false;         // got past its start: opening records written, items walked
    bool stopped = false;         // the user's stop request was set when it ended
    bool buffersUnavailable = false;   // ended at its start without work buffers (user told)
    bool cloudConnected = false;  // it reported to the cloud to its end
    QString processId;
    QString processNumber;        // the last "Local" number the database handed out
    QString startTime, endTime;   // "MMMM dd, yyyy  HH:mm:ss"; "" when it did not start
    QList<FinishedItem> items;    // every item of its list, in list order

    int erasedCount() const;      // items that completed
    int failedCount() const;      // items it handled that did not complete (aborted, ignored, failed)
    int notErasedCount() const;   // every item but the completed ones, those a stop left untouched too
    Outcome outcome() const;      // Stopped, else Completed when every item completed
    // Volume processes: a volume item ended "Aborted" (the stop reached it) / "Completed".
    bool freeSpaceAborted() const;
    bool volumeEraseCompleted() const;
};
Q_DECLARE_METATYPE(LastProcess)

// Building and freeing an erasure-item list. The service object's members of the same names
// hand their own list fields in a ListState; tests may use any fields of their own.
namespace erasurelist {

struct ListState {
    ErasureItem *&head;
    ErasureItem *&tail;
    QStringList &selectedPaths;   // every path appended, in order
    ListedPaths &listed;          // the file and folder paths of the items
    int64_t &totalItemBytes;      // sum of the file items' sizes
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

// A path "SID\key\name" whose key holds a value of that name: one registry item for it (a
// location that names a value, not a key); false when there is no such value.
bool addRegistryValue(ListState &list, const QString &valuePath, const QString &category);

// The file test of the list builder and the folder walks: every non-empty path.
bool acceptsFile(const QString &path);

// Frees every item; head and tail null, the byte total 0.
void clear(ListState &list);

// The finished items of a list, from its head.
QList<FinishedItem> finishedItems(const ErasureItem *head);

} // namespace erasurelist
