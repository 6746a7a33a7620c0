#pragma once
#include "records/DatabaseSession.h"

#include <QString>

// "Local" process numbers: every number handed out is claimed in LocalProcessNumbers, so no
// two processes (also of two program instances on one server) get the same one and a number
// is never reused.
namespace records {

// Names one claimant (host, process and a random part).
QString newNumberOwner();

// "Local" followed by digits only: the number, else 0.
quint64 localNumber(const QString &processId);

// Claims number for owner; false with the session's error (ER_DUP_ENTRY: another has it).
bool claimLocalNumber(Session &session, quint64 number, const QString &owner, Reconnect reconnect);

// Claims the next number, above every number handed out and every "Local" id stored.
// 0 on failure, with the session's error.
quint64 allocateLocalNumber(Session &session, const QString &owner, Reconnect reconnect);

} // namespace records
