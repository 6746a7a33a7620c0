/*
 * Reads the stored records of one process, or the list of all processes, into record objects.
 * Constant tables pair the database columns with record members or label texts, and a Loader joins
 * such a table with its database table and row order. The public methods just choose a Loader, the
 * parameters and the target list; load() does the work for all of them. The Load methods replace
 * the manager's own lists, so each call discards what the previous one of its kind had read, while
 * ListProcesses() fills a list of the caller.
 */
#include "records/DatabaseManager.h"

#include "records/RecordLoaders.h"
#include "records/UserDataFields.h"

#include <QMutexLocker>

using namespace records;

namespace {

using PI = ProcessInfoRecord;
using UD = UserDataRecord;
using FD = FileDataRecord;
using DD = DeletedDataRecord;
using EV = EraseVolumeRecord;
using PL = ProcessListRow;

// These entries name no record member and carry a label text instead. The column names must match
// the schema letter for letter, including the spelling of SuccesfullErased.
const LoadColumn<PI> kProcessInfoColumns[] = {
    {"EraserType", {}, "Process Mode"}, {"TotalFiles", {}, "Total Files"},
    {"SuccesfullErased", {}, "Succesfull Erased"}, {"FailedToErase", {}, "Failed To Erase"},
    {"ProcessStartTime", {}, "ProcessStart Time"}, {"ProcessEndTime", {}, "ProcessEnd Time"},
    {"ProcessID", {}, "ProcessID"}, {"ProcessType", {}, "Process Type"}, {"Status", {}, "Status"},
    {"SendData", {}, "Send Data"},
};

// The report's fields of the user-data record, in the report's order.
constexpr LoadColumn<UD> kUserDataColumns[] = {
    {"DigitalSignature", {}, "Digital Signature"}, {"SoftwareVersion", {}, "Software Version"},
    {"OSName", {}, "OS Name"}, {"OSVersion", {}, "OS Version"}, {"ComputerName", {}, "Computer Name"},
    {"MacAddress", {}, "Mac Address"}, {"WipingAlgorithm", {}, "Wiping Algorithm"},
    {"Verification", {}, "Verification"}, {"ErasurePerson", {}, "Erasure Person"},
    {"DepartmentName", {}, "Department Name"}, {"ValidatorPerson", {}, "Validator Person"},
    {"DepartmentAddress", {}, "Department Address"}, {"Manufacturer", {}, "Manufacturer"},
    {"Computertype", {}, "Computer Type"}, {"DigitalSignatureBase64", {}, "Digital Signature Base64"},
};
// Checked while compiling, which is why the table above is constexpr: a column missing from the
// field table stops the build instead of failing the query at run time.
static_assert([] {
    for (const auto &c : kUserDataColumns)
        if (!isUserDataColumn(c.column))
            return false;
    return true;
}(), "every column the report reads is a field of the user-data record");

// Each column stands beside the member that receives it, so a new column needs its entry here as
// well as in the schema.
const LoadColumn<FD> kFileDataColumns[] = {
    {"FileName", &FD::m_fileName}, {"FilePath", &FD::m_filePath}, {"FileSize", &FD::m_fileSize},
    {"FileStatus", &FD::m_fileStatus}, {"FileStartTime", &FD::m_fileStartTime},
    {"FileEndTime", &FD::m_fileEndTime}, {"Error", &FD::m_error},
};

const LoadColumn<DD> kDeletedDataColumns[] = {
    {"DriveLetter", &DD::m_driveLetter}, {"DriveLabel", &DD::m_driveLabel},
    {"TotalUnusedSpace", &DD::m_totalUnusedSpace}, {"ErasedUnusedSpace", &DD::m_erasedUnusedSpace},
    {"Status", &DD::m_status}, {"FileStartTime", &DD::m_fileStartTime}, {"FileEndTime", &DD::m_fileEndTime},
};

const LoadColumn<EV> kEraseVolumeColumns[] = {
    {"DriveLetter", &EV::m_driveLetter}, {"FileStartTime", &EV::m_fileStartTime},
    {"FileEndTime", &EV::m_fileEndTime}, {"Status", &EV::m_status}, {"DriveLabel", &EV::m_driveLabel},
    {"FileSystem", &EV::m_fileSystem}, {"TotalSector", &EV::m_totalSector},
    {"TotalErasedSector", &EV::m_totalErasedSector},
};

// Reads the same table as kProcessInfoColumns, but into the named members of a list row.
const LoadColumn<PL> kProcessListColumns[] = {
    {"ProcessID", &PL::m_processId}, {"TotalFiles", &PL::m_totalFiles},
    {"SuccesfullErased", &PL::m_succeeded}, {"FailedToErase", &PL::m_failed},
    {"ProcessStartTime", &PL::m_startTime}, {"ProcessEndTime", &PL::m_endTime},
    {"ProcessType", &PL::m_processType}, {"EraserType", &PL::m_eraserType}, {"Status", &PL::m_status},
    {"SendData", &PL::m_sendData},
};

const Loader<PI> kProcessInfo{"ProcessInfo", kProcessInfoColumns};
const Loader<UD> kUserData{"KestrovaUserData", kUserDataColumns};
// Id is an auto-increment key, so ordering by it gives the items in the order they were stored.
const Loader<FD> kFileData{"KestrovaFileData", kFileDataColumns, true, "Id"};
const Loader<DD> kDeletedData{"KestrovaDeletedData", kDeletedDataColumns, true, "Id"};
const Loader<EV> kEraseVolume{"KestrovaEraseVolume", kEraseVolumeColumns, true, "Id"};
// RecordedAt holds whole seconds, so ProcessID settles the order of processes stored within the
// same second. The pair matches the index on (RecordedAt, ProcessID), which the server can read
// backwards.
const Loader<PL> kProcessList{"ProcessInfo", kProcessListColumns, false, "RecordedAt DESC, ProcessID DESC"};

} // namespace

// Reads may run again on a new connection; right after a failed connection they fail at once.
template <typename Record>
bool DatabaseManager::load(const Loader<Record> &loader, const QVariantList &params, QList<Record> *out)
{
    // The session is not thread-safe, so the lock covers the query and the reading of its error
    // text; it also guards the filling of the list.
    QMutexLocker lock(&m_lock);
    // Cleared before the query, so that after a failure the list is empty and does not still show
    // the previous process.
    out->clear();
    QList<QStringList> rows;
    // The rows come back as plain texts without column names, so the select and the conversion
    // below must use the same loader.
    if (!m_session.run(selectSql(loader).constData(), params, Reconnect::AfterPause, Retry::Always, &rows)) {
        reportDatabaseError(DatabaseMessage::Critical, m_session.errorText());
        return false;
    }
    *out = toRecords(loader, rows);
    return true;
}

bool DatabaseManager::LoadProcessInfo(const QString &processId)
{
    // True says that the query ran, not that the process exists: an unknown id leaves the list
    // empty.
    return load(kProcessInfo, {processId}, &m_processInfoRecords);
}

bool DatabaseManager::LoadUserData(const QString &processId)
{
    // ProcessID is the primary key of this table, so there is at most one record.
    return load(kUserData, {processId}, &m_userDataRecords);
}

bool DatabaseManager::LoadFileData(const QString &processId)
{
    // Loads every file row of the process into memory at once, without paging.
    return load(kFileData, {processId}, &m_fileDataRecords);
}

bool DatabaseManager::LoadDeletedData(const QString &processId)
{
    return load(kDeletedData, {processId}, &m_deletedDataRecords);
}

bool DatabaseManager::LoadEraseVolume(const QString &processId)
{
    return load(kEraseVolume, {processId}, &m_eraseVolumeRecords);
}

// rows must not be null; its former content is dropped even when the query fails.
bool DatabaseManager::ListProcesses(QList<ProcessListRow> *rows)
{
    // No parameters, as this query is not limited to one process.
    return load(kProcessList, {}, rows);
}
