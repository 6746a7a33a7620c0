// Erasure engine benchmark: overwrites a file through the real pass engine, chunk by chunk as the
// file writer does, and compares with dd and shred on the same file system in the same run.
//
//   engine_bench [--dir FOLDER] [--size 1G] [--reps 3] [--method N --verify M]
//
// Without --method it measures "Zeroes", "Pseudo Random" and "Zeroes" with "Total Verification".
#include "BenchSupport.h"
#include "engine/DiskIO.h"
#include "app/ErasureMethods.h"
#include "engine/PatternFill.h"
#include "engine/WipeBuffers.h"
#include "engine/WipeGeometry.h"
#include "engine/WipeVerification.h"
#include "engine/WipingWrapper.h"
#include "platform/File.h"
#include "platform/Machine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Runs each engine configuration and the outside tools on one target file in turn, and repeats
// that round so that times from the same round can be compared. The file has two names: the engine
// reaches it through drive B: of a made-up machine, the tools through the host folder behind that
// drive. Before every overwrite the file is refilled and synced outside the timing. Times are
// gathered under the printed label, one per round in the same order, and the ratios and the
// verification cost rely on that common index.
QTextStream out(stdout);

// The method is an index for methods::methodAt; verify is 0 for no check, otherwise the
// verification mode, up to 2.
struct Config {
    int method;
    int verify;
};

using bench::median;
using bench::parseSize;

// Waits without a time limit, since an overwrite of a large file may take minutes. The program's
// output, errors included, is shown only when it fails; a program that cannot be started also ends
// up there.
bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        out << "  " << program << " failed: " << p.readAll() << Qt::endl;
        return false;
    }
    return true;
}

// Writes out pending data of the whole system, so that it does not compete with the next timed run
// for the disk.
void syncAll() { run("sync", {}); }

// Fills the file with non-zero data and flushes it (untimed), so every run overwrites
// allocated blocks in place.
bool prepare(const QString &winPath, uint64_t size, uint8_t *buf, uint64_t bufSize)
{
    platform::File f;
    if (!f.open(winPath, platform::File::ReadWrite, platform::File::OpenAlways))
        return false;
    // This is the engine's own work buffer, borrowed between runs; whatever it held is lost.
    std::fill(buf, buf + bufSize, uint8_t(0x77));
    // The last write is cut to what remains: a size of 10 with a buffer of 4 writes 4, 4 and 2
    // bytes at offsets 0, 4 and 8.
    for (uint64_t off = 0; off < size; off += bufSize)
        if (!f.writeAt(off, buf, std::min(bufSize, size - off)))
            return false;
    // A target left by an earlier run is reused, and truncate cuts off anything beyond the wanted
    // size.
    const bool ok = f.truncate(size) && f.flush();
    f.close();
    syncAll();
    return ok;
}

// One erasure of the file as the file writer runs it: 256 MiB chunks, the item's method, the
// chunk check at the process's interval.
double engineRun(const QString &winPath, uint64_t size, const Config &c, WipeBuffers &buffers, bool *ok)
{
    DiskIO io(2);
    WipingWrapper wrapper(io, buffers);
    const WipeGeometry g{512, engine::kFileChunkSectors, engine::kXorValue};
    const int32_t interval = VerifyInterval(int64_t(size), c.verify);
    QElapsedTimer t;
    // Started before the file is opened and read after it is closed, so both count, as they do for
    // the outside tools.
    t.start();
    platform::File f;
    *ok = f.open(winPath, platform::File::ReadWrite, platform::File::OpenExisting);
    // Rounded up, so a partial chunk at the end counts: 1 GiB gives 4 chunks, one byte more gives
    // 5, the last of length 1.
    const uint64_t chunks = (size + engine::kFileChunkBytes - 1) / engine::kFileChunkBytes;
    for (uint64_t i = 0; *ok && i < chunks; ++i) {
        const uint64_t length = std::min(engine::kFileChunkBytes, size - i * engine::kFileChunkBytes);
        // Sectors are counted from the start of the file, so the first chunk begins at 0.
        const uint64_t sector = i * uint64_t(engine::kFileChunkSectors);
        *ok = wrapper.Wipe(sector, buffers.workBuffer(), length, &f, g, c.method, 0);
        // An interval of 4 checks chunks 0, 4, 8 and so on; the first chunk is checked in every
        // run with verification. The check must follow the chunk's wipe directly, while the work
        // buffer still belongs to that chunk.
        if (*ok && c.verify != 0 && i % uint64_t(interval) == 0)
            *ok = VerifyChunk(io, buffers, 0, sector, buffers.workBuffer(), length, &f);
    }
    // The writer's flush at the end of the item: the last pass of each chunk reaches the medium.
    *ok = *ok && io.FlushHandle(&f);
    f.close();
    return t.nsecsElapsed() / 1e9;
}

// The time includes starting the process. It is returned after a failure too, so the caller must
// look at *ok.
double timed(const QString &program, const QStringList &args, bool *ok)
{
    QElapsedTimer t;
    t.start();
    *ok = run(program, args);
    return t.nsecsElapsed() / 1e9;
}

// Decimal gigabytes per second of memory filling alone, without the disk: 8 rounds of 2^28 bytes
// in one second give 2.15. The size should be a multiple of 512, since only whole sectors are
// filled.
double randomFillRate(uint8_t *buf, uint64_t bufSize)
{
    const WipeGeometry g{512, int32_t(bufSize / 512), engine::kXorValue};
    // The first write to fresh memory makes the system supply the pages, which would otherwise
    // slow the first timed round.
    FillRandomPattern(buf, 0, g);   // touch the pages first
    const int rounds = 8;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i)
        FillRandomPattern(buf, 0, g);
    return double(bufSize) * rounds / (t.nsecsElapsed() / 1e9) / 1e9;
}

// Also the key under which the times are stored, so storing and printing must both go through
// here. The method must exist, as the result of methodAt is used without a test.
QString methodLabel(const Config &c)
{
    QString s = QString("engine \"%1\"").arg(methods::methodAt(c.method)->name);
    if (c.verify)
        s += QString(" + \"%1\"").arg(methods::verificationModeName(c.verify));
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString dir = QDir::currentPath();
    uint64_t size = uint64_t(1) << 30;
    int reps = 3;
    int method = -1, verify = 0;
    // Options are read as name and value pairs. A last name without a value is ignored, so a lone
    // --size leaves 1 GiB, while an unknown name with a value prints the usage and ends with 2.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString k = args[i], v = args[i + 1];
        if (k == "--dir") dir = v;
        else if (k == "--size") size = parseSize(v);
        else if (k == "--reps") reps = std::max(1, v.toInt());
        else if (k == "--method") method = v.toInt();
        else if (k == "--verify") verify = v.toInt();
        else {
            out << "usage: engine_bench [--dir FOLDER] [--size 1G] [--reps 3] [--method 0..17 --verify 0..2]" << Qt::endl;
            return 2;
        }
    }
    // parseSize returns 0 for text that is not a number, so such a size is caught here. The -1
    // stands for no --method given.
    if (size == 0 || (method != -1 && !methods::methodAt(method)) || verify < 0 || verify > 2) {
        out << "bad size, method or verification mode" << Qt::endl;
        return 2;
    }
    std::vector<Config> configs;
    // A single chosen method replaces all three defaults, and --verify counts only together with
    // it. The defaults hold method 17 both with and without verification, which the cost
    // calculation at the end needs as a pair.
    if (method >= 0)
        configs.push_back({method, verify});
    else
        configs = {{17, 0}, {6, 0}, {17, 2}};

    // A machine whose drive B: is a scratch folder inside the chosen folder.
    QTemporaryDir scratch(QDir(dir).absoluteFilePath("kvf-bench-XXXXXX"));
    if (!scratch.isValid()) {
        out << "cannot create a scratch folder in " << dir << Qt::endl;
        return 1;
    }
    const QString hostDir = scratch.path() + "/drive";
    QDir().mkpath(hostDir);
    QDir().mkpath(scratch.path() + "/state");
    QJsonObject machine{
        {"user", QJsonObject{{"name", "bench"}, {"sid", "S-1-5-21-0-0-0-1001"}, {"profile", "B:\\"}}},
        {"drives", QJsonArray{QJsonObject{{"letter", "B"}, {"host", hostDir}}}},
        {"programDir", "B:\\"},
    };
    if (!bench::installMachine(scratch.path(), machine)) {
        out << "cannot write the machine description" << Qt::endl;
        return 1;
    }

    WipeBuffers buffers;
    if (!buffers.allocate()) {
        out << "cannot allocate the work buffer and the verification area" << Qt::endl;
        return 1;
    }
    // The same file under both names; the drive letter works only because the machine description
    // was installed above.
    const QString target = "B:\\target.bin";
    const QString hostTarget = hostDir + "/target.bin";
    const QString count = QString::number(size);

    out << "engine benchmark: " << size << " bytes in " << QDir(dir).absolutePath() << ", " << reps
        << " repetitions (median)" << Qt::endl;
    out << QString("random fill, one core: %1 GB/s").arg(randomFillRate(buffers.workBuffer(), uint64_t(1) << 28), 0, 'f', 2)
        << Qt::endl;

    std::map<QString, std::vector<double>> times;
    const QString ddName = "dd if=/dev/zero conv=fdatasync,notrunc";
    const QString shredName = "shred -n 1";
    const QString readName = "dd iflag=direct of=/dev/null (one read)";
    bool allOk = true;
    // One round measures everything once, so slow drift of the disk affects all entries with the
    // same index alike.
    for (int r = 0; r < reps; ++r) {
        bool ok = false;
        for (const Config &c : configs) {
            if (!prepare(target, size, buffers.workBuffer(), buffers.workSize() - 1))
                return 1;
            times[methodLabel(c)].push_back(engineRun(target, size, c, buffers, &ok));
            // A failed run still has its time stored, which keeps the lists equally long, but the
            // failure is remembered for the exit code.
            allOk = allOk && ok;
        }
        prepare(target, size, buffers.workBuffer(), buffers.workSize() - 1);
        // notrunc overwrites the existing blocks and fdatasync puts the flush inside the timing,
        // like the engine's own flush. With count_bytes the count is in bytes, so a size that is
        // no multiple of 1 MiB also works.
        times[ddName].push_back(timed("dd", {"if=/dev/zero", "of=" + hostTarget, "bs=1M", "count=" + count,
                                             "iflag=count_bytes", "conv=fdatasync,notrunc", "status=none"}, &ok));
        allOk = allOk && ok;
        prepare(target, size, buffers.workBuffer(), buffers.workSize() - 1);
        times[shredName].push_back(timed("shred", {"-n", "1", hostTarget}, &ok));
        allOk = allOk && ok;
        syncAll();
        // Reading needs no refill. Direct input goes past the page cache, so the data comes from
        // the disk and not from memory filled by the runs before.
        times[readName].push_back(timed("dd", {"if=" + hostTarget, "of=/dev/null", "bs=4M", "iflag=direct", "status=none"}, &ok));
        allOk = allOk && ok;
    }
    QFile::remove(hostTarget);

    // Ratios are taken per repetition against the dd of the same repetition (the disk's speed
    // drifts between repetitions), then the median.
    const double dd = median(times[ddName]);
    // Time of dd divided by the time of the named run, so above 1 is faster than dd: 2 s against 4
    // s gives 0.50.
    auto ratio = [&](const QString &name) {
        std::vector<double> r;
        for (size_t i = 0; i < times[name].size(); ++i)
            r.push_back(times[ddName][i] / times[name][i]);
        return median(r);
    };
    // Megabytes are decimal: 1 GiB in 2 s prints 537 MB/s. The negative width aligns the name to
    // the left.
    auto line = [&](const QString &name, double secs) {
        out << QString("%1  %2 s  %3 MB/s  %4x dd")
                   .arg(name, -52)
                   .arg(secs, 6, 'f', 2)
                   .arg(size / secs / 1e6, 7, 'f', 0)
                   .arg(ratio(name), 0, 'f', 2)
            << Qt::endl;
    };
    line(ddName, dd);
    line(shredName, median(times[shredName]));
    for (const Config &c : configs)
        line(methodLabel(c), median(times[methodLabel(c)]));
    const double read = median(times[readName]);
    line(readName, read);
    for (const Config &c : configs) {
        if (c.verify == 0)
            continue;
        // The cost is the difference to the same method without verification; when that was not
        // measured, no cost line is printed.
        const auto plain = std::find_if(configs.begin(), configs.end(), [&](const Config &p) { return p.method == c.method && p.verify == 0; });
        if (plain == configs.end())
            continue;
        // With 7 s verified, 4 s plain and 2.5 s for the read, the extra is 3 s and the share 1.2.
        // Each list gets its own median, so the two printed figures may come from different
        // rounds.
        std::vector<double> extra, share;
        for (size_t i = 0; i < times[readName].size(); ++i) {
            extra.push_back(times[methodLabel(c)][i] - times[methodLabel(*plain)][i]);
            share.push_back(extra.back() / times[readName][i]);
        }
        out << QString("verification cost of %1: %2 s = %3x one read of the data")
                   .arg(methodLabel(c))
                   .arg(median(extra), 0, 'f', 2)
                   .arg(median(share), 0, 'f', 2)
            << Qt::endl;
    }
    if (!allOk)
        out << "some runs failed (see above)" << Qt::endl;
    return allOk ? 0 : 1;
}
