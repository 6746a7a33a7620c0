// The result pages: the byte texts, the completion words, the headline and sentence for every
// outcome on both pages (completed only when every item was erased), the rows of a process,
// and the main window showing the result page of the process's category.
#include "FakeMachine.h"

#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "pages/EraseFileFolderSummary.h"
#include "pages/EraseSummary.h"
#include "pages/FreeSpaceSummary.h"
#include "pages/KestrovaMain.h"
#include "pages/ProcessResult.h"
#include "pages/TracesSummary.h"
#include "ui_EraseFileFolderSummary.h"
#include "ui_FreeSpaceSummary.h"
#include "ui_KestrovaMain.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Builds a result item by hand. The completed flag follows from the status word, so "Failed" or an
// empty text gives false; totalBytes and erasedBytes are left for the caller to set.
ProcessResult::Item item(const QString &path, qint64 size, const QString &status)
{
    ProcessResult::Item i;
    i.path = path;
    i.size = size;
    i.status = status;
    i.completed = processresult::isCompletionWord(status);
    return i;
}

// Only bundles its arguments. The outcome is not stored, so the pages have to work it out from the
// stopped flag and the items.
ProcessResult process(int category, bool stopped, const QList<ProcessResult::Item> &items)
{
    ProcessResult r;
    r.category = category;
    r.stopped = stopped;
    r.items = items;
    return r;
}

// Every cell of the row must have been filled: QStandardItemModel::item() returns null for a cell
// that was never set.
QStringList row(const QStandardItemModel *m, int r)
{
    QStringList out;
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->item(r, c)->text();
    return out;
}

// The same for a row of the volume page, which is a tree widget and not a model.
QStringList row(const QTreeWidgetItem *item)
{
    QStringList out;
    for (int c = 0; c < item->columnCount(); ++c)
        out << item->text(c);
    return out;
}

} // namespace

// Most tests hand a page a made-up process and read back its labels and rows.
// readsTheFinishedProcess() goes through the service's record instead, and processCompletion()
// through the main window. There is no reset between tests, so each one sets the service state it
// relies on.
class TestResultPages : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
    }

    void formatBytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Units step by 1024. Exact multiples print without decimals, others with one: 1536 / 1024
        // gives "1.5 KB", and 1100000 / 1048576 is about 1.049, hence "1.0 MB".
        QTest::newRow("0") << qint64(0) << "0 Bytes";
        QTest::newRow("1023") << qint64(1023) << "1023 Bytes";
        QTest::newRow("1024") << qint64(1024) << "1 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        QTest::newRow("1.1e6") << qint64(1100000) << "1.0 MB";
        // The shift is done in qint64 because 5 GiB does not fit in a 32-bit int.
        QTest::newRow("5 GiB") << 5 * (qint64(1) << 30) << "5 GB";
        // PB is the largest unit, so 2^60 / 2^50 is shown as 1024 PB instead of moving to a
        // further unit.
        QTest::newRow("2^60") << (qint64(1) << 60) << "1024 PB";
    }
    void formatBytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(EraseFileFolderSummary::FormatBytes(bytes), text);
    }

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Unlike FormatBytes(), this text keeps two decimals even for exact values: 1572864 /
        // 1048576 gives "1.50 MB", and 8 MiB gives "8.00 MB".
        QTest::newRow("1.5 MiB") << qint64(1572864) << "1.50 MB";
        QTest::newRow("1023") << qint64(1023) << QLocale().toString(1023) + " bytes";   // the locale's count
        QTest::newRow("8 MiB") << qint64(8 << 20) << "8.00 MB";
        QTest::newRow("1.5 KiB") << qint64(1536) << "1.50 KB";   // "KB", never the locale's "kB"
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FreeSpaceSummary::SizeText(bytes), text);
    }

    void completionWords_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("completed");
        // The words hold characters outside ASCII, so they are decoded explicitly as UTF-8.
        for (const char *w : {"Completed", "完了", "Terminada", "Abgeschlossen", "Completato", "Voltooid", "Complété"})
            QTest::newRow(w) << QString::fromUtf8(w) << true;
        // Case and surrounding blanks do not count; filesRows() relies on this with " completed ".
        QTest::newRow("lower case with blanks") << "  completed " << true;
        QTest::newRow("Aborted") << "Aborted" << false;
        QTest::newRow("Failed") << "Failed" << false;
        QTest::newRow("Ignored") << "Ignored" << false;
        // An item that was never reached has an empty status and must not pass as erased.
        QTest::newRow("empty") << "" << false;
    }
    void completionWords()
    {
        QFETCH(QString, status);
        QFETCH(bool, completed);
        QCOMPARE(processresult::isCompletionWord(status), completed);
    }

    // What each page says for each outcome: "Process Completed" only when every item was erased.
    void headlines_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("filesHeadline");
        QTest::addColumn<QString>("volumeHeadline");
        QTest::addColumn<QString>("outcomeWord");
        // outcomeWord is the last word of the volume page's banner. The two pages agree on the
        // headline except when only some items were erased: the files page then has a text of its
        // own, while the volume page says "Process Failed".
        QTest::newRow("all completed") << false << QStringList{"Completed", "Completed"} << "Process Completed"
                                       << "Process Completed" << "Completed.";
        QTest::newRow("stopped") << true << QStringList{"Completed", "Aborted"} << "Process Aborted"
                                 << "Process Aborted" << "Aborted.";
        // The stopped flag decides before the items are looked at, so empty statuses still give
        // "Aborted" and not "Failed".
        QTest::newRow("stopped before any item ended") << true << QStringList{"", ""} << "Process Aborted"
                                                       << "Process Aborted" << "Aborted.";
        QTest::newRow("one failed") << false << QStringList{"Completed", "Failed"} << "Not All Items Erased"
                                    << "Process Failed" << "Failed.";
        // An ignored item was not erased, so it counts against completion just like a failed one.
        QTest::newRow("one ignored") << false << QStringList{"Ignored", "Completed"} << "Not All Items Erased"
                                     << "Process Failed" << "Failed.";
        QTest::newRow("all failed") << false << QStringList{"Failed", "Failed"} << "Process Failed"
                                    << "Process Failed" << "Failed.";
        // With no items, a plain "every item completed" check would be true, so the empty list
        // needs its own case and must end as failed.
        QTest::newRow("nothing listed") << false << QStringList{} << "Process Failed" << "Process Failed" << "Failed.";
    }
    void headlines()
    {
        QFETCH(bool, stopped);
        QFETCH(QStringList, statuses);
        QFETCH(QString, filesHeadline);
        QFETCH(QString, volumeHeadline);
        QFETCH(QString, outcomeWord);
        QList<ProcessResult::Item> items;
        for (const QString &s : statuses)
            items << item("D:\\f" + QString::number(items.size()), 1024, s);

        EraseFileFolderSummary files;
        files.ShowResults(process(2, stopped, items));
        QCOMPARE(files.form()->label_ProcessCompleted->text(), filesHeadline);
        // The property knows two values only: a stopped, failed or partly finished process all
        // read "notCompleted".
        QCOMPARE(files.property("outcome").toString(), filesHeadline == "Process Completed" ? "completed" : "notCompleted");

        FreeSpaceSummary volumes;
        // One page serves both categories in turn, 1 for free space and 3 for a whole volume, so
        // the second call must replace the first one's texts.
        for (int category : {1, 3}) {
            volumes.ShowResults(process(category, stopped, items));
            QCOMPARE(volumes.form()->label_ProcessCompleted->text(), volumeHeadline);
            const QString banner = volumes.form()->label_2Process->text();
            QVERIFY2(banner.endsWith(outcomeWord), qPrintable(banner));
            QVERIFY(banner.startsWith(category == 1 ? "Process to erase free space in the selected volume "
                                                    : "Process to erase data from  the selected volume "));
        }
    }

    // The pages read the engine's record of the finished process: its outcome per item, not a
    // text or flag that may be left from before.
    void readsTheFinishedProcess()
    {
        LastProcess p;
        p.category = 3;
        p.stopped = true;
        // The first volume has 8 MiB as its size and 16 MiB as its total, so mixing up the two
        // fields would show. The second carries a "Completed" text with a Failed outcome, and the
        // third was never reached. Neither of them gives a number of erased bytes.
        p.items = {{"E:\\", 8 << 20, 16 << 20, ErasureItem::KindVolume, "Completed", ItemOutcome::Completed, 16 << 20},
                   {"F:\\", 4 << 20, 4 << 20, ErasureItem::KindVolume, "Completed", ItemOutcome::Failed},
                   {"G:\\", 0, 0, ErasureItem::KindVolume, "", ItemOutcome::NotReached}};
        m_service->SetLastProcess(p);
        const ProcessResult r = processresult::lastProcess();
        QCOMPARE(r.category, 3);
        QVERIFY(r.stopped);
        QCOMPARE(r.items.size(), 3);
        QCOMPARE(r.items.at(0).path, QStringLiteral("E:\\"));
        QCOMPARE(r.items.at(0).size, qint64(8 << 20));
        QCOMPARE(r.items.at(0).totalBytes, qint64(16 << 20));
        QVERIFY(r.items.at(0).completed);
        QCOMPARE(r.items.at(0).erasedBytes, qint64(16 << 20));   // what was written over
        // -1 stands for "not known", which differs from 0 bytes written; volumeRows() expects a
        // dash for it.
        QCOMPARE(r.items.at(1).erasedBytes, qint64(-1));
        QVERIFY(!r.items.at(1).completed);   // the text says so, the outcome does not
        QVERIFY(!r.items.at(2).completed);
        // The stop outranks the one volume that did complete.
        QCOMPARE(r.outcome(), ProcessResult::Outcome::Stopped);
        FreeSpaceSummary page;
        // Without an argument the page fetches the record from the service itself.
        page.ShowResults();
        QCOMPARE(page.form()->label_ProcessCompleted->text(), QStringLiteral("Process Aborted"));
        // The service outlives this test, so an empty record is put back for the tests that
        // follow.
        m_service->SetLastProcess(LastProcess{});
    }

    // The rows of a files process: every item listed, only the erased ones counted.
    void filesRows()
    {
        // Both values are deliberately stale: showing a files result has to clear the stop request
        // and set the category to that of the process shown.
        m_service->m_stopRequested = true;
        m_service->navigation().m_eraseCategory = CategoryTraces;
        EraseFileFolderSummary page;
        page.ShowResults(process(2, false, {item("D:\\a", 1024, "Completed"), item("D:\\b", 2048, " completed "),
                                            item("D:\\c", 4096, "Completed")}));
        QVERIFY(!m_service->m_stopRequested);
        QCOMPARE(m_service->navigation().m_eraseCategory, CategoryFilesFolders);
        QCOMPARE(page.model()->rowCount(), 3);
        QCOMPARE(row(page.model(), 0), (QStringList{"1.", "D:\\a", "1 KB", "1", "Completed"}));
        QCOMPARE(row(page.model(), 2), (QStringList{"3.", "D:\\c", "4 KB", "1", "Completed"}));
        // 1024 + 2048 + 4096 = 7168 bytes, which is exactly 7 KB. The lower-case " completed "
        // item is part of the sum.
        QCOMPARE(page.form()->label_2Process->text(), QStringLiteral("7 KB removed"));

        // A second process replaces the first; an aborted item is listed, not counted; a folder
        // lists 0 Bytes; totals above 4 GiB add up.
        const qint64 gib = qint64(1) << 30;
        QList<ProcessResult::Item> items;
        for (int i = 0; i < 5; ++i)
            items << item("D:\\big" + QString::number(i), gib, "Completed");
        // Both are listed but neither is counted: the removed total stays at the five 1 GiB files,
        // and these two make up the "2 of 7 items not erased".
        items << item("D:\\stopped.bin", 4096, "Aborted") << item("D:\\folder", 0, "Failed");
        page.ShowResults(process(2, false, items));
        // Seven rows and not ten: the three rows of the first process are gone.
        QCOMPARE(page.model()->rowCount(), 7);
        QCOMPARE(row(page.model(), 5), (QStringList{"6.", "D:\\stopped.bin", "4 KB", "1", "Aborted"}));
        QCOMPARE(row(page.model(), 6), (QStringList{"7.", "D:\\folder", "0 Bytes", "1", "Failed"}));
        // 5 x 2^30 = 5368709120 is more than an unsigned 32-bit count can hold (4294967295), so a
        // narrower sum would show a smaller size.
        QCOMPARE(page.form()->label_2Process->text(), QStringLiteral("5 GB removed; 2 of 7 items not erased"));
    }

    // The rows of a volume process: in free-space mode the free bytes and the volume's size; for
    // a whole volume the bytes written and the volume's size.
    void volumeRows()
    {
        // In free-space mode the item's size is the free space, 3 MiB, and totalBytes is the whole
        // volume, 8 MiB.
        ProcessResult::Item freeSpace = item("E:\\", 3 << 20, "Completed");
        freeSpace.totalBytes = 8 << 20;
        FreeSpaceSummary page;
        page.ShowResults(process(1, false, {freeSpace}));
        QTreeWidget *tree = page.form()->EraseFreeSpaceTreeWidget;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(row(tree->topLevelItem(0)), (QStringList{"1.", "E:\\", "3.00 MB", "8.00 MB", "Completed"}));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Free Space"));

        // erasedBytes is not set here, yet the completed volume is expected to show its full 8.00
        // MB as erased.
        ProcessResult::Item volume = item("E:\\", 8 << 20, "Completed");
        volume.totalBytes = 8 << 20;
        ProcessResult::Item written = volume;
        // A volume that was cut short shows what was really written, 5 MiB of 8, and not its size.
        written.erasedBytes = 5 << 20;
        written.status = "Aborted";
        written.completed = false;
        // Copied from the aborted item, so the only difference is the missing byte count. The page
        // must print "-" and not a number.
        ProcessResult::Item unknown = written;
        unknown.erasedBytes = -1;
        page.ShowResults(process(3, false, {volume, written, unknown}));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Erased Size"));
        QCOMPARE(tree->headerItem()->text(3), QStringLiteral("Total Size"));
        QCOMPARE(row(tree->topLevelItem(0)), (QStringList{"1.", "E:\\", "8.00 MB", "8.00 MB", "Completed"}));
        QCOMPARE(row(tree->topLevelItem(1)), (QStringList{"2.", "E:\\", "5.00 MB", "8.00 MB", "Aborted"}));
        QCOMPARE(row(tree->topLevelItem(2)), (QStringList{"3.", "E:\\", "-", "8.00 MB", "Aborted"}));
        QCOMPARE(tree->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns and does not take ownership, so it can
        // live on the stack and the effect can be checked at once. The page drops its rows and
        // goes back to the free-space headings, although a whole volume was shown last.
        QCoreApplication::sendEvent(&page, &change);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Free Space"));
    }

    // The end of a process shows the result page of its category, with OK under it.
    void processCompletion_data()
    {
        QTest::addColumn<int>("category");
        // The object name of the one page that should be visible, or empty when the category has
        // no result page.
        QTest::addColumn<QString>("shown");
        QTest::newRow("files and folders") << 2 << "EraseFileFolderSummary";
        QTest::newRow("free space") << 1 << "FreeSpaceSummary";
        QTest::newRow("volume") << 3 << "FreeSpaceSummary";
        QTest::newRow("traces") << 0 << "TracesSummary";
        QTest::newRow("reports: nothing") << 5 << "";
    }
    void processCompletion()
    {
        QFETCH(int, category);
        QFETCH(QString, shown);
        KestrovaMain w;
        w.show();
        w.on_pushButton_EraseFilesFolders_2_clicked();
        // Set after the click, because the button's handler records a category of its own and
        // would overwrite this one.
        m_service->navigation().m_eraseCategory = category;
        m_service->navigation().m_currentPage = PageFilesFolders;
        w.OnProcessCompleted();
        EraseSummary *result = w.m_EraseSummary;
        QWidget *pages[] = {result->fileFolderSummary(), result->freeSpaceSummary(), result->tracesSummary()};
        // isVisibleTo() asks whether the page would show if the summary did, so it also works for
        // the reports row, where the summary is not put into the window. An empty name matches no
        // page, so all three must be hidden there.
        for (QWidget *p : pages)
            QCOMPARE(p->isVisibleTo(result), p->objectName() == shown);
        QCOMPARE(w.form()->pushButton_OK->geometry(), QRect(812, 502, 79, 24));
        QVERIFY(!w.form()->pushButton_OK->isHidden());
        QVERIFY(w.form()->pushButton_EraseNow->isHidden());
        // The page number is 6 for any result page, whichever of the three is inside, and 0 when
        // there is nothing to show.
        QCOMPARE(m_service->navigation().m_currentPage, shown.isEmpty() ? 0 : 6);
        // The summary is moved into the container only when it has a page to show, so its parent
        // tells whether it was put up.
        QCOMPARE(result->parentWidget() == w.form()->containerWidget, !shown.isEmpty());
    }
};

QTEST_MAIN(TestResultPages)
#include "tst_resultpages.moc"
