// File erasure benchmark: erases files through the erasure thread's real file path (attributes,
// open, chunked passes flushed between passes and once at the end, verification, truncate, random rename, delete) and
// compares with dd and shred on the same file system in the same run.
//
//   file_erase_bench [--dir FOLDER] [--size 1G] [--files 10000] [--file-size 4K] [--reps 3]
//                    [--only large|small] [--breakdown N]
//
// Large file: "Zeroes" and "Pseudo Random", each with "No Verification" and "Total Verification",
// against `dd if=/dev/zero conv=fdatasync` over the same file, the same dd followed by `rm`,
// `shred -n 1` and one direct read.
// Small files: --files files of --file-size in one folder, erased one by one with "Pseudo Random",
// against `shred -n 1 -u` over the same number of files (through xargs, as a user runs it).
// --breakdown N times each step of the per-file path over N small files.
#include "BenchSupport.h"
#include "app/ErasureItem.h"
#include "app/ErasureMethods.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/Navigation.h"
#include "app/LaunchDispatch.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "engine/WipeGeometry.h"
#include "engine/WipeVerification.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "records/ServiceDatabase.h"
#include "traces/ServiceTraces.h"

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
#include <map>
#include <vector>

namespace fs = platform::fs;

namespace {

// Measures what erasing files through MainWipeThread::EraseFile costs next to dd, rm and shred
// doing comparable work on the same file system. main builds a scratch machine whose drive B: is a
// host folder, sets up the service object and the work buffers, then runs the large-file and
// small-file parts. Each measurement gets freshly written files, because an erasure or a removal
// uses them up. Results collect in maps from a label to one time per repetition, so entries with
// the same index can be compared before a median is taken. External tools work on the host path
// and EraseFile on the matching B: path.
QTextStream out(stdout);

// Method numbers as methods::methodAt and EraseFile take them; the labels in the output come from
// the same numbers.
constexpr int kZeroes = 17;
constexpr int kPseudoRandom = 6;

using bench::median;
using bench::parseSize;

// Runs a program to its end without a time limit. A failed start, a crash and a non-zero exit code
// all give false, and the merged channels let the failure line show what the program wrote to
// stderr as well.
bool run(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!input.isEmpty()) {
        p.write(input);
    }
    // Closing the channel gives the child an end of input once the pending bytes are written; a
    // program that reads stdin to its end would otherwise wait forever.
    p.closeWriteChannel();
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        out << "  " << program << " failed: " << p.readAll() << Qt::endl;
        return false;
    }
    return true;
}

// Gets prepared data onto the disk before a measurement, so its writeback does not compete with
// the timed run.
void syncAll() { run("sync", {}); }

// The time covers starting the process and waiting for it, not only its I/O, and is returned for a
// failed run too; the caller has to look at ok.
double timed(const QString &program, const QStringList &args, bool *ok, const QByteArray &input = {})
{
    QElapsedTimer t;
    t.start();
    *ok = run(program, args, input);
    return t.nsecsElapsed() / 1e9;
}

// Non-zero content, flushed (untimed), so each run overwrites allocated blocks in place.
bool prepareLarge(const QString &host, uint64_t size)
{
    QFile f(host);
    // ReadWrite does not truncate, so a file left by the previous step keeps its blocks and is
    // written over from the start.
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray block(8 << 20, char(0x77));
    // The last write is cut to what remains: a size of 10 MiB gives one write of 8 MiB and one of
    // 2 MiB.
    for (uint64_t off = 0; off < size; off += uint64_t(block.size()))
        if (f.write(block.constData(), qint64(std::min<uint64_t>(uint64_t(block.size()), size - off))) < 0)
            return false;
    // Cuts off any tail left from a longer file, so the length is exactly size.
    const bool ok = f.resize(qint64(size));
    f.close();
    syncAll();
    return ok;
}

// Pads the number to six digits, so 42 gives f000042.bin. Preparation, erasure and the list for
// shred all build names here and must agree.
QString smallName(int i) { return QStringLiteral("f%1.bin").arg(i, 6, 10, QLatin1Char('0')); }

// Starts from an emptied folder so that exactly count files exist afterwards. Each file closes at
// the end of its loop turn, and one sync covers them all, which keeps preparation short for
// thousands of files.
bool prepareSmall(const QString &hostFolder, int count, uint64_t size)
{
    QDir(hostFolder).removeRecursively();
    QDir().mkpath(hostFolder);
    const QByteArray data(qsizetype(size), char(0x77));
    for (int i = 0; i < count; ++i) {
        QFile f(hostFolder + u'/' + smallName(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return false;
    }
    syncAll();
    return true;
}

// One erasure setup for the large file. In verify, 0 is no verification and 2 is total
// verification.
struct LargeConfig {
    int method;
    int verify;
};

// The text is both the printed label and the key into the map of times, so two setups must never
// give the same string.
QString largeLabel(const LargeConfig &c)
{
    return QString("EraseFile \"%1\" + \"%2\"")
        .arg(methods::methodAt(c.method)->name, methods::verificationModeName(c.verify));
}

// One EraseFile call as the process runs a file item; seconds, ok when it returned 1 and the
// file is gone.
double eraseOne(MainWipeThread &thread, const QString &path, uint64_t processTotal, int method, int verify,
                bool *ok)
{
    // Both counters start from zero for each call, so no file sees the progress of the one before
    // it.
    int64_t bytes = 0;
    uint64_t items = 0;
    QElapsedTimer t;
    t.start();
    // The verification interval is derived from the total of the whole process, not from this
    // file: 10,000 files of 4096 bytes give 40,960,000.
    const int r = internals(thread).EraseFile(path, bytes, items, processTotal, method, verify,
                                   VerifyInterval(int64_t(processTotal), verify), 0);
    // Read before the existence check, so that check is not charged to the erasure.
    const double s = t.nsecsElapsed() / 1e9;
    *ok = r == 1 && !fs::exists(path);
    return s;
}

// Each step of the per-file path, as OverwriteFile runs it, timed over count files.
void breakdown(MainWipeThread &thread, const QString &winFolder, const QString &hostFolder, int count,
               uint64_t size)
{
    // Steps is last and therefore equals the number of steps; it sizes both arrays below, and the
    // names must stay in the order of the enumerators.
    enum { Attr, Open, Passes, Flush, Truncate, Close, Rename, Delete, Steps };
    static const char *const names[Steps] = {"attributes (read)", "open", "pass (write, flush between passes)", "final flush",
                                             "truncate", "close", "random rename (folder synced)", "delete"};
    double total[Steps] = {};
    if (!prepareSmall(hostFolder, count, size))
        return;
    const WipeGeometry g{int32_t(engine::kSectorSize), engine::kFileChunkSectors, engine::kXorValue};
    QElapsedTimer t;
    bool ok = true;
    for (int i = 0; ok && i < count; ++i) {
        QString path = winFolder + u'\\' + smallName(i);
        platform::File f;
        // The work of a step is the argument r, so it has already run when the body reads the
        // timer. The body books the time since the previous restart, remembers a failure, and
        // restarts the timer so that the next step begins at once.
        auto step = [&](int k, bool r) {
            total[k] += t.nsecsElapsed() / 1e9;
            ok = ok && r;
            t.start();
        };
        t.start();
        step(Attr, fs::attributes(path) != fs::kInvalidAttributes);   // cleared only when any are set
        step(Open, f.open(path, platform::File::ReadWrite, platform::File::OpenExisting));
        step(Passes, internals(thread).m_wrapper.Wipe(0, internals(thread).m_buffers.workBuffer(), size, &f, g, kPseudoRandom, 0));
        step(Flush, f.flush());
        step(Truncate, f.truncate(0));
        f.close();
        // Closing is only timed; true is passed because no result of it is looked at.
        step(Close, true);
        // The delete that follows relies on path naming the file after its rename.
        step(Rename, MainWipeThread::RenameToRandomName(path));
        step(Delete, fs::deleteFile(path));
    }
    // Kept apart from ok because the second measurement goes on after a failed file, while the
    // loop above stops.
    bool allOk = ok;
    // The whole call over the same count, for what the checks and progress reports add.
    double whole = 0;
    if (prepareSmall(hostFolder, count, size))
        for (int i = 0; i < count; ++i) {
            bool one = false;
            whole += eraseOne(thread, winFolder + u'\\' + smallName(i), uint64_t(count) * size, kPseudoRandom, 0, &one);
            allOk = allOk && one;
        }
    double sum = 0;
    out << QString("per-file steps over %1 files of %2 bytes (\"Pseudo Random\"):").arg(count).arg(size) << Qt::endl;
    for (int k = 0; k < Steps; ++k) {
        sum += total[k];
        // Turns a sum in seconds into microseconds per file: 0.5 s over 1000 files prints as 500.0
        // us.
        out << QString("  %1 %2 us").arg(names[k], -32).arg(total[k] / count * 1e6, 8, 'f', 1) << Qt::endl;
    }
    out << QString("  %1 %2 us").arg("sum of the steps", -32).arg(sum / count * 1e6, 8, 'f', 1) << Qt::endl;
    out << QString("  %1 %2 us").arg("whole EraseFile", -32).arg(whole / count * 1e6, 8, 'f', 1) << Qt::endl;
    if (!allOk)
        out << "  some steps failed" << Qt::endl;
}

// Warnings and worse still reach stderr; only debug and info messages are dropped, which would
// otherwise add console output to the timings.
void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString dir = QDir::currentPath();
    uint64_t size = uint64_t(1) << 30;
    uint64_t smallSize = 4096;
    int files = 10000;
    int reps = 3;
    int breakdownCount = 0;
    QString only;
    // Options are read in pairs of name and value. A name without a value is never reached here
    // and is caught by the parity test below: "--size 1G --only" leaves three words, an odd
    // number.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString k = args[i], v = args[i + 1];
        if (k == "--dir") dir = v;
        else if (k == "--size") size = parseSize(v);
        else if (k == "--files") files = v.toInt();
        else if (k == "--file-size") smallSize = parseSize(v);
        else if (k == "--reps") reps = std::max(1, v.toInt());
        else if (k == "--only") only = v;
        else if (k == "--breakdown") breakdownCount = v.toInt();
        else {
            out << "usage: file_erase_bench [--dir FOLDER] [--size 1G] [--files 10000] [--file-size 4K] [--reps 3]"
                   " [--only large|small] [--breakdown N]"
                << Qt::endl;
            return 2;
        }
    }
    // A small file may not exceed one engine chunk, since breakdown hands the whole file to a
    // single Wipe call with the work buffer.
    if ((args.size() - 1) % 2 != 0 || size == 0 || files <= 0 || smallSize == 0 ||
        smallSize > engine::kFileChunkBytes || (!only.isEmpty() && only != "large" && only != "small")) {
        out << "bad arguments" << Qt::endl;
        return 2;
    }
    qInstallMessageHandler(dropDebug);   // the file path prints a debug line per file

    // A machine whose drive B: is a scratch folder inside the chosen folder; no database.
    QTemporaryDir scratch(QDir(dir).absoluteFilePath("kvf-erase-bench-XXXXXX"));
    if (!scratch.isValid()) {
        out << "cannot create a scratch folder in " << dir << Qt::endl;
        return 1;
    }
    const QString hostDrive = scratch.path() + "/drive";
    for (const char *sub : {"/drive/Program Files/Kestrova File Eraser", "/drive/Users/bench", "/drive/Logs",
                            "/drive/Data", "/state"})
        QDir().mkpath(scratch.path() + sub);
    // B: stands for hostDrive, so B:\Data\target.bin and drive/Data/target.bin under the scratch
    // folder are the same file. EraseFile gets the first form, and dd, rm and shred the second.
    const QJsonObject machine{
        {"user", QJsonObject{{"name", "bench"}, {"sid", "S-1-5-21-0-0-0-1001"}, {"profile", "B:\\Users\\bench"}}},
        {"profiles", QJsonArray{QJsonObject{{"name", "bench"}, {"sid", "S-1-5-21-0-0-0-1001"}, {"path", "B:\\Users\\bench"}}}},
        {"computerName", "KVF-BENCH"},
        {"elevated", false},
        {"drives", QJsonArray{QJsonObject{{"letter", "B"}, {"host", hostDrive}, {"type", 3}, {"label", "Bench"},
                                          {"fileSystem", "NTFS"}}}},
        {"programDir", "B:\\Program Files\\Kestrova File Eraser"},
        {"options", QJsonObject{{"recordOpenedUrls", true}, {"autoAnswerMessageBoxMs", 50}}},
    };
    if (!bench::installMachine(scratch.path(), machine)) {
        out << "cannot write the machine description" << Qt::endl;
        return 1;
    }

    // The service object as the program makes it (no windows: the run is unattended).
    records::installServiceDatabase();
    // The database, the hooks and the unattended mode are set before getInstance is first called
    // here, so they are in place when the service object is obtained.
    traces::installServiceHooks();
    launch::setUnattendedRun(true);
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    // The folder is set and the old file path cleared before StartLog, which keeps the log folder
    // on the scratch drive.
    service->storedSettings().m_logFolder = QStringLiteral("B:\\Logs");
    service->processLog().m_logFilePath.clear();
    service->StartLog();
    // Puts the service into the state of an erasure begun from the files page, with an empty
    // exclusion list so that no benchmark file matches an entry.
    service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
    service->navigation().m_eraseCategory = CategoryFilesFolders;
    service->exclusionList().m_exclusionList.clear();
    MainWipeThread thread;   // never started: its file path runs on this thread
    // As the thread is never started, its buffers are allocated here; they must exist before the
    // first EraseFile or Wipe call.
    if (!internals(thread).m_buffers.allocate()) {
        out << "cannot allocate the work buffer and the verification area" << Qt::endl;
        return 1;
    }

    out << "file erasure benchmark in " << QDir(dir).absolutePath() << ", " << reps << " repetitions (median)"
        << Qt::endl;
    bool allOk = true;

    if (only.isEmpty() || only == "large") {
        // Each method appears with and without verification, because the cost of verifying is
        // found further down by subtracting one from the other.
        const std::vector<LargeConfig> configs{{kZeroes, 0}, {kZeroes, 2}, {kPseudoRandom, 0}, {kPseudoRandom, 2}};
        const QString target = "B:\\Data\\target.bin";
        const QString host = hostDrive + "/Data/target.bin";
        const QString count = QString::number(size);
        const QString ddName = "dd if=/dev/zero bs=1M conv=fdatasync,notrunc";
        const QString shredName = "shred -n 1";
        const QString ddRmName = "dd conv=fdatasync,notrunc, then rm";
        const QString rmName = "rm of the written file (freeing its blocks)";
        const QString readName = "dd iflag=direct bs=4M of=/dev/null (one read)";
        // Index i in each vector means repetition i. Each name must therefore get exactly one time
        // per repetition, or the ratios would pair times from different repetitions.
        std::map<QString, std::vector<double>> times;
        for (int r = 0; r < reps; ++r) {
            bool ok = false;
            for (const LargeConfig &c : configs) {
                // The erasure deletes the target, so each setup needs the file written anew.
                if (!prepareLarge(host, size))
                    return 1;
                times[largeLabel(c)].push_back(eraseOne(thread, target, size, c.method, c.verify, &ok));
                if (!ok)
                    out << "  " << largeLabel(c) << " failed" << Qt::endl;
                allOk = allOk && ok;
            }
            if (!prepareLarge(host, size))
                return 1;
            // count_bytes makes count a number of bytes, so a size that is not a multiple of 1 MiB
            // is still written exactly. notrunc keeps the allocated blocks, so dd overwrites in
            // place as the erasure does.
            times[ddName].push_back(timed("dd", {"if=/dev/zero", "of=" + host, "bs=1M", "count=" + count,
                                                 "iflag=count_bytes", "conv=fdatasync,notrunc", "status=none"}, &ok));
            allOk = allOk && ok;
            // The same write followed by deleting the file, as the erasure ends: on a file
            // system that discards freed blocks at once, freeing them is a cost of its own.
            if (!prepareLarge(host, size))
                return 1;
            const double ddPart = timed("dd", {"if=/dev/zero", "of=" + host, "bs=1M", "count=" + count,
                                               "iflag=count_bytes", "conv=fdatasync,notrunc", "status=none"}, &ok);
            allOk = allOk && ok;
            // Timed as a process of its own so that the freeing of the blocks can be reported
            // alone as well as added to the write.
            const double rmPart = timed("rm", {"-f", host}, &ok);
            allOk = allOk && ok;
            times[ddRmName].push_back(ddPart + rmPart);
            times[rmName].push_back(rmPart);
            // The rm above took the file away, so shred needs a new one.
            prepareLarge(host, size);
            // Without -u, shred leaves the file in place, and the read below uses it.
            times[shredName].push_back(timed("shred", {"-n", "1", host}, &ok));
            allOk = allOk && ok;
            syncAll();
            // iflag=direct goes past the page cache, so this is the time of a real read from the
            // disk rather than of a copy from memory.
            times[readName].push_back(
                timed("dd", {"if=" + host, "of=/dev/null", "bs=4M", "iflag=direct", "status=none"}, &ok));
            allOk = allOk && ok;
        }
        QFile::remove(host);

        // Ratios per repetition against the dd of the same repetition, then the median.
        auto ratio = [&](const QString &name, const QString &reference) {
            // The reference time is divided by the measured one, so more than 1 means faster than
            // the reference: 2 s for dd and 4 s for the erasure give 0.50x.
            std::vector<double> v;
            for (size_t i = 0; i < times[name].size(); ++i)
                v.push_back(times[reference][i] / times[name][i]);
            return median(v);
        };
        out << QString("one file of %1 bytes:").arg(size) << Qt::endl;
        auto line = [&](const QString &name) {
            // The rate uses decimal megabytes: 1,073,741,824 bytes in 2 s print as 537 MB/s.
            const double secs = median(times[name]);
            out << QString("  %1  %2 s  %3 MB/s  %4x dd  %5x dd then rm")
                       .arg(name, -52)
                       .arg(secs, 6, 'f', 2)
                       .arg(size / secs / 1e6, 7, 'f', 0)
                       .arg(ratio(name, ddName), 0, 'f', 2)
                       .arg(ratio(name, ddRmName), 0, 'f', 2)
                << Qt::endl;
        };
        line(ddName);
        line(ddRmName);
        // Printed without a rate or ratios, since rm writes no file data.
        out << QString("  %1  %2 s").arg(rmName, -52).arg(median(times[rmName]), 6, 'f', 2) << Qt::endl;
        line(shredName);
        for (const LargeConfig &c : configs)
            line(largeLabel(c));
        line(readName);
        for (const LargeConfig &c : configs) {
            if (c.verify == 0)
                continue;
            // The same method without verification is the baseline to subtract.
            const QString plain = largeLabel({c.method, 0});
            std::vector<double> extra, share;
            for (size_t i = 0; i < times[readName].size(); ++i) {
                // Taken within one repetition: 3 s with verification, 2 s without and 0.5 s for
                // the read give 1 s extra, which is 2.00x one read.
                extra.push_back(times[largeLabel(c)][i] - times[plain][i]);
                share.push_back(extra.back() / times[readName][i]);
            }
            out << QString("  verification cost of \"%1\": %2 s = %3x one read of the data")
                       .arg(methods::methodAt(c.method)->name)
                       .arg(median(extra), 0, 'f', 2)
                       .arg(median(share), 0, 'f', 2)
                << Qt::endl;
        }
    }

    if (only.isEmpty() || only == "small") {
        const QString winFolder = "B:\\Data\\Small";
        const QString hostFolder = hostDrive + "/Data/Small";
        const QString engineName = "EraseFile \"Pseudo Random\" + \"No Verification\"";
        const QString shredName = "shred -n 1 -u (xargs)";
        std::map<QString, std::vector<double>> times;
        // File names without the folder, each ended by a zero byte; the list is the same for all
        // repetitions, so it is built once.
        QByteArray list;
        for (int i = 0; i < files; ++i)
            list += smallName(i).toUtf8() + '\0';
        for (int r = 0; r < reps; ++r) {
            if (!prepareSmall(hostFolder, files, smallSize))
                return 1;
            // Sums only the times eraseOne returns, so the existence checks between files stay out
            // of the average.
            double total = 0;
            int failed = 0;
            for (int i = 0; i < files; ++i) {
                bool ok = false;
                total += eraseOne(thread, winFolder + u'\\' + smallName(i), uint64_t(files) * smallSize,
                                  kPseudoRandom, 0, &ok);
                failed += ok ? 0 : 1;
            }
            if (failed)
                out << "  " << failed << " files were not erased" << Qt::endl;
            allOk = allOk && failed == 0;
            // Stored as seconds per file, the same unit as the shred entry below, so the two can
            // be divided directly.
            times[engineName].push_back(total / files);

            // The erasures emptied the folder, so shred gets a full set of its own.
            if (!prepareSmall(hostFolder, files, smallSize))
                return 1;
            bool ok = false;
            QByteArray shredOutput;
            times[shredName].push_back(bench::timeShredRemove(hostFolder, list, &ok, &shredOutput) / files);
            if (!ok)
                out << "  shred failed: " << shredOutput << Qt::endl;
            allOk = allOk && ok;
        }
        QDir(hostFolder).removeRecursively();
        out << QString("%1 files of %2 bytes in one folder, one by one:").arg(files).arg(smallSize) << Qt::endl;
        for (const QString &name : {shredName, engineName}) {
            std::vector<double> ratios;
            // Here the time is divided by that of shred, the reverse of the large-file ratio:
            // below 1 is faster, and the line for shred itself shows 1.00x.
            for (size_t i = 0; i < times[name].size(); ++i)
                ratios.push_back(times[name][i] / times[shredName][i]);
            // 0.00025 s per file prints as 0.250 ms and 4000 files/s.
            out << QString("  %1  %2 ms per file  %3 files/s  %4x the time of shred")
                       .arg(name, -52)
                       .arg(median(times[name]) * 1e3, 7, 'f', 3)
                       .arg(1 / median(times[name]), 7, 'f', 0)
                       .arg(median(ratios), 0, 'f', 2)
                << Qt::endl;
        }
        // Runs after the medians are printed and fills the folder itself, so it does not disturb
        // the measured repetitions.
        if (breakdownCount > 0)
            breakdown(thread, winFolder, hostFolder, breakdownCount, smallSize);
        QDir(hostFolder).removeRecursively();
    }

    if (!allOk)
        out << "some runs failed (see above)" << Qt::endl;
    // 0 means that the erasures and tool runs counted in allOk succeeded; wrong arguments end
    // earlier with 2.
    return allOk ? 0 : 1;
}
