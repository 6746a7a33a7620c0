// A scheduled erasure made in the real program with the pointer and keys, as a user would: the
// Schedule tile, Erase Files & Folders, a task name, Browse and the chooser for two files, Next,
// a start a minute or two ahead, OK. The task is listed; at its time the machine's trigger (a
// systemd user timer on a private user manager, or where none can run here the launcher fired
// at that minute by the test, as a timer would) starts the unattended run, which erases the two
// files, logs it and stores its records; the list shows the run. Edit reschedules it to daily,
// Delete removes it. The host's task store, the trigger and the task file are read after each step.
#include "FakeMachine.h"
#include "PrivateUserManager.h"
#include "ScreenDriver.h"
#include "TestDatabase.h"
#include "platform/TaskStore.h"
#include "platform/TaskTriggers.h"

#include <QTest>

#include <functional>

namespace {

using platform::tasks::Kind;

// Points of the main window's form (window coordinates).
const QPoint kScheduleTile(275, 470);   // the Schedule tile's frame, off its picture
const QPoint kFilesMode(636, 197);      // the page's Erase Files & Folders button
const QPoint kExistingTask(402, 273);
const QPoint kTaskName(618, 313);
const QPoint kBrowse(441, 360);
const QPoint kStep(851, 603);           // Next, then OK in the same place
const QPoint kHourOfTime(403, 374);     // in the time entry "hh:mm AP": the hour, the minute
const QPoint kMinuteOfTime(426, 374);
const QPoint kDayOfDate(403, 340);      // in the date entry "dd-MM-yyyy": the day
const QPoint kFirstTaskRow(330, 343);
const QPoint kEdit(706, 532);
const QPoint kDelete(806, 532);
// A message box (410 x 200): OK of the single-button set, Yes of Yes/No.
const QSize kBox(410, 200);
const QPoint kBoxOk(353, 169);
const QPoint kBoxYes(258, 170);
// The reschedule dialog (545 x 380): its frequency list and OK.
const QSize kRescheduleDialog(545, 380);
const QPoint kDialogFrequency(210, 136);
const QPoint kDialogOk(475, 344);

const QString kTask = QStringLiteral("Evening shred");
const QString kProgramDir = QStringLiteral("C:\\Program Files\\Kestrova File Eraser");
const QString kLogFolder = QStringLiteral("C:\\Logs\\Scheduled");

QString regString(const QString &text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + out + u'"';
}

// The detail of the last event named `name` at index `from` or later ("" when none).
QString lastDetail(const QStringList &events, const QString &name, qsizetype from = 0)
{
    for (qsizetype i = events.size() - 1; i >= from; --i)
        if (events[i].startsWith(name + QStringLiteral(": ")))
            return events[i].mid(name.size() + 2);
    return {};
}

// Waits until the task store's record of the task satisfies done (or the deadline passes).
std::optional<platform::tasks::TaskRecord> waitForRecord(const std::function<bool(const platform::tasks::TaskRecord &)> &done,
                                                         int timeoutMs)
{
    QDeadlineTimer deadline(scaledDeadline(timeoutMs));
    std::optional<platform::tasks::TaskRecord> r;
    do {
        r = platform::tasks::find(kTask);
        if (r && done(*r))
            return r;
        QTest::qWait(250);   // a poll of the store, not a pause the steps rely on
    } while (!deadline.hasExpired());
    return r && done(*r) ? r : std::nullopt;
}

QString unitText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestSchedulerEndToEnd : public QObject {
    Q_OBJECT

    // A click at the point, reached from next to it: xdotool's synchronous move to the point
    // the pointer is already at never ends.
    static bool press(ScreenDriver &kvf, const ScreenDriver::Window &w, const QPoint &p, int button = 1)
    {
        return kvf.moveTo(w, p + QPoint(1, 1)) && kvf.click(w, p, button);
    }

    // Clicks the point and waits for the event (counted from the click).
    static bool clickFor(ScreenDriver &kvf, const ScreenDriver::Window &w, const QPoint &p, const QString &event,
                         int timeoutMs = 30000)
    {
        const qsizetype from = kvf.events().size();
        return press(kvf, w, p) && kvf.waitForEvent(event, timeoutMs, from);
    }

    // The message box that `from` on announced, answered at `button`; true once it is gone.
    static bool answerBox(ScreenDriver &kvf, qsizetype from, const QPoint &button)
    {
        const auto box = kvf.waitForWindow(ScreenDriver::sized(kBox), 60000);
        return box && kvf.waitForEvent("window shown: MassageBoxDlg", 30000, from) && press(kvf, *box, button)
               && kvf.waitForNoWindow(ScreenDriver::sized(kBox), 30000);
    }

    // Presses Up (steps > 0) or Down on the entry's section at `at`.
    static bool step(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &at, int steps)
    {
        if (steps == 0)
            return true;
        if (!press(kvf, main, at))
            return false;
        for (int i = 0; i < std::abs(steps); ++i)
            if (!kvf.key(main, steps > 0 ? "Up" : "Down"))
                return false;
        return true;
    }

private slots:
    void onceTaskRunsAtItsTime()
    {
        const QString noManager = PrivateUserManager::unavailableReason();
        PrivateUserManager manager;
        if (noManager.isEmpty()) {
            QString error;
            QVERIFY2(manager.start(&error), qPrintable(error));
        } else {
            qInfo("No user manager here (%s): the test fires the task's launcher at its minute", qPrintable(noManager));
        }
        const auto server = fixtureServer();
        QVERIFY(server);
        const QString database = uniqueDatabaseName("e2esched");
        const auto dropDatabase = qScopeGuard([&] { RawConnection(*server).exec("DROP DATABASE IF EXISTS `" + database + "`"); });

        FakeMachine m;
        m.addDrive('D', "NTFS", "Data");
        m.setOption("taskTrigger", noManager.isEmpty() ? "systemd" : "record");
        m.seedRegistry(QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n"
                                      "\"Kestrova File EnableLoging\"=dword:00000001\n"
                                      "\"Log file path\"=")
                       + regString(kLogFolder) + u'\n' + QStringLiteral("\"DataBase Host Id\"=") + regString(server->host)
                       + u'\n' + QStringLiteral("\"DataBase UserName\"=") + regString(server->user) + u'\n'
                       + QStringLiteral("\"DataBase Password\"=") + regString(server->password) + u'\n'
                       + QStringLiteral("\"DataBase Name\"=") + regString(database) + u'\n'
                       + QStringLiteral("\"DataBase Port No\"=dword:%1\n").arg(server->port, 8, 16, QChar(u'0'))
                       + QStringLiteral("\n[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n\"Path\"=")
                       + regString(kProgramDir) + u'\n');
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        m.makeDir(kLogFolder);
        m.writeFile("D:\\Sched\\a.txt", QByteArray(3000, 'a'));
        m.writeFile("D:\\Sched\\b.txt", QByteArray(5000, 'b'));
        m.writeFile("D:\\Sched\\keep.txt", "kept");
        const QString taskFile = kProgramDir + "\\KVFTask\\" + kTask;

        ScreenDriver kvf(m);
        QVERIFY(kvf.start());
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 120000);
        QVERIFY2(main && kvf.waitForEvent("first paint", 60000), qPrintable(kvf.output().right(3000)));
        QVERIFY2(kvf.waitForEvent("records stored"), "the records database was not reached");

        // The new task: its name and two files through the chooser.
        qsizetype from = kvf.events().size();
        QVERIFY(press(kvf, *main, kScheduleTile) && kvf.waitForEvent("page shown: m_Scheduler", 30000, from));
        QVERIFY(clickFor(kvf, *main, kFilesMode, "scheduler view: new task"));
        QVERIFY(press(kvf, *main, kTaskName) && kvf.type(*main, kTask));
        // Browse, the folder's path typed into the chooser's file-name field, Return, then the two
        // files' names, Return (as the Files page's road does).
        from = kvf.events().size();
        QVERIFY(press(kvf, *main, kBrowse));
        const auto chooser = kvf.waitForWindow(ScreenDriver::named("Select File or Folder"), 30000);
        QVERIFY2(chooser && kvf.waitForEvent("window shown: QFileDialog", 30000, from), qPrintable(kvf.output().right(2000)));
        QVERIFY(kvf.type(*chooser, m.host("D:\\Sched")) && kvf.key(*chooser, "Return"));
        QVERIFY2(kvf.waitForEvent("chooser folder: " + m.host("D:\\Sched"), 30000, from),
                 qPrintable(kvf.events().mid(from).join('\n')));
        QVERIFY(kvf.type(*chooser, "\"a.txt\" \"b.txt\"") && kvf.key(*chooser, "Return"));
        QVERIFY2(kvf.waitForEvent("scheduler items: 2", 30000, from), qPrintable(kvf.events().mid(from).join('\n')));
        QVERIFY(kvf.waitForNoWindow(ScreenDriver::named("Select File or Folder"), 30000));

        // Next: the schedule step, Once; its time set a minute or two ahead with the arrow keys.
        from = kvf.events().size();
        QVERIFY(press(kvf, *main, kStep));
        QVERIFY(kvf.waitForEvent("schedule entries", 30000, from));
        const QStringList shown = lastDetail(kvf.events(), "schedule entries", from).split(" | ");
        QCOMPARE(shown.value(0), QString("Once"));
        const QDate shownDate = QDate::fromString(shown.value(1), Qt::ISODate);
        const QTime shownTime = QTime::fromString(shown.value(2), "HH:mm");
        QVERIFY(shownDate.isValid() && shownTime.isValid());
        QDateTime at = QDateTime::currentDateTime().addSecs(90);
        at = QDateTime(at.date(), QTime(at.time().hour(), at.time().minute())).addSecs(60);
        QVERIFY(step(kvf, *main, kDayOfDate, int(shownDate.daysTo(at.date()))));
        QVERIFY(step(kvf, *main, kHourOfTime, at.time().hour() - shownTime.hour()));
        QVERIFY(step(kvf, *main, kMinuteOfTime, at.time().minute() - shownTime.minute()));
        const QString wanted = "schedule entries: Once | " + at.date().toString(Qt::ISODate) + " | " + at.toString("HH:mm");
        QVERIFY2(kvf.waitForEvent(wanted, 30000, from), qPrintable(kvf.events().mid(from).join('\n')));

        // OK: created, told, and in the host's store with its trigger and its file.
        from = kvf.events().size();
        QVERIFY(press(kvf, *main, kStep));
        QVERIFY2(kvf.waitForEvent("task created: " + kTask, 60000, from), qPrintable(kvf.events().mid(from).join('\n')));
        QVERIFY(answerBox(kvf, from, kBoxOk));
        QVERIFY(kvf.waitForEvent("message box: Schedule Erasure: Schedule Successful", 30000, from));
        auto record = platform::tasks::find(kTask);
        QVERIFY(record);
        QCOMPARE(record->kind, Kind::Once);
        QCOMPARE(QDateTime(record->date, record->time), at);
        QVERIFY(record->armed);
        QCOMPARE(record->lastResult, platform::tasks::kNeverRun);
        QCOMPARE(record->argument, "$KVFST-" + kTask);
        QCOMPARE(m.readFile(taskFile), QByteArray("D:/Sched/a.txt\r\nD:/Sched/b.txt\r\n\r\nTotalFiles=2\r\n"));
        const QString timer = manager.unitDir() + u'/' + platform::tasktriggers::unitName(record->id) + ".timer";
        if (noManager.isEmpty()) {
            QCOMPARE(record->trigger, QString("systemd"));
            const QString units = unitText(timer);
            QVERIFY2(units.contains("OnCalendar=" + at.toString("yyyy-MM-dd HH:mm") + ":00"), qPrintable(units));
            QVERIFY(!units.contains(kTask));   // the unit carries only the launcher and the id
        }

        // The list shows it, ready, not yet run.
        QVERIFY(clickFor(kvf, *main, kFilesMode, "scheduler view: new task"));
        from = kvf.events().size();
        QVERIFY(press(kvf, *main, kExistingTask));
        QVERIFY(kvf.waitForEvent("tasks listed: 1", 30000, from));
        QCOMPARE(lastDetail(kvf.events(), "task listed", from),
                 kTask + " | Ready | One Time | " + at.toString("dd-MM-yyyy HH:mm:ss") + " | N/A");

        // Its time comes: the trigger starts the unattended run, which erases the two files.
        if (!noManager.isEmpty()) {
            QDeadlineTimer due(scaledDeadline(int(QDateTime::currentDateTime().msecsTo(at)) + 60000));
            while (QDateTime::currentDateTime() < at && !due.hasExpired())
                QTest::qWait(200);   // the clock, as a timer waits for it
            QProcess launcher;
            launcher.start(qEnvironmentVariable("KVF_BIN_DIR") + "/kvf-schtasks", {"--fire", record->id});
            QVERIFY(launcher.waitForFinished(scaledDeadline(300000)));
            QCOMPARE(launcher.exitCode(), 0);
        }
        const int untilFired = int(QDateTime::currentDateTime().msecsTo(at)) + 120000;
        record = waitForRecord([](const auto &r) { return !r.running && r.lastResult != platform::tasks::kNeverRun; },
                               std::max(untilFired, 120000));
        QVERIFY2(record, "the task did not run at its time");
        if (noManager.isEmpty())
            qInfo("fire latency: %lld ms from the scheduled minute to the run's recorded end (polled every 250 ms)",
                  at.msecsTo(QDateTime::currentDateTime()));
        QCOMPARE(record->lastResult, 0);
        QVERIFY(record->lastRun >= at && record->lastRun < at.addSecs(60));
        QVERIFY(!record->armed);   // a Once task that ran is disarmed
        QVERIFY(!QFile::exists(timer));
        QVERIFY(!m.hostExists("D:\\Sched\\a.txt"));
        QVERIFY(!m.hostExists("D:\\Sched\\b.txt"));
        QCOMPARE(m.readFile("D:\\Sched\\keep.txt"), QByteArray("kept"));
        const QString log = m.readUtf16(kLogFolder + "\\Kestrova.log");
        QVERIFY2(log.contains("Unattended erasure finished (Completed): 2 item(s) erased, 0 item(s) not erased"),
                 qPrintable(log.right(2000)));
        RawConnection c(*server, database);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        QCOMPARE(c.rows("SELECT TotalFiles, SuccesfullErased, FailedToErase FROM ProcessInfo"),
                 (QList<QStringList>{{"2", "2", "0"}}));
        QCOMPARE(c.rows("SELECT FilePath, FileStatus, FileSize FROM KestrovaFileData ORDER BY Id"),
                 (QList<QStringList>{{"D:\\Sched\\a.txt", "Completed", "3000"}, {"D:\\Sched\\b.txt", "Completed", "5000"}}));

        // The list shows the run.
        from = kvf.events().size();
        QVERIFY(press(kvf, *main, kExistingTask));
        QVERIFY(kvf.waitForEvent("tasks listed: 1", 30000, from));
        const QStringList listed = lastDetail(kvf.events(), "task listed", from).split(" | ");
        QCOMPARE(listed.mid(0, 4), (QStringList{kTask, "Disabled", "One Time", "N/A"}));
        QCOMPARE(listed.value(4), record->lastRun.toString("dd-MM-yyyy HH:mm:ss"));

        // Edit: rescheduled to daily; the list and the store show it, the trigger is armed again.
        QVERIFY(press(kvf, *main, kFirstTaskRow));
        from = kvf.events().size();
        QVERIFY(press(kvf, *main, kEdit));
        const auto dialog = kvf.waitForWindow(ScreenDriver::sized(kRescheduleDialog), 30000);
        QVERIFY2(dialog && kvf.waitForEvent("window shown: Rescheduletask", 30000, from),
                 qPrintable(kvf.output().right(2000)));
        QVERIFY(press(kvf, *dialog, kDialogFrequency, 5));   // the wheel, one step down
        QVERIFY2(kvf.waitForEvent("schedule entries: Daily", 30000, from), qPrintable(kvf.events().mid(from).join('\n')));
        const QStringList daily = lastDetail(kvf.events(), "schedule entries", from).split(" | ");
        QVERIFY(press(kvf, *dialog, kDialogOk));
        QVERIFY2(kvf.waitForEvent("task rescheduled: " + kTask, 60000, from), qPrintable(kvf.events().mid(from).join('\n')));
        QVERIFY(answerBox(kvf, from, kBoxOk));
        QVERIFY(kvf.waitForNoWindow(ScreenDriver::sized(kRescheduleDialog), 30000));
        QVERIFY(kvf.waitForEvent("tasks listed: 1", 30000, from));
        QCOMPARE(lastDetail(kvf.events(), "task listed", from).section(" | ", 0, 2), kTask + " | Ready | Daily");
        record = platform::tasks::find(kTask);
        QVERIFY(record);
        QCOMPARE(record->kind, Kind::Daily);
        QCOMPARE(record->time.toString("HH:mm"), daily.value(2));
        QVERIFY(record->armed);
        const QString dailyTimer = manager.unitDir() + u'/' + platform::tasktriggers::unitName(record->id) + ".timer";
        if (noManager.isEmpty())
            QVERIFY2(unitText(dailyTimer).contains("OnCalendar=*-*-* " + daily.value(2) + ":00"),
                     qPrintable(unitText(dailyTimer)));
        QCOMPARE(m.readFile(taskFile), QByteArray("D:/Sched/a.txt\r\nD:/Sched/b.txt\r\n\r\nTotalFiles=2\r\n"));

        // Delete, Yes: the task, its trigger and its file are gone.
        QVERIFY(press(kvf, *main, kFirstTaskRow));
        from = kvf.events().size();
        QVERIFY(press(kvf, *main, kDelete));
        QVERIFY(answerBox(kvf, from, kBoxYes));
        QVERIFY2(kvf.waitForEvent("tasks deleted: " + kTask, 60000, from), qPrintable(kvf.events().mid(from).join('\n')));
        QVERIFY(platform::tasks::all().isEmpty());
        QVERIFY(!QFile::exists(timer) && !QFile::exists(dailyTimer));
        QVERIFY(!m.hostExists(taskFile));
        from = kvf.events().size();
        QVERIFY(press(kvf, *main, kExistingTask));
        QVERIFY(kvf.waitForEvent("tasks listed: 0", 30000, from));

        QVERIFY(kvf.quitThroughExitQuestion(*main));
    }
};

QTEST_MAIN(TestSchedulerEndToEnd)
#include "tst_scheduler_e2e.moc"
