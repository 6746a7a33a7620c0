// The server goes away in the middle of a process: the process runs to its end, the user is
// told once (by the GUI thread), and after a restart the next process is recorded again.
#include "platform/LocalDatabaseServer.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <functional>

namespace {
const QString kTime = QStringLiteral("May 01, 2024  08:00:00");
constexpr int kBoxWaitMs = 30000;   // a loaded machine: the wait ends as soon as the box is there

QList<QMessageBox *> databaseBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QMessageBox *>(w); b && b->objectName() == "databaseMessageBox" && b->isVisible())
            boxes << b;
    return boxes;
}

void closeBoxes()
{
    for (QMessageBox *b : databaseBoxes())
        b->close();
    QCoreApplication::processEvents();
}

// Every call that talks to the server, on a process whose records were begun.
struct Operation {
    const char *name;
    std::function<bool(DatabaseManager &, const QString &id)> run;
};
const Operation kOperations[] = {
    {"UpdateNextProcessId", [](DatabaseManager &db, const QString &) { return !db.UpdateNextProcessId().isEmpty(); }},
    {"InsertProcessInfo", [](DatabaseManager &db, const QString &id) {
         return db.InsertProcessInfo(id, 1, 1, 0, kTime, kTime, 2, 1, "Completed", 0); }},
    {"InsertUserData", [](DatabaseManager &db, const QString &id) {
         UserDataValues v;
         v.m_processId = id;
         return db.InsertUserData(v); }},
    {"InsertUserInfo", [](DatabaseManager &db, const QString &) { return db.InsertUserInfo("u", "p"); }},
    {"UpdateDigitalSignature", [](DatabaseManager &db, const QString &id) { return db.UpdateDigitalSignature("d", id, "b"); }},
    {"InsertFileData", [](DatabaseManager &db, const QString &id) {
         return db.InsertFileData(id, "f", "C:\\f", "Completed", kTime, kTime, 1, {}); }},
    {"InsertDeletedData", [](DatabaseManager &db, const QString &id) {
         return db.InsertDeletedData(id, "E:\\", "Data", 1, 1, "Completed", kTime, kTime); }},
    {"InsertEraseVolume", [](DatabaseManager &db, const QString &id) {
         return db.InsertEraseVolume(id, "F:\\", "Completed", kTime, kTime, "USB", "NTFS", "1", "1"); }},
    {"UpdateProcessInfo", [](DatabaseManager &db, const QString &id) {
         return db.UpdateProcessInfo(id, 1, 1, 0, kTime, "Completed", 0); }},
    {"LoadProcessInfo", [](DatabaseManager &db, const QString &id) {
         return db.LoadProcessInfo(id) && !db.processInfoRecords().isEmpty(); }},
    {"LoadUserData", [](DatabaseManager &db, const QString &id) { return db.LoadUserData(id); }},
    {"LoadFileData", [](DatabaseManager &db, const QString &id) { return db.LoadFileData(id); }},
    {"LoadDeletedData", [](DatabaseManager &db, const QString &id) { return db.LoadDeletedData(id); }},
    {"LoadEraseVolume", [](DatabaseManager &db, const QString &id) { return db.LoadEraseVolume(id); }},
    {"ListProcesses", [](DatabaseManager &db, const QString &) {
         QList<ProcessListRow> rows;
         return db.ListProcesses(&rows) && rows.size() == 1; }},
    {"RenameFileDataProcessId", [](DatabaseManager &db, const QString &id) {
         return db.RenameFileDataProcessId(id, "777") && db.LoadProcessInfo("777") && !db.processInfoRecords().isEmpty(); }},
    {"CreateTables", [](DatabaseManager &db, const QString &) { return db.CreateTables() == 1; }},
};
} // namespace

class TestRecordsOutage : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void cleanupTestCase()
    {
        if (m_dir)
            platform::LocalDatabaseServer::stop(m_dir->path() + "/db");
    }

    // A dropped connection is re-established by the next write, which is not lost.
    void droppedConnectionIsReestablished()
    {
        ProcessDatabase p("drop");
        QVERIFY(p.ok());
        DatabaseManager &db = p.db;
        RawConnection raw(p.server, p.name);
        const QStringList others = otherConnections(raw, p.name);
        QCOMPARE(others.size(), 1);
        QVERIFY(raw.exec("KILL CONNECTION " + others.first()));
        QVERIFY(db.InsertFileData(p.id, "after", "C:\\after", "Completed", kTime, kTime, 1, {}));
        QVERIFY(db.UpdateProcessInfo(p.id, 1, 1, 0, kTime, "Completed", 0));
        QVERIFY(db.LoadFileData(p.id));
        QCOMPARE(db.fileDataRecords().size(), 1);
        QCOMPARE(p.log.count(), 0);
    }

    // Each call finds the connection gone and takes it up again, without a word to the user.
    void everyCallReconnects_data()
    {
        QTest::addColumn<int>("op");
        for (int i = 0; i < int(std::size(kOperations)); ++i)
            QTest::newRow(kOperations[i].name) << i;
    }
    void everyCallReconnects()
    {
        QFETCH(int, op);
        ProcessDatabase p("reconnect");
        QVERIFY(p.ok());
        RawConnection raw(p.server, p.name);
        const QStringList before = otherConnections(raw, p.name);
        QCOMPARE(before.size(), 1);
        QVERIFY(raw.exec("KILL CONNECTION " + before.first()));
        // The server reaps a killed connection on its own time: counted only once it is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!otherConnections(raw, p.name).contains(before.first()), kBoxWaitMs);
        QVERIFY(kOperations[op].run(p.db, p.id));
        QVERIFY(p.db.isConnected());
        const QStringList after = otherConnections(raw, p.name);
        QCOMPARE(after.size(), 1);
        QVERIFY(after != before);
        QCOMPARE(p.log.count(), 0);
    }

    void serverKilledDuringProcess()
    {
        m_dir = std::make_unique<QTemporaryDir>(recordsScratchDir() + "/outage-XXXXXX");
        QVERIFY(m_dir->isValid());
        const QString dataDir = m_dir->path() + "/db";
        QString error;
        auto info = platform::LocalDatabaseServer::ensureRunning(dataDir, 0, &error);
        QVERIFY2(info, qPrintable(error));
        QCOMPARE(info->host, QStringLiteral("127.0.0.1"));
        // it answers again when asked once more, without a second server
        auto again = platform::LocalDatabaseServer::ensureRunning(dataDir, 0, &error);
        QVERIFY(again);
        QCOMPARE(again->pid, info->pid);

        DatabaseManager db;   // default messages: boxes shown by the GUI thread
        db.setFinalUpdatePatience(2000);   // the server stays away: the final update gives up
        db.setTlsOptions({});
        db.Connect(info->host, info->user, info->password, info->port);
        QCOMPARE(db.CreateDatabase("kvf_outage"), 1);

        bool finished = false;
        QThread *worker = QThread::create([&] {
            const QString id = "Local" + db.UpdateNextProcessId();
            db.InsertProcessInfo(id, 0, 0, 0, kTime, {}, 2, 1, {}, 1);
            db.InsertUserData(UserDataValues{
                .m_processId = id,
                .m_wipingAlgorithm = 0,
                .m_verification = 2,
                .m_productId = 0,
                .m_emailId = {},
                .m_userId = {},
                .m_softwareVersion = "v",
                .m_macAddress = {},
                .m_domainProfile = {},
                .m_osName = {},
                .m_osVersion = {},
                .m_computerName = {},
                .m_digitalSignature = {},
                .m_erasurePerson = {},
                .m_validatorPerson = {},
                .m_erasureProcess = {},
                .m_departmentName = {},
                .m_departmentAddress = {},
                .m_manufacturer = {},
                .m_computerType = {},
                .m_digitalSignatureBase64 = {}});
            db.InsertFileData(id, "one", "C:\\one", "Completed", kTime, kTime, 1, {});
            QProcess::execute("kill", {"-9", QString::number(info->pid)});
            for (int i = 0; i < 50; ++i)
                db.InsertFileData(id, "more", "C:\\more", "Completed", kTime, kTime, 1, {});
            db.InsertEraseVolume(id, "F:\\", "Completed", kTime, kTime, "USB", "NTFS", "1", "1");
            db.InsertDeletedData(id, "E:\\", "Data", 1, 1, "Completed", kTime, kTime);
            db.UpdateProcessInfo(id, 51, 51, 0, kTime, "Completed", 0);
            db.UpdateDigitalSignature("d", id, "b");
            finished = true;
        });
        worker->start();
        QVERIFY(QTest::qWaitFor([&] { return worker->isFinished(); }, 60000));
        delete worker;
        QVERIFY(finished);
        QTRY_COMPARE_WITH_TIMEOUT(databaseBoxes().size(), 1, kBoxWaitMs);
        // The worker has ended: every message it posted to the GUI thread is handled now.
        QCoreApplication::processEvents();
        const auto boxes = databaseBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->thread(), qApp->thread());
        QCOMPARE(boxes.first()->windowTitle(), QStringLiteral("Invalid Database Configuration"));
        QVERIFY(boxes.first()->text().contains("Erasure details will not be saved in the database."));
        closeBoxes();

        // the next process while the server is still gone: told again, once
        const QString stale = db.UpdateNextProcessId();
        QVERIFY(stale.isEmpty());
        QVERIFY(!db.InsertProcessInfo("Local2", 0, 0, 0, kTime, {}, 2, 1, {}, 1));
        QTRY_COMPARE_WITH_TIMEOUT(databaseBoxes().size(), 1, kBoxWaitMs);
        closeBoxes();

        // the server is back: the next process is recorded
        info = platform::LocalDatabaseServer::ensureRunning(dataDir, info->port, &error);
        QVERIFY2(info, qPrintable(error));
        MessageLog log;
        db.setMessageSink(log.sink());
        const QString next = db.UpdateNextProcessId();
        QCOMPARE(next, QStringLiteral("2"));
        QVERIFY(db.InsertProcessInfo("Local" + next, 0, 0, 0, kTime, {}, 2, 1, {}, 1));
        QVERIFY(db.InsertFileData("Local" + next, "back", "C:\\back", "Completed", kTime, kTime, 1, {}));
        QVERIFY(db.UpdateProcessInfo("Local" + next, 1, 1, 0, kTime, "Completed", 0));
        QVERIFY(db.LoadFileData("Local" + next));
        QCOMPARE(db.fileDataRecords().size(), 1);
        QVERIFY(db.LoadFileData("Local1"));
        QCOMPARE(db.fileDataRecords().size(), 1);   // written before the server went away
        QCOMPARE(log.count(), 0);
        QVERIFY(platform::LocalDatabaseServer::stop(dataDir));
        QVERIFY(!platform::LocalDatabaseServer::running(dataDir));
    }

    // The server goes away before the final update and comes back while the run waits for
    // it: the process row is completed, not left half.
    void finalUpdateWaitsForTheServer()
    {
        QTemporaryDir dir(recordsScratchDir() + "/final-XXXXXX");
        QVERIFY(dir.isValid());
        const QString dataDir = dir.path() + "/db";
        QString error;
        auto info = platform::LocalDatabaseServer::ensureRunning(dataDir, 0, &error);
        QVERIFY2(info, qPrintable(error));
        MessageLog log;
        DatabaseManager db;
        db.setMessageSink(log.sink());
        db.setTlsOptions({});
        db.Connect(info->host, info->user, info->password, info->port);
        QCOMPARE(db.CreateDatabase("kvf_final"), 1);
        const QString id = "Local" + db.UpdateNextProcessId();
        QVERIFY(db.InsertProcessInfo(id, 0, 0, 0, kTime, {}, 2, 1, {}, 1));
        QVERIFY(db.InsertFileData(id, "one", "C:\\one", "Completed", kTime, kTime, 1, {}));
        const int port = info->port;
        QVERIFY(platform::LocalDatabaseServer::stop(dataDir));

        bool stored = false;
        QThread *worker = QThread::create([&] { stored = db.UpdateProcessInfo(id, 1, 1, 0, kTime, "Completed", 0); });
        worker->start();
        // The run waits: the final update is tried again until the server answers.
        QTRY_VERIFY_WITH_TIMEOUT(log.count() > 0, kBoxWaitMs);
        QVERIFY(worker->isRunning());
        info = platform::LocalDatabaseServer::ensureRunning(dataDir, port, &error);
        QVERIFY2(info, qPrintable(error));
        QVERIFY(QTest::qWaitFor([&] { return worker->isFinished(); }, 120000));
        delete worker;
        QVERIFY(stored);
        QVERIFY(db.processRecordsStored());
        RawConnection raw(TestServer{info->host, info->port, info->user, info->password}, "kvf_final");
        QCOMPARE(raw.rows("SELECT Status, SuccesfullErased FROM ProcessInfo WHERE ProcessID = '" + id + "'"),
                 (QList<QStringList>{{"Completed", "1"}}));
        QVERIFY(platform::LocalDatabaseServer::stop(dataDir));
    }

    // A run that ended without its final update (killed): its row keeps no status. The next
    // start that reaches the server marks it "Interrupted" with the counts of its item rows; a
    // row whose run still goes on (its session holds the run's lock) is left alone.
    void leftProcessMarkedInterrupted()
    {
        ProcessDatabase p("interrupted");
        QVERIFY(p.ok());
        QVERIFY(p.db.InsertFileData(p.id, "a", "C:\\a", "Completed", kTime, kTime, 1, {}));
        QVERIFY(p.db.InsertFileData(p.id, "b", "C:\\b", "Failed", kTime, kTime, 1, {}));
        QVERIFY(p.db.InsertDeletedData(p.id, "E:\\", "Data", 1, 1, "Completed", kTime, kTime));
        DatabaseManager running;
        QVERIFY(openDatabase(running, p.server, p.name));
        const QString goesOn = "Local" + running.UpdateNextProcessId();
        QVERIFY(running.InsertProcessInfo(goesOn, 0, 0, 0, kTime, {}, 2, 1, {}, 1));

        RawConnection raw(p.server, p.name);
        const auto statusOf = [&](const QString &id) {
            return raw.rows("SELECT COALESCE(Status, ''), TotalFiles, SuccesfullErased, FailedToErase FROM ProcessInfo"
                            " WHERE ProcessID = '" + id + "'").value(0);
        };
        {
            DatabaseManager start;   // both runs still go on
            QVERIFY(openDatabase(start, p.server, p.name));
        }
        QCOMPARE(statusOf(p.id).value(0), QString());
        QCOMPARE(statusOf(goesOn).value(0), QString());

        p.db.Disconnect();   // the run's session ends, as with kill -9
        QTRY_VERIFY_WITH_TIMEOUT(otherConnections(raw, p.name).size() == 1, kBoxWaitMs);   // only the one that goes on
        {
            DatabaseManager start;
            QVERIFY(openDatabase(start, p.server, p.name));
        }
        QCOMPARE(statusOf(p.id), (QStringList{"Interrupted", "3", "2", "1"}));
        QCOMPARE(statusOf(goesOn).value(0), QString());
        QVERIFY(running.UpdateProcessInfo(goesOn, 0, 0, 0, kTime, "Completed", 0));
    }

    // Nobody at the screen: the failure goes to the debug output, no box waits for a click.
    void unattendedRunShowsNoBox()
    {
        DatabaseManager db;
        db.setUnattended(true);
        // Told in the debug output (the test fails when the line does not come) ...
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid Database Configuration: "));
        db.Connect("127.0.0.1", "nobody", "x", 1);
        QVERIFY(db.UpdateNextProcessId().isEmpty());
        QVERIFY(!db.InsertProcessInfo("Local1", 0, 0, 0, kTime, {}, 2, 2, {}, 1));
        // ... and not as a box, neither at once nor posted for the GUI thread to show.
        QCoreApplication::processEvents();
        QVERIFY(databaseBoxes().isEmpty());
    }
};

QTEST_MAIN(TestRecordsOutage)
#include "tst_records_outage.moc"
