/*
 * Stores what a run does in MySQL: the process row, its user data and its item rows, and moves
 * those rows to another process ID. Apart from the opening process row and the renames, a row is
 * written by giving write() a constant Write and its values; write() checks the process, runs the
 * statement and tells a failure as the Write asks. UpdateNextProcessId or InsertProcessInfo sets
 * up m_process, the context that the later writes are checked against, and UpdateProcessInfo
 * closes the run. m_process is changed under m_lock, which must be recursive because
 * InsertUserData holds it while write() takes it again.
 */
#include "records/DatabaseManager.h"

#include "records/ProcessNumbers.h"
#include "records/RecordsDiagnostics.h"
#include "records/UserDataFields.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

#include <mysqld_error.h>

namespace records {

// One writer of a process's rows: its statement, how it meets a lost connection and how a
// failure other than a lost connection is told (a lost one: the user is told once per
// process that its details will not be saved).
struct Write {
    // Logged leaves only a log line; InsertError adds an information message titled kInsertError,
    // and DatabaseError a critical one through reportDatabaseError.
    enum Failure { Logged, InsertError, DatabaseError };
    const char *operation;
    const char *sql;
    Retry retry;
    Reconnect reconnect;
    Failure failure;
    bool ofProcess = true;   // only for the current process
};

} // namespace records

using namespace records;

namespace {

const QString kInsertError = QStringLiteral("Database Insert Error");

// Rows that may be written twice (one per process, replaced) run again after a lost
// connection; added rows only when they had not reached the server.
const Write kUserDataWrite{"InsertUserData", userDataInsertSql().constData(), Retry::Always, Reconnect::Now,
                           Write::DatabaseError};
// The row carries no ProcessID, so ofProcess is false: it can be written without a current
// process, and its failure does not mark one as incomplete.
const Write kUserInfoWrite{"InsertUserInfo", "INSERT INTO UserInfoData (UserID, Password) VALUES (?, ?)",
                           Retry::BeforeExecute, Reconnect::Now, Write::DatabaseError, false};
// Setting the same two values again leaves the same row, so a repeat is harmless even when the
// first try had reached the server.
const Write kSignatureWrite{"UpdateDigitalSignature",
                            "UPDATE KestrovaUserData SET DigitalSignature = ?, DigitalSignatureBase64 = ?"
                            " WHERE ProcessID = ?",
                            Retry::Always, Reconnect::Now, Write::DatabaseError};
// A failure here goes to the log without a message to the user, unlike the two item writes below,
// but it still sets notStored on the process.
const Write kFileDataWrite{"InsertFileData",
                           "INSERT INTO KestrovaFileData (ProcessID, FileName, FilePath, FileStatus,"
                           " FileStartTime, FileEndTime, FileSize, Error) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                           Retry::BeforeExecute, Reconnect::AfterPause, Write::Logged};
const Write kDeletedDataWrite{"InsertDeletedData",
                              "INSERT INTO KestrovaDeletedData (ProcessID, DriveLetter, DriveLabel, TotalUnusedSpace,"
                              " ErasedUnusedSpace, Status, FileStartTime, FileEndTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                              Retry::BeforeExecute, Reconnect::Now, Write::InsertError};
const Write kEraseVolumeWrite{"InsertEraseVolume",
                              "INSERT INTO KestrovaEraseVolume (ProcessID, DriveLetter, Status, FileStartTime,"
                              " FileEndTime, DriveLabel, FileSystem, TotalSector, TotalErasedSector)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              Retry::BeforeExecute, Reconnect::Now, Write::InsertError};
// The key is the last placeholder, as in the value list of UpdateProcessInfo, which runs this
// statement through write() first and then directly while it waits for the connection.
const Write kProcessEndWrite{"UpdateProcessInfo",
                             "UPDATE ProcessInfo SET TotalFiles = ?, SuccesfullErased = ?, FailedToErase = ?,"
                             " ProcessEndTime = ?, Status = ?, SendData = ? WHERE ProcessID = ?",
                             Retry::Always, Reconnect::Now, Write::DatabaseError};

QString takenIdError(const QString &id) { return QStringLiteral("process ID %1 belongs to another process").arg(id); }

} // namespace

// Returns true only when the statement ran. The params must follow the order of the placeholders
// in w.sql; processId serves the check alone and is not added to them.
bool DatabaseManager::write(const Write &w, const QString &processId, const QVariantList &params)
{
    QMutexLocker lock(&m_lock);
    if (w.ofProcess && !isCurrentProcess(processId)) {
        qCWarning(lcRecords).noquote() << QStringLiteral("%1: process %2 has no record in this run")
                                    .arg(QLatin1String(w.operation), processId);
        return false;
    }
    if (m_session.run(w.sql, params, w.reconnect, w.retry)) {
        // The statement may have run on a new connection, and the running lock ended with the old
        // one, so it is taken again here when needed.
        if (w.ofProcess)
            holdProcessLock();
        return true;
    }
    const QString error = m_session.errorText();
    // A lost connection returns before the failure kind is looked at, so a long outage does not
    // bring one message for each row.
    if (m_session.connectionLost()) {
        notifyProcessNotSaved(QLatin1String(w.operation) + QStringLiteral(": ") + error);
        return false;
    }
    qCWarning(lcRecords).noquote() << w.operation << "failed:" << error;
    // Remembered for the whole run: UpdateProcessInfo reads it to tell rows that failed earlier
    // from a failure of its own.
    if (w.ofProcess)
        m_process.notStored = true;
    if (w.failure == Write::InsertError)
        report({DatabaseMessage::Information, kInsertError, error});
    else if (w.failure == Write::DatabaseError)
        reportDatabaseError(DatabaseMessage::Critical, error);
    return false;
}

// ---------------------------------------------------------------- the process row

QString DatabaseManager::UpdateNextProcessId(QString *nextNumber)
{
    QMutexLocker lock(&m_lock);
    // A fresh context drops the inserted flag, the ID and the lock count of the run before;
    // otherwise its state would be applied to this one.
    m_process = ProcessContext{};
    m_process.fromAllocation = true;
    const quint64 n = allocateLocalNumber(m_session, m_owner, Reconnect::Now);
    // Zero means that no number could be had. The caller gets an empty text and *nextNumber keeps
    // its old value.
    if (n == 0) {
        notifyProcessNotSaved(m_session.errorText());
        return {};
    }
    // Kept so that InsertProcessInfo knows this number is already ours and does not claim it a
    // second time.
    m_process.allocatedNumber = n;
    const QString text = QString::number(n);
    if (nextNumber)
        *nextNumber = text;
    return text;
}

// Opens the process row, or rewrites it when this object has already inserted the same trimmed ID.
// The ID becomes the current one before the database is reached, while inserted is set only after
// the INSERT succeeded, so a call after a failure tries the INSERT again.
bool DatabaseManager::InsertProcessInfo(const QString &processId, int totalFiles, int succeeded, int failed,
                                        const QString &startTime, const QString &endTime, int eraseType,
                                        int eraserType, const QString &status, int sendFlag)
{
    QMutexLocker lock(&m_lock);
    const QString id = processId.trimmed();
    const bool sameProcess = m_process.inserted && m_process.processId == id;
    if (!sameProcess) {
        // A context fresh from UpdateNextProcessId is kept, since it holds the allocated number;
        // any other one belongs to an earlier process and is emptied. Clearing fromAllocation then
        // lets one allocation serve one process only.
        if (!(m_process.fromAllocation && m_process.processId.isEmpty()))
            m_process = ProcessContext{};
        m_process.fromAllocation = false;
        m_process.processId = id;
    }
    // An eraserType of 0 overrides the given type: eraseType 5 with eraserType 0 is stored as "2",
    // with eraserType 1 as "5".
    const QString processType = QString::number(eraserType != 0 ? eraseType : 2);
    // These nine values follow the column order that both statements below share. The UPDATE
    // appends the ID for its WHERE, the INSERT puts it in front for its first column.
    const QVariantList values{QString::number(totalFiles), QString::number(succeeded),
                              QString::number(failed), startTime, endTime, processType,
                              QString::number(eraserType), status, QString::number(sendFlag)};
    if (!m_session.ensureConnected(Reconnect::Now)) {
        notifyProcessNotSaved(m_session.errorText());
        return false;
    }
    if (sameProcess) {
        if (m_session.run("UPDATE ProcessInfo SET TotalFiles = ?, SuccesfullErased = ?, FailedToErase = ?,"
                          " ProcessStartTime = ?, ProcessEndTime = ?, ProcessType = ?, EraserType = ?,"
                          " Status = ?, SendData = ? WHERE ProcessID = ?",
                          QVariantList(values) << id, Reconnect::Now, Retry::Always))
            return true;
        notifyProcessNotSaved(m_session.errorText());
        return false;
    }
    // A "Local" number that this object did not hand out must be claimed first, so that no
    // other process takes it afterwards.
    holdProcessLock();   // before the row exists: no start may take it for a left one
    // Zero stands for an ID without a local number, which needs no claim. With 7 allocated, an ID
    // numbered 7 passes at once, while one numbered 9 must first be claimed; if that fails, the ||
    // below skips the INSERT.
    const quint64 number = localNumber(id);
    const bool claimed = number == 0 || number == m_process.allocatedNumber
                         || claimLocalNumber(m_session, number, m_owner, Reconnect::Now);
    if (!claimed
        || !m_session.run("INSERT INTO ProcessInfo (ProcessID, TotalFiles, SuccesfullErased, FailedToErase,"
                          " ProcessStartTime, ProcessEndTime, ProcessType, EraserType, Status, SendData)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          QVariantList{id} << values, Reconnect::Now, Retry::BeforeExecute)) {
        // The server's duplicate-key text would mean little to a user, so it is replaced by one
        // that names the ID; the error number stays the same.
        if (m_session.errorNumber() == ER_DUP_ENTRY)
            m_session.setError(ER_DUP_ENTRY, takenIdError(id));
        notifyProcessNotSaved(m_session.errorText());
        return false;
    }
    m_process.inserted = true;
    return true;
}

namespace {
// The name of a process's running lock: one server holds several databases (at most 64 characters).
QString processLockName(const QString &database, const QString &processId)
{
    // The line break keeps the pairs "ab", "c" and "a", "bc" apart. The digest gives a fixed
    // length whatever the names are: 8 characters of prefix and 32 hex digits make 40, below the
    // limit of 64.
    const QByteArray digest = QCryptographicHash::hash((database + u'\n' + processId).toUtf8(), QCryptographicHash::Md5);
    return QStringLiteral("kvf-run:") + QString::fromLatin1(digest.toHex());
}
} // namespace

// Takes the named server lock that shows other instances this process is still running. MySQL
// frees such a lock when its connection ends, so the lock is tied to the connection count: locked
// on connection 3, a call on connection 3 does nothing, and one on connection 4 asks again. A
// failed query leaves the count as it was, so the next successful write tries once more.
void DatabaseManager::holdProcessLock()
{
    if (m_process.processId.isEmpty() || !m_session.connected()
        || m_process.lockedOnConnection == m_session.connectionCount())
        return;
    QList<QStringList> rows;
    // The timeout of 0 makes the server answer at once, so a lock held elsewhere cannot stall the
    // write that led here.
    if (m_session.run("SELECT GET_LOCK(?, 0)", {processLockName(m_session.databaseName(), m_process.processId)},
                      Reconnect::AfterPause, Retry::Never, &rows))
        m_process.lockedOnConnection = m_session.connectionCount();
}

// Closes process rows that have no final status and whose running lock nobody holds. This relies
// on InsertProcessInfo taking the lock before its row exists; in the other order a run that is
// just starting could be marked as interrupted.
void DatabaseManager::markInterruptedProcesses()
{
    QList<QStringList> open;
    if (!m_session.run("SELECT ProcessID FROM ProcessInfo WHERE Status IS NULL OR Status = ''", {}, Reconnect::Now,
                       Retry::Always, &open))
        return;
    for (const QStringList &row : std::as_const(open)) {
        const QString id = row.value(0);
        QList<QStringList> holder;
        // IS_USED_LOCK gives the holder's connection number, or NULL for a free lock, which
        // arrives here as an empty text. Only an empty answer lets the row be changed.
        if (!m_session.run("SELECT IS_USED_LOCK(?)", {processLockName(m_session.databaseName(), id)}, Reconnect::Now,
                           Retry::Always, &holder)
            || !holder.value(0).value(0).isEmpty())
            continue;   // its run still goes on (or nothing can be told now)
        // Counted from the item rows the run wrote; the planned total stays when it is larger.
        if (m_session.run("UPDATE ProcessInfo p JOIN (SELECT COUNT(*) AS n, COALESCE(SUM(s = 'Completed'), 0) AS ok FROM"
                          " (SELECT FileStatus AS s FROM KestrovaFileData WHERE ProcessID = ?"
                          " UNION ALL SELECT Status FROM KestrovaDeletedData WHERE ProcessID = ?"
                          " UNION ALL SELECT Status FROM KestrovaEraseVolume WHERE ProcessID = ?) items) c"
                          " SET p.Status = 'Interrupted', p.TotalFiles = GREATEST(CAST(p.TotalFiles AS UNSIGNED), c.n),"
                          " p.SuccesfullErased = c.ok, p.FailedToErase = c.n - c.ok"
                          " WHERE p.ProcessID = ? AND (p.Status IS NULL OR p.Status = '')",
                          {id, id, id, id}, Reconnect::Now, Retry::Always))
            qCDebug(lcRecords).noquote() << "Process" << id << "had ended without its final record: marked Interrupted";
    }
}

// Writes the final record. After a lost connection it keeps trying about once a second until
// m_finalUpdatePatienceMs has passed, so the caller's thread may be held that long, or longer when
// an attempt itself is slow. With a patience of 0 the first write is the only one.
bool DatabaseManager::UpdateProcessInfo(const QString &processId, qint32 total, qint32 succeeded,
                                        qint32 failed, const QString &endTime, const QString &status,
                                        int sendFlag)
{
    const QVariantList values{QString::number(total), QString::number(succeeded), QString::number(failed), endTime,
                              status, QString::number(sendFlag), processId.trimmed()};
    bool earlierLost = false;
    {
        // Read before write() runs, because the failure of this very update may change the flag;
        // the value from before is what has to survive a later success.
        QMutexLocker lock(&m_lock);
        earlierLost = m_process.notStored;
    }
    if (write(kProcessEndWrite, processId, values))
        return true;
    QDeadlineTimer patience(m_finalUpdatePatienceMs);
    while (!patience.hasExpired()) {
        {
            // The lock is taken anew for each attempt and is free during the sleep, so other
            // threads can use the manager meanwhile. The process is therefore checked again every
            // time: another run may have begun.
            QMutexLocker lock(&m_lock);
            if (!isCurrentProcess(processId) || !m_session.connectionLost())
                return false;   // no opening row of ours, or a failure that waiting cannot mend
            if (m_session.run(kProcessEndWrite.sql, values, Reconnect::Now, Retry::Always)) {
                holdProcessLock();
                m_process.notStored = earlierLost;   // the row is whole now; records lost before stay told
                qCDebug(lcRecords).noquote() << "UpdateProcessInfo: stored after the connection returned";
                return true;
            }
        }
        QThread::msleep(1000);
    }
    return false;
}

// ---------------------------------------------------------------- user data

bool DatabaseManager::InsertUserData(const UserDataValues &v)
{
    QMutexLocker lock(&m_lock);
    // Kept before the write, so the current user data is there even when the row could not be
    // stored.
    m_currentUserData = v;
    return write(kUserDataWrite, v.m_processId, userDataParams(v));
}

bool DatabaseManager::InsertUserInfo(const QString &userId, const QString &password)
{
    // The digest is bound in place of the password. The process ID is empty because this write
    // skips the process check.
    return write(kUserInfoWrite, {}, {userId, passwordDigest(password)});
}

bool DatabaseManager::UpdateDigitalSignature(const QString &digest, const QString &processId,
                                             const QString &base64)
{
    return write(kSignatureWrite, processId.trimmed(), {digest, base64, processId.trimmed()});
}

// ---------------------------------------------------------------- item rows

bool DatabaseManager::InsertFileData(const QString &processId, const QString &fileName,
                                     const QString &filePath, const QString &status,
                                     const QString &startTime, const QString &endTime,
                                     quint64 sizeBytes, const QString &error)
{
    // The size stays an unsigned 64-bit value in its QVariant, which SqlStatement binds as
    // unsigned, so sizes above the signed range keep their value.
    return write(kFileDataWrite, processId,
                 {processId.trimmed(), fileName, filePath, status, startTime, endTime,
                  QVariant::fromValue(sizeBytes), error});
}

bool DatabaseManager::InsertDeletedData(const QString &processId, const QString &driveLetter,
                                        const QString &driveLabel, quint64 totalUnusedBytes,
                                        quint64 erasedUnusedBytes, const QString &status,
                                        const QString &startTime, const QString &endTime)
{
    return write(kDeletedDataWrite, processId,
                 {processId.trimmed(), driveLetter, driveLabel, QVariant::fromValue(totalUnusedBytes),
                  QVariant::fromValue(erasedUnusedBytes), status, startTime, endTime});
}

bool DatabaseManager::InsertEraseVolume(const QString &processId, const QString &driveLetter,
                                        const QString &status, const QString &startTime,
                                        const QString &endTime, const QString &driveLabel,
                                        const QString &fileSystem, const QString &totalSectors,
                                        const QString &erasedSectors)
{
    // The sector counts come as texts and are passed on unchanged, unlike the byte counts of
    // InsertDeletedData.
    return write(kEraseVolumeWrite, processId,
                 {processId.trimmed(), driveLetter, status, startTime, endTime, driveLabel, fileSystem,
                  totalSectors, erasedSectors});
}

// ---------------------------------------------------------------- renames

// All rows of the process move in one transaction (the child rows follow the process row
// through their foreign keys; the named table is updated as well for older layouts).
bool DatabaseManager::rename(const QString &oldId, const QString &newId, const char *childTable)
{
    QMutexLocker lock(&m_lock);
    const QString to = newId.trimmed();
    // Refused before any statement runs, since an empty ID would leave the rows without a usable
    // key.
    if (to.isEmpty()) {
        reportDatabaseError(DatabaseMessage::Information, QStringLiteral("The new process ID is empty."));
        return false;
    }
    // A table name cannot be a bound parameter, so it is joined into the text; the two IDs are
    // bound.
    const QByteArray child = QByteArray("UPDATE ") + childTable + " SET ProcessID = ? WHERE ProcessID = ?";
    // At most two rounds, the second only after a lost connection. The server rolls back an open
    // transaction when its connection ends, so the whole sequence starts again from START
    // TRANSACTION.
    for (int round = 0; round < 2; ++round) {
        if (!m_session.ensureConnected(Reconnect::Now))
            break;
        if (!m_session.plain("START TRANSACTION", Reconnect::Now, Retry::Never)) {
            if (m_session.connectionLost() && round == 0)
                continue;
            break;
        }
        m_session.setInTransaction(true);
        const QVariantList ids{to, oldId};
        bool ok = true;
        // Retry::Never matters here: a single statement repeated on a new connection would run
        // outside the transaction. After the first failure the && skips the rest, so the session
        // still holds the error that caused it.
        for (const char *sql : {"UPDATE ProcessInfo SET ProcessID = ?, SendData = '1' WHERE ProcessID = ?",
                                child.constData(), "UPDATE KestrovaUserData SET ProcessID = ? WHERE ProcessID = ?"})
            ok = ok && m_session.run(sql, ids, Reconnect::Now, Retry::Never);
        m_session.setInTransaction(false);
        if (ok && m_session.plain("COMMIT", Reconnect::Now, Retry::Never)) {
            // The current process follows its row; otherwise later writes under the new ID would
            // be refused as belonging to another process.
            if (m_process.processId == oldId.trimmed())
                m_process.processId = to;
            return true;
        }
        // Saved because the ROLLBACK uses the same session and could replace the error, which
        // decides below on a second round and is shown to the user.
        const unsigned int e = m_session.errorNumber();
        const QString text = m_session.errorText();
        if (m_session.connected())
            m_session.plain("ROLLBACK", Reconnect::Now, Retry::Never);
        m_session.setError(e, text);
        if (!Session::isConnectionError(e) || round == 1)
            break;
    }
    reportDatabaseError(DatabaseMessage::Information, m_session.errorText());
    return false;
}

std::unique_ptr<records::PendingRename> DatabaseManager::BeginRename(const QString &oldId, const QString &newId,
                                                                     const char *childTable)
{
    // The lock covers only the making of the object and is free again while the caller holds the
    // pending rename.
    QMutexLocker lock(&m_lock);
    return std::make_unique<records::PendingRename>(m_session, oldId, newId, childTable);
}

bool DatabaseManager::FinishRename(records::PendingRename *pending, const QString &oldId, const QString &newId,
                                   const char *childTable, bool commit)
{
    // With commit set, a missing pending rename or one that does not finish falls back to
    // rename(), which does all the work in a transaction of its own. Without commit the result is
    // then false and nothing more is tried.
    if (!pending || !pending->finish(commit))
        return commit && rename(oldId, newId, childTable);
    QMutexLocker lock(&m_lock);
    if (m_process.processId == oldId.trimmed())
        m_process.processId = newId.trimmed();
    return true;
}

// This and the two methods below differ only in the item table they name; the process row and the
// user data move in each case.
bool DatabaseManager::RenameFileDataProcessId(const QString &oldId, const QString &newId)
{
    return rename(oldId, newId, "KestrovaFileData");
}

bool DatabaseManager::RenameDeletedDataProcessId(const QString &oldId, const QString &newId)
{
    return rename(oldId, newId, "KestrovaDeletedData");
}

bool DatabaseManager::RenameVolumeProcessId(const QString &oldId, const QString &newId)
{
    return rename(oldId, newId, "KestrovaEraseVolume");
}
