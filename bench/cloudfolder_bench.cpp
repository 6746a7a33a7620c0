// Cloud folder benchmark: the filler stage of a OneDrive account folder (fillers written,
// flushed and removed, through the real engine) against dd writing the same bytes to a local
// file (conv=fdatasync) in the same run, and how often it tells its progress.
//
//   cloudfolder_bench [--dir FOLDER] [--size 1G] [--reps 3]
#include "BenchSupport.h"
#include "engine/CloudFolderErasure.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    auto option = [&](const QString &name, const QString &fallback) { return bench::option(args, name, fallback); };
    const uint64_t size = bench::parseSize(option("--size", "1G"));
    const int reps = option("--reps", "3").toInt();
    QTemporaryDir scratch(option("--dir", QDir::tempPath()) + "/kvf-cloudfolder-XXXXXX");
    QDir().mkpath(scratch.path() + "/c/OneDrive");
    const QJsonObject machine{
        {"user", QJsonObject{{"name", "bench"}, {"sid", "S-1-5-21-0-0-0-1001"}, {"profile", "C:\\"}}},
        {"drives", QJsonArray{QJsonObject{{"letter", "C"}, {"host", scratch.path() + "/c"}}}},
        {"programDir", "C:\\"},
    };
    if (!bench::installMachine(scratch.path(), machine)) {
        out << "cannot write the machine description" << Qt::endl;
        return 1;
    }

    std::vector<double> fill, dd, intervals;
    int64_t calls = 0;
    for (int r = 0; r < reps; ++r) {
        cloudfolder::Hooks hooks;
        hooks.pause = [](int) {};   // the client's take-up pause is not the engine's time
        QElapsedTimer since;
        std::vector<double> gaps;
        int told = 0;
        hooks.progress = [&](int64_t) {
            if (since.isValid())
                gaps.push_back(double(since.nsecsElapsed()) / 1e6);
            since.start();
            ++told;
        };
        QElapsedTimer t;
        t.start();
        const cloudfolder::FillResult result =
            cloudfolder::fillFolder("C:\\OneDrive", cloudfolder::Provider::OneDrive, int64_t(size), hooks);
        fill.push_back(t.nsecsElapsed() / 1e6);
        if (result.outcome != cloudfolder::Outcome::Completed) {
            out << "the filler stage failed: " << result.problem << Qt::endl;
            return 1;
        }
        calls += told;
        if (gaps.size() > 1)   // the last call tells the final figure at once
            intervals.push_back(*std::min_element(gaps.begin(), gaps.end() - 1));

        t.restart();
        QProcess p;
        p.start("dd", {"if=/dev/zero", "of=" + scratch.path() + "/dd.bin", "bs=1M",
                       QString("count=%1").arg(size >> 20), "conv=fdatasync", "status=none"});
        p.waitForFinished(-1);
        dd.push_back(t.nsecsElapsed() / 1e6);
        QFile::remove(scratch.path() + "/dd.bin");
    }
    const double f = bench::median(fill), d = bench::median(dd);
    out << QString("filler stage %1 MiB: %2 ms (median of %3), dd: %4 ms, ratio %5\n")
               .arg(size >> 20).arg(f, 0, 'f', 0).arg(reps).arg(d, 0, 'f', 0).arg(f / d, 0, 'f', 2);
    out << QString("progress told %1 times a run on average, shortest interval %2 ms\n")
               .arg(double(calls) / reps, 0, 'f', 0).arg(*std::min_element(intervals.begin(), intervals.end()), 0, 'f', 1);
    return 0;
}
