#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program with an argument list (never a shell string) and a time limit.
// Windows programs the system runs have native stand-ins here: "systeminfo" (also
// reached as "cmd.exe /c systeminfo") and "powershell.exe" with the Dropbox account query.
namespace platform {

struct RunResult {
    bool started = false;
    bool timedOut = false;       // the program was killed at the limit
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

class ProcessRunner {
public:
    static RunResult run(const QString &program, const QStringList &arguments, int timeoutMs = 30000);
    // Tests: a stand-in may be delayed or silenced ("powershell.exe" -> delay ms, -1 = no output).
    static void setStandInDelay(const QString &program, int delayMs);
};

} // namespace platform
