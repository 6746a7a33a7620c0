#pragma once
// Small helpers shared by the benchmark programs.
#include "platform/Machine.h"

#include <QFile>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bench {

// "1G", "300M", "4K" or a plain byte count.
inline uint64_t parseSize(QString s)
{
    s = s.trimmed().toUpper();
    uint64_t mult = 1;
    if (s.endsWith('G')) mult = uint64_t(1) << 30;
    else if (s.endsWith('M')) mult = uint64_t(1) << 20;
    else if (s.endsWith('K')) mult = uint64_t(1) << 10;
    if (mult != 1)
        s.chop(1);
    return s.toULongLong() * mult;
}

// The value after a command-line option ("--size 1G"), or fallback.
inline QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

// Writes the machine description into dir and makes it the current machine; false when it
// cannot be written.
inline bool installMachine(const QString &dir, const QJsonObject &machine)
{
    QFile f(dir + "/machine.json");
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(machine).toJson()) < 0)
        return false;
    f.close();
    qputenv("KVF_MACHINE", QFile::encodeName(dir));
    platform::Machine::load(dir);
    return true;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The median milliseconds of reps runs of fn.
template <typename Fn>
double medianMs(int reps, Fn &&fn)
{
    std::vector<double> times;
    for (int r = 0; r < reps; ++r) {
        QElapsedTimer t;
        t.start();
        fn();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// The number after the argument name, or fallback.
inline int option(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
}

// Seconds `shred -n 1 -u` takes over the NUL-separated names in folder, run through xargs as a
// user runs it; *ok false (with the output in *output) when it failed.
inline double timeShredRemove(const QString &folder, const QByteArray &names, bool *ok, QByteArray *output)
{
    QProcess xargs;
    xargs.setWorkingDirectory(folder);
    xargs.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer t;
    t.start();
    xargs.start("xargs", {"-0", "shred", "-n", "1", "-u"});
    xargs.write(names);
    xargs.closeWriteChannel();
    *ok = xargs.waitForFinished(-1) && xargs.exitStatus() == QProcess::NormalExit && xargs.exitCode() == 0;
    const double seconds = t.nsecsElapsed() / 1e9;
    *output = xargs.readAll();
    return seconds;
}

} // namespace bench
