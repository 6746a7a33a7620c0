#include "records/DatabaseSchema.h"

#include "records/UserDataFields.h"

namespace records::schema {

// Counts that the records keep as decimal texts are VARCHAR, byte counts BIGINT, every text
// that comes from outside TEXT (no length limit to make a row fail).
// ProcessID is compared byte for byte; every row of a process hangs off its ProcessInfo row,
// so a rename of the process moves all of them (ON UPDATE CASCADE).
#define KVF_TABLE_OPTIONS " ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"
#define KVF_PROCESS_ID "ProcessID VARCHAR(255) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL"
#define KVF_PROCESS_FK(name) ", CONSTRAINT fk_" name "_process FOREIGN KEY (ProcessID) " \
    "REFERENCES ProcessInfo (ProcessID) ON UPDATE CASCADE ON DELETE CASCADE"

namespace {

// The user-data table has the columns of its field table.
QByteArray userDataTable()
{
    QByteArrayList columns;
    for (const UserDataField &f : kUserDataFields)
        columns << (f.kind == UserDataField::ProcessId ? QByteArray(KVF_PROCESS_ID " PRIMARY KEY")
                                                       : QByteArray(f.column) + ' ' + f.sqlType);
    return "CREATE TABLE IF NOT EXISTS KestrovaUserData (" + columns.join(", ")
           + KVF_PROCESS_FK("userdata") ")" KVF_TABLE_OPTIONS;
}

const Table kFixedTables[] = {
    {"ProcessInfo",
     "CREATE TABLE IF NOT EXISTS ProcessInfo ("
     KVF_PROCESS_ID " PRIMARY KEY,"
     " TotalFiles VARCHAR(20) NOT NULL DEFAULT '0',"
     " SuccesfullErased VARCHAR(20) NOT NULL DEFAULT '0',"
     " FailedToErase VARCHAR(20) NOT NULL DEFAULT '0',"
     " ProcessStartTime TEXT, ProcessEndTime TEXT,"
     " ProcessType VARCHAR(8) NOT NULL DEFAULT '',"
     " EraserType VARCHAR(8) NOT NULL DEFAULT '',"
     " Status TEXT,"
     " SendData VARCHAR(8) NOT NULL DEFAULT '0',"
     " RecordedAt TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP"
     ")" KVF_TABLE_OPTIONS},
    {"UserInfoData",
     "CREATE TABLE IF NOT EXISTS UserInfoData ("
     " Id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,"
     " UserID TEXT,"
     " Password VARCHAR(255) NOT NULL DEFAULT '',"     // salted one-way digest
     " RecordedAt TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP"
     ")" KVF_TABLE_OPTIONS},
    {"KestrovaFileData",
     "CREATE TABLE IF NOT EXISTS KestrovaFileData ("
     " Id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,"
     KVF_PROCESS_ID ","
     " FileName TEXT, FilePath TEXT, FileStatus TEXT,"
     " FileStartTime TEXT, FileEndTime TEXT,"
     " FileSize BIGINT UNSIGNED NOT NULL DEFAULT 0, Error TEXT,"
     " INDEX idx_filedata_process (ProcessID)"
     KVF_PROCESS_FK("filedata")
     ")" KVF_TABLE_OPTIONS},
    {"KestrovaDeletedData",
     "CREATE TABLE IF NOT EXISTS KestrovaDeletedData ("
     " Id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,"
     KVF_PROCESS_ID ","
     " DriveLetter TEXT, DriveLabel TEXT,"
     " TotalUnusedSpace BIGINT UNSIGNED NOT NULL DEFAULT 0,"
     " ErasedUnusedSpace BIGINT UNSIGNED NOT NULL DEFAULT 0,"
     " Status TEXT,"
     " FileStartTime TEXT, FileEndTime TEXT,"
     " INDEX idx_deleteddata_process (ProcessID)"
     KVF_PROCESS_FK("deleteddata")
     ")" KVF_TABLE_OPTIONS},
    {"KestrovaEraseVolume",
     "CREATE TABLE IF NOT EXISTS KestrovaEraseVolume ("
     " Id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,"
     KVF_PROCESS_ID ","
     " DriveLetter TEXT, Status TEXT,"
     " FileStartTime TEXT, FileEndTime TEXT,"
     " DriveLabel TEXT, FileSystem TEXT,"
     " TotalSector TEXT, TotalErasedSector TEXT,"
     " INDEX idx_erasevolume_process (ProcessID)"
     KVF_PROCESS_FK("erasevolume")
     ")" KVF_TABLE_OPTIONS},
    // Every "Local" number ever handed out, so that no two processes (also two program
    // instances on one server) get the same one and a number is never reused.
    {"LocalProcessNumbers",
     "CREATE TABLE IF NOT EXISTS LocalProcessNumbers ("
     " Number BIGINT UNSIGNED NOT NULL PRIMARY KEY,"
     " Owner VARCHAR(128) NOT NULL DEFAULT '',"
     " AllocatedAt TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP"
     ")" KVF_TABLE_OPTIONS},
};

} // namespace

const QList<Table> &tables()
{
    static const QList<Table> all = [] {
        QList<Table> t(std::begin(kFixedTables), std::end(kFixedTables));
        t.insert(1, Table{"KestrovaUserData", userDataTable()});   // after ProcessInfo, its parent
        return t;
    }();
    return all;
}

// The Reports page lists processes newest first, all or of one type (keyset paging).
const QList<Table> &indexes()
{
    static const QList<Table> all{
        {"ProcessInfo", "CREATE INDEX IF NOT EXISTS idx_processinfo_recorded ON ProcessInfo (RecordedAt, ProcessID)"},
        {"ProcessInfo",
         "CREATE INDEX IF NOT EXISTS idx_processinfo_type ON ProcessInfo (ProcessType, RecordedAt, ProcessID)"},
    };
    return all;
}

} // namespace records::schema
