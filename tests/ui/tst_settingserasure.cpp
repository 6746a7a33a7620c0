// The Settings window and the erasure that follows it: the method and verification chosen are
// what the next erasure of a file runs (its passes, the process log, the database row), and a
// file put on the exclusion list in the window stays while the rest of its folder is erased.
// The real window driven by mouse input, the real worker thread, the test run's MariaDB server.
#include "ChooserDriver.h"
#include "FakeMachine.h"
#include "TestDatabase.h"
#include "ServiceLog.h"

#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "engine/DiskIO.h"
#include "app/ErasureMethods.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "ui/Setting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <utility>

namespace {

// Counts the transfers into the file erased.
struct TransferCount : DiskIoObserver {
    std::atomic<int> writes{0}, reads{0};
    void afterTransfer(bool write, uint64_t, const uint8_t *, uint64_t, bool ok) override
    {
        if (ok)
            ++(write ? writes : reads);
    }
};

void click(QWidget *w, const char *button)
{
    QTest::mouseClick(w->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// Opens the box's list with a click and clicks its item at row.
void choose(QWidget *w, const char *boxName, int row)
{
    auto *box = w->findChild<QComboBox *>(QLatin1String(boxName));
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 50);   // a release sooner is taken as the opening click's
    const QModelIndex item = list->model()->index(row, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(item).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), row);
}

} // namespace

class TestSettingsErasure : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    TestServer m_server;
    MessageLog m_dbMessages;
    DatabaseManager m_db;
    DatabaseManager *m_serviceDb = nullptr;
    QString m_processId;              // of the last process run

    QList<ErasureItem *> items() const
    {
        QList<ErasureItem *> list;
        for (ErasureItem *i = m_service->erasureList().m_eraseListHead; i; i = i->m_next)
            list << i;
        return list;
    }

    // One process of the list on its own thread, as the progress window runs it.
    void runProcess(DiskIoObserver *observer = nullptr)
    {
        auto *thread = new MainWipeThread;
        if (observer)
            thread->setDiskIoObserver(observer);
        thread->setProcessTotal(uint64_t(m_service->erasureList().m_totalItemBytes));
        QSignalSpy done(thread, &MainWipeThread::WipingComplete);
        thread->start();
        QVERIFY(done.wait(120000) || done.count() == 1);
        QVERIFY(thread->wait(30000));
        m_processId = internals(*thread).m_state.processId;
        delete thread;
    }

    void newList()
    {
        m_service->ClearErasureList();
        m_service->ClearSelectionLists();
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        m_service->navigation().m_eraseCategory = CategoryFilesFolders;
    }

private slots:
    void initTestCase()
    {
        auto server = fixtureServer();
        QVERIFY2(server, "the mariadb fixture did not write its settings");
        m_server = *server;
        m_machine.addDrive('D', "NTFS", "Data");
        m_machine.install();
        m_service = startServiceWithLog(m_machine, QStringLiteral("D:\\Logs"));
        m_db.setMessageSink(m_dbMessages.sink());
        QVERIFY(openDatabase(m_db, m_server, uniqueDatabaseName("settings")));
        m_serviceDb = std::exchange(m_service->m_database, &m_db);
        m_service->m_cloudConnected = 0;
        m_service->storedSettings().m_algorithmIndex = 17;   // "Zeroes", no verification
        m_service->storedSettings().m_verificationMode = 0;
    }

    void cleanupTestCase()
    {
        m_service->ClearErasureList();
        m_service->m_database = m_serviceDb;
    }

    void methodChosenInSettingsIsTheNextErasuresMethod()
    {
        constexpr int kArmy = 15;   // "US Army AR 380-19 (3 passes)"
        {
            Setting w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            choose(&w, "m_Algo_comboBox", kArmy);
            choose(&w, "m_Verification_comboBox", 1);
            click(&w, "ok_btn");
            QVERIFY(!w.isVisible());
        }
        m_machine.writeFile("D:\\Job\\report.docx", QByteArray(9000, 'r'));
        newList();
        QVERIFY(m_service->AddFileFolder(QStringLiteral("D:\\Job\\report.docx")));
        QCOMPARE(items().size(), 1);
        QCOMPARE(items()[0]->m_algorithm, kArmy);
        QCOMPARE(items()[0]->m_verification, 1);
        const qsizetype logMark = serviceLogLines(m_machine, m_service).size();

        TransferCount transfers;
        runProcess(&transfers);
        QCOMPARE(items()[0]->m_status, QStringLiteral("Completed"));
        QVERIFY(!m_machine.hostExists("D:\\Job\\report.docx"));
        QCOMPARE(transfers.writes.load(), methods::methodAt(kArmy)->passCount);
        QVERIFY(transfers.reads.load() > 0);   // the random verification read back

        const QString log = serviceLogLines(m_machine, m_service).mid(logMark).join(u'\n');
        QVERIFY2(log.contains("Algorithm : " + m_service->GetAlgorithmName(kArmy)), qPrintable(log));
        QVERIFY2(log.contains("Verification : " + m_service->GetVerificationName(1)), qPrintable(log));
        QVERIFY(m_db.LoadUserData(m_processId));
        QCOMPARE(labelledValue(m_db.userDataRecords(), "Wiping Algorithm"), QString::number(kArmy));
        QCOMPARE(labelledValue(m_db.userDataRecords(), "Verification"), QStringLiteral("1"));
    }

    // Added on the exclusion panel and the window closed with its close button, not OK: the
    // list as saved is the one the erasure keeps to.
    void excludedFileStaysWhileItsFolderIsErased()
    {
        m_machine.writeFile("D:\\Folder\\keep.txt", "keep me");
        m_machine.writeFile("D:\\Folder\\a.txt", QByteArray(700, 'a'));
        m_machine.writeFile("D:\\Folder\\sub\\b.txt", QByteArray(300, 'b'));
        {
            Setting w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            click(&w, "pushButton_IgnoreFileList");
            ChooserDriver pick(m_machine.host("D:\\Folder"), {"keep.txt"});
            click(&w, "AddBtn");
            QVERIFY2(pick.done(), qPrintable(pick.problem()));
            click(&w, "pushButton_close");
        }
        QCOMPARE(m_machine.readFile(m_machine.programDir() + "\\IgnoreFileList"), QByteArray("1|D:/Folder/keep.txt\r\n"));
        newList();
        QVERIFY(m_service->AddFileFolder(QStringLiteral("D:\\Folder")));
        runProcess();

        QCOMPARE(m_machine.readFile("D:\\Folder\\keep.txt"), QByteArray("keep me"));
        QVERIFY(!m_machine.hostExists("D:\\Folder\\a.txt"));
        QVERIFY(!m_machine.hostExists("D:\\Folder\\sub\\b.txt"));
        for (const ErasureItem *i : items()) {
            if (i->m_path.endsWith(QStringLiteral("keep.txt")))
                QCOMPARE(i->m_status, QStringLiteral("Ignored"));
            else if (i->m_path.endsWith(QStringLiteral(".txt")))
                QCOMPARE(i->m_status, QStringLiteral("Completed"));
            else
                QVERIFY2(i->m_status != QStringLiteral("Completed"), qPrintable(i->m_path));   // it holds the kept file
        }
        QVERIFY(m_db.LoadFileData(m_processId));
        bool recorded = false;
        for (const FileDataRecord &r : m_db.fileDataRecords())
            if (r.m_fileName == QLatin1String("keep.txt"))
                recorded = r.m_fileStatus == QLatin1String("Ignored");
        QVERIFY(recorded);
    }
};

QTEST_MAIN(TestSettingsErasure)
#include "tst_settingserasure.moc"
