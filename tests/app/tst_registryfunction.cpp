/*
 * Checks the RegistryFunction helpers against a fake registry seeded from one text fixture. QtTest
 * runs init() before each test function and each data row and cleanup() after it, so no test sees
 * what another changed. The *_data functions supply rows that the test function of the same name
 * fetches and compares. Expected warnings are announced with ignoreMessage before the call that
 * logs them, because an announced message that never arrives fails the test.
 */
#include "FakeMachine.h"
#include "app/RegistryFunction.h"
#include <QTest>

using namespace platform;

namespace {
// A REG_SZ line of n characters: (n + 1) * 2 bytes with the terminator.
QString textValue(const QString &name, int chars)
{
    return QString("\"%1\"=\"%2\"\n").arg(name, QString(chars, 'x'));
}

// A value line belongs to the last key header above it, so the generated size lines must stay
// directly under Sizes. With the terminator counted, 254 characters take 510 bytes, 255 take 512,
// 1023 take 2048 and 1024 take 2050, which puts one value on each side of both buffer limits.
const QString kFixture =
    "[HKLM\\SOFTWARE\\WOW6432Node\\Vendor32\\App]\n\"Path\"=\"C:\\\\Program Files (x86)\\\\App\"\n"
    "[HKLM\\SOFTWARE\\Vendor64\\App]\n\"Path\"=\"C:\\\\Program Files\\\\App\"\n"
    "[HKLM\\SOFTWARE\\Both]\n\"v\"=\"64\"\n"
    "[HKLM\\SOFTWARE\\WOW6432Node\\Both]\n\"v\"=\"32\"\n"
    "[HKLM\\SOFTWARE\\Uninstall\\Alpha]\n[HKLM\\SOFTWARE\\Uninstall\\AppxMOZILLAyy]\n[HKLM\\SOFTWARE\\Uninstall\\Zeta Mozilla]\n"
    "[HKCU\\Software\\Korvane\\Kestrova File\\EN]\n\"Helpc\"=\"https://help.example/en\"\n"
    "[HKCU\\Software\\Sizes]\n"
    + textValue("fits510", 254) + textValue("over510", 255) + textValue("fits2048", 1023) + textValue("over2048", 1024)
    + "\"dword\"=dword:00410042\n\"bare\"=hex(1):61,00,62,00\n\"expand\"=expand:\"%X%\"\n"
      "[HKCU\\Software\\Types]\n\"sz\"=\"s\"\n\"dw\"=dword:1\n\"qw\"=qword:1\n\"bin\"=hex:01\n"
      "\"shortdw\"=hex(4):01,02\n\"exp\"=expand:\"e\"\n\"dw2\"=dword:2\n"
      "[HKCU\\Software\\Empty]\n"
      "[HKCU\\Software\\Parent\\b]\n[HKCU\\Software\\Parent\\A]\n";
} // namespace

class TestRegistryFunction : public QObject {
    Q_OBJECT
private:
    // Owned here: init() creates it, cleanup() deletes it.
    FakeMachine *m_machine = nullptr;

private slots:
    void init()
    {
        m_machine = new FakeMachine;
        // The registry must be seeded and installed before a test body runs, since the helpers are
        // static and are handed no machine.
        m_machine->seedRegistry(kFixture).install();   // not elevated
    }
    void cleanup()
    {
        // Runs after a failed check too, because QCOMPARE only returns from the test function.
        delete m_machine;
        m_machine = nullptr;
    }

    void keyExistsPerView_data()
    {
        QTest::addColumn<int>("root");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("anyView");
        QTest::addColumn<bool>("view64");
        // The hive travels through the data table as an int and is cast back to Hive in the test.
        const int lm = int(Hive::LocalMachine), cu = int(Hive::CurrentUser);
        // The key exists only below WOW6432Node, so the any-view check finds it and the 64-bit
        // check does not.
        QTest::newRow("32-bit only") << lm << "SOFTWARE\\Vendor32\\App" << true << false;
        QTest::newRow("64-bit only") << lm << "SOFTWARE\\Vendor64\\App" << true << true;
        QTest::newRow("other case") << lm << "software\\vendor32\\APP" << true << false;
        QTest::newRow("missing") << lm << "SOFTWARE\\Nobody" << false << false;
        QTest::newRow("current user") << cu << "Software\\Types" << true << true;
    }
    void keyExistsPerView()
    {
        QFETCH(int, root);
        QFETCH(QString, key);
        QFETCH(bool, anyView);
        QFETCH(bool, view64);
        QCOMPARE(RegistryFunction::KeyExistsAnyView(Hive(root), key), anyView);
        QCOMPARE(RegistryFunction::KeyExists64(Hive(root), key), view64);
    }

    void readStringValue_data()
    {
        QTest::addColumn<int>("root");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const int lm = int(Hive::LocalMachine), cu = int(Hive::CurrentUser);
        QTest::newRow("WOW6432Node retry") << lm << "SOFTWARE\\Vendor32\\App" << "Path" << "C:\\Program Files (x86)\\App";
        // Same key as the row above, but spelled "Software": the retry below WOW6432Node depends
        // on the upper-case spelling, although key lookup itself ignores case.
        QTest::newRow("mixed case not retried") << lm << "Software\\Vendor32\\App" << "Path" << "";
        // Both views hold "v" with different texts, so the result shows which view was asked
        // first.
        QTest::newRow("64-bit first") << lm << "SOFTWARE\\Both" << "v" << "64";
        QTest::newRow("64-bit key") << lm << "Software\\Vendor64\\App" << "Path" << "C:\\Program Files\\App";
        QTest::newRow("missing value") << lm << "SOFTWARE\\Vendor32\\App" << "Nope" << "";
        QTest::newRow("help address") << cu << "Software\\Korvane\\Kestrova File\\EN" << "Helpc" << "https://help.example/en";
        QTest::newRow("2048 bytes fit") << cu << "Software\\Sizes" << "fits2048" << QString(1023, 'x');
        // 1024 characters need 2050 bytes; the value is dropped as a whole, not cut to the buffer
        // size.
        QTest::newRow("over 2048 bytes") << cu << "Software\\Sizes" << "over2048" << "";
        // The type is not checked: 0x00410042 is stored low byte first as 42 00 41 00, which reads
        // as the UTF-16 text "BA".
        QTest::newRow("dword read as text") << cu << "Software\\Sizes" << "dword" << "BA";
        // The four bytes 61 00 62 00 carry no terminator, so the length has to come from the byte
        // count.
        QTest::newRow("no terminator") << cu << "Software\\Sizes" << "bare" << "ab";
        QTest::newRow("expand kept as text") << cu << "Software\\Sizes" << "expand" << "%X%";
    }
    void readStringValue()
    {
        QFETCH(int, root);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(RegistryFunction::ReadStringValue(Hive(root), key, name), expected);
    }

    void getStringValue()
    {
        QCOMPARE(RegistryFunction::GetStringValue(Hive::CurrentUser, "Software\\Sizes", "fits510"), QString(254, 'x'));
        // Each ignoreMessage covers one warning with exactly this text, so it is repeated before
        // each failing call. Here 255 characters need 512 bytes, more than the 510 that still fit.
        QTest::ignoreMessage(QtWarningMsg, "RegQueryValueExW failed.");
        QCOMPARE(RegistryFunction::GetStringValue(Hive::CurrentUser, "Software\\Sizes", "over510"), QString());
        QTest::ignoreMessage(QtWarningMsg, "RegQueryValueExW failed.");
        QCOMPARE(RegistryFunction::GetStringValue(Hive::CurrentUser, "Software\\Sizes", "missing"), QString());
        QTest::ignoreMessage(QtWarningMsg, "RegOpenKeyExW failed with code: 2");
        QCOMPARE(RegistryFunction::GetStringValue(Hive::CurrentUser, "Software\\Nope", "x"), QString());
        QCOMPARE(RegistryFunction::GetStringValue(Hive::CurrentUser, "Software\\Sizes", "bare"), QString("ab"));
        // 64-bit view only: no WOW6432Node fallback.
        QTest::ignoreMessage(QtWarningMsg, "RegOpenKeyExW failed with code: 2");
        QCOMPARE(RegistryFunction::GetStringValue(Hive::LocalMachine, "SOFTWARE\\Vendor32\\App", "Path"), QString());
        // Readable without elevation: reading does not ask for write access.
        QCOMPARE(RegistryFunction::GetStringValue(Hive::LocalMachine, "SOFTWARE\\Vendor64\\App", "Path"), QString("C:\\Program Files\\App"));
    }

    void enumValueNamesKeepsTextsAndDwords()
    {
        bool opened = false;
        // Names come back in stored order. The qword, binary and expand values are left out, and
        // so is "shortdw", which has the dword type but only two bytes of data.
        QCOMPARE(RegistryFunction::EnumValueNames(Hive::CurrentUser, "Software\\Types", opened), QStringList({"sz", "dw", "dw2"}));
        QVERIFY(opened);

        // An empty list alone is ambiguous; the opened flag tells an existing key without values
        // from a missing one.
        QVERIFY(RegistryFunction::EnumValueNames(Hive::CurrentUser, "Software\\Empty", opened).isEmpty());
        QVERIFY(opened);

        QTest::ignoreMessage(QtWarningMsg, "RegOpenKeyEx failed with code: 2");
        QVERIFY(RegistryFunction::EnumValueNames(Hive::CurrentUser, "Software\\Nope", opened).isEmpty());
        // The flag was true from the call before, so this also proves that a failed open resets
        // it.
        QVERIFY(!opened);

        QCOMPARE(RegistryFunction::EnumValueNames(Hive::LocalMachine, "SOFTWARE\\Both", opened), QStringList({"v"}));
        QVERIFY(opened);
    }

    void findSubKey()
    {
        const QString key = "SOFTWARE\\Uninstall";
        // "Zeta Mozilla" contains the text as well; the first sub-key in order wins, and case is
        // ignored.
        QCOMPARE(RegistryFunction::FindSubKeyContaining(Hive::LocalMachine, key, "mozilla"), QString("AppxMOZILLAyy"));
        QCOMPARE(RegistryFunction::FindSubKeyMatching(Hive::LocalMachine, key, "ZETA"), QString("Zeta Mozilla"));
        QCOMPARE(RegistryFunction::FindSubKeyContaining(Hive::LocalMachine, key, "opera"), QString());
        QCOMPARE(RegistryFunction::FindSubKeyContaining(Hive::LocalMachine, key, ""), QString());
        QTest::ignoreMessage(QtWarningMsg, "RegOpenKeyExW failed with code: 2");
        QCOMPARE(RegistryFunction::FindSubKeyContaining(Hive::LocalMachine, "SOFTWARE\\Nope", "a"), QString());
        QTest::ignoreMessage(QtWarningMsg, "RegOpenKeyExW failed with code: 2");
        QCOMPARE(RegistryFunction::FindSubKeyMatching(Hive::LocalMachine, "SOFTWARE\\Nope", "a"), QString());
    }

    void enumSubKeys()
    {
        // The stale entry shows that the list is cleared even when the call returns false, which
        // it does both for a key without sub-keys and for a missing key.
        QStringList names{"old"};
        QVERIFY(!RegistryFunction::EnumSubKeys(Hive::CurrentUser, "Software\\Empty", names));
        QVERIFY(names.isEmpty());

        QVERIFY(RegistryFunction::EnumSubKeys(Hive::CurrentUser, "Software\\Parent", names));
        // The fixture lists "b" before "A", so the result does not follow the seeding order.
        QCOMPARE(names, QStringList({"A", "b"}));

        names = {"old"};
        QTest::ignoreMessage(QtWarningMsg, "Failed to open registry key: Software\\Nope Error code: 2");
        QVERIFY(!RegistryFunction::EnumSubKeys(Hive::CurrentUser, "Software\\Nope", names));
        QVERIFY(names.isEmpty());
    }

    void serviceHelpers()
    {
        QCOMPARE(RegistryFunction::EnumRegistrySubKeys(Hive::LocalMachine, "SOFTWARE\\Uninstall"),
                 QStringList({"Alpha", "AppxMOZILLAyy", "Zeta Mozilla"}));
        // Vendor32 has a sub-key, but only below WOW6432Node; this helper does not look there.
        QVERIFY(RegistryFunction::EnumRegistrySubKeys(Hive::LocalMachine, "SOFTWARE\\Vendor32").isEmpty());
        QVERIFY(RegistryFunction::EnumRegistrySubKeys(Hive::CurrentUser, "Software\\Nope").isEmpty());

        // Writing the file also brings its folder C:\Data into being, which the next checks rely
        // on.
        m_machine->writeFile("C:\\Data\\file.txt", "x");
        QVERIFY(RegistryFunction::IsDirectory("C:\\Data"));
        QVERIFY(RegistryFunction::IsDirectory("c:\\data\\"));
        QVERIFY(!RegistryFunction::IsDirectory("C:\\Data\\file.txt"));
        QVERIFY(!RegistryFunction::IsDirectory("C:\\Missing"));
    }
};

// No widgets are used, so a core application is enough. The moc include has to follow because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRegistryFunction)
#include "tst_registryfunction.moc"
