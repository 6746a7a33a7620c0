/*
 * Checks how raw machine facts become the texts the service reports: OS name, display version,
 * manufacturer, timestamp, MAC address and bitness. The plain text helpers are called straight
 * from table rows, while the query methods run against a FakeMachine created inside the test and
 * filled with facts or registry text. The methods under test are called as statics, so the tests
 * fetch no service instance and need no GUI. Qt Test feeds each slot from the slot of the same
 * name ending in _data.
 */
#include "FakeMachine.h"
#include "app/KestrovaFileEraser.h"
#include <QTest>

namespace {
// Ends with a newline so that a row can append its value lines directly below the key header.
const QString kVersionKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n";
}

class TestSystemFacts : public QObject {
    Q_OBJECT
private slots:
    void textAfterMicrosoft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // The result starts one character past the word and runs to the end of the text, so the
        // line break stays in it.
        QTest::newRow("find line") << "OS Name:                   Microsoft Windows 10 Home\r\n" << "Windows 10 Home\r\n";
        QTest::newRow("first occurrence") << "Microsoft Windows 11 Pro\r\nMicrosoft Corporation\r\n"
                                          << "Windows 11 Pro\r\nMicrosoft Corporation\r\n";
        // One character after the word is dropped whatever it is: the "-" goes here just as the
        // space does in the rows above.
        QTest::newRow("any following character skipped") << "x:Microsoft-Windows" << "Windows";
        QTest::newRow("lower case does not count") << "OS Name: microsoft windows" << "";
        // The word ends the text, so there is no character left to skip and the result is empty.
        QTest::newRow("nothing after it") << "Microsoft" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("process failure text") << "Error creating process." << "";
    }
    void textAfterMicrosoft()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(KestrovaFileEraser::TextAfterMicrosoft(text), result);
    }

    void timestamp_data()
    {
        QTest::addColumn<QList<int>>("time");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        const QList<int> march5{2025, 3, 5, 14, 7, 9};
        // Language 1 puts the year first and adds nothing at the end. The other indexes tried, the
        // out-of-range 9 among them, give day-month-year with a trailing space and newline.
        QTest::newRow("japanese") << march5 << 1 << "2025-03-05/14:07:09";
        QTest::newRow("english") << march5 << 0 << "05-03-2025 | 14:07:09 \n";
        QTest::newRow("dutch") << march5 << 6 << "05-03-2025 | 14:07:09 \n";
        QTest::newRow("index out of range") << march5 << 9 << "05-03-2025 | 14:07:09 \n";
        // Fields are padded with zeros: year 999 becomes "0999" and hour 0 becomes "00".
        QTest::newRow("midnight, small year") << QList<int>{999, 12, 31, 0, 0, 0} << 1 << "0999-12-31/00:00:00";
        QTest::newRow("evening") << QList<int>{2024, 1, 1, 23, 59, 58} << 3 << "01-01-2024 | 23:59:58 \n";
    }
    void timestamp()
    {
        QFETCH(QList<int>, time);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(KestrovaFileEraser::TimestampText(time[0], time[1], time[2], time[3], time[4], time[5], language), text);
    }

    void macAndBitness()
    {
        QCOMPARE(KestrovaFileEraser::MacAddressText(QByteArray::fromHex("001aff0b7c9e")), QString("00:1A:FF:0B:7C:9E"));
        // A short address still gives six pairs: the two bytes a1 b2 are followed by four "00".
        QCOMPARE(KestrovaFileEraser::MacAddressText(QByteArray::fromHex("a1b2")), QString("A1:B2:00:00:00:00"));
        QCOMPARE(KestrovaFileEraser::BitnessText(9), QString("64"));
        QCOMPARE(KestrovaFileEraser::BitnessText(0), QString("32"));
        // A code that is neither of the two above gives an empty text, not a default of "32" or
        // "64".
        QCOMPARE(KestrovaFileEraser::BitnessText(12), QString());
        QCOMPARE(KestrovaFileEraser::BitnessText(6), QString());
    }

    // The OS name comes from the system-information command; a machine whose labels are not
    // English gives no "OS Name" line, and then the install key's "ProductName" is used.
    void osName_data()
    {
        QTest::addColumn<QString>("osName");
        QTest::addColumn<QString>("systeminfo");
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("result");
        QTest::newRow("english") << "Microsoft Windows 10 Home" << "" << "" << "Windows 10 Home\r\n";
        QTest::newRow("english, product name ignored") << "Microsoft Windows 11 Pro" << "" << "Other" << "Windows 11 Pro\r\n";
        // This text does contain "Microsoft Windows 10 Pro", yet the next row expects an empty
        // result: the word alone is not enough without the English label.
        const QString german = "\nHostname:                  KVF-TEST\nBetriebssystemname:        Microsoft Windows 10 Pro\n";
        QTest::newRow("german, no fallback") << "" << german << "" << "";
        // The fallback value is returned as stored, without the line break that a name taken from
        // the command's output carries.
        QTest::newRow("german, product name") << "" << german << "Windows 10 Pro" << "Windows 10 Pro";
    }
    void osName()
    {
        QFETCH(QString, osName);
        QFETCH(QString, systeminfo);
        QFETCH(QString, productName);
        QFETCH(QString, result);
        FakeMachine m;
        // Each fact is set only when its column has text, so an empty column means the fact was
        // not given, not that it was given as empty.
        if (!osName.isEmpty())
            m.setFact("osName", osName);
        if (!systeminfo.isEmpty())
            m.setFact("systeminfo", systeminfo);
        if (!productName.isEmpty())
            m.seedRegistry("[HKEY_CURRENT_USER\\Software\\Korvane\\Kestrova File]\n\"ProductName\"=\"" + productName + "\"\n");
        m.install();
        QCOMPARE(KestrovaFileEraser::QueryOsName(), result);
    }

    void displayVersion_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("version");
        // With both values present, DisplayVersion wins over ReleaseId.
        QTest::newRow("display version") << kVersionKey + "\"DisplayVersion\"=\"22H2\"\n\"ReleaseId\"=\"2009\"\n" << "22H2";
        QTest::newRow("release id only") << kVersionKey + "\"ReleaseId\"=\"1909\"\n" << "1909";
        // An empty DisplayVersion counts as missing, so ReleaseId is used.
        QTest::newRow("empty display version") << kVersionKey + "\"DisplayVersion\"=\"\"\n\"ReleaseId\"=\"2004\"\n" << "2004";
        // A value of 200 characters is passed over as a whole, not cut short, and ReleaseId is
        // used.
        QTest::newRow("display version too long")
            << kVersionKey + "\"DisplayVersion\"=\"" + QString(200, 'x') + "\"\n\"ReleaseId\"=\"2009\"\n" << "2009";
        QTest::newRow("neither") << kVersionKey + "\"ProductName\"=\"Windows 10 Pro\"\n" << "";
        QTest::newRow("no key") << QString() << "";
        // A value that exists only under WOW6432Node is not found, so the lookup has to read the
        // 64-bit view.
        QTest::newRow("32-bit view only")
            << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows NT\\CurrentVersion]\n\"DisplayVersion\"=\"21H2\"\n"
            << "";
    }
    void displayVersion()
    {
        QFETCH(QString, registry);
        QFETCH(QString, version);
        FakeMachine m;
        if (!registry.isEmpty())
            m.seedRegistry(registry);
        m.install();
        QCOMPARE(KestrovaFileEraser::GetWindowsDisplayVersion(), version);
    }

    void systemManufacturer()
    {
        FakeMachine m;
        m.install();
        // Asked before the value exists and again after it is seeded: the empty first answer must
        // not be remembered.
        QCOMPARE(KestrovaFileEraser::GetSystemManufacturer(), QString());
        m.seedRegistry("[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\BIOS]\n\"SystemManufacturer\"=\"Contoso Ltd.\"\n");
        QCOMPARE(KestrovaFileEraser::GetSystemManufacturer(), QString("Contoso Ltd."));
    }
};

QTEST_GUILESS_MAIN(TestSystemFacts)
#include "tst_systemfacts.moc"
