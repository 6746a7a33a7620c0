// The user's private database server: started and configured when no server is set, a
// server that the user configured is kept.
#include "FakeMachine.h"
#include "platform/LocalDatabaseServer.h"
#include "platform/ProtectedData.h"
#include "platform/Settings.h"
#include "TestDatabase.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <atomic>
#include <csignal>

namespace {
// The tests fill and read this key through Settings and hand the same key to
// configureUserSettings, so both sides look at the same values.
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure");

using Info = platform::LocalDatabaseServer::Info;

TestServer asTestServer(const Info &i)
{
    return {i.host, i.port, i.user, i.password};
}

// Stops the servers of a test also when one of its checks fails.
struct StopOnExit {
    QStringList dirs;
    // A failed QVERIFY returns from the test at once, so the stop calls at its end are not
    // reached, but this destructor still runs. The tests declare the guard after their
    // QTemporaryDir, so it is destroyed first and the servers are stopped before their folders are
    // removed. After a passing test it calls stop a second time for the same folders and ignores
    // the result.
    ~StopOnExit()
    {
        for (const QString &d : dirs)
            platform::LocalDatabaseServer::stop(d);
    }
};

enum class LeftOver { LongPath, InterruptedInstall, ForeignPidFile, KilledServer };

// A port that is free now, below the range of outgoing connections where possible.
int freePort()
{
    for (int i = 0; i < 200; ++i) {
        // bounded(10000) excludes its upper end, so p lies between 20000 and 29999. The probe
        // closes when it leaves the loop body, which frees the port again for the server under
        // test. After 200 ports that could not be opened the result is 0, which the caller has to
        // check.
        const int p = 20000 + int(QRandomGenerator::global()->bounded(10000));
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, quint16(p)))
            return p;
    }
    return 0;
}

enum class Starter { Program, Script };
} // namespace
// Makes the enum storable in a QVariant, which QTest::addColumn and QFETCH need. The macro has to
// stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(LeftOver)
Q_DECLARE_METATYPE(Starter)

class TestLocalDatabaseServer : public QObject {
    Q_OBJECT
    QTemporaryDir m_data{recordsScratchDir() + "/xdg-XXXXXX"};

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        // Has to happen before the first server call, because it moves the default data folder
        // into the scratch folder. The next check proves that it worked; without it the tests
        // would start and stop the server in the real data folder of whoever runs them.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        QVERIFY(platform::LocalDatabaseServer::defaultDataDir().startsWith(m_data.path()));
    }
    // privateServerIsStartedAndStored leaves its server running in the default folder, so it is
    // stopped here, before m_data is destroyed together with the test object.
    void cleanupTestCase() { platform::LocalDatabaseServer::stop(platform::LocalDatabaseServer::defaultDataDir()); }

    void ownServerIsKept()
    {
        FakeMachine machine;
        machine.install();
        platform::Settings s(kKey);
        s.setValue("DataBase Host Id", "db.example.com");
        s.setValue("DataBase UserName", "me");
        s.setValue("DataBase Password", platform::secrets::protect("pw"));
        s.setValue("DataBase Port No", 3307);
        QVERIFY(platform::LocalDatabaseServer::configureUserSettings(kKey));
        QCOMPARE(s.value("DataBase Host Id").toString(), QStringLiteral("db.example.com"));
        QCOMPARE(s.value("DataBase Port No").toInt(), 3307);
        // Qt Test runs the slots in the order of their declaration. This check needs the default
        // folder to have no server yet, so the test has to stay before
        // privateServerIsStartedAndStored.
        QVERIFY(!platform::LocalDatabaseServer::running(platform::LocalDatabaseServer::defaultDataDir()));
    }

    void privateServerIsStartedAndStored()
    {
        FakeMachine machine;
        machine.install();
        platform::Settings s(kKey);
        // Only a port is set and no host, which has to count as no server configured. The check
        // for port > 1 below then shows that this value was replaced.
        s.setValue("DataBase Port No", 1);                     // the first-run values
        QString error;
        QVERIFY2(platform::LocalDatabaseServer::configureUserSettings(kKey, &error), qPrintable(error));
        QCOMPARE(s.value("DataBase Host Id").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(s.value("DataBase Name").toString(), QStringLiteral("KestrovaFileDB"));
        const int port = s.value("DataBase Port No").toInt();
        QVERIFY(port > 1);
        const QString stored = s.value("DataBase Password").toString();
        // The password is stored in protected form, so it has to go through unprotect before it
        // can be used to connect.
        QVERIFY(platform::secrets::isProtected(stored));
        QString password;
        QVERIFY(platform::secrets::unprotect(stored, &password));

        DatabaseManager db;
        db.setTlsOptions({});
        // Connects with nothing but the stored values, which proves that they fit the server that
        // was started. In the new database the first process number is 1.
        db.Connect(s.value("DataBase Host Id").toString(), s.value("DataBase UserName").toString(), password, port);
        QCOMPARE(db.CreateDatabase(s.value("DataBase Name").toString()), 1);
        QCOMPARE(db.UpdateNextProcessId(), QStringLiteral("1"));

        // a second start finds the same server and keeps the settings
        const auto before = platform::LocalDatabaseServer::running(platform::LocalDatabaseServer::defaultDataDir());
        QVERIFY(before);
        QVERIFY(platform::LocalDatabaseServer::configureUserSettings(kKey));
        const auto after = platform::LocalDatabaseServer::running(platform::LocalDatabaseServer::defaultDataDir());
        QVERIFY(after);
        // An equal pid means that the second call reused the running process instead of stopping
        // it and starting another one on the same port.
        QCOMPARE(after->pid, before->pid);
        QCOMPARE(s.value("DataBase Port No").toInt(), port);
    }

    // Servers of several folders start at the same time (parallel runs, several users), each
    // with a temporary folder of its own: a starting server clears its tmpdir, so a shared one
    // would destroy the work tables of the others. One folder asked from two threads at once
    // gets one server.
    void parallelStarts()
    {
        QTemporaryDir root(recordsScratchDir() + "/parallel-XXXXXX");
        QVERIFY(root.isValid());
        // The folder c is listed twice on purpose: four starts for three folders, with entries 2
        // and 3 competing for the same one.
        const QStringList dirs{root.path() + "/a", root.path() + "/b", root.path() + "/c", root.path() + "/c"};
        const StopOnExit guard{dirs.mid(0, 3)};
        // Both lists get their full size before the threads start, so each thread writes only to
        // its own index and no append moves the elements while others are writing.
        QList<std::optional<Info>> infos(dirs.size());
        QStringList errors(dirs.size());
        QList<QThread *> threads;
        for (int i = 0; i < dirs.size(); ++i)
            threads << QThread::create([&, i] { infos[i] = platform::LocalDatabaseServer::ensureRunning(dirs[i], 0, &errors[i]); });
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            // The threads write into local variables of this test by reference, so the results may
            // be read only after each thread has ended. The limit is ten minutes for each wait.
            QVERIFY(t->wait(600000));
            delete t;
        }
        QSet<qint64> pids;
        QSet<int> ports;
        for (int i = 0; i < dirs.size(); ++i) {
            QVERIFY2(infos[i], qPrintable(dirs[i] + ": " + errors[i]));
            pids << infos[i]->pid;
            ports << infos[i]->port;
        }
        // Entries 2 and 3 have to be the same process, which leaves three different pids and three
        // different ports from four results.
        QCOMPARE(infos[2]->pid, infos[3]->pid);
        QCOMPARE(pids.size(), 3);
        QCOMPARE(ports.size(), 3);
        for (int i = 0; i < 3; ++i) {
            RawConnection raw(asTestServer(*infos[i]));
            QVERIFY2(raw.ok(), qPrintable(raw.error()));
            const auto tmp = raw.rows("SELECT @@tmpdir");
            QCOMPARE(tmp.size(), 1);
            // The slash is part of the comparison, so that a neighbouring folder whose name merely
            // begins with the same letters would not pass.
            QVERIFY2(tmp.first().first().startsWith(dirs[i] + "/"), qPrintable(tmp.first().first()));
            QVERIFY(raw.exec("CREATE DATABASE kvf_parallel"));
            // MariaDB lists the subfolders of its data folder as databases. A count of 1 means
            // that only kvf_parallel matches and that no working folder with a kvf name lies where
            // the server would list it.
            QCOMPARE(raw.rows("SHOW DATABASES LIKE 'kvf%'").size(), 1);   // no folder of ours shows
        }
        for (int i = 0; i < 3; ++i) {
            QVERIFY(platform::LocalDatabaseServer::stop(dirs[i]));
            QVERIFY(!platform::LocalDatabaseServer::running(dirs[i]));
        }
    }

    // A new folder's server never lets anyone in as root over TCP without a password, not even
    // in the moment between the first start and the account set-up.
    void rootClosedOnTcpFromTheFirstStart_data()
    {
        QTest::addColumn<Starter>("starter");
        QTest::newRow("program") << Starter::Program;
        QTest::newRow("script") << Starter::Script;
    }
    void rootClosedOnTcpFromTheFirstStart()
    {
        QFETCH(Starter, starter);
        QTemporaryDir root(recordsScratchDir() + "/root-XXXXXX");
        QVERIFY(root.isValid());
        const QString dir = root.path() + "/db";
        const StopOnExit guard{{dir}};
        // The port has to be known before the server exists, because the knocking thread needs it
        // from the start. The other tests pass 0 and read the port from the returned Info.
        const int port = freePort();
        QVERIFY(port > 0);
        // Both flags are shared between the test and the knocking thread, so they are atomic.
        std::atomic<bool> done{false}, rootGotIn{false};
        QThread *knocker = QThread::create([&] {
            while (!done && !rootGotIn) {
                // Tries root with an empty password about every 2 ms. As long as nothing listens
                // on the port the attempt simply fails and does not count, so the thread can run
                // before, during and after the start.
                if (RawConnection({"127.0.0.1", port, "root", ""}).ok())
                    rootGotIn = true;
                QThread::msleep(2);
            }
        });
        // Started before the server, so that the first moment in which the port is open is covered
        // too.
        knocker->start();
        QString error;
        bool started = false;
        if (starter == Starter::Program) {
            started = platform::LocalDatabaseServer::ensureRunning(dir, port, &error).has_value();
        } else {
            QProcess script;
            // KVF_SOURCE_DIR is a string literal that the compiler joins with the script path. The
            // script gets the same folder and port as ensureRunning does in the other case.
            script.start(QStringLiteral(KVF_SOURCE_DIR "/scripts/mariadb-private.sh"),
                         {"start", dir, QString::number(port)});
            // waitForFinished is false on a timeout or when the script could not be started, and
            // the exit code is looked at only after it succeeded.
            started = script.waitForFinished(600000) && script.exitCode() == 0;
            error = QString::fromLocal8Bit(script.readAllStandardError());
        }
        // The thread is ended and joined before the start result is checked. A check that failed
        // earlier would leave the test while the thread still uses its local variables.
        done = true;
        QVERIFY(knocker->wait(60000));
        delete knocker;
        QVERIFY2(started, qPrintable(error));
        QVERIFY(!rootGotIn);
        // The thread has stopped by now, so root is tried once more on the server in its final
        // state.
        QVERIFY(!RawConnection({"127.0.0.1", port, "root", ""}).ok());
        QVERIFY(platform::LocalDatabaseServer::stop(dir));
    }

    // What an earlier run may have left in the folder does not stop the next start.
    void startsAfterLeftOvers_data()
    {
        QTest::addColumn<LeftOver>("leftOver");
        QTest::newRow("folder path too long for a socket") << LeftOver::LongPath;
        QTest::newRow("interrupted first install") << LeftOver::InterruptedInstall;
        QTest::newRow("pid file naming another process") << LeftOver::ForeignPidFile;
        QTest::newRow("killed server") << LeftOver::KilledServer;
    }
    void startsAfterLeftOvers()
    {
        QFETCH(LeftOver, leftOver);
        QTemporaryDir root(recordsScratchDir() + "/left-XXXXXX");
        QVERIFY(root.isValid());
        QString dir = root.path() + "/db";
        // A Unix socket address on Linux holds 108 bytes. The 90 letters and "/db" already take
        // 93, and the root path and the socket's file name come on top, so the socket cannot lie
        // in this folder.
        if (leftOver == LeftOver::LongPath)
            dir = root.path() + '/' + QString(90, 'l') + "/db";
        QVERIFY(QDir().mkpath(dir));
        const StopOnExit guard{{dir}};
        QString error;
        // No server has pid 0, so the later comparison with earlier matters only in the
        // KilledServer case.
        qint64 earlier = 0;
        if (leftOver == LeftOver::InterruptedInstall) {
            QVERIFY(QDir().mkpath(dir + "/kvf-install/mysql"));
            // junk leaves its scope at the end of this branch, which flushes and closes the file
            // before the server start sees it.
            QFile junk(dir + "/kvf-install/ibdata1");
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("half written");
        } else if (leftOver == LeftOver::ForeignPidFile) {
            QFile pid(dir + "/mariadbd.pid");
            QVERIFY(pid.open(QIODevice::WriteOnly));
            // The test's own pid belongs to a process that is alive but is no database server.
            // running() therefore has to look at more than whether the pid exists.
            pid.write(QByteArray::number(QCoreApplication::applicationPid()));
            pid.close();
            QFile st(dir + "/kvf-private.env");
            QVERIFY(st.open(QIODevice::WriteOnly));
            st.write("KVF_DB_PORT=1\nKVF_DB_USER=kvf\n");
            // Closed by hand, because running() is called while both QFile objects are still in
            // scope and their text could otherwise still be in the buffer.
            st.close();
            QVERIFY(!platform::LocalDatabaseServer::running(dir));
        } else if (leftOver == LeftOver::KilledServer) {
            const auto first = platform::LocalDatabaseServer::ensureRunning(dir, 0, &error);
            QVERIFY2(first, qPrintable(error));
            earlier = first->pid;
            // SIGKILL cannot be caught, so the server ends without any clean-up of its own.
            QCOMPARE(::kill(static_cast<pid_t>(earlier), SIGKILL), 0);
            // kill returns once the signal is sent, not when the process is gone. Without this
            // wait the next ensureRunning could still find the dying server.
            QTRY_VERIFY_WITH_TIMEOUT(!platform::LocalDatabaseServer::running(dir), 30000);
        }

        const auto info = platform::LocalDatabaseServer::ensureRunning(dir, 0, &error);
        QVERIFY2(info, qPrintable(error));
        QVERIFY(info->pid != earlier);
        // The limit applies to bytes, so the encoded name is measured and not the number of
        // characters.
        QVERIFY(QFile::encodeName(info->socket).size() <= 100);
        // Kept now, because the LongPath case checks after the stop that this folder is gone.
        const QString socketDir = QFileInfo(info->socket).absolutePath();
        if (leftOver == LeftOver::LongPath) {
            const auto perms = QFileInfo(socketDir).permissions();
            // testFlags asks for all three owner bits, and the next check allows no bit for group
            // or others. Together they require mode 0700 for the folder that holds the socket
            // outside the data folder.
            QVERIFY(perms.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                               | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)));
        }
        RawConnection raw(asTestServer(*info));
        QVERIFY2(raw.ok(), qPrintable(raw.error()));
        // Logging in is not enough; the account also has to be able to create a database after the
        // left-overs were dealt with.
        QVERIFY(raw.exec("CREATE DATABASE kvf_leftover"));
        QVERIFY(!QFileInfo::exists(dir + "/kvf-install"));

        QVERIFY(platform::LocalDatabaseServer::stop(dir));
        QVERIFY(!platform::LocalDatabaseServer::running(dir));
        if (leftOver == LeftOver::LongPath)
            QVERIFY(!QFileInfo::exists(socketDir));   // the short socket folder goes with the server
    }
};

QTEST_GUILESS_MAIN(TestLocalDatabaseServer)
#include "tst_local_database_server.moc"
