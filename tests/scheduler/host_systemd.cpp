// A task armed as a systemd user timer, on a private user manager that the test starts in a
// mount namespace of its own (this host's PID 1 is not systemd; root only, skips otherwise): a
// Once task for the next minute fires, its files are erased and the scheduler shows result 0.
#include "FakeMachine.h"
#include "PrivateUserManager.h"
#include "platform/TaskStore.h"
#include "scheduler/ScheduledTasks.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

using namespace scheduledtasks;

class TestHostSystemd : public QObject {
    Q_OBJECT
private slots:
    void onceTimerFires()
    {
        if (const QString why = PrivateUserManager::unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        PrivateUserManager manager;
        QString why;
        QVERIFY2(manager.start(&why), qPrintable(why));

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
        QFile timer(manager.unitDir() + "/kvf-task-" + record->id + ".timer");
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
    }
};

QTEST_MAIN(TestHostSystemd)
#include "host_systemd.moc"
