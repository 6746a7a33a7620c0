#pragma once
#include "FakeMachine.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the program binary on a fake machine, without a screen.
struct KvfRun {
    bool finished = false;     // ended by itself (not killed by the helper)
    int exitCode = -1;
    QString output;            // standard error and output together
};

// Waits for a started kvf until it ends (or timeoutMs passes, then it is killed).
KvfRun finishKvf(QProcess *process, int timeoutMs);

// Runs kvf with the arguments until it ends (or timeoutMs passes, then it is killed).
KvfRun runKvf(const FakeMachine &machine, const QStringList &arguments, int timeoutMs = 60000);

// Starts kvf and waits until its output holds marker; the process keeps running.
// Returns false when the marker did not come within timeoutMs.
bool startKvfUntil(QProcess *process, const FakeMachine &machine, const QStringList &arguments,
                   const QString &marker, int timeoutMs = 60000, QString *seen = nullptr);

// Starts kvf and waits until its process log (the Windows path logFile) holds text; the process
// keeps running (unless it ended after writing it). False when the text did not come within
// timeoutMs.
bool startKvfUntilLogged(QProcess *process, const FakeMachine &machine, const QStringList &arguments,
                         const QString &logFile, const QString &text, int timeoutMs = 60000,
                         QString *seen = nullptr);

// The program's process log at the Windows path logFile, as text; "" when there is none.
QString readProcessLog(const FakeMachine &machine, const QString &logFile);

// Starts kvf and returns at once (false when it did not start); the caller waits for it.
bool startKvf(QProcess *process, const FakeMachine &machine, const QStringList &arguments);

QString kvfBinary();
