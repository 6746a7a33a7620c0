// The server goes away in the middle of a process: the process runs to its end, the user is
// told once (by the GUI thread), and after a restart the next process is recorded again.
#include "platform/LocalDatabaseServer.h"
#include "support_records.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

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
        const auto server = fixtureServer();
        QVERIFY(server);
        MessageLog log;
        DatabaseManager db;
        db.setMessageSink(log.sink());
        const QString dbName = uniqueDatabaseName("drop");
        QVERIFY(openDatabase(db, *server, dbName));
        const QString id = "Local" + db.UpdateNextProcessId();
        QVERIFY(db.InsertProcessInfo(id, 0, 0, 0, kTime, {}, 2, 1, {}, 1));
        RawConnection raw(*server, dbName);
        const auto others = raw.rows(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = '%1'"
                                                    " AND ID <> CONNECTION_ID()").arg(dbName));
        QCOMPARE(others.size(), 1);
        QVERIFY(raw.exec("KILL CONNECTION " + others.first().first()));
        QVERIFY(db.InsertFileData(id, "after", "C:\\after", "Completed", kTime, kTime, 1, {}));
        QVERIFY(db.UpdateProcessInfo(id, 1, 1, 0, kTime, "Completed", 0));
        QVERIFY(db.LoadFileData(id));
        QCOMPARE(db.fileDataRecords().size(), 1);
        QCOMPARE(log.count(), 0);
        raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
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
        db.setTlsOptions({});
        db.Connect(info->host, info->user, info->password, info->port);
        QCOMPARE(db.CreateDatabase("kvf_outage"), 1);

        bool finished = false;
        QThread *worker = QThread::create([&] {
            const QString id = "Local" + db.UpdateNextProcessId();
            db.InsertProcessInfo(id, 0, 0, 0, kTime, {}, 2, 1, {}, 1);
            db.InsertUserData(id, 0, 2, 0, {}, {}, "v", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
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
        QTest::qWait(200);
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

    // Nobody at the screen: the failure goes to the debug output, no box waits for a click.
    void unattendedRunShowsNoBox()
    {
        DatabaseManager db;
        db.setUnattended(true);
        db.Connect("127.0.0.1", "nobody", "x", 1);
        QVERIFY(db.UpdateNextProcessId().isEmpty());
        QVERIFY(!db.InsertProcessInfo("Local1", 0, 0, 0, kTime, {}, 2, 2, {}, 1));
        QTest::qWait(100);
        QVERIFY(databaseBoxes().isEmpty());
    }
};

QTEST_MAIN(TestRecordsOutage)
#include "tst_records_outage.moc"
