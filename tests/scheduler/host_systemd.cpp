// A task armed as a systemd user timer, on a private user manager that the test starts in a
// mount namespace of its own (this host's PID 1 is not systemd; root only, skips otherwise): a
// Once task for the next minute fires, its files are erased and the scheduler shows result 0.
#include "FakeMachine.h"
#include "platform/ProcessRunner.h"
#include "platform/TaskStore.h"
#include "scheduler/ScheduledTasks.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

using namespace scheduledtasks;

namespace {
bool managerAnswers()
{
    const platform::RunResult r = platform::ProcessRunner::run("systemctl", {"--user", "show", "-p", "Version", "--value"}, 10000);
    return r.exitCode == 0 && !r.standardOutput.trimmed().isEmpty();
}
} // namespace

class TestHostSystemd : public QObject {
    Q_OBJECT
private slots:
    void onceTimerFires()
    {
        if (geteuid() != 0)
            QSKIP("needs root: the user manager runs in a mount namespace of its own");
        if (!QFile::exists("/lib/systemd/systemd") || QStandardPaths::findExecutable("unshare").isEmpty())
            QSKIP("systemd or unshare is not installed");
        QTemporaryDir dir(qEnvironmentVariable("KVF_TEST_TMP", QDir::tempPath()) + "/systemd-XXXXXX");
        QVERIFY(dir.isValid());
        for (const char *sub : {"run", "config", "data"})
            QVERIFY(QDir().mkpath(dir.path() + "/" + sub));
        QFile::setPermissions(dir.path() + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path() + "/run"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
        QProcess manager;
        manager.setProcessChannelMode(QProcess::MergedChannels);
        manager.start("unshare", {"-m", "sh", "-c",
                                  "mkdir -p /run/systemd && mount -t tmpfs tmpfs /run/systemd && "
                                  "mkdir -p /run/systemd/system && exec /lib/systemd/systemd --user"});
        QVERIFY(manager.waitForStarted(10000));
        QDeadlineTimer up(60000);
        while (!managerAnswers() && !up.hasExpired())
            QTest::qWait(200);
        QVERIFY2(managerAnswers(), manager.readAll().constData());

        FakeMachine m;
        m.addDrive('D', "NTFS", "Data");
        m.setOption("taskTrigger", "systemd").setOption("autoAnswerMessageBoxMs", 50);
        m.seedRegistry("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                       "\"Path\"=\"C:\\\\Program Files\\\\Kestrova File Eraser\"\n");
        m.install();
        m.writeFile("D:\\Data\\a.txt", "first");
        m.writeFile("D:\\Data\\keep.txt", "kept");

        // The next whole minute, or the one after when this one is nearly over.
        QDateTime at = QDateTime::currentDateTime().addSecs(60);
        if (at.time().second() > 45)
            at = at.addSecs(60);
        at.setTime(QTime(at.time().hour(), at.time().minute()));
        Request q;
        q.appDir = "C:/Program Files/Kestrova File Eraser";
        q.name = "Timer task";
        q.schedule.frequency = Frequency::Once;
        q.schedule.time = at.time();
        q.schedule.date = at.date();
        q.paths = {"D:/Data/a.txt"};
        const Result r = createTask(q);
        QVERIFY2(r.outcome == Outcome::Created, qPrintable(r.detail));
        const auto record = platform::tasks::find("Timer task");
        QVERIFY(record);
        QCOMPARE(record->trigger, QString("systemd"));
        QFile timer(dir.path() + "/config/systemd/user/kvf-task-" + record->id + ".timer");
        QVERIFY(timer.open(QIODevice::ReadOnly));
        const QByteArray units = timer.readAll();
        QVERIFY2(units.contains("OnCalendar=" + at.toString("yyyy-MM-dd HH:mm").toLatin1() + ":00"), units.constData());
        QVERIFY(units.contains("Persistent=true"));   // the fix-up's StartWhenAvailable

        QDeadlineTimer fired(at.msecsTo(QDateTime::currentDateTime()) * -1 + 75000);
        while (queryStatus("Timer task").lastResult != "0" && !fired.hasExpired())
            QTest::qWait(500);
        QCOMPARE(queryStatus("Timer task").lastResult, QString("0"));
        QVERIFY(!m.hostExists("D:\\Data\\a.txt"));
        QCOMPARE(m.readFile("D:\\Data\\keep.txt"), QByteArray("kept"));

        QString error;
        QVERIFY(deleteTask(q.appDir, "Timer task", &error));
        QVERIFY(!timer.exists());
        manager.kill();
        manager.waitForFinished(10000);
    }
};

QTEST_MAIN(TestHostSystemd)
#include "host_systemd.moc"
