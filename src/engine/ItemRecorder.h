#pragma once
#include <QString>
#include <cstdint>

class DatabaseManager;

namespace engine {

struct ProcessState;

// The records of one item of a process, from one set of values: its database row and, while
// the process reports to the cloud, its record in the process's cloud collection.
struct ItemRecord {
    enum Table { FileData, DeletedData, EraseVolume };
    Table table = FileData;
    QString status;               // the row's status text
    QString code;                 // the cloud's status code: "0" completed, "1" aborted, "2" else
    QString startTime, endTime;

    // FileData: files, folders and registry values.
    QString fileName, filePath, error;
    uint64_t size = 0;

    // DeletedData (unused space) and EraseVolume.
    QString driveRoot;            // "E:\" (the unused-space row names the drive so)
    QString driveLetter;          // "E"
    QString driveLabel;
    uint64_t totalBytes = 0, erasedBytes = 0;              // unused space
    QString fileSystem, totalSectors, erasedSectors;       // volume
};

// Writes the item's row (only while the process has its opening row: the database refuses
// the rows of any other) and collects its cloud record (only while the process reports to the
// cloud).
void recordItem(const ItemRecord &record, ProcessState &state, DatabaseManager *db);

} // namespace engine
