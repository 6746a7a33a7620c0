#pragma once
#include <QString>

// What the paged item loaders of DatabaseManager give (reports of any size).

// The three item tables of a process.
enum class ItemTable { Files, FreeSpace, Volumes };

// The rows of one table of a process that carry one stored status text.
struct ItemStatusTotal {
    ItemTable table = ItemTable::Files;
    QString status;          // as stored
    quint64 count = 0;
    // Files: sum of FileSize; free space: sum of ErasedUnusedSpace (bytes); volumes: sum of
    // TotalErasedSector (sectors).
    quint64 amount = 0;
    quint64 lastRowId = 0;   // highest row id among them
};
