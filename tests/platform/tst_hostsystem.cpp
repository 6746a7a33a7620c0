/*
 * Checks the facts the host functions report about the machine, first with the fake machine's
 * defaults and then with facts a test supplies. Each test sets its facts before install() and only
 * then calls the host functions, which take no machine argument and answer for the installed one.
 * The last test measures the two millisecond clocks against a real sleep.
 */
#include "FakeMachine.h"
#include "platform/HostSystem.h"
#include <QThread>
#include <QTest>

using namespace platform;

class TestHostSystem : public QObject {
    Q_OBJECT
private slots:
    void defaults()
    {
        FakeMachine m;
        m.install();
        QCOMPARE(host::processorArchitecture(), 9);
        QCOMPARE(host::windowsBuildNumber(), 19045u);
        QVERIFY(host::totalPhysicalMemory() > 0);
        QCOMPARE(host::macAddress().size(), 6);
        QCOMPARE(host::userName(), QString("alice"));
        QCOMPARE(host::computerName(), QString("KVF-TEST"));
    }

    void givenFacts()
    {
        FakeMachine m;
        // The memory size is 2^34, too large for 32 bits, so a result cut to that width would
        // fail. As a power of two it is also exact as a double.
        m.setFact("architecture", 0).setFact("buildNumber", 2195).setFact("memory", 17179869184.0);
        m.install();
        QCOMPARE(host::processorArchitecture(), 0);
        QCOMPARE(host::windowsBuildNumber(), 2195u);
        QCOMPARE(host::totalPhysicalMemory(), quint64(17179869184ull));
    }

    void macAddress_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("dashes") << "00-1A-2B-3C-4D-5E" << QByteArray::fromHex("001A2B3C4D5E");
        QTest::newRow("colons, lower case") << "a0:b1:c2:d3:e4:f5" << QByteArray::fromHex("A0B1C2D3E4F5");
        QTest::newRow("bare") << "0a0b0c0d0e0f" << QByteArray::fromHex("0A0B0C0D0E0F");
        // Three bytes are too few for an address. The empty array means that no particular value
        // is expected, only that the result still has six bytes.
        QTest::newRow("malformed: host or fallback") << "00-1A-2B" << QByteArray();
    }
    void macAddress()
    {
        QFETCH(QString, given);
        QFETCH(QByteArray, bytes);
        FakeMachine m;
        m.setFact("mac", given);
        m.install();
        const QByteArray mac = host::macAddress();
        QCOMPARE(mac.size(), 6);
        if (!bytes.isEmpty())
            QCOMPARE(mac, bytes);
    }

    void systemInfoText()
    {
        FakeMachine m;
        m.setFact("osName", "Microsoft Windows 10 Home").setFact("mac", "00-1A-2B-3C-4D-5E");
        m.install();
        const QByteArray out = host::systemInfoOutput();
        QVERIFY(out.startsWith("\r\n"));
        QVERIFY(out.contains("\r\nHost Name:                 KVF-TEST\r\n"));
        QVERIFY(out.contains("\r\nOS Name:                   Microsoft Windows 10 Home\r\n"));
        QVERIFY(out.contains("Physical Address:          00-1A-2B-3C-4D-5E\r\n"));
        QVERIFY(out.endsWith("\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(out.count('\n'), out.count("\r\n"));
        // The given name must replace the usual line; a second "OS Name" line would fail here.
        QCOMPARE(out.count("OS Name"), 1);
    }

    // A machine whose system labels are not English: the given text is used as it is, with
    // Windows line ends.
    void systemInfoGivenWhole()
    {
        FakeMachine m;
        m.setFact("systeminfo", "\nHostname:                  KVF-TEST\nBetriebssystemname:        Microsoft Windows 10 Pro\n");
        m.install();
        // The whole output is compared, so nothing may be added around the given text. Its leading
        // line feed also becomes \r\n.
        QCOMPARE(host::systemInfoOutput(),
                 QByteArray("\r\nHostname:                  KVF-TEST\r\nBetriebssystemname:        Microsoft Windows 10 Pro\r\n"));
    }

    // Wall-clock milliseconds: time spent sleeping counts (a processor-time clock would not).
    void clocksCountWallTime()
    {
        FakeMachine m;
        m.install();
        const int32_t c0 = host::clockMs();
        const uint64_t t0 = host::tickCount64();
        QThread::msleep(300);
        const int32_t c1 = host::clockMs();
        const uint64_t t1 = host::tickCount64();
        // The limit is 10 ms below the sleep, which leaves room for rounding in the clocks.
        QVERIFY2(c1 - c0 >= 290, qPrintable(QString::number(c1 - c0)));
        QVERIFY(t1 - t0 >= 290);
        QVERIFY(c0 >= 0);
        // c0 was read before t0, so time passing between the two reads can't break this. The check
        // above must come first: a negative c0 would turn into a huge unsigned number in the cast.
        QVERIFY(t0 >= uint64_t(c0));
    }
};

QTEST_GUILESS_MAIN(TestHostSystem)
#include "tst_hostsystem.moc"
