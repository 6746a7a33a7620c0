// A task armed as a crontab line (root only: it edits the running user's own crontab, and
// skips with a message otherwise): the line's fields, then its command run the way cron runs
// it (an empty environment but cron's own values, through sh -c) erases the task's files and
// the scheduler shows the result.
#include "FakeMachine.h"
#include "platform/ProcessRunner.h"
#include "platform/TaskStore.h"
#include "scheduler/ScheduledTasks.h"

#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

using namespace scheduledtasks;

class TestHostCron : public QObject {
    Q_OBJECT
private slots:
    void lineRunsAsCronRunsIt()
    {
        if (geteuid() != 0)
            QSKIP("needs root: the test edits the user's own crontab");
        if (QStandardPaths::findExecutable("crontab").isEmpty())
            QSKIP("cron is not installed (scripts/install-deps.sh installs it)");
        FakeMachine m;
        m.addDrive('D', "NTFS", "Data");
        m.setOption("taskTrigger", "cron").setOption("autoAnswerMessageBoxMs", 50);
        m.seedRegistry("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                       "\"Path\"=\"C:\\\\Program Files\\\\Kestrova File Eraser\"\n");
        m.install();
        m.writeFile("D:\\Data\\a.txt", "first");
        m.writeFile("D:\\Data\\keep.txt", "kept");

        Request q;
        q.appDir = "C:/Program Files/Kestrova File Eraser";
        q.name = "Cron 100% task";   // refused: "%" would cut a crontab line
        q.schedule.frequency = Frequency::Once;
        q.schedule.time = QTime::currentTime().addSecs(3600);
        q.schedule.date = QDate::currentDate().addDays(1);
        q.paths = {"D:/Data/a.txt"};
        QCOMPARE(int(createTask(q).outcome), int(Outcome::NameRefused));
        q.name = "Cron task";
        const Result r = createTask(q);
        QCOMPARE(int(r.outcome), int(Outcome::Created));
        const auto record = platform::tasks::find("Cron task");
        QVERIFY(record);
        QCOMPARE(record->trigger, QString("cron"));

        const QString table = QString::fromLocal8Bit(platform::ProcessRunner::run("crontab", {"-l"}).standardOutput);
        const QStringList lines = table.split('\n');
        const qsizetype marker = lines.indexOf("# kvf-task " + record->id);
        QVERIFY2(marker >= 0 && marker + 1 < lines.size(), qPrintable(table));
        const QStringList fields = lines[marker + 1].split(' ', Qt::SkipEmptyParts);
        QCOMPARE(fields.mid(0, 5), (QStringList{QString::number(q.schedule.time.minute()),
                                                QString::number(q.schedule.time.hour()),
                                                QString::number(q.schedule.date.day()),
                                                QString::number(q.schedule.date.month()), "*"}));
        QCOMPARE(fields.mid(6), (QStringList{"--fire", record->id}));
        QVERIFY(!lines[marker + 1].contains("Cron task"));

        // The command as cron gives it to the shell: a fired trigger outside its day does nothing,
        // /run through the launcher erases.
        const QString command = fields.mid(5).join(' ');
        const QStringList cronEnv{"HOME=" + QDir::homePath(), "LOGNAME=root", "PATH=/usr/bin:/bin", "SHELL=/bin/sh"};
        platform::RunResult fired = platform::ProcessRunner::run("env", QStringList{"-i"} + cronEnv + QStringList{"/bin/sh", "-c", command}, 60000);
        QCOMPARE(fired.exitCode, 0);
        QVERIFY(m.hostExists("D:\\Data\\a.txt"));   // not its day yet
        const QString runCommand = QString(command).replace("--fire", "--run");
        fired = platform::ProcessRunner::run("env", QStringList{"-i"} + cronEnv + QStringList{"/bin/sh", "-c", runCommand}, 120000);
        QCOMPARE(fired.exitCode, 0);
        QVERIFY(!m.hostExists("D:\\Data\\a.txt"));
        QCOMPARE(m.readFile("D:\\Data\\keep.txt"), QByteArray("kept"));
        QCOMPARE(queryStatus("Cron task").lastResult, QString("0"));

        QString error;
        QVERIFY(deleteTask(q.appDir, "Cron task", &error));
        const QString after = QString::fromLocal8Bit(platform::ProcessRunner::run("crontab", {"-l"}).standardOutput);
        QVERIFY(!after.contains(record->id));
    }
};

QTEST_MAIN(TestHostCron)
#include "host_cron.moc"
