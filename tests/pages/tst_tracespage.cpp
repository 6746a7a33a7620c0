// The Erase Traces page on a fake machine's catalogue: its three trees with the ticks of the
// selection file, the Erase Now hand-off (each line judged as the scheduled run judges it, the
// Recycle Bin listed as it is now), and the traces result page.
#include "FakeMachine.h"

#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "pages/EraseTraces.h"
#include "pages/KestrovaMain.h"
#include "pages/TracesSummary.h"
#include "platform/FileSystem.h"
#include "ui/Setting.h"
#include "ui/TraceTickTrees.h"
#include "ui_EraseTraces.h"
#include "ui_TracesSummary.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QTest>

Q_DECLARE_METATYPE(ProcessResult::Item)

namespace {

const QString kRecent = "C:\\Users\\alice\\AppData\\Roaming\\Microsoft\\Windows\\Recent";

QStringList listed(const KestrovaFileEraser *s)
{
    QStringList out;
    for (const ErasureItem *i = s->erasureList().m_eraseListHead; i; i = i->m_next)
        out << i->m_path + (i->m_refusal.isEmpty() ? QString() : " | refused: " + i->m_refusal);
    return out;
}

ProcessResult::Item item(const QString &path, qint64 size, const QString &status)
{
    ProcessResult::Item i;
    i.path = path;
    i.size = size;
    i.status = status;
    i.completed = status == "Completed";
    return i;
}

QStringList rows(const QTableWidget *t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << t->item(r, c)->text();
        out << cells.join(u'|');
    }
    return out;
}

} // namespace

class TestTracesPage : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

    QString selectionFile() const { return m_machine.programDir() + "\\KVFTask\\EraseTraces"; }

private slots:
    void initTestCase()
    {
        m_machine.seedRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\" +
                               m_machine.userSid() + "]\n\"ProfileImagePath\"=\"C:\\\\Users\\\\alice\"\n");
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_machine.makeDir(m_machine.programDir() + "\\KVFTask");
        m_machine.writeFile(kRecent + "\\r1.lnk", "one");
        m_machine.writeFile("C:\\Users\\alice\\Documents\\letter.txt", "keep");
        const QString bin = "C:\\$Recycle.Bin\\" + m_machine.userSid();
        m_machine.writeFile(bin + "\\$RAB12.txt", "deleted");
        m_machine.writeFile(bin + "\\$RCD34\\inner.txt", "deleted too");
        m_machine.writeFile(bin + "\\$IAB12.txt", "index");
        m_service = KestrovaFileEraser::getInstance();
        QVERIFY(m_service->m_systemTraceItems);
    }

    void init()
    {
        platform::fs::deleteFile(selectionFile());
        m_service->ClearSelectionLists();
        m_service->ClearErasureList();
    }

    // Three trees in header order (application, browsing, system), on their tabs; the ticks
    // come from the file, and a tick rewrites it.
    void treesFromCatalogue()
    {
        m_machine.writeFile(selectionFile(), "C:\\Windows\\Temp\\*\r\n");
        EraseTraces page;
        page.show();
        page.LoadTraceTrees();
        const QList<QTreeWidget *> trees = page.trees();
        QCOMPARE(trees.size(), 3);
        QCOMPARE(trees.at(0)->parentWidget(), page.form()->treeView_Application);
        QCOMPARE(trees.at(2)->parentWidget(), page.form()->treeView_System);
        QTreeWidgetItem *temp = trees.at(2)->findItems("Windows Temporary Files", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(temp);
        QCOMPARE(temp->checkState(0), Qt::Checked);
        QCOMPARE(trees.at(2)->topLevelItem(0)->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(temp->toolTip(0), QString("C:\\Windows\\Temp\\*"));   // what the item takes

        temp->setCheckState(0, Qt::Unchecked);   // as a click does
        QCOMPARE(m_machine.readFile(selectionFile()), QByteArray());
        // A second load restores from the file, not from the trees it replaces.
        m_machine.writeFile(selectionFile(), "C:\\Windows\\Temp\\*\r\n");
        page.LoadTraceTrees();
        QTRY_COMPARE(page.form()->treeView_System->findChildren<QTreeWidget *>().size(), 1);
        temp = page.trees().at(2)->findItems("Windows Temporary Files", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QCOMPARE(temp->checkState(0), Qt::Checked);
    }

    // Erase Now hands the file's lines on in file order, each judged: a catalogue location is
    // taken, a profile root is refused (an item that is not erased), and the bin becomes what
    // lies in the users' bin folders now, each entry once (a folder entry: its file, then itself);
    // the bin of a drive the catalogue does not list is refused.
    void handOff()
    {
        const QString bin = "C:\\$Recycle.Bin\\" + m_machine.userSid();
        m_machine.writeFile(selectionFile(), (kRecent + "\\*\r\nC:\\Users\\alice\\*\r\nC:\\$Recycle.Bin\\*\r\n"
                                                        "C:\\$Recycle.Bin*\r\nD:\\$Recycle.Bin\\*\r\n").toUtf8());
        EraseTraces page;
        m_service->erasureList().m_eraseOrigin = 7;   // as Erase Now on this page sets it
        QVERIFY(page.AddCheckedTracesToEraseList());
        QCOMPARE(m_service->navigation().m_selectedTraces, (QStringList{kRecent + "\\*", "C:\\Users\\alice\\*",
                                                           "C:\\$Recycle.Bin\\*", "C:\\$Recycle.Bin*", "D:\\$Recycle.Bin\\*"}));
        QCOMPARE(listed(m_service),
                 (QStringList{kRecent + "\\r1.lnk",
                              "C:\\Users\\alice\\* | refused: a trace line may not name a user's profile folder or a "
                              "folder above one",
                              bin + "\\$IAB12.txt", bin + "\\$RAB12.txt", bin + "\\$RCD34\\inner.txt", bin + "\\$RCD34",
                              "D:\\$Recycle.Bin\\* | refused: not a location of the traces catalogue"}));
    }

    void handOffWithoutSelection()
    {
        m_service->navigation().m_selectedTraces = QStringList{"stale"};
        EraseTraces page;
        QVERIFY(!page.AddCheckedTracesToEraseList());
        QVERIFY(m_service->navigation().m_selectedTraces.isEmpty());
        QVERIFY(!m_service->erasureList().m_eraseListHead);
    }

    // The Settings window keeps the same file with the same rules: a tick there is written at
    // once, a second window shows it, and once the windows are closed the page shows the file,
    // not its own older trees (whose next tick would otherwise write them back).
    void settingsAndPage()
    {
        KestrovaMain w;
        w.show();
        w.on_pushButton_EraseTraces_2_clicked();
        QTreeWidget *pageTree = w.m_EraseTraces->trees().value(2);
        QVERIFY(pageTree);
        const auto temp = [](QTreeWidget *tree) {
            return tree->findItems("Windows Temporary Files", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        };
        QCOMPARE(temp(pageTree)->checkState(0), Qt::Unchecked);

        for (int round = 0; round < 2; ++round) {
            w.on_pushButton_setting_2_clicked();
            QPointer<Setting> settings = w.findChild<Setting *>();
            QVERIFY(settings);
            settings->findChild<QPushButton *>("pushButton_EraseTraces")->click();
            QCOMPARE(settings->traceTrees()->trees().size(), 3);
            QTreeWidgetItem *item = temp(settings->traceTrees()->trees().at(2));
            QCOMPARE(item->checkState(0), round == 0 ? Qt::Unchecked : Qt::Checked);
            if (round == 0) {
                item->setCheckState(0, Qt::Checked);
                QCOMPARE(m_machine.readFile(selectionFile()), QByteArray("C:\\Windows\\Temp\\*\r\n"));
                settings->ApplyTheme(1);   // a theme change rebuilds the trees from the file
                QTRY_COMPARE(settings->findChild<QWidget *>("treeView_System")->findChildren<QTreeWidget *>().size(), 1);
                QCOMPARE(temp(settings->traceTrees()->trees().at(2))->checkState(0), Qt::Checked);
                settings->ApplyTheme(0);
            }
            settings->close();
            QTRY_VERIFY(!settings);
        }
        QTRY_COMPARE(w.m_EraseTraces->form()->treeView_System->findChildren<QTreeWidget *>().size(), 1);
        QCOMPARE(temp(w.m_EraseTraces->trees().value(2))->checkState(0), Qt::Checked);
    }

    // The result: each item's own status, only erased bytes counted, the headline from what
    // became of the process, an item without a path left out alone; the stop flag consumed.
    void result_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QList<ProcessResult::Item>>("items");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("total");
        QTest::newRow("all erased")
            << false << QList<ProcessResult::Item>{item("C:\\a", 1024, "Completed"), item("C:\\b", 2048, "Completed"),
                                                   item("C:\\c", 0, "Completed")}
            << QStringList{"1.|C:\\a|1.00 KB|1|Completed", "2.|C:\\b|2.00 KB|1|Completed", "3.|C:\\c|0 bytes|1|Completed"}
            << "Process Completed" << "3.00 KB removed";
        QTest::newRow("empty path in the middle, one failed")
            << false << QList<ProcessResult::Item>{item("C:\\a", 1024, "Completed"), item("", 5000, "Completed"),
                                                   item("C:\\b", 2048, "Erasing Failed")}
            << QStringList{"1.|C:\\a|1.00 KB|1|Completed", "2.|C:\\b|2.00 KB|1|Erasing Failed"} << "Not All Items Erased"
            << "5.88 KB removed; 1 of 3 items not erased";
        QTest::newRow("stopped") << true
                                 << QList<ProcessResult::Item>{item("C:\\a", 1024, "Completed"), item("C:\\b", 7, "")}
                                 << QStringList{"1.|C:\\a|1.00 KB|1|Completed", "2.|C:\\b|7 bytes|1|Not Erased"}
                                 << "Process Aborted" << "1.00 KB removed; 1 of 2 items not erased";
        QTest::newRow("nothing") << false << QList<ProcessResult::Item>{} << QStringList{} << "Process Failed"
                                 << "0KB removed";
        QTest::newRow("above 4 GiB") << false
                                     << QList<ProcessResult::Item>{item("C:\\big", 3LL << 31, "Completed"),
                                                                   item("C:\\more", 1LL << 31, "Completed")}
                                     << QStringList{"1.|C:\\big|6.00 GB|1|Completed", "2.|C:\\more|2.00 GB|1|Completed"}
                                     << "Process Completed" << "8.00 GB removed";
    }
    void result()
    {
        QFETCH(bool, stopped);
        QFETCH(QList<ProcessResult::Item>, items);
        QFETCH(QStringList, shown);
        QFETCH(QString, headline);
        QFETCH(QString, total);
        TracesSummary page;
        page.setLocale(QLocale::c());
        m_service->m_stopRequested = true;
        ProcessResult r;
        r.category = 0;
        r.stopped = stopped;
        r.items = items;
        page.ShowSummary(r);
        QCOMPARE(rows(page.form()->tableWidget_ProcessCompleted), shown);
        QCOMPARE(page.form()->label->text(), headline);
        QCOMPARE(page.form()->label_2Process->text(), total);
        QVERIFY(!m_service->m_stopRequested);
    }

    // A ticked item whose locations found nothing gets a row that says so (never "Completed"),
    // after the rows of the items the process erased, and the headline stays the process's; an
    // item not ticked whose locations are all chosen too (a shared location) gets none. After a
    // change of language the table keeps its place and columns and says the same in German.
    void nothingFound()
    {
        m_machine.makeDir("C:\\Windows\\Temp");   // there, but empty
        EraseTraces page;
        page.LoadTraceTrees();
        QTreeWidget *system = page.trees().at(2);
        const auto leaf = [system](const char *name) {
            return system->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        };
        QVERIFY(leaf("Windows Temporary Files") && leaf("Recent Documents") && leaf("Windows Error Report"));
        for (const char *name : {"Windows Temporary Files", "Recent Documents", "Windows Error Report"})
            leaf(name)->setCheckState(0, Qt::Checked);
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginTracesPage;
        QVERIFY(page.AddCheckedTracesToEraseList());
        QVERIFY2(listed(m_service).contains(kRecent + "\\r1.lnk"), qPrintable(listed(m_service).join('\n')));
        QCOMPARE(page.nothingFound(), (QStringList{"Windows Error Report", "Windows Temporary Files"}));   // tree order

        TracesSummary result;
        result.setLocale(QLocale::c());
        result.setNothingFound(page.nothingFound());
        ProcessResult r;
        r.category = 0;
        r.items = {item(kRecent + "\\r1.lnk", 3, "Completed")};
        result.ShowSummary(r);
        const QStringList shown{"1.|" + kRecent + "\\r1.lnk|3 bytes|1|Completed",
                                "2.|Windows Error Report|0 bytes|0|Nothing found",
                                "3.|Windows Temporary Files|0 bytes|0|Nothing found"};
        QTableWidget *t = result.form()->tableWidget_ProcessCompleted;
        QCOMPARE(rows(t), shown);
        QCOMPARE(result.form()->label->text(), QString("Process Completed"));
        QCOMPARE(result.form()->label_2Process->text(), QString("3 bytes removed"));

        const QRect place = t->geometry();
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(KVF_CATALOGUE_DIR "/DE/LANG_DE.qm")));
        QCoreApplication::installTranslator(&german);
        QSignalSpy changed(&result, &TracesSummary::languageChanged);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(t->geometry(), place);
        QCOMPARE(t->columnCount(), 5);
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QString("Gesamtgröße"));
        const QString none = "Nichts gefunden";
        QCOMPARE(rows(t).mid(1), (QStringList{"2.|Windows Error Report|0 bytes|0|" + none,
                                              "3.|Windows Temporary Files|0 bytes|0|" + none}));
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(rows(t), shown);
    }

    // The result icon follows each fill: the completed picture, else the warning.
    void resultIcon()
    {
        TracesSummary page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto shown = [&page](const QString &status) {
            ProcessResult r;
            r.category = 0;
            r.items = {item("C:\\a", 1, status)};
            page.ShowSummary(r);
            return page.form()->label_3->grab().toImage();
        };
        const QImage failed = shown("Erasing Failed");
        const QImage completed = shown("Completed");
        QVERIFY(completed != failed);
        QCOMPARE(shown("Erasing Failed"), failed);
        QCOMPARE(shown("Completed"), completed);
    }
};

QTEST_MAIN(TestTracesPage)
#include "tst_tracespage.moc"
