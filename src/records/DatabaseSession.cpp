/*
 * Holds one MySQL connection and runs statements on it, reconnecting when it is found lost. run()
 * and plain() share one path: ensureConnected() first, then one attempt, then reconnectForRetry()
 * decides whether a second and last attempt follows. The attempts leave their outcome in m_errno
 * and m_error, and the retry decision reads it from there, so an attempt must set the error before
 * it returns. The server values are kept apart from the handle, which lets connect() rebuild the
 * connection from them.
 */
#include "records/DatabaseSession.h"

#include "records/RecordsDiagnostics.h"
#include "records/SqlStatement.h"

#include <QHostAddress>

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <mutex>

namespace records {

namespace {

constexpr int kReconnectPauseMs = 10000;   // after a failed connect, quick failures for a while

bool isLocalHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

} // namespace

Session::Session()
{
    static std::once_flag once;
    // Initialising the client library is not thread-safe, so sessions created in several threads
    // must share this one call.
    std::call_once(once, [] { mysql_library_init(0, nullptr, nullptr); });
}

Session::~Session() { disconnect(); }

bool Session::isConnectionError(unsigned int e)
{
    switch (e) {
    case CR_CONNECTION_ERROR: case CR_CONN_HOST_ERROR: case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST: case CR_SERVER_LOST_EXTENDED: case CR_UNKNOWN_HOST:
    case ER_SERVER_SHUTDOWN: case ER_CONNECTION_KILLED: case 4031 /* idle timeout */:
        return true;
    // Number 0 (no error) and plain SQL errors such as a duplicate key end here, so they do not
    // lead to a reconnection.
    default:
        return false;
    }
}

void Session::setServer(const QString &host, const QString &user, const QString &password, int port)
{
    m_host = host;
    m_user = user;
    m_password = password;
    m_port = port;
    m_haveServer = true;
}

// The I/O timeout, the transaction flag and the failure timer are not copied; a session that needs
// a longer wait sets it itself, as PendingRename does.
void Session::copyServerOf(const Session &other)
{
    m_host = other.m_host;
    m_user = other.m_user;
    m_password = other.m_password;
    m_port = other.m_port;
    m_haveServer = other.m_haveServer;
    m_databaseName = other.m_databaseName;
    m_tls = other.m_tls;
    m_tlsSet = other.m_tlsSet;
    m_tlsSource = other.m_tlsSource;
}

void Session::forgetServer()
{
    disconnect();
    // The values stay stored, but without this flag ensureConnected() refuses to use them.
    m_haveServer = false;
}

void Session::setTls(const TlsOptions &options)
{
    m_tls = options;
    m_tlsSet = true;
}

void Session::setError(unsigned int number, const QString &text)
{
    m_errno = number;
    m_error = text;
}

void Session::disconnect()
{
    if (m_db)
        mysql_close(m_db);
    m_db = nullptr;
    m_connected = false;
}

bool Session::connect()
{
    // Frees the old handle, which the next line would otherwise overwrite and leak.
    disconnect();
    m_db = mysql_init(nullptr);
    if (!m_db) {
        setError(CR_OUT_OF_MEMORY, QStringLiteral("mysql_init() failed"));
        qCWarning(lcRecords, "mysql_init() failed");
        m_sinceFailedConnect.start();
        return false;
    }
    const unsigned int connectTimeout = 5, ioTimeout = m_ioTimeout;
    // With "localhost" the client library may otherwise choose a local socket and ignore the port.
    const unsigned int tcp = MYSQL_PROTOCOL_TCP;
    mysql_options(m_db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    mysql_options(m_db, MYSQL_OPT_PROTOCOL, &tcp);
    mysql_options(m_db, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_options(m_db, MYSQL_OPT_READ_TIMEOUT, &ioTimeout);
    mysql_options(m_db, MYSQL_OPT_WRITE_TIMEOUT, &ioTimeout);
    if (!isLocalHost(m_host)) {
        // The source is asked once: setTls() sets m_tlsSet, so later connections reuse the answer.
        if (!m_tlsSet && m_tlsSource)
            setTls(m_tlsSource());
        if (m_tls.enabled) {
            const my_bool on = 1;
            mysql_options(m_db, MYSQL_OPT_SSL_ENFORCE, &on);
            mysql_options(m_db, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
            if (!m_tls.caFile.isEmpty())
                mysql_options(m_db, MYSQL_OPT_SSL_CA, m_tls.caFile.toLocal8Bit().constData());
        }
    }
    // Named copies keep the UTF-8 bytes alive while the connect call uses their pointers.
    const QByteArray host = m_host.toUtf8(), user = m_user.toUtf8(), pw = m_password.toUtf8();
    if (!mysql_real_connect(m_db, host.constData(), user.constData(), pw.constData(), nullptr,
                            static_cast<unsigned int>(m_port), nullptr, 0)) {
        // The error belongs to the handle, so it is read before disconnect() closes it.
        setError(mysql_errno(m_db), QString::fromUtf8(mysql_error(m_db)));
        qCWarning(lcRecords).noquote() << "MySQL connection failed:" << m_error;
        disconnect();
        m_sinceFailedConnect.start();
        return false;
    }
    m_connected = true;
    ++m_connections;
    m_sinceFailedConnect.invalidate();
    // Selected separately from the connect call, so that a missing database leaves a usable
    // connection on which it can be created.
    if (mysql_select_db(m_db, m_databaseName.toUtf8().constData()) != 0) {
        setError(mysql_errno(m_db), QString::fromUtf8(mysql_error(m_db)));
        // A database not made yet is the first start's normal way (it is created next).
        if (m_errno == ER_BAD_DB_ERROR)
            qCDebug(lcRecords).noquote() << "mysql_select_db failed:" << m_error;
        else
            qCWarning(lcRecords).noquote() << "mysql_select_db failed:" << m_error;
        return false;
    }
    setError(0, {});
    return true;
}

bool Session::ensureConnected(Reconnect reconnect)
{
    if (m_connected && m_db)
        return true;
    if (!m_haveServer) {
        setError(CR_SERVER_GONE_ERROR, QStringLiteral("not connected to a database server"));
        return false;
    }
    // After a failure at 0 ms, a call at 4000 ms is refused without touching the network, and one
    // at 12000 ms tries again. Reconnect::Now skips this check.
    if (reconnect == Reconnect::AfterPause && m_sinceFailedConnect.isValid()
        && m_sinceFailedConnect.elapsed() < kReconnectPauseMs) {
        setError(CR_CONN_HOST_ERROR, QStringLiteral("the database server is not reachable"));
        return false;
    }
    // The result of connect() is ignored on purpose: it is also false when just the database
    // selection failed, and the connection is up then.
    connect();
    return m_connected;
}

bool Session::attemptPlain(const char *sql, bool *executed)
{
    *executed = true;   // a lost connection does not tell whether the statement reached the server
    if (mysql_query(m_db, sql) != 0) {
        setError(mysql_errno(m_db), QString::fromUtf8(mysql_error(m_db)));
        return false;
    }
    // A result left unread would make the next statement on this connection fail as out of sync.
    if (MYSQL_RES *r = mysql_store_result(m_db))
        mysql_free_result(r);
    setError(0, {});
    return true;
}

bool Session::plain(const char *sql, Reconnect reconnect, Retry retry)
{
    if (!ensureConnected(reconnect))
        return false;
    bool executed = false;
    if (attemptPlain(sql, &executed))
        return true;
    // attemptPlain() reports every statement as executed, so here just Retry::Always leads to a
    // second run; BeforeExecute acts like Never.
    return reconnectForRetry(retry, executed) && attemptPlain(sql, &executed);
}

bool Session::attempt(const char *sql, const QVariantList &params, QList<QStringList> *rows, bool *executed)
{
    // A prepared statement belongs to its connection, so each attempt prepares its own. It is
    // destroyed on return, before reconnectForRetry() closes the handle.
    SqlStatement st(m_db, sql);
    if (!st.prepared()) {
        setError(st.errorNumber(), st.errorText());
        return false;
    }
    *executed = true;
    // A connection lost while fetching also counts as executed, since the statement has already
    // run by then.
    if (!st.execute(params) || (rows && !st.fetchAll(rows))) {
        setError(st.errorNumber(), st.errorText());
        return false;
    }
    setError(0, {});
    return true;
}

// Always when it failed before it ran, after it ran only when it may safely run twice.
bool Session::reconnectForRetry(Retry retry, bool executed)
{
    if (!connectionLost())
        return false;
    // Done even when no retry follows, so that the next ensureConnected() sees the loss and
    // connects anew.
    disconnect();
    // The server rolls an open transaction back when its connection ends; a statement repeated on
    // a new one would run without those before it.
    if (m_inTransaction || retry == Retry::Never || (executed && retry != Retry::Always))
        return false;
    // False also when the database cannot be selected, so the statement is not repeated without
    // its database.
    return connect();
}

bool Session::run(const char *sql, const QVariantList &params, Reconnect reconnect, Retry retry,
                  QList<QStringList> *rows)
{
    if (!ensureConnected(reconnect))
        return false;
    bool executed = false;
    if (attempt(sql, params, rows, &executed))
        return true;
    return reconnectForRetry(retry, executed) && attempt(sql, params, rows, &executed);
}

} // namespace records
