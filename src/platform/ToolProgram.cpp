/*
 * Starts a helper executable with fork and exec, polls for its end, and checks host files named by
 * Windows-form paths. A run goes from name to host path through hostOf, then to a child that
 * reports a failed start through a pipe, then to a polling loop. ToolRun's flags are set in that
 * order, so they show how far a run came: none, found, started, and then ended or stopped. A child
 * still running when the loop breaks off is handed to reapLater.
 */
#include "ToolProgram.h"

#include "Machine.h"
#include "WinPath.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform::tool {

namespace {

std::optional<QString> hostOf(const QString &fileName)
{
    return Machine::current().toHost(winpath::join(Machine::current().programDir(), fileName));
}

// Leaves the child running; its end is collected on a thread of its own so it leaves no zombie.
void reapLater(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

ToolRun runInProgramFolder(const QString &fileName, int timeoutMs, const std::function<bool()> &stopRequested)
{
    ToolRun run;
    const std::optional<QString> program = hostOf(fileName);
    if (!program || !QFileInfo(*program).isFile())
        return run;
    run.found = true;
    // What the program writes in its folder lands where the program folder's writes go.
    const QString data = Machine::current().programDataDir();
    const QString workingDir = data.isEmpty() ? QFileInfo(*program).absolutePath() : data;

    // The strings are encoded before fork because allocating in the child could deadlock on a heap
    // lock that another thread held at that moment.
    const QByteArray path = QFile::encodeName(*program);
    const QByteArray dir = QFile::encodeName(workingDir);
    char *const argv[] = {const_cast<char *>(path.constData()), nullptr};
    // The child tells through this pipe why exec failed; a successful exec closes it unwritten.
    int report[2];
    // O_CLOEXEC also keeps the pipe out of programs that other threads exec meanwhile; a stray
    // copy of the write end would hold up the read below.
    if (::pipe2(report, O_CLOEXEC) != 0)
        return run;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return run;
    }
    if (pid == 0) {
        // Only async-signal-safe calls until exec.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0 && ::chdir(dir.constData()) == 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            // The pipe's write end is spared so that a failing execv can still report its errno.
            for (int fd = 3; fd < 4096; ++fd)
                if (fd != report[1])
                    ::close(fd);
            ::execv(path.constData(), argv);
        }
        const int error = errno;
        [[maybe_unused]] const ssize_t n = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // Bytes in the pipe mean open, chdir or execv failed. The child exits right after writing, so
    // this blocking wait is short. End of file (got is 0) means exec succeeded.
    if (got > 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return run;   // not started
    }
    run.started = true;
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            run.ended = true;
            // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
            run.exitCode = WIFEXITED(status) ? uint32_t(WEXITSTATUS(status)) : uint32_t(128 + WTERMSIG(status));
            return run;
        }
        if (done < 0 && errno != EINTR)
            return run;
        // Asked after waitpid, so a program that has already ended counts as ended even when a
        // stop is requested at the same time.
        if (stopRequested && stopRequested()) {
            run.stopped = true;
            break;
        }
        if (deadline.hasExpired())
            break;
        // Sleeps at most 20 ms so a stop request is noticed soon, and less near the deadline: with
        // 7 ms left it sleeps 7.
        QThread::msleep(qMin<qint64>(20, qMax<qint64>(1, deadline.remainingTime())));
    }
    reapLater(pid);
    return run;
}

QString hostFileInProgramFolder(const QString &fileName)
{
    const std::optional<QString> host = hostOf(fileName);
    return host && QFileInfo(*host).isFile() ? *host : QString();
}

bool isPrivateToUser(const QString &winPath)
{
    const std::optional<QString> host = Machine::current().toHost(winPath);
    struct stat st;
    // lstat judges a symbolic link itself, so a link is refused even when its target is private.
    if (!host || ::lstat(QFile::encodeName(*host).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Mode 0600 passes; 0640 fails on the group's read bit.
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace platform::tool
