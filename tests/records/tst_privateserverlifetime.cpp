// The private database server runs while program processes of the user use it: the last one
// that ends stops it, the next start starts it again, and a server the user configured is
// never stopped. Real program processes on a fake machine.
#include "FakeMachine.h"
#include "platform/LocalDatabaseServer.h"
#include "KvfProcess.h"
#include "TestDatabase.h"

#include <QTemporaryDir>
#include <QProcess>
#include <QTest>

namespace {
using Server = platform::LocalDatabaseServer;
constexpr int kRunMs = 600000;   // a first start also makes the server's system tables

// Drive D: with one file per task, and a task file for each.
void prepare(FakeMachine &m, const QStringList &tasks, const QString &registry = {})
{
    m.addDrive('D', "NTFS", "Data");
    m.setOption("autoAnswerMessageBoxMs", 50);
    m.setOption("privateDatabase", true);
    if (!registry.isEmpty())
        m.seedRegistry(registry);
    m.install();
    m.makeDir(m.programDir() + "\\KVLOGFILE");   // an interactive start would ask to make it
    for (const QString &task : tasks) {
        m.writeFile("D:\\" + task + ".txt", "LIFETIME-MARK " + task.toUtf8());
        m.writeFile(m.programDir() + "\\KVFTask\\" + task, ("D:\\" + task + ".txt\r\nTotalFiles=1\r\n").toUtf8());
    }
}

QString runTask(const FakeMachine &m, const QString &task)
{
    const KvfRun run = runKvf(m, {"$KVFST-" + task}, kRunMs);
    if (!run.finished || run.exitCode != 0 || m.hostExists("D:\\" + task + ".txt"))
        return QStringLiteral("task %1: finished %2, exit code %3\n%4").arg(task).arg(run.finished).arg(run.exitCode).arg(run.output);
    return {};
}
} // namespace

class TestPrivateServerLifetime : public QObject {
    Q_OBJECT
    QTemporaryDir m_data{recordsScratchDir() + "/lifetime-XXXXXX"};

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));   // the programs' too
    }
    void cleanupTestCase() { Server::stop(Server::defaultDataDir()); }

    // An interactive instance keeps the server while a scheduled run comes and goes; killed, it
    // leaves the server to the next process, which stops it when it ends; the next run starts
    // it again. Every process's records are kept.
    void lastProgramProcessStopsTheServer()
    {
        FakeMachine m;
        prepare(m, {"One", "Two", "Three"});
        const QString dir = Server::defaultDataDir();
        QVERIFY(!Server::running(dir));

        QProcess window;
        QVERIFY(startKvf(&window, m, {}));
        QTRY_VERIFY_WITH_TIMEOUT(Server::running(dir), kRunMs);
        const qint64 server = Server::running(dir)->pid;
        QString failed = runTask(m, "One");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(Server::running(dir));
        QCOMPARE(Server::running(dir)->pid, server);
        QCOMPARE(window.state(), QProcess::Running);
        window.kill();
        QVERIFY(window.waitForFinished(30000));
        QVERIFY(Server::running(dir));

        failed = runTask(m, "Two");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(!Server::running(dir));
        failed = runTask(m, "Three");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(!Server::running(dir));

        QString error;
        const auto info = Server::ensureRunning(dir, 0, &error);
        QVERIFY2(info, qPrintable(error));
        RawConnection db({info->host, info->port, info->user, info->password}, "KestrovaFileDB");
        QVERIFY2(db.ok(), qPrintable(db.error()));
        QCOMPARE(db.rows("SELECT Status FROM ProcessInfo"), (QList<QStringList>{{"Completed"}, {"Completed"}, {"Completed"}}));
        QVERIFY(Server::stop(dir));
    }

    // With a server of the user's own the program neither uses nor stops the private one, and
    // the user's server keeps running.
    void ownServerIsNeverStopped()
    {
        const auto own = fixtureServer();
        QVERIFY(own);
        const QString database = uniqueDatabaseName("ownserver");
        const QString registry = QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n"
                                                "\"DataBase Host Id\"=\"%1\"\n\"DataBase UserName\"=\"%2\"\n"
                                                "\"DataBase Password\"=\"%3\"\n\"DataBase Name\"=\"%4\"\n"
                                                "\"DataBase Port No\"=dword:%5\n")
                                     .arg(own->host, own->user, own->password, database)
                                     .arg(own->port, 8, 16, QChar(u'0'));
        FakeMachine m;
        prepare(m, {"Own"}, registry);
        QString error;
        const auto privateServer = Server::ensureRunning(Server::defaultDataDir(), 0, &error);
        QVERIFY2(privateServer, qPrintable(error));

        const QString failed = runTask(m, "Own");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(Server::running(Server::defaultDataDir()));
        QCOMPARE(Server::running(Server::defaultDataDir())->pid, privateServer->pid);
        RawConnection db(*own, database);
        QVERIFY2(db.ok(), qPrintable(db.error()));
        QCOMPARE(db.rows("SELECT Status FROM ProcessInfo"), (QList<QStringList>{{"Completed"}}));
        QVERIFY(Server::stop(Server::defaultDataDir()));
    }
};

QTEST_GUILESS_MAIN(TestPrivateServerLifetime)
#include "tst_privateserverlifetime.moc"
