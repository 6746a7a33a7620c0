/*
 * Tests that a named lock has one holder at a time, inside one process and between processes, and
 * that it ends with its holder. The executable has two roles: with KVF_LOCK_CHILD set it takes the
 * lock, prints one line and sleeps until killed; otherwise it runs the Qt tests. The kill test
 * starts this same executable in the first role, so main() has to choose the role before any test
 * runs.
 */
#include "FakeMachine.h"
#include "platform/Machine.h"
#include "platform/SingleInstance.h"
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace platform;

namespace {
const char kKey[] = "19j41200-hs73-2i36-52af-h615548i5x87";

// Child mode: take the lock of $KVF_LOCK_CHILD, report and wait to be killed.
int runChild(const QString &key)
{
    SingleInstance guard(key);
    const bool held = guard.tryAcquire();
    qint64 spawned = 0;
    // Started only once the lock is held, so that a lock descriptor left inheritable would live on
    // in the sleeping program.
    if (held && qEnvironmentVariableIsSet("KVF_LOCK_SPAWN"))
        QProcess::startDetached("sleep", {"30"}, {}, &spawned);
    std::printf("%s %lld\n", held ? "held" : "busy", static_cast<long long>(spawned));
    // Standard output is a pipe here and the process never exits by itself, so without the flush
    // the parent would wait in vain for the line.
    std::fflush(stdout);
    for (;;)
        pause();
}
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void oneHolderPerKey()
    {
        FakeMachine m;
        m.install();
        SingleInstance a(kKey), b(kKey), other("another key");
        QVERIFY(a.tryAcquire());
        QVERIFY(a.held());
        QVERIFY(a.tryAcquire());
        QVERIFY(!b.tryAcquire());
        QVERIFY(!b.held());
        QVERIFY(other.tryAcquire());
        a.release();
        QVERIFY(!a.held());
        QVERIFY(b.tryAcquire());
    }

    // Keys that differ only in characters a file name cannot hold stay apart.
    void keysWithUnsafeCharacters()
    {
        FakeMachine m;
        m.install();
        // Replacing each unsafe character by an underscore alone would give the first two keys the
        // same name, x_y.
        SingleInstance a("x/y"), b("x:y"), c("../x_y");
        QVERIFY(a.tryAcquire());
        QVERIFY(b.tryAcquire());
        QVERIFY(c.tryAcquire());
        QDir state(m.dir() + "/state");
        for (const QString &f : state.entryList(QDir::Files))
            QVERIFY2(!f.contains('/'), qPrintable(f));
        // Used as a path, the third key would climb from the state folder to this place.
        QVERIFY(!QFile::exists(m.dir() + "/x_y.lock"));
    }

    // The lock belongs to a live process; killing it (no clean-up) frees it, also when it
    // has started a program that lives on.
    void lockFreedWhenHolderIsKilled_data()
    {
        QTest::addColumn<bool>("spawn");
        QTest::newRow("alone") << false;
        QTest::newRow("with a started program") << true;
    }
    void lockFreedWhenHolderIsKilled()
    {
        QFETCH(bool, spawn);
        FakeMachine m;
        m.install();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KVF_LOCK_CHILD", kKey);
        if (spawn)
            env.insert("KVF_LOCK_SPAWN", "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.waitForReadyRead(100), 10000);
        const QList<QByteArray> reply = child.readLine().trimmed().split(' ');
        QCOMPARE(reply.value(0), QByteArray("held"));
        const qint64 spawned = reply.value(1).toLongLong();
        QCOMPARE(spawned > 0, spawn);

        SingleInstance guard(kKey);
        QVERIFY(!guard.tryAcquire());

        child.kill();   // SIGKILL
        QVERIFY(child.waitForFinished(10000));
        // Kept in a variable because a failing QVERIFY returns at once and would leave the started
        // program running.
        const bool freed = guard.tryAcquire();
        // With 0, kill() would signal the test's own process group.
        if (spawned > 0)
            ::kill(pid_t(spawned), SIGKILL);
        QVERIFY(freed);
    }
};
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("KVF_LOCK_CHILD"))
        return runChild(qEnvironmentVariable("KVF_LOCK_CHILD"));
    QCoreApplication app(argc, argv);
    TestSingleInstance t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_singleinstance.moc"
