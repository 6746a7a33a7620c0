/*
 * Checks how chosen paths turn into the linked list of ErasureItem, and how a finished process is
 * summed up. A path goes through erasurelist::addFileFolder, which expands files, folders and
 * registry keys into items; LocalList holds the state that call works on and renders the items as
 * strings to compare with fixed text. The tests share one FakeMachine, set up in initTestCase, so
 * a test that changed its files would upset the later ones. The last test needs no machine: it
 * fills a LastProcess by hand and checks its counts and outcome.
 */
#include "FakeMachine.h"
#include "app/ErasureItemList.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"

#include <QFile>
#include <QTest>

using namespace platform;

namespace {

// A list of its own, outside the service object.
struct LocalList {
    ErasureItem *head = nullptr;
    ErasureItem *tail = nullptr;
    QStringList selected;
    ListedPaths listed;
    int64_t total = 0;
    // Files and folders take this origin, the 6 in the rendered lines; registry items render with
    // 0 although the list's origin is the same.
    int origin = ErasureItem::OriginFilesPage;
    int algorithm = 5;
    int verification = 2;

    // ListState refers to the members instead of copying them: add works through a state of its
    // own, and rendered still finds the new items from head. A state must therefore not outlive
    // its LocalList. The last three values are ints in a row, so swapping two of them would still
    // compile.
    erasurelist::ListState state() { return {head, tail, selected, listed, total, origin, algorithm, verification}; }
    ~LocalList()
    {
        // The list may be empty by now, because nothing was listed or a test has cleared it, so
        // clear has to cope with that.
        erasurelist::ListState s = state();
        erasurelist::clear(s);
    }
    bool add(const QString &path)
    {
        erasurelist::ListState s = state();
        return erasurelist::addFileFolder(s, path);
    }
    // "kind size runningTotal origin path" per item, in list order.
    QStringList rendered() const
    {
        QStringList out;
        // The path goes in last because each arg call fills the lowest marker left in the string;
        // a path holding %1 would otherwise swallow a later value.
        for (const ErasureItem *i = head; i; i = i->m_next)
            out << QString("%1 %2 %3 %4 %5").arg(i->m_kind).arg(i->m_size).arg(i->m_runningTotal).arg(i->m_origin).arg(i->m_path);
        return out;
    }
    QStringList paths() const
    {
        QStringList out;
        for (const ErasureItem *i = head; i; i = i->m_next)
            out << i->m_path;
        return out;
    }
};

QStringList g_messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &msg) { g_messages << msg; }

// The items of the fixture folder D:\Tree, as rendered: its files depth first (hidden and
// system ones, and those of hidden folders, too: the folder's erasure takes them), then itself.
QStringList treeItems()
{
    // The third number is the sum of the sizes so far: 6, then 6 + 3 = 9, then 9 + 10 = 19.
    // dirlink and link add 0 although they lead to 100 bytes, and the folder adds 0 to the final
    // 50. Names sort without regard to case, with folders in their place among the files, so
    // Hidden\d.txt comes between dirlink and link.
    return {
        "0 6 6 6 D:\\Tree\\.hid",
        "0 3 9 6 D:\\Tree\\a.txt",
        "0 10 19 6 D:\\Tree\\b.bin",
        "0 0 19 6 D:\\Tree\\dirlink",
        "0 18 37 6 D:\\Tree\\Hidden\\d.txt",
        "0 0 37 6 D:\\Tree\\link",
        "0 7 44 6 D:\\Tree\\Sub\\c.txt",
        "0 6 50 6 D:\\Tree\\sys.dat",
        "1 0 50 6 D:\\Tree",
    };
}
} // namespace

class TestErasureItemList : public QObject {
    Q_OBJECT

    FakeMachine *m_machine = nullptr;

    // A failing QVERIFY returns from this helper only, but it counts against initTestCase, so Qt
    // Test skips the test functions instead of running them on half a tree.
    void makeTree()
    {
        FakeMachine &m = *m_machine;
        m.writeFile("D:\\Tree\\a.txt", "abc");
        m.writeFile("D:\\Tree\\b.bin", QByteArray(10, 'b'));
        m.writeFile("D:\\Tree\\.hid", "hidden");
        m.writeFile("D:\\Tree\\sys.dat", "system");
        m.writeFile("D:\\Tree\\Sub\\c.txt", QByteArray(7, 'c'));
        m.writeFile("D:\\Tree\\Hidden\\d.txt", "in a hidden folder");
        m.writeFile("D:\\Outside\\big.txt", QByteArray(100, 'x'));
        m.writeFile("D:\\OnlyHidden\\h1.txt", "h1");
        m.writeFile("D:\\Single\\plain.txt", QByteArray(42, 'p'));
        m.writeFile("D:\\Single\\secret.txt", QByteArray(9, 's'));
        QVERIFY(fs::setAttributes("D:\\Tree\\.hid", fs::kAttrHidden));
        QVERIFY(fs::setAttributes("D:\\Tree\\sys.dat", fs::kAttrSystem));
        QVERIFY(fs::setAttributes("D:\\Tree\\Hidden", fs::kAttrHidden));
        QVERIFY(fs::setAttributes("D:\\OnlyHidden\\h1.txt", fs::kAttrHidden | fs::kAttrSystem));
        QVERIFY(fs::setAttributes("D:\\Single\\secret.txt", fs::kAttrHidden));
        // QFile::link takes the target first and works on the host's file system, so both paths go
        // through host(). The targets lie outside the listed folders: a followed link would show
        // up as 100 extra bytes.
        QVERIFY(QFile::link(m.host("D:\\Outside\\big.txt"), m.host("D:\\Tree\\link")));
        QVERIFY(QFile::link(m.host("D:\\Outside"), m.host("D:\\Tree\\dirlink")));
        QVERIFY(QFile::link(m.host("D:\\Outside\\big.txt"), m.host("D:\\Single\\link")));
    }

private slots:
    void initTestCase()
    {
        m_machine = new FakeMachine;
        m_machine->addDrive('D', "NTFS", "Data");
        m_machine->install();
        makeTree();
    }
    void cleanupTestCase() { delete m_machine; }

    // Files first (hidden and system ones included, hidden folders entered, links as items of
    // their own that are never entered), then the folder itself without the wildcard suffix;
    // "\*" names the folder's contents only: its sub-folders go, the folder stays.
    void folderExpansion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folderItem");
        QTest::newRow("folder") << "D:\\Tree" << true;
        QTest::newRow("backslash star") << "D:\\Tree\\*" << false;
        QTest::newRow("star") << "D:\\Tree*" << true;
    }
    void folderExpansion()
    {
        QFETCH(QString, path);
        QFETCH(bool, folderItem);
        LocalList list;
        QVERIFY(list.add(path));
        QStringList expected = treeItems();
        if (!folderItem) {
            // With "\*" the item for D:\Tree falls away. It also covered the sub-folders, so
            // Hidden and Sub now need items of their own, after the files and with the total still
            // at 50. dirlink gets no folder item, being listed already as a link.
            expected.removeLast();
            expected << "1 0 50 6 D:\\Tree\\Hidden" << "1 0 50 6 D:\\Tree\\Sub";
        }
        QCOMPARE(list.rendered(), expected);
        QCOMPARE(list.total, int64_t(50));
        QCOMPARE(list.selected, list.paths());
        for (const ErasureItem *i = list.head; i; i = i->m_next) {
            QCOMPARE(i->m_algorithm, 5);
            QCOMPARE(i->m_verification, 2);
            QCOMPARE(i->m_category, QString("Adding File/Folder..."));
            QVERIFY(i->m_status.isEmpty());
            QVERIFY(!i->m_hKey.has_value());
        }
        // Listing touches nothing: the link targets are still there, whole.
        QCOMPARE(m_machine->readFile("D:\\Outside\\big.txt").size(), 100);
    }

    void singlePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("expected");
        // Among these rows the empty path alone gives false. A missing file, or a pattern such as
        // *.txt that is not expanded, gives true and no items, so true does not mean that
        // something was listed.
        QTest::newRow("empty") << "" << false << QStringList();
        QTest::newRow("missing") << "D:\\Nowhere\\x.txt" << true << QStringList();
        QTest::newRow("wildcard name") << "D:\\Single\\*.txt" << true << QStringList();
        QTest::newRow("file") << "D:\\Single\\plain.txt" << true << QStringList{"0 42 42 6 D:\\Single\\plain.txt"};
        QTest::newRow("hidden file chosen directly") << "D:\\Single\\secret.txt" << true
                                                     << QStringList{"0 9 9 6 D:\\Single\\secret.txt"};
        QTest::newRow("link chosen directly") << "D:\\Single\\link" << true << QStringList{"0 0 0 6 D:\\Single\\link"};
        QTest::newRow("folder of hidden files only") << "D:\\OnlyHidden" << true
                                                   << QStringList{"0 2 2 6 D:\\OnlyHidden\\h1.txt", "1 0 2 6 D:\\OnlyHidden"};
    }
    void singlePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, result);
        QFETCH(QStringList, expected);
        LocalList list;
        QCOMPARE(list.add(path), result);
        QCOMPARE(list.rendered(), expected);
        QCOMPARE(list.selected, list.paths());
    }

    // A path chosen twice, in another spelling, or inside a folder already listed, is listed
    // (and counted) once: a second item would only find it gone and report it failed.
    void pathListedOnce()
    {
        LocalList list;
        // D:\Tree comes first, so the paths below it add nothing, in whatever case they are
        // written. Its sub-folder Sub has no item of its own, but the item for D:\Tree covers it.
        // The "\.\" spelling comes down to the same plain.txt, which leaves 50 + 42 = 92 bytes.
        for (const char *p : {"D:\\Tree", "D:\\Tree\\a.txt", "d:\\tree\\SUB\\c.txt", "D:\\Tree\\Sub",
                                 "D:\\Tree\\.hid", "D:\\Single\\plain.txt", "D:\\Single\\.\\plain.txt",
                                 "D:\\Tree\\*"})
            QVERIFY(list.add(p));
        QCOMPARE(list.rendered(), treeItems() + QStringList{"0 42 92 6 D:\\Single\\plain.txt"});
        QCOMPARE(list.total, int64_t(92));
        QCOMPARE(list.selected, list.paths());

        // A folder chosen after a file inside it still lists its other files and itself.
        LocalList later;
        QVERIFY(later.add("D:\\Tree\\Sub\\c.txt"));
        QVERIFY(later.add("D:\\Tree\\Sub"));
        // c.txt keeps its earlier place and only the folder is added, so its 7 bytes count once.
        QCOMPARE(later.paths(), (QStringList{"D:\\Tree\\Sub\\c.txt", "D:\\Tree\\Sub"}));
        QCOMPARE(later.total, int64_t(7));
    }

    void folderFilesOnItsOwn()
    {
        LocalList list;
        // One state serves the three calls, so the running total goes on from 7 to 49.
        // addFolderFiles lists no item for the folder Sub itself, takes a path to a single file as
        // it is, and adds nothing for a missing folder.
        erasurelist::ListState s = list.state();
        erasurelist::addFolderFiles(s, "cat", "D:\\Tree\\Sub\\*");
        erasurelist::addFolderFiles(s, "cat", "D:\\Single\\plain.txt");
        erasurelist::addFolderFiles(s, "cat", "D:\\Nowhere");
        QCOMPARE(list.rendered(), (QStringList{"0 7 7 6 D:\\Tree\\Sub\\c.txt", "0 42 49 6 D:\\Single\\plain.txt"}));
        QCOMPARE(list.head->m_category, QString("cat"));
    }

    // Values of the key first, then each sub-key (sorted) in pre-order; the enumeration of a key
    // ends at the first value that does not fit the 4096-byte buffer.
    void registryKey_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("expected");
        const QString k = m_machine->userSid() + "\\Software\\KvfTest";
        // The size of a string is its characters without the closing null, so "hello" gives 5; the
        // DWORD gives 0. Registry sizes stay out of the running total. "After" is missing because
        // the enumeration ends at "Big", yet the sub-keys are still walked, alpha before Beta
        // since the sort ignores case.
        const QStringList all = {
            "2 5 0 0 " + k + "\\First",
            "2 0 0 0 " + k + "\\Num",
            "2 3 0 0 " + k + "\\alpha\\a1",
            "2 4 0 0 " + k + "\\alpha\\Deep\\d",
            "2 2 0 0 " + k + "\\Beta\\b1",
        };
        QTest::newRow("key") << "\\Software\\KvfTest" << all;
        QTest::newRow("key with star") << "\\Software\\KvfTest\\*" << all;
        QTest::newRow("value form with #") << "\\Software\\KvfTest\\#" << QStringList();
        // A location that names a value of a key: that value alone, also one too big for listing.
        QTest::newRow("value location") << "\\Software\\KvfTest\\First" << QStringList{all.first()};
        QTest::newRow("big value location") << "\\Software\\KvfTest\\Big"
                                            << QStringList{"2 2100 0 0 " + k + "\\Big"};
        QTest::newRow("value of a sub-key") << "\\Software\\KvfTest\\alpha\\a1" << QStringList{all.at(2)};
        QTest::newRow("missing key") << "\\Software\\NoSuchKey" << QStringList();
        QTest::newRow("no separator") << "" << QStringList();
        // A key path that names the user's whole hive lists nothing.
        QTest::newRow("hive, closing separator") << "\\" << QStringList();
        QTest::newRow("hive, separator and star") << "\\\\*" << QStringList();
        // The doubled separator is not folded into one: Software\KvfTest exists, and still nothing
        // is listed.
        QTest::newRow("hive, doubled separator") << "\\\\Software\\KvfTest" << QStringList();
    }
    void registryKey()
    {
        QFETCH(QString, suffix);
        QFETCH(QStringList, expected);
        const QString base = "Software\\KvfTest";
        RegKey key;
        QCOMPARE(key.create(Hive::CurrentUser, base), kErrorSuccess);
        QCOMPARE(key.setString("First", "hello"), kErrorSuccess);
        QCOMPARE(key.setDword("Num", 7), kErrorSuccess);
        // With its closing null the string takes (2100 + 1) * 2 bytes, more than the buffer holds.
        // The order of the calls matters: "After" has to be set behind "Big" to show where the
        // enumeration ends.
        QCOMPARE(key.setString("Big", QString(2100, 'B')), kErrorSuccess);   // 4202 bytes
        QCOMPARE(key.setString("After", "never listed"), kErrorSuccess);
        RegKey beta, alpha, deep;
        QCOMPARE(beta.create(Hive::CurrentUser, base + "\\Beta"), kErrorSuccess);
        QCOMPARE(beta.setString("b1", "xy"), kErrorSuccess);
        QCOMPARE(alpha.create(Hive::CurrentUser, base + "\\alpha"), kErrorSuccess);
        QCOMPARE(alpha.setValue("a1", kRegExpandSz, RegKey::dataFromString("abc")), kErrorSuccess);
        QCOMPARE(deep.create(Hive::CurrentUser, base + "\\alpha\\Deep"), kErrorSuccess);
        QCOMPARE(deep.setString("d", "1234"), kErrorSuccess);
        // Taken once the key is complete and compared again after the listing, which may only
        // read. The check that it is not empty keeps that comparison from passing on two empty
        // strings.
        const QString before = registry::dump("HKEY_USERS\\" + m_machine->userSid() + "\\" + base);
        QVERIFY(!before.isEmpty());

        LocalList list;
        QVERIFY(list.add(m_machine->userSid() + suffix));
        QCOMPARE(list.rendered(), expected);
        QCOMPARE(list.total, int64_t(0));
        QCOMPARE(registry::dump("HKEY_USERS\\" + m_machine->userSid() + "\\" + base), before);
        for (const ErasureItem *i = list.head; i; i = i->m_next) {
            QCOMPARE(i->m_algorithm, 5);
            QCOMPARE(i->m_verification, 2);
            QVERIFY(i->m_path.endsWith("\\" + i->m_valueName));
        }
    }

    // A value name may hold "\": the item carries the name apart from the path.
    void registryValueNameWithSeparator()
    {
        RegKey key;
        QCOMPARE(key.create(Hive::CurrentUser, "Software\\KvfNames"), kErrorSuccess);
        QCOMPARE(key.setString("C:\\Temp\\file.txt", "mru"), kErrorSuccess);
        LocalList list;
        list.add(m_machine->userSid() + "\\Software\\KvfNames");
        QCOMPARE(list.paths(), QStringList{m_machine->userSid() + "\\Software\\KvfNames\\C:\\Temp\\file.txt"});
        // Cutting the path at its last backslash would give file.txt as the name and a key that
        // does not exist.
        QCOMPARE(list.head->m_valueName, QString("C:\\Temp\\file.txt"));
    }

    // Value data (addresses, account names) never reaches the debug output; names do.
    void registryDataStaysOutOfDebugOutput()
    {
        RegKey key;
        QCOMPARE(key.create(Hive::CurrentUser, "Software\\KvfSecret"), kErrorSuccess);
        QCOMPARE(key.setString("Token", "tok-4711-very-secret"), kErrorSuccess);
        g_messages.clear();
        const QtMessageHandler old = qInstallMessageHandler(collect);
        LocalList list;
        list.add(m_machine->userSid() + "\\Software\\KvfSecret");
        // The old handler goes back before the checks, because a failing one returns at once and
        // would leave collect catching the messages of later tests.
        qInstallMessageHandler(old);
        QCOMPARE(list.rendered().size(), 1);
        QCOMPARE(list.head->m_size, int64_t(20));
        const QString all = g_messages.join('\n');
        // QDebug doubles a backslash in a quoted string, so both spellings count. This check also
        // proves that messages were caught at all; without it the next one could pass on an empty
        // text.
        QVERIFY(all.contains("KvfSecret\\\\Token") || all.contains("KvfSecret\\Token"));
        QVERIFY2(!all.contains("tok-4711"), qPrintable(all));
    }

    // Each process starts its list and byte totals from zero.
    void clearedPerProcess()
    {
        LocalList list;
        QVERIFY(list.add("D:\\Single\\plain.txt"));
        QVERIFY(list.add("D:\\Tree\\Sub"));
        QCOMPARE(list.total, int64_t(49));
        erasurelist::ListState s = list.state();
        erasurelist::clear(s);
        QVERIFY(!list.head);
        QVERIFY(!list.tail);
        QCOMPARE(list.total, int64_t(0));

        QVERIFY(list.add("D:\\Tree\\a.txt"));
        // The running total starts again at 3 instead of going on from 49 to 52.
        QCOMPARE(list.rendered(), QStringList{"0 3 3 6 D:\\Tree\\a.txt"});
        QCOMPARE(list.total, int64_t(3));
        QCOMPARE(list.head, list.tail);
    }

    // The finished process's figures come from what became of each item, never from its status
    // text: an item that did not complete (failed, ignored, aborted, or left untouched by a stop)
    // is not erased, whatever its text says.
    void finishedProcessFigures_data()
    {
        using O = ItemOutcome;
        QTest::addColumn<QList<O>>("outcomes");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("erased");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("notErased");
        QTest::addColumn<int>("outcome");
        const int completed = int(LastProcess::Outcome::Completed), stopped = int(LastProcess::Outcome::Stopped),
                  notAll = int(LastProcess::Outcome::NotAllErased);
        // Failed, Ignored and Aborted count as failed; NotReached counts as not erased only. The
        // row "stop mid-list" thus has 1 erased, 1 failed and 2 not erased. A stop decides the
        // outcome even when the whole list was completed; without one, a single item not erased is
        // enough for NotAllErased.
        QTest::newRow("all completed") << QList<O>{O::Completed, O::Completed} << false << 2 << 0 << 0 << completed;
        QTest::newRow("nothing listed") << QList<O>{} << false << 0 << 0 << 0 << completed;
        QTest::newRow("one failed") << QList<O>{O::Completed, O::Failed} << false << 1 << 1 << 1 << notAll;
        QTest::newRow("one ignored") << QList<O>{O::Ignored, O::Completed} << false << 1 << 1 << 1 << notAll;
        QTest::newRow("stop mid-list") << QList<O>{O::Completed, O::Aborted, O::NotReached} << true << 1 << 1 << 2 << stopped;
        QTest::newRow("stop after the last") << QList<O>{O::Completed} << true << 1 << 0 << 0 << stopped;
        QTest::newRow("never reached") << QList<O>{O::NotReached} << false << 0 << 0 << 1 << notAll;
    }
    void finishedProcessFigures()
    {
        QFETCH(QList<ItemOutcome>, outcomes);
        QFETCH(bool, stopped);
        QFETCH(int, erased);
        QFETCH(int, failed);
        QFETCH(int, notErased);
        QFETCH(int, outcome);
        LastProcess p;
        p.category = CategoryFilesFolders;
        // A process that listed nothing must still end as Completed, while a default LastProcess,
        // equally without items, gives None.
        p.started = true;
        p.stopped = stopped;
        // The items carry the text "Completed" whatever their outcome, so figures drawn from the
        // text would be wrong in the rows where an item did not complete.
        for (ItemOutcome o : outcomes)
            p.items << FinishedItem{QStringLiteral("D:\\x"), 1, 1, ErasureItem::KindFile, QStringLiteral("Completed"), o};
        QCOMPARE(p.erasedCount(), erased);
        QCOMPARE(p.failedCount(), failed);
        QCOMPARE(p.notErasedCount(), notErased);
        QCOMPARE(int(p.outcome()), outcome);
        QCOMPARE(int(LastProcess().outcome()), int(LastProcess::Outcome::None));   // no process yet
    }
};

QTEST_GUILESS_MAIN(TestErasureItemList)
#include "tst_erasureitemlist.moc"
