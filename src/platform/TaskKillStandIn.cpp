/*
 * Ends this user's processes by image name, working on what /proc tells. run() reads the options,
 * takes one snapshot of the processes and matches the images against it; endProcess() then signals
 * a match and, with /T, what descends from it. The snapshot ages while processes start and end, so
 * a process is known by its pid together with its start time, and that pair is checked again right
 * before the signal. Output and error text are gathered on the way and returned with the exit
 * code.
 */
#include "TaskKillStandIn.h"
#include "Machine.h"
#include "WinPath.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::taskkill {

namespace {

constexpr int kEndWaitMs = 10000;   // a forced end is waited for this long at most

struct HostProcess {
    pid_t pid = 0;
    pid_t parent = 0;
    quint64 started = 0;   // clock ticks after boot: tells a reused pid apart
    QString name;          // the program's file name
    QString file;          // its full host path ("" when it cannot be read)
};

// "Dropbox.exe" and "dropbox" alike.
QString imageKey(const QString &name)
{
    QString key = name.toLower();
    // One ending is taken off, after the case is lowered: "Dropbox.EXE" gives "dropbox",
    // "tool.exe.exe" gives "tool.exe".
    if (key.endsWith(u".exe"))
        key.chop(4);
    return key;
}

// Empty when the file cannot be read, for instance because the process has ended meanwhile;
// readStat() and ownedByUser() then answer false.
QByteArray readProcFile(pid_t pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// State, parent and start time from /proc/<pid>/stat (the name in parentheses may hold blanks).
bool readStat(pid_t pid, char *state, pid_t *parent, quint64 *started, QByteArray *comm = nullptr)
{
    const QByteArray stat = readProcFile(pid, "stat");
    // The name may hold parentheses itself, so it reaches from the first "(" to the last ")". In
    // "412 (my app) S 1 ..." these stand at 4 and 11, and the fields begin at 13 with the state.
    const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
    if (open < 0 || close < open)
        return false;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Counted from the state as 0, the parent is field 1 and the start time field 19, so 20 fields
    // are the least that will do.
    if (fields.size() < 20 || fields[0].isEmpty())
        return false;
    *state = fields[0].at(0);
    *parent = pid_t(fields[1].toInt());
    *started = fields[19].toULongLong();
    if (comm)
        *comm = stat.mid(open + 1, close - open - 1);
    return true;
}

// Real and effective user both this process's user.
bool ownedByUser(pid_t pid)
{
    for (const QByteArray &line : readProcFile(pid, "status").split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        // The real user comes first and the effective one second, parted by tabs that simplified()
        // turns into single blanks.
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        const uint user = uint(::getuid());
        return ids.size() >= 2 && ids[0].toUInt() == user && ids[1].toUInt() == user;
    }
    return false;
}

// The user's running processes (zombies, which have ended already, left out).
QList<HostProcess> userProcesses()
{
    QList<HostProcess> out;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number || pid <= 0 || !ownedByUser(pid))
            continue;
        HostProcess p;
        p.pid = pid;
        char state = 0;
        QByteArray comm;
        if (!readStat(pid, &state, &p.parent, &p.started, &comm) || state == 'Z' || state == 'X')
            continue;
        QString file = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        // The kernel appends these 10 characters once the running program's file was removed or
        // replaced; left on, they would spoil the name comparison.
        if (file.endsWith(u" (deleted)"))
            file.chop(10);
        p.file = file;
        // Without a readable exe link the kernel's short name for the process is all there is to
        // match.
        p.name = file.isEmpty() ? QString::fromLocal8Bit(comm) : QFileInfo(file).fileName();
        out << p;
    }
    return out;
}

bool inScope(const HostProcess &p, const QString &scope)
{
    if (scope.isEmpty())
        return true;
    if (p.file.isEmpty())
        return false;
    // The exe link gives a resolved path, so the scope is resolved too. A scope that does not
    // exist yields an empty root and matches nothing. The added slash keeps "/opt/app" from taking
    // in "/opt/app2/x".
    const QString root = QDir::cleanPath(QFileInfo(scope).canonicalFilePath());
    return !root.isEmpty() && p.file.startsWith(root + u'/');
}

int openPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    // ENOSYS sends endProcess() on to kill(), just as a kernel without this call does.
    errno = ENOSYS;
    return -1;
#endif
}

bool stillTheSame(const HostProcess &p)
{
    char state = 0;
    pid_t parent = 0;
    quint64 started = 0;
    return readStat(p.pid, &state, &parent, &started) && started == p.started && state != 'Z' && state != 'X';
}

enum class Ended { Yes, Gone, Refused };

// Sends the signal to the process found (never to a later one with its pid); with a forced end
// waits until it has ended.
Ended endProcess(const HostProcess &p, bool force)
{
    const int signal = force ? SIGKILL : SIGTERM;
    // Opened before the identity check: the descriptor stays bound to one process, so a pid reused
    // after the check cannot draw the signal. In the other order that gap would be open.
    const int fd = openPidFd(p.pid);
    if (fd < 0 && errno != ENOSYS)
        return errno == ESRCH ? Ended::Gone : Ended::Refused;
    if (!stillTheSame(p)) {
        if (fd >= 0)
            ::close(fd);
        return Ended::Gone;
    }
    int sent = -1;
#ifdef SYS_pidfd_send_signal
    if (fd >= 0)
        sent = int(::syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0));
    else
#endif
        sent = ::kill(p.pid, signal);
    if (sent != 0) {
        // Kept aside because close() may change errno.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        return error == ESRCH ? Ended::Gone : Ended::Refused;
    }
    if (force) {
        QElapsedTimer clock;
        clock.start();
        if (fd >= 0) {
            // A pidfd turns readable when its process ends. The loop goes round again only when a
            // signal interrupted the poll.
            pollfd waitFor{fd, POLLIN, 0};
            while (::poll(&waitFor, 1, kEndWaitMs) < 0 && errno == EINTR && clock.elapsed() < kEndWaitMs) {
            }
        } else {
            while (stillTheSame(p) && clock.elapsed() < kEndWaitMs)
                ::usleep(10000);
        }
    }
    if (fd >= 0)
        ::close(fd);
    return Ended::Yes;
}

QByteArray line(const QString &text) { return (text + QStringLiteral("\r\n")).toLocal8Bit(); }

RunResult invalid(const QString &text) { return RunResult::finished(1, {}, line(QStringLiteral("ERROR: ") + text)); }

} // namespace

RunResult run(const QStringList &arguments)
{
    bool force = false, tree = false;
    QStringList images;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString option = arguments[i].toUpper();
        if (option == u"/F")
            force = true;
        else if (option == u"/T")
            tree = true;
        else if (option == u"/IM" && i + 1 < arguments.size())
            images << arguments[++i];
        else
            return invalid(QStringLiteral("Invalid argument/option - '%1'.").arg(arguments[i]));
    }
    if (images.isEmpty())
        return invalid(QStringLiteral("Invalid syntax. Neither /FI nor /PID nor /IM were specified."));

    const QString scope = Machine::current().options().value(QStringLiteral("taskkillScope")).toString();
    const QList<HostProcess> processes = userProcesses();
    // The pointers lead into the list above, which is const and lives until run() returns.
    QHash<pid_t, QList<const HostProcess *>> children;
    for (const HostProcess &p : processes)
        children[p.parent] << &p;
    const pid_t self = ::getpid();

    QByteArray out, err;
    int ended = 0, refused = 0;
    // This process counts as handled from the start, so it is neither ended nor searched for
    // children.
    QSet<pid_t> handled{self};
    // False when the process had ended already.
    const auto end = [&](const HostProcess &p, const QString &text) {
        handled.insert(p.pid);
        switch (endProcess(p, force)) {
        case Ended::Yes:
            ++ended;
            out += line(text);
            break;
        case Ended::Refused:
            ++refused;
            err += line(QStringLiteral("ERROR: The process with PID %1 could not be terminated.\r\nReason: Access is denied.")
                            .arg(p.pid));
            break;
        case Ended::Gone:
            return false;
        }
        return true;
    };
    const QString done = force ? QStringLiteral("has been terminated") : QStringLiteral("has been sent the termination signal");
    for (const QString &image : images) {
        const QString key = imageKey(winpath::fileName(image));
        bool found = false;
        for (const HostProcess &root : processes) {
            if (handled.contains(root.pid) || imageKey(root.name) != key || !inScope(root, scope))
                continue;
            // A process that had already ended does not count as found, and its children are not
            // visited.
            if (!end(root, QStringLiteral("SUCCESS: The process \"%1\" with PID %2 %3.").arg(root.name, QString::number(root.pid), done)))
                continue;
            found = true;
            if (!tree)
                continue;
            // Goes down level by level in the snapshot, without testing image or scope: if 10 has
            // the children 11 and 12, and 11 has 13, the order is 11, 12, 13.
            QList<const HostProcess *> below = children.value(root.pid);
            while (!below.isEmpty()) {
                const HostProcess *child = below.takeFirst();
                if (handled.contains(child->pid))
                    continue;
                below << children.value(child->pid);
                end(*child, QStringLiteral("SUCCESS: The process with PID %1 (child process of PID %2) %3.")
                                .arg(QString::number(child->pid), QString::number(child->parent), done));
            }
        }
        if (!found)
            err += line(QStringLiteral("ERROR: The process \"%1\" not found.").arg(image));
    }
    // A refusal outweighs successes: two ended and one refused give 1. One ended and another image
    // not found give 0, with the error text still printed.
    return RunResult::finished(refused ? 1 : ended ? 0 : 128, out, err);
}

} // namespace platform::taskkill
