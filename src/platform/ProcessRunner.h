#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Runs a program with an argument list (never a shell string) and a time limit (always one:
// a limit of 0 or less takes kDefaultTimeoutMs, none is above kLongestTimeoutMs).
// Windows programs the system runs have native stand-ins here: "systeminfo" (also reached as
// "cmd.exe /c systeminfo"), "schtasks" (TaskSchedulerStandIn.h), "taskkill" (TaskKillStandIn.h)
// and "powershell.exe" with the Dropbox account query and the scheduled task settings fix-up
// (the task's name in the environment value KVF_TASK_NAME).
namespace platform {

struct RunResult {
    bool started = false;
    bool timedOut = false;       // the program was killed at the limit
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    // The result of a program (or stand-in) that ran to its end.
    static RunResult finished(int exitCode, const QByteArray &out, const QByteArray &err = {})
    {
        RunResult r;
        r.started = true;
        r.exitCode = exitCode;
        r.standardOutput = out;
        r.standardError = err;
        return r;
    }
};

class ProcessRunner {
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kLongestTimeoutMs = 24 * 3600 * 1000;
    // environment: "NAME=value" entries over the inherited environment; workingDir: a host
    // folder ("" = this process's).
    static RunResult run(const QString &program, const QStringList &arguments, int timeoutMs = kDefaultTimeoutMs,
                         const QStringList &environment = {}, const QString &workingDir = {});
    // Tests: a stand-in may be delayed or silenced ("powershell.exe" -> delay ms, -1 = no output).
    static void setStandInDelay(const QString &program, int delayMs);

    // A native stand-in for another Windows program, chosen by file name without case and
    // without ".exe" ("schtasks" answers "schtasks.exe" and "C:\Windows\System32\schtasks.exe").
    // It takes the place of a built-in one of the same name; an empty function removes it.
    // "cmd.exe /c" runs its commands (and pipes them through "find") with the stand-ins only.
    using StandIn = std::function<RunResult(const QStringList &arguments)>;
    static void setStandIn(const QString &program, StandIn standIn);
    // Whether a program name is answered by a stand-in.
    static bool hasStandIn(const QString &program);
};

} // namespace platform
