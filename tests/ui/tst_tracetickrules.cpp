// The tick rules of the trace trees (the Erase Traces page and the Settings window share them)
// and the selection file they keep: greyed nodes, ticks down and up, the exact bytes written,
// the ticks restored without widening, a failed write told, a damaged file kept.
#include "FakeMachine.h"

#include "platform/FileSystem.h"
#include "traces/TraceRecords.h"
#include "ui/TraceTickTrees.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kSid = "S-1-5-21-1111111111-2222222222-3333333333-1001";

TracePathList paths(const QList<TracePath> &list) { return std::make_shared<const QList<TracePath>>(list); }
TracePath file(const QString &p) { return TracePath{p, kTraceFileSystem, {}}; }

// A small browsing tree: an application with three items (two share a location), a greyed
// application, a branch whose only child is greyed, a node listed before its parent, a
// registry value.
void fill(TraceNodeList &nodes)
{
    auto add = [&nodes](int id, int parent, const QString &name, const QList<TracePath> &locations = {},
                        bool enabled = true) {
        TraceItem n;
        n.m_id = id;
        n.m_parentId = parent;
        n.m_name = name;
        n.m_enabled = enabled;
        if (!locations.isEmpty())
            n.m_paths = paths(locations);
        nodes.append(n);
    };
    // The detection entry (program file under HKLM) is no location of the node.
    add(10, 5, "Browser A", {TracePath{"C:\\Program Files\\A\\a.exe", kTraceHklm, "SOFTWARE\\A"}});
    add(11, 10, "Cookies", {file("C:\\P\\cookies.sqlite")});
    add(12, 10, "History", {file("C:\\P\\places.sqlite"), file("C:\\P\\cookies.sqlite")});
    add(13, 10, "Cache", {file("  C:/P/cache/*  "), file("   ")});
    add(20, 5, "Browser B", {}, false);
    add(21, 20, "B Cookies", {file("C:\\Q\\c.sqlite")});
    add(30, 5, "Branch", {});
    add(31, 30, "Greyed leaf", {file("C:\\R\\x")}, false);
    add(41, 42, "Before its parent", {file("C:\\S\\early")});
    add(42, 5, "Late parent", {file("C:\\S\\late")});
    add(50, 5, "Typed URL", {TracePath{{}, kTraceHku, kSid + "\\Software\\V\\Url1"}});
}

QTreeWidgetItem *find(QTreeWidget *tree, const QString &name)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// "name:state" for every item in tree order, state u/p/c, "-" for a greyed item.
QString states(QTreeWidget *tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const char s[] = {'u', 'p', 'c'};
        out << (*it)->text(0) + u':' + QChar::fromLatin1(s[(*it)->checkState(0)]) +
                   ((*it)->flags() & Qt::ItemIsEnabled ? "" : "-");
    }
    return out.join("; ");
}

void click(QTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    QVERIFY(r.isValid());
    // The check box sits at the left of the item's rectangle, after the branch indent.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 10, r.center().y()));
}

} // namespace

class TestTraceTickRules : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    TraceNodeList m_nodes;
    QString m_appDir;
    QWidget m_container;

    QString selectionFile() const { return m_machine.programDir() + "\\KVFTask\\EraseTraces"; }
    QByteArray selection() const { return m_machine.readFile(selectionFile()); }

    QTreeWidget *build(TraceTickTrees &trees)
    {
        return trees.BuildTraceTree(&m_container, 5, "Internet Activity", TraceTickTrees::rootIcon(5), m_nodes.head(),
                                    QSize(400, 400));
    }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVFTask");
        m_appDir = QString(m_machine.programDir()).replace(u'\\', u'/');
        fill(m_nodes);
        m_container.resize(400, 400);
        m_container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_container));
    }

    void init()
    {
        platform::fs::deleteFile(selectionFile());
        platform::fs::deleteFile(selectionFile() + ".unreadable");
    }

    // What a build shows: greyed applications and branches, no node before its parent, the
    // locations trimmed and with backslashes, no detection entry.
    void build()
    {
        TraceTickTrees trees(m_appDir);
        QTreeWidget *tree = build(trees);
        QVERIFY(tree);
        QCOMPARE(states(tree), QString("Internet Activity:u; Browser A:u; Cookies:u; History:u; Cache:u; Browser B:u-; "
                                       "B Cookies:u-; Branch:u-; Greyed leaf:u-; Late parent:u; Typed URL:u"));
        QCOMPARE(TraceTickTrees::locationsOf(find(tree, "Cache")), QStringList{"C:\\P\\cache\\*"});
        QCOMPARE(TraceTickTrees::locationsOf(find(tree, "Browser A")), QStringList{});
        QVERIFY(!find(tree, "Before its parent"));
        QVERIFY(!platform::fs::exists(selectionFile()));   // building writes nothing
    }

    // Ticks by the user's clicks: down to every enabled descendant, up as partly checked, and
    // the file after each change: sorted by code units, one line per location, CR LF.
    void ticksAndFile()
    {
        TraceTickTrees trees(m_appDir);
        QTreeWidget *tree = build(trees);
        click(tree, tree->topLevelItem(0));
        QCOMPARE(states(tree), QString("Internet Activity:c; Browser A:c; Cookies:c; History:c; Cache:c; Browser B:u-; "
                                       "B Cookies:u-; Branch:u-; Greyed leaf:u-; Late parent:c; Typed URL:c"));
        QCOMPARE(selection(), QByteArray("C:\\P\\cache\\*\r\nC:\\P\\cookies.sqlite\r\nC:\\P\\places.sqlite\r\n"
                                         "C:\\S\\late\r\n") + kSid.toUtf8() + "\\Software\\V\\Url1\r\n");

        click(tree, find(tree, "History"));
        QCOMPARE(states(tree).section("; ", 0, 4), QString("Internet Activity:p; Browser A:p; Cookies:c; History:u; Cache:c"));
        QCOMPARE(selection(), QByteArray("C:\\P\\cache\\*\r\nC:\\P\\cookies.sqlite\r\nC:\\S\\late\r\n") + kSid.toUtf8() +
                                  "\\Software\\V\\Url1\r\n");

        for (const char *name : {"Cookies", "Cache", "Late parent", "Typed URL"})
            click(tree, find(tree, name));
        QCOMPARE(states(tree).section("; ", 0, 4), QString("Internet Activity:u; Browser A:u; Cookies:u; History:u; Cache:u"));
        QCOMPARE(selection(), QByteArray());

        // A partly checked node becomes checked when clicked.
        click(tree, find(tree, "Cookies"));
        click(tree, find(tree, "Browser A"));
        QCOMPARE(states(tree).section("; ", 0, 4), QString("Internet Activity:p; Browser A:c; Cookies:c; History:c; Cache:c"));
    }

    // A leaf comes back ticked only when all of its locations are stored: Cookies' line does
    // not bring back History, which shares it; writing again gives the same lines. Blank lines,
    // blanks and forward slashes read as the clean lines; a greyed leaf is shown ticked but
    // not written back.
    void restore_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("shared location") << QByteArray("C:\\P\\cookies.sqlite\r\n")
                                         << "Internet Activity:p; Browser A:p; Cookies:c; History:u; Cache:u";
        QTest::newRow("both of History") << QByteArray("C:\\P\\cookies.sqlite\r\nC:\\P\\places.sqlite\r\n")
                                         << "Internet Activity:p; Browser A:p; Cookies:c; History:c; Cache:u";
        QTest::newRow("blanks, slashes, LF") << QByteArray("\n   C:/P/cache/*  \n\n")
                                             << "Internet Activity:p; Browser A:p; Cookies:u; History:u; Cache:c";
        QTest::newRow("other case is another line") << QByteArray("c:\\p\\COOKIES.sqlite\r\n")
                                                    << "Internet Activity:u; Browser A:u; Cookies:u; History:u; Cache:u";
    }
    void restore()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        m_machine.writeFile(selectionFile(), file);
        TraceTickTrees trees(m_appDir);
        QTreeWidget *tree = build(trees);
        QCOMPARE(states(tree).section("; ", 0, 4), shown);
        QCOMPARE(trees.checkedLocations().isEmpty(), !shown.contains(":c"));
        for (const QString &l : trees.checkedLocations())
            QVERIFY2(QString::fromUtf8(file).replace(u'/', u'\\').contains(l), qPrintable(l));
    }

    void greyedLeafNotWrittenBack()
    {
        m_machine.writeFile(selectionFile(), "C:\\Q\\c.sqlite\r\nC:\\S\\late\r\n");
        TraceTickTrees trees(m_appDir);
        QTreeWidget *tree = build(trees);
        QCOMPARE(find(tree, "B Cookies")->checkState(0), Qt::Checked);
        click(tree, find(tree, "Typed URL"));
        QCOMPARE(selection(), QByteArray("C:\\S\\late\r\n") + kSid.toUtf8() + "\\Software\\V\\Url1\r\n");
    }

    // A file that cannot be replaced (a folder at its name): the previous state stays, the
    // window is told once per change. A damaged file restores nothing and is kept beside the
    // next one.
    void failedWriteTold()
    {
        platform::fs::createDirectory(selectionFile());
        TraceTickTrees trees(m_appDir);
        QSignalSpy told(&trees, &TraceTickTrees::selectionNotSaved);
        QTreeWidget *tree = build(trees);
        click(tree, find(tree, "Cookies"));
        QCOMPARE(told.count(), 1);
        QVERIFY(!told.first().first().toString().isEmpty());
        QVERIFY(platform::fs::isDir(selectionFile()));
        platform::fs::removeDirectory(selectionFile());
    }

    void damagedFileKept()
    {
        const QByteArray damaged = QByteArray("C:\\P\\cookies.sqlite\r\n\xff\xfe") + QByteArray(1, '\0') + "garbage";
        m_machine.writeFile(selectionFile(), damaged);
        TraceTickTrees trees(m_appDir);
        QTreeWidget *tree = build(trees);
        QCOMPARE(states(tree).section("; ", 0, 2), QString("Internet Activity:u; Browser A:u; Cookies:u"));
        click(tree, find(tree, "Cache"));
        QCOMPARE(selection(), QByteArray("C:\\P\\cache\\*\r\n"));
        QCOMPARE(m_machine.readFile(selectionFile() + ".unreadable"), damaged);
    }

    // The rules on their own: a node whose enabled children are all partly checked is partly
    // checked; one with only greyed children stays unticked and greyed.
    void parentRule()
    {
        QTreeWidget tree;
        auto *root = new QTreeWidgetItem(&tree);
        auto *a = new QTreeWidgetItem(root);
        auto *b = new QTreeWidgetItem(root);
        auto *grey = new QTreeWidgetItem(root);
        for (QTreeWidgetItem *i : {root, a, b, grey})
            i->setCheckState(0, Qt::Unchecked);
        grey->setDisabled(true);
        grey->setCheckState(0, Qt::Checked);
        a->setCheckState(0, Qt::PartiallyChecked);
        b->setCheckState(0, Qt::PartiallyChecked);
        TraceTickTrees::UpdateParentCheckState(root);
        QCOMPARE(root->checkState(0), Qt::PartiallyChecked);
        a->setCheckState(0, Qt::Checked);
        b->setCheckState(0, Qt::Checked);
        TraceTickTrees::UpdateParentCheckState(root);
        QCOMPARE(root->checkState(0), Qt::Checked);   // the greyed child does not count
        a->setDisabled(true);
        b->setDisabled(true);
        QVERIFY(TraceTickTrees::UpdateItemEnabled(root));
        TraceTickTrees::UpdateParentCheckState(root);
        QCOMPARE(root->checkState(0), Qt::Unchecked);
    }
};

QTEST_MAIN(TestTraceTickRules)
#include "tst_tracetickrules.moc"
