/*
 * Fans one ItemRecord out to two independent sinks: a JSON record appended to the process state in
 * memory, and a row inserted through the database manager. The record's table value selects the
 * fields and the target in both, and either sink can be off without affecting the other.
 */
#include "engine/ItemRecorder.h"

#include "cloud/CloudRecordJson.h"
#include "engine/ProcessRecords.h"
#include "engine/ProcessState.h"
#include "records/DatabaseManager.h"

namespace engine {

void recordItem(const ItemRecord &r, ProcessState &state, DatabaseManager *db)
{
    const bool toCloud = state.cloudConnected;
    // A null db just turns the rows off; the cloud record is still collected.
    const bool toDatabase = db && state.databaseRecord;
    // The 0 is only a filler: idNumber is read solely in the toCloud branches.
    const int idNumber = toCloud ? processrecords::ProcessIdNumber(state.processId) : 0;
    switch (r.table) {
    case ItemRecord::FileData:
        if (toCloud)
            state.cloudRecords["EraseFileData"].append(MakeEraseFileDataJson(
                r.fileName, r.filePath, r.code, r.startTime, r.endTime, r.size, r.error, idNumber));
        if (toDatabase)
            db->InsertFileData(state.processId, r.fileName, r.filePath, r.status, r.startTime, r.endTime, r.size,
                               r.error);
        break;
    case ItemRecord::DeletedData:
        if (toCloud)
            state.cloudRecords["EraseDeletedData"].append(MakeEraseDeletedDataJson(
                r.driveLetter, r.driveLabel, r.totalBytes, r.erasedBytes, r.code, r.startTime, r.endTime, idNumber));
        // The row takes the root and the status text, where the cloud record takes the bare letter
        // and the code.
        if (toDatabase)
            db->InsertDeletedData(state.processId, r.driveRoot, r.driveLabel, r.totalBytes, r.erasedBytes, r.status,
                                  r.startTime, r.endTime);
        break;
    case ItemRecord::EraseVolume:
        // Label and file system follow the ID here, unlike above; most arguments are strings, so a
        // swap would still compile.
        if (toCloud)
            state.cloudRecords["EraseVolumeData"].append(MakeEraseVolumeDataJson(
                r.driveLetter, r.code, r.startTime, r.endTime, idNumber, r.driveLabel, r.fileSystem, r.totalSectors,
                r.erasedSectors));
        if (toDatabase)
            db->InsertEraseVolume(state.processId, r.driveLetter, r.status, r.startTime, r.endTime, r.driveLabel,
                                  r.fileSystem, r.totalSectors, r.erasedSectors);
        break;
    }
}

} // namespace engine
