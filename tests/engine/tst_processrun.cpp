// Whole erasure processes on the real worker thread, recorded in the test MariaDB server.
#include "FakeMachine.h"
#include "ServiceLog.h"
#include "CloudEnvelopeOpener.h"
#include "CloudTestInstallation.h"
#include "DropboxTestService.h"
#include "HttpsTestPeer.h"
#include "RenamedPrograms.h"
#include "TestDatabase.h"
#include "app/CloudDriveKind.h"
#include "app/DriveList.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/Navigation.h"
#include "app/LaunchDispatch.h"
#include "app/SettingsLocations.h"
#include "app/DropboxAccount.h"
#include "cloud/CloudInstallation.h"
#include "cloud/DropboxAccess.h"
#include "cloud/KestrovaCloudService.h"
#include "engine/DiskIO.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/ShellFolders.h"
#include "platform/WinPath.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <utility>

namespace fs = platform::fs;
namespace wp = platform::winpath;

namespace {

// Stops the process at the first write into the file whose item path ends with `stopAt`.
struct StopAtFile : DiskIoObserver {
    // Must point at the running thread before its first write; afterTransfer goes through it to
    // the item in work. It is looked at only once stopAt is set, so an observer left with both
    // defaults does nothing.
    MainWipeThread *thread = nullptr;
    QString stopAt;
    // Runs after each transfer and reacts to writes alone, whatever their offset, length or
    // result. It only sets the shared stop flag, so the write just made stays in the file and the
    // worker notices the request on its own. Later writes to the same file would merely set the
    // flag again.
    void afterTransfer(bool write, uint64_t, const uint8_t *, uint64_t, bool) override
    {
        // The order of the tests matters: stopAt is checked before the thread pointer is followed,
        // and the current item is checked for null before its path is read. The match is by
        // ending, so "stop.bin" also fits "D:\P\stop.bin".
        if (write && !stopAt.isEmpty() && internals(*thread).m_currentItem &&
            internals(*thread).m_currentItem->m_path.endsWith(stopAt))
            KestrovaFileEraser::getInstance()->m_stopRequested = true;
    }
};

// The records inside one posted envelope (the test installation's key).
QJsonObject openEnvelope(const QByteArray &body)
{
    // The key comes from a default Installation, and trustPeer seeds the service from the same
    // defaults with only the CA file changed, so both sides agree on it. A body that does not open
    // to a JSON object gives an empty object, which the callers' size checks then reject.
    const cloudpeer::Opened opened = cloudpeer::openEnvelope(body, cloudtest::Installation().envelopeKey);
    return QJsonDocument::fromJson(opened.document).object();
}

// Makes the service accept the peer's certificate by seeding the installation values with its CA
// file. A null peer seeds an empty path, which is how the tests take that trust back. A failed
// check leaves only this helper; the calling test runs on.
void trustPeer(const HttpsTestPeer *peer)
{
    cloudtest::Installation values;
    values.caFile = peer ? peer->caFile() : QString();
    QVERIFY(cloudtest::seedInstallation(values));
}

// Reads from the records held by the last LoadProcessInfo on this connection, so that call has to
// come first. Without it the value would belong to whichever process was loaded before.
QString processValue(const DatabaseManager &db, const QString &label)
{
    return labelledValue(db.processInfoRecords(), label);
}

} // namespace

class TestProcessRun : public QObject {
    Q_OBJECT

    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    TestServer m_server;
    MessageLog m_dbMessages;
    // Serves both sides: initTestCase hands its address to the service, so the rows a process
    // writes and the rows the tests load go through this one object.
    DatabaseManager m_db;
    DatabaseManager *m_serviceDb = nullptr;   // the service's own, put back at the end
    // How many lines the service log held when the current test began. The log keeps growing
    // across the tests, and logLines cuts off this many from its front.
    qsizetype m_logMark = 0;
    engine::ProcessState m_state;   // of the last process run
    LastProcess m_last;             // the finished process its thread handed over

    QStringList logLines() const { return serviceLogLines(m_machine, m_service).mid(m_logMark); }

    // Walks the service's linked list from its head into an indexable list. The pointers are
    // borrowed, not copies, so the results must not be used after the erasure list is cleared; a
    // test that clears it has to call this again.
    QList<ErasureItem *> items() const
    {
        QList<ErasureItem *> list;
        for (ErasureItem *i = m_service->erasureList().m_eraseListHead; i; i = i->m_next)
            list << i;
        return list;
    }

    // Counts the process rows in the database. A listing that fails gives -1, which cannot be
    // mistaken for the 0 of an empty table.
    int processCount()
    {
        QList<ProcessListRow> rows;
        return m_db.ListProcesses(&rows) ? int(rows.size()) : -1;
    }

    // Runs one process on its own thread the way the progress window does and waits for its end.
    void runProcess(MainWipeThread *thread, QSignalSpy *starts = nullptr)
    {
        // The total comes from the list as it stands now, so the items must have been added before
        // this call, and it has to reach the thread before start.
        thread->setProcessTotal(uint64_t(m_service->erasureList().m_totalItemBytes));
        // Both spies are connected before start. A process with an empty list can end almost at
        // once, and its signals would be lost on a spy made later.
        QSignalSpy done(thread, &MainWipeThread::WipingComplete);
        QSignalSpy finished(thread, &MainWipeThread::ProcessFinished);
        thread->start(QThread::HighestPriority);
        // wait reports only a signal that arrives while it is waiting. If the process was already
        // done, the wait gives false although the spy holds the signal, and the count accepts that
        // case.
        QVERIFY(done.wait(120000) || done.count() == 1);
        QVERIFY(thread->wait(30000));   // run returns right after WipingComplete
        QCOMPARE(done.count(), 1);
        QCOMPARE(finished.count(), 1);
        // The state is copied only after the thread has ended, so the worker no longer writes to
        // it, and before the callers delete the thread. Their later checks use this copy and the
        // list the thread handed over with its signal.
        m_state = internals(*thread).m_state;
        m_last = finished.first().first().value<LastProcess>();
        if (starts)
            QVERIFY(starts->count() > 0);
    }

private slots:
    // Builds the machine first, then the service that runs on it, then swaps in the test database.
    // The drives have to exist before the service starts, since its log directory lies on D:. The
    // values set at the end hold for the whole class, except where a test changes one and puts it
    // back.
    void initTestCase()
    {
        auto server = fixtureServer();
        QVERIFY2(server, "the mariadb fixture did not write its settings");
        m_server = *server;
        m_machine.addDrive('D', "NTFS", "Data");
        m_machine.addDrive('E', "NTFS", "Archive");
        FakeMachine::Drive named;   // a machine volume named like a cloud drive
        named.letter = 'F';
        named.label = QStringLiteral("Dropbox");
        // The free-space row of cloudRoutingByEntry really fills this volume, so the quota is kept
        // to half a megabyte to bound what that run has to write.
        named.quota = 512 * 1024;
        m_machine.addDrive(named);
        m_machine.setElevated(true);
        m_machine.install();
        m_service = startServiceWithLog(m_machine, QStringLiteral("D:\\Logs"));
        // Without a log file every later check on logLines would compare against nothing, so the
        // class stops here instead.
        QVERIFY(!m_service->processLog().m_logFilePath.isEmpty());
        m_db.setMessageSink(m_dbMessages.sink());
        // Each run gets a database name of its own, so process numbers and rows left by another
        // run cannot mix with those counted here.
        QVERIFY(openDatabase(m_db, m_server, uniqueDatabaseName("run")));
        // From here on the service records into the test's connection. The previous pointer is
        // kept, because cleanupTestCase has to give it back.
        m_serviceDb = std::exchange(m_service->m_database, &m_db);
        // Processes run without the cloud unless a test switches it on. init does not reset this
        // flag, so the tests that set it to 1 return it to 0 themselves.
        m_service->m_cloudConnected = 0;
        // The statuses and log lines expected throughout the class are written for this language
        // index; another one could change the texts compared.
        m_service->storedSettings().m_languageIndex = 0;
        m_service->storedSettings().m_algorithmIndex = 17;
        m_service->storedSettings().m_verificationMode = 0;
    }

    // Qt Test calls this before each test function and again before each data row, so a row starts
    // with an empty list, no exclusions and no stop request. The selected volume label, the drive
    // list and the cloud flag are not covered; a test that changes those restores them itself.
    void init()
    {
        m_service->ClearErasureList();
        m_service->exclusionList().m_exclusionList.clear();
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        m_service->navigation().m_eraseCategory = CategoryFilesFolders;
        m_service->m_stopRequested = false;
        // The mark must be zero while the log is measured, because logLines subtracts it. With an
        // old mark of 40 and 55 lines in the log, the size would come out as 15, and the test
        // would then see 40 lines of its predecessors.
        m_logMark = 0;
        m_logMark = logLines().size();
    }

    void cleanupTestCase()
    {
        m_service->ClearErasureList();
        // The service must stop pointing at m_db before this test object, and m_db with it, is
        // destroyed.
        m_service->m_database = m_serviceDb;
    }

    // Completed, ignored, failed, a completed folder, a stopped file and one that is never reached.
    void oneItemPerOutcome()
    {
        // The files differ in length, so a size recorded for the wrong item shows up in the
        // comparisons below: 5000, 3, 19, 700, 300, 4096 and 9 bytes.
        m_machine.writeFile("D:\\P\\done.txt", QByteArray(5000, 'd'));
        m_machine.writeFile("D:\\Keep\\skip.txt", "abc");
        m_machine.writeFile("D:\\P\\fails.txt", "gone before the run");
        m_machine.writeFile("D:\\Tree\\a.txt", QByteArray(700, 'a'));
        m_machine.writeFile("D:\\Tree\\b.txt", QByteArray(300, 'b'));
        m_machine.writeFile("D:\\P\\stop.bin", QByteArray(4096, 's'));
        m_machine.writeFile("D:\\P\\later.txt", "untouched");
        // Listed in other spellings: the items and rows carry one clean form.
        for (const char *p : {"D:\\P\\.\\done.txt", "D:\\Keep\\skip.txt", "D:/P/fails.txt", "D:\\Tree",
                              "D:\\Tree\\..\\P\\stop.bin", "D:\\P\\later.txt"})
            QVERIFY(m_service->AddFileFolder(QString::fromLatin1(p)));
        // Set after the items were listed, so it is the process that has to honour it and not the
        // adding. The entry names the folder, and skip.txt is kept because it lies inside.
        m_service->exclusionList().m_exclusionList = {QStringLiteral("D:\\Keep")};
        QVERIFY(fs::deleteFile("D:\\P\\fails.txt"));   // listed, then vanished
        // Six paths were added, but this covers eight items: listing D:\Tree also put its two
        // files in front of the folder itself.
        for (ErasureItem *i : items())
            i->m_algorithm = 12;   // three passes: a stop lands inside the file's only chunk

        m_service->m_stopRequested = true;   // left over from an earlier process
        // The flag is set just before so that the check after this line proves that constructing
        // the thread clears it. A request left standing would otherwise stop the new process
        // before its first item.
        auto *thread = new MainWipeThread;
        QVERIFY(!m_service->m_stopRequested);
        // Lives on the stack and is used from the worker, so it has to outlive the thread.
        // runProcess waits for the thread's end and the thread is deleted before this function
        // returns.
        StopAtFile stopper;
        stopper.thread = thread;
        stopper.stopAt = QStringLiteral("stop.bin");
        thread->setDiskIoObserver(&stopper);
        QSignalSpy starts(thread, &MainWipeThread::WipingStart);
        QSignalSpy progress(thread, &MainWipeThread::WipingStatus);
        runProcess(thread, &starts);
        delete thread;

        // What an item in the list should hold afterwards. These are not the sizes of the database
        // rows: the ignored file's item reads 0 while its row has 3, and the vanished file's item
        // keeps the 19 bytes measured at listing while its row has 0.
        struct Expect { const char *path; const char *status; int64_t size; };
        const QList<Expect> expected{
            {"D:\\P\\done.txt", "Completed", 5000},
            {"D:\\Keep\\skip.txt", "Ignored", 0},
            {"D:\\P\\fails.txt", "Failed", 19},
            {"D:\\Tree\\a.txt", "Completed", 700},
            {"D:\\Tree\\b.txt", "Completed", 300},
            {"D:\\Tree", "Completed", 0},
            {"D:\\P\\stop.bin", "Aborted", 4096},
            {"D:\\P\\later.txt", "", 9},
        };
        const QList<ErasureItem *> list = items();
        // Guards the loop below, which uses one index for the list, the expectations and the
        // finished items.
        QCOMPARE(list.size(), expected.size());
        // The list stays as the process left it, its tail the append point; the finished process
        // holds the same items, in order, for the result pages.
        QCOMPARE(m_service->erasureList().m_eraseListTail, list.last());
        QCOMPARE(m_last.items.size(), list.size());
        for (int i = 0; i < list.size(); ++i) {
            QCOMPARE(list[i]->m_path, QString::fromLatin1(expected[i].path));
            QCOMPARE(list[i]->m_status, QString::fromLatin1(expected[i].status));
            QCOMPARE(m_last.items[i].path, list[i]->m_path);
            QCOMPARE(m_last.items[i].status, list[i]->m_status);
            // The folder's own size is left out of the comparison; only its status and path are
            // fixed here.
            if (QByteArray(expected[i].path) != "D:\\Tree")
                QCOMPARE(list[i]->m_size, expected[i].size);
        }
        // Eight items less later.txt makes seven; the ignored and the vanished file are started
        // like the others.
        QCOMPARE(starts.count(), 7);   // never for the item after the stop
        QVERIFY(progress.count() >= 3);
        // The two files of D:\Tree, the folder itself and done.txt make four. The other three are
        // the ignored, the vanished and the stopped item: whatever is handled without being
        // completed counts as failed, so the two numbers add up to the seven starts.
        QCOMPARE(m_state.succeeded, 4);
        QCOMPARE(m_state.failed, 3);
        QCOMPARE(m_last.erasedCount(), 4);
        QCOMPARE(m_last.failedCount(), 3);
        QCOMPARE(m_last.outcome(), LastProcess::Outcome::Stopped);
        QVERIFY(m_service->m_stopRequested);   // the result page clears it

        // Files: erased ones gone, the rest where they were.
        for (const char *p : {"D:\\P\\done.txt", "D:\\Tree\\a.txt", "D:\\Tree\\b.txt", "D:\\Tree"})
            QVERIFY2(!m_machine.hostExists(QString::fromLatin1(p)), p);
        QCOMPARE(m_machine.readFile("D:\\Keep\\skip.txt"), QByteArray("abc"));
        QCOMPARE(m_machine.readFile("D:\\P\\later.txt"), QByteArray("untouched"));
        // Only the length is compared. The stop came after a write into this file, so its old
        // content can no longer be expected, but it must be neither shortened nor removed.
        QCOMPARE(m_machine.readFile("D:\\P\\stop.bin").size(), 4096);
        // The stopped file is still under its old name on the disk, so its rename can only be
        // found among the pending ones: "stop" turned round gives "pots". The results are
        // collected with "or" because other renames may be pending as well.
        bool renameRecorded = false;
        for (const fs::PendingRename &p : fs::pendingRenames())
            renameRecorded |= wp::equals(p.from, "D:\\P\\stop.bin") && wp::equals(p.to, "D:\\P\\pots.bin");
        QVERIFY(renameRecorded);

        // One row per handled item; rows carry the item's final path.
        const QString id = m_state.processId;
        // "Local" has five characters, so the length check demands something after it; the bare
        // prefix would not tell one process from another.
        QVERIFY2(id.startsWith(QStringLiteral("Local")) && id.size() > 5, qPrintable(id));
        QVERIFY(m_db.LoadFileData(id));
        struct Row { const char *name, *path, *status, *size; };
        // later.txt has no line here, since an item that was not reached gets no row. Sizes are
        // text as the table returns them, and a null size means that it is not compared.
        const QList<Row> rows{
            {"done.txt", "D:\\P\\done.txt", "Completed", "5000"},
            {"skip.txt", "D:\\Keep\\skip.txt", "Ignored", "3"},
            {"fails.txt", "D:\\P\\fails.txt", "Failed", "0"},
            {"a.txt", "D:\\Tree\\a.txt", "Completed", "700"},
            {"b.txt", "D:\\Tree\\b.txt", "Completed", "300"},
            {"Tree", "D:\\Tree", "Completed", nullptr},
            {"stop.bin", "D:\\P\\stop.bin", "Aborted", "4096"},
        };
        const QList<FileDataRecord> &stored = m_db.fileDataRecords();
        QCOMPARE(stored.size(), rows.size());
        // The rows are looked up by name, so the test does not depend on the order in which the
        // database returns them. The count checked before rules out extra rows, and the found flag
        // catches an absent one.
        for (const Row &r : rows) {
            bool found = false;
            for (const FileDataRecord &f : stored) {
                if (f.m_fileName != QLatin1String(r.name))
                    continue;
                found = true;
                QCOMPARE(f.m_filePath, QString::fromLatin1(r.path));
                QCOMPARE(f.m_fileStatus, QString::fromLatin1(r.status));
                if (r.size)
                    QCOMPARE(f.m_fileSize, QString::fromLatin1(r.size));
                QVERIFY(!f.m_fileStartTime.isEmpty() && !f.m_fileEndTime.isEmpty());
            }
            QVERIFY2(found, r.name);
        }
        QVERIFY(m_db.LoadProcessInfo(id));
        // A stop decides the status of the whole process, even though four of its items were
        // completed.
        QCOMPARE(processValue(m_db, "Status"), QStringLiteral("Aborted"));
        // The label is looked up by its text, so its spelling has to stay in step with the one the
        // process records carry.
        QCOMPARE(processValue(m_db, "Succesfull Erased"), QStringLiteral("4"));
        QCOMPARE(processValue(m_db, "Failed To Erase"), QStringLiteral("3"));

        const QStringList log = logLines();
        const QString all = log.join('\n');
        QCOMPARE(log.value(0), QStringLiteral("Start Erasing Process"));
        QVERIFY(all.contains(QStringLiteral("Algorithm : ")));
        // A file kept by a readable exclusion list is logged with the failure wording although its
        // status is "Ignored". unreadableExclusionList expects a different line with a reason.
        QVERIFY(all.contains(QStringLiteral("File Name: D:\\Keep\\skip.txt | Erasing Failed")));
        QVERIFY(all.contains(QStringLiteral("D:\\P\\fails.txt | Erasing Failed")));
        QCOMPARE(log.last(), QStringLiteral("End Erasing Process"));
        QVERIFY(!all.contains(QStringLiteral("later.txt")));
    }

    // An exclusion list that exists but cannot be read keeps everything: the log says so, and
    // every item it keeps reads "Ignored" with that reason, in its row as well.
    void unreadableExclusionList()
    {
        const QString list = m_machine.programDir() + "\\IgnoreFileList";
        m_machine.makeDir(list);   // there, but no file that can be read
        // Loaded only after the folder stands in the list's place, so the service meets the
        // unreadable list here. The items are added afterwards and no exclusion is set by hand.
        m_service->LoadIgnoreFileList();
        m_machine.writeFile("D:\\U\\one.txt", "kept one");
        m_machine.writeFile("D:\\UF\\two.txt", "kept two");
        QVERIFY(m_service->AddFileFolder(QStringLiteral("D:\\U\\one.txt")));
        QVERIFY(m_service->AddFileFolder(QStringLiteral("D:\\UF")));
        auto *thread = new MainWipeThread;
        runProcess(thread);
        delete thread;
        // Undone right after the run and before the checks, so that a failed check does not leave
        // later tests with a service that keeps everything. Removing the folder is not enough; the
        // list has to be loaded again for the service to notice.
        QVERIFY(QDir(m_machine.host(list)).removeRecursively());
        m_service->LoadIgnoreFileList();

        QCOMPARE(m_machine.readFile("D:\\U\\one.txt"), QByteArray("kept one"));
        QCOMPARE(m_machine.readFile("D:\\UF\\two.txt"), QByteArray("kept two"));
        const QList<ErasureItem *> list3 = items();
        // Two paths were added, but D:\UF brings its file two.txt along as an item of its own,
        // which makes three. The database must hold the same number of rows.
        QCOMPARE(list3.size(), 3);
        for (const ErasureItem *i : list3)
            QCOMPARE(i->m_status, QStringLiteral("Ignored"));
        const QString reason = QStringLiteral("the exclusion list cannot be read");
        QVERIFY(m_db.LoadFileData(m_state.processId));
        QCOMPARE(m_db.fileDataRecords().size(), 3);
        for (const FileDataRecord &r : m_db.fileDataRecords()) {
            QCOMPARE(r.m_fileStatus, QStringLiteral("Ignored"));
            QVERIFY2(r.m_error.contains(reason), qPrintable(r.m_error));
        }
        const QStringList log = logLines();
        const QString all = log.join('\n');
        QVERIFY2(all.contains("Exclusion list " + list + " exists but cannot be read"), qPrintable(all));
        for (const char *p : {"File Name: D:\\U\\one.txt | Ignored | ", "File Name: D:\\UF\\two.txt | Ignored | ",
                              "Folder Name: D:\\UF | Ignored | "})
            QVERIFY2(all.contains(QLatin1String(p) + reason), qPrintable(all));
    }

    // Empty folder items that the erasure leaves alone on purpose (a folder the system keeps, an
    // excluded one) are not removed by the run's clean-up of emptied folders either.
    void keptEmptyFoldersStay()
    {
        const QString desktop = platform::shell::writableLocation(QStandardPaths::DesktopLocation);
        QVERIFY(!desktop.isEmpty());
        m_machine.makeDir(desktop);
        // Makes sure the desktop really is an empty folder. With something in it, it would survive
        // for that reason alone, and the test would say nothing about the clean-up.
        QVERIFY(MainWipeThread::IsFolderEmpty(desktop));
        m_machine.makeDir("D:\\ExEmpty");
        m_machine.makeDir("D:\\GoEmpty");
        for (const QString &p : {desktop, QStringLiteral("D:\\ExEmpty"), QStringLiteral("D:\\GoEmpty")})
            QVERIFY(m_service->AddFileFolder(p));
        m_service->exclusionList().m_exclusionList = {QStringLiteral("D:\\ExEmpty")};
        auto *thread = new MainWipeThread;
        runProcess(thread);
        delete thread;

        const QList<ErasureItem *> list = items();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0]->m_status, QStringLiteral("Failed"));
        QCOMPARE(list[1]->m_status, QStringLiteral("Ignored"));
        // The third folder is the counterpart: it is empty like the other two and does get
        // removed, so the run demonstrably removes emptied folders and the first two were spared
        // by the rules for them. The indexes follow the order of adding.
        QCOMPARE(list[2]->m_status, QStringLiteral("Completed"));
        QVERIFY(fs::isDir(desktop));
        QVERIFY(fs::isDir("D:\\ExEmpty"));
        QVERIFY(!fs::exists("D:\\GoEmpty"));
    }

    // A listed folder's files are items of their own before the folder: one whose erasure fails
    // is tried and logged once, not again by the folder's walk; the folder stays, not erased.
    void failingFileInFolderTriedOnce()
    {
        // Refuses a write by its length alone: "failing" has seven bytes and "fine" has four, so
        // bad.txt cannot be overwritten while ok.txt passes. Reads go through. Changing either
        // text changes which file fails.
        struct FailSevenByteWrites : DiskIoObserver {
            bool beforeTransfer(bool write, uint64_t, uint64_t length) override { return !(write && length == 7); }
        } observer;
        m_machine.writeFile("D:\\Once\\ok.txt", "fine");
        m_machine.writeFile("D:\\Once\\bad.txt", "failing");
        QVERIFY(m_service->AddFileFolder("D:\\Once"));
        auto *thread = new MainWipeThread;
        // The observer is a local object, so the thread has to be finished and deleted before this
        // function returns.
        thread->setDiskIoObserver(&observer);
        runProcess(thread);
        delete thread;

        QCOMPARE(m_machine.readFile("D:\\Once\\bad.txt"), QByteArray("failing"));
        QVERIFY(!m_machine.hostExists("D:\\Once\\ok.txt"));
        const QString all = logLines().join(QLatin1Char(10));
        // Counts the file's own failure line. A second attempt from the folder's walk would log it
        // again and make this 2. The folder's failure is a separate line, checked next.
        QCOMPARE(all.count("bad.txt | Erasing Failed | the passes"), 1);
        QVERIFY2(all.contains("Folder Name: D:\\Once | Erasing Failed"), qPrintable(all));
    }

    // The process ID the cloud hands out, or a local one when its answer is no success.
    void cloudProcessId_data()
    {
        // The reply is what the peer answers to the first request of the process. The last column
        // is the connection state the process should end with: only a usable number keeps it at 1.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("processId");   // "" = a local one
        QTest::addColumn<int>("connected");
        QTest::newRow("accepted") << QByteArray("Success|4711") << "4711" << 1;
        QTest::newRow("empty answer") << QByteArray("") << "" << 0;
        QTest::newRow("refused") << QByteArray("Failed: unknown user") << "" << 0;
    }
    void cloudProcessId()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, processId);
        QFETCH(int, connected);
        HttpsTestPeer peer;
        QVERIFY(peer.start());
        peer.queueReplies({reply});
        trustPeer(&peer);
        m_service->storedSettings().m_cloudApiUrl = peer.baseUrl();
        // Offers the cloud to the process. Whether it stayed connected after the answer is read
        // from the process's own state, not from this flag.
        m_service->m_cloudConnected = 1;
        m_machine.writeFile("D:\\C\\sent.txt", QByteArray(2048, 'c'));
        QVERIFY(m_service->AddFileFolder(QStringLiteral("D:\\C\\sent.txt")));

        auto *thread = new MainWipeThread;
        runProcess(thread);
        delete thread;
        // Trust and connection are taken back before the first check, so a failing row does not
        // leave the following tests talking to a peer that is gone.
        trustPeer(nullptr);
        const bool wasConnected = m_state.cloudConnected;
        m_service->m_cloudConnected = 0;

        QCOMPARE(int(wasConnected), connected);
        QCOMPARE(m_last.cloudConnected, wasConnected);
        if (processId.isEmpty())
            QVERIFY2(m_state.processId.startsWith(QStringLiteral("Local")), qPrintable(m_state.processId));
        else
            QCOMPARE(m_state.processId, processId);
        const QList<HttpsTestPeer::Request> requests = peer.requests();
        QVERIFY(!requests.isEmpty());
        // The request that asks for the process ID has to come first, because later records carry
        // the number it returns.
        QVERIFY(requests.first().path.endsWith(QStringLiteral("KestrovaFileInitialData")));
        if (!connected) {
            QCOMPARE(requests.size(), 1);   // nothing else of this process goes to the cloud
            return;
        }
        // The loop skips requests of other kinds, so it would pass without having checked anything
        // if no file record had been sent. This flag turns that case into a failure.
        bool fileRecordSent = false;
        for (const HttpsTestPeer::Request &r : requests) {
            if (!r.path.endsWith(QStringLiteral("KestrovaFileLiveData")))
                continue;
            const QJsonArray files = openEnvelope(r.body).value("EraseFileData").toArray();
            QCOMPARE(files.size(), 1);
            const QJsonObject rec = files.first().toObject();
            QCOMPARE(rec.value("FileName").toString(), QStringLiteral("sent.txt"));
            // The types count too: toString gives an empty text for a JSON number, and toInt gives
            // 0 for a JSON text. So the status has to travel as text, and the size and the process
            // ID as numbers.
            QCOMPARE(rec.value("Status").toString(), QStringLiteral("0"));
            // The cloud record does not carry bytes: the file has 2048 of them and 2048 / 1024 =
            // 2. The local rows in oneItemPerOutcome hold byte counts.
            QCOMPARE(rec.value("FileSize").toInt(), 2);
            QCOMPARE(rec.value("ProcessID").toInt(), 4711);
            fileRecordSent = true;
        }
        QVERIFY(fileRecordSent);
    }

    // A "Success" without a process number gives the process no cloud ID: each process gets a
    // local one, and two such processes never write into each other's rows.
    void cloudSuccessWithoutNumber_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no bar") << QByteArray("Success");
        QTest::newRow("nothing after the bar") << QByteArray("Success|");
        QTest::newRow("no digits") << QByteArray("Success|xabc");
        // Digits are present here but do not follow the bar directly; the number must not be
        // picked out from behind the letter.
        QTest::newRow("a letter before the number") << QByteArray("Success|x4711");
    }
    void cloudSuccessWithoutNumber()
    {
        QFETCH(QByteArray, reply);
        HttpsTestPeer peer;
        QVERIFY(peer.start());
        // A standing reply rather than a queued one, since two processes ask within one row and
        // both have to get the same answer.
        peer.setDefaultReply(reply);
        trustPeer(&peer);
        m_service->storedSettings().m_cloudApiUrl = peer.baseUrl();
        QStringList ids;
        QList<int> connected;
        // init runs once per row, not once per process, so the list is cleared here. Otherwise the
        // second process would take first.txt along and its row count below would be 2. The cloud
        // flag is also set anew, so the second process asks whatever the first one left.
        for (const char *name : {"first.txt", "second.txt"}) {
            m_service->ClearErasureList();
            m_service->m_cloudConnected = 1;
            const QString path = QStringLiteral("D:\\W\\") + QLatin1String(name);
            m_machine.writeFile(path, QByteArray(100, 'w'));
            QVERIFY(m_service->AddFileFolder(path));
            auto *thread = new MainWipeThread;
            runProcess(thread);
            delete thread;
            connected << int(m_state.cloudConnected);
            ids << m_state.processId;
        }
        trustPeer(nullptr);
        m_service->m_cloudConnected = 0;
        QVERIFY2(ids[0] != ids[1], qPrintable(ids.join(' ')));
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(ids[i].startsWith(QStringLiteral("Local")), qPrintable(ids[i]));
            QVERIFY(m_db.LoadFileData(ids[i]));
            // One row for each ID shows that the processes stayed apart. Under a shared ID both
            // files would be loaded together.
            QCOMPARE(m_db.fileDataRecords().size(), 1);
            QCOMPARE(m_db.fileDataRecords().first().m_fileName, QString::fromLatin1(i ? "second.txt" : "first.txt"));
            QVERIFY(m_db.LoadProcessInfo(ids[i]));
            QCOMPARE(processValue(m_db, "Status"), QStringLiteral("Completed"));
            QCOMPARE(processValue(m_db, "Send Data"), QStringLiteral("0"));
        }
        QCOMPARE(connected, (QList<int>{0, 0}));   // nothing more of these processes goes out
    }

    // A cloud-drive volume that could not be erased records no erased sectors, whatever an
    // earlier volume process of the program run left in the sector texts.
    void cloudDriveVolumeRecordsNothingErased()
    {
        m_service->navigation().m_eraseCategory = CategoryVolume;
        m_service->navigation().m_selectedVolumeLabel = QStringLiteral("ann@gmail.com - Google Drive (O:)");
        DriveRecord account;
        account.m_root = QStringLiteral("O:\\");
        account.m_label = m_service->navigation().m_selectedVolumeLabel;
        account.m_cloud = CloudDrive::GoogleDrive;
        // A copy of the whole list, because the account is appended by hand and init would not
        // take it out again.
        const QList<DriveRecord> drivesBefore = m_service->driveList().m_drives;
        m_service->driveList().m_drives.append(account);
        QVERIFY(m_service->AddErasureItem(QStringLiteral("Erase Volume"), std::nullopt, QStringLiteral("O:\\"), 4096,
                                          ErasureItem::KindVolume, 0));
        auto *thread = new MainWipeThread;
        // Planted before the start, in the place where an earlier volume's figures would stand.
        // Were they not reset during the run, the row would report 1953 erased sectors for a drive
        // on which nothing was erased; the last check wants "0".
        internals(*thread).m_state.totalSectorsText = QStringLiteral("1953");   // left by an erased E:
        internals(*thread).m_state.erasedSectorsText = QStringLiteral("1953");
        runProcess(thread);
        delete thread;
        m_service->navigation().m_selectedVolumeLabel.clear();
        m_service->driveList().m_drives = drivesBefore;
        QCOMPARE(items().first()->m_status, QStringLiteral("Failed"));
        QVERIFY(!m_last.volumeEraseCompleted());
        QVERIFY(m_db.LoadEraseVolume(m_state.processId));
        QCOMPARE(m_db.eraseVolumeRecords().size(), 1);
        QCOMPARE(m_db.eraseVolumeRecords().first().m_status, QStringLiteral("Failed"));
        QCOMPARE(m_db.eraseVolumeRecords().first().m_totalErasedSector, QStringLiteral("0"));
    }

    // An item goes to a cloud eraser by the kind of its drive list entry, never by a label: a
    // machine volume named "Dropbox" is filled as a volume; a OneDrive account is erased in its
    // folder (fillers gone, emptied as a whole); a whole Dropbox account without the app key's
    // sign-in touches nothing of its folder.
    void cloudRoutingByEntry_data()
    {
        // Each row targets one root but checks the folders of both accounts, so it also shows that
        // the drives not chosen were left alone. Category 1 lists a free-space item and 3 a volume
        // item.
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("oneDriveLeft");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<qint64>("erasedBytes");   // the free-space row's; -1: not looked at
        const QStringList mine{"mine.txt"};
        QTest::newRow("volume named Dropbox, free space") << "F:\\" << 1 << "Completed" << mine << "" << qint64(-1);
        // The expected bytes equal the 64 KiB given as the item's size in the test, so the fill
        // has to cover the announced space exactly.
        QTest::newRow("OneDrive free space") << "O:\\" << 1 << "Completed" << mine << "" << qint64(64 * 1024);
        QTest::newRow("OneDrive whole account") << "O:\\" << 3 << "Completed" << QStringList{} << "" << qint64(-1);
        QTest::newRow("Dropbox whole account, no app key") << "Z:\\" << 3 << "Failed" << mine
                                                           << "Dropbox: carol@example.test - Dropbox | Erasing failed | "
                                                              "signing in failed: no Dropbox app key is configured"
                                                           << qint64(-1);
    }
    void cloudRoutingByEntry()
    {
        QFETCH(QString, root);
        QFETCH(int, category);
        QFETCH(QString, status);
        QFETCH(QStringList, oneDriveLeft);
        QFETCH(QString, logged);
        QFETCH(qint64, erasedBytes);
        const QString oneDrive = QStringLiteral("C:\\Users\\alice\\OneDrive");
        const QString dropbox = QStringLiteral("C:\\Users\\alice\\Dropbox");
        m_machine.seedRegistry(
            "[HKEY_CURRENT_USER\\Software\\Microsoft\\OneDrive\\Accounts\\Personal]\n"
            "\"UserEmail\"=\"ann@home.example\"\n\"UserFolder\"=\"C:\\\\Users\\\\alice\\\\OneDrive\"\n");
        m_machine.writeFile(oneDrive + "\\mine.txt", "mine");
        m_machine.writeFile(dropbox + "\\keep.txt", "keep");
        m_machine.writeFile("C:\\Users\\alice\\AppData\\Local\\Dropbox\\info.json",
                            R"({"personal": {"path": "C:\\Users\\alice\\Dropbox", "email": "carol@example.test"}})");
        // The registry entry and info.json describe the two accounts, and both have to be in place
        // before this call for the entries under O: and Z: to be found.
        m_service->RefreshDriveList();
        m_service->navigation().m_eraseCategory = category;
        // Points into the service's drive list, so it is used before anything rebuilds that list.
        // The label is taken over from the entry rather than written out here.
        const DriveRecord *entry = clouddrive::entryOf(m_service->driveList().m_drives, root);
        QVERIFY(entry);
        m_service->navigation().m_selectedVolumeLabel = entry->m_label;
        // F: is a volume of the machine and its free space can be asked for. The account drives
        // get a fixed small size, which also bounds the fill.
        const int64_t size = root == u"F:\\" ? m_service->GetDriveSpace(root) : 64 * 1024;
        QVERIFY(m_service->AddErasureItem(category == 1 ? QStringLiteral("Unused Space") : QStringLiteral("Erase Volume"),
                                          std::nullopt, root, size,
                                          category == 1 ? ErasureItem::KindFreeSpace : ErasureItem::KindVolume, 0));
        auto *thread = new MainWipeThread;
        runProcess(thread);
        delete thread;
        m_service->navigation().m_selectedVolumeLabel.clear();
        QCOMPARE(items().first()->m_status, status);
        if (erasedBytes >= 0)
            QCOMPARE(items().first()->m_erasedBytes, erasedBytes);
        QStringList left;
        for (const fs::DirEntry &e : fs::listDirectory(oneDrive))
            left << e.name;
        QCOMPARE(left, oneDriveLeft);
        QCOMPARE(m_machine.readFile(dropbox + "\\keep.txt"), QByteArray("keep"));
        // The fillers' names begin with this prefix. The OneDrive folder needs no such search,
        // since its complete listing was compared just before.
        for (const QString &folder : {QStringLiteral("F:\\"), dropbox})
            for (const fs::DirEntry &e : fs::listDirectory(folder))
                QVERIFY2(!e.name.startsWith(QStringLiteral("$$VELQ")), qPrintable(folder + e.name));
        const QString log = logLines().join(u'\n');
        if (logged.isEmpty())
            QVERIFY2(!log.contains(QStringLiteral("Erasing failed")), qPrintable(log));
        else
            QVERIFY2(log.contains(logged), qPrintable(log));
        // The next row writes mine.txt again, and no later test should find this account's folder
        // filled.
        QDir(m_machine.host(oneDrive)).removeRecursively();
    }

    // A Dropbox free-space erasure ends the Dropbox client and its updater before it fills the
    // folder (programs of other names stay, also one started with the name), and its log says
    // that the fill stayed in the local folder.
    void dropboxFreeSpaceStopsTheClient_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("client");
        QTest::newRow("client running") << true << "The Dropbox client was stopped; it is not started again";
        QTest::newRow("client not running") << false << "The Dropbox client was not running";
    }
    void dropboxFreeSpaceStopsTheClient()
    {
        QFETCH(bool, running);
        QFETCH(QString, client);
        const QString folder = QStringLiteral("C:\\Users\\alice\\Dropbox");
        m_machine.writeFile(folder + "\\keep.txt", "keep");
        m_machine.writeFile("C:\\Users\\alice\\AppData\\Local\\Dropbox\\info.json",
                            R"({"personal": {"path": "C:\\Users\\alice\\Dropbox", "email": "carol@example.test"}})");
        RenamedPrograms programs(m_machine.dir() + "/clients");
        // Two groups: programs under the exact names the erasure has to end, and near misses it
        // has to leave running. The first stays empty in the row without a client, and the loop
        // over it then checks nothing.
        QList<QProcess *> clients, others;
        if (running)
            for (const char *name : {"dropbox", "DropboxUpdate"})
                clients << programs.start("/bin/sleep", QString("client/") + name, {"600"});
        // One program's name merely starts with "dropbox". The other is a shell that has the word
        // only among its arguments and waits for input, so a search through whole command lines
        // would wrongly hit it.
        others << programs.start("/bin/sleep", "near/dropboxd", {"600"})
               << programs.start("/bin/sh", "near/sh", {"-c", "read line", "dropbox"});
        QVERIFY(!clients.contains(nullptr) && !others.contains(nullptr));

        m_service->RefreshDriveList();
        const DriveRecord *entry = clouddrive::entryOf(m_service->driveList().m_drives, "Z:\\");
        QVERIFY(entry && entry->m_cloud == CloudDrive::Dropbox);
        m_service->navigation().m_eraseCategory = CategoryFreeSpace;
        m_service->navigation().m_selectedVolumeLabel = entry->m_label;
        QVERIFY(m_service->AddErasureItem(QStringLiteral("Unused Space"), std::nullopt, "Z:\\", 64 * 1024,
                                          ErasureItem::KindFreeSpace, 0));
        auto *thread = new MainWipeThread;
        runProcess(thread);
        delete thread;
        m_service->navigation().m_selectedVolumeLabel.clear();

        QCOMPARE(items().first()->m_status, QStringLiteral("Completed"));
        for (QProcess *p : clients)
            QVERIFY2(RenamedPrograms::ends(p), qPrintable(p->program()));
        for (QProcess *p : others)
            QVERIFY2(RenamedPrograms::alive(p->processId()), qPrintable(p->program()));
        QCOMPARE(m_machine.readFile(folder + "\\keep.txt"), QByteArray("keep"));
        const QString log = logLines().join(u'\n');
        QVERIFY2(log.contains("Dropbox: carol@example.test - Dropbox | " + client), qPrintable(log));
        QVERIFY2(log.contains("Dropbox: carol@example.test - Dropbox | Free space filled and cleared in the local folder only: the Dropbox client is not "
                                      "running, so nothing of it reached the account"),
                 qPrintable(log));
    }

    // A whole Dropbox account against the stand-in: signed in through the browser, only when the
    // account reached is the entry's own are its top-level entries deleted (never /PC or the
    // cache) and the local copies zeroed and removed, "PC" kept; another account ends "Failed"
    // with nothing deleted anywhere.
    void dropboxWholeAccount_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("status");
        QTest::newRow("the entry's account") << "Carol@Example.test" << "Completed";
        QTest::newRow("another account") << "mallory@example.test" << "Failed";
    }
    void dropboxWholeAccount()
    {
        QFETCH(QString, reached);
        QFETCH(QString, status);
        HttpsTestPeer peer;
        QVERIFY(peer.start());
        dropboxtest::FakeDropbox service;
        service.email = reached;
        // What the account holds at its top level. /PCB is not among it and exists only in the
        // local folder set up below.
        service.root = QStringList{"/Docs", "/PC", "/.dropbox.cache", "/remote-only.txt"};
        service.checksBeforeDone = 0;
        peer.setHandler([&service](const HttpsTestPeer::Request &r) { return service.handle(r); });
        trustPeer(&peer);
        platform::Settings installation(CloudInstallation::keyPath());
        installation.setValue("DropboxAppKey", QString(dropboxtest::kAppKey));
        const QString host = QStringLiteral("127.0.0.1:%1").arg(peer.port());
        installation.setValue("DropboxAuthHost", host);
        installation.setValue("DropboxApiHost", host);
        installation.setValue("DropboxLoopbackPort", dropboxtest::freePort());
        dropboxtest::Browser browser;
        // Replaces the opener for the whole program, so the sign-in goes to the simulated browser.
        // It is taken out again after the run.
        dropbox::setUrlOpener(dropboxtest::browserFor(service, browser, {}, "code-1"));

        const QString folder = QStringLiteral("C:\\Users\\alice\\Dropbox");
        // Earlier tests leave keep.txt in this folder. The deletions expected below name each
        // entry, so the folder has to start out with the content written here only.
        QDir(m_machine.host(folder)).removeRecursively();
        const QByteArray secret(200000, 's');
        m_machine.writeFile(folder + "\\Docs\\a.txt", secret);
        m_machine.writeFile(folder + "\\PC\\Desktop\\b.txt", "backed up");
        // Its name begins with "PC" but is a different folder. Comparing by the beginning alone
        // would keep it; the test demands that it be deleted.
        m_machine.writeFile(folder + "\\PCB\\c.txt", "c");
        m_machine.writeFile("C:\\Users\\alice\\AppData\\Local\\Dropbox\\info.json",
                            R"({"personal": {"path": "C:\\Users\\alice\\Dropbox", "email": "carol@example.test"}})");
        m_service->RefreshDriveList();
        const DriveRecord *entry = clouddrive::entryOf(m_service->driveList().m_drives, "Z:\\");
        QVERIFY(entry && entry->m_cloud == CloudDrive::Dropbox);
        m_service->navigation().m_eraseCategory = CategoryVolume;
        m_service->navigation().m_selectedVolumeLabel = entry->m_label;
        QVERIFY(m_service->AddErasureItem(QStringLiteral("Erase Volume"), std::nullopt, "Z:\\", 8192,
                                          ErasureItem::KindVolume, 0));
        // Zeroed in place before any removal: the file's bytes are looked at when the account's
        // deletion arrives.
        QByteArray contentAtDeletion;
        // Takes the place of the first handler and looks at the local file before the service
        // answers the deletion. Only the first batch is looked at, since the copy is no longer
        // empty after that.
        peer.setHandler([&](const HttpsTestPeer::Request &r) {
            if (r.route == "/2/files/delete_batch" && contentAtDeletion.isEmpty())
                contentAtDeletion = m_machine.readFile(folder + "\\Docs\\a.txt");
            return service.handle(r);
        });
        RenamedPrograms programs(m_machine.dir() + "/clients");
        QProcess *client = programs.start("/bin/sleep", "client/dropbox", {"600"});
        QVERIFY(client);
        auto *thread = new MainWipeThread;
        runProcess(thread);
        delete thread;
        // The browser works on a thread of its own, which has to be finished before the results of
        // the sign-in are looked at.
        QVERIFY(browser.thread && browser.thread->wait(60000));
        // The client is ended only once the account reached is the drive's own.
        if (status == u"Completed")
            QVERIFY(RenamedPrograms::ends(client));
        else
            QVERIFY(RenamedPrograms::alive(client->processId()));
        // The opener, the app key, the selected label and the account address outlive this test,
        // and init resets none of them. The row without an app key in cloudRoutingByEntry relies
        // on the key being absent.
        dropbox::setUrlOpener({});
        installation.remove("DropboxAppKey");
        m_service->navigation().m_selectedVolumeLabel.clear();
        SetDropboxAccountAddress({});
        QCOMPARE(items().first()->m_status, status);
        QMutexLocker l(&service.lock);
        if (status == u"Completed") {
            // One batch that joins both sides: /remote-only.txt exists only in the account and
            // /PCB only in the local folder, while /Docs is in both. /PC and the cache appear in
            // neither the batch nor the losses checked next.
            QCOMPARE(service.batches, (QList<QStringList>{{"/Docs", "/PCB", "/remote-only.txt"}}));
            QCOMPARE(service.root, (QStringList{"/PC", "/.dropbox.cache"}));
            // The full length of 200000 zero bytes: the file had been overwritten in place but
            // neither cut short nor removed when the deletion request came in.
            QCOMPARE(contentAtDeletion, QByteArray(secret.size(), '\0'));
            QCOMPARE(m_machine.readFile(folder + "\\PC\\Desktop\\b.txt"), QByteArray("backed up"));
            QVERIFY(!m_machine.hostExists(folder + "\\Docs"));
            QVERIFY(!m_machine.hostExists(folder + "\\PCB"));
        } else {
            QVERIFY(service.batches.isEmpty() && service.singles.isEmpty());
            QCOMPARE(m_machine.readFile(folder + "\\Docs\\a.txt"), secret);
            QVERIFY2(logLines().join(u'\n').contains("signed in to mallory@example.test, not to this drive's account"),
                     qPrintable(logLines().join(u'\n')));
        }
        // Holds for both rows: the access is given back after a refused account too.
        QVERIFY(service.revoked);
        for (const fs::DirEntry &e : fs::listDirectory(folder))
            QVERIFY2(!e.name.startsWith(QStringLiteral("$$VELQ")), qPrintable(e.name));
    }

    // Only a drive letter names a volume: a volume item whose path begins with anything else
    // opens no disk (a digit once gave the code of physical disk 111) and fails.
    void volumePathWithoutLetterOpensNoDisk()
    {
        const QString image = m_machine.dir() + QStringLiteral("/disk111.img");
        {
            // The block closes the file, so its whole content is on the disk before the image is
            // attached.
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(QByteArray(1 << 20, char(0x77))) == (1 << 20));
        }
        m_machine.setDisk(111, image);
        m_service->navigation().m_eraseCategory = CategoryVolume;
        QVERIFY(m_service->AddErasureItem(QStringLiteral("Erase Volume"), std::nullopt, QStringLiteral("0:\\"), 1 << 20,
                                          ErasureItem::KindVolume, 0));
        auto *thread = new MainWipeThread;
        runProcess(thread);
        delete thread;
        QFile f(image);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The image is compared in full, so a write anywhere in the megabyte would show.
        QCOMPARE(f.readAll(), QByteArray(1 << 20, char(0x77)));
        QCOMPARE(items().first()->m_status, QStringLiteral("Failed"));
    }

    // Nothing to erase: the process ends at once and leaves no open process row behind.
    void emptyList()
    {
        // Compared with the count afterwards instead of a fixed number, because earlier tests have
        // left their process rows in the same database.
        const int before = processCount();
        auto *thread = new MainWipeThread;
        runProcess(thread);
        delete thread;
        QCOMPARE(processCount(), before);
        // The start line is the only one: a process without items does not log the end line that
        // oneItemPerOutcome finds.
        QCOMPARE(logLines(), QStringList{QStringLiteral("Start Erasing Process")});
    }

    // Without its work buffer a process erases nothing and reports nothing erased.
    void bufferNotAllocated()
    {
        m_machine.writeFile("D:\\N\\kept.txt", "still here");
        QVERIFY(m_service->AddFileFolder(QStringLiteral("D:\\N\\kept.txt")));
        const int before = processCount();
        auto *thread = new MainWipeThread;
        // 2 to the power of 62 bytes are 4 EiB, more than any machine can provide, so the
        // allocation fails for certain and without using up memory.
        thread->setBufferSizes(uint64_t(1) << 62, uint64_t(1) << 62);
        runProcess(thread);
        delete thread;
        QCOMPARE(m_machine.readFile("D:\\N\\kept.txt"), QByteArray("still here"));
        // The empty status is that of an item that was not handled, as for later.txt in
        // oneItemPerOutcome. It is neither failed nor ignored, and no process row is added either.
        QCOMPARE(items().first()->m_status, QString());
        QCOMPARE(m_state.succeeded, 0);
        QVERIFY(m_last.buffersUnavailable && !m_last.started);
        QCOMPARE(processCount(), before);
        QVERIFY(logLines().join('\n').contains(QStringLiteral("work buffer could not be allocated")));
    }

    // The outcome records of volume items, for both volume processes.
    void volumeOutcomes_data()
    {
        // A result of 1 means completed. With 0 the stop flag decides: set, the item is "Aborted",
        // otherwise "Failed". The erased bytes stay 4096 in the three unused-space rows, since
        // what was covered counts even if the run did not finish.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("erased");     // unused space: erased bytes of the row
        QTest::addColumn<bool>("completedFlag");
        QTest::addColumn<bool>("abortedFlag");
        // The bytes the filler files really covered, not the free space measured before.
        QTest::newRow("unused space completed") << 1 << 1 << false << "Completed" << "4096" << true << false;
        QTest::newRow("unused space stopped") << 1 << 0 << true << "Aborted" << "4096" << false << true;
        QTest::newRow("unused space failed") << 1 << 0 << false << "Failed" << "4096" << false << false;
        QTest::newRow("volume completed") << 3 << 1 << false << "Completed" << "" << true << false;
        QTest::newRow("volume stopped") << 3 << 0 << true << "Aborted" << "" << false << true;
        QTest::newRow("volume failed") << 3 << 0 << false << "Failed" << "" << false << false;
    }
    void volumeOutcomes()
    {
        QFETCH(int, category);
        QFETCH(int, result);
        QFETCH(bool, stop);
        QFETCH(QString, status);
        QFETCH(QString, erased);
        QFETCH(bool, completedFlag);
        QFETCH(bool, abortedFlag);
        m_service->navigation().m_eraseCategory = category;
        // This thread is not started. Its state is filled in by hand as it would stand at the end
        // of an item, and the recording step is called directly on the test's own thread.
        MainWipeThread thread;
        QString number;
        QVERIFY(!m_db.UpdateNextProcessId(&number).isEmpty());
        internals(thread).m_state.processId = QStringLiteral("Local") + number;
        // The process row is written first, and databaseRecord then tells the thread that it
        // exists, so the outcome has a process to be recorded under.
        QVERIFY(m_db.InsertProcessInfo(internals(thread).m_state.processId, 0, 0, 0, QStringLiteral("x"), QString(), category, 1,
                                       QString(), 1));
        internals(thread).m_state.databaseRecord = true;
        // A list of one item on the stack. The thread keeps only its address, and the item is
        // declared after the thread, so nothing may touch that pointer once the test has ended.
        ErasureItem item;
        item.m_path = QStringLiteral("E:\\");
        item.m_size = 1000000;
        item.m_kind = category == 1 ? ErasureItem::KindFreeSpace : ErasureItem::KindVolume;
        internals(thread).m_currentItem = &item;
        internals(thread).m_fillerBytes = 4096;
        internals(thread).m_byteCounter = 777;
        internals(thread).m_state.itemStartTime = QStringLiteral("01-02-2024 | 10:00:00  ");
        internals(thread).m_state.volumeFileSystem = QStringLiteral("NTFS");
        internals(thread).m_state.totalSectorsText = QStringLiteral("1953");
        internals(thread).m_state.erasedSectorsText = QStringLiteral("1953");
        m_service->m_stopRequested = stop;
        internals(thread).m_state.cloudConnected = true;   // the cloud record is collected beside the row

        internals(thread).RecordItemOutcome(category == 1 ? MainWipeThread::OutcomeUnusedSpace : MainWipeThread::OutcomeVolume,
                                 result);
        // Cleared before the checks, because a failed one would leave the function with the
        // request still set.
        m_service->m_stopRequested = false;

        QCOMPARE(item.m_status, status);
        LastProcess finished;
        finished.category = category;
        finished.items = erasurelist::finishedItems(&item);
        // Despite their names, both answers are expected for either category: the completed
        // unused-space row gives true here, and the stopped volume gives true for the next one.
        QCOMPARE(finished.volumeEraseCompleted(), completedFlag);
        QCOMPARE(finished.freeSpaceAborted(), abortedFlag);
        // Exactly one counter moves, by one. As the successes equal the result, a stopped item is
        // counted among the failed ones.
        QCOMPARE(internals(thread).m_state.succeeded + internals(thread).m_state.failed, 1);
        QCOMPARE(internals(thread).m_state.succeeded, result);
        const QString logged = logLines().join('\n');
        if (category == 1) {
            QVERIFY(m_db.LoadDeletedData(internals(thread).m_state.processId));
            QCOMPARE(m_db.deletedDataRecords().size(), 1);
            const DeletedDataRecord &row = m_db.deletedDataRecords().first();
            QCOMPARE(row.m_driveLetter, QStringLiteral("E:\\"));
            QCOMPARE(row.m_status, status);
            QCOMPARE(row.m_totalUnusedSpace, QStringLiteral("1000000"));
            QCOMPARE(row.m_erasedUnusedSpace, erased);
            // The record collected for the cloud has to agree with the database row. It holds a
            // number where the row holds text, so it is converted before comparing.
            const Json::Value &record = internals(thread).m_state.cloudRecords["EraseDeletedData"][0];
            QCOMPARE(QString::number(record["ErasedUnusedSpace"].asUInt64()), erased);
            QVERIFY(logged.contains(QStringLiteral(
                "Drive Letter: E:\\ | Total Unused Space = 1000000 | Erased Unused Space = 4096")));
        } else {
            QVERIFY(m_db.LoadEraseVolume(internals(thread).m_state.processId));
            QCOMPARE(m_db.eraseVolumeRecords().size(), 1);
            const EraseVolumeRecord &row = m_db.eraseVolumeRecords().first();
            // The volume table holds the bare letter, unlike the unused-space table above, which
            // holds the root "E:\".
            QCOMPARE(row.m_driveLetter, QStringLiteral("E"));
            QCOMPARE(row.m_status, status);
            QCOMPARE(row.m_fileSystem, QStringLiteral("NTFS"));
            QCOMPARE(row.m_totalSector, QStringLiteral("1953"));
            QVERIFY(logged.contains(QStringLiteral(
                "Drive Letter: E:\\ | Total Unused Space = 1000000 | Erased Unused Space = 777")));
        }
    }
};

QTEST_GUILESS_MAIN(TestProcessRun)
#include "tst_processrun.moc"
