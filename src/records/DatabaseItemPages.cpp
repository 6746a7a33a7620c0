#include "records/DatabaseManager.h"

#include <QMutexLocker>

#include <utility>

namespace {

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
        if (!query(t.sql, {processId}, &rows, Retry::Always)) {
            totals->clear();
            return false;
        }
        for (const QStringList &r : rows)
            totals->append({t.table, r.value(0), r.value(1).toULongLong(), r.value(2).toULongLong(),
                            r.value(3).toULongLong()});
    }
    return true;
}

bool DatabaseManager::loadItemPage(const char *sql, const QString &processId, quint64 afterId,
                                   quint64 lastId, int limit, QList<QStringList> *rows,
                                   quint64 *nextAfterId)
{
    QMutexLocker lock(&m_lock);
    rows->clear();
    if (!query(sql, {processId, QVariant::fromValue(afterId), QVariant::fromValue(lastId), qMax(limit, 1)},
               rows, Retry::Always)) {
        rows->clear();
        return false;
    }
    if (!rows->isEmpty())
        *nextAfterId = rows->last().value(0).toULongLong();
    return true;
}

bool DatabaseManager::LoadFileDataPage(const QString &processId, quint64 afterId, quint64 lastId,
                                       int limit, QList<FileDataRecord> *out, quint64 *nextAfterId)
{
    QList<QStringList> rows;
    const bool ok = loadItemPage("SELECT Id, FileName, FilePath, FileSize, FileStatus, FileStartTime, FileEndTime,"
                                 " Error FROM KestrovaFileData WHERE ProcessID = ? AND Id > ? AND Id <= ?"
                                 " ORDER BY Id LIMIT ?",
                                 processId, afterId, lastId, limit, &rows, nextAfterId);
    return toRecords<7>(ok, rows, out);
}

bool DatabaseManager::LoadDeletedDataPage(const QString &processId, quint64 afterId, quint64 lastId,
                                          int limit, QList<DeletedDataRecord> *out, quint64 *nextAfterId)
{
    QList<QStringList> rows;
    const bool ok = loadItemPage("SELECT Id, DriveLetter, DriveLabel, TotalUnusedSpace, ErasedUnusedSpace, Status,"
                                 " FileStartTime, FileEndTime FROM KestrovaDeletedData"
                                 " WHERE ProcessID = ? AND Id > ? AND Id <= ? ORDER BY Id LIMIT ?",
                                 processId, afterId, lastId, limit, &rows, nextAfterId);
    return toRecords<7>(ok, rows, out);
}

bool DatabaseManager::LoadEraseVolumePage(const QString &processId, quint64 afterId, quint64 lastId,
                                          int limit, QList<EraseVolumeRecord> *out, quint64 *nextAfterId)
{
    QList<QStringList> rows;
    const bool ok = loadItemPage("SELECT Id, DriveLetter, FileStartTime, FileEndTime, Status, DriveLabel, FileSystem,"
                                 " TotalSector, TotalErasedSector FROM KestrovaEraseVolume"
                                 " WHERE ProcessID = ? AND Id > ? AND Id <= ? ORDER BY Id LIMIT ?",
                                 processId, afterId, lastId, limit, &rows, nextAfterId);
    return toRecords<8>(ok, rows, out);
}
