/*
 * Sets up and guards the one database session that the manager's other methods use, and keeps
 * track of whether the current process's records were stored. The public methods that touch the
 * session or the process state take m_lock first; it is recursive, so one can call another, as
 * CreateDatabase does with CreateTables. The expected order is Connect, then CreateDatabase, which
 * selects the database, creates the tables and marks interrupted processes. Messages for the user
 * go through report, which picks the installed sink or the default display.
 */
#include "records/DatabaseManager.h"

#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "records/DatabaseSchema.h"
#include "records/PasswordDigest.h"
#include "records/ProcessNumbers.h"
#include "records/RecordsDiagnostics.h"

#include <QMutexLocker>
#include <QRegularExpression>

#include <mysqld_error.h>

using records::Reconnect;
using records::Retry;

namespace {

const QString kInvalidConfigTitle = QStringLiteral("Invalid Database Configuration");
const QString kNotSavedText = QStringLiteral(
    "Database configuration is not valid. Erasure details will not be saved in the database.\n"
    "Erasure report will not be generated.");

// Trims first, so a name of spaces only also becomes the default name.
QString orDefaultName(const QString &name)
{
    const QString n = name.trimmed();
    return n.isEmpty() ? QString::fromLatin1(DatabaseManager::kDefaultDatabaseName) : n;
}

} // namespace

DatabaseManager::DatabaseManager() : m_owner(records::newNumberOwner())
{
    // Set here so that Connect has a database name to select even if setDatabaseName was not
    // called before.
    m_session.setDatabaseName(QString::fromLatin1(kDefaultDatabaseName));
    m_session.setTlsSource(&DatabaseManager::tlsOptionsFromSettings);
}

DatabaseManager::~DatabaseManager() = default;

// The pattern is compiled once and shared by later calls. Hyphens, spaces, quotes and non-ASCII
// letters do not match, which lets CreateDatabase put the name between backticks.
bool DatabaseManager::isValidDatabaseName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    return re.match(name).hasMatch();
}

// ---------------------------------------------------------------- settings

void DatabaseManager::setDatabaseName(const QString &name)
{
    QMutexLocker lock(&m_lock);
    m_session.setDatabaseName(orDefaultName(name));
}

QString DatabaseManager::databaseName() const
{
    QMutexLocker lock(&m_lock);
    return m_session.databaseName();
}

void DatabaseManager::setTlsOptions(const TlsOptions &options)
{
    QMutexLocker lock(&m_lock);
    m_session.setTls(options);
}

// Missing settings leave TLS off with an empty CA file. Any number other than 0 turns it on; a
// text that is not a number converts to 0 and counts as off. It uses no member state and needs no
// lock.
DatabaseManager::TlsOptions DatabaseManager::tlsOptionsFromSettings()
{
    platform::Settings s(settingskeys::userKey());
    TlsOptions t;
    t.enabled = s.value(QStringLiteral("DataBase Use TLS"), 0).toInt() != 0;
    t.caFile = s.value(QStringLiteral("DataBase TLS CA File")).toString();
    return t;
}

void DatabaseManager::setMessageSink(DatabaseMessageSink sink)
{
    QMutexLocker lock(&m_lock);
    m_sink = std::move(sink);
}

void DatabaseManager::setUnattended(bool unattended)
{
    QMutexLocker lock(&m_lock);
    m_unattended = unattended;
}

QString DatabaseManager::lastError() const
{
    QMutexLocker lock(&m_lock);
    return m_session.errorText();
}

// ---------------------------------------------------------------- connection

bool DatabaseManager::isConnected() const
{
    QMutexLocker lock(&m_lock);
    return m_session.connected();
}

void DatabaseManager::Disconnect()
{
    QMutexLocker lock(&m_lock);
    m_session.forgetServer();
}

int DatabaseManager::Connect(const QString &host, const QString &user, const QString &password, int port)
{
    QMutexLocker lock(&m_lock);
    // Stored before the attempt, so later reconnections have the values even when this first
    // connect fails.
    m_session.setServer(host, user, password, port);
    if (!m_session.connect())
        return 0;
    qCDebug(lcRecords, "Connected to MySQL successfully!");
    return 1;
}

int DatabaseManager::CreateDatabase(const QString &name)
{
    QMutexLocker lock(&m_lock);
    const QString n = orDefaultName(name);
    // Logs the session's error text and returns 0, so each failing step can return its result
    // directly. The error must be set in the session before the call.
    auto notCreated = [this](const char *what) {
        qCWarning(lcRecords).noquote() << QStringLiteral("%1: %2").arg(QLatin1String(what), m_session.errorText());
        return 0;
    };
    // The check runs on the trimmed name, before any statement is sent: "my-db" ends here, while
    // an empty name has already become the default. Past this point the name is plain ASCII, so
    // toLatin1 loses nothing.
    if (!isValidDatabaseName(n)) {
        m_session.setError(ER_WRONG_DB_NAME, QStringLiteral("invalid database name \"%1\": use only letters, digits "
                                                            "and \"_\", at most 64 characters").arg(name));
        return notCreated("Database Not Created");
    }
    // The name is a checked identifier; it cannot be bound as a value.
    const QByteArray create = "CREATE DATABASE IF NOT EXISTS `" + n.toLatin1()
                              + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci";
    // Both may run twice.
    if (!m_session.plain(create.constData(), Reconnect::Now, Retry::Always))
        return notCreated("Database Not Created");
    if (!m_session.plain(QByteArray("USE `" + n.toLatin1() + "`").constData(), Reconnect::Now, Retry::Always))
        return notCreated("Database Not Used");
    // Only after USE has succeeded: until then reconnections keep selecting the earlier database.
    // A failure in CreateTables below does not undo the change.
    m_session.setDatabaseName(n);
    if (CreateTables() != 1)
        return 0;
    // Must follow CreateTables, since it works on the process rows. Its outcome does not affect
    // the result.
    markInterruptedProcesses();
    return 1;
}

int DatabaseManager::CreateTables()
{
    QMutexLocker lock(&m_lock);
    // Tables come before indexes, because an index needs its table. The loop stops at the first
    // failure and leaves what was created so far; the next call runs through the whole list again.
    QList<records::schema::Table> statements = records::schema::tables();
    statements += records::schema::indexes();
    for (const auto &t : std::as_const(statements)) {
        if (!m_session.plain(t.createSql.constData(), Reconnect::Now, Retry::Always)) {   // IF NOT EXISTS
            qCWarning(lcRecords).noquote() << QStringLiteral("Table Not Created: %1: %2")
                                        .arg(QLatin1String(t.name), m_session.errorText());
            return 0;
        }
    }
    return 1;
}

// ---------------------------------------------------------------- messages and process context

void DatabaseManager::report(const DatabaseMessage &message)
{
    // An installed sink gets every message, also in an unattended run; m_unattended only matters
    // to the default display.
    if (m_sink)
        m_sink(message);
    else
        records::showDatabaseMessage(message, m_unattended);
}

void DatabaseManager::reportDatabaseError(DatabaseMessage::Kind kind, const QString &text)
{
    report({kind, QStringLiteral("Database Error"), text});
}

void DatabaseManager::notifyProcessNotSaved(const QString &reason)
{
    qCWarning(lcRecords).noquote() << "Erasure records not saved:" << reason;
    // Set on each failure, before the early return, because processRecordsStored depends on it.
    // The notice is shown once: if 500 files fail, the log gets 500 lines and the user one
    // message.
    m_process.notStored = true;
    if (m_process.noticeShown)
        return;
    // Set before report, so a sink that calls back into this object cannot trigger a second
    // notice.
    m_process.noticeShown = true;
    report({DatabaseMessage::Information, kInvalidConfigTitle, kNotSavedText});
}

bool DatabaseManager::processRecordsStored() const
{
    QMutexLocker lock(&m_lock);
    // Also false before a first process has begun, as inserted starts out false.
    return m_process.inserted && !m_process.notStored;
}

// Takes no lock itself, so the caller must hold m_lock. The stored id is trimmed already; trimming
// the argument makes " 12 " match "12".
bool DatabaseManager::isCurrentProcess(const QString &processId) const
{
    return m_process.inserted && m_process.processId == processId.trimmed();
}

// ---------------------------------------------------------------- password digest

QString DatabaseManager::passwordDigest(const QString &password) { return records::passwordDigest(password); }

bool DatabaseManager::verifyPasswordDigest(const QString &password, const QString &digest)
{
    return records::verifyPasswordDigest(password, digest);
}
