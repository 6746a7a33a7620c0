/*
 * Gives database tests a server to use, names for their databases, a plain client connection and a
 * collector for DatabaseManager's messages. ProcessDatabase ties these together: it takes the
 * address from fixtureServer(), connects through openDatabase() and begins one process record, and
 * its destructor drops the database over a RawConnection of its own.
 */
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <atomic>
#include <mysql.h>

QString recordsScratchDir()
{
    const QString dir = qEnvironmentVariable("KVF_TEST_TMP") + QStringLiteral("/records");
    QDir().mkpath(dir);
    return dir;
}

std::optional<TestServer> fixtureServer()
{
    QFile f(qEnvironmentVariable("KVF_TEST_TMP") + QStringLiteral("/records/mariadb.env"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QHash<QString, QString> v;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // Only the first "=" divides, so "KEY=a=b" keeps the value "a=b"; lines without a key are
        // skipped.
        const int eq = line.indexOf('=');
        if (eq > 0)
            v.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
    TestServer s{v.value("KVF_DB_HOST"), v.value("KVF_DB_PORT").toInt(), v.value("KVF_DB_USER"),
                 v.value("KVF_DB_PASSWORD")};
    // A missing or unreadable port has become 0 by now, and counts as no server.
    if (s.host.isEmpty() || s.port <= 0)
        return std::nullopt;
    return s;
}

QString uniqueDatabaseName(const char *tag)
{
    static std::atomic<int> counter{0};
    // Drawn once per test process, while the counter changes with each call: tag "log", process
    // 4711 and the number 0x12ab34 give "kvft_log_4711_0012ab34_1", then "..._2".
    static const quint32 run = QRandomGenerator::system()->generate();
    return QStringLiteral("kvft_%1_%2_%3_%4")
        .arg(QLatin1String(tag))
        .arg(QCoreApplication::applicationPid())
        .arg(run, 8, 16, QLatin1Char('0'))
        .arg(++counter);
}

DatabaseMessageSink MessageLog::sink()
{
    // The sink keeps a pointer to this log, so the log must outlive whoever holds the sink.
    return [this](const DatabaseMessage &m) {
        QMutexLocker l(&m_lock);
        m_messages.append(m);
    };
}

QList<DatabaseMessage> MessageLog::messages() const
{
    QMutexLocker l(&m_lock);
    return m_messages;
}

int MessageLog::count() const
{
    QMutexLocker l(&m_lock);
    return int(m_messages.size());
}

QStringList MessageLog::titles() const
{
    QMutexLocker l(&m_lock);
    QStringList t;
    for (const auto &m : m_messages)
        t << m.title;
    return t;
}

void MessageLog::clear()
{
    QMutexLocker l(&m_lock);
    m_messages.clear();
}

RawConnection::RawConnection(const TestServer &server, const QString &database)
{
    m_db = mysql_init(nullptr);
    // For the host "localhost" the client library would otherwise take the Unix socket and ignore
    // the port. The options count only when set before connecting.
    const unsigned int tcp = MYSQL_PROTOCOL_TCP;
    mysql_options(m_db, MYSQL_OPT_PROTOCOL, &tcp);
    mysql_options(m_db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const QByteArray db = database.toUtf8();
    if (!mysql_real_connect(m_db, server.host.toUtf8().constData(), server.user.toUtf8().constData(),
                            server.password.toUtf8().constData(), database.isEmpty() ? nullptr : db.constData(),
                            static_cast<unsigned int>(server.port), nullptr, 0)) {
        // The text belongs to the handle, so it is copied before the close. The null handle then
        // makes ok() false, and exec() and rows() return at once.
        m_error = QString::fromUtf8(mysql_error(m_db));
        mysql_close(m_db);
        m_db = nullptr;
    }
}

RawConnection::~RawConnection()
{
    if (m_db)
        mysql_close(m_db);
}

bool RawConnection::exec(const QString &sql)
{
    if (!m_db)
        return false;
    const QByteArray q = sql.toUtf8();
    if (mysql_real_query(m_db, q.constData(), static_cast<unsigned long>(q.size())) != 0) {
        m_error = QString::fromUtf8(mysql_error(m_db));
        return false;
    }
    // A result left unread would make the next statement on this connection fail.
    if (MYSQL_RES *r = mysql_store_result(m_db))
        mysql_free_result(r);
    return true;
}

QList<QStringList> RawConnection::rows(const QString &sql)
{
    QList<QStringList> out;
    if (!m_db)
        return out;
    const QByteArray q = sql.toUtf8();
    if (mysql_real_query(m_db, q.constData(), static_cast<unsigned long>(q.size())) != 0) {
        m_error = QString::fromUtf8(mysql_error(m_db));
        return out;
    }
    MYSQL_RES *r = mysql_store_result(m_db);
    // Also null for a statement that yields no rows by nature, such as an INSERT.
    if (!r)
        return out;
    const unsigned int n = mysql_num_fields(r);
    while (MYSQL_ROW row = mysql_fetch_row(r)) {
        unsigned long *len = mysql_fetch_lengths(r);
        QStringList l;
        for (unsigned int i = 0; i < n; ++i)
            l << (row[i] ? QString::fromUtf8(row[i], static_cast<qsizetype>(len[i])) : QString());
        out << l;
    }
    mysql_free_result(r);
    return out;
}

bool openDatabase(DatabaseManager &m, const TestServer &server, const QString &database)
{
    m.setTlsOptions({});
    m.setDatabaseName(database);
    m.Connect(server.host, server.user, server.password, server.port);
    return m.isConnected() && m.CreateDatabase(database) == 1;
}

ProcessDatabase::ProcessDatabase(const char *tag) : name(uniqueDatabaseName(tag))
{
    const auto s = fixtureServer();
    if (!s)
        return;
    server = *s;
    // log is declared before db and so destroyed after it, which keeps the sink valid for all of
    // db's life.
    db.setMessageSink(log.sink());
    if (!openDatabase(db, server, name))
        return;
    // id is set only when the record went in, so a return or failure before that leaves ok()
    // false. The number "1" gives "Local1".
    const QString number = db.UpdateNextProcessId();
    if (!number.isEmpty()
        && db.InsertProcessInfo(QStringLiteral("Local") + number, 0, 0, 0, QStringLiteral("May 01, 2024  08:00:00"),
                                {}, 2, 1, {}, 1))
        id = QStringLiteral("Local") + number;
}

ProcessDatabase::~ProcessDatabase()
{
    // The port is still 0 when no fixture server was found, and there is nothing to drop.
    if (server.port)
        RawConnection(server).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name));
}

QStringList otherConnections(RawConnection &raw, const QString &database)
{
    QStringList ids;
    for (const QStringList &row : raw.rows(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST"
                                                          " WHERE DB = '%1' AND ID <> CONNECTION_ID()").arg(database)))
        ids << row.value(0);
    return ids;
}
