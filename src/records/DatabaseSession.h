#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

struct st_mysql;

namespace records {

// TLS to the server with verification of its certificate. Never used for the local host.
struct TlsOptions {
    bool enabled = false;
    QString caFile;       // "" = the system's trusted authorities
};

// Whether a statement may connect again when the connection is found lost, or was lost a
// moment ago.
enum class Reconnect {
    Now,          // at once, also right after a failed attempt
    AfterPause,   // not for a while after a failed attempt (a dead server costs one wait, not
                  // one per statement): for statements that come by the thousand, and reads
};

// Whether a statement that met a lost connection runs once more on a new one.
enum class Retry {
    Never,           // inside a transaction
    BeforeExecute,   // only when it had not reached the server
    Always,          // also after it ran: it may safely run twice
};

// The connection to the records server: connects with the remembered values, takes a lost
// connection up again and runs statements with every value bound. Not thread-safe: its owner
// serialises the calls. Every statement goes through ensureConnected.
class Session {
public:
    Session();
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Remembered for reconnections; forgetServer() also disconnects.
    void setServer(const QString &host, const QString &user, const QString &password, int port);
    void forgetServer();
    // The server, account, database and TLS choice of another session (not its connection).
    void copyServerOf(const Session &other);
    // How long a read or write may wait on the server (seconds; from the next connection).
    void setIoTimeout(unsigned int seconds) { m_ioTimeout = seconds; }
    void setDatabaseName(const QString &name) { m_databaseName = name; }   // selected at each connection
    QString databaseName() const { return m_databaseName; }
    void setTls(const TlsOptions &options);
    // Asked at the first connection to another host when no options were set.
    void setTlsSource(std::function<TlsOptions()> source) { m_tlsSource = std::move(source); }

    // Connects now (dropping a connection it had), then selects the database. A failed
    // selection leaves the connection up.
    bool connect();
    bool connected() const { return m_connected; }
    // Counts the connections made: a change tells that the server session was a new one.
    quint64 connectionCount() const { return m_connections; }
    void disconnect();
    // true when connected or connected again as the policy allows.
    bool ensureConnected(Reconnect reconnect);

    // One statement with bound values (rows: the results as texts). A lost connection is
    // taken up again and the statement run once more as retry allows.
    bool run(const char *sql, const QVariantList &params, Reconnect reconnect, Retry retry,
             QList<QStringList> *rows = nullptr);
    // A statement without values (and without results), taken up again as retry allows.
    bool plain(const char *sql, Reconnect reconnect, Retry retry);
    // Inside a transaction no statement runs again on a new connection.
    void setInTransaction(bool inTransaction) { m_inTransaction = inTransaction; }

    unsigned int errorNumber() const { return m_errno; }
    QString errorText() const { return m_error; }
    void setError(unsigned int number, const QString &text);
    bool connectionLost() const { return isConnectionError(m_errno); }   // the last error was one
    static bool isConnectionError(unsigned int number);

private:
    bool attempt(const char *sql, const QVariantList &params, QList<QStringList> *rows, bool *executed);
    bool attemptPlain(const char *sql, bool *executed);
    // After a failed attempt: whether a new connection was made to run it again.
    bool reconnectForRetry(Retry retry, bool executed);

    st_mysql *m_db = nullptr;
    bool m_connected = false;
    quint64 m_connections = 0;
    bool m_haveServer = false;
    bool m_inTransaction = false;
    QString m_host, m_user, m_password, m_databaseName;
    int m_port = 0;
    unsigned int m_ioTimeout = 30;
    TlsOptions m_tls;
    bool m_tlsSet = false;
    std::function<TlsOptions()> m_tlsSource;
    QElapsedTimer m_sinceFailedConnect;   // reconnections wait a while after a failure

    unsigned int m_errno = 0;
    QString m_error;
};

} // namespace records
