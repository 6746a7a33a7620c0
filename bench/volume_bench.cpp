// Volume benchmark: a raw overwrite of an image-backed volume and the free-space erasure of a
// volume, through the real engine, against dd (zero fill, conv=fdatasync) writing the same bytes
// and shred -n 1 on the same image, in the same run.
//
//   volume_bench [--dir FOLDER] [--size 1G] [--fs-size 1300M] [--reps 3] [--direct 0|1]
//
// As root the free-space case runs on a loop-mounted ext4 image of --fs-size; otherwise on a
// folder of FOLDER limited to that size by a drive quota.
#include "BenchSupport.h"
#include "engine/DiskIO.h"
#include "engine/FreeSpaceErasure.h"
#include "engine/VolumeOverwrite.h"
#include "engine/WipeBuffers.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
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
#include <map>
#include <vector>

namespace {
QTextStream out(stdout);

using bench::median;
using bench::parseSize;

// Waits without a time limit and returns the exit code, or -1 when the program could not be
// started or crashed. Its output and errors are merged and go to output if given; otherwise they
// are dropped, so the tools print nothing between the results.
int run(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(-1))
        return -1;
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The first sync writes out what earlier steps left in the page cache, so f does not pay for it.
// The second is inside the measured time, so data still in the cache when f returns counts too.
// Both act on the whole system, so other programs' writes can disturb the figures.
template <typename F> double timed(F &&f)
{
    run("sync", {});
    QElapsedTimer t;
    t.start();
    f();
    run("sync", {});
    return t.nsecsElapsed() / 1e9;
}

// A failed query counts as no free space. The signature also fits the engine's freeSpace hook,
// which gets this same function.
int64_t freeBytes(const QString &root)
{
    uint64_t free = 0, total = 0, totalFree = 0;
    return platform::fs::diskFreeSpace(root, &free, &total, &totalFree) ? int64_t(free) : 0;
}

// One line of the table: seconds and ratios gain an entry per repetition, while bytes keeps just
// the latest amount.
struct Row {
    std::vector<double> seconds, ratios;
    double bytes = 0;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString dir = QDir::currentPath();
    uint64_t size = uint64_t(1) << 30, fsSize = uint64_t(1300) << 20;
    int reps = 3;
    bool direct = false;   // --direct 1: the raw volume opened past the page cache instead
    // Arguments are read in pairs of name and value, so a last word without a partner is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString k = args[i], v = args[i + 1];
        if (k == "--direct") { direct = v.toInt() != 0; continue; }
        // The size is rounded down to whole 8 MiB blocks because dd writes the image in such
        // blocks: 20M becomes 16M, two blocks. Less than 8M becomes 0 and is refused below.
        if (k == "--dir") dir = v;
        else if (k == "--size") size = parseSize(v) / (8 << 20) * (8 << 20);
        else if (k == "--fs-size") fsSize = parseSize(v);
        else if (k == "--reps") reps = std::max(1, v.toInt());
        else {
            out << "usage: volume_bench [--dir FOLDER] [--size 1G] [--fs-size 1300M] [--reps 3] [--direct 0|1]" << Qt::endl;
            return 2;
        }
    }
    if (size == 0 || fsSize < (uint64_t(64) << 20)) {
        out << "bad size" << Qt::endl;
        return 2;
    }

    // Everything the benchmark creates lies in here and is deleted when main returns.
    QTemporaryDir scratch(QDir(dir).absoluteFilePath("kvf-volbench-XXXXXX"));
    if (!scratch.isValid()) {
        out << "cannot create a scratch folder in " << dir << Qt::endl;
        return 1;
    }
    const QString image = scratch.path() + "/volume.img";
    const QString fsImage = scratch.path() + "/fs.img";
    const QString mountDir = scratch.path() + "/mnt";
    QDir().mkpath(mountDir);
    QDir().mkpath(scratch.path() + "/state");
    // Writing real data allocates the image's blocks now; a sparse file would make the first
    // measured overwrite pay for that.
    if (run("dd", {"if=/dev/urandom", "of=" + image, "bs=8M", QString("count=%1").arg(size >> 23), "status=none"}) != 0) {
        out << "cannot create the volume image" << Qt::endl;
        return 1;
    }

    // Free-space target: an ext4 image mounted as root, else a quota-limited folder.
    QByteArray id;
    bool mounted = false;
    // mounted becomes true only if every step works, so root also falls back to the folder when
    // mkfs or mount fails.
    if (run("id", {"-u"}, &id) == 0 && id.trimmed() == "0") {
        QFile f(fsImage);
        if (f.open(QIODevice::WriteOnly) && f.resize(qint64(fsSize))) {
            f.close();
            // -F accepts a plain file without asking, and -m 0 reserves no blocks for root,
            // leaving all free space to be filled.
            mounted = run("mkfs.ext4", {"-q", "-F", "-m", "0", fsImage}) == 0
                      && run("mount", {"-o", "loop", fsImage, mountDir}) == 0;
        }
    }
    // F: leads to mountDir in both cases: the mounted image if there is one, else the bare folder,
    // which then gets a quota in its place.
    QJsonObject fsDrive{{"letter", "F"}, {"host", mountDir}, {"fileSystem", mounted ? "ext4" : "NTFS"}};
    if (!mounted)
        fsDrive["quota"] = double(fsSize);
    // V: is the raw target, backed by the image; F: is the free-space target and also holds the
    // profile and program folder.
    QJsonObject machine{
        {"user", QJsonObject{{"name", "bench"}, {"sid", "S-1-5-21-0-0-0-1001"}, {"profile", "F:\\"}}},
        {"drives", QJsonArray{QJsonObject{{"letter", "V"}, {"host", scratch.path() + "/v"}, {"raw", image}}, fsDrive}},
        {"programDir", "F:\\"},
        {"elevated", true},
    };
    QDir().mkpath(scratch.path() + "/v");
    if (!bench::installMachine(scratch.path(), machine)) {
        out << "cannot write the machine description" << Qt::endl;
        return 1;
    }

    // Allocated once and shared by all engine runs, so the allocation is not part of their times.
    WipeBuffers buffers;
    if (!buffers.allocate()) {
        out << "cannot allocate the work buffer and the verification area" << Qt::endl;
        return 1;
    }

    out << "volume image " << (size >> 20) << " MiB; free-space target "
        << (mounted ? "loop-mounted ext4 image of " : "quota folder of ") << (fsSize >> 20) << " MiB in " << dir
        << "; " << reps << " reps" << Qt::endl;

    std::map<QString, Row> rows;
    // The map sorts by name; this list keeps the order in which the rows first appeared, for
    // printing.
    std::vector<QString> order;
    auto add = [&](const QString &name, double s, double bytes, double ref) {
        if (!rows.count(name))
            order.push_back(name);
        Row &r = rows[name];
        r.seconds.push_back(s);
        // Speed relative to dd: with dd at 2 s and the engine at 4 s the ratio is 0.5, and above 1
        // means faster than dd.
        r.ratios.push_back(ref > 0 ? ref / s : 1);
        r.bytes = bytes;
    };

    for (int rep = 0; rep < reps; ++rep) {
        // Raw volume: dd over the whole image, then the engine, then shred.
        const double ddRaw = timed([&] {
            run("dd", {"if=/dev/zero", "of=" + image, "bs=8M", QString("count=%1").arg(size >> 23),
                       "conv=fdatasync,notrunc", "status=none"});
        });
        add("raw: dd zero, conv=fdatasync", ddRaw, double(size), ddRaw);
        for (const auto &[method, label] : {std::pair{17, "raw: engine \"Zeroes\""}, std::pair{6, "raw: engine \"Pseudo Random\""}}) {
            bool ok = false;
            // Opening the volume and setting up the I/O are part of the measured time.
            const double s = timed([&] {
                // Drives are numbered from A as 0, so V is 21.
                platform::File h = VolumeOverwrite::OpenVolumeHandle(uint8_t('V' - 'A'));
                if (direct)
                    h.open(VolumeOverwrite::VolumeDevicePath(uint8_t('V' - 'A')), platform::File::ReadWrite,
                           platform::File::OpenExisting, platform::File::NoBuffering);
                DiskIO io(3);
                VolumeOverwrite::Job job;
                job.driveCode = 0;
                job.volumePath = "V:\\";
                job.bytesToErase = int64_t(size);
                job.methodIndex = method;
                int64_t counter = 0;
                ok = VolumeOverwrite::Run(h, io, buffers, job, {}, counter).ok();
            });
            if (!ok)
                out << "  " << label << " failed" << Qt::endl;
            add(label, s, double(size), ddRaw);
        }
        const double shred = timed([&] { run("shred", {"-n", "1", image}); });
        add("raw: shred -n 1", shred, double(size), ddRaw);

        // Free space: a dd filler until the volume is full (then removed), then the engine.
        const int64_t free = freeBytes("F:\\");
        const double ddFill = timed([&] {
            // One block more than the whole blocks that fit, to reach the end of the space: 1300
            // MiB free gives 162 + 1 blocks, 1304 MiB. dd may thus stop on a full volume, so its
            // exit code is not checked.
            run("dd", {"if=/dev/zero", "of=" + mountDir + "/ddfill", "bs=8M",
                       QString("count=%1").arg((uint64_t(free) >> 23) + 1), "conv=fdatasync", "status=none"});
        });
        // The bytes really written, which can be fewer than asked for. They must be read before
        // the filler is removed, and it must be gone before the engine needs the space.
        const double ddBytes = double(QFileInfo(mountDir + "/ddfill").size());
        QFile::remove(mountDir + "/ddfill");
        add("free: dd zero filler, conv=fdatasync", ddFill, ddBytes, ddFill);
        for (const auto &[method, label] : {std::pair{17, "free: engine \"Zeroes\""}, std::pair{6, "free: engine \"Pseudo Random\""}}) {
            FreeSpaceErasure::Result r;
            const double s = timed([&] {
                DiskIO io(1);
                FreeSpaceErasure::Job job;
                job.driveIndex = uint8_t('F' - 'A');
                job.volumePath = "F:\\";
                // Measured afresh for each method, as the earlier run may have changed it.
                job.freeBytes = freeBytes("F:\\");
                job.methodIndex = method;
                FreeSpaceErasure::Hooks hooks;
                hooks.freeSpace = freeBytes;
                int64_t counter = 0;
                r = FreeSpaceErasure::Run(true, io, buffers, job, hooks, counter);
            });
            if (!r.ok())
                out << "  " << label << " failed: " << FreeSpaceErasure::OutcomeText(r.outcome) << Qt::endl;
            // dd's time is scaled to the bytes the engine erased: if dd took 10 s for 1300 MB and
            // the engine erased 650 MB, the reference is 5 s. The level count is part of the name,
            // so runs with different counts get separate rows.
            add(QString("%1 (%2 levels)").arg(label).arg(r.levels), s, double(r.erasedBytes),
                ddFill * (ddBytes > 0 ? double(r.erasedBytes) / ddBytes : 1));
        }
    }

    out << Qt::endl << QString("%1 %2 %3 %4 %5").arg("work", -48).arg("median s", 9).arg("MB", 8).arg("MB/s", 7).arg("x dd", 6)
        << Qt::endl;
    // MB here are decimal, unlike the MiB above: a 1 GiB image shows as 1074. The last column is
    // the median of the per-repetition ratios, not a ratio of medians.
    for (const QString &name : order) {
        const Row &r = rows[name];
        const double s = median(r.seconds);
        out << QString("%1 %2 %3 %4 %5")
                   .arg(name, -48)
                   .arg(s, 9, 'f', 2)
                   .arg(r.bytes / 1e6, 8, 'f', 0)
                   .arg(r.bytes / 1e6 / s, 7, 'f', 0)
                   .arg(median(r.ratios), 6, 'f', 2)
            << Qt::endl;
    }
    // Must come before scratch is destroyed, as a mounted folder cannot be removed.
    if (mounted)
        run("umount", {mountDir});
    return 0;
}
