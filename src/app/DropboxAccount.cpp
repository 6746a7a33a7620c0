/*
 * One mutex guards every access to a process-wide string.
 */
#include "app/DropboxAccount.h"

#include <QMutex>

namespace {
QMutex g_mutex;
QString g_address;
}

QString DropboxAccountAddress()
{
    QMutexLocker lock(&g_mutex);
    // Copied while the lock is held.
    return g_address;
}

void SetDropboxAccountAddress(const QString &address)
{
    QMutexLocker lock(&g_mutex);
    g_address = address;
}
