#pragma once
#include "records/DatabaseMessage.h"
#include "records/DatabaseRecords.h"
#include "records/DatabaseSession.h"
#include "records/ItemPageRecords.h"
#include "records/ProcessListQuery.h"
#include "records/ProcessRename.h"

#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace records {
template <typename Record> struct Loader;
struct Write;
} // namespace records

// The erasure-records database on a MySQL/MariaDB server. One object serves the GUI thread
// and the erasure threads (calls are serialised). Every value goes to the server as bound
// data; the database name, which cannot be bound, must be a plain identifier.
// Failures are handed to the message sink (by default: a box shown by the GUI thread, or the
// debug output only in an unattended run).
// A connection that was lost is taken up again by the next call. Right after a failed
// connection the per-file rows (InsertFileData) and the loaders fail at once for a while,
// so that a server that is gone costs one wait and not one per erased file; every other call
// tries to connect again at once.
// The parts: the connection (records/DatabaseSession), "Local" process numbers
// (records/ProcessNumbers), the writers (RecordWriters.cpp), the loaders (records/RecordLoaders),
// the user-data fields (records/UserDataFields) and password digests (records/PasswordDigest).
class DatabaseManager {
public:
    DatabaseManager();
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager &) = delete;
    DatabaseManager &operator=(const DatabaseManager &) = delete;

    static constexpr const char *kDefaultDatabaseName = "KestrovaFileDB";
    // Letters, digits and "_", 1 to 64 characters.
    static bool isValidDatabaseName(const QString &name);

    // ---- connection ----
    // Remembers the values for later reconnections, connects without a default database,
    // then selects the current database name. 1 on success, 0 otherwise.
    int Connect(const QString &host, const QString &user, const QString &password, int port);
    // Creates the named database when missing (an empty name means "KestrovaFileDB"), makes it
    // the current one (also for reconnections) and creates the tables. 1 or 0.
    int CreateDatabase(const QString &name);
    int CreateTables();
    void Disconnect();
    bool isConnected() const;
    void setDatabaseName(const QString &name);   // selected by Connect and reconnections
    QString databaseName() const;

    using TlsOptions = records::TlsOptions;
    void setTlsOptions(const TlsOptions &options);
    // Read from the user settings ("DataBase Use TLS", "DataBase TLS CA File").
    static TlsOptions tlsOptionsFromSettings();

    // ---- messages ----
    void setMessageSink(DatabaseMessageSink sink);       // null restores the default
    void setUnattended(bool unattended);                 // scheduled and shell runs: log only
    QString lastError() const;

    // ---- process records ----
    // Hands out the next "Local" process number (unique on the server, also between program
    // instances) and returns it as text; *nextNumber is set on success. "" on failure, with
    // *nextNumber unchanged.
    QString UpdateNextProcessId(QString *nextNumber = nullptr);
    // Starts the records of a process. An existing row is replaced only when it is this
    // object's current process; another process's row is never touched.
    bool InsertProcessInfo(const QString &processId, int totalFiles, int succeeded, int failed,
                           const QString &startTime, const QString &endTime, int eraseType,
                           int eraserType, const QString &status, int sendFlag);
    bool InsertUserData(const UserDataValues &values);
    bool InsertUserInfo(const QString &userId, const QString &password);
    bool UpdateDigitalSignature(const QString &digest, const QString &processId,
                                const QString &base64);
    bool InsertFileData(const QString &processId, const QString &fileName, const QString &filePath,
                        const QString &status, const QString &startTime, const QString &endTime,
                        quint64 sizeBytes, const QString &error);
    bool InsertDeletedData(const QString &processId, const QString &driveLetter,
                           const QString &driveLabel, quint64 totalUnusedBytes,
                           quint64 erasedUnusedBytes, const QString &status,
                           const QString &startTime, const QString &endTime);
    bool InsertEraseVolume(const QString &processId, const QString &driveLetter,
                           const QString &status, const QString &startTime,
                           const QString &endTime, const QString &driveLabel,
                           const QString &fileSystem, const QString &totalSectors,
                           const QString &erasedSectors);
    // The process's final update. When the connection is lost it is tried again until the
    // server answers or finalUpdatePatienceMs passes (the opening row must not stay half).
    bool UpdateProcessInfo(const QString &processId, qint32 total, qint32 succeeded, qint32 failed,
                           const QString &endTime, const QString &status, int sendFlag);
    void setFinalUpdatePatience(int ms) { m_finalUpdatePatienceMs = ms; }
    // Whether every record of the current (or last) process reached the server: false once
    // one write failed or the opening row could not be written.
    bool processRecordsStored() const;

    // The values of the last InsertUserData (the erasure thread sets the digest on it).
    UserDataValues &currentUserData() { return m_currentUserData; }

    // ---- loaders: each replaces its own rows ----
    bool LoadProcessInfo(const QString &processId);
    bool LoadUserData(const QString &processId);
    bool LoadFileData(const QString &processId);
    bool LoadDeletedData(const QString &processId);
    bool LoadEraseVolume(const QString &processId);
    const QList<ProcessInfoRecord> &processInfoRecords() const { return m_processInfoRecords; }
    const QList<UserDataRecord> &userDataRecords() const { return m_userDataRecords; }
    const QList<FileDataRecord> &fileDataRecords() const { return m_fileDataRecords; }
    const QList<DeletedDataRecord> &deletedDataRecords() const { return m_deletedDataRecords; }
    const QList<EraseVolumeRecord> &eraseVolumeRecords() const { return m_eraseVolumeRecords; }
    // Every process, newest first (for the Reports page); false on a query error.
    bool ListProcesses(QList<ProcessListRow> *rows);
    // ---- the paged process list (DatabaseProcessPages.cpp); failures go to lastError() only ----
    // At most limit processes of the filter after `after`, newest first; *next gets the key of
    // the last row returned (unchanged when none).
    bool ListProcessPage(const ProcessListFilter &filter, const ProcessPageKey &after, int limit,
                         QList<ProcessListRow> *rows, ProcessPageKey *next);
    bool CountProcesses(const ProcessListFilter &filter, qint64 *count);
    bool StoredProcessDays(ProcessDateSpan *span);

    // ---- paged item loaders (reports of any size; DatabaseItemPages.cpp) ----
    // Failures go to lastError() only: the caller tells the user.
    // One total per table and stored status text of the process.
    bool LoadItemTotals(const QString &processId, QList<ItemStatusTotal> *totals);
    // The rows with afterId < row id <= lastId in stored order, at most limit of them;
    // *nextAfterId gets the id of the last row returned (unchanged when none).
    bool LoadFileDataPage(const QString &processId, quint64 afterId, quint64 lastId, int limit,
                          QList<FileDataRecord> *rows, quint64 *nextAfterId);
    bool LoadDeletedDataPage(const QString &processId, quint64 afterId, quint64 lastId, int limit,
                             QList<DeletedDataRecord> *rows, quint64 *nextAfterId);
    bool LoadEraseVolumePage(const QString &processId, quint64 afterId, quint64 lastId, int limit,
                             QList<EraseVolumeRecord> *rows, quint64 *nextAfterId);

    // ---- renames: a stored process gets its cloud id (all its rows move with it) ----
    bool RenameFileDataProcessId(const QString &oldId, const QString &newId);
    bool RenameDeletedDataProcessId(const QString &oldId, const QString &newId);
    bool RenameVolumeProcessId(const QString &oldId, const QString &newId);
    // The same rename begun at once on a connection of its own (childTable: the process's
    // result table), so that the caller's work and the server's overlap; FinishRename commits
    // it (commit true: when it failed, the rename above is tried instead) or rolls it back.
    std::unique_ptr<records::PendingRename> BeginRename(const QString &oldId, const QString &newId,
                                                        const char *childTable);
    bool FinishRename(records::PendingRename *rename, const QString &oldId, const QString &newId,
                      const char *childTable, bool commit);

    // The stored form of a password in UserInfoData, and its check.
    static QString passwordDigest(const QString &password);
    static bool verifyPasswordDigest(const QString &password, const QString &digest);

private:
    // Writes a row of the current process (or of none for Write::ofProcess false).
    bool write(const records::Write &w, const QString &processId, const QVariantList &params);
    template <typename Record>
    bool load(const records::Loader<Record> &loader, const QVariantList &params, QList<Record> *out);
    bool rename(const QString &oldId, const QString &newId, const char *childTable);

    // The records of one process at a time: which id it has and whether the user was told.
    bool isCurrentProcess(const QString &processId) const;
    void notifyProcessNotSaved(const QString &reason);
    void report(const DatabaseMessage &message);
    void reportDatabaseError(DatabaseMessage::Kind kind, const QString &text);
    bool loadItemPage(const char *table, const char *index, const char *columns, const QString &processId,
                      quint64 afterId, quint64 lastId, int limit, QList<QStringList> *rows, quint64 *nextAfterId);

    mutable QRecursiveMutex m_lock;
    records::Session m_session;
    DatabaseMessageSink m_sink;
    bool m_unattended = false;
    QString m_owner;                      // identifies this object in LocalProcessNumbers
    int m_finalUpdatePatienceMs = 30000;

    struct ProcessContext {
        QString processId;                // trimmed
        bool inserted = false;            // its ProcessInfo row was written by us
        bool noticeShown = false;         // the user was told that details will not be saved
        bool notStored = false;           // a record of the process did not reach the server
        bool fromAllocation = false;      // begun by UpdateNextProcessId, id not yet known
        quint64 allocatedNumber = 0;
        quint64 lockedOnConnection = 0;   // the session that holds the process's running lock
    } m_process;
    // A running process holds a named lock of the server while its session lasts; a process
    // row without a status whose lock nobody holds was left by a run that ended without its
    // final update (killed, or the server went away): the start marks it "Interrupted".
    void holdProcessLock();
    void markInterruptedProcesses();

    UserDataValues m_currentUserData;
    QList<ProcessInfoRecord> m_processInfoRecords;
    QList<UserDataRecord> m_userDataRecords;
    QList<FileDataRecord> m_fileDataRecords;
    QList<DeletedDataRecord> m_deletedDataRecords;
    QList<EraseVolumeRecord> m_eraseVolumeRecords;
};
