// Method table, names, verification interval and the pass fills.
#include "app/KestrovaFileEraser.h"
#include "app/ErasureMethods.h"
#include "engine/PassSchemes.h"
#include "engine/PatternFill.h"
#include "engine/WipeBuffers.h"
#include "engine/WipeVerification.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <vector>

// Checks the erasure method lookups and the buffer fills without touching a disk. Method indexes
// are followed through display name, pass text, pass scheme and cloud id, and the schemes are
// compared with the pass counts in the method table. The fills run on plain vectors sized by a
// small WipeGeometry, where marker bytes show how far a fill reached. Qt Test calls each slot by
// itself and feeds a slot from the function of the same name ending in _data, so no slot depends
// on another having run.
class TestErasureMethods : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void verificationNames();
    void cloudIdsArePermutation();
    void passCountMatchesScheme();
    void verifyInterval_data();
    void verifyInterval();
    void tripleFill_data();
    void tripleFill();
    void shortRegionFillsOnlyItsLength();
    void randomFillVariesByteToByteAndFillToFill();
    void randomFillOfShortRegion();
    void buffersReportFailedAllocation();
};

void TestErasureMethods::names_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("passText");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("cloudId");
    QTest::newRow("0") << 0 << "NIST 800-88 Clear" << "1 Write Pass" << 16 << 18;
    QTest::newRow("1") << 1 << "British HMG IS5 (3 passes)" << "3 Write Passes" << 18 << 16;
    QTest::newRow("6") << 6 << "Pseudo Random" << "1 Write Pass" << 1 << 1;
    QTest::newRow("9") << 9 << "Peter Gutmann (35 passes)" << "35 Write Passes" << 10 << 10;
    QTest::newRow("11 GOST") << 11 << "GOST R 50739-95" << "2 Write Passes" << 7 << 7;
    QTest::newRow("14") << 14 << "DoD 5220.28-STD (7 Passes)" << "7 Write Passes" << 6 << 6;
    QTest::newRow("15") << 15 << "US Army AR 380-19(3 passes)" << "3 Write Passes" << 11 << 11;
    QTest::newRow("17") << 17 << "Zeroes" << "1 Write Pass" << 0 << 0;
    // Indexes outside the table must still give usable text. The pass count is left out, so the
    // text starts with a blank, and the cloud id is the index itself, which makes 18 share its id
    // with method 0.
    QTest::newRow("18") << 18 << "Unknown Algorithm" << " Write Passes" << -1 << 18;
    QTest::newRow("-1") << -1 << "Unknown Algorithm" << " Write Passes" << -1 << -1;
}

void TestErasureMethods::names()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, passText);
    QFETCH(int, scheme);
    QFETCH(int, cloudId);
    QCOMPARE(KestrovaFileEraser::AlgorithmNameText(index), name);
    QCOMPARE(KestrovaFileEraser::PassCountText(index), passText);
    QCOMPARE(SchemeForMethod(index), scheme);
    QCOMPARE(methods::CloudAlgorithmId(index), cloudId);
}

void TestErasureMethods::verificationNames()
{
    QCOMPARE(KestrovaFileEraser::VerificationNameText(0), QString("No Verification"));
    QCOMPARE(KestrovaFileEraser::VerificationNameText(1), QString("Random Verification"));
    QCOMPARE(KestrovaFileEraser::VerificationNameText(2), QString("Total Verification"));
    QCOMPARE(KestrovaFileEraser::VerificationNameText(3), QString());
    QCOMPARE(KestrovaFileEraser::VerificationNameText(-1), QString());
}

// Methods 0 to 17 must map one to one onto the ids 0 to 18 without 17. The set drops duplicates,
// so two methods with the same id would leave an expected id missing and fail the comparison.
void TestErasureMethods::cloudIdsArePermutation()
{
    QSet<int> ids;
    for (int i = 0; i < methods::kMethodCount; ++i) {
        const int id = methods::CloudAlgorithmId(i);
        QVERIFY(id != i);   // an index is never sent as itself
        ids.insert(id);
    }
    QSet<int> expected;
    for (int i = 0; i <= 18; ++i)
        if (i != 17)
            expected.insert(i);
    QCOMPARE(ids, expected);
}

void TestErasureMethods::passCountMatchesScheme()
{
    // Ties two separate tables together: a pass added to a scheme without changing the method's
    // passCount, or the other way round, fails here.
    for (int i = 0; i < methods::kMethodCount; ++i) {
        const engine::PassScheme *s = engine::passScheme(SchemeForMethod(i));
        QVERIFY(s);
        QCOMPARE(s->count, methods::methodAt(i)->passCount);
    }
    QVERIFY(!engine::passScheme(22));
    QVERIFY(!engine::passScheme(-1));
    for (int s : {17, 19, 21})
        QCOMPARE(engine::passScheme(s)->steps, engine::passScheme(2)->steps);
    // Methods 1 and 15 use schemes 18 and 11, so this keeps both writing the same three passes.
    QCOMPARE(engine::passScheme(18)->steps, engine::passScheme(11)->steps);
    QCOMPARE(engine::passScheme(20)->steps, engine::passScheme(1)->steps);
}

void TestErasureMethods::verifyInterval_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("base");
    const qint64 GiB = qint64(1) << 30;
    QTest::newRow("0") << qint64(0) << 1;
    QTest::newRow("negative") << qint64(-5) << 1;
    // The rows sit on both sides of each step: one byte more takes the interval from 1 to 5 at 401
    // GiB and from 11 to 20 at 1 TiB.
    QTest::newRow("400 GiB") << 400 * GiB << 1;
    QTest::newRow("401 GiB - 1") << 401 * GiB - 1 << 1;
    QTest::newRow("401 GiB") << 401 * GiB << 5;
    QTest::newRow("1 TiB - 1") << (qint64(1) << 40) - 1 << 11;
    QTest::newRow("1 TiB") << (qint64(1) << 40) << 20;
    QTest::newRow("2560 GiB") << 2560 * GiB << 50;
}

void TestErasureMethods::verifyInterval()
{
    QFETCH(qint64, total);
    QFETCH(int, base);
    QCOMPARE(VerifyInterval(total, 0), base);
    QCOMPARE(VerifyInterval(total, 2), base);
    // Verification 1 spaces its checks four times as wide as 0 and 2, for example 20 instead of 5
    // at 401 GiB.
    QCOMPARE(VerifyInterval(total, 1), 4 * base);
}

void TestErasureMethods::tripleFill_data()
{
    QTest::addColumn<int>("sectors");
    QTest::addColumn<int>("bytesPerSector");
    QTest::addColumn<int>("keptTail");
    // The kept tail is what the fill leaves untouched at the end. Of 4 bytes one triple is written
    // and 1 byte stays; of 3 bytes nothing is written; 8 MiB leaves a remainder of 2 and 256 MiB a
    // remainder of 1.
    QTest::newRow("fill size 4") << 1 << 4 << 1;
    QTest::newRow("fill size 3") << 1 << 3 << 3;
    QTest::newRow("8 MiB") << 0x4000 << 512 << 2;
    QTest::newRow("256 MiB") << 0x80000 << 512 << 1;
}

void TestErasureMethods::tripleFill()
{
    QFETCH(int, sectors);
    QFETCH(int, bytesPerSector);
    QFETCH(int, keptTail);
    const WipeGeometry g{bytesPerSector, sectors, 0x4000};
    // 0x77 is not in the pattern, so a byte the fill did not reach can be told from a written one.
    std::vector<uint8_t> buf(g.fillSize(), 0x77);
    const uint8_t pattern[3] = {0x92, 0x49, 0x24};
    FillTriplePattern(buf.data(), pattern, g);
    const size_t n = buf.size();
    for (size_t i = 0; i < n - size_t(keptTail); ++i)
        if (buf[i] != pattern[i % 3])
            QFAIL(qPrintable(QString("byte %1 is %2").arg(i).arg(buf[i])));
    for (size_t i = n - size_t(keptTail); i < n; ++i)
        QCOMPARE(buf[i], uint8_t(0x77));
}

void TestErasureMethods::shortRegionFillsOnlyItsLength()
{
    const WipeGeometry g{512, 4, 0x4000};
    std::vector<uint8_t> buf(2048, 0x77);
    FillBytePattern(buf.data(), 0xAA, g, 1000);
    QCOMPARE(buf[999], uint8_t(0xAA));
    QCOMPARE(buf[1000], uint8_t(0x77));
    const uint8_t pattern[3] = {1, 2, 3};
    // 1001 bytes are 333 triples and 2 bytes more, so offset 999 gets 1, offset 1000 gets 2 and
    // the third value is not written.
    FillTriplePattern(buf.data(), pattern, g, 1001);   // a partial last triple
    QCOMPARE(buf[999], uint8_t(1));
    QCOMPARE(buf[1000], uint8_t(2));
    QCOMPARE(buf[1001], uint8_t(0x77));
    // The vector holds exactly the 2048 bytes of the fill size, so a length of 1 MiB has to be cut
    // or the fill would write past its end.
    FillBytePattern(buf.data(), 0x11, g, 1 << 20);      // never beyond the fill size
    QCOMPARE(buf[2047], uint8_t(0x11));
}

void TestErasureMethods::randomFillVariesByteToByteAndFillToFill()
{
    const WipeGeometry g{512, 2048, 0x4000};   // 1 MiB
    std::vector<uint8_t> a(g.fillSize()), b(g.fillSize());
    QVERIFY(FillRandomPattern(a.data(), 0, g));
    QVERIFY(FillRandomPattern(b.data(), 0, g));
    int counts[256] = {};
    size_t sameAsPrevious = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ++counts[a[i]];
        if (i && a[i] == a[i - 1])
            ++sameAsPrevious;
    }
    // 1 MiB spread over 256 values gives about 4096 of each. The limits are some 25 standard
    // deviations away, so chance does not fail the test but a skewed generator does.
    for (int v = 0; v < 256; ++v)
        QVERIFY2(counts[v] > 2500 && counts[v] < 5700, qPrintable(QString("value %1: %2").arg(v).arg(counts[v])));
    QVERIFY(sameAsPrevious < a.size() / 128);
    size_t equal = 0;
    for (size_t i = 0; i < a.size(); ++i)
        equal += a[i] == b[i];
    // Independent fills agree in about 4096 places, half the limit of 8192; a generator restarted
    // from the same state would agree in all 1048576.
    QVERIFY2(equal < a.size() / 128, "two fills repeat each other");
}

void TestErasureMethods::randomFillOfShortRegion()
{
    // The geometry describes 256 MiB but the buffer has 100 bytes, so only the length argument of
    // 37 keeps the fill inside it. Byte 37 is the first that must survive.
    const WipeGeometry g{512, 0x80000, 0x4000};
    std::vector<uint8_t> buf(100, 0);
    buf[37] = 0x55;
    QVERIFY(FillRandomPattern(buf.data(), 0, g, 37));
    QCOMPARE(buf[37], uint8_t(0x55));
    QVERIFY(std::count(buf.begin(), buf.begin() + 37, 0) < 5);
    std::vector<uint8_t> z(64, 0xEE);
    QVERIFY(FillRandomPattern(z.data(), 7, WipeGeometry{64, 1, 0}));   // unknown mode: zeroed
    QCOMPARE(std::count(z.begin(), z.end(), 0), 64L);
}

void TestErasureMethods::buffersReportFailedAllocation()
{
    WipeBuffers b;
    // A failed allocation must leave the object empty, with null pointers and size 0, and still
    // able to allocate a smaller size afterwards.
    QVERIFY(!b.allocate(uint64_t(1) << 62, 4096));
    QVERIFY(!b.isAllocated());
    QVERIFY(!b.workBuffer() && !b.verifyArea());
    QCOMPARE(b.workSize(), uint64_t(0));
    QVERIFY(b.allocate(8192, 4096));
    QCOMPARE(reinterpret_cast<uintptr_t>(b.verifyArea()) % 4096, uintptr_t(0));
    QCOMPARE(b.workBuffer()[8191], uint8_t(0));
}

QTEST_GUILESS_MAIN(TestErasureMethods)
#include "tst_erasuremethods.moc"
