// The Settings window's exclusion list: the file as it is read, shown and written back (entries
// that cannot be reached now stay, greyed), adding through the real chooser, toggling, removing,
// a save that fails, and the size texts.
#include "ChooserDriver.h"
#include "FakeMachine.h"
#include "ModalAnswerer.h"

#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "platform/FileSystem.h"
#include "records/DatabaseManager.h"
#include "ui/Setting.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

namespace {

QTreeWidget *table(QWidget *w) { return w->findChild<QTreeWidget *>(QStringLiteral("treeWidget")); }

void click(QWidget *w, const char *button)
{
    QTest::mouseClick(w->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// Each row as "No.|mark|Name|Size|File Location", with "|greyed" for an entry shown as not
// available (its name says so, it has no size).
QStringList rows(QWidget *w)
{
    QStringList out;
    QTreeWidget *t = table(w);
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = t->topLevelItem(i);
        QString row = QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(item->text(0), item->data(0, Qt::UserRole).toBool() ? "1" : "0", item->text(1),
                               item->text(2), item->data(3, Qt::UserRole).toString());
        // The path column shows the Windows form of what the list file keeps.
        if (item->text(3) != QString(item->data(3, Qt::UserRole).toString()).replace(u'/', u'\\'))
            row += QStringLiteral("|shown as ") + item->text(3);
        if (!(item->flags() & Qt::ItemIsEnabled))
            row += QStringLiteral("|greyed");
        out << row;
    }
    return out;
}

// A click into a cell of the table, as the user gives it.
void clickCell(QWidget *w, int row, int column)
{
    QTreeWidget *t = table(w);
    const QRect cell = t->visualItemRect(t->topLevelItem(row));
    const int left = t->header()->sectionViewportPosition(column);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(left + t->columnWidth(column) / 2, cell.center().y()));
}

QImage iconImage(const QIcon &icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

} // namespace

class TestSettingExclusions : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

    QString listFile() const { return m_machine.programDir() + "\\IgnoreFileList"; }
    void writeList(const QByteArray &bytes) { m_machine.writeFile(listFile(), bytes); }
    QByteArray readList() const { return m_machine.readFile(listFile()); }

    // A Settings window on its exclusion panel.
    std::unique_ptr<Setting> openPanel()
    {
        auto w = std::make_unique<Setting>();
        w->show();
        click(w.get(), "pushButton_IgnoreFileList");
        return w;
    }

private slots:
    void initTestCase()
    {
        m_machine.addDrive('D');
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_machine.writeFile("D:\\Data\\Docs\\a.txt", QByteArray(100, 'a'));
        m_machine.writeFile("D:\\Data\\Docs\\sub\\b.txt", QByteArray(20, 'b'));
        QVERIFY(m_machine.writeSparse("D:\\Data\\x.txt", 5'000'000));
        m_machine.makeDir("D:\\Data\\Empty");
        m_machine.writeFile(QString::fromUtf8("D:\\Data\\Über.txt"), "abc");
        m_service = KestrovaFileEraser::getInstance();
        m_service->m_database->setMessageSink([](const DatabaseMessage &) {});
    }

    void init()
    {
        m_service->storedSettings().m_theme = m_service->storedSettings().m_themeState = 0;
        platform::fs::setAttributes(listFile(), platform::fs::kAttrNormal);
        platform::fs::deleteFile(listFile());
    }

    // Lines read (trimmed, malformed ones dropped) -> rows shown -> bytes written by the next
    // save: CR LF, UTF-8 without byte-order mark, marks other than "1" written as "0", and
    // entries that cannot be reached now kept, greyed and "not available".
    void fileRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("no file") << QByteArray() << QStringList{} << QByteArray("");
        QTest::newRow("blanks around an inactive line")
            << QByteArray("   0|D:/Data/x.txt  \t\r\n") << QStringList{"1|0|x.txt|4.77 MB|D:/Data/x.txt"}
            << QByteArray("0|D:/Data/x.txt\r\n");
        QTest::newRow("folders, LF and empty lines")
            << QByteArray("1|D:/Data/Docs\n\n\n1|D:/Data/Empty\n")
            << QStringList{"1|1|Docs|120 Bytes|D:/Data/Docs", "2|1|Empty|0 Bytes|D:/Data/Empty"}
            << QByteArray("1|D:/Data/Docs\r\n1|D:/Data/Empty\r\n");
        QTest::newRow("three parts, no bar: dropped, not numbered")
            << QByteArray("1|a|b\r\nD:/Data/x.txt\r\n1|D:/Data/Docs\r\n")
            << QStringList{"1|1|Docs|120 Bytes|D:/Data/Docs"} << QByteArray("1|D:/Data/Docs\r\n");
        QTest::newRow("marks 01 and true are inactive")
            << QByteArray("01|D:/Data/Docs\r\ntrue|D:/Data/x.txt\r\n")
            << QStringList{"1|0|Docs|120 Bytes|D:/Data/Docs", "2|0|x.txt|4.77 MB|D:/Data/x.txt"}
            << QByteArray("0|D:/Data/Docs\r\n0|D:/Data/x.txt\r\n");
        QTest::newRow("unreachable entries stay")
            << QByteArray("1|E:/Archive/old.txt\r\n0|D:/Data/Gone\r\n1|D:/Data/Docs\r\n")
            << QStringList{"1|1|old.txt (not available)||E:/Archive/old.txt|greyed",
                           "2|0|Gone (not available)||D:/Data/Gone|greyed", "3|1|Docs|120 Bytes|D:/Data/Docs"}
            << QByteArray("1|E:/Archive/old.txt\r\n0|D:/Data/Gone\r\n1|D:/Data/Docs\r\n");
        QTest::newRow("byte-order mark dropped, UTF-8 kept")
            << QByteArray("\xEF\xBB\xBF" "1|D:/Data/\xC3\x9C" "ber.txt")
            << QStringList{QString::fromUtf8("1|1|Über.txt|3 Bytes|D:/Data/Über.txt")}
            << QByteArray("1|D:/Data/\xC3\x9C" "ber.txt\r\n");
    }
    void fileRoundTrip()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, written);
        if (!file.isNull())
            writeList(file);
        auto w = openPanel();
        QCOMPARE(rows(w.get()), shown);
        QVERIFY(w->SaveIgnoreFileList());
        QVERIFY(m_machine.hostExists(listFile()));
        QCOMPARE(readList(), written);
    }

    // A path chosen twice is listed once; the same name in another letter case is another
    // entry. Each add is saved at once (the first one creates the file).
    void addTwiceAndInAnotherCase()
    {
        m_machine.writeFile("D:\\Add\\A.txt", "upper");
        m_machine.writeFile("D:\\Add\\a.txt", "lower");
        auto w = openPanel();
        QVERIFY(rows(w.get()).isEmpty());
        const QString folder = m_machine.host("D:\\Add");
        for (const char *name : {"A.txt", "A.txt", "a.txt"}) {
            ChooserDriver pick(folder, {QString::fromLatin1(name)});
            click(w.get(), "AddBtn");
            QVERIFY2(pick.done(), qPrintable(pick.problem()));
        }
        QCOMPARE(rows(w.get()), (QStringList{"1|1|A.txt|5 Bytes|D:/Add/A.txt", "2|1|a.txt|5 Bytes|D:/Add/a.txt"}));
        QCOMPARE(readList(), QByteArray("1|D:/Add/A.txt\r\n1|D:/Add/a.txt\r\n"));
    }

    // A protected folder chosen with an allowed one: one refusal, the other is added and saved.
    // Cancelling the chooser changes nothing.
    void protectedFolderRefusedOthersAdded()
    {
        m_machine.makeDir("C:\\Windows\\System32");
        m_machine.makeDir("C:\\Projects");
        auto w = openPanel();
        MessageBoxAnswerer answer;
        {
            ChooserDriver pick(m_machine.host("C:\\"), {"Windows", "Projects"}, true);
            click(w.get(), "AddBtn");
            QVERIFY2(pick.done(), qPrintable(pick.problem()));
        }
        QCOMPARE(answer.titles(), QStringList{"Search Files"});
        QVERIFY(answer.texts().value(0).contains("Invalid Selection"));
        QVERIFY(answer.texts().value(0).contains("#175C9F"));
        QCOMPARE(rows(w.get()), QStringList{"1|1|Projects|0 Bytes|C:/Projects"});
        QCOMPARE(readList(), QByteArray("1|C:/Projects\r\n"));

        m_machine.writeFile(listFile(), "0|C:/Projects\r\n");   // changed meanwhile
        {
            ChooserDriver cancel(m_machine.host("C:\\"), {});
            click(w.get(), "AddBtn");
            QVERIFY(cancel.done());
        }
        QCOMPARE(readList(), QByteArray("0|C:/Projects\r\n"));   // not saved
    }

    // A click on a row's mark switches it and is written at once, and the next erasure follows
    // it without OK; clicks in other columns change nothing. Greyed entries switch too.
    void markClickSavesAtOnce_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("offIcon");
        QTest::addColumn<QString>("onIcon");
        QTest::newRow("light") << 0 << ":/images/Images/Stylesheet/Normal.png" << ":/images/Images/Stylesheet/Check.png";
        QTest::newRow("dark") << 1 << ":/images/Images/Stylesheet/NormalD.png" << ":/images/Images/Stylesheet/CheckF1.png";
    }
    void markClickSavesAtOnce()
    {
        QFETCH(int, theme);
        QFETCH(QString, offIcon);
        QFETCH(QString, onIcon);
        m_service->storedSettings().m_theme = m_service->storedSettings().m_themeState = theme;
        writeList("1|D:/Data/Docs\r\n1|E:/Archive/old.txt\r\n");
        m_service->LoadIgnoreFileList();
        auto w = openPanel();
        QTreeWidgetItem *first = table(w.get())->topLevelItem(0);
        QCOMPARE(iconImage(first->icon(0)), iconImage(QIcon(onIcon)));
        QVERIFY(m_service->IsExcludedPath("D:\\Data\\Docs\\a.txt"));

        clickCell(w.get(), 0, 0);
        QCOMPARE(readList(), QByteArray("0|D:/Data/Docs\r\n1|E:/Archive/old.txt\r\n"));
        QCOMPARE(iconImage(first->icon(0)), iconImage(QIcon(offIcon)));
        QVERIFY(!m_service->IsExcludedPath("D:\\Data\\Docs\\a.txt"));

        for (int column : {1, 2, 3})
            clickCell(w.get(), 0, column);
        QCOMPARE(readList(), QByteArray("0|D:/Data/Docs\r\n1|E:/Archive/old.txt\r\n"));

        clickCell(w.get(), 1, 0);
        clickCell(w.get(), 0, 0);
        QCOMPARE(readList(), QByteArray("1|D:/Data/Docs\r\n0|E:/Archive/old.txt\r\n"));
        QVERIFY(m_service->IsExcludedPath("D:\\Data\\Docs\\a.txt"));
    }

    // Remove Items deletes the active rows and numbers the rest again; on an empty table it
    // leaves the file alone.
    void removeDeletesTheActiveRows()
    {
        writeList("1|D:/Data/Docs\r\n0|D:/Data/x.txt\r\n1|E:/Archive/old.txt\r\n");
        auto w = openPanel();
        click(w.get(), "remove_Items");
        QCOMPARE(rows(w.get()), QStringList{"1|0|x.txt|4.77 MB|D:/Data/x.txt"});
        QCOMPARE(readList(), QByteArray("0|D:/Data/x.txt\r\n"));

        writeList("nothing to show\r\n");
        click(w.get(), "pushButton_Genernal");
        click(w.get(), "pushButton_IgnoreFileList");
        QVERIFY(rows(w.get()).isEmpty());
        click(w.get(), "remove_Items");
        QCOMPARE(readList(), QByteArray("nothing to show\r\n"));
    }

    // A list that cannot be written: the user is told, the window keeps the edit, the file and
    // the list the erasures use stay as they were.
    void failedSaveIsToldAndKeepsTheEdit()
    {
        writeList("1|D:/Data/Docs\r\n");
        m_service->LoadIgnoreFileList();
        auto w = openPanel();
        QVERIFY(platform::fs::setAttributes(listFile(), platform::fs::kAttrReadOnly));
        MessageBoxAnswerer answer;
        clickCell(w.get(), 0, 0);
        QTRY_COMPARE(answer.count(), 1);
        QCOMPARE(answer.titles(), QStringList{"Ignore File List"});
        QVERIFY2(answer.texts().value(0).contains("List Not Saved"), qPrintable(answer.texts().value(0)));
        QVERIFY2(answer.texts().value(0).contains("Access is denied"), qPrintable(answer.texts().value(0)));
        QCOMPARE(rows(w.get()), QStringList{"1|0|Docs|120 Bytes|D:/Data/Docs"});
        QCOMPARE(readList(), QByteArray("1|D:/Data/Docs\r\n"));
        QCOMPARE(m_service->exclusionList().m_exclusionList, QStringList{"D:/Data/Docs"});

        QVERIFY(platform::fs::setAttributes(listFile(), platform::fs::kAttrNormal));
        clickCell(w.get(), 0, 0);
        QCOMPARE(readList(), QByteArray("1|D:/Data/Docs\r\n"));
        QCOMPARE(answer.count(), 1);
    }

    void formatSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 Bytes";
        QTest::newRow("1023") << qint64(1023) << "1023 Bytes";
        QTest::newRow("1024") << qint64(1024) << "1.00 KB";
        QTest::newRow("1536") << qint64(1536) << "1.50 KB";
        QTest::newRow("1 MiB") << qint64(1048576) << "1.00 MB";
        QTest::newRow("five million") << qint64(5'000'000) << "4.77 MB";
        QTest::newRow("1 PiB") << (qint64(1) << 50) << "1.00 PB";
        QTest::newRow("beyond PB") << (qint64(1) << 60) << "1024.00 PB";
    }
    void formatSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(Setting::FormatSize(bytes), text);
    }
};

QTEST_MAIN(TestSettingExclusions)
#include "tst_settingexclusions.moc"
