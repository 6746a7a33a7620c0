/*
 * Tests the registry emulation through RegKey handles and through its text form, registry::seed()
 * and registry::dump(). Slots that touch the store install their own FakeMachine, usually seeded
 * first, and then compare error codes, paths and raw bytes. The binary also serves as its own
 * child process: main() sends --writer and --probe to runWriter() and runProbe(), which lets tests
 * check the store file from outside the process that wrote it. A child reports only through its
 * exit code.
 */
#include "FakeMachine.h"
#include "platform/Machine.h"
#include "platform/Registry.h"
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace platform;

namespace {
const char *kOtherSid = "S-1-5-21-1111111111-2222222222-3333333333-1002";

// CurrentUser keys are reported under HKEY_USERS and the user's SID, so expected paths are built
// that way. The rest must begin with a backslash, as none is added here.
QString sidPath(const FakeMachine &m, const QString &rest) { return "HKEY_USERS\\" + m.userSid() + rest; }

// Child-process mode: writes count values into HKCU\Software\Race, prefix0..prefixN.
int runWriter(const QString &prefix, int count)
{
    RegKey k;
    // create() also opens a key that exists, so several writers can share it. The distinct codes 2
    // and 3 tell a failed create from a failed write in the parent's exit code check.
    if (k.create(Hive::CurrentUser, "Software\\Race") != kErrorSuccess)
        return 2;
    // A count of 3 with prefix "c" writes c0, c1 and c2, each holding its own index.
    for (int i = 0; i < count; ++i)
        if (k.setDword(prefix + QString::number(i), uint32_t(i)) != kErrorSuccess)
            return 3;
    return 0;
}
// Child-process mode: 0 when HKCU\<subKey> holds the value (with valueName ""), and when
// subKeys >= 0 has that many sub-keys; 1 otherwise.
int runProbe(const QString &subKey, const QString &valueName, int subKeys)
{
    RegKey k;
    if (k.open(Hive::CurrentUser, subKey) != kErrorSuccess)
        return 1;
    // An empty name skips this check, so the probe can ask about the key alone. It follows that
    // the key's default value cannot be probed.
    if (!valueName.isEmpty() && k.queryValue(valueName, nullptr) != kErrorSuccess)
        return 1;
    RegKeyInfo info;
    // A negative count means the caller does not care. The test comes first, so -1 is never cast
    // to unsigned and compared.
    if (subKeys >= 0 && (k.queryInfo(&info) != kErrorSuccess || info.subKeys != uint32_t(subKeys)))
        return 1;
    return 0;
}
} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds. A
// failed QCOMPARE or QVERIFY leaves the function at once, so later steps can rely on earlier ones.
class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void keysAndValuesIgnoreCase()
    {
        FakeMachine m;
        m.seedRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App]\n\"Name\"=\"x\"\n\"Other\"=dword:1\n");
        // Elevation is needed because the test opens an HKLM key with full access and writes to
        // it.
        m.setElevated(true).install();
        RegKey k;
        QCOMPARE(k.open(Hive::LocalMachine, "software\\VENDOR\\app", kKeyAllAccess), kErrorSuccess);
        // The path shows the spelling held in the store, not the one passed to open().
        QCOMPARE(k.path(), QString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App"));
        RegValue v;
        QCOMPARE(k.queryValue("NAME", &v), kErrorSuccess);
        QCOMPARE(RegKey::stringFromData(v.data), QString("x"));
        // A write through another spelling keeps the stored name and its place.
        QCOMPARE(k.setString("name", "y"), kErrorSuccess);
        QCOMPARE(k.enumValue(0, &v), kErrorSuccess);
        QCOMPARE(v.name, QString("Name"));
        QCOMPARE(RegKey::stringFromData(v.data), QString("y"));
        // Creating an existing key in another case does not add a second one.
        RegKey c;
        QCOMPARE(c.create(Hive::LocalMachine, "SOFTWARE\\vendor\\APP\\Sub"), kErrorSuccess);
        QCOMPARE(c.path(), QString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App\\Sub"));
        RegKeyInfo info;
        // k was opened before Sub was created through c, so the count also shows that an open
        // handle sees later changes.
        QCOMPARE(k.queryInfo(&info), kErrorSuccess);
        QCOMPARE(info.subKeys, 1u);
    }

    void valueTypesKeepRawBytes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("bytes");
        // Strings are kept as UTF-16 little endian with the terminator counted: "ab" is 61 00, 62
        // 00, 00 00.
        QTest::newRow("sz") << "\"V\"=\"ab\"" << uint(kRegSz) << QByteArray::fromHex("610062000000");
        // Without the C++ escapes the line reads "V"="a\"\\\n", which stands for a, a quote, a
        // backslash and a line feed. The \n is two characters in the text, not a line break.
        QTest::newRow("sz escapes") << "\"V\"=\"a\\\"\\\\\\n\"" << uint(kRegSz) << QByteArray::fromHex("610022005c000a000000");
        QTest::newRow("sz unicode") << "\"V\"=\"\u00e9\u65e5\"" << uint(kRegSz) << QByteArray::fromHex("e900e5650000");
        // The hex(1) form sets a string's bytes directly, so a missing terminator must stay
        // missing instead of being added on the way in or out.
        QTest::newRow("sz unterminated") << "\"V\"=hex(1):61,00" << uint(kRegSz) << QByteArray::fromHex("6100");
        QTest::newRow("sz inner nul") << "\"V\"=hex(1):61,00,00,00,62,00,00,00" << uint(kRegSz) << QByteArray::fromHex("6100000062000000");
        QTest::newRow("sz empty data") << "\"V\"=hex(1):" << uint(kRegSz) << QByteArray();
        QTest::newRow("dword") << "\"V\"=dword:0000002a" << uint(kRegDword) << QByteArray::fromHex("2a000000");
        QTest::newRow("dword short form") << "\"V\"=dword:ffffffff" << uint(kRegDword) << QByteArray::fromHex("ffffffff");
        // The type does not force a size: two bytes stay two bytes, which the dword: form could
        // not express when dumped.
        QTest::newRow("dword of 2 bytes") << "\"V\"=hex(4):01,02" << uint(kRegDword) << QByteArray::fromHex("0102");
        // The text has the high half first and the bytes have the low half first: 00000001
        // 00000002 becomes 02 00 00 00, then 01 00 00 00.
        QTest::newRow("qword") << "\"V\"=qword:0000000100000002" << uint(kRegQword) << QByteArray::fromHex("0200000001000000");
        QTest::newRow("binary") << "\"V\"=hex:01,ff,00" << uint(kRegBinary) << QByteArray::fromHex("01ff00");
        // A backslash at the end of the line continues the byte list, and the blanks that start
        // the next line are skipped.
        QTest::newRow("binary continued") << "\"V\"=hex:01,02,\\\n  03,04" << uint(kRegBinary) << QByteArray::fromHex("01020304");
        QTest::newRow("expand raw") << "\"V\"=hex(2):25,00,00,00" << uint(kRegExpandSz) << QByteArray::fromHex("25000000");
        QTest::newRow("expand text") << "\"V\"=expand:\"%T%\"" << uint(kRegExpandSz) << QByteArray::fromHex("2500540025000000");
        // Each string has its own terminator and one more ends the list: 61 00 00 00, 62 00 00 00,
        // 00 00.
        QTest::newRow("multi") << "\"V\"=multi:\"a\",\"b\"" << uint(kRegMultiSz) << QByteArray::fromHex("61000000620000000000");
        QTest::newRow("other type") << "\"V\"=hex(0):" << uint(kRegNone) << QByteArray();
    }
    void valueTypesKeepRawBytes()
    {
        QFETCH(QString, line);
        QFETCH(uint, type);
        QFETCH(QByteArray, bytes);
        QString text;
        {
            FakeMachine m;
            m.install();
            QVERIFY(registry::seed("[HKEY_CURRENT_USER\\Software\\T]\n" + line + "\n"));
            RegKey k;
            QCOMPARE(k.open(Hive::CurrentUser, "Software\\T"), kErrorSuccess);
            RegValue v;
            QCOMPARE(k.queryValue("V", &v), kErrorSuccess);
            QCOMPARE(v.type, type);
            // Compared as hex so that a failure prints readable bytes.
            QCOMPARE(v.data.toHex(), bytes.toHex());
            // Taken while m still exists; only the text outlives this block and reaches the second
            // machine.
            text = registry::dump(sidPath(m, "\\Software\\T"));
        }
        // The text form carries the same bytes into another store.
        FakeMachine m2;
        m2.install();
        QVERIFY(registry::seed(text));
        RegKey k;
        // The dump names the key by SID under HKEY_USERS. Finding it through CurrentUser works
        // because both machines have the same user SID.
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\T"), kErrorSuccess);
        RegValue v;
        QCOMPARE(k.queryValue("V", &v), kErrorSuccess);
        QCOMPARE(v.type, type);
        QCOMPARE(v.data.toHex(), bytes.toHex());
    }

    void textFormRoundTrip()
    {
        // Z is given before A and Empty before b, so the dump can show which order is kept and
        // which is sorted.
        const QString seed = "[HKEY_CURRENT_USER\\Software\\Tree]\n@=\"default\"\n\"Z\"=\"last\\\\x\"\n\"A\"=dword:7\n"
                             "[HKEY_CURRENT_USER\\Software\\Tree\\Empty]\n"
                             "[HKEY_CURRENT_USER\\Software\\Tree\\b]\n\"Blob\"=hex:de,ad\n";
        QString first, file;
        {
            FakeMachine m;
            m.seedRegistry(seed).install();
            first = registry::dump(sidPath(m, "\\Software\\Tree"));
            QFile f(m.dir() + "/registry.reg");
            QVERIFY(f.open(QIODevice::ReadOnly));
            file = QString::fromUtf8(f.readAll());
            // A key without values or sub-keys needs its own line in the file, or it would be lost
            // on the next load.
            QVERIFY(file.contains("[" + sidPath(m, "\\Software\\Tree\\Empty") + "]"));
        }
        QVERIFY(first.startsWith("[HKEY_USERS\\"));
        // Values keep the order they were added in, and dword:7 is written out with eight digits.
        QVERIFY(first.contains("@=\"default\"\n\"Z\"=\"last\\\\x\"\n\"A\"=dword:00000007\n"));
        // Keys are sorted without regard to case, so b comes before Empty. A plain comparison of
        // character codes would put the capital E first.
        QVERIFY(first.indexOf("\\Tree\\b]") < first.indexOf("\\Tree\\Empty]"));
        FakeMachine m2;   // same SID: the dump seeds to the same paths
        m2.install();
        QVERIFY(registry::seed(first));
        // Seeding a dump and dumping again gives the same text, so the form loses nothing that it
        // can show.
        QCOMPARE(registry::dump(sidPath(m2, "\\Software\\Tree")), first);
        QVERIFY(registry::dump("HKCU\\Software\\Missing").isEmpty());
    }

    void seedRefusesBadTextWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown hive") << "[HKEY_NOWHERE\\X]\n";
        QTest::newRow("value outside key") << "\"A\"=\"b\"\n";
        // This row and those below it start with a valid key line. The key must still be absent
        // afterwards, which shows that seed() applies nothing from a text with an error further
        // down.
        QTest::newRow("bad dword") << "[HKCU\\Software\\Ok]\n\"A\"=dword:xyz\n";
        // Nine hex digits do not fit a 32-bit value; the text is refused rather than cut to eight.
        QTest::newRow("dword too long") << "[HKCU\\Software\\Ok]\n\"A\"=dword:123456789\n";
        QTest::newRow("bad hex byte") << "[HKCU\\Software\\Ok]\n\"A\"=hex:100\n";
        QTest::newRow("open quote") << "[HKCU\\Software\\Ok]\n\"A\"=\"b\n";
        QTest::newRow("no equals") << "[HKCU\\Software\\Ok]\n\"A\" \"b\"\n";
    }
    void seedRefusesBadTextWhole()
    {
        QFETCH(QString, text);
        FakeMachine m;
        m.install();
        QVERIFY(!registry::seed(text));
        RegKey k;
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\Ok"), kErrorFileNotFound);
    }

    void seedDeletesKeysAndValues()
    {
        FakeMachine m;
        m.seedRegistry("[HKCU\\Software\\A\\B]\n[HKCU\\Software\\C]\n\"x\"=\"1\"\n\"y\"=\"2\"\n").install();
        // A minus after the bracket removes the key together with its sub-key B, and a minus as
        // data removes one value. Both "x" and "X" name the same value here, while y stays.
        QVERIFY(registry::seed("[-HKEY_CURRENT_USER\\Software\\A]\n[HKCU\\Software\\C]\n\"X\"=-\n"));
        RegKey k;
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\A"), kErrorFileNotFound);
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\C"), kErrorSuccess);
        QCOMPARE(k.queryValue("x", nullptr), kErrorFileNotFound);
        QCOMPARE(k.queryValue("y", nullptr), kErrorSuccess);
    }

    void bufferLimits()
    {
        FakeMachine m;
        m.seedRegistry("[HKCU\\Software\\B]\n\"abc\"=\"abc\"\n").install();
        RegKey k;
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\B"), kErrorSuccess);
        RegValue v;
        // "abc" takes (3 + 1) * 2 = 8 bytes with its terminator, so a limit of 8 is just enough
        // and 7 is one short.
        QCOMPARE(k.queryValue("abc", &v, 8), kErrorSuccess);
        QCOMPARE(v.data.size(), 8);
        QCOMPARE(k.queryValue("abc", &v, 7), kErrorMoreData);
        // When the limit is too small the data comes back empty, not cut short, but the type is
        // still filled in.
        QVERIFY(v.data.isEmpty());
        QCOMPARE(v.type, uint32_t(kRegSz));
        QCOMPARE(k.queryValue("missing", &v), kErrorFileNotFound);
        // Name buffers count the terminator.
        QCOMPARE(k.enumValue(0, &v, 3), kErrorMoreData);
        QCOMPARE(k.enumValue(0, &v, 4), kErrorSuccess);
        // The name fits its limit of 4; the last argument limits the data, and 7 is below the 8
        // bytes needed.
        QCOMPARE(k.enumValue(0, &v, 4, 7), kErrorMoreData);
        RegKey root;
        QCOMPARE(root.open(Hive::CurrentUser, "Software"), kErrorSuccess);
        QString name;
        QCOMPARE(root.enumKey(0, &name, 1), kErrorMoreData);
        QCOMPARE(root.enumKey(0, &name, 2), kErrorSuccess);
        QCOMPARE(name, QString("B"));
        // Key names: at most 255 characters.
        RegKey c;
        QCOMPARE(c.create(Hive::CurrentUser, "Software\\" + QString(256, 'n')), kErrorInvalidParameter);
        QCOMPARE(c.create(Hive::CurrentUser, "Software\\" + QString(255, 'n')), kErrorSuccess);
        // Names sort by upper case, so the key made of n's follows B and has index 1.
        QCOMPARE(root.enumKey(1, &name), kErrorSuccess);
        QCOMPARE(name.size(), 255);
        // A leading backslash is an error, whereas a single trailing one is accepted.
        QCOMPARE(c.open(Hive::CurrentUser, "\\Software"), kErrorBadPathname);
        QCOMPARE(c.open(Hive::CurrentUser, "Software\\B\\"), kErrorSuccess);
    }

    void viewsRedirectSoftware()
    {
        FakeMachine m;
        m.seedRegistry("[HKLM\\SOFTWARE\\WOW6432Node\\Only32]\n\"v\"=\"32\"\n"
                       "[HKLM\\SOFTWARE\\Only64]\n"
                       "[HKLM\\SOFTWARE\\Both]\n\"v\"=\"64\"\n"
                       "[HKLM\\SOFTWARE\\WOW6432Node\\Both]\n\"v\"=\"32\"\n"
                       "[HKCU\\Software\\Mine]\n")
            .setElevated(true)
            .install();
        // The view can be chosen by the RegView argument or by a flag in the access mask, so a
        // case carries both.
        struct Case { const char *path; RegView view; uint32_t access; WinError result; };
        // Default behaves like the 64-bit view unless the 32-bit flag is set. The last row names
        // WOW6432Node itself in the 32-bit view and must not be redirected a second time.
        const Case cases[] = {
            {"SOFTWARE\\Only32", RegView::View32, kKeyRead, kErrorSuccess},
            {"SOFTWARE\\Only32", RegView::View64, kKeyRead, kErrorFileNotFound},
            {"SOFTWARE\\Only32", RegView::Default, kKeyRead, kErrorFileNotFound},
            {"SOFTWARE\\Only32", RegView::Default, kKeyRead | kKeyWow64_32Key, kErrorSuccess},
            {"software\\only32", RegView::View32, kKeyRead, kErrorSuccess},
            {"SOFTWARE\\Only64", RegView::View32, kKeyRead, kErrorFileNotFound},
            {"SOFTWARE\\Only64", RegView::Default, kKeyRead, kErrorSuccess},
            {"SOFTWARE\\WOW6432Node\\Only32", RegView::View64, kKeyRead, kErrorSuccess},
            {"SOFTWARE\\WOW6432Node\\Only32", RegView::View32, kKeyRead, kErrorSuccess},
        };
        for (const Case &c : cases) {
            RegKey k;
            QCOMPARE(k.open(Hive::LocalMachine, c.path, c.access, c.view), c.result);
        }
        RegValue v;
        RegKey k32, k64;
        QCOMPARE(k32.open(Hive::LocalMachine, "SOFTWARE\\Both", kKeyRead, RegView::View32), kErrorSuccess);
        QCOMPARE(k64.open(Hive::LocalMachine, "SOFTWARE\\Both", kKeyRead, RegView::View64), kErrorSuccess);
        // The path gives the real place of the key after redirection, not the path that was asked
        // for.
        QCOMPARE(k32.path(), QString("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Both"));
        QCOMPARE(k32.queryValue("v", &v), kErrorSuccess);
        QCOMPARE(RegKey::stringFromData(v.data), QString("32"));
        QCOMPARE(k64.queryValue("v", &v), kErrorSuccess);
        QCOMPARE(RegKey::stringFromData(v.data), QString("64"));
        // A sub-key opened below a 32-bit root and keys created there stay in the 32-bit tree.
        RegKey root32, sub;
        // An empty path opens the hive root. The handle remembers its view, which is why openSub()
        // below needs no view of its own to reach Only32.
        QCOMPARE(root32.open(Hive::LocalMachine, "", kKeyRead, RegView::View32), kErrorSuccess);
        QCOMPARE(sub.openSub(root32, "SOFTWARE\\Only32"), kErrorSuccess);
        QCOMPARE(sub.create(Hive::LocalMachine, "SOFTWARE\\New32", kKeyAllAccess, RegView::View32), kErrorSuccess);
        QCOMPARE(sub.path(), QString("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\New32"));
        // A lookup in the other view shows that the create went to one tree only.
        QCOMPARE(sub.open(Hive::LocalMachine, "SOFTWARE\\New32", kKeyRead, RegView::View64), kErrorFileNotFound);
        // Only HKLM\SOFTWARE is redirected.
        QCOMPARE(sub.open(Hive::CurrentUser, "Software\\Mine", kKeyRead, RegView::View32), kErrorSuccess);
    }

    void hiveAliases()
    {
        FakeMachine m;
        m.seedRegistry("[HKCR\\.txt]\n@=\"txtfile\"\n").install();
        RegKey k;
        QCOMPARE(k.create(Hive::CurrentUser, "Software\\Alias"), kErrorSuccess);
        QCOMPARE(k.setDword("n", 5), kErrorSuccess);
        QCOMPARE(k.path(), sidPath(m, "\\Software\\Alias"));
        RegKey u;
        // CurrentUser is another name for the user's SID below HKEY_USERS, so what k wrote is read
        // here through u.
        QCOMPARE(u.open(Hive::Users, m.userSid() + "\\Software\\Alias"), kErrorSuccess);
        RegValue v;
        QCOMPARE(u.queryValue("n", &v), kErrorSuccess);
        QCOMPARE(v.data.toHex(), QByteArray("05000000"));
        // ClassesRoot stands for SOFTWARE\Classes in HKLM, so the key seeded through HKCR is found
        // there.
        QCOMPARE(u.open(Hive::LocalMachine, "SOFTWARE\\Classes\\.txt"), kErrorSuccess);
        QCOMPARE(u.queryValue("", &v), kErrorSuccess);
        QCOMPARE(RegKey::stringFromData(v.data), QString("txtfile"));
        QCOMPARE(u.open(Hive::ClassesRoot, ".TXT"), kErrorSuccess);
        Hive h;
        QVERIFY(parseHive("hkcu", &h) && h == Hive::CurrentUser);
        QVERIFY(parseHive("HKEY_CLASSES_ROOT", &h) && h == Hive::ClassesRoot);
        // The whole name has to match; a known hive name with an extra letter is not accepted.
        QVERIFY(!parseHive("HKEY_CURRENT_CONFIGX", &h));
    }

    void rightsWithoutElevation_data()
    {
        QTest::addColumn<bool>("elevated");
        QTest::addColumn<int>("hive");
        QTest::addColumn<QString>("path");
        QTest::addColumn<uint>("access");
        QTest::addColumn<bool>("create");
        QTest::addColumn<uint>("result");
        // The hive travels through the table as an int and is cast back to Hive in the test.
        const int lm = int(Hive::LocalMachine), cu = int(Hive::CurrentUser), us = int(Hive::Users);
        const QString other = QString(kOtherSid) + "\\Software\\Theirs";
        QTest::newRow("hklm read") << false << lm << "SOFTWARE\\Vendor" << uint(kKeyRead) << false << uint(kErrorSuccess);
        QTest::newRow("hklm all access") << false << lm << "SOFTWARE\\Vendor" << uint(kKeyAllAccess) << false << uint(kErrorAccessDenied);
        QTest::newRow("hklm set value") << false << lm << "SOFTWARE\\Vendor" << uint(kKeySetValue) << false << uint(kErrorAccessDenied);
        QTest::newRow("hklm write 32-bit") << false << lm << "SOFTWARE\\Vendor" << uint(kKeyWrite | kKeyWow64_32Key) << false << uint(kErrorAccessDenied);
        // A missing key is reported as missing even when the rights asked for would have been
        // refused.
        QTest::newRow("hklm missing") << false << lm << "SOFTWARE\\Nope" << uint(kKeyAllAccess) << false << uint(kErrorFileNotFound);
        QTest::newRow("hklm create") << false << lm << "SOFTWARE\\Vendor\\New" << uint(kKeyAllAccess) << true << uint(kErrorAccessDenied);
        // Creating a key that exists only opens it, so read access is enough without elevation.
        QTest::newRow("hklm create existing read") << false << lm << "SOFTWARE\\Vendor" << uint(kKeyRead) << true << uint(kErrorSuccess);
        QTest::newRow("other user") << false << us << other << uint(kKeyAllAccess) << false << uint(kErrorAccessDenied);
        QTest::newRow("other user read") << false << us << other << uint(kKeyRead) << false << uint(kErrorSuccess);
        QTest::newRow("own hive") << false << cu << "Software\\Mine" << uint(kKeyAllAccess) << false << uint(kErrorSuccess);
        QTest::newRow("own hive create") << false << cu << "Software\\Mine\\New" << uint(kKeyAllAccess) << true << uint(kErrorSuccess);
        QTest::newRow("elevated hklm") << true << lm << "SOFTWARE\\Vendor" << uint(kKeyAllAccess) << false << uint(kErrorSuccess);
        QTest::newRow("elevated hklm create") << true << lm << "SOFTWARE\\Vendor\\New" << uint(kKeyAllAccess) << true << uint(kErrorSuccess);
        QTest::newRow("elevated other user") << true << us << other << uint(kKeyAllAccess) << false << uint(kErrorSuccess);
        // Elevation does not allow a new key directly below the HKLM root, nor, in the next row, a
        // new hive below HKEY_USERS.
        QTest::newRow("elevated top key") << true << lm << "NEWTOP" << uint(kKeyAllAccess) << true << uint(kErrorAccessDenied);
        QTest::newRow("elevated new hive") << true << us << "S-1-5-99\\Software" << uint(kKeyAllAccess) << true << uint(kErrorAccessDenied);
    }
    void rightsWithoutElevation()
    {
        QFETCH(bool, elevated);
        QFETCH(int, hive);
        QFETCH(QString, path);
        QFETCH(uint, access);
        QFETCH(bool, create);
        QFETCH(uint, result);
        FakeMachine m;
        // Vendor is seeded in the 32-bit tree as well. Otherwise the row that writes through the
        // 32-bit flag would get "not found" instead of "access denied".
        m.addProfile("bob", kOtherSid)
            .seedRegistry(QString("[HKLM\\SOFTWARE\\Vendor]\n[HKLM\\SOFTWARE\\WOW6432Node\\Vendor]\n[HKCU\\Software\\Mine]\n[HKU\\%1\\Software\\Theirs]\n").arg(kOtherSid))
            .setElevated(elevated)
            .install();
        RegKey k;
        const WinError e = create ? k.create(Hive(hive), path, access) : k.open(Hive(hive), path, access);
        QCOMPARE(e, WinError(result));
        QCOMPARE(k.isOpen(), e == kErrorSuccess);
        // A refused create must leave nothing behind. The default access of open() is enough to
        // look, as it needs no elevation even for HKLM.
        if (create && e != kErrorSuccess) {
            RegKey check;
            QCOMPARE(check.open(Hive(hive), path), kErrorFileNotFound);
        }
    }

    void handleRightsLimitCalls()
    {
        FakeMachine m;
        m.seedRegistry("[HKCU\\Software\\R]\n\"v\"=\"1\"\n[HKLM\\SOFTWARE\\Vendor]\n\"v\"=\"1\"\n").install();
        RegKey read, write, lm;
        QCOMPARE(read.open(Hive::CurrentUser, "Software\\R", kKeyRead), kErrorSuccess);
        QCOMPARE(read.setString("v", "2"), kErrorAccessDenied);
        QCOMPARE(read.deleteValue("v"), kErrorAccessDenied);
        QCOMPARE(write.open(Hive::CurrentUser, "Software\\R", kKeyWrite), kErrorSuccess);
        // Rights belong to the handle, not the key: one opened for writing alone cannot read,
        // although the user may read this key through another handle.
        QCOMPARE(write.queryValue("v", nullptr), kErrorAccessDenied);
        QCOMPARE(write.setString("v", "2"), kErrorSuccess);
        QCOMPARE(read.queryValue("v", nullptr), kErrorSuccess);
        // Reading HKLM works; its keys cannot be changed or removed.
        QCOMPARE(lm.open(Hive::LocalMachine, "SOFTWARE", kKeyRead), kErrorSuccess);
        QCOMPARE(lm.deleteSubKey("Vendor"), kErrorAccessDenied);
        QVERIFY(registry::dump("HKLM\\SOFTWARE\\Vendor").contains("\"v\"=\"1\""));
        RegKey closed;
        // A handle that was never opened gives an error code, and so does one whose key was moved
        // away below.
        QCOMPARE(closed.queryValue("v", nullptr), kErrorInvalidHandle);
        RegKey moved(std::move(read));
        QVERIFY(moved.isOpen());
        QVERIFY(!read.isOpen());
        QCOMPARE(read.queryValue("v", nullptr), kErrorInvalidHandle);
    }

    void enumerationOrder()
    {
        FakeMachine m;
        m.seedRegistry("[HKCU\\Software\\E\\beta]\n[HKCU\\Software\\E\\_x]\n[HKCU\\Software\\E\\Alpha]\n[HKCU\\Software\\E\\gamma]\n"
                       "[HKCU\\Software\\E]\n\"z\"=\"1\"\n\"a\"=\"2\"\n\"m\"=\"3\"\n")
            .install();
        RegKey k;
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\E", kKeyAllAccess), kErrorSuccess);
        QStringList keys;
        QString name;
        for (uint32_t i = 0; k.enumKey(i, &name) == kErrorSuccess; ++i)
            keys << name;
        // Sorted as Windows does: by upper-case name, so "_" (0x5F) follows the letters.
        QCOMPARE(keys, QStringList({"Alpha", "beta", "gamma", "_x"}));
        // The four keys have indexes 0 to 3, so 4 is the first one past the end.
        QCOMPARE(k.enumKey(4, &name), kErrorNoMoreItems);
        auto values = [&] {
            QStringList out;
            RegValue v;
            for (uint32_t i = 0; k.enumValue(i, &v) == kErrorSuccess; ++i)
                out << v.name;
            return out;
        };
        QCOMPARE(values(), QStringList({"z", "a", "m"}));
        // Deleting "a" under another case closes the gap: m moves from index 2 to index 1. Code
        // that deletes while counting upwards would therefore skip values.
        QCOMPARE(k.deleteValue("A"), kErrorSuccess);
        RegValue v;
        QCOMPARE(k.enumValue(1, &v), kErrorSuccess);
        QCOMPARE(v.name, QString("m"));
        QCOMPARE(k.enumValue(2, &v), kErrorNoMoreItems);
        // A new value goes to the end and does not take the place that was freed.
        QCOMPARE(k.setString("new", "4"), kErrorSuccess);
        QCOMPARE(values(), QStringList({"z", "m", "new"}));
        RegKeyInfo info;
        QCOMPARE(k.queryInfo(&info), kErrorSuccess);
        QCOMPARE(info.subKeys, 4u);
        // Name lengths are in characters without the terminator, "Alpha" being 5. Data length is
        // in bytes with it, so a one-character string gives (1 + 1) * 2 = 4 below.
        QCOMPARE(info.maxSubKeyLen, 5u);
        QCOMPARE(info.values, 3u);
        QCOMPARE(info.maxValueNameLen, 3u);
        QCOMPARE(info.maxValueLen, 4u);
    }

    void deleteKeys()
    {
        FakeMachine m;
        m.seedRegistry("[HKCU\\Software\\D\\Child\\Grand]\n[HKCU\\Software\\D\\Leaf]\n\"v\"=\"1\"\n").install();
        RegKey k, leaf;
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\D", kKeyAllAccess), kErrorSuccess);
        QCOMPARE(leaf.open(Hive::CurrentUser, "Software\\D\\Leaf"), kErrorSuccess);
        // A key with sub-keys cannot be deleted. Grand has to go first, and a path of several
        // parts can name it from here.
        QCOMPARE(k.deleteSubKey("Child"), kErrorAccessDenied);
        QCOMPARE(k.deleteSubKey("child\\grand"), kErrorSuccess);
        QCOMPARE(k.deleteSubKey("Child"), kErrorSuccess);
        QCOMPARE(k.deleteSubKey("Child"), kErrorFileNotFound);
        QCOMPARE(k.deleteSubKey("LEAF"), kErrorSuccess);   // values do not hold a key back
        // A handle to a deleted key stays open but its calls report the deletion, which differs
        // from the invalid handle error of a closed one.
        QCOMPARE(leaf.queryValue("v", nullptr), kErrorKeyDeleted);
        RegKey self;
        QCOMPARE(self.open(Hive::CurrentUser, "Software\\D", kKeyAllAccess), kErrorSuccess);
        // An empty name deletes the key the handle itself refers to. The older handle k refers to
        // the same key and notices it too.
        QCOMPARE(self.deleteSubKey(""), kErrorSuccess);
        QCOMPARE(k.enumKey(0, nullptr), kErrorKeyDeleted);
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\D"), kErrorFileNotFound);
    }

    void seesChangesOfOtherProcesses()
    {
        FakeMachine m;
        m.seedRegistry("[HKCU\\Software\\Race]\n\"seen\"=dword:0\n").install();
        RegKey k;
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\Race"), kErrorSuccess);
        QCOMPARE(k.queryValue("seen", nullptr), kErrorSuccess);   // store now cached
        // execute() waits for the child to end, so its three values are written before the next
        // query.
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--writer", "c", "3"}), 0);
        RegValue v;
        // The handle opened before the child ran must find c2, so a cached store has to be checked
        // against the file again.
        QCOMPARE(k.queryValue("c2", &v), kErrorSuccess);
        QCOMPARE(v.data.toHex(), QByteArray("02000000"));
    }

    void twoProcessesKeepEachOthersWrites()
    {
        FakeMachine m;
        m.install();
        const int count = 150;
        QProcess a, b;
        // start() returns without waiting, so both children can overlap each other and the
        // runWriter() call below.
        a.start(QCoreApplication::applicationFilePath(), {"--writer", "a", QString::number(count)});
        b.start(QCoreApplication::applicationFilePath(), {"--writer", "b", QString::number(count)});
        QCOMPARE(runWriter("p", count), 0);   // this process writes at the same time
        QVERIFY(a.waitForFinished(120000));
        QVERIFY(b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        RegKey k;
        QCOMPARE(k.open(Hive::CurrentUser, "Software\\Race"), kErrorSuccess);
        RegKeyInfo info;
        QCOMPARE(k.queryInfo(&info), kErrorSuccess);
        // Three writers with different prefixes leave 3 * 150 = 450 values. A writer that saved an
        // outdated copy of the store would drop some of the others' and lower the count.
        QCOMPARE(info.values, uint32_t(3 * count));
        for (const char *p : {"a", "b", "p"})
            for (int i = 0; i < count; i += 37)
                QCOMPARE(k.queryValue(p + QString::number(i), nullptr), kErrorSuccess);
    }

    // A damaged line of the store file costs that line only: what follows it survives the
    // next write. The values below a damaged key line belong to no key.
    void damagedLineCostsOnlyItself_data()
    {
        QTest::addColumn<QString>("badLine");
        // Tells whether B, which follows the bad line, still belongs to Before. It does after a
        // bad value line. After a bad key line it must not slip into the key above, so it is
        // dropped.
        QTest::addColumn<bool>("bKeptInBefore");
        QTest::newRow("bad value data") << "\"Bad\"=dword:xyz" << true;
        QTest::newRow("no equals") << "\"Bad\" \"x\"" << true;
        // The unclosed string ends with its line; reading on for a quote would swallow the B line.
        QTest::newRow("open quote") << "\"Bad\"=\"x" << true;
        QTest::newRow("unknown hive") << "[HKEY_NOWHERE\\X]" << false;
        QTest::newRow("missing bracket") << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Half" << false;
    }
    void damagedLineCostsOnlyItself()
    {
        QFETCH(QString, badLine);
        QFETCH(bool, bKeptInBefore);
        FakeMachine m;
        m.install();
        const QString base = sidPath(m, "\\Software");
        const QString text = "[" + base + "\\Before]\n\"A\"=\"1\"\n" + badLine + "\n\"B\"=\"2\"\n"
                             "[" + base + "\\After]\n\"C\"=dword:00000003\n";
        {
            // The block closes the file, which flushes it, before it is renamed into place.
            QFile f(m.dir() + "/registry.reg.new");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        }
        // QFile::rename() does not overwrite, so the old store file has to go first. The result
        // needs no check, because the rename fails if the file is still there.
        QFile::remove(m.dir() + "/registry.reg");
        QVERIFY(QFile::rename(m.dir() + "/registry.reg.new", m.dir() + "/registry.reg"));

        // This write makes the store save itself again from what it read out of the damaged file.
        // The probes below then look at the saved result.
        RegKey w;
        QCOMPARE(w.create(Hive::CurrentUser, "Software\\New"), kErrorSuccess);
        QCOMPARE(w.setDword("n", 1), kErrorSuccess);

        // The written file, read afresh by another process.
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--probe", "Software\\After", "C"}), 0);
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--probe", "Software\\Before", "A"}), 0);
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--probe", "Software\\Before", "B"}),
                 bKeptInBefore ? 0 : 1);
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--probe", "Software\\New", "n"}), 0);
    }

    // Key names the store accepts read back the same from its file.
    void keyNamesSurviveTheFile_data()
    {
        QTest::addColumn<QString>("name");
        // Names made of or ending in blanks would change if the reader trimmed the key line.
        QTest::newRow("trailing blank") << "Name ";
        QTest::newRow("only blanks") << "   ";
        QTest::newRow("leading blank") << " Lead";
        // These are the characters that enclose a key line, here inside the name.
        QTest::newRow("bracket") << "a]b[c";
        // Qt counts U+00A0 as a space, so QString::trimmed() would remove it as well.
        QTest::newRow("no-break space at end") << QString::fromUtf8("Nbsp\u00a0");
    }
    void keyNamesSurviveTheFile()
    {
        QFETCH(QString, name);
        FakeMachine m;
        m.install();
        RegKey k;
        QCOMPARE(k.create(Hive::CurrentUser, "Software\\Names\\" + name), kErrorSuccess);
        QCOMPARE(k.setDword("v", 1), kErrorSuccess);
        // Another process reads the file: the value is found under the same name, and the
        // parent holds only that one key.
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--probe", "Software\\Names\\" + name, "v"}), 0);
        // The empty value name skips the value check and "1" is the expected number of sub-keys. A
        // second key under an altered spelling would make it 2.
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--probe", "Software\\Names", "", "1"}), 0);
    }

    void stringHelpers()
    {
        QCOMPARE(RegKey::dataFromString("ab").toHex(), QByteArray("610062000000"));
        // An empty string is still two bytes, its terminator, and so differs from a value with no
        // data.
        QCOMPARE(RegKey::dataFromString("").toHex(), QByteArray("0000"));
        // Reading stops at the first terminator, so the 63 00 after it is ignored.
        QCOMPARE(RegKey::stringFromData(QByteArray::fromHex("6100620000006300")), QString("ab"));
        QCOMPARE(RegKey::stringFromData(QByteArray::fromHex("610062")), QString("a"));   // odd byte dropped
        QCOMPARE(registry::disableReflection(Hive::LocalMachine), kErrorSuccess);
    }
};

// Written by hand instead of using a QTEST macro, because the child modes have to be handled
// before Qt Test sees the arguments. With fewer arguments than a mode needs, the tests run as
// usual.
int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--probe") == 0) {
        QCoreApplication app(argc, argv);
        // The fourth probe argument is optional; without it, -1 turns the sub-key check off.
        return runProbe(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]), argc >= 5 ? QByteArray(argv[4]).toInt() : -1);
    }
    if (argc >= 4 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        // Text that is not a number becomes 0, in which case the child creates the key, writes no
        // values and still exits with 0.
        return runWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QCoreApplication app(argc, argv);
    TestRegistry t;
    // qExec() returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_registry.moc"
