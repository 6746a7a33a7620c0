/*
 * Overwrites a fake D: volume, backed by an image file, and checks the bytes that end up in it.
 * Volume creates the image and the machine around it; a handle on the volume and a DiskIO for the
 * same drive then go into Run, which locks the volume, writes it in chunks of 8 MiB, reports
 * through hooks and closes the handle on success and failure alike. An observer on the DiskIO can
 * record or refuse transfers, which lets the cases provoke write errors. The image is read back
 * directly from the file, apart from the code under test.
 */
#include "FakeMachine.h"
#include "engine/DiskIO.h"
#include "engine/VolumeOverwrite.h"
#include "engine/WipeBuffers.h"
#include "platform/File.h"

#include <QFile>
#include <QTest>

namespace {
constexpr qint64 kMiB = 1 << 20;
constexpr qint64 kChunk = 8 * kMiB;

// Keeps the last bytes written at every offset, so that the image can be compared with what the
// last pass put there; optionally refuses writes that touch one sector.
class ShadowObserver : public DiskIoObserver {
public:
    // One shadow byte for each byte of the volume and one flag for each whole 512-byte sector.
    explicit ShadowObserver(qint64 size) : shadow(int(size), '\0'), covered(int(size / 512), false) {}
    bool beforeTransfer(bool write, uint64_t offset, uint64_t length) override
    {
        if (!write || badSector < 0)
            return true;
        // A write is refused as a whole if it contains the start of the bad sector. With sector
        // 100 that is byte 51200: the first 8 MiB chunk is refused, a single-sector write at 50688
        // ends just before it and passes. Reads are let through in any case.
        const uint64_t bad = uint64_t(badSector) * 512;
        return !(offset <= bad && bad < offset + length);
    }
    void afterTransfer(bool write, uint64_t offset, const uint8_t *data, uint64_t length, bool ok) override
    {
        if (!write || !ok)
            return;
        // Only writes that succeeded get here, so a refused transfer leaves the shadow and the
        // flags as they were. Offset and length are taken to be multiples of 512; a part of a
        // sector would not be marked.
        ++writes;
        flushedAfterLastWrite = false;
        std::memcpy(shadow.data() + offset, data, size_t(length));
        for (uint64_t s = offset / 512; s < (offset + length) / 512; ++s)
            covered[qsizetype(s)] = true;
    }
    // Each write clears the flag and only a successful flush sets it, so at the end it tells
    // whether a flush came after the last write. A later failed flush does not take that back.
    void afterFlush(bool ok) override { flushedAfterLastWrite = flushedAfterLastWrite || ok; }
    QByteArray shadow;
    QList<bool> covered;
    bool flushedAfterLastWrite = false;
    qint64 badSector = -1;
    int writes = 0;
};

struct Volume {
    FakeMachine machine;
    QString image;
    // The image has to be complete and closed before the drive is added and the machine installed.
    // The fill byte 0xAB is what the cases count to prove that a sector was not written.
    explicit Volume(qint64 size)
    {
        image = machine.dir() + "/d.img";
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("image");
        f.write(QByteArray(int(size), char(0xAB)));
        f.close();
        FakeMachine::Drive d;
        d.letter = 'D';
        d.raw = image;
        machine.addDrive(d);
        machine.setElevated(true);
        machine.install();
    }
    // If the image cannot be opened the result is empty, so the counts and sizes compared with it
    // fail.
    QByteArray bytes() const
    {
        QFile f(image);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Drives are counted from A as 0, so 3 is the D: drive set up above. Every DiskIO in these
    // cases is given the same number and must be, or it would work on another drive than the
    // handle.
    static platform::File open()
    {
        return VolumeOverwrite::OpenVolumeHandle(3);
    }
};

// By default nothing is verified. The modes are 0 for none, 1 for random and 2 for total, and the
// interval only matters for the last two.
VolumeOverwrite::Job job(qint64 size, int method, int verification = 0, int interval = 1)
{
    VolumeOverwrite::Job j;
    j.volumePath = "D:\\";
    j.bytesToErase = size;
    j.methodIndex = method;
    j.verificationMode = verification;
    j.verifyInterval = interval;
    return j;
}
} // namespace

class TestVolumeOverwrite : public QObject {
    Q_OBJECT
    WipeBuffers m_buffers;

private slots:
    // Allocated once and used by every Run in this class. If it fails, Qt Test skips all the other
    // cases.
    void initTestCase() { QVERIFY(m_buffers.allocate(kMiB, 16 * kMiB)); }

    void chunkGeometry_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<quint64>("chunks");
        QTest::addColumn<quint64>("lastLength");
        QTest::newRow("below one sector") << qint64(511) << quint64(0) << quint64(0);
        QTest::newRow("one sector") << qint64(512) << quint64(1) << quint64(512);
        QTest::newRow("8 MiB") << kChunk << quint64(1) << quint64(kChunk);
        QTest::newRow("8 MiB + 512") << kChunk + 512 << quint64(2) << quint64(512);
        // The tail of 700 bytes is cut down to one whole sector: 512 bytes are kept and 188
        // dropped. In the same way 511 bytes give no chunk at all.
        QTest::newRow("8 MiB + 700 (tail below a sector)") << kChunk + 700 << quint64(2) << quint64(512);
        QTest::newRow("16 MiB") << 2 * kChunk << quint64(2) << quint64(kChunk);
    }
    void chunkGeometry()
    {
        QFETCH(qint64, bytes);
        QFETCH(quint64, chunks);
        QFETCH(quint64, lastLength);
        QCOMPARE(VolumeOverwrite::ChunkCount(bytes), chunks);
        // With no chunks, chunks - 1 would wrap round to the largest unsigned value.
        if (chunks)
            QCOMPARE(VolumeOverwrite::ChunkLength(bytes, chunks - 1), lastLength);
    }

    void checkedChunks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<quint64>>("checked");   // of 12 chunks
        QTest::newRow("none") << 0 << 1 << QList<quint64>{};
        QTest::newRow("total, every chunk") << 2 << 1 << QList<quint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        // Chunks are counted from 0, so the 5th and 10th are 4 and 9. The last one, 11, is checked
        // although 12 is not a multiple of 5, so the end of the volume is not left unverified.
        QTest::newRow("interval 5: 5th, 10th and last") << 2 << 5 << QList<quint64>{4, 9, 11};
        // Here the last chunk is also the 12th, a multiple of 4, and must appear only once.
        QTest::newRow("random, interval 4") << 1 << 4 << QList<quint64>{3, 7, 11};
    }
    void checkedChunks()
    {
        QFETCH(int, mode);
        QFETCH(int, interval);
        QFETCH(QList<quint64>, checked);
        QList<quint64> got;
        for (quint64 k = 0; k < 12; ++k)
            if (VolumeOverwrite::ChecksChunk(k, 12, mode, interval))
                got << k;
        QCOMPARE(got, checked);
    }

    // Every sector of the image ends up holding the last pass of the method.
    void overwritesEverySector_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("verification");
        QTest::addColumn<int>("lastByte");   // -1: the last pass is random
        // One full chunk and a second of a single sector, which covers the short last chunk.
        QTest::newRow("Zeroes, 8 MiB + 512") << kChunk + 512 << 17 << 0 << 0x00;
        QTest::newRow("RCMP (00 01 00 01), 16 MiB, total check") << 2 * kChunk << 3 << 2 << 0x01;
        QTest::newRow("DoD 3 passes with read-backs, 8 MiB + 512") << kChunk + 512 << 12 << 2 << -1;
        // Smaller than one chunk, so the only chunk is also the short last one.
        QTest::newRow("Pseudo Random, 3 MiB") << 3 * kMiB << 6 << 1 << -1;
    }
    void overwritesEverySector()
    {
        QFETCH(qint64, size);
        QFETCH(int, method);
        QFETCH(int, verification);
        QFETCH(int, lastByte);
        Volume v(size);
        // Declared before the DiskIO that keeps a pointer to it, so it is destroyed after it.
        ShadowObserver observer(size);
        DiskIO io(3);
        io.setObserver(&observer);
        platform::File handle = Volume::open();
        QVERIFY(handle.isOpen());

        QList<QPair<quint64, quint64>> chunks;
        VolumeOverwrite::Hooks hooks;
        hooks.chunkDone = [&](uint64_t s, uint64_t l, int32_t) { chunks << qMakePair(quint64(s), quint64(l)); };
        // Starts at 100 rather than 0 to show that Run adds to the caller's counter and does not
        // reset it.
        int64_t counter = 100;
        const auto r = VolumeOverwrite::Run(handle, io, m_buffers, job(size, method, verification), hooks, counter);

        QVERIFY2(r.ok(), VolumeOverwrite::OutcomeText(r.outcome));
        QVERIFY(!handle.isOpen());
        QVERIFY2(observer.flushedAfterLastWrite, "the volume was closed with passes not flushed");
        QCOMPARE(r.totalSectors, size / 512);
        // Bytes are counted once for the volume, not once for each pass: the RCMP row writes 16
        // MiB four times and still reports 16 MiB.
        QCOMPARE(r.writtenBytes, size);
        QCOMPARE(counter, 100 + size);
        // The hook is called once for a chunk, after all of its passes, not once for each pass.
        QCOMPARE(quint64(chunks.size()), VolumeOverwrite::ChunkCount(size));
        QCOMPARE(chunks.first().first, quint64(0));
        // The hook reports sectors, not bytes: 8 MiB / 512 = 16384 = 0x4000.
        if (chunks.size() > 1)
            QCOMPARE(chunks[1].first, quint64(0x4000));

        const QByteArray image = v.bytes();
        QCOMPARE(image.size(), int(size));
        // Three checks build on each other: every sector was written at least once, the image
        // holds what was written last at each place, and that content is the last pass of the
        // method.
        QVERIFY(!observer.covered.contains(false));
        QVERIFY(image == observer.shadow);
        // A fixed last byte must fill the whole image. Random data may hold a single 0xAB by
        // chance, so there only a run of 512 such bytes counts as a sector left behind.
        if (lastByte >= 0)
            QCOMPARE(image.count(char(lastByte)), int(size));
        else
            QVERIFY(!image.contains(QByteArray(512, char(0xAB))));
    }

    // The size an item carries comes from a rounded size text: the overwrite still covers every
    // sector of the volume, no more and no less.
    void coversTheVolumeNotTheGivenSize_data()
    {
        QTest::addColumn<qint64>("given");
        QTest::newRow("given size short of the volume") << kChunk;
        // This is 61440 bytes more than the volume has. Trusting it would mean writing past the
        // end.
        QTest::newRow("given size past the end") << kChunk + 64 * 1024;
    }
    void coversTheVolumeNotTheGivenSize()
    {
        QFETCH(qint64, given);
        // 4096 bytes beyond one chunk, so the volume has 16384 + 8 = 16392 sectors. With a given
        // size of 8 MiB the last eight would be missed if the given size were used.
        const qint64 size = kChunk + 4096;
        Volume v(size);
        DiskIO io(3);
        platform::File handle = Volume::open();
        QVERIFY(handle.isOpen());
        int64_t counter = 0;
        const auto r = VolumeOverwrite::Run(handle, io, m_buffers, job(given, 17), {}, counter);
        QVERIFY2(r.ok(), VolumeOverwrite::OutcomeText(r.outcome));
        QCOMPARE(r.totalSectors, size / 512);
        QCOMPARE(r.writtenBytes, size);
        QCOMPARE(counter, size);
        const QByteArray image = v.bytes();
        // Had the overwrite gone past the end, the image file would have grown.
        QCOMPARE(image.size(), int(size));
        QCOMPARE(image.count('\0'), int(size));
    }

    // A second opener of the volume holds it: the lock fails and nothing is written.
    void secondHolderFailsTheItem()
    {
        Volume v(2 * kMiB);
        platform::File holder = Volume::open();
        QVERIFY(holder.isOpen());
        // Opening a second time succeeds; it is the lock taken inside Run that finds the other
        // holder.
        platform::File handle = Volume::open();
        QVERIFY(handle.isOpen());
        DiskIO io(3);
        int64_t counter = 0;
        const auto r = VolumeOverwrite::Run(handle, io, m_buffers, job(2 * kMiB, 17), {}, counter);
        QCOMPARE(r.outcome, VolumeOverwrite::Outcome::LockFailed);
        QCOMPARE(r.writtenBytes, 0);
        QCOMPARE(counter, 0);
        QVERIFY(!handle.isOpen());
        QCOMPARE(v.bytes().count(char(0xAB)), int(2 * kMiB));

        // Once the other holder is gone the same volume is erased.
        holder.close();
        // Run closed the first handle when the lock failed, so another try needs a new one.
        handle = Volume::open();
        QVERIFY(VolumeOverwrite::Run(handle, io, m_buffers, job(2 * kMiB, 17), {}, counter).ok());
        QCOMPARE(v.bytes().count('\0'), int(2 * kMiB));
    }

    void nothingWritten_data()
    {
        QTest::addColumn<bool>("openHandle");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("outcome");
        QTest::newRow("invalid handle") << false << 2 * kMiB << int(VolumeOverwrite::Outcome::InvalidHandle);
        // The volume itself has 2 MiB, so it is the size in the job that is refused here. That
        // size decides whether the item is taken on at all, even though the volume's own size sets
        // how much is written.
        QTest::newRow("below one sector") << true << qint64(511) << int(VolumeOverwrite::Outcome::TooSmall);
    }
    void nothingWritten()
    {
        QFETCH(bool, openHandle);
        QFETCH(qint64, bytes);
        QFETCH(int, outcome);
        Volume v(2 * kMiB);
        // A default File is not open, which is the invalid handle of the first row.
        platform::File handle;
        if (openHandle)
            handle = Volume::open();
        DiskIO io(3);
        int64_t counter = 0;
        const auto r = VolumeOverwrite::Run(handle, io, m_buffers, job(bytes, 17), {}, counter);
        QCOMPARE(int(r.outcome), outcome);
        QVERIFY(!r.ok());
        QVERIFY(!handle.isOpen());
        QCOMPARE(counter, 0);
        QCOMPARE(v.bytes().count(char(0xAB)), int(2 * kMiB));
    }

    // A stop seen after the third chunk: the three chunks stay written, the rest untouched.
    void stopAfterThirdChunk()
    {
        const qint64 size = 5 * kChunk;
        Volume v(size);
        DiskIO io(3);
        platform::File handle = Volume::open();
        int done = 0;
        VolumeOverwrite::Hooks hooks;
        hooks.chunkDone = [&](uint64_t, uint64_t, int32_t) { ++done; };
        // The answer turns to yes once the third chunk is reported, so Run has to ask again before
        // it begins the fourth. Chunks are finished whole: no part of the fourth may be written.
        hooks.stopRequested = [&] { return done >= 3; };
        int64_t counter = 0;
        const auto r = VolumeOverwrite::Run(handle, io, m_buffers, job(size, 17), hooks, counter);
        QCOMPARE(r.outcome, VolumeOverwrite::Outcome::Stopped);
        QVERIFY(!handle.isOpen());
        QCOMPARE(r.writtenBytes, 3 * kChunk);
        QCOMPARE(counter, 3 * kChunk);
        const QByteArray image = v.bytes();
        QCOMPARE(image.left(int(3 * kChunk)).count('\0'), int(3 * kChunk));
        QCOMPARE(image.mid(int(3 * kChunk)).count(char(0xAB)), int(2 * kChunk));
    }

    // A sector that refuses every write fails the item; every other sector is still erased and
    // only written bytes are counted.
    void failedSectorFailsTheItem()
    {
        const qint64 size = kChunk + 4096;
        Volume v(size);
        ShadowObserver observer(size);
        // Lies in the first chunk, so the large write is refused and the other sectors can only be
        // written by smaller transfers. The eight sectors of the second chunk show that the run
        // goes on after the failure.
        observer.badSector = 100;
        DiskIO io(3);
        io.setObserver(&observer);
        platform::File handle = Volume::open();
        int64_t counter = 0;
        const auto r = VolumeOverwrite::Run(handle, io, m_buffers, job(size, 17), {}, counter);
        QCOMPARE(r.outcome, VolumeOverwrite::Outcome::WriteFailed);
        QCOMPARE(r.failedSectors, 1);
        // Passes are counted from 1.
        QCOMPARE(r.failedPass, 1);   // for the log line: "Zeroes" has one pass
        QCOMPARE(r.passCount, 1);
        // 8392704 - 512 = 8392192 bytes. The sector that could not be written is left out of the
        // result and of the counter, though the item as a whole has failed.
        QCOMPARE(r.writtenBytes, size - 512);
        QCOMPARE(counter, size - 512);
        const QByteArray image = v.bytes();
        QCOMPARE(image.mid(100 * 512, 512).count(char(0xAB)), 512);
        QCOMPARE(image.count('\0'), int(size - 512));
    }

    // A medium that refuses everything ends after a bounded number of failed sectors.
    void deadMediumEndsEarly()
    {
        const qint64 size = 3 * kChunk;
        Volume v(size);
        // Refuses every write and lets reads through, so the volume opens and locks normally and
        // only the overwriting fails.
        class Refuse : public DiskIoObserver {
        public:
            bool beforeTransfer(bool write, uint64_t, uint64_t) override { return !write; }
        } refuse;
        DiskIO io(3);
        io.setObserver(&refuse);
        platform::File handle = Volume::open();
        int64_t counter = 0;
        const auto r = VolumeOverwrite::Run(handle, io, m_buffers, job(size, 17), {}, counter);
        QCOMPARE(r.outcome, VolumeOverwrite::Outcome::WriteFailed);
        // The volume has 49152 sectors, and trying them all one by one on a dead disk could take
        // very long. The count must equal the limit exactly, so the run ends as soon as the limit
        // is reached.
        QCOMPARE(r.failedSectors, qint64(VolumeOverwrite::kFailedSectorLimit));
        QCOMPARE(r.writtenBytes, 0);
        QVERIFY(!handle.isOpen());
    }

    void networkDrive_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("network");
        QTest::newRow("remote Z:") << "Z:\\" << true;
        QTest::newRow("fixed D:") << "D:\\" << false;
        QTest::newRow("case differs") << "z:\\" << false;
        QTest::newRow("not listed") << "Y:\\" << false;
    }
    void networkDrive()
    {
        QFETCH(QString, path);
        QFETCH(bool, network);
        DriveRecord d, z;
        d.m_root = "D:\\";
        // The drive types are the Windows values: 3 is a fixed drive and 4 a remote one. Only the
        // type of the record whose root matches decides; a path without a record is not a network
        // drive.
        d.m_driveType = 3;
        z.m_root = "Z:\\";
        z.m_driveType = 4;
        QCOMPARE(VolumeOverwrite::IsNetworkDrive({d, z}, path), network);
    }
};

QTEST_GUILESS_MAIN(TestVolumeOverwrite)
#include "tst_volumeoverwrite.moc"
