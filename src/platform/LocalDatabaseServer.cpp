#include "platform/LocalDatabaseServer.h"

#include "platform/LockFile.h"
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
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

const char *const kStateFile = "kvf-private.env";
const char *const kPrivateMarker = "DataBase Private Server";
// A starting server deletes every "#sql*" file in its tmpdir: with a shared /tmp it would
// destroy the work tables of every other server (and of a parallel mariadb-install-db).
const char *const kTmpDir = "kvf-tmp";
const char *const kStagingDir = "kvf-install";
const char *const kLockFile = "kvf-start.lock";
constexpr int kStartTimeoutMs = 180000;   // a server that ends during start is noticed at once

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

// Runs connect or bind on a fresh socket for 127.0.0.1:port.
template <typename Call> bool onLoopbackPort(int port, Call call)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = call(fd, reinterpret_cast<sockaddr *>(&a), socklen_t(sizeof a)) == 0;
    ::close(fd);
    return ok;
}

// Something accepts connections on the port.
bool portAnswers(int port) { return onLoopbackPort(port, ::connect); }

bool portFree(int port) { return onLoopbackPort(port, ::bind); }

// Ports are taken outside the kernel's range for outgoing connections: a client socket of
// another program cannot take the port between the choice and the bind, or before a restart.
int pickPort()
{
    int lo = 32768, hi = 60999;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> v = range.readAll().simplified().split(' ');
        if (v.size() == 2 && v[0].toInt() > 0 && v[1].toInt() >= v[0].toInt()) {
            lo = v[0].toInt();
            hi = v[1].toInt();
        }
    }
    int base = 20000, span = 40000;
    if (lo > 12000) {
        base = 10000;
        span = lo - 10000;
    } else if (hi < 63000) {
        base = hi + 1;
        span = 65535 - hi;
    }
    for (int i = 0; i < 200; ++i) {
        const int p = base + QRandomGenerator::global()->bounded(span);
        if (portFree(p))
            return p;
    }
    return 0;
}

// A process that ended but was not reaped yet (a zombie) does not run any more.
bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = f.readAll();
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return false;
    const char state = stat.at(close + 2);
    return state != 'Z' && state != 'X';
}

// Something listens on the unix socket: only the server of this folder can.
bool socketAnswers(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    sockaddr_un a{};
    if (p.size() >= qsizetype(sizeof a.sun_path))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// The error lines of a server log (else its last lines), for the message of a failed start.
QString logTail(const QString &path, int lines = 5)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> all = f.readAll().trimmed().split('\n');
    QList<QByteArray> errors;
    for (const QByteArray &l : all)
        if (l.contains("[ERROR]") || l.contains("got signal"))
            errors << l;
    QList<QByteArray> l = errors.isEmpty() ? all : errors;
    if (l.size() > lines)
        l = l.mid(l.size() - lines);
    return QString::fromLocal8Bit(l.join('\n'));
}

// One start or stop of a folder at a time (an interactive and a scheduled run at once).
LockFile folderLock(const QString &dir) { return LockFile(dir + QLatin1Char('/') + QLatin1String(kLockFile)); }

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
    if (!processAlive(pid))
        return 0;
    QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmd.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray args = cmd.readAll();
    return args.split('\0').contains(QByteArray("--datadir=") + QFile::encodeName(dir)) ? pid : 0;
}

// Unix socket paths are short (108 bytes): a long folder gets a private folder (0700) of its
// own in the temporary folder, removed when the server stops.
QString socketPath(const QString &dir)
{
    const QString s = dir + QStringLiteral("/mysqld.sock");
    if (QFile::encodeName(s).size() <= 100)
        return s;
    QByteArray templ = QFile::encodeName(QDir::tempPath() + QStringLiteral("/kvfdb.XXXXXX"));
    if (!::mkdtemp(templ.data()))
        return {};
    return QFile::decodeName(templ) + QStringLiteral("/mysqld.sock");
}

void dropSocketDir(const QString &socket)
{
    const QFileInfo dir(QFileInfo(socket).absolutePath());
    // "kvfdb.XXXXXX" (checked by hand: this also runs at exit, when a pattern may be unusable)
    const QString name = dir.fileName();
    bool ours = name.size() == 12 && name.startsWith(QLatin1String("kvfdb."));
    for (qsizetype i = 6; ours && i < name.size(); ++i)
        ours = name[i].isLetterOrNumber() && name[i].unicode() < 128;
    if (socket.isEmpty() || !ours || dir.ownerId() != ::getuid())
        return;
    QDir(dir.absoluteFilePath()).removeRecursively();
}

// A folder of the user alone, made when missing.
bool makePrivateDir(const QString &path, QString &err)
{
    if (!QDir().mkpath(path)) {
        err = QStringLiteral("cannot create %1").arg(path);
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// The system tables are made in a folder of their own and moved in when complete ("mysql"
// last): a folder with "mysql" is fully initialised, an interrupted run leaves only the
// staging folder, which the next start discards.
bool installSystemTables(const QString &dir, const QString &installDb, const QString &user, QString &err)
{
    const QString staging = dir + QLatin1Char('/') + QLatin1String(kStagingDir);
    const QString log = dir + QStringLiteral("/install.log");
    QDir(staging).removeRecursively();
    if (!makePrivateDir(staging, err))
        return false;
    // The installer makes root accounts without a password, also for 127.0.0.1 and ::1: they
    // go before the server ever listens, so root answers on the (private) socket only.
    const QString closeRoot = dir + QStringLiteral("/kvf-install.sql");
    {
        QFile sql(closeRoot);
        if (!sql.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || sql.write("DELETE FROM mysql.global_priv WHERE User='' OR (User='root' AND Host<>'localhost');\n") < 0) {
            err = QStringLiteral("cannot write %1").arg(closeRoot);
            return false;
        }
    }
    QProcess p;
    p.setStandardOutputFile(log);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(installDb, {QStringLiteral("--no-defaults"), QStringLiteral("--auth-root-authentication-method=normal"),
                        QStringLiteral("--skip-test-db"), QStringLiteral("--skip-name-resolve"),
                        QStringLiteral("--datadir=") + staging,
                        QStringLiteral("--tmpdir=") + dir + QLatin1Char('/') + QLatin1String(kTmpDir),
                        QStringLiteral("--extra-file=") + closeRoot, QStringLiteral("--user=") + user});
    const bool installed =
        p.waitForFinished(kStartTimeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    QFile::remove(closeRoot);
    if (!installed) {
        p.kill();
        p.waitForFinished(5000);
        err = QStringLiteral("mariadb-install-db failed (see %1): %2").arg(log, logTail(log));
        return false;
    }
    QDir from(staging);
    QStringList entries = from.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("mysql"));
    entries.append(QStringLiteral("mysql"));
    for (const QString &e : entries) {
        const QString target = dir + QLatin1Char('/') + e;
        if (QFileInfo(target).isDir())
            QDir(target).removeRecursively();
        else
            QFile::remove(target);
        if (!QFile::rename(from.filePath(e), target)) {
            err = QStringLiteral("cannot move %1 to %2").arg(from.filePath(e), target);
            return false;
        }
    }
    from.rmdir(staging);
    return true;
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

// ---- the three steps of a start ----

// The programs are there, the server's temporary folder and system tables exist, and what a
// killed server left is gone. *mariadbd: the server program.
bool prepareFolder(const QString &dir, QString *mariadbd, QString &err)
{
    *mariadbd = findProgram(QStringLiteral("mariadbd"));
    const QString installDb = findProgram(QStringLiteral("mariadb-install-db"));
    if (mariadbd->isEmpty() || installDb.isEmpty() || findProgram(QStringLiteral("mariadb")).isEmpty()) {
        err = QStringLiteral("the MariaDB server is not installed (Debian package mariadb-server)");
        return false;
    }
    if (!makePrivateDir(dir + QLatin1Char('/') + QLatin1String(kTmpDir), err))
        return false;
    if (!QFileInfo::exists(dir + QStringLiteral("/mysql")) && !installSystemTables(dir, installDb, currentUserName(), err))
        return false;
    if (!serverPid(dir))
        dropSocketDir(readState(dir).value(QStringLiteral("KVF_DB_SOCKET")));   // of a server that was killed
    return true;
}

enum class Launch { Ready, PortTaken, Failed };

// Starts the server of info->dataDir on info->port and waits until its own socket answers
// (another server that holds the port cannot); Ready sets info->pid.
Launch launchServer(const QString &mariadbd, LocalDatabaseServer::Info *info, QString &err)
{
    const QString dir = info->dataDir;
    const QString log = dir + QStringLiteral("/mariadbd.log");
    const QString pidFile = dir + QStringLiteral("/mariadbd.pid");
    QFile::remove(pidFile);
    QFile::remove(log);
    QProcess p;
    p.setProgram(mariadbd);
    p.setArguments({QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + dir,
                    QStringLiteral("--user=") + currentUserName(), QStringLiteral("--skip-networking=0"),
                    QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--port=%1").arg(info->port),
                    QStringLiteral("--socket=") + info->socket, QStringLiteral("--pid-file=") + pidFile,
                    QStringLiteral("--log-error=") + log, QStringLiteral("--skip-name-resolve"),
                    QStringLiteral("--tmpdir=") + dir + QLatin1Char('/') + QLatin1String(kTmpDir),
                    QStringLiteral("--ignore-db-dirs=") + QLatin1String(kTmpDir),
                    QStringLiteral("--ignore-db-dirs=") + QLatin1String(kStagingDir),
                    QStringLiteral("--innodb-buffer-pool-size=16M"), QStringLiteral("--innodb-log-file-size=16M"),
                    QStringLiteral("--max-connections=200"), QStringLiteral("--character-set-server=utf8mb4"),
                    QStringLiteral("--collation-server=utf8mb4_unicode_ci")});
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    qint64 started = 0;
    if (!p.startDetached(&started)) {
        err = QStringLiteral("mariadbd could not be started");
        return Launch::Failed;
    }
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (!processAlive(started)) {                    // port taken or a failure
            err = QStringLiteral("mariadbd did not start (see %1): %2").arg(log, logTail(log));
            QFile lf(log);
            const bool portTaken = lf.open(QIODevice::ReadOnly) && lf.readAll().contains("Address already in use");
            return portTaken ? Launch::PortTaken : Launch::Failed;
        }
        if (socketAnswers(info->socket) && serverPid(dir) == started) {
            info->pid = started;
            return Launch::Ready;
        }
        QThread::msleep(100);
    }
    ::kill(static_cast<pid_t>(started), SIGKILL);
    err = QStringLiteral("mariadbd did not answer within %1 s (see %2)").arg(kStartTimeoutMs / 1000).arg(log);
    return Launch::Failed;
}

// Starts the server of dir: on port when it is given, else on the last port when it is free,
// else on a free one (another one when that is taken meanwhile). *info gets the server and
// the account it is to have.
bool startServer(const QString &dir, const QString &mariadbd, int port, LocalDatabaseServer::Info *info, QString &err)
{
    const auto state = readState(dir);
    info->dataDir = dir;
    info->socket = socketPath(dir);
    if (info->socket.isEmpty()) {
        err = QStringLiteral("cannot create a folder for the server's socket in %1").arg(QDir::tempPath());
        return false;
    }
    info->user = state.value(QStringLiteral("KVF_DB_USER"), QStringLiteral("kvf"));
    info->password = state.value(QStringLiteral("KVF_DB_PASSWORD"));
    if (info->password.isEmpty())
        info->password = randomPassword();
    const int lastPort = state.value(QStringLiteral("KVF_DB_PORT")).toInt();
    QString why;   // of the last attempt
    for (int attempt = 0; attempt < 10; ++attempt) {
        info->port = port > 0 ? port : (attempt == 0 && lastPort > 0 && portFree(lastPort) ? lastPort : pickPort());
        if (info->port <= 0) {
            why = QStringLiteral("no free port");
            break;
        }
        const Launch launch = launchServer(mariadbd, info, why);
        if (launch == Launch::Ready)
            return true;
        if (launch == Launch::Failed || port > 0)
            break;
        why = QStringLiteral("mariadbd found no free port");
    }
    err = why;
    dropSocketDir(info->socket);
    return false;
}

// The account of info on the running server, for 127.0.0.1 and localhost, and the state file
// that names it. Root keeps only its socket login.
bool createAccount(const LocalDatabaseServer::Info &info, QString &err)
{
    QString sql;
    for (const char *host : {"127.0.0.1", "localhost"})
        sql += QStringLiteral("CREATE USER IF NOT EXISTS '%1'@'%2' IDENTIFIED BY '%3';\n"
                              "ALTER USER '%1'@'%2' IDENTIFIED BY '%3';\n"
                              "GRANT ALL PRIVILEGES ON *.* TO '%1'@'%2';\n")
                   .arg(info.user, QLatin1String(host), info.password);
    sql += QStringLiteral("DELETE FROM mysql.global_priv WHERE User='' OR (User='root' AND Host<>'localhost');\n"
                          "FLUSH PRIVILEGES;\n");
    if (!runSql(info, sql, &err))
        return false;
    if (!writeState(info)) {
        err = QStringLiteral("cannot write %1/%2").arg(info.dataDir, QLatin1String(kStateFile));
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
    if (!makePrivateDir(dir, err))
        return std::nullopt;
    const LockFile lock = folderLock(dir);
    if (auto i = running(dir))                  // started by another instance meanwhile
        return i;
    QString mariadbd;
    if (!prepareFolder(dir, &mariadbd, err))
        return std::nullopt;
    Info info;
    if (!startServer(dir, mariadbd, port, &info, err) || !createAccount(info, err))
        return std::nullopt;
    return info;
}

bool LocalDatabaseServer::stop(const QString &dataDir, int timeoutMs)
{
    const QString dir = QDir(dataDir).absolutePath();
    if (!QFileInfo(dir).isDir())
        return true;
    const LockFile lock = folderLock(dir);
    const qint64 pid = serverPid(dir);
    if (pid) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired() && processAlive(pid))
            QThread::msleep(50);
        if (processAlive(pid)) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            QDeadlineTimer killed(5000);
            while (!killed.hasExpired() && processAlive(pid))
                QThread::msleep(20);
        }
    }
    QFile::remove(dir + QStringLiteral("/mariadbd.pid"));
    dropSocketDir(readState(dir).value(QStringLiteral("KVF_DB_SOCKET")));
    return !processAlive(pid);
}

bool LocalDatabaseServer::configureUserSettings(const QString &userSettingsKey, QString *error, bool *stored)
{
    if (stored)
        *stored = false;
    Settings s(userSettingsKey);
    const QString host = s.value(QStringLiteral("DataBase Host Id")).toString();
    const QString user = s.value(QStringLiteral("DataBase UserName")).toString();
    const QString storedPw = s.value(QStringLiteral("DataBase Password")).toString();
    const int port = s.value(QStringLiteral("DataBase Port No"), 1).toInt();
    const bool ours = s.value(QLatin1String(kPrivateMarker), 0).toInt() == 1;
    const bool complete = !host.isEmpty() && !user.isEmpty() && !storedPw.isEmpty() && port != 0;
    if (complete && !ours)
        return true;                       // the user's own server
    holdWhileRunning(defaultDataDir());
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
    if (stored)
        *stored = true;
    return true;
}

} // namespace platform
