#include "platform/LocalDatabaseServer.h"

#include "platform/ProtectedData.h"
#include "platform/Settings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

const char *const kStateFile = "kvf-private.env";
const char *const kPrivateMarker = "DataBase Private Server";

QString findProgram(const QString &name)
{
    QString p = QStandardPaths::findExecutable(name);
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
    return p;
}

QString currentUserName()
{
    const QByteArray u = qgetenv("USER");
    if (getuid() == 0)
        return QStringLiteral("root");
    return u.isEmpty() ? QString::number(getuid()) : QString::fromLocal8Bit(u);
}

// 0: nothing listens, 1: something accepts connections.
bool portAnswers(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

bool portFree(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

int pickPort()
{
    for (int i = 0; i < 200; ++i) {
        const int p = 20000 + QRandomGenerator::global()->bounded(40000);
        if (portFree(p))
            return p;
    }
    return 0;
}

QHash<QString, QString> readState(const QString &dir)
{
    QHash<QString, QString> v;
    QFile f(dir + QLatin1Char('/') + QLatin1String(kStateFile));
    if (!f.open(QIODevice::ReadOnly))
        return v;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            v.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
    return v;
}

bool writeState(const LocalDatabaseServer::Info &i)
{
    QSaveFile f(i.dataDir + QLatin1Char('/') + QLatin1String(kStateFile));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QStringLiteral("KVF_DB_HOST=%1\nKVF_DB_PORT=%2\nKVF_DB_SOCKET=%3\nKVF_DB_USER=%4\nKVF_DB_PASSWORD=%5\n")
                .arg(i.host).arg(i.port).arg(i.socket, i.user, i.password).toUtf8());
    return f.commit();
}

qint64 serverPid(const QString &dir)
{
    QFile f(dir + QStringLiteral("/mariadbd.pid"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const qint64 pid = f.readAll().trimmed().toLongLong();
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return 0;
    QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmd.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray args = cmd.readAll();
    return args.split('\0').contains(QByteArray("--datadir=") + QFile::encodeName(dir)) ? pid : 0;
}

QString socketPath(const QString &dir)
{
    QString s = dir + QStringLiteral("/mysqld.sock");
    if (QFile::encodeName(s).size() > 100)   // unix socket paths are short
        s = QDir::tempPath() + QStringLiteral("/kvfdb-%1.sock").arg(qHash(dir), 0, 16);
    return s;
}

QString randomPassword()
{
    QByteArray b(18, '\0');
    for (char &c : b)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(b.toHex());
}

bool runSql(const LocalDatabaseServer::Info &i, const QString &sql, QString *error)
{
    QProcess p;
    p.start(findProgram(QStringLiteral("mariadb")),
            {QStringLiteral("--no-defaults"), QStringLiteral("--protocol=socket"),
             QStringLiteral("--socket=") + i.socket, QStringLiteral("-uroot")});
    if (!p.waitForStarted(10000)) {
        *error = QStringLiteral("the mariadb client could not be started");
        return false;
    }
    p.write(sql.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QStringLiteral("creating the account failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

QString LocalDatabaseServer::defaultDataDir()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/KestrovaFileEraser/mariadb");
}

std::optional<LocalDatabaseServer::Info> LocalDatabaseServer::running(const QString &dataDir)
{
    const QString dir = QDir(dataDir).absolutePath();
    const qint64 pid = serverPid(dir);
    const auto st = readState(dir);
    if (!pid || st.value(QStringLiteral("KVF_DB_PORT")).toInt() <= 0)
        return std::nullopt;
    Info i;
    i.dataDir = dir;
    i.pid = pid;
    i.port = st.value(QStringLiteral("KVF_DB_PORT")).toInt();
    i.socket = st.value(QStringLiteral("KVF_DB_SOCKET"));
    i.user = st.value(QStringLiteral("KVF_DB_USER"));
    i.password = st.value(QStringLiteral("KVF_DB_PASSWORD"));
    if (!portAnswers(i.port))
        return std::nullopt;
    return i;
}

std::optional<LocalDatabaseServer::Info> LocalDatabaseServer::ensureRunning(const QString &dataDir, int port,
                                                                            QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    const QString dir = QDir(dataDir).absolutePath();
    if (auto i = running(dir))
        return i;
    if (!QDir().mkpath(dir)) {
        err = QStringLiteral("cannot create %1").arg(dir);
        return std::nullopt;
    }
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString mariadbd = findProgram(QStringLiteral("mariadbd"));
    const QString installDb = findProgram(QStringLiteral("mariadb-install-db"));
    if (mariadbd.isEmpty() || installDb.isEmpty() || findProgram(QStringLiteral("mariadb")).isEmpty()) {
        err = QStringLiteral("the MariaDB server is not installed (Debian package mariadb-server)");
        return std::nullopt;
    }
    const QString user = currentUserName();
    if (!QFileInfo::exists(dir + QStringLiteral("/mysql"))) {
        QProcess p;
        p.setStandardOutputFile(dir + QStringLiteral("/install.log"));
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(installDb, {QStringLiteral("--no-defaults"), QStringLiteral("--auth-root-authentication-method=normal"),
                            QStringLiteral("--skip-test-db"), QStringLiteral("--skip-name-resolve"),
                            QStringLiteral("--datadir=") + dir, QStringLiteral("--user=") + user});
        if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            err = QStringLiteral("mariadb-install-db failed (see %1/install.log)").arg(dir);
            return std::nullopt;
        }
    }
    const auto state = readState(dir);
    Info info;
    info.dataDir = dir;
    info.socket = socketPath(dir);
    info.user = state.value(QStringLiteral("KVF_DB_USER"), QStringLiteral("kvf"));
    info.password = state.value(QStringLiteral("KVF_DB_PASSWORD"));
    if (info.password.isEmpty())
        info.password = randomPassword();
    const int lastPort = state.value(QStringLiteral("KVF_DB_PORT")).toInt();
    const QString log = dir + QStringLiteral("/mariadbd.log");
    for (int attempt = 0; attempt < 10 && !info.pid; ++attempt) {
        info.port = port > 0 ? port : (attempt == 0 && lastPort > 0 && portFree(lastPort) ? lastPort : pickPort());
        if (info.port <= 0) {
            err = QStringLiteral("no free port");
            return std::nullopt;
        }
        QFile::remove(dir + QStringLiteral("/mariadbd.pid"));
        QFile::remove(log);
        QProcess p;
        p.setProgram(mariadbd);
        p.setArguments({QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + dir,
                        QStringLiteral("--user=") + user, QStringLiteral("--skip-networking=0"),
                        QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--port=%1").arg(info.port),
                        QStringLiteral("--socket=") + info.socket,
                        QStringLiteral("--pid-file=") + dir + QStringLiteral("/mariadbd.pid"),
                        QStringLiteral("--log-error=") + log, QStringLiteral("--skip-name-resolve"),
                        QStringLiteral("--innodb-buffer-pool-size=16M"), QStringLiteral("--innodb-log-file-size=16M"),
                        QStringLiteral("--max-connections=200"), QStringLiteral("--character-set-server=utf8mb4"),
                        QStringLiteral("--collation-server=utf8mb4_unicode_ci")});
        p.setStandardInputFile(QProcess::nullDevice());
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        qint64 started = 0;
        if (!p.startDetached(&started)) {
            err = QStringLiteral("mariadbd could not be started");
            return std::nullopt;
        }
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (::kill(static_cast<pid_t>(started), 0) != 0)
                break;                                   // ended: port taken or a failure
            if (serverPid(dir) && portAnswers(info.port)) {
                info.pid = serverPid(dir);
                break;
            }
            QThread::msleep(100);
        }
        if (info.pid)
            break;
        QFile lf(log);
        const QByteArray text = lf.open(QIODevice::ReadOnly) ? lf.readAll() : QByteArray();
        if (!text.contains("Address already in use") || port > 0) {
            ::kill(static_cast<pid_t>(started), SIGKILL);
            err = QStringLiteral("mariadbd did not start (see %1)").arg(log);
            return std::nullopt;
        }
    }
    if (!info.pid) {
        err = QStringLiteral("mariadbd found no free port");
        return std::nullopt;
    }
    const QString u = info.user, pw = info.password;
    QString sql;
    for (const char *host : {"127.0.0.1", "localhost"})
        sql += QStringLiteral("CREATE USER IF NOT EXISTS '%1'@'%2' IDENTIFIED BY '%3';\n"
                              "ALTER USER '%1'@'%2' IDENTIFIED BY '%3';\n"
                              "GRANT ALL PRIVILEGES ON *.* TO '%1'@'%2';\n")
                   .arg(u, QLatin1String(host), pw);
    sql += QStringLiteral("DELETE FROM mysql.global_priv WHERE User='' OR (User='root' AND Host<>'localhost');\n"
                          "FLUSH PRIVILEGES;\n");
    if (!runSql(info, sql, &err) || !writeState(info)) {
        if (err.isEmpty())
            err = QStringLiteral("cannot write %1/%2").arg(dir, QLatin1String(kStateFile));
        return std::nullopt;
    }
    return info;
}

bool LocalDatabaseServer::stop(const QString &dataDir, int timeoutMs)
{
    const QString dir = QDir(dataDir).absolutePath();
    const qint64 pid = serverPid(dir);
    if (!pid)
        return true;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && ::kill(static_cast<pid_t>(pid), 0) == 0)
        QThread::msleep(50);
    if (::kill(static_cast<pid_t>(pid), 0) == 0)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    QFile::remove(dir + QStringLiteral("/mariadbd.pid"));
    return true;
}

bool LocalDatabaseServer::configureUserSettings(const QString &userSettingsKey, QString *error)
{
    Settings s(userSettingsKey);
    const QString host = s.value(QStringLiteral("DataBase Host Id")).toString();
    const QString user = s.value(QStringLiteral("DataBase UserName")).toString();
    const QString storedPw = s.value(QStringLiteral("DataBase Password")).toString();
    const int port = s.value(QStringLiteral("DataBase Port No"), 1).toInt();
    const bool ours = s.value(QLatin1String(kPrivateMarker), 0).toInt() == 1;
    const bool complete = !host.isEmpty() && !user.isEmpty() && !storedPw.isEmpty() && port != 0;
    if (complete && !ours)
        return true;                       // the user's own server
    const auto info = ensureRunning(defaultDataDir(), 0, error);
    if (!info)
        return false;
    s.setValue(QStringLiteral("DataBase Host Id"), info->host);
    s.setValue(QStringLiteral("DataBase UserName"), info->user);
    s.setValue(QStringLiteral("DataBase Password"), secrets::protect(info->password));
    s.setValue(QStringLiteral("DataBase Port No"), info->port);
    if (s.value(QStringLiteral("DataBase Name")).toString().trimmed().isEmpty())
        s.setValue(QStringLiteral("DataBase Name"), QStringLiteral("KestrovaFileDB"));
    s.setValue(QLatin1String(kPrivateMarker), 1);
    return true;
}

} // namespace platform
