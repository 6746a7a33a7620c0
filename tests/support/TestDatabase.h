#pragma once
#include "records/DatabaseManager.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

struct st_mysql;

// The folder of the record tests' servers: $KVF_TEST_TMP/records. The fixture's cleanup stops
// every server whose data folder lies inside it, also when the test that started it crashed,
// so a test that starts a private server puts its data folder there.
QString recordsScratchDir();

// The server of the "mariadb" test fixture, from $KVF_TEST_TMP/records/mariadb.env.
struct TestServer {
    QString host;
    int port = 0;
    QString user;
    QString password;
};
std::optional<TestServer> fixtureServer();
// A database name of its own for one test, "kvft_..." (tests run in parallel on one server and
// every database they make there is named so; the random part keeps a reused process id from
// meeting a database left by an earlier run).
QString uniqueDatabaseName(const char *tag);

// Collects the messages of a DatabaseManager (thread-safe).
class MessageLog {
public:
    DatabaseMessageSink sink();
    QList<DatabaseMessage> messages() const;
    int count() const;
    QStringList titles() const;
    void clear();

private:
    mutable QMutex m_lock;
    QList<DatabaseMessage> m_messages;
};

// The value of the row labelled `label` among loaded labelled rows (process or user data);
// "<missing>" when there is none.
template <class Row>
QString labelledValue(const QList<Row> &rows, const QString &label)
{
    for (const Row &r : rows)
        if (r.m_label == label)
            return r.m_value;
    return QStringLiteral("<missing>");
}

// A plain client connection for checks that must not go through DatabaseManager.
class RawConnection {
public:
    RawConnection(const TestServer &server, const QString &database = {});
    ~RawConnection();
    bool ok() const { return m_db != nullptr; }
    bool exec(const QString &sql);                 // test-owned SQL only
    QList<QStringList> rows(const QString &sql);
    QString error() const { return m_error; }

private:
    st_mysql *m_db = nullptr;
    QString m_error;
};

// Connects m to the server and creates the database; QVERIFY-style checks in the caller.
bool openDatabase(DatabaseManager &m, const TestServer &server, const QString &database);
// The ids of the connections to the database other than raw's own.
QStringList otherConnections(RawConnection &raw, const QString &database);

// A database of its own on the fixture's server ("kvft_<tag>_..."), with the records of one
// process begun by db (messages to log); dropped at the end.
struct ProcessDatabase {
    explicit ProcessDatabase(const char *tag);
    ~ProcessDatabase();
    bool ok() const { return !id.isEmpty(); }

    TestServer server;
    MessageLog log;
    DatabaseManager db;
    QString name;
    QString id;   // "Local<n>"; "" when a step failed
};
