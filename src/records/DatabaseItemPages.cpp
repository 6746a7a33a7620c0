/*
 * Reads the item rows of one process from three tables, either summed up per status or page by
 * page. The page loaders share one path: each names its table, index and columns, loadItemPage
 * builds and runs the query, and toRecords turns the text rows into records. A caller walks a
 * table by passing the returned *nextAfterId back in as afterId until a page comes back empty. The
 * totals carry the highest row id of each group, so the largest one of a table can serve as lastId
 * for its pages.
 */
#include "records/DatabaseManager.h"

#include <QMutexLocker>

#include <mysqld_error.h>

#include <utility>

using records::Reconnect;
using records::Retry;

namespace {

// BINARY groups by exact bytes, so statuses that differ only in case get separate totals even
// under a case-insensitive collation; MIN then picks the one text that the group shares. A process
// without rows in a table forms no group and adds no entry. The limit of 19 digits keeps the CAST
// in range: 9999999999999999999 is still below 2^64.
constexpr struct {
    ItemTable table;
    const char *sql;
} kTotals[] = {
    {ItemTable::Files, "SELECT MIN(FileStatus), COUNT(*), COALESCE(SUM(FileSize), 0), MAX(Id)"
                       " FROM KestrovaFileData WHERE ProcessID = ? GROUP BY BINARY FileStatus"},
    {ItemTable::FreeSpace, "SELECT MIN(Status), COUNT(*), COALESCE(SUM(ErasedUnusedSpace), 0), MAX(Id)"
                           " FROM KestrovaDeletedData WHERE ProcessID = ? GROUP BY BINARY Status"},
    // Sector counts are stored as texts; one that is not a number counts as 0.
    {ItemTable::Volumes, "SELECT MIN(Status), COUNT(*),"
                         " COALESCE(SUM(CASE WHEN TotalErasedSector REGEXP '^[0-9]{1,19}$'"
                         " THEN CAST(TotalErasedSector AS UNSIGNED) ELSE 0 END), 0), MAX(Id)"
                         " FROM KestrovaEraseVolume WHERE ProcessID = ? GROUP BY BINARY Status"},
};

// The columns after the row id, in order, as the members of the record.
template <size_t N, typename Record, size_t... I>
Record recordOf(const QStringList &row, std::index_sequence<I...>)
{
    return Record{row.value(qsizetype(I) + 1)...};
}

template <size_t N, typename Record>
bool toRecords(bool ok, const QList<QStringList> &rows, QList<Record> *out)
{
    // Cleared before the check, so a failed load does not leave the records of the previous page
    // behind.
    out->clear();
    if (!ok)
        return false;
    out->reserve(rows.size());
    for (const QStringList &r : rows)
        out->append(recordOf<N, Record>(r, std::make_index_sequence<N>()));
    return true;
}

} // namespace

bool DatabaseManager::LoadItemTotals(const QString &processId, QList<ItemStatusTotal> *totals)
{
    QMutexLocker lock(&m_lock);
    totals->clear();
    for (const auto &t : kTotals) {
        QList<QStringList> rows;
        if (!m_session.run(t.sql, {processId}, Reconnect::AfterPause, Retry::Always, &rows)) {
            // A failure at a later table also drops the totals of the earlier ones; the caller
            // gets no partial list.
            totals->clear();
            return false;
        }
        for (const QStringList &r : rows)
            totals->append({t.table, r.value(0), r.value(1).toULongLong(), r.value(2).toULongLong(),
                            r.value(3).toULongLong()});
    }
    return true;
}

// The rows of a page come by the process index, which holds the row ids in order: the server
// goes to the first row of the page at once (keyset paging), so every page costs alike.
bool DatabaseManager::loadItemPage(const char *table, const char *index, const char *columns,
                                   const QString &processId, quint64 afterId, quint64 lastId, int limit,
                                   QList<QStringList> *rows, quint64 *nextAfterId)
{
    QMutexLocker lock(&m_lock);
    rows->clear();
    // The order follows the placeholders. A limit of 0 or less becomes 1, as an empty page would
    // look like the end of the table.
    const QVariantList params{processId, QVariant::fromValue(afterId), QVariant::fromValue(lastId), qMax(limit, 1)};
    const auto sql = [&](bool forced) {
        return QByteArray("SELECT Id, ") + columns + " FROM " + table
               + (forced ? QByteArray(" FORCE INDEX (") + index + ")" : QByteArray())
               + " WHERE ProcessID = ? AND Id > ? AND Id <= ? ORDER BY Id LIMIT ?";
    };
    bool ok = m_session.run(sql(true).constData(), params, Reconnect::AfterPause, Retry::Always, rows);
    // Any other error is final. ORDER BY Id stays in the second query, so the page is the same
    // whichever index the server picks.
    if (!ok && m_session.errorNumber() == ER_KEY_DOES_NOT_EXISTS)   // a table made without the index
        ok = m_session.run(sql(false).constData(), params, Reconnect::AfterPause, Retry::Always, rows);
    if (!ok) {
        rows->clear();
        return false;
    }
    // Ids can have gaps, so the next start is read from the last row: with afterId 100 and limit
    // 3, the rows 104, 109 and 120 give 120, not 103.
    if (!rows->isEmpty())
        *nextAfterId = rows->last().value(0).toULongLong();
    return true;
}

bool DatabaseManager::LoadFileDataPage(const QString &processId, quint64 afterId, quint64 lastId,
                                       int limit, QList<FileDataRecord> *out, quint64 *nextAfterId)
{
    QList<QStringList> rows;
    const bool ok = loadItemPage("KestrovaFileData", "idx_filedata_process",
                                 "FileName, FilePath, FileSize, FileStatus, FileStartTime, FileEndTime, Error",
                                 processId, afterId, lastId, limit, &rows, nextAfterId);
    return toRecords<7>(ok, rows, out);
}

bool DatabaseManager::LoadDeletedDataPage(const QString &processId, quint64 afterId, quint64 lastId,
                                          int limit, QList<DeletedDataRecord> *out, quint64 *nextAfterId)
{
    QList<QStringList> rows;
    const bool ok = loadItemPage("KestrovaDeletedData", "idx_deleteddata_process",
                                 "DriveLetter, DriveLabel, TotalUnusedSpace, ErasedUnusedSpace, Status,"
                                 " FileStartTime, FileEndTime",
                                 processId, afterId, lastId, limit, &rows, nextAfterId);
    return toRecords<7>(ok, rows, out);
}

bool DatabaseManager::LoadEraseVolumePage(const QString &processId, quint64 afterId, quint64 lastId,
                                          int limit, QList<EraseVolumeRecord> *out, quint64 *nextAfterId)
{
    QList<QStringList> rows;
    const bool ok = loadItemPage("KestrovaEraseVolume", "idx_erasevolume_process",
                                 "DriveLetter, FileStartTime, FileEndTime, Status, DriveLabel, FileSystem,"
                                 " TotalSector, TotalErasedSector",
                                 processId, afterId, lastId, limit, &rows, nextAfterId);
    // The count must equal the number of columns listed above, here eight where the other two
    // tables have seven.
    return toRecords<8>(ok, rows, out);
}
