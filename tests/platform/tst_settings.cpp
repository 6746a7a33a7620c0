/*
 * Writes through Settings and checks what lands in the registry of a FakeMachine and what comes
 * back from it. Each test installs its own machine before it creates a Settings object, so no
 * stored value carries over from one data row or test to the next. Where the stored form matters,
 * stored() goes past Settings and reads the raw type and bytes through RegKey.
 */
#include "FakeMachine.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include <QTest>

using namespace platform;

namespace {
// The hive name in front picks the hive. Calls to stored() name the same key with the hive given
// apart.
const char *kUserKey = "HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure";

// A missing key and a missing value both give the type 0xFFFFFFFF, so a failed lookup does not
// match the type a row expects.
RegValue stored(Hive hive, const QString &key, const QString &name)
{
    RegKey k;
    RegValue v;
    // The order matters: queryValue runs only on a key that was opened.
    if (k.open(hive, key) != kErrorSuccess || k.queryValue(name, &v) != kErrorSuccess)
        v.type = 0xFFFFFFFF;
    return v;
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // readBack differs from value where the registry has no matching type: uint 7 comes back as
    // int 7, and a bool comes back as text. Numbers are stored with the low byte first, so 42
    // (0x2a) becomes 2a 00 00 00.
    void storesToolkitTypes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("readBack");
        QTest::newRow("int") << QVariant(42) << uint(kRegDword) << QByteArray::fromHex("2a000000") << QVariant(42);
        QTest::newRow("negative int") << QVariant(-1) << uint(kRegDword) << QByteArray::fromHex("ffffffff") << QVariant(-1);
        QTest::newRow("uint") << QVariant(7u) << uint(kRegDword) << QByteArray::fromHex("07000000") << QVariant(7);
        QTest::newRow("text") << QVariant(QString("C:/Logs")) << uint(kRegSz) << RegKey::dataFromString("C:/Logs") << QVariant(QString("C:/Logs"));
        // Empty text is not stored as zero bytes: the two bytes are the UTF-16 terminator alone.
        QTest::newRow("empty text") << QVariant(QString()) << uint(kRegSz) << QByteArray(2, 0) << QVariant(QString(""));
        QTest::newRow("bool true") << QVariant(true) << uint(kRegSz) << RegKey::dataFromString("true") << QVariant(QString("true"));
        QTest::newRow("bool false") << QVariant(false) << uint(kRegSz) << RegKey::dataFromString("false") << QVariant(QString("false"));
        // The length 3 is passed because the zero byte in the middle would otherwise end the data
        // after one byte.
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\x00\xff", 3)) << uint(kRegBinary) << QByteArray("\x01\x00\xff", 3) << QVariant(QByteArray("\x01\x00\xff", 3));
        // Bit 40 is the lowest bit of byte 5 counted from 0, so the 01 stands in sixth place.
        QTest::newRow("int64") << QVariant(qlonglong(1) << 40) << uint(kRegQword) << QByteArray::fromHex("0000000000010000") << QVariant(qlonglong(1) << 40);
        // Each string is UTF-16 with its own terminator, and one more terminator ends the list:
        // 6100 0000, 6200 0000, 0000.
        QTest::newRow("list") << QVariant(QStringList{"a", "b"}) << uint(kRegMultiSz) << QByteArray::fromHex("61000000620000000000") << QVariant(QStringList{"a", "b"});
    }
    void storesToolkitTypes()
    {
        QFETCH(QVariant, value);
        QFETCH(uint, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, readBack);
        FakeMachine m;
        m.install();
        Settings s(kUserKey);
        s.setValue("V", value);
        QCOMPARE(s.status(), Settings::NoError);
        const RegValue v = stored(Hive::CurrentUser, "SOFTWARE\\Korvane\\Kestrova File Erasure", "V");
        QCOMPARE(v.type, uint32_t(type));
        QCOMPARE(v.data.toHex(), bytes.toHex());
        // A second Settings object reads the value, so the result cannot come from anything the
        // writing object holds.
        const QVariant back = Settings(kUserKey).value("V");
        // Types are compared on their own because QVariant can call an int and a uint with the
        // same number equal.
        QCOMPARE(back.metaType(), readBack.metaType());
        QCOMPARE(back, readBack);
        // A bool comes back as the text "true" or "false", and toBool() must still turn that into
        // the value written.
        if (value.metaType().id() == QMetaType::Bool)
            QCOMPARE(back.toBool(), value.toBool());
    }

    void readsSeededValues()
    {
        FakeMachine m;
        // Backslashes are escaped twice, once for C++ and once for the seed text: four here are
        // two in the seed and one in the value, giving D:\Logs.
        m.seedRegistry("[HKCU\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n\"KVF_Theme\"=dword:00000001\n"
                       "\"Log file path\"=\"D:\\\\Logs\"\n\"Path\"=expand:\"%ProgramFiles%\\\\K\"\n")
            .install();
        Settings s(kUserKey);
        QCOMPARE(s.value("KVF_Theme").metaType().id(), int(QMetaType::Int));
        QCOMPARE(s.value("kvf_theme").toInt(), 1);
        QCOMPARE(s.value("Log file path").toString(), QString("D:\\Logs"));
        // Text of the expand type is returned as stored, with %ProgramFiles% left in place.
        QCOMPARE(s.value("Path").toString(), QString("%ProgramFiles%\\K"));
        // A missing value gives the default passed in, or an invalid QVariant when none is passed.
        // A missing key behaves the same way.
        QCOMPARE(s.value("KVF_Algorithm", 0).toInt(), 0);
        QVERIFY(!s.value("KVF_Algorithm").isValid());
        QVERIFY(s.contains("KVF_THEME"));
        QVERIFY(!s.contains("KVF_Algorithm"));
        QVERIFY(!Settings("HKEY_CURRENT_USER\\SOFTWARE\\Nobody").value("x").isValid());
    }

    void groupsAreSubKeys()
    {
        FakeMachine m;
        m.install();
        Settings s("DropboxEraserApp", "OAuthSettings");
        QCOMPARE(s.keyPath(), QString("HKEY_CURRENT_USER\\Software\\DropboxEraserApp\\OAuthSettings"));
        s.setValue("token", "t");
        // The last part of the name is the value and the parts before it are sub keys, so this
        // writes the value "name" in Accounts\one.
        s.setValue("Accounts/one/name", "first");
        s.beginGroup("Accounts");
        // Inside the group, names are relative to it: this lands in Accounts\two, next to the
        // Accounts\one written from outside.
        s.setValue("two/name", "second");
        s.setValue("count", 2);
        QCOMPARE(s.group(), QString("Accounts"));
        QCOMPARE(s.childGroups(), QStringList({"one", "two"}));
        QCOMPARE(s.childKeys(), QStringList({"count"}));
        s.endGroup();
        QCOMPARE(s.group(), QString());
        QCOMPARE(s.childGroups(), QStringList({"Accounts"}));
        QCOMPARE(s.childKeys(), QStringList({"token"}));
        // Values of a key come before those of its sub keys, which is why "token" stands ahead of
        // the Accounts entries. Names are relative to the current group.
        QCOMPARE(s.allKeys(), QStringList({"token", "Accounts/count", "Accounts/one/name", "Accounts/two/name"}));
        QCOMPARE(stored(Hive::CurrentUser, "Software\\DropboxEraserApp\\OAuthSettings\\Accounts\\one", "name").data,
                 RegKey::dataFromString("first"));
        // A backslash separates the parts of a name just as a slash does.
        QCOMPARE(Settings("HKEY_CURRENT_USER\\Software\\DropboxEraserApp\\OAuthSettings").value("Accounts\\two\\name").toString(),
                 QString("second"));

        // Accounts still holds "count" and the sub key "two", so it stays listed as a group.
        s.remove("Accounts/one/name");
        QVERIFY(!s.contains("Accounts/one/name"));
        QCOMPARE(s.childGroups(), QStringList({"Accounts"}));
        s.remove("Accounts");   // the group with everything below it
        QCOMPARE(s.childGroups(), QStringList());
        RegKey k;
        // The registry key itself must be gone, not only the values in it.
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\DropboxEraserApp\\OAuthSettings\\Accounts"), kErrorFileNotFound);
        QCOMPARE(s.value("token").toString(), QString("t"));
        s.remove("");           // everything of the current group
        QVERIFY(s.allKeys().isEmpty());
        QCOMPARE(s.status(), Settings::NoError);
    }

    void refusedWritesAreDropped_data()
    {
        QTest::addColumn<bool>("elevated");
        QTest::addColumn<bool>("existing");
        QTest::newRow("not elevated, new key") << false << false;
        QTest::newRow("not elevated, existing key") << false << true;
        QTest::newRow("elevated") << true << true;
    }
    // The status is read once after all three calls, so a refusal has to remain visible until
    // then.
    void refusedWritesAreDropped()
    {
        QFETCH(bool, elevated);
        QFETCH(bool, existing);
        FakeMachine m;
        if (existing)
            m.seedRegistry("[HKLM\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n\"Old\"=\"1\"\n[HKLM\\SOFTWARE\\Korvane\\Kestrova File Erasure\\Sub]\n");
        m.setElevated(elevated).install();
        Settings s("HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvane\\Kestrova File Erasure");
        s.setValue("Theme", 0);
        s.remove("Old");
        s.remove("Sub");
        QCOMPARE(s.status(), elevated ? Settings::NoError : Settings::AccessError);
        QCOMPARE(s.contains("Theme"), elevated);
        // "Old" is left only if it was seeded and its removal was refused, which is the middle
        // row.
        QCOMPARE(s.contains("Old"), existing && !elevated);
        // There are no groups either because Sub was removed (elevated) or because it was never
        // seeded (new key).
        QCOMPARE(s.childGroups().isEmpty(), elevated || !existing);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
