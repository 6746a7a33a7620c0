/*
 * Exercises the free-space erasure on fake drives, ending with a loop-mounted ext4 image. The
 * small rule functions for chunk sizes, depth and checked chunks are tested first with tables of
 * values. The larger tests build a FakeMachine, leave a known amount free on drive E:, and pass a
 * job, the shared work buffers and a Recorder's hooks to Run. They then compare the result, the
 * byte counter and the recorded chunks with the expected figures, and look at the drive again to
 * see that the filler is gone and the space is back. The machine has to be installed before a test
 * uses its drive paths.
 */
#include "FakeMachine.h"
#include "engine/DiskIO.h"
#include "engine/FreeSpaceErasure.h"
#include "engine/WipeBuffers.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"
#include "LoopMount.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {
constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1 << 20;

// Serves both as the erasure's free-space hook and as the tests' own measurement. A failed query
// also gives 0, so a 0 from here cannot be told from a full drive.
int64_t freeBytes(const QString &root)
{
    uint64_t free = 0, total = 0, totalFree = 0;
    return platform::fs::diskFreeSpace(root, &free, &total, &totalFree) ? int64_t(free) : 0;
}

FreeSpaceErasure::Job job(const QString &root, int64_t free, int method, int verification = 0)
{
    FreeSpaceErasure::Job j;
    // The index counts from 'A', so "E:\\" gives 4. The root must start with an upper-case letter,
    // as a lower-case one would give an index 32 too high.
    j.driveIndex = uint8_t(root.at(0).unicode() - 'A');
    j.volumePath = root;
    j.freeBytes = free;
    j.methodIndex = method;
    j.verificationMode = verification;
    return j;
}

bool hasFillerFolder(const QString &root)
{
    // Looks at the top level of the root only, so a filler folder placed deeper, as in
    // fillerFolderFallback, has to be looked for separately.
    for (const auto &e : platform::fs::listDirectory(root))
        if (e.name.startsWith("$$VELQ"))
            return true;
    return false;
}

// Collects what Run reports chunk by chunk: lengths keeps the order and one entry per chunk, while
// files is a set, so its size is the number of distinct filler files that got at least one chunk.
struct Recorder {
    QList<quint64> lengths;
    QSet<QString> files;
    qint64 peakFillerBytes = 0;
    FreeSpaceErasure::Hooks hooks(std::function<bool()> stop = {})
    {
        FreeSpaceErasure::Hooks h;
        h.stopRequested = std::move(stop);
        h.freeSpace = freeBytes;
        // The callback holds a pointer to this Recorder, so the Recorder must outlive the hooks
        // and must not be copied or moved between hooks() and the end of Run.
        h.chunkDone = [this](const QString &path, uint64_t, uint64_t length, int32_t) {
            lengths << length;
            files << path;
        };
        return h;
    }
};

using loopmount::run;
// Installs the machine with drive E: holding at most quota bytes.
void installQuotaDrive(FakeMachine &m, qint64 quota)
{
    FakeMachine::Drive d;
    d.letter = 'E';
    // The quota covers all bytes on the drive, including files the test writes itself. A test gets
    // a chosen free figure by adding the size of its own file to the quota.
    d.quota = quota;
    m.addDrive(d);
    m.install();
}
} // namespace

class TestFreeSpaceErasure : public QObject {
    Q_OBJECT
    WipeBuffers m_buffers;

private slots:
    // Allocated once and shared by the tests that call Run. If this fails, Qt Test runs none of
    // the test functions, so they need not check the buffers again.
    void initTestCase() { QVERIFY(m_buffers.allocate(WipeBuffers::kWorkBufferSize, WipeBuffers::kVerifyAreaSize)); }

    void chunkSizes_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("network");
        QTest::addColumn<quint64>("first");
        QTest::addColumn<quint64>("next");
        // The values are wrapped in explicit types because Qt Test requires each one to match its
        // column's type exactly; a plain 0 would be an int and abort the test. Even with 0 bytes
        // free the chunk is one 512-byte sector, never 0.
        QTest::newRow("0") << qint64(0) << false << quint64(512) << quint64(512);
        QTest::newRow("1") << qint64(1) << false << quint64(512) << quint64(512);
        QTest::newRow("16383") << qint64(16383) << false << quint64(512) << quint64(512);
        // The sizes change exactly at the boundary: 16383 still gives 512 and 16384 gives 16384,
        // just as 268435455 stays at 16384 and 268435456 moves up to 256 MiB.
        QTest::newRow("16384") << qint64(16384) << false << quint64(16384) << quint64(16384);
        QTest::newRow("256 MiB - 1") << qint64(268435455) << false << quint64(16384) << quint64(16384);
        QTest::newRow("256 MiB") << qint64(268435456) << false << quint64(268435456) << quint64(268435456);
        // On a network drive the first chunk is 32 MiB whatever is free, here 1000 or 1 byte. The
        // next chunk takes no network flag and follows the free bytes again, so it drops to 512.
        QTest::newRow("network, small") << qint64(1000) << true << quint64(33554432) << quint64(512);
        QTest::newRow("network, large") << qint64(1) << true << quint64(33554432) << quint64(512);
    }
    void chunkSizes()
    {
        QFETCH(qint64, free);
        QFETCH(bool, network);
        QFETCH(quint64, first);
        QFETCH(quint64, next);
        QCOMPARE(FreeSpaceErasure::FirstChunkBytes(free, network), first);
        QCOMPARE(FreeSpaceErasure::NextChunkBytes(free), next);
    }

    void depthLimit_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("limit");
        const qint64 g = qint64(1) << 30, t = qint64(1) << 40;
        // For NTFS and exFAT the limit is 4 whether 5 TiB or nothing is free. The name is compared
        // with regard to case, so "ntfs" falls to the limit of 1.
        QTest::newRow("NTFS") << "NTFS" << 5 * t << qint64(4);
        QTest::newRow("exFAT") << "exFAT" << qint64(0) << qint64(4);
        QTest::newRow("ntfs in lower case is another name") << "ntfs" << qint64(0) << qint64(1);
        QTest::newRow("FAT32 below 1 GiB") << "FAT32" << g - 1 << qint64(1);
        // Both this row and the next fit twice the whole GiB plus 3: 1 GiB gives 5 and 10.5 GiB
        // gives 2 * 10 + 3 = 23, with the half GiB dropped. One byte less than 1 GiB gives 1.
        QTest::newRow("FAT32 1 GiB") << "FAT32" << g << qint64(5);
        QTest::newRow("FAT32 10.5 GiB") << "FAT32" << 10 * g + g / 2 << qint64(23);
        QTest::newRow("RAW 1 TiB") << "RAW" << t << qint64(514);
        QTest::newRow("RAW 3 TiB") << "RAW" << 3 * t << qint64(1028);
    }
    void depthLimit()
    {
        QFETCH(QString, fs);
        QFETCH(qint64, free);
        QFETCH(qint64, limit);
        QCOMPARE(FreeSpaceErasure::FillerDepthLimit(fs, free), limit);
    }

    void nextDepth_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("depth");
        QTest::addColumn<qint64>("freeAfter");
        QTest::addColumn<int>("next");
        // -1 means that no further level follows. With nothing free it is returned even though
        // depth 0 is far below the limit.
        QTest::newRow("nothing left") << qint64(4) << 0 << qint64(0) << -1;
        // A depth below the limit goes back to 1 as long as bytes are free. At or above the limit
        // the depth grows by one instead, and ends after 5, as the rows with limit 1 show.
        QTest::newRow("below the limit restarts") << qint64(4) << 3 << qint64(10) << 1;
        QTest::newRow("limit 1, depth 1") << qint64(1) << 1 << qint64(10) << 2;
        QTest::newRow("limit 1, depth 4") << qint64(1) << 4 << qint64(10) << 5;
        QTest::newRow("limit 1, depth 5 ends") << qint64(1) << 5 << qint64(10) << -1;
    }
    void nextDepth()
    {
        QFETCH(qint64, limit);
        QFETCH(int, depth);
        QFETCH(qint64, freeAfter);
        QFETCH(int, next);
        QCOMPARE(FreeSpaceErasure::NextDepth(limit, depth, freeAfter), next);
    }

    void checkedChunks()
    {
        // Interval 3: chunks 0, 3, 6, ... and a short last chunk.
        QList<quint64> got;
        // Seven full chunks of 512 bytes and a last one of 100. Index 7 is not a multiple of 3, so
        // it can be picked only because it is shorter than the chunk size.
        for (quint64 i = 0; i < 8; ++i)
            if (FreeSpaceErasure::ChecksChunk(i, i == 7 ? 100 : 512, 512, 2, 3))
                got << i;
        QCOMPARE(got, (QList<quint64>{0, 3, 6, 7}));
        // Mode 0 turns checking off altogether: this chunk is both number 0 and short, and either
        // would select it in mode 2.
        QVERIFY(!FreeSpaceErasure::ChecksChunk(0, 100, 512, 0, 3));
    }

    void fileSystemName()
    {
        FakeMachine m;
        m.addDrive('D', "FAT32", "Data");
        m.install();
        // The name is found from the drive part, with or without the leading double backslash and
        // however deep the path goes.
        QCOMPARE(FreeSpaceErasure::GetFileSystemName("\\\\D:\\folder\\x"), QString("FAT32"));
        QCOMPARE(FreeSpaceErasure::GetFileSystemName("D:\\folder"), QString("FAT32"));
        QCOMPARE(FreeSpaceErasure::GetFileSystemName("C:\\"), QString("NTFS"));
        QCOMPARE(FreeSpaceErasure::GetFileSystemName("D:"), QString());   // "D:" is not a root
    }

    // Filler files created in the same second never share a name: an earlier filler is never
    // emptied by a later one. Nobody but the owner may look into the filler folder or add to it.
    void fillerNamesAreUnique()
    {
        FakeMachine m;
        m.install();
        QString folder;
        QVERIFY(FreeSpaceErasure::CreateFillerFolder("C:\\", &folder));
        QVERIFY(platform::fs::isDir(folder));
        QVERIFY(platform::winpath::fileName(folder).startsWith("$$VELQ"));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // The permissions are read from the host folder behind the fake path, as these are the
        // bits the operating system enforces.
        const QFileDevice::Permissions mode = QFileInfo(m.host(folder)).permissions();
        QCOMPARE(mode & others, QFileDevice::Permissions());
        QVERIFY(mode & QFileDevice::WriteOwner);
        QSet<QString> names;
        // All 200 files stay open together, so the names have to differ by more than the time of
        // creation.
        std::vector<platform::File> files(200);
        for (auto &f : files) {
            QString path;
            QVERIFY(FreeSpaceErasure::CreateFillerFile(folder, &f, &path));
            // One byte marks each file as used. If a later creation reused and emptied an earlier
            // file, the size check below would find 0 instead of 1.
            QVERIFY(f.writeAt(0, "x", 1));
            names << path;
        }
        QCOMPARE(names.size(), 200);
        for (const QString &p : std::as_const(names))
            QCOMPARE(platform::fs::fileSize(p), 1);
        // Destroys the file objects first, so that the folder is deleted without the test still
        // holding its files.
        files.clear();
        QVERIFY(FreeSpaceErasure::DeleteFillerFolder(folder));
        QVERIFY(!hasFillerFolder("C:\\"));
    }

    // A quota-limited drive is filled exactly to its limit and released again.
    void fillsQuotaDrive_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("verification");
        QTest::addColumn<qint64>("erased");
        QTest::addColumn<int>("levels");
        QTest::addColumn<quint64>("firstChunk");
        // 4 MiB is a whole number of 16 KiB chunks (256), so one level fills the drive with
        // nothing left over and no second level is counted.
        QTest::newRow("Zeroes, 4 MiB") << 4 * kMiB << 17 << 0 << 4 * kMiB << 1 << quint64(16384);
        // The last 16 KiB chunk finds 1000 bytes: its whole sector gets the passes, the 488
        // bytes behind it cannot take a sector and end the levels.
        QTest::newRow("Zeroes, 4 MiB + 1000") << 4 * kMiB + 1000 << 17 << 0 << 4 * kMiB + 512 << 2 << quint64(16384);
        // The 100 bytes beyond 1 MiB are less than a sector, so they stay unerased. They still
        // cost a second level, which is where the erasure finds that no sector fits.
        QTest::newRow("DoD 3 passes, total check, 1 MiB + 100") << kMiB + 100 << 12 << 2 << kMiB << 2 << quint64(16384);
        // Below 16384 bytes the chunks are single sectors: 31 * 512 = 15872 bytes are erased and
        // 128 are left.
        QTest::newRow("Pseudo Random, 16000 bytes") << qint64(16000) << 6 << 1 << qint64(15872) << 2 << quint64(512);
    }
    void fillsQuotaDrive()
    {
        QFETCH(qint64, free);
        QFETCH(int, method);
        QFETCH(int, verification);
        QFETCH(qint64, erased);
        QFETCH(int, levels);
        QFETCH(quint64, firstChunk);
        FakeMachine m;
        // keep.bin takes exactly 2 MiB of the quota, which leaves the row's free figure. It also
        // lets the end of the test prove that existing data was not touched.
        installQuotaDrive(m, 2 * kMiB + free);
        m.writeFile("E:\\keep.bin", QByteArray(int(2 * kMiB), 'k'));
        QCOMPARE(freeBytes("E:\\"), free);

        // The passes of the last filler file reach the medium before it is removed.
        struct Flushes : DiskIoObserver {
            bool flushed = false;
            void afterTransfer(bool write, uint64_t, const uint8_t *, uint64_t, bool ok) override
            {
                // A successful write clears the flag, while reads and failed writes leave it
                // alone. Together with afterFlush, the flag is true at the end only if a
                // successful flush came after the last successful write.
                flushed = flushed && !(write && ok);
            }
            void afterFlush(bool ok) override { flushed = flushed || ok; }
        } flushes;
        DiskIO io(1);
        io.setObserver(&flushes);
        Recorder rec;
        int64_t counter = 0;
        // The first argument says whether the volume was opened; unfinishedErasure passes false
        // there. The counter is taken by reference and must end equal to erasedBytes.
        const auto r = FreeSpaceErasure::Run(true, io, m_buffers, job("E:\\", free, method, verification),
                                             rec.hooks(), counter);
        QVERIFY2(r.ok(), FreeSpaceErasure::OutcomeText(r.outcome));
        QVERIFY2(flushes.flushed, "a filler file was removed with passes not flushed");
        QCOMPARE(r.erasedBytes, erased);
        QCOMPARE(counter, erased);
        QCOMPARE(r.levels, levels);
        // Measured while the filler still occupies the drive: 488 for the row with 1000 extra
        // bytes. The freeBytes check further down is made after the release and must show the full
        // figure again.
        QCOMPARE(r.freeAfterFill, free - erased);
        QCOMPARE(rec.lengths.first(), firstChunk);
        // A level that finds less than a sector writes no chunk, so its file never reaches the
        // Recorder. With 4 MiB + 1000 bytes that makes 2 levels but 1 recorded file; with exactly
        // 4 MiB both are 1.
        QCOMPARE(rec.files.size(), levels - (erased % 512 == 0 && free != erased ? 1 : 0));
        for (const QString &f : std::as_const(rec.files))
            QVERIFY(f.startsWith(r.fillerFolder + "\\$$VELQTEMP"));
        QVERIFY(r.fillerFolder.startsWith("E:\\$$VELQ"));
        QVERIFY(!platform::fs::exists(r.fillerFolder));
        QVERIFY(!hasFillerFolder("E:\\"));
        QCOMPARE(freeBytes("E:\\"), free);
        QCOMPARE(m.readFile("E:\\keep.bin"), QByteArray(int(2 * kMiB), 'k'));
    }

    void emptyVolume()
    {
        FakeMachine m;
        installQuotaDrive(m, 1000);
        // Uses up the whole quota, so not a single byte is free. This must count as a success with
        // one level and no chunk, not as a failure to write.
        m.writeFile("E:\\keep.bin", QByteArray(1000, 'k'));
        DiskIO io(1);
        Recorder rec;
        int64_t counter = 0;
        const auto r = FreeSpaceErasure::Run(true, io, m_buffers, job("E:\\", 0, 17), rec.hooks(), counter);
        QVERIFY(r.ok());
        QCOMPARE(r.levels, 1);
        QCOMPARE(r.erasedBytes, 0);
        QVERIFY(rec.lengths.isEmpty());
        QVERIFY(!hasFillerFolder("E:\\"));
    }

    // The free bytes the item carries were measured at selection (0, or a rounded text): what
    // the volume reports free after the first level is still filled.
    void staleFreeFigure_data()
    {
        QTest::addColumn<qint64>("given");
        QTest::newRow("given 0") << qint64(0);
        // 64 KiB is given while 1 MiB is really free. The given figure must not act as a ceiling:
        // both rows expect the full 1 MiB to be erased.
        QTest::newRow("given less than free") << 64 * kKiB;
    }
    void staleFreeFigure()
    {
        QFETCH(qint64, given);
        FakeMachine m;
        installQuotaDrive(m, 2 * kMiB);
        m.writeFile("E:\\keep.bin", QByteArray(int(kMiB), 'k'));
        QCOMPARE(freeBytes("E:\\"), kMiB);
        DiskIO io(1);
        Recorder rec;
        int64_t counter = 0;
        const auto r = FreeSpaceErasure::Run(true, io, m_buffers, job("E:\\", given, 17), rec.hooks(), counter);
        QVERIFY2(r.ok(), FreeSpaceErasure::OutcomeText(r.outcome));
        QCOMPARE(r.freeAfterFill, 0);
        QCOMPARE(r.erasedBytes, kMiB);
        QCOMPARE(counter, kMiB);
        QVERIFY(!hasFillerFolder("E:\\"));
        QCOMPARE(m.readFile("E:\\keep.bin"), QByteArray(int(kMiB), 'k'));
    }

    // A per-file size limit (as FAT32's 4 GiB) ends one filler file, not the erasure: further
    // filler files cover what is still free, however many it takes.
    void perFileSizeLimit_data()
    {
        QTest::addColumn<qint64>("fileLimit");
        QTest::addColumn<qint64>("free");
        // Each filler ends at the limit, so the number of levels is free / fileLimit: 3 MiB / 1
        // MiB = 3 here, and 2 MiB / 16 KiB = 128 in the next row.
        QTest::newRow("3 fillers") << kMiB << 3 * kMiB;
        QTest::newRow("128 fillers") << 16 * kKiB << 2 * kMiB;
    }
    void perFileSizeLimit()
    {
        QFETCH(qint64, fileLimit);
        QFETCH(qint64, free);
        FakeMachine m;
        installQuotaDrive(m, free);
        QCOMPARE(freeBytes("E:\\"), free);

        // The kernel's per-file limit: writes beyond it fail with EFBIG.
        struct FileLimit {
            rlimit saved {};
            void (*savedHandler)(int) = nullptr;
            explicit FileLimit(qint64 bytes)
            {
                getrlimit(RLIMIT_FSIZE, &saved);
                // Exceeding the limit raises SIGXFSZ, which ends the process by default. It is
                // ignored before the limit is set, so that the write returns an error the erasure
                // can handle.
                savedHandler = std::signal(SIGXFSZ, SIG_IGN);
                rlimit l = saved;
                // Only the soft limit is lowered. The hard limit stays, because a process without
                // privileges could not raise it again in the destructor.
                l.rlim_cur = rlim_t(bytes);
                setrlimit(RLIMIT_FSIZE, &l);
            }
            ~FileLimit()
            {
                // The limit is lifted before the old handler returns, so no write can meet the
                // limit while the signal is deadly.
                setrlimit(RLIMIT_FSIZE, &saved);
                std::signal(SIGXFSZ, savedHandler);
            }
        };
        DiskIO io(1);
        Recorder rec;
        int64_t counter = 0;
        FreeSpaceErasure::Result r;
        {
            // The limit applies to the whole process, including the test's own output files, so
            // the scope ends right after Run.
            FileLimit limit(fileLimit);
            r = FreeSpaceErasure::Run(true, io, m_buffers, job("E:\\", free, 17), rec.hooks(), counter);
        }
        QVERIFY2(r.ok(), FreeSpaceErasure::OutcomeText(r.outcome));
        QCOMPARE(r.freeAfterFill, 0);
        QCOMPARE(r.erasedBytes, free);
        QCOMPARE(counter, free);
        QCOMPARE(qint64(r.levels), free / fileLimit);
        QVERIFY(!hasFillerFolder("E:\\"));
        QCOMPARE(freeBytes("E:\\"), free);
    }

    // Stops, failures and an unopened volume: never "Completed", no filler left behind.
    void unfinishedErasure_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<qint64>("erased");
        // Free space of 1 MiB gives 16 KiB chunks. The stop is requested once two chunks are
        // recorded, so 32768 bytes count as erased.
        QTest::newRow("stop after two chunks") << "stop" << int(FreeSpaceErasure::Outcome::Stopped) << 2 * 16 * kKiB;
        QTest::newRow("invalid volume handle") << "handle" << int(FreeSpaceErasure::Outcome::InvalidHandle) << qint64(0);
        // The fourth write fails, so the three chunks before it count: 3 * 16384 = 49152 bytes.
        // The failed chunk adds nothing.
        QTest::newRow("write error (not a full volume)") << "write" << int(FreeSpaceErasure::Outcome::WriteFailed) << 3 * 16 * kKiB;
        // The first chunk read back already differs, and a chunk that fails its check is not
        // counted, hence 0.
        QTest::newRow("read-back differs") << "verify" << int(FreeSpaceErasure::Outcome::WriteFailed) << qint64(0);
    }
    void unfinishedErasure()
    {
        QFETCH(QString, kind);
        QFETCH(int, outcome);
        QFETCH(qint64, erased);
        FakeMachine m;
        installQuotaDrive(m, kMiB);

        // Fails the 4th filler write, or spoils every read so that checks differ.
        class Faults : public DiskIoObserver {
        public:
            QString kind;
            int writes = 0;
            bool beforeTransfer(bool write, uint64_t, uint64_t) override
            {
                // Returning false makes the transfer fail. The conditions are tested from left to
                // right, so the counter moves only for writes and only in the "write" row.
                return !(kind == "write" && write && ++writes == 4);
            }
            void afterTransfer(bool write, uint64_t, const uint8_t *data, uint64_t length, bool) override
            {
                // Flipping all bits of the first byte changes it whatever its value, so the
                // comparison is bound to fail. The length test keeps an empty read from touching
                // the buffer.
                if (kind == "verify" && !write && length)
                    const_cast<uint8_t *>(data)[0] ^= 0xFF;
            }
        } faults;
        faults.kind = kind;
        DiskIO io(1);
        io.setObserver(&faults);
        Recorder rec;
        int64_t counter = 0;
        const auto r = FreeSpaceErasure::Run(kind != "handle", io, m_buffers,
                                             job("E:\\", kMiB, 17, kind == "verify" ? 2 : 0),
                                             rec.hooks([&] { return kind == "stop" && rec.lengths.size() >= 2; }),
                                             counter);
        QCOMPARE(int(r.outcome), outcome);
        QVERIFY(!r.ok());
        QCOMPARE(r.erasedBytes, erased);
        QCOMPARE(counter, erased);
        QVERIFY(!hasFillerFolder("E:\\"));
        QCOMPARE(freeBytes("E:\\"), kMiB);
    }

    // A root the user cannot write to (C: on the host's "/"): the filler folder goes in the
    // user's own folder on that volume, never into the system folder; another drive's folder or
    // none at all gives no folder.
    void fillerFolderFallback()
    {
        FakeMachine m;
        const QString home = m.dir() + "/home-alice";
        QVERIFY(QDir().mkpath(home));
        m.setDriveHost('C', "/");
        m.addMount('C', "Users\\alice", home);
        FakeMachine::Drive d;
        d.letter = 'E';
        m.addDrive(d);
        m.install();
        QString folder;
        // Without a folder to fall back on the call must fail, and in the next line a folder on E:
        // is refused because the filler would then not fill C:.
        QVERIFY(!FreeSpaceErasure::CreateFillerFolder("C:\\", &folder));
        QVERIFY(!FreeSpaceErasure::CreateFillerFolder("C:\\", &folder, "E:\\"));
        QVERIFY(FreeSpaceErasure::CreateFillerFolder("C:\\", &folder, "C:\\Users\\alice"));
        QVERIFY2(folder.startsWith("C:\\Users\\alice\\$$VELQ"), qPrintable(folder));
        // The home folder was created empty, so the single entry is the filler folder; after the
        // deletion the count must be back at 0.
        QCOMPARE(QDir(home).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(FreeSpaceErasure::DeleteFillerFolder(folder));
        QCOMPARE(QDir(home).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);
        // Looks at the host's real root, since C: is mapped there, to prove that the failed
        // attempts left nothing behind.
        for (const QString &name : QDir("/").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(!name.startsWith("$$VELQ"));
    }

    // A real file system: the free space of a loop-mounted ext4 image is filled until full and
    // released, and what deleted files held is gone from the image.
    void ext4Image_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("Zeroes") << 17;
        QTest::newRow("Pseudo Random") << 6;
    }
    void ext4Image()
    {
        QFETCH(int, method);
        if (!loopmount::isRoot())
            QSKIP("needs root to loop-mount an image");
        FakeMachine m;
        const QString image = m.dir() + "/ext4.img";
        QString error;
        QVERIFY2(loopmount::makeExt4Image(image, 64 * kMiB, &error), qPrintable(error));
        FakeMachine::Drive d;
        d.letter = 'E';
        d.fileSystem = "ext4";
        d.raw = image;
        m.addDrive(d);
        const QString mountDir = m.driveHost('E');
        loopmount::Mount mount;   // unmounted in every path, before the machine's folder goes
        if (!mount.mount(image, mountDir, &error))
            QSKIP(qPrintable("loop mount not available: " + error));
        m.install();

        // A deleted file whose blocks reached the image.
        const QByteArray marker = "KVF-DELETED-CONTENT-7f3a91-";
        // Repeats the marker with a running offset over 8 MiB, so that the deleted data is spread
        // over many blocks and a partly missed area would still show a marker.
        QByteArray content;
        while (content.size() < 8 * kMiB)
            content += marker + QByteArray::number(content.size()) + '\n';
        {
            QFile f(mountDir + "/secret.txt");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // ext4 may delay writing file data, so without this sync the file could be removed before
        // its blocks ever reached the image. The second sync writes out the removal itself.
        QCOMPARE(run({"sync"}), 0);
        QVERIFY(QFile::remove(mountDir + "/secret.txt"));
        QCOMPARE(run({"sync"}), 0);
        // Searches the image file rather than the mounted drive, because a deleted file can no
        // longer be seen through the file system.
        auto imageHolds = [&] { return !loopmount::foundIn(image, {marker}).isEmpty(); };
        QVERIFY2(imageHolds(), "the deleted content never reached the image");

        const int64_t free = freeBytes("E:\\");
        QVERIFY(free > 40 * kMiB);
        DiskIO io(1);
        Recorder rec;
        int64_t counter = 0;
        const auto r = FreeSpaceErasure::Run(true, io, m_buffers, job("E:\\", free, method), rec.hooks(), counter);
        QVERIFY2(r.ok(), FreeSpaceErasure::OutcomeText(r.outcome));
        QCOMPARE(r.freeAfterFill, 0);
        // Up to 2 MiB may be missing from the total, as ext4 needs some of the free blocks for its
        // own records of the filler files.
        QVERIFY(r.erasedBytes > free - 2 * kMiB && r.erasedBytes <= free);
        QVERIFY(r.levels >= 1 && r.levels <= 6);
        QVERIFY(!hasFillerFolder("E:\\"));
        QCOMPARE(run({"sync"}), 0);
        QVERIFY(freeBytes("E:\\") >= free - 64 * kKiB);

        // Unmounting before the scan makes sure that what the file system still holds in memory is
        // written to the image first.
        QVERIFY2(mount.unmount(&error), qPrintable(error));
        QVERIFY2(!imageHolds(), "content of a deleted file survived the free-space erasure");
    }
};

// Runs the tests with a core application only, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFreeSpaceErasure)
#include "tst_freespaceerasure.moc"
