#include "records/DatabaseManager.h"

#include <QMutexLocker>

using records::Reconnect;
using records::Retry;

namespace {

constexpr const char *kColumns = "ProcessID, TotalFiles, SuccesfullErased, FailedToErase, ProcessStartTime,"
                                 " ProcessEndTime, ProcessType, EraserType, Status, SendData,"
                                 " DATE_FORMAT(RecordedAt, '%Y-%m-%d %H:%i:%s')";

// The WHERE clause of a filter and its values. Days are whole local days: from 00:00 of the
// first to 00:00 of the day after the last.
QByteArray whereOf(const ProcessListFilter &f, QVariantList *params)
{
    QByteArrayList parts;
    if (!f.processType.isEmpty()) {
        parts << "ProcessType = ?";
        *params << f.processType;
    }
    if (f.from.isValid()) {
        parts << "RecordedAt >= ?";
        *params << f.from.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    }
    if (f.to.isValid()) {
        parts << "RecordedAt < ?";
        *params << f.to.addDays(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    }
    return parts.isEmpty() ? QByteArray() : " WHERE " + parts.join(" AND ");
}

} // namespace

// Failures go to lastError() only: the Reports page says so in its own place, with no box each
// time it is shown.

// Keyset paging over (RecordedAt, ProcessID), which an index holds in order (with the type in
// front for a type filter): a page costs alike wherever it lies in the list.
bool DatabaseManager::ListProcessPage(const ProcessListFilter &filter, const ProcessPageKey &after, int limit,
                                      QList<ProcessListRow> *rows, ProcessPageKey *next)
{
    QMutexLocker lock(&m_lock);
    rows->clear();
    QVariantList params;
    QByteArray where = whereOf(filter, &params);
    if (!after.isStart()) {
        where += where.isEmpty() ? " WHERE " : " AND ";
        where += "(RecordedAt < ? OR (RecordedAt = ? AND ProcessID < ?))";
        params << after.recordedAt << after.recordedAt << after.processId;
    }
    params << qBound(1, limit, 10000);
    const QByteArray sql = QByteArray("SELECT ") + kColumns + " FROM ProcessInfo" + where
                           + " ORDER BY RecordedAt DESC, ProcessID DESC LIMIT ?";
    QList<QStringList> found;
    if (!m_session.run(sql.constData(), params, Reconnect::AfterPause, Retry::Always, &found)) {
        return false;
    }
    for (const QStringList &r : std::as_const(found))
        rows->append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6),
                      r.value(7), r.value(8), r.value(9), r.value(10)});
    if (!rows->isEmpty())
        *next = {rows->last().m_recordedAt, rows->last().m_processId};
    return true;
}

bool DatabaseManager::CountProcesses(const ProcessListFilter &filter, qint64 *count)
{
    QMutexLocker lock(&m_lock);
    QVariantList params;
    const QByteArray sql = "SELECT COUNT(*) FROM ProcessInfo" + whereOf(filter, &params);
    QList<QStringList> found;
    if (!m_session.run(sql.constData(), params, Reconnect::AfterPause, Retry::Always, &found)) {
        return false;
    }
    *count = found.value(0).value(0).toLongLong();
    return true;
}

bool DatabaseManager::StoredProcessDays(ProcessDateSpan *span)
{
    QMutexLocker lock(&m_lock);
    QList<QStringList> found;
    if (!m_session.run("SELECT DATE_FORMAT(MIN(RecordedAt), '%Y-%m-%d'), DATE_FORMAT(MAX(RecordedAt), '%Y-%m-%d')"
                       " FROM ProcessInfo",
                       {}, Reconnect::AfterPause, Retry::Always, &found)) {
        return false;
    }
    span->first = QDate::fromString(found.value(0).value(0), Qt::ISODate);
    span->last = QDate::fromString(found.value(0).value(1), Qt::ISODate);
    return true;
}
