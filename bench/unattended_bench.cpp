// Whole-program benchmark: starts the real program as a scheduled task starts it ("$KVFST-<task>",
// no screen, no database) on a machine whose drive C: is a folder on the chosen file system, and
// times each run from start to exit with its peak resident memory. References run on the same
// files in the same run.
//
//   unattended_bench [--dir FOLDER] [--files 2000] [--file-size 16K] [--size 1G] [--reps 3]
//                    [--only start|small|large] [--strace] [--keep]
//
// start: a task whose one path is missing (nothing to erase) and a task of one 4 KiB file.
// small: --files files of --file-size in one folder, the task naming the folder ("Zeroes"),
//        against `shred -n 1 -u` over the same files (through xargs) and against the file
//        system calls the program's file path makes per file, in a bare loop.
// large: one file of --size, "Zeroes" and "Pseudo Random", against dd (zero fill,
//        conv=fdatasync) followed by rm of the file.
// --strace also runs the empty and the small task once under `strace -f -c` and prints the system
// calls per erased file (the difference of the two runs over the number of files).
// --keep leaves the machine folder in place (its path is printed) to run the tasks again by hand:
// KVF_MACHINE=<folder> QT_QPA_PLATFORM=offscreen kvf '$KVFST-Small'.
#include "BenchSupport.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; spawnTimed copies the environment from it.
extern char **environ;

namespace {

QTextStream out(stdout);

using bench::median;
using bench::parseSize;

// setMethod writes these as eight hexadecimal digits, so 17 is stored as 00000011 and 6 as
// 00000006.
constexpr int kZeroes = 17;
constexpr int kPseudoRandom = 6;

// Paths are the host's. A task file names C:\Data\one.bin, while the bench reaches the same file
// with host("Data/one.bin"), without a leading slash.
struct Machine {
    QString dir;        // description folder
    QString driveC;     // host folder of C:
    QString taskDir() const { return driveC + "/Program Files/Kestrova File Eraser/KVFTask"; }
    QString host(const QString &sub) const { return driveC + u'/' + sub; }
};

// Starts out as failed, with zero figures, and is returned like that when the process cannot be
// started or waited for.
struct RunResult {
    bool ok = false;
    double seconds = 0;
    long maxRssKiB = 0;
};

// Runs argv with the machine's environment, output to logFile; wall time and peak resident set.
RunResult spawnTimed(const QStringList &argv, const Machine &m, const QString &logFile)
{
    std::vector<QByteArray> args, env;
    for (const QString &a : argv)
        args.push_back(QFile::encodeName(a));
    // strncmp gives 0 on a match, so only entries that differ from both names are copied. Left in,
    // an inherited KVF_MACHINE would stand beside the one added below, and which of the two counts
    // would be up to the child.
    for (char **e = environ; *e; ++e)
        if (strncmp(*e, "KVF_MACHINE=", 12) && strncmp(*e, "QT_QPA_PLATFORM=", 16))
            env.push_back(*e);
    env.push_back("KVF_MACHINE=" + QFile::encodeName(m.dir));
    env.push_back("QT_QPA_PLATFORM=offscreen");
    // These arrays point into the byte arrays of args and env, so both vectors must be complete
    // before and unchanged until the spawn. Each array has to end in a null pointer.
    std::vector<char *> a, e;
    for (QByteArray &s : args)
        a.push_back(s.data());
    a.push_back(nullptr);
    for (QByteArray &s : env)
        e.push_back(s.data());
    e.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray log = QFile::encodeName(logFile);
    // The child carries these actions out in the order added: standard output goes to the log,
    // then standard error is made a copy of it. O_TRUNC means that the log holds the latest run
    // alone.
    posix_spawn_file_actions_addopen(&actions, 1, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const QByteArray cwd = QFile::encodeName(m.dir);
    // Added after the log's opening, so the log path is resolved before the child changes its
    // folder.
    posix_spawn_file_actions_addchdir_np(&actions, cwd.constData());

    RunResult r;
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    // The p variant searches PATH, which "strace" needs. It returns the error number itself, with
    // 0 for success.
    const int rc = posix_spawnp(&pid, a[0], &actions, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return r;
    int status = 0;
    struct rusage usage {};
    // wait4 delivers the resource usage together with the exit status of this one child, so runs
    // before it do not blur the peak. On Linux ru_maxrss is in KiB.
    if (wait4(pid, &status, 0, &usage) != pid)
        return r;
    r.seconds = t.nsecsElapsed() / 1e9;
    r.maxRssKiB = usage.ru_maxrss;
    // A process ended by a signal is a failure, as is a non-zero exit code.
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// KVF_BIN_DIR, when set, wins over the src folder beside the bench's own.
QString kvfBinary(const QString &exeDir)
{
    const QString fromEnv = qEnvironmentVariable("KVF_BIN_DIR");
    return (fromEnv.isEmpty() ? exeDir + "/../src" : fromEnv) + "/kvf";
}

// Makes missing parent folders, and counts a short write as a failure.
bool writeFile(const QString &host, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile f(host);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Waits without a time limit, since dd over a large file can take long. What the command printed
// is shown only when it fails.
bool run(const QString &program, const QStringList &args, const QString &cwd = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        out << "  " << program << " failed: " << p.readAll() << Qt::endl;
        return false;
    }
    return true;
}

// Writes dirty pages out before a clock starts; otherwise a timed run would share the disk with
// the write-back of its own test files.
void syncAll() { run("sync", {}); }

// A machine with drive C: in dir/drives/C, the program folder on it and the settings of an
// unattended run: log folder C:\Logs, the method, no verification, no database.
bool makeMachine(const QString &dir, Machine *m)
{
    // mkpath also makes the parents, so the short list covers the whole tree. The Data folder has
    // to be here because prepareLarge opens its file without making a folder.
    m->dir = dir;
    m->driveC = dir + "/drives/C";
    for (const char *sub : {"/state", "/drives/C/Program Files/Kestrova File Eraser/KVFTask", "/drives/C/Users/bench",
                            "/drives/C/Logs", "/drives/C/Data"})
        if (!QDir().mkpath(dir + sub))
            return false;
    const QJsonObject machine{
        {"user", QJsonObject{{"name", "bench"}, {"sid", "S-1-5-21-0-0-0-1001"}, {"profile", "C:\\Users\\bench"}}},
        {"profiles", QJsonArray{QJsonObject{{"name", "bench"}, {"sid", "S-1-5-21-0-0-0-1001"}, {"path", "C:\\Users\\bench"}}}},
        {"computerName", "KVF-BENCH"},
        {"elevated", false},
        {"drives", QJsonArray{QJsonObject{{"letter", "C"}, {"host", m->driveC}, {"type", 3}, {"label", ""},
                                          {"fileSystem", "NTFS"}}}},
        {"programDir", "C:\\Program Files\\Kestrova File Eraser"},
        {"options", QJsonObject{{"privateDatabase", false}, {"autoAnswerMessageBoxMs", 50}}},
    };
    return bench::installMachine(dir, machine);
}

// The user settings the next runs take their method from.
void setMethod(int method)
{
    const QString seed = QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n"
                                        "\"Kestrova File EnableLoging\"=dword:00000001\n"
                                        "\"Log file path\"=\"C:\\\\Logs\"\n"
                                        "\"KVF_Algorithm\"=dword:%1\n"
                                        "\"KVF_Verification\"=dword:00000000\n"
                                        "\n[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                                        "\"Path\"=\"C:\\\\Program Files\\\\Kestrova File Eraser\"\n")
                             .arg(method, 8, 16, QLatin1Char('0'));
    // Works on this process's current machine, so makeMachine must have run. The elevated state is
    // raised for the seeding alone and then put back to what it was.
    platform::Machine &machine = platform::Machine::current();
    const bool elevated = machine.elevated();
    machine.setElevated(true);
    platform::registry::seed(seed);
    machine.setElevated(elevated);
}

bool writeTask(const Machine &m, const QString &name, const QStringList &paths)
{
    // One path gives "C:\Data\one.bin", a line end and "TotalFiles=1". The number counts the
    // listed paths, so a task that names a folder says 1 however many files are in it.
    QByteArray text;
    for (const QString &p : paths)
        text += p.toUtf8() + "\r\n";
    text += "TotalFiles=" + QByteArray::number(paths.size()) + "\r\n";
    return writeFile(m.taskDir() + u'/' + name, text);
}

// 42 gives f000042.bin. The files on disk, the list for shred and the bare loop all take their
// names from here and must agree.
QString smallName(int i) { return QStringLiteral("f%1.bin").arg(i, 6, 10, QLatin1Char('0')); }

// Starts from a new folder each time, because each contender deletes the files it is measured on.
bool prepareSmall(const QString &hostFolder, int count, uint64_t size)
{
    QDir(hostFolder).removeRecursively();
    QDir().mkpath(hostFolder);
    // Content other than zero, so a pass of zeroes really changes the data.
    const QByteArray data(qsizetype(size), char(0x77));
    for (int i = 0; i < count; ++i)
        if (!writeFile(hostFolder + u'/' + smallName(i), data))
            return false;
    syncAll();
    return true;
}

// Non-zero content, flushed, so each run overwrites allocated blocks.
bool prepareLarge(const QString &host, uint64_t size)
{
    QFile f(host);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Written in blocks of 8 MiB, the last one cut to fit: 20 MiB goes out as 8, 8 and 4.
    const QByteArray block(8 << 20, char(0x77));
    for (uint64_t off = 0; off < size; off += uint64_t(block.size()))
        if (f.write(block.constData(), qint64(std::min<uint64_t>(uint64_t(block.size()), size - off))) < 0)
            return false;
    // Closing hands what QFile still buffers to the kernel, so that the sync covers the whole
    // file.
    f.close();
    syncAll();
    return true;
}

// A folder that is gone and one that was only emptied both pass; hidden and system entries count
// as content.
bool folderEmpty(const QString &hostFolder)
{
    return !QFileInfo::exists(hostFolder) || QDir(hostFolder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// One unattended run of a task; fails when the program failed or `gone` is still there.
RunResult runTask(const QString &kvf, const Machine &m, const QString &task, const QString &gone = {})
{
    // Each run overwrites kvf-output.txt, so it shows the latest run, and it goes with the scratch
    // folder unless --keep was given.
    RunResult r = spawnTimed({kvf, "$KVFST-" + task}, m, m.dir + "/kvf-output.txt");
    if (r.ok && !gone.isEmpty() && QFileInfo::exists(gone) && !folderEmpty(gone))
        r.ok = false;
    if (!r.ok)
        out << "  the run of task " << task << " failed (see " << m.dir << "/kvf-output.txt)" << Qt::endl;
    return r;
}

// Counts per system call of an `strace -c` summary file.
std::map<QString, double> straceCounts(const QString &file)
{
    // Stays empty when the summary cannot be opened.
    std::map<QString, double> counts;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return counts;
    // The columns are share of time, seconds, microseconds per call, calls, errors and name, with
    // errors blank when there were none. In "12.50 0.001000 5 200 3 openat" group 1 is 200 and
    // group 3 is openat.
    static const QRegularExpression row(QStringLiteral("^\\s*[0-9.]+\\s+[0-9.]+\\s+\\d+\\s+(\\d+)\\s+(?:(\\d+)\\s+)?(\\w+)\\s*$"));
    for (const QByteArray &line : f.readAll().split('\n')) {
        const auto match = row.match(QString::fromUtf8(line));
        // The closing "total" row would count every call a second time.
        if (match.hasMatch() && match.captured(3) != u"total")
            counts[match.captured(3)] += match.captured(1).toDouble();
    }
    return counts;
}

// The defaults are 1 GiB for the large file and 16 KiB for each small one. An empty "only" runs
// all three parts.
struct Options {
    QString dir = QDir::currentPath();
    uint64_t size = uint64_t(1) << 30;
    uint64_t smallSize = 16 << 10;
    int files = 2000;
    int reps = 3;
    QString only;
    bool strace = false;
    bool keep = false;
};

// The negative width pads the name on the right to 44 characters, which lines up the seconds of
// all rows.
void line(const QString &name, double seconds, const QString &rest)
{
    out << QString("  %1  %2 s  %3").arg(name, -44).arg(seconds, 7, 'f', 3).arg(rest) << Qt::endl;
}

bool benchStart(const QString &kvf, const Machine &m, const Options &o)
{
    bool ok = true;
    std::vector<double> empty, one;
    std::vector<double> emptyRss, oneRss;
    // The path missing.bin is never created, so this run shows the cost of starting and exiting
    // alone.
    writeTask(m, "Empty", {"C:\\Data\\missing.bin"});
    writeTask(m, "One", {"C:\\Data\\one.bin"});
    setMethod(kPseudoRandom);
    for (int r = 0; r < o.reps; ++r) {
        RunResult e = runTask(kvf, m, "Empty");
        // The run erases this file, so each repetition writes and flushes a new one before the
        // clock of the next run starts.
        writeFile(m.host("Data/one.bin"), QByteArray(4096, char(0x77)));
        syncAll();
        RunResult f = runTask(kvf, m, "One", m.host("Data/one.bin"));
        // A failed run marks the whole part as failed, but the repetitions go on and its time is
        // kept.
        ok = ok && e.ok && f.ok;
        empty.push_back(e.seconds);
        one.push_back(f.seconds);
        emptyRss.push_back(e.maxRssKiB / 1024.0);
        oneRss.push_back(f.maxRssKiB / 1024.0);
    }
    out << "start to exit (\"Pseudo Random\"):" << Qt::endl;
    line("nothing to erase", median(empty), QString("peak resident %1 MB").arg(median(emptyRss), 0, 'f', 1));
    line("one file of 4 KiB", median(one), QString("peak resident %1 MB").arg(median(oneRss), 0, 'f', 1));
    return ok;
}

// Seconds for the medium's part of erasing each file of the folder, in a bare loop: what the
// program's file path asks of the file system per file (the pass written and flushed, the file
// emptied, renamed with the folder synced, deleted), with nothing else around it.
double bareLoop(const QString &hostFolder, int count, uint64_t size, bool *ok)
{
    // The buffer and the folder's descriptor are made before the clock starts. The one descriptor
    // serves the fsync after every rename.
    const QByteArray zeroes(qsizetype(size), '\0');
    const QByteArray folder = QFile::encodeName(hostFolder);
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    *ok = dir >= 0;
    QElapsedTimer t;
    t.start();
    // The first failing call ends the loop through *ok; the caller must check that before it
    // relies on the time.
    for (int i = 0; *ok && i < count; ++i) {
        const QByteArray from = folder + '/' + QFile::encodeName(smallName(i));
        // 7 gives KV0000000007, which cannot clash with a name from smallName.
        const QByteArray to = folder + "/KV" + QByteArray::number(i).rightJustified(10, '0');
        // Without O_CREAT or O_TRUNC the existing file is overwritten in place, and a missing one
        // is a failure. The fdatasync has to precede the ftruncate, or the zeroes could be dropped
        // before they reach the disk.
        const int fd = ::open(from.constData(), O_RDWR | O_CLOEXEC);
        *ok = fd >= 0 && ::pwrite(fd, zeroes.constData(), size_t(size), 0) == ssize_t(size) && ::fdatasync(fd) == 0
              && ::ftruncate(fd, 0) == 0;
        // Closed even after a failed step, and before the file is renamed and deleted.
        if (fd >= 0)
            ::close(fd);
        *ok = *ok && ::rename(from.constData(), to.constData()) == 0 && ::fsync(dir) == 0 && ::unlink(to.constData()) == 0;
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    if (dir >= 0)
        ::close(dir);
    return seconds;
}

bool benchSmall(const QString &kvf, const Machine &m, const Options &o)
{
    bool ok = true;
    const QString hostFolder = m.host("Data/Small");
    writeTask(m, "Small", {"C:\\Data\\Small"});
    writeTask(m, "Empty", {"C:\\Data\\missing.bin"});
    setMethod(kZeroes);
    // The names are separated by NUL bytes, which a file name cannot contain.
    QByteArray list;
    for (int i = 0; i < o.files; ++i)
        list += smallName(i).toUtf8() + '\0';
    std::vector<double> program, shred, bare, programRss, ratio, ofBare;
    // The program, shred and the bare loop take turns within a round, each on newly made files, so
    // a slow spell of the disk tends to hit all three and not just one.
    for (int r = 0; r < o.reps; ++r) {
        if (!prepareSmall(hostFolder, o.files, o.smallSize))
            return false;
        const RunResult p = runTask(kvf, m, "Small", hostFolder);
        ok = ok && p.ok;
        program.push_back(p.seconds);
        programRss.push_back(p.maxRssKiB / 1024.0);

        if (!prepareSmall(hostFolder, o.files, o.smallSize))
            return false;
        bool shredOk = false;
        QByteArray shredOutput;
        shred.push_back(bench::timeShredRemove(hostFolder, list, &shredOk, &shredOutput));
        if (!shredOk)
            out << "  shred failed: " << shredOutput << Qt::endl;
        ok = ok && shredOk;
        // Seconds over seconds, so above 1 means that the program is faster: 2.0 s for shred and
        // 1.0 s for the program give 2.00.
        ratio.push_back(shred.back() / program.back());

        if (!prepareSmall(hostFolder, o.files, o.smallSize))
            return false;
        bool bareOk = false;
        bare.push_back(bareLoop(hostFolder, o.files, o.smallSize, &bareOk));
        if (!bareOk)
            out << "  the bare loop failed" << Qt::endl;
        ok = ok && bareOk;
        // 0.8 s for the loop and 1.0 s for the program give 0.80: the program reaches 80 % of the
        // loop's speed.
        ofBare.push_back(bare.back() / program.back());
    }
    out << QString("%1 files of %2 bytes in one folder, the task naming the folder (\"Zeroes\"):")
               .arg(o.files)
               .arg(o.smallSize)
        << Qt::endl;
    line("shred -n 1 -u (xargs)", median(shred), QString("%1 files/s").arg(o.files / median(shred), 0, 'f', 0));
    line("the same file system calls in a bare loop", median(bare),
         QString("%1 files/s").arg(o.files / median(bare), 0, 'f', 0));
    // The printed factors are medians of the ratios within each round, so they can differ slightly
    // from the ratio of the medians shown.
    line("program, start to exit", median(program),
         QString("%1 files/s  %2x shred's speed  %3x the bare loop's  peak resident %4 MB")
             .arg(o.files / median(program), 0, 'f', 0)
             .arg(median(ratio), 0, 'f', 2)
             .arg(median(ofBare), 0, 'f', 2)
             .arg(median(programRss), 0, 'f', 1));

    // Kept apart from the timed rounds, because tracing slows every system call.
    if (o.strace) {
        if (!prepareSmall(hostFolder, o.files, o.smallSize))
            return false;
        const QString small = m.dir + "/strace-small.txt", empty = m.dir + "/strace-empty.txt";
        // -f follows threads and child processes, -c writes a summary in place of a trace. strace
        // passes on the exit code of the program, so ok still speaks for the program.
        const RunResult a = spawnTimed({"strace", "-f", "-c", "-o", small, kvf, "$KVFST-Small"}, m, m.dir + "/kvf-output.txt");
        const RunResult b = spawnTimed({"strace", "-f", "-c", "-o", empty, kvf, "$KVFST-Empty"}, m, m.dir + "/kvf-output.txt");
        if (!a.ok || !b.ok || !folderEmpty(hostFolder)) {
            out << "  the runs under strace failed" << Qt::endl;
            return false;
        }
        // Not const, because without[name] below adds a zero for a call that the empty run did not
        // make.
        std::map<QString, double> withFiles = straceCounts(small), without = straceCounts(empty);
        std::vector<std::pair<double, QString>> perFile;
        double total = 0;
        for (const auto &[name, count] : withFiles) {
            // 10040 calls with the files and 40 without, over 2000 files, give 5.00 per file.
            const double n = (count - without[name]) / o.files;
            total += n;
            // Rarer calls are left out of the list but are still part of the total.
            if (n >= 0.05)
                perFile.push_back({n, name});
        }
        // Sorting through reverse iterators puts the most frequent call first.
        std::sort(perFile.rbegin(), perFile.rend());
        out << QString("  system calls per file (strace -f -c, small task less the empty one): %1").arg(total, 0, 'f', 1)
            << Qt::endl;
        for (const auto &[n, name] : perFile)
            out << QString("    %1 %2").arg(name, -18).arg(n, 6, 'f', 2) << Qt::endl;
    }
    // Frees the space before the large-file part. Early returns above leave the folder to the
    // scratch folder's removal.
    QDir(hostFolder).removeRecursively();
    return ok;
}

bool benchLarge(const QString &kvf, const Machine &m, const Options &o)
{
    bool ok = true;
    const QString host = m.host("Data/large.bin");
    const QString count = QString::number(o.size);
    writeTask(m, "Large", {"C:\\Data\\large.bin"});
    const QString ddName = "dd conv=fdatasync, then rm";
    std::map<QString, std::vector<double>> times, ratios;
    const std::pair<int, QString> methods[] = {{kZeroes, "program \"Zeroes\""}, {kPseudoRandom, "program \"Pseudo Random\""}};
    for (int r = 0; r < o.reps; ++r) {
        if (!prepareLarge(host, o.size))
            return false;
        QElapsedTimer t;
        t.start();
        // The command stands before "&& ok", so it runs even after an earlier failure. count_bytes
        // makes the count a number of bytes, not of 1M blocks; notrunc overwrites the blocks
        // already allocated; fdatasync puts the flush into the measured time.
        ok = run("dd", {"if=/dev/zero", "of=" + host, "bs=1M", "count=" + count, "iflag=count_bytes",
                        "conv=fdatasync,notrunc", "status=none"}) && ok;
        ok = run("rm", {"-f", host}) && ok;
        // Covers rm as well as dd, as the program's time covers both overwriting and deleting.
        const double dd = t.nsecsElapsed() / 1e9;
        times[ddName].push_back(dd);
        // Both methods are compared with this round's one dd time. The file is made again for
        // each, since the run before removed it.
        for (const auto &[method, name] : methods) {
            setMethod(method);
            if (!prepareLarge(host, o.size))
                return false;
            const RunResult p = runTask(kvf, m, "Large", host);
            ok = ok && p.ok;
            times[name].push_back(p.seconds);
            // 3.0 s for dd and rm against 2.4 s for the program gives 1.25, so above 1 the program
            // is faster.
            ratios[name].push_back(dd / p.seconds);
        }
    }
    out << QString("one file of %1 bytes:").arg(o.size) << Qt::endl;
    // Decimal megabytes: 1073741824 bytes in 2 s are shown as 537 MB/s.
    line(ddName, median(times[ddName]), QString("%1 MB/s").arg(o.size / median(times[ddName]) / 1e6, 0, 'f', 0));
    for (const auto &[method, name] : methods)
        line(name, median(times[name]),
             QString("%1 MB/s  %2x dd then rm").arg(o.size / median(times[name]) / 1e6, 0, 'f', 0).arg(median(ratios[name]), 0, 'f', 2));
    return ok;
}

} // namespace

// Exits with 0 when all runs succeeded, 1 when the program is missing, the set-up failed or a run
// failed, and 2 for wrong arguments.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString k = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        // These two take no value, so the loop goes on without skipping the next argument.
        if (k == "--strace" || k == "--keep") {
            (k == "--strace" ? o.strace : o.keep) = true;
            continue;
        }
        // All other options use up the next argument. If it is missing, v is empty: --files then
        // becomes 0 and is refused below, while --reps is raised to 1.
        ++i;
        if (k == "--dir") o.dir = v;
        else if (k == "--size") o.size = parseSize(v);
        else if (k == "--files") o.files = v.toInt();
        else if (k == "--file-size") o.smallSize = parseSize(v);
        else if (k == "--reps") o.reps = std::max(1, v.toInt());
        else if (k == "--only") o.only = v;
        else {
            out << "usage: unattended_bench [--dir FOLDER] [--files 2000] [--file-size 16K] [--size 1G] [--reps 3]"
                   " [--only start|small|large] [--strace] [--keep]"
                << Qt::endl;
            return 2;
        }
    }
    // Zero files would also make the per-file figures of benchSmall divide by zero.
    if (o.size == 0 || o.files <= 0 || o.smallSize == 0 ||
        (!o.only.isEmpty() && o.only != "start" && o.only != "small" && o.only != "large")) {
        out << "bad arguments" << Qt::endl;
        return 2;
    }
    const QString kvf = kvfBinary(QCoreApplication::applicationDirPath());
    if (!QFileInfo(kvf).isExecutable()) {
        out << "no program at " << kvf << " (set KVF_BIN_DIR)" << Qt::endl;
        return 1;
    }
    // Made absolute because the runs start in the machine folder, where a relative path would
    // point elsewhere.
    QTemporaryDir scratch(QDir(o.dir).absoluteFilePath("kvf-unattended-bench-XXXXXX"));
    Machine m;
    if (!scratch.isValid() || !makeMachine(scratch.path(), &m)) {
        out << "cannot set up a machine in " << o.dir << Qt::endl;
        return 1;
    }
    // Set only after the machine stands, so a failed set-up is removed even with --keep.
    scratch.setAutoRemove(!o.keep);
    if (o.keep)
        out << "machine folder (kept): " << m.dir << Qt::endl;
    out << "unattended runs of " << kvf << " in " << QDir(o.dir).absolutePath() << ", " << o.reps
        << " repetitions (median)" << Qt::endl;
    // Each part is called before ok is looked at, so a failure in one does not keep the next from
    // running.
    bool ok = true;
    if (o.only.isEmpty() || o.only == "start")
        ok = benchStart(kvf, m, o) && ok;
    if (o.only.isEmpty() || o.only == "small")
        ok = benchSmall(kvf, m, o) && ok;
    if (o.only.isEmpty() || o.only == "large")
        ok = benchLarge(kvf, m, o) && ok;
    if (!ok)
        out << "some runs failed (see above)" << Qt::endl;
    return ok ? 0 : 1;
}
