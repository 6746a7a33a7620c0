/*
 * Hands out process numbers that stay unique across program instances, by inserting each one into
 * a table whose primary key decides between rival claimants. allocateLocalNumber() reads the
 * highest known number, claims the next and starts over if another claimant was faster.
 */
#include "records/ProcessNumbers.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUuid>

#include <mysqld_error.h>

namespace records {

QString newNumberOwner()
{
    // At most 60 characters of host name, the process id and a 36-character UUID fit the 128 of
    // the Owner column.
    return QSysInfo::machineHostName().left(60) + QLatin1Char('/')
           + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/')
           + QUuid::createUuid().toString(QUuid::WithoutBraces).left(36);
}

quint64 localNumber(const QString &id)
{
    if (!id.startsWith(QLatin1String("Local")) || id.size() == 5)
        return 0;
    bool ok = false;
    const quint64 n = id.mid(5).toULongLong(&ok);
    // "Local42" gives 42 and "Local4x" gives 0. The number parser accepts a leading '+', so that
    // is refused here.
    return ok && !id.mid(5).startsWith(QLatin1Char('+')) ? n : 0;
}

bool claimLocalNumber(Session &session, quint64 number, const QString &owner, Reconnect reconnect)
{
    // Not repeated once it may have reached the server: a second insert could meet its own row and
    // look like another's claim.
    return session.run("INSERT INTO LocalProcessNumbers (Number, Owner) VALUES (?, ?)",
                       {QVariant::fromValue(number), owner}, reconnect, Retry::BeforeExecute);
}

quint64 allocateLocalNumber(Session &session, const QString &owner, Reconnect reconnect)
{
    // The primary key of LocalProcessNumbers lets only one claimant have a number: the other
    // one tries the next.
    for (int round = 0; round < 100; ++round) {
        QList<QStringList> rows;
        // With 7 the highest claimed number and "Local12" stored, this gives 13; with both tables
        // empty, 1. COALESCE is needed because MAX over no rows is NULL, which would make GREATEST
        // NULL.
        if (!session.run("SELECT GREATEST("
                         " COALESCE((SELECT MAX(Number) FROM LocalProcessNumbers), 0),"
                         " COALESCE((SELECT MAX(CAST(SUBSTRING(ProcessID, 6) AS UNSIGNED)) FROM ProcessInfo"
                         "           WHERE ProcessID LIKE 'Local%'), 0)) + 1",
                         {}, reconnect, Retry::Always, &rows))
            return 0;
        if (rows.isEmpty()) {
            session.setError(0, QStringLiteral("no process number came back"));
            return 0;
        }
        const quint64 n = rows.first().value(0).toULongLong();
        if (claimLocalNumber(session, n, owner, reconnect))
            return n;
        // A duplicate means another claimant took n, so the next round reads the new maximum;
        // other errors would just repeat.
        if (session.errorNumber() != ER_DUP_ENTRY)
            return 0;
    }
    session.setError(0, QStringLiteral("no free process number"));
    return 0;
}

} // namespace records
