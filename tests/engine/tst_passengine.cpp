// The pass engine over real files and an image file, watched by a recording observer.
#include "FakeMachine.h"
#include "engine/DiskIO.h"
#include "app/ErasureMethods.h"
#include "engine/WipeBuffers.h"
#include "engine/WipeVerification.h"
#include "engine/WipingAlgo.h"
#include "engine/WipingWrapper.h"
#include "platform/File.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

struct Event {
    explicit Event(char k = 0) : kind(k) {}
    char kind;          // 'W' write, 'R' read, 'F' flush, 'D' cache drop
    uint64_t offset = 0, length = 0;
    QByteArray head;    // first 16 bytes moved
    uint8_t last = 0;
    QString cls;        // "00", "T924924" or "R" for the data moved
    bool ok = true;
};

QString classify(const uint8_t *d, uint64_t n)
{
    if (n == 0)
        return "-";
    bool constant = true, triple = n > 3;
    for (uint64_t i = 1; i < n && (constant || triple); ++i) {
        constant = constant && d[i] == d[0];
        triple = triple && d[i] == d[i % 3];
    }
    if (constant)
        return QString::asprintf("%02X", d[0]);
    if (triple)
        return QString::asprintf("T%02X%02X%02X", d[0], d[1], d[2]);
    return "R";
}

// Records every transfer, flush and cache drop; fails chosen writes or reads; can act just
// before a read (to corrupt the medium between a write and its read-back).
class RecordingIo : public DiskIoObserver {
public:
    QList<Event> events;
    QSet<int> failWrites, failReads;
    std::function<void(uint64_t offset, uint64_t length)> beforeRead;
    int writes = 0, reads = 0;

    bool beforeTransfer(bool write, uint64_t offset, uint64_t length) override
    {
        const int n = write ? writes++ : reads++;
        if (!write && beforeRead)
            beforeRead(offset, length);
        return !(write ? failWrites : failReads).contains(n);
    }
    void afterTransfer(bool write, uint64_t offset, const uint8_t *data, uint64_t length, bool ok) override
    {
        Event e(write ? 'W' : 'R');
        e.offset = offset;
        e.length = length;
        e.head = QByteArray(reinterpret_cast<const char *>(data), int(qMin<uint64_t>(16, length)));
        e.last = length ? data[length - 1] : 0;
        e.cls = classify(data, length);
        e.ok = ok;
        events.append(e);
    }
    void afterFlush(bool ok) override { Event e('F'); e.ok = ok; events.append(e); }
    void afterDropCache(uint64_t offset, uint64_t length, bool ok) override
    {
        Event e('D');
        e.offset = offset;
        e.length = length;
        e.ok = ok;
        events.append(e);
    }

    QList<Event> writesOnly() const
    {
        QList<Event> w;
        for (const Event &e : events)
            if (e.kind == 'W')
                w.append(e);
        return w;
    }

    // The passes as "00 FF+RB R": every successful write must be flushed before anything else
    // happens (the next pass, a cache drop, a read-back), and a read-back must drop the range from
    // the cache and read the written bytes. Only the last event may be an unflushed write: nothing
    // follows it over this region, and the writer flushes once when its item ends.
    QString passes(QString *problem) const
    {
        QStringList out;
        for (qsizetype i = 0; i < events.size(); ++i) {
            const Event &w = events[i];
            if (w.kind != 'W') {
                *problem = QString("unexpected %1 at %2").arg(w.kind).arg(i);
                return {};
            }
            QString token = w.cls + (w.ok ? "" : "!");
            if (w.ok) {
                if (i + 1 >= events.size()) {
                    out << token;
                    break;
                }
                if (events[i + 1].kind != 'F') {
                    *problem = QString("write %1 not flushed").arg(i);
                    return {};
                }
                ++i;
                if (i + 2 < events.size() && events[i + 1].kind == 'D') {
                    const Event &d = events[i + 1], &r = events[i + 2];
                    if (r.kind != 'R' || d.offset != w.offset || d.length != w.length || r.offset != w.offset
                        || r.length != w.length) {
                        *problem = QString("read-back after write %1 does not cover it").arg(i);
                        return {};
                    }
                    if (r.ok && (r.head != w.head || r.last != w.last))
                        *problem = QString("read-back after write %1 returned other bytes").arg(i);
                    token += "+RB";
                    i += 2;
                }
            }
            out << token;
        }
        return out.join(' ');
    }
};

QString repeat(const QString &s, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << s;
    return l.join(' ');
}

const QString kGutmann = "R R R R 55 AA T924924 T492492 T249249 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF "
                         "T924924 T492492 T249249 T6DB6DB TB6DB6D TDB6DB6 R R R R";

constexpr uint64_t kLength = 3 * 4096 + 5;   // odd, so triples and tails are visible
const WipeGeometry kFileGeometry{512, 0x80000, 0x4000};

} // namespace

class TestPassEngine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void methods_data();
    void methods();
    void failures_data();
    void failures();
    void refusals();
    void stopBetweenPasses();
    void randomPassesDifferPassToPassAndChunkToChunk();
    void bytePassesAfterOtherPasses();
    void readBackMismatchFails_data();
    void readBackMismatchFails();
    void verifyChunk();
    void sectorPositions();
    void rawVolumeChunkOnImage();
    void devicePaths();
    void traceFileHoldsLastLine();
    void passCheckNeedsFlushBetweenPassesAndBeforeReadBack();

private:
    QByteArray hostBytes() const;
    void corruptHost(uint64_t offset) const;

    FakeMachine *m_machine = nullptr;
    platform::File m_file;
    WipeBuffers m_buffers;
    DiskIO m_io;
    RecordingIo m_spy;
    const QString m_path = "C:\\data\\target.bin";
};

void TestPassEngine::init()
{
    m_machine = new FakeMachine;
    m_machine->install();
    m_machine->writeFile(m_path, QByteArray(int(kLength), char(0x77)));
    QVERIFY(m_file.open(m_path, platform::File::ReadWrite, platform::File::OpenExisting));
    QVERIFY(m_buffers.allocate(kLength + 1, kLength));
    m_spy = RecordingIo();
    m_io = DiskIO(2);
    m_io.setObserver(&m_spy);
}

void TestPassEngine::cleanup()
{
    m_file.close();
    delete m_machine;
    m_machine = nullptr;
}

QByteArray TestPassEngine::hostBytes() const { return m_machine->readFile(m_path); }

void TestPassEngine::corruptHost(uint64_t offset) const
{
    QFile f(m_machine->host(m_path));
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.seek(qint64(offset));
    char c = 0;
    f.read(&c, 1);
    f.seek(qint64(offset));
    c = char(c ^ 0x5A);
    f.write(&c, 1);
}

void TestPassEngine::methods_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0 NIST Clear") << 0 << "R+RB";
    QTest::newRow("1 HMG IS5") << 1 << "21 DE R+RB";
    QTest::newRow("2 Schneier") << 2 << "01 00 R R R R R";
    QTest::newRow("3 RCMP") << 3 << "00 01 00 01";
    QTest::newRow("4 VSITR") << 4 << "00 01 00 01 00 01 R";
    QTest::newRow("5 NATO") << 5 << "00 FF 00 FF 00 FF R";
    QTest::newRow("6 Pseudo Random") << 6 << "R";
    QTest::newRow("7 R and zeroes") << 7 << "R 00";
    QTest::newRow("8 Pfitzner") << 8 << repeat("R", 33);
    QTest::newRow("9 Gutmann") << 9 << kGutmann;
    QTest::newRow("10 RRZ") << 10 << "R R 00 R R 00";
    QTest::newRow("11 GOST") << 11 << "00 R";
    QTest::newRow("12 DoD") << 12 << "00+RB FF+RB R+RB";
    QTest::newRow("13 DoD ECE") << 13 << "00+RB FF+RB R+RB R 00+RB FF+RB R+RB";
    QTest::newRow("14 DoD STD") << 14 << "56 AA 56 AA 56 AA R";
    QTest::newRow("15 AR 380-19") << 15 << "21 DE R+RB";
    QTest::newRow("16 AFSSI") << 16 << "00 FF R+RB";
    QTest::newRow("17 Zeroes") << 17 << "00";
}

void TestPassEngine::methods()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    WipingWrapper wrapper(m_io, m_buffers);
    QVERIFY(wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, index, 0));
    QString problem;
    QCOMPARE(m_spy.passes(&problem), expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const Event &e : m_spy.writesOnly())
        QVERIFY(e.offset == 0 && e.length == kLength);
    // The last pass is flushed only when it is read back; otherwise the writer flushes at item end.
    QCOMPARE(m_spy.events.last().kind, expected.endsWith("+RB") ? 'R' : 'W');
    // The medium holds the last pass.
    const QByteArray onDisk = hostBytes();
    QCOMPARE(onDisk.size(), int(kLength));
    QCOMPARE(onDisk, QByteArray(reinterpret_cast<const char *>(m_buffers.workBuffer()), int(kLength)));
}

void TestPassEngine::failures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("failWrites");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("failedPass");   // the first pass that failed, counted from 1
    // Scheme 4: a failed R only ends its repetition's R passes; the passes after it are still
    // written, but the chunk did not get every pass of its method.
    QTest::newRow("RRZ first R") << 10 << QList<int>{0} << "R! 00 R R 00" << 1;
    QTest::newRow("RRZ second R") << 10 << QList<int>{1} << "R R! 00 R R 00" << 2;
    QTest::newRow("RRZ both repetitions") << 10 << QList<int>{0, 2} << "R! 00 R! 00" << 1;
    QTest::newRow("RRZ zero pass") << 10 << QList<int>{2} << "R R 00!" << 3;
    QTest::newRow("RRZ last zero pass") << 10 << QList<int>{5} << "R R 00 R R 00!" << 6;
    // Schemes 6, 9, 12: a failed alternating pass ends the alternation; the final R follows.
    QTest::newRow("NATO first") << 5 << QList<int>{0} << "00! R" << 1;
    QTest::newRow("NATO fourth") << 5 << QList<int>{3} << "00 FF 00 FF! R" << 4;
    QTest::newRow("NATO final R") << 5 << QList<int>{6} << "00 FF 00 FF 00 FF R!" << 7;
    QTest::newRow("VSITR third") << 4 << QList<int>{2} << "00 01 00! R" << 3;
    QTest::newRow("DoD STD sixth") << 14 << QList<int>{5} << "56 AA 56 AA 56 AA! R" << 6;
    // Scheme 10: only the first four R passes form a group.
    QTest::newRow("Gutmann third R") << 9 << QList<int>{2} << "R R R! " + kGutmann.mid(8) << 3;
    QTest::newRow("Gutmann 55") << 9 << QList<int>{4} << "R R R R 55!" << 5;
    QTest::newRow("Gutmann last group") << 9 << QList<int>{32} << kGutmann.left(kGutmann.size() - 4) + "!" << 33;
    // Everything else ends at the first failure.
    QTest::newRow("DoD first") << 12 << QList<int>{0} << "00!" << 1;
    QTest::newRow("DoD ECE inside first run") << 13 << QList<int>{1} << "00+RB FF!" << 2;
    QTest::newRow("Schneier") << 2 << QList<int>{3} << "01 00 R R!" << 4;
    QTest::newRow("Zeroes") << 17 << QList<int>{0} << "00!" << 1;
}

// Whatever pass fails, the chunk fails: it never counts as overwritten with fewer passes than
// its method names, and the writer learns which pass it was.
void TestPassEngine::failures()
{
    QFETCH(int, index);
    QFETCH(QList<int>, failWrites);
    QFETCH(QString, expected);
    QFETCH(int, failedPass);
    m_spy.failWrites = QSet<int>(failWrites.begin(), failWrites.end());
    WipingWrapper wrapper(m_io, m_buffers);
    QVERIFY(!wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, index, 0));
    QString problem;
    QCOMPARE(m_spy.passes(&problem), expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(wrapper.lastFailedPass(), failedPass);
    QCOMPARE(wrapper.lastPassCount(), methods::methodAt(index)->passCount);

    // The next chunk that gets every pass leaves no failure behind.
    m_spy.failWrites.clear();
    QVERIFY(wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, index, 0));
    QCOMPARE(wrapper.lastFailedPass(), 0);
}

void TestPassEngine::refusals()
{
    uint8_t *buf = m_buffers.workBuffer();
    buf[0] = 0x42;
    WipingAlgo algo(m_io, m_buffers.verifyArea(), m_buffers.verifySize());
    QVERIFY(!algo.RunPasses(0, buf, kLength, &m_file, kFileGeometry, 22, 0, 0));
    QVERIFY(!algo.RunPasses(0, buf, kLength, &m_file, kFileGeometry, -1, 0, 0));
    QCOMPARE(buf[0], uint8_t(0x42));   // buffer untouched
    WipingWrapper wrapper(m_io, m_buffers);
    QVERIFY(!wrapper.Wipe(0, buf, kLength, &m_file, kFileGeometry, 18, 0));
    QVERIFY(!wrapper.Wipe(0, buf, kLength, &m_file, kFileGeometry, -1, 0));
    // A region longer than the fill size cannot come from the buffer.
    QVERIFY(!wrapper.Wipe(0, buf, kLength, &m_file, WipeGeometry{512, 4, 0x4000}, 17, 0));
    QVERIFY(!wrapper.Wipe(0, nullptr, kLength, &m_file, kFileGeometry, 17, 0));
    QCOMPARE(m_spy.events.size(), 0);
    QCOMPARE(hostBytes(), QByteArray(int(kLength), char(0x77)));
    // A closed handle fails the first pass.
    platform::File closed;
    QVERIFY(!wrapper.Wipe(0, buf, kLength, &closed, kFileGeometry, 17, 0));
}

void TestPassEngine::stopBetweenPasses()
{
    WipingWrapper wrapper(m_io, m_buffers);
    wrapper.setStopCheck([this] { return m_spy.writes >= 2; });
    QVERIFY(!wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, 9, 0));
    QCOMPARE(m_spy.writes, 2);
}

// A byte pass is written from a buffer that holds it, whatever came before: a fresh buffer
// (zeroes already), after a random pass, after a pass of another byte.
void TestPassEngine::bytePassesAfterOtherPasses()
{
    constexpr int kPseudoRandom = 6, kRcmp = 3, kZeroes = 17;
    const QByteArray zeroes(int(kLength), '\0');
    WipeBuffers fresh;
    QVERIFY(fresh.allocate(kLength + 1, kLength));
    WipingWrapper wrapper(m_io, fresh);
    for (const int before : {-1, kPseudoRandom, kRcmp, kZeroes}) {
        if (before >= 0) {
            QVERIFY(wrapper.Wipe(0, fresh.workBuffer(), kLength, &m_file, kFileGeometry, before, 0));
            QCOMPARE(hostBytes() == zeroes, before == kZeroes);
        }
        QVERIFY(wrapper.Wipe(0, fresh.workBuffer(), kLength, &m_file, kFileGeometry, kZeroes, 0));
        QCOMPARE(hostBytes(), zeroes);
    }
}

void TestPassEngine::randomPassesDifferPassToPassAndChunkToChunk()
{
    WipingWrapper wrapper(m_io, m_buffers);
    QVERIFY(wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, 8, 0));   // 33 R
    QSet<QByteArray> heads;
    for (const Event &e : m_spy.writesOnly()) {
        QCOMPARE(e.cls, QString("R"));
        heads.insert(e.head);
    }
    QCOMPARE(heads.size(), 33);

    // Two chunks of one file get different streams.
    const WipeGeometry small{512, 8, 0x4000};
    QVERIFY(wrapper.Wipe(0, m_buffers.workBuffer(), 4096, &m_file, small, 6, 0));
    QVERIFY(wrapper.Wipe(8, m_buffers.workBuffer(), 4096, &m_file, small, 6, 0));
    const QByteArray disk = hostBytes();
    const QByteArray a = disk.left(4096), b = disk.mid(4096, 4096);
    QVERIFY(a != b);
    QCOMPARE(classify(reinterpret_cast<const uint8_t *>(a.constData()), 4096), QString("R"));
    QCOMPARE(classify(reinterpret_cast<const uint8_t *>(b.constData()), 4096), QString("R"));
    QCOMPARE(m_spy.writesOnly().last().offset, uint64_t(4096));
}

void TestPassEngine::readBackMismatchFails_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("corrupt");   // else the read itself fails
    QTest::addColumn<QString>("expected");
    QTest::newRow("DoD, changed bytes") << 12 << true << "00+RB";
    QTest::newRow("DoD, failed read") << 12 << false << "00+RB";
    QTest::newRow("NIST Clear, changed bytes") << 0 << true << "R+RB";
    QTest::newRow("HMG IS5, failed read") << 1 << false << "21 DE R+RB";
}

void TestPassEngine::readBackMismatchFails()
{
    QFETCH(int, index);
    QFETCH(bool, corrupt);
    QFETCH(QString, expected);
    if (corrupt)
        m_spy.beforeRead = [this](uint64_t offset, uint64_t length) { corruptHost(offset + length - 1); };
    else
        m_spy.failReads = {0};
    WipingWrapper wrapper(m_io, m_buffers);
    QVERIFY(!wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, index, 0));
    QString problem;
    QCOMPARE(m_spy.passes(&problem), expected);   // nothing after the failed read-back
}

void TestPassEngine::verifyChunk()
{
    WipingWrapper wrapper(m_io, m_buffers);
    QVERIFY(wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, 6, 0));
    m_spy.events.clear();
    QVERIFY(VerifyChunk(m_io, m_buffers, 0, 0, m_buffers.workBuffer(), kLength, &m_file));
    // Flushed and dropped from the cache before the read, and the whole chunk read.
    QCOMPARE(m_spy.events.size(), 3);
    QCOMPARE(m_spy.events[0].kind, 'F');
    QCOMPARE(m_spy.events[1].kind, 'D');
    QCOMPARE(m_spy.events[2].kind, 'R');
    QCOMPARE(m_spy.events[2].length, kLength);

    corruptHost(4097);
    QVERIFY(!VerifyChunk(m_io, m_buffers, 0, 0, m_buffers.workBuffer(), kLength, &m_file));
    corruptHost(4097);   // back as written
    QVERIFY(VerifyChunk(m_io, m_buffers, 0, 0, m_buffers.workBuffer(), kLength, &m_file));
    m_spy.failReads = {m_spy.reads};
    QVERIFY(!VerifyChunk(m_io, m_buffers, 0, 0, m_buffers.workBuffer(), kLength, &m_file));

    WipeBuffers none;   // never allocated: refused, nothing read
    const int reads = m_spy.reads;
    QVERIFY(!VerifyChunk(m_io, none, 0, 0, m_buffers.workBuffer(), kLength, &m_file));
    QVERIFY(!VerifyChunk(m_io, m_buffers, 0, 0, m_buffers.workBuffer(), kLength + 1, &m_file));
    QCOMPARE(m_spy.reads, reads);
}

void TestPassEngine::sectorPositions()
{
    // Sector 0x80000 of a file handle is byte 256 MiB, whatever the erase category.
    for (int category : {2, 6}) {
        m_io.setEraseCategory(category);
        m_spy.events.clear();
        WipingWrapper wrapper(m_io, m_buffers);
        QVERIFY(wrapper.Wipe(0x80000, m_buffers.workBuffer(), 512, &m_file, kFileGeometry, 17, 0));
        QCOMPARE(m_spy.writesOnly().size(), 1);
        QCOMPARE(m_spy.writesOnly()[0].offset, uint64_t(1) << 28);
        QCOMPARE(m_file.size(), int64_t((1 << 28) + 512));
    }
}

void TestPassEngine::rawVolumeChunkOnImage()
{
    // Drive E: whose raw access is an image of 16 MiB + 512 bytes.
    const QString image = m_machine->dir() + "/e.img";
    {
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray((16 << 20) + 512, char(0x77)));
    }
    FakeMachine::Drive d;
    d.letter = 'E';
    d.raw = image;
    m_machine->addDrive(d);
    m_machine->install();
    QVERIFY(!DiskIO::OpenDiskHandle(4).isOpen());   // raw access needs elevation
    m_machine->setElevated(true);
    m_machine->install();

    platform::File volume = DiskIO::OpenDiskHandle(4);
    QVERIFY(volume.isOpen());
    QVERIFY(volume.isVolume());
    const WipeGeometry g{512, 0x4000, 0x4000};
    WipeBuffers buffers;
    QVERIFY(buffers.allocate(8 << 20, 8 << 20));
    WipingWrapper wrapper(m_io, buffers);
    // The last chunk of the volume: one sector at sector 0x8000, read back by DoD.
    QVERIFY(wrapper.Wipe(0x8000, buffers.workBuffer(), 512, &volume, g, 12, 0));
    QVERIFY(VerifyChunk(m_io, buffers, 0, 0x8000, buffers.workBuffer(), 512, &volume));
    volume.close();
    QFile f(image);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    QCOMPARE(all.size(), (16 << 20) + 512);
    QCOMPARE(all.mid(16 << 20), QByteArray(reinterpret_cast<const char *>(buffers.workBuffer()), 512));
    QCOMPARE(all.mid((16 << 20) - 512, 512), QByteArray(512, char(0x77)));

    // Without a handle the transfer opens the drive by its code.
    uint8_t sector[512];
    memset(sector, 0xC3, sizeof sector);
    QVERIFY(m_io.AccessVolumeSectors(4, 1, sector, 512, true));
    memset(sector, 0, sizeof sector);
    QVERIFY(m_io.AccessVolumeSectors(4, 1, sector, 512, false));
    QCOMPARE(sector[511], uint8_t(0xC3));
    QVERIFY(!m_io.AccessVolumeSectors(25, 0, sector, 512, false));   // Z: is not mapped
    QVERIFY(!DiskIO::OpenDiskHandle(25).isOpen());
}

void TestPassEngine::devicePaths()
{
    QCOMPARE(DiskIO::DevicePath(2), QString("\\\\.\\C:"));
    QCOMPARE(DiskIO::DevicePath(0x80), QString("\\\\.\\PHYSICALDRIVE0"));
    QCOMPARE(DiskIO::DevicePath(0x83), QString("\\\\.\\PHYSICALDRIVE3"));
}

void TestPassEngine::traceFileHoldsLastLine()
{
    const QString trace = platform::fs::hostPath(DiskTrace::path());
    auto content = [&] {
        QFile f(trace);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    WipingWrapper wrapper(m_io, m_buffers);
    QVERIFY(wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, 12, 0));
    QCOMPARE(content(), QByteArray("ReadLogicalDisk\r\n"));
    DiskTrace::reset("Log file created.1");
    QCOMPARE(content(), QByteArray("Log file created.1\r\n"));
    m_io.setEraseCategory(6);
    QVERIFY(wrapper.Wipe(0, m_buffers.workBuffer(), kLength, &m_file, kFileGeometry, 17, 0));
    QCOMPARE(content(), QByteArray("ReadPhysicalDisk\r\n"));
    // A failed transfer of a whole-disk item: one attempt, one line.
    m_spy.failReads = {m_spy.reads};
    uint8_t b[512];
    const int reads = m_spy.reads;
    QVERIFY(!m_io.ReadPhysicalDisk(0, 0, b, 512, &m_file, false));
    QCOMPARE(m_spy.reads, reads + 1);
    QCOMPARE(content(), QByteArray("ReadPhysicalDisk\r\n"));
}

void TestPassEngine::passCheckNeedsFlushBetweenPassesAndBeforeReadBack()
{
    auto run = [](const QString &kinds, QString *problem) {
        RecordingIo spy;
        for (QChar k : kinds) {
            Event e(char(k.unicode()));
            e.length = kLength;
            e.cls = "00";
            spy.events.append(e);
        }
        problem->clear();
        return spy.passes(problem);
    };
    QString problem;
    QCOMPARE(run("WFW", &problem), QString("00 00"));
    QVERIFY(problem.isEmpty());
    QCOMPARE(run("WFDR", &problem), QString("00+RB"));
    QVERIFY(problem.isEmpty());
    for (const char *bad : {"WW", "WDR", "WFWW", "WFWDR", "WR"}) {
        run(bad, &problem);
        QVERIFY2(!problem.isEmpty(), bad);
    }
}

QTEST_GUILESS_MAIN(TestPassEngine)
#include "tst_passengine.moc"
