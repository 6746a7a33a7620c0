#include "records/ProcessRename.h"

#include "records/RecordsDiagnostics.h"

namespace records {

namespace {
// A million rows take the server well over the ordinary read wait; a dead server still ends
// the wait.
constexpr unsigned int kRenameIoTimeout = 900;
} // namespace

PendingRename::PendingRename(const Session &like, const QString &oldId, const QString &newId, const char *childTable)
    : m_oldId(oldId.trimmed()), m_newId(newId.trimmed()),
      m_childUpdate(QByteArray("UPDATE ") + childTable + " SET ProcessID = ? WHERE ProcessID = ?")
{
    m_session.copyServerOf(like);
    m_session.setIoTimeout(kRenameIoTimeout);
    m_thread = std::thread([this] { run(); });
}

PendingRename::~PendingRename() { finish(false); }

void PendingRename::run()
{
    if (m_newId.isEmpty()) {
        m_error = QStringLiteral("The new process ID is empty.");
        return;
    }
    if (!m_session.connect() || !m_session.plain("START TRANSACTION", Reconnect::Now, Retry::Never)) {
        m_error = m_session.errorText();
        return;
    }
    m_session.setInTransaction(true);
    const QVariantList ids{m_newId, m_oldId};
    bool ok = true;
    // The child rows follow the process row through their foreign keys; the named table is
    // updated as well for older layouts.
    for (const char *sql : {"UPDATE ProcessInfo SET ProcessID = ?, SendData = '1' WHERE ProcessID = ?",
                            m_childUpdate.constData(), "UPDATE KestrovaUserData SET ProcessID = ? WHERE ProcessID = ?"})
        ok = ok && m_session.run(sql, ids, Reconnect::Now, Retry::Never);
    m_changed = ok;
    if (!ok)
        m_error = m_session.errorText();
}

bool PendingRename::finish(bool commit)
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_finished)
        return false;
    m_finished = true;
    if (commit && m_changed && m_session.plain("COMMIT", Reconnect::Now, Retry::Never)) {
        m_session.disconnect();
        return true;
    }
    if (commit && m_error.isEmpty())
        m_error = m_session.errorText();
    if (m_session.connected())
        m_session.plain("ROLLBACK", Reconnect::Now, Retry::Never);
    m_session.disconnect();   // a connection that ends takes its open transaction back too
    if (commit)
        qCWarning(lcRecords).noquote() << "process rename failed:" << m_error;
    return false;
}

} // namespace records
