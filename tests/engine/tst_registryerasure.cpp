/*
 * Checks how a registry item's path and carried value name are turned into one of three actions,
 * and what each action leaves in the registry. The parser is tested alone first, then as part of
 * the erasure, which is called directly on one shared thread object. An erasure case seeds two
 * users' trees, works out the expected dump, seeds again, erases, and compares the dumps and the
 * count of erased values and keys. The service's stop flag is shared by the cases, so it is
 * cleared before each one.
 */
#include "FakeMachine.h"
#include "app/KestrovaFileEraser.h"
#include "app/LaunchDispatch.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "platform/Registry.h"

#include <QTest>

using platform::Hive;
namespace registry = platform::registry;

// Lets the root key be a test data column: addColumn and QFETCH carry values through Qt's
// meta-type system, which must know the type.
Q_DECLARE_METATYPE(ErasureRootKey)

// Registry items erased by the erasure thread on a seeded fake registry. Every case starts from
// the same tree; what it must leave is given as a change of that tree in the registry's own text
// form, and the two trees are compared as dumps.
class TestRegistryErasure : public QObject {
    Q_OBJECT

    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    MainWipeThread *m_thread = nullptr;
    QString m_sid;
    static constexpr const char *kOtherSid = "S-1-5-21-99-99-99-1002";

    // Built from m_sid on each call, so it is only valid once initTestCase has read the SID from
    // the fake machine.
    QString userKey() const { return "HKEY_USERS\\" + m_sid + "\\Software\\T"; }
    QString otherKey() const { return QStringLiteral("HKEY_USERS\\") + kOtherSid + "\\Software\\T"; }

    // Per key: values A, B, "dir\x" (a name with a separator), "*" and "#"; T\Sub1\Leaf nested,
    // T\Sub2 a leaf; the same tree in another user's hive, which this user may only read.
    QString baseTree(const QString &root) const
    {
        // The leading [-root] removes the whole key first, so nothing left by an earlier case
        // survives. The key T\dir with its value x is a decoy: the path T\dir\x can mean that
        // value or T's own value "dir\x", and a wrong split would change the wrong one.
        return "[-" + root + "]\n"
               "[" + root + "]\n\"A\"=\"alpha\"\n\"B\"=dword:00000002\n\"dir\\\\x\"=\"sep\"\n\"*\"=\"star\"\n\"#\"=\"hash\"\n"
               "[" + root + "\\dir]\n\"x\"=\"not the item\"\n"
               "[" + root + "\\Sub1]\n\"S\"=\"s\"\n"
               "[" + root + "\\Sub1\\Leaf]\n\"L\"=\"l\"\n"
               "[" + root + "\\Sub2]\n";
    }
    void resetTrees() const
    {
        QVERIFY(registry::seed(baseTree(userKey())));
        QVERIFY(registry::seed(baseTree(otherKey())));
        QVERIFY(registry::dump(userKey()).contains("\"alpha\""));
        QVERIFY(registry::dump(otherKey() + "\\Sub1\\Leaf").contains("\"L\"=\"l\""));
    }
    // Both users' trees go into one text, so every comparison also shows that the other user's
    // hive did not change.
    QString dumpBoth() const { return registry::dump(userKey()) + "\n--\n" + registry::dump(otherKey()); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<ErasureRootKey>();
        m_machine.install();
        launch::setUnattendedRun(true);
        m_service = KestrovaFileEraser::getInstance();
        m_sid = m_machine.userSid();
        QVERIFY(m_sid.startsWith("S-1-5-"));
        m_thread = new MainWipeThread;
    }
    // If initTestCase ends early the pointer is still null, which delete accepts.
    void cleanupTestCase() { delete m_thread; }
    // Runs before every data row. stopLeavesValues sets the flag and does not clear it, so without
    // this later erasures would begin already stopped.
    void init() { m_service->m_stopRequested = false; }

    // Without a carried name the end of the path decides: \* means the key tree, \# means
    // overwrite, anything else is a value name after the last separator. A carried name comes
    // first and must be the end of the path.
    void itemPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QString>("name");
        using T = MainWipeThread::RegistryItemTarget;
        QTest::newRow("value") << "S-1-5-1\\K\\V" << "" << int(T::DeleteValue) << "S-1-5-1\\K" << "V";
        QTest::newRow("overwrite") << "S-1-5-1\\K\\V\\#" << "" << int(T::OverwriteValue) << "S-1-5-1\\K" << "V";
        QTest::newRow("key tree") << "S-1-5-1\\K\\Sub\\*" << "" << int(T::RemoveKey) << "S-1-5-1\\K\\Sub" << "";
        // The last separator alone would give key K\a and value b; the carried name a\b moves the
        // split back to key K.
        QTest::newRow("carried name with separator") << "S-1-5-1\\K\\a\\b" << "a\\b" << int(T::DeleteValue)
                                                     << "S-1-5-1\\K" << "a\\b";
        QTest::newRow("value named *") << "S-1-5-1\\K\\*" << "*" << int(T::DeleteValue) << "S-1-5-1\\K" << "*";
        QTest::newRow("value named #") << "S-1-5-1\\K\\#" << "#" << int(T::DeleteValue) << "S-1-5-1\\K" << "#";
        QTest::newRow("carried name not in path") << "S-1-5-1\\K\\V" << "W" << int(T::Invalid) << "" << "";
        // Taking off \* leaves only the SID, with no key below it, so the parser refuses rather
        // than name a whole hive for removal.
        QTest::newRow("whole user hive") << "S-1-5-1\\*" << "" << int(T::Invalid) << "" << "";
        QTest::newRow("bare star") << "\\*" << "" << int(T::Invalid) << "" << "";
        QTest::newRow("no key") << "V" << "" << int(T::Invalid) << "" << "";
    }
    void itemPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, valueName);
        QFETCH(int, action);
        QFETCH(QString, keyPath);
        QFETCH(QString, name);
        const MainWipeThread::RegistryItemTarget t = MainWipeThread::ParseRegistryItemPath(path, valueName);
        QCOMPARE(int(t.action), action);
        // An invalid target is judged by its action alone; its key path and name are not compared.
        if (action != MainWipeThread::RegistryItemTarget::Invalid) {
            QCOMPARE(t.keyPath, keyPath);
            QCOMPARE(t.valueName, name);
        }
    }

    void itemsErased_data()
    {
        QTest::addColumn<ErasureRootKey>("root");
        QTest::addColumn<QString>("path");          // below HKEY_USERS for "S-1-" paths, else below root
        QTest::addColumn<QString>("valueName");     // as the list builder carries it
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("done");              // values and keys reported
        QTest::addColumn<QString>("expectedChange");// applied to the base tree: what must be left
        const QString u = m_sid + "\\Software\\T";
        const QString k = "[" + userKey() + "]\n";
        const ErasureRootKey none;
        QTest::newRow("delete one value") << none << u + "\\A" << "A" << true << 1 << k + "\"A\"=-\n";
        // T's own value goes, while value x of the key T\dir has to stay.
        QTest::newRow("value name with separator")
            << none << u + "\\dir\\x" << "dir\\x" << true << 1 << k + "\"dir\\\\x\"=-\n";
        QTest::newRow("value named * is one value") << none << u + "\\*" << "*" << true << 1 << k + "\"*\"=-\n";
        QTest::newRow("value named # is one value") << none << u + "\\#" << "#" << true << 1 << k + "\"#\"=-\n";
        // Overwriting keeps the value and leaves a single space as its text; it still counts as
        // one item done.
        QTest::newRow("overwrite form") << none << u + "\\A\\#" << "" << true << 1 << k + "\"A\"=\" \"\n";
        // B starts as a dword and ends as a string, so the overwrite replaces the type as well.
        // The change shows up under HKEY_USERS because the current user's root and the SID path
        // lead to the same tree.
        QTest::newRow("overwrite form under a root key")
            << ErasureRootKey(Hive::CurrentUser) << "Software\\T\\B\\#" << "" << true << 1 << k + "\"B\"=\" \"\n";
        // Sub2, then Leaf, S and Sub1, then dir, then the five values and T itself.
        QTest::newRow("key tree") << none << u + "\\*" << "" << true << 11 << "[-" + userKey() + "]\n";
        // A key without sub-keys counts as one, its values not counted apart: Leaf, then the value
        // S, then Sub1 itself make 3.
        QTest::newRow("sub-key tree") << none << u + "\\Sub1\\*" << "" << true << 3
                                      << "[-" + userKey() + "\\Sub1]\n";
        // Something already missing is a success with nothing counted, whether the value, the key
        // or the value's key is gone.
        QTest::newRow("value gone already") << none << u + "\\Gone" << "Gone" << true << 0 << "";
        QTest::newRow("key gone already") << none << u + "\\NoSuchKey\\*" << "" << true << 0 << "";
        QTest::newRow("value without its key") << none << u + "\\NoSuchKey\\V" << "V" << true << 0 << "";
        QTest::newRow("whole user hive refused") << none << m_sid + "\\*" << "" << false << 0 << "";
        // The path does not start with a SID and no root is given, so there is no hive to look in.
        QTest::newRow("no root for a relative path") << none << "Software\\T\\A" << "A" << false << 0 << "";
        QTest::newRow("other user's value") << none << QString(kOtherSid) + "\\Software\\T\\A" << "A" << false << 0
                                            << "";
        QTest::newRow("other user's key cannot be removed")
            << none << QString(kOtherSid) + "\\Software\\T\\*" << "" << false << 0 << "";
    }
    void itemsErased()
    {
        QFETCH(ErasureRootKey, root);
        QFETCH(QString, path);
        QFETCH(QString, valueName);
        QFETCH(bool, result);
        QFETCH(int, done);
        QFETCH(QString, expectedChange);

        resetTrees();
        // The change is applied by the registry's own import to a fresh tree, and the dump of that
        // is the expectation. An empty change means the erasure must leave both trees as they
        // were. The second reset then gives the erasure the full tree again.
        if (!expectedChange.isEmpty())
            QVERIFY(registry::seed(expectedChange));
        const QString expected = dumpBoth();
        resetTrees();

        int64_t bytes = 0;
        uint64_t counter = 0;
        QCOMPARE(internals(*m_thread).EraseRegistryItem(root, path, bytes, counter, 100, 0, valueName), result);
        QCOMPARE(dumpBoth(), expected);
        QCOMPARE(counter, uint64_t(done));
    }

    // The run hands only the item's root and path: the value name comes from the current item.
    void valueNameFromCurrentItem()
    {
        // The value name argument is left out of the call, so it has to come from m_currentItem.
        // Were it not picked up, the path ending in \* would read as a key tree and all of T would
        // go instead of the one value named *.
        resetTrees();
        QVERIFY(registry::seed("[" + userKey() + "]\n\"*\"=-\n"));
        const QString expected = dumpBoth();
        resetTrees();
        ErasureItem item;
        item.m_kind = ErasureItem::KindRegistryValue;
        item.m_path = m_sid + "\\Software\\T\\*";
        item.m_valueName = "*";
        internals(*m_thread).m_currentItem = &item;
        int64_t bytes = 0;
        uint64_t counter = 0;
        const bool r = internals(*m_thread).EraseRegistryItem(item.m_hKey, item.m_path, bytes, counter, 100, 0);
        // The pointer refers to a local item, so it is cleared before the result is checked: a
        // failing QVERIFY returns at once and would leave the shared thread pointing at a dead
        // object.
        internals(*m_thread).m_currentItem = nullptr;
        QVERIFY(r);
        QCOMPARE(dumpBoth(), expected);
    }

    // A stop that came first leaves every value and key in place and the item does not complete.
    void stopLeavesValues_data()
    {
        // One row for each action the parser can give, since each has to respect the stop by
        // itself.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("valueName");
        QTest::newRow("value") << "\\A" << "A";
        QTest::newRow("overwrite") << "\\A\\#" << "";
        QTest::newRow("key tree") << "\\*" << "";
    }
    void stopLeavesValues()
    {
        QFETCH(QString, path);
        QFETCH(QString, valueName);
        resetTrees();
        const QString before = dumpBoth();
        // Set after the trees are seeded and dumped, so the erasure is the first step to meet the
        // stop. It must report false although nothing went wrong.
        m_service->m_stopRequested = true;
        int64_t bytes = 0;
        uint64_t counter = 0;
        QVERIFY(!internals(*m_thread).EraseRegistryItem({}, m_sid + "\\Software\\T" + path, bytes, counter, 100, 0, valueName));
        QCOMPARE(dumpBoth(), before);
        QCOMPARE(counter, uint64_t(0));
    }
};

// Makes a main function with QCoreApplication, so no display is needed. The .moc include after it
// is required because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRegistryErasure)
#include "tst_registryerasure.moc"
