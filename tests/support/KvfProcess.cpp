/*
 * Starts the program on a fake machine's folder and turns its output and its end into results a
 * test can check. Every start first goes through prepare, because a QProcess takes its
 * environment, channel mode and folder at start. runKvf owns its process and sees it to the end
 * through finishKvf; the other starters work on the caller's QProcess and leave it to the caller.
 * The two waiting starters share one loop and differ in what they look for: text in the output or
 * text in the log file.
 */
#include "KvfProcess.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>

#include <functional>

QString kvfBinary()
{
    return qEnvironmentVariable("KVF_BIN_DIR") + QStringLiteral("/kvf");
}

namespace {
void prepare(QProcess *p, const FakeMachine &machine)
{
    // Copied afresh for each start, so variables the test set with qputenv before the call reach
    // the program too.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVF_MACHINE"), machine.dir());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->setWorkingDirectory(machine.dir());
}
} // namespace

KvfRun finishKvf(QProcess *p, int timeoutMs)
{
    KvfRun run;
    // A process that is not running here leaves the defaults: finished false, exit code -1, no
    // output.
    if (!p->waitForStarted(10000))
        return run;
    run.finished = p->waitForFinished(timeoutMs);
    if (!run.finished) {
        p->kill();
        p->waitForFinished(5000);
    }
    // A crash and a kill both give -1; finished tells them apart, being true for a crash and false
    // after the timeout.
    run.exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    run.output = QString::fromUtf8(p->readAll());
    return run;
}

KvfRun runKvf(const FakeMachine &machine, const QStringList &arguments, int timeoutMs)
{
    QProcess p;
    prepare(&p, machine);
    p.start(kvfBinary(), arguments);
    return finishKvf(&p, timeoutMs);
}

bool startKvf(QProcess *process, const FakeMachine &machine, const QStringList &arguments)
{
    prepare(process, machine);
    process->start(kvfBinary(), arguments);
    return process->waitForStarted(10000);
}

namespace {
// Starts kvf and waits until done() holds (or the process ends, or timeoutMs passes), asking at
// least every pollMs. A process that ended counts only when doneAtEnd and done() then holds.
bool startKvfUntilDone(QProcess *process, const FakeMachine &machine, const QStringList &arguments,
                       const std::function<bool(const QString &output)> &done, bool doneAtEnd, int timeoutMs,
                       QString *seenOut, int pollMs)
{
    prepare(process, machine);
    process->start(kvfBinary(), arguments);
    if (!process->waitForStarted(10000))
        return false;
    QString seen;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // The result is ignored on purpose: done() may look at something other than the output, so
        // it is asked after a silent wait as well.
        process->waitForReadyRead(pollMs);
        seen += QString::fromUtf8(process->readAll());
        if (seenOut)
            *seenOut = seen;
        if (done(seen))
            return true;
        if (process->state() == QProcess::NotRunning) {
            seen += QString::fromUtf8(process->readAll());
            if (seenOut)
                *seenOut = seen;
            return doneAtEnd && done(seen);
        }
    }
    // On a timeout the process is still running and stays the caller's to end.
    return false;
}
} // namespace

bool startKvfUntil(QProcess *process, const FakeMachine &machine, const QStringList &arguments,
                   const QString &marker, int timeoutMs, QString *seenOut)
{
    // New output ends the wait early, so 200 ms between looks does not delay finding the marker.
    return startKvfUntilDone(
        process, machine, arguments, [&](const QString &output) { return output.contains(marker); }, false, timeoutMs,
        seenOut, 200);
}

bool startKvfUntilLogged(QProcess *process, const FakeMachine &machine, const QStringList &arguments,
                         const QString &logFile, const QString &text, int timeoutMs, QString *seenOut)
{
    // The log grows without a word on the output: it is read often, so that the caller learns
    // of the line soon after it was written.
    return startKvfUntilDone(
        process, machine, arguments, [&](const QString &) { return readProcessLog(machine, logFile).contains(text); },
        true, timeoutMs, seenOut, 10);
}

QString readProcessLog(const FakeMachine &machine, const QString &logFile)
{
    if (!machine.hostExists(logFile))
        return {};
    const QByteArray bytes = machine.readFile(logFile);
    // Two bytes make one UTF-16 unit, so a log caught in mid-write loses its odd last byte: 7
    // bytes give 3 units.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}
