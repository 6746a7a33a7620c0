#include "KvfProcess.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>

QString kvfBinary()
{
    return qEnvironmentVariable("KVF_BIN_DIR") + QStringLiteral("/kvf");
}

namespace {
void prepare(QProcess *p, const FakeMachine &machine)
{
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
    if (!p->waitForStarted(10000))
        return run;
    run.finished = p->waitForFinished(timeoutMs);
    if (!run.finished) {
        p->kill();
        p->waitForFinished(5000);
    }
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

bool startKvfUntil(QProcess *process, const FakeMachine &machine, const QStringList &arguments,
                   const QString &marker, int timeoutMs, QString *seenOut)
{
    prepare(process, machine);
    process->start(kvfBinary(), arguments);
    if (!process->waitForStarted(10000))
        return false;
    QString seen;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        process->waitForReadyRead(200);
        seen += QString::fromUtf8(process->readAll());
        if (seenOut)
            *seenOut = seen;
        if (seen.contains(marker))
            return true;
        if (process->state() == QProcess::NotRunning) {
            seen += QString::fromUtf8(process->readAll());
            if (seenOut)
                *seenOut = seen;
            return false;
        }
    }
    return false;
}
