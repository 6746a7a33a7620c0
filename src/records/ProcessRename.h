#pragma once
#include "records/DatabaseSession.h"

#include <QByteArray>
#include <QString>

#include <thread>

namespace records {

// A process's rows moved to a new id in one transaction on a connection of its own, begun at
// once in a thread of its own, so that a caller's slow work (an upload) and the server's
// work overlap. Until finish() commits, nothing of it is visible: other connections read the
// rows under the old id as they were. Not finished, it is rolled back.
class PendingRename {
public:
    // `like`: the session whose server and database are used.
    PendingRename(const Session &like, const QString &oldId, const QString &newId, const char *childTable);
    ~PendingRename();
    PendingRename(const PendingRename &) = delete;
    PendingRename &operator=(const PendingRename &) = delete;

    // Waits for the statements, then commits (commit true) or rolls back. True once committed.
    bool finish(bool commit);
    QString errorText() const { return m_error; }

private:
    void run();

    Session m_session;
    QString m_oldId, m_newId;
    QByteArray m_childUpdate;
    bool m_changed = false;    // the statements ran, the transaction is open
    bool m_finished = false;
    QString m_error;
    std::thread m_thread;      // last: starts once the members are set
};

} // namespace records
