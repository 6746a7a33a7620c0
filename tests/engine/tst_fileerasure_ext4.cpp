#include "FakeMachine.h"
#include "ServiceLog.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/ProcessLogFile.h"
#include "app/Navigation.h"
#include "app/LaunchDispatch.h"
#include "engine/DiskIO.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "platform/FileSystem.h"
#include "LoopMount.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <sys/statvfs.h>

namespace fs = platform::fs;

namespace {

constexpr qint64 kMiB = 1 << 20;
constexpr qint64 kBigSize = 256 * kMiB + 1;   // two chunks: 256 MiB and one byte
constexpr qint64 kSmallSize = 5000;
constexpr int kZeroes = 17;
constexpr int kPseudoRandom = 6;
constexpr char kLastByte = 'Z';

// Lines of "<tag><running number>\n" up to `size` bytes: every 1 KiB block holds the tag.
QByteArray markerLines(const QByteArray &tag, qint64 size)
{
    QByteArray out;
    out.reserve(size + 64);
    for (qint64 n = 0; out.size() < size; ++n)
        out += tag + QByteArray::number(n).rightJustified(8, '0') + '\n';
    out.truncate(size);
    return out;
}

bool writeHostFile(const QString &path, const QByteArray &block, int repeats, const QByteArray &tail)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < repeats; ++i)
        if (f.write(block) != block.size())
            return false;
    return f.write(tail) == tail.size();
}

// Where a file's data lies in the image: for each extent, its place in the file, its byte
// offset in the image and its length.
struct Extent {
    qint64 logical, offset, length;
};
QList<Extent> extentsOf(const QString &hostPath, QString *error)
{
    QByteArray out;
    const QString tool = loopmount::toolPath("filefrag");
    if (tool.isEmpty() || loopmount::run({tool, "-v", hostPath}, &out) != 0) {
        *error = "filefrag failed: " + QString::fromLocal8Bit(out);
        return {};
    }
    const QString text = QString::fromLocal8Bit(out);
    const auto block = QRegularExpression(QStringLiteral("blocks of (\\d+) bytes")).match(text);
    if (!block.hasMatch()) {
        *error = "no block size in: " + text;
        return {};
    }
    const qint64 blockSize = block.captured(1).toLongLong();
    static const QRegularExpression line(QStringLiteral("^\\s*\\d+:\\s*(\\d+)\\.\\.\\s*\\d+:\\s*(\\d+)\\.\\.\\s*(\\d+):"),
                                         QRegularExpression::MultilineOption);
    QList<Extent> extents;
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const qint64 logical = m.captured(1).toLongLong();
        const qint64 first = m.captured(2).toLongLong(), last = m.captured(3).toLongLong();
        extents << Extent{logical * blockSize, first * blockSize, (last - first + 1) * blockSize};
    }
    if (extents.isEmpty())
        *error = "no extents in: " + text;
    return extents;
}

// The first offset in the extents whose byte is not zero, or -1.
qint64 firstNonZero(const QString &image, const QList<Extent> &extents)
{
    QFile f(image);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const Extent &e : extents)
        for (qint64 at = e.offset; at < e.offset + e.length; at += 8 * kMiB) {
            f.seek(at);
            const QByteArray bytes = f.read(std::min(8 * kMiB, e.offset + e.length - at));
            for (qsizetype i = 0; i < bytes.size(); ++i)
                if (bytes[i])
                    return at + i;
            if (bytes.isEmpty())
                return at;   // the image ends inside an extent
        }
    return -1;
}

// The image offset of a byte of the file, or -1.
qint64 imageOffset(const QList<Extent> &extents, qint64 fileOffset)
{
    for (const Extent &e : extents)
        if (fileOffset >= e.logical && fileOffset < e.logical + e.length)
            return e.offset + fileOffset - e.logical;
    return -1;
}

// The byte at an offset of the image, or -1 when it cannot be read.
int byteAt(const QString &image, qint64 offset)
{
    QFile f(image);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
        return -1;
    const QByteArray b = f.read(1);
    return b.isEmpty() ? -1 : uint8_t(b[0]);
}

// Free bytes of the file system holding path.
qint64 freeBytes(const QString &path)
{
    struct statvfs sv {};
    return ::statvfs(QFile::encodeName(path).constData(), &sv) == 0 ? qint64(sv.f_bfree) * qint64(sv.f_frsize) : -1;
}

// Refuses the writes at or past an offset, as a medium that fails there.
struct RefuseWrites : DiskIoObserver {
    explicit RefuseWrites(uint64_t from) : m_from(from) {}
    bool beforeTransfer(bool write, uint64_t offset, uint64_t) override { return !write || offset < m_from; }
    uint64_t m_from;
};

} // namespace

// Files erased through the erasure thread's file writer on a real ext4 file system (a
// loop-mounted image as drive E:): what they held is nowhere on the medium afterwards, and a
// file next to them keeps its content.
class TestFileErasureExt4 : public QObject {
    Q_OBJECT

    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    MainWipeThread *m_thread = nullptr;

    QString logText() const
    {
        return m_service->processLog().m_logFilePath.isEmpty() ? QString() : m_machine.readUtf16(m_service->processLog().m_logFilePath);
    }

private slots:
    void initTestCase()
    {
        if (!loopmount::isRoot())
            QSKIP("needs root to loop-mount an image");
        if (loopmount::toolPath("mkfs.ext4").isEmpty() || loopmount::toolPath("filefrag").isEmpty())
            QSKIP("mkfs.ext4 or filefrag is missing");
        FakeMachine::Drive d;
        d.letter = 'E';
        d.fileSystem = "ext4";
        d.label = "Real";
        m_machine.addDrive(d);
        m_machine.setElevated(true);
        m_machine.install();
        m_service = startServiceWithLog(m_machine, QStringLiteral("C:\\Logs"));
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        m_service->navigation().m_eraseCategory = CategoryFilesFolders;
        m_service->exclusionList().m_exclusionList.clear();
        m_thread = new MainWipeThread;
        QVERIFY(internals(*m_thread).m_buffers.allocate());
    }

    void cleanupTestCase() { delete m_thread; }

    void erasedFilesLeaveNoTrace_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("verification");
        QTest::addColumn<bool>("zeroes");   // the former blocks must read back as zeroes exactly
        QTest::newRow("Zeroes") << kZeroes << 0 << true;
        QTest::newRow("Pseudo Random, Total Verification") << kPseudoRandom << 2 << false;
    }
    void erasedFilesLeaveNoTrace()
    {
        QFETCH(int, method);
        QFETCH(int, verification);
        QFETCH(bool, zeroes);

        const QString image = m_machine.dir() + "/ext4.img";
        const QString mountDir = m_machine.driveHost('E');
        auto removeImage = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        QVERIFY2(loopmount::makeExt4Image(image, 300 * kMiB, &error), qPrintable(error));
        loopmount::Mount mount;   // unmounted before the image goes, in every path
        if (!mount.mount(image, mountDir, &error))
            QSKIP(qPrintable("loop mount not available: " + error));

        // Tags unique to this row, so that nothing another row left can match.
        const QByteArray row = QByteArray(QTest::currentDataTag()).left(6).toUpper();
        const QByteArray bigTag = "KVF-ERASE-ME-BIG-" + row + "-", smallTag = "KVF-ERASE-ME-SMALL-" + row + "-",
                         keepTag = "KVF-KEEP-ME-" + row + "-";
        const QByteArray keepContent = markerLines(keepTag, 64 * 1024);
        QVERIFY(writeHostFile(mountDir + "/big.bin", markerLines(bigTag, kMiB), 256, QByteArray(1, kLastByte)));
        QVERIFY(writeHostFile(mountDir + "/small.txt", markerLines(smallTag, kSmallSize), 1, {}));
        QVERIFY(writeHostFile(mountDir + "/keep.txt", keepContent, 1, {}));
        QCOMPARE(loopmount::run({"sync"}), 0);
        QCOMPARE(QFileInfo(mountDir + "/big.bin").size(), kBigSize);

        const QList<Extent> bigExtents = extentsOf(mountDir + "/big.bin", &error);
        QVERIFY2(!bigExtents.isEmpty(), qPrintable(error));
        const QList<Extent> smallExtents = extentsOf(mountDir + "/small.txt", &error);
        QVERIFY2(!smallExtents.isEmpty(), qPrintable(error));
        const QList<QByteArray> tags{bigTag, smallTag, keepTag};
        QCOMPARE(loopmount::foundIn(image, tags), tags);   // the content reached the medium
        // The single byte of the second chunk, in the last block of the file.
        const qint64 lastByteAt = imageOffset(bigExtents, kBigSize - 1);
        QVERIFY(lastByteAt >= 0);
        QCOMPARE(byteAt(image, lastByteAt), int(kLastByte));

        const int succeeded = internals(*m_thread).m_state.succeeded, failed = internals(*m_thread).m_state.failed;
        internals(*m_thread).m_state.erasedBytes = 0;
        for (const QString &path : {QStringLiteral("E:\\big.bin"), QStringLiteral("E:\\small.txt")}) {
            ErasureItem item;
            item.m_path = path;
            item.m_algorithm = method;
            item.m_verification = verification;
            internals(*m_thread).m_currentItem = &item;
            int64_t bytes = 0;
            uint64_t items = 0;
            const int r = internals(*m_thread).EraseFile(path, bytes, items, uint64_t(kBigSize + kSmallSize), method,
                                              verification, 1, 0);
            const auto outcome = internals(*m_thread).RecordItemOutcome(MainWipeThread::OutcomeFile, r);
            internals(*m_thread).m_currentItem = nullptr;
            QVERIFY2(r == 1, qPrintable(path + "\n" + logText()));
            QCOMPARE(outcome, ItemOutcome::Completed);
            QCOMPARE(item.m_status, QStringLiteral("Completed"));
        }
        QCOMPARE(internals(*m_thread).m_state.succeeded, succeeded + 2);
        QCOMPARE(internals(*m_thread).m_state.failed, failed);
        QCOMPARE(internals(*m_thread).m_state.erasedBytes, kBigSize + kSmallSize);
        QVERIFY(!fs::exists("E:\\big.bin"));
        QVERIFY(!fs::exists("E:\\small.txt"));
        QStringList left;   // not kept under another name either
        for (const fs::DirEntry &e : fs::listDirectory("E:\\"))
            left << e.name;
        left.sort();
        QCOMPARE(left, (QStringList{"keep.txt", "lost+found"}));

        QVERIFY2(mount.unmount(&error), qPrintable(error));
        QCOMPARE(loopmount::foundIn(image, tags), QList<QByteArray>{keepTag});
        if (zeroes) {
            QCOMPARE(byteAt(image, lastByteAt), 0);
            QCOMPARE(firstNonZero(image, bigExtents), qint64(-1));
            QCOMPARE(firstNonZero(image, smallExtents), qint64(-1));
        }

        QVERIFY2(mount.mount(image, mountDir, &error), qPrintable(error));
        QCOMPARE(m_machine.readFile("E:\\keep.txt"), keepContent);
    }

    // A sparse file of 1 GiB on a volume of 64 MiB: only the ranges that hold data are
    // overwritten (the holes hold nothing), so the erasure completes, and an overwrite that fails
    // on the way leaves the volume no fuller than it was.
    void sparseFileOnSmallVolume_data()
    {
        QTest::addColumn<bool>("failTail");   // the writes of the last data range are refused
        QTest::newRow("erased") << false;
        QTest::newRow("a write fails") << true;
    }
    void sparseFileOnSmallVolume()
    {
        QFETCH(bool, failTail);
        const QString image = m_machine.dir() + "/ext4-small.img";
        const QString mountDir = m_machine.driveHost('E');
        auto removeImage = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        QVERIFY2(loopmount::makeExt4Image(image, 64 * kMiB, &error), qPrintable(error));
        loopmount::Mount mount;
        if (!mount.mount(image, mountDir, &error))
            QSKIP(qPrintable("loop mount not available: " + error));

        const QByteArray row = failTail ? "F" : "E";
        const QByteArray headTag = "KVF-SPARSE-HEAD-" + row, midTag = "KVF-SPARSE-MID-" + row,
                         tailTag = "KVF-SPARSE-TAIL-" + row;
        const qint64 size = 1024 * kMiB, midAt = 300 * kMiB, tailAt = size - kMiB;
        {
            QFile f(mountDir + "/sparse.bin");
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(markerLines(headTag, kMiB)), kMiB);
            QVERIFY(f.seek(midAt));
            QCOMPARE(f.write(markerLines(midTag, 64 * 1024)), qint64(64 * 1024));
            QVERIFY(f.seek(tailAt));
            QCOMPARE(f.write(markerLines(tailTag, kMiB)), kMiB);
        }
        QCOMPARE(loopmount::run({"sync"}), 0);
        const qint64 freeBefore = freeBytes(mountDir);

        RefuseWrites refuse(failTail ? uint64_t(tailAt) : UINT64_MAX);
        m_thread->setDiskIoObserver(&refuse);
        const auto noObserver = qScopeGuard([&] { m_thread->setDiskIoObserver(nullptr); });
        ErasureItem item;
        item.m_path = QStringLiteral("E:\\sparse.bin");
        item.m_algorithm = kZeroes;
        internals(*m_thread).m_currentItem = &item;
        internals(*m_thread).m_state.erasedBytes = 0;
        int64_t bytes = 0;
        uint64_t items = 0;
        const int r = internals(*m_thread).EraseFile(item.m_path, bytes, items, uint64_t(size), kZeroes, 0, 1, 0);
        const auto outcome = internals(*m_thread).RecordItemOutcome(MainWipeThread::OutcomeFile, r);
        internals(*m_thread).m_currentItem = nullptr;

        QVERIFY2(freeBytes(mountDir) >= freeBefore, "the volume is fuller than before the erasure");
        if (failTail) {
            QCOMPARE(r, 0);
            QCOMPARE(outcome, ItemOutcome::Failed);
            QCOMPARE(internals(*m_thread).m_state.erasedBytes, kMiB + 64 * 1024);   // the ranges before the tail
            QCOMPARE(QFileInfo(mountDir + "/sparse.bin").size(), size);
            QFile f(mountDir + "/sparse.bin");
            QVERIFY(f.open(QIODevice::ReadOnly) && f.seek(tailAt));
            QCOMPARE(f.read(kMiB), markerLines(tailTag, kMiB));
            f.close();
            QVERIFY(QFile::remove(mountDir + "/sparse.bin"));
            return;
        }
        QVERIFY2(r == 1, qPrintable(logText()));
        QCOMPARE(outcome, ItemOutcome::Completed);
        QCOMPARE(internals(*m_thread).m_state.erasedBytes, 2 * kMiB + 64 * 1024);   // the data ranges, not the holes
        QVERIFY(!fs::exists("E:\\sparse.bin"));
        QVERIFY2(mount.unmount(&error), qPrintable(error));
        QCOMPARE(loopmount::foundIn(image, {headTag, midTag, tailTag}), QList<QByteArray>{});
    }
};

QTEST_GUILESS_MAIN(TestFileErasureExt4)
#include "tst_fileerasure_ext4.moc"
