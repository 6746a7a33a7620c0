// Scheduled tasks as the Scheduler page makes them: the argument lists, the LIST reader, the
// task file, and a task created, listed, run and deleted through the machine's scheduler (its
// "record" trigger), the run erasing the task's files.
#include "FakeMachine.h"
#include "platform/ProcessRunner.h"
#include "platform/TaskStore.h"
#include "scheduler/ScheduledTasks.h"

#include <QTest>

using namespace scheduledtasks;
// Lets a Schedule be a test data column: addColumn and QFETCH find the type through Qt's meta-type
// system. It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(scheduledtasks::Schedule)

namespace {
const QString kAppDir = "C:/Program Files/Kestrova File Eraser";
const QString kProgram = "C:\\Program Files\\Kestrova File Eraser\\kvf.exe";
// What taskAction must return for the two paths above, character for character: the folder keeps
// its forward slashes and the program its backslashes. The start command takes its first quoted
// argument as a window title, so one stands before the program's path.
const QString kAction = "cmd.exe /c cd /d \"C:/Program Files/Kestrova File Eraser\" && start \"\" "
                        "\"C:\\Program Files\\Kestrova File Eraser\\kvf.exe\" \"$KVFST-Nightly\"";

// Builds a schedule at a fixed 14:07 on 5 March 2030, so expected arguments can be written out
// literally. A weekday of -1 stands for none chosen. Tests that need another date overwrite it
// afterwards.
Schedule at(Frequency f, const QString &interval = {}, int weekday = -1)
{
    Schedule s;
    s.frequency = f;
    s.time = QTime(14, 7);
    s.date = QDate(2030, 3, 5);
    s.intervalText = interval;
    s.weekdayIndex = weekday;
    return s;
}

// Sets up the drive, options and registry first and installs the machine last. Callers write their
// files after this returns. Message boxes answer themselves after 50 ms, so an unattended run does
// not hang on one.
void prepare(FakeMachine &m)
{
    m.addDrive('D', "NTFS", "Data");
    m.setOption("autoAnswerMessageBoxMs", 50);
    m.seedRegistry("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                   "\"Path\"=\"C:\\\\Program Files\\\\Kestrova File Eraser\"\n");
    m.install();
}

// Polls until the condition holds or the time is up. The condition is tested before the deadline,
// so one that already holds succeeds even with no time left. With ms = 250 it is tested at about
// 0, 100, 200 and 300 ms before giving up.
template <typename Pred> bool waitFor(Pred pred, int ms = 120000)
{
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        // qWait keeps the event loop running between polls, which a plain sleep would not.
        QTest::qWait(100);
    }
    return true;
}
} // namespace

// The tests up to the fix-up script check text going in and out of single functions and need no
// machine. The last three each build their own FakeMachine, so no task or file carries over from
// one to the next.
class TestScheduledTasks : public QObject {
    Q_OBJECT
private slots:
    void arguments_data()
    {
        QTest::addColumn<Schedule>("schedule");
        QTest::addColumn<QString>("tn");
        // Only the arguments that depend on the schedule; arguments() puts the fixed beginning in
        // front of them.
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("once") << at(Frequency::Once) << "Nightly"
                              << QStringList{"/IT", "/sc", "once", "/st", "14:07", "/sd", "05-03-2030"};
        // The interval "5" is dropped, and no start date is passed either.
        QTest::newRow("daily takes no interval") << at(Frequency::Daily, "5") << "Nightly"
                                                 << QStringList{"/IT", "/sc", "daily", "/st", "14:07"};
        // Weekday indexes count from Sunday: 0 is SUN, 3 is WED, 6 is SAT.
        QTest::newRow("weekly, Wednesday, 3") << at(Frequency::Weekly, "3", 3) << "Nightly"
                                              << QStringList{"/IT", "/sc", "weekly", "/d", "WED", "/mo", "3", "/st", "14:07"};
        QTest::newRow("weekly, empty interval") << at(Frequency::Weekly, "", 0) << "Nightly"
                                                << QStringList{"/IT", "/sc", "weekly", "/d", "SUN", "/mo", "1", "/st", "14:07"};
        // Two fallbacks in one row: an interval of 0 becomes 1, and a missing weekday becomes MON.
        // Empty or non-numeric intervals in the neighbouring rows also become 1.
        QTest::newRow("weekly, 0, no weekday") << at(Frequency::Weekly, "0") << "Nightly"
                                               << QStringList{"/IT", "/sc", "weekly", "/d", "MON", "/mo", "1", "/st", "14:07"};
        QTest::newRow("weekly, not a number") << at(Frequency::Weekly, "abc", 6) << "Nightly"
                                              << QStringList{"/IT", "/sc", "weekly", "/d", "SAT", "/mo", "1", "/st", "14:07"};
        // A monthly task takes only the day from its date: 31 January gives "/d 31", with no month
        // or year in the arguments.
        Schedule monthly = at(Frequency::Monthly);
        monthly.date = QDate(2030, 1, 31);
        QTest::newRow("monthly 31") << monthly << "Nightly" << QStringList{"/IT", "/sc", "monthly", "/d", "31", "/st", "14:07"};
        // A logon task has no time or date but names the user to run as. The leading backslash of
        // the task name must pass through unchanged, while the action still holds the plain name.
        QTest::newRow("every boot: one /IT, at the end") << at(Frequency::EveryBoot) << "\\Nightly"
                                                         << QStringList{"/sc", "onlogon", "/ru", "DOM\\alice", "/IT"};
    }
    void arguments()
    {
        QFETCH(Schedule, schedule);
        QFETCH(QString, tn);
        QFETCH(QStringList, tail);
        const QString action = taskAction(kAppDir, kProgram, "Nightly");
        QCOMPARE(action, kAction);
        const QStringList args = createArguments(tn, action, schedule, "05-03-2030", "DOM\\alice");
        // Compares the whole list, so the order counts as well as the content.
        QCOMPARE(args, (QStringList{"/create", "/f", "/tn", tn, "/tr", action, "/RL", "HIGHEST"} + tail));
    }

    void listReader_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("fields");   // status, trigger, next, last
        // The carriage returns must not end up in the values, the word "Only" is cut from the
        // schedule type, and the last run time stays text exactly as printed.
        QTest::newRow("one time only, CRLF")
            << QByteArray("Status:        Ready\r\nNext Run Time: N/A\r\nLast Run Time: 13-12-2026 10:00:00\r\n"
                          "Schedule Type: One Time Only\r\n")
            << QStringList{"Ready", "One Time", "N/A", "13-12-2026 10:00:00"};
        QTest::newRow("two triggers: the last wins, ONLY in any case")
            << QByteArray("Schedule Type: Daily\nSchedule Type: AT LOGON ONLY\n") << QStringList{"", "AT LOGON", "", ""};
        // Labels are matched in English, so output in another language gives empty fields and not
        // wrong ones.
        QTest::newRow("labels in another language")
            << QByteArray("Statut: Prêt\r\nProchaine exécution: N/A\r\n") << QStringList{"", "", "", ""};
        QTest::newRow("nothing") << QByteArray() << QStringList{"", "", "", ""};
    }
    void listReader()
    {
        QFETCH(QByteArray, output);
        QFETCH(QStringList, fields);
        const TaskStatus s = parseTaskList(output);
        QCOMPARE((QStringList{s.status, s.trigger, s.nextRun, s.lastRun}), fields);
    }

    void sizes()
    {
        // Units step by 1000, and whole multiples show no decimal: 1000 is "1 KB", but 1024 is
        // 1.024 and shows "1.0 KB". The unit is chosen before rounding, so 999,999 bytes is
        // 999.999 KB and shows "1000.0 KB", not "1 MB". PB is the largest unit, and negative sizes
        // stay in bytes.
        const QList<QPair<qint64, QString>> rows{{0, "0 Bytes"},          {999, "999 Bytes"}, {1000, "1 KB"},
                                                 {1024, "1.0 KB"},       {1500, "1.5 KB"},   {999'999, "1000.0 KB"},
                                                 {5'000'000, "5 MB"},    {1'000'000'000'000'000'000, "1000 PB"},
                                                 {-5, "-5 Bytes"}};
        for (const auto &[bytes, text] : rows)
            QCOMPARE(formatFileSize(bytes), text);
    }

    void taskFileBytes()
    {
        // Starts at -1 so that a count that was never written cannot pass for a result.
        int count = -1;
        // Of six entries two remain: the blank ones, the repeated path and the erasetraces path
        // are dropped, and the spaces around D:/Data/Old are trimmed. The total counts what was
        // written, not what was passed in.
        QCOMPARE(taskFileText({"D:/Data/a.txt", " D:/Data/Old ", "", "D:/Data/a.txt", "D:/erasetraces/x", "  "}, &count),
                 QByteArray("D:/Data/a.txt\r\nD:/Data/Old\r\n\r\nTotalFiles=2\r\n"));
        QCOMPARE(count, 2);
        // An empty list still gives the blank line and the total.
        QCOMPARE(taskFileText({}, &count), QByteArray("\r\nTotalFiles=0\r\n"));
        QCOMPARE(count, 0);
    }

    // The fix-up script never holds the task's name.
    void fixupScriptTakesTheNameFromTheEnvironment()
    {
        // The function takes no name, so one script serves all tasks, and KVF_TASK_NAME has to be
        // set for the process that runs it.
        const QString script = fixupScript();
        QVERIFY(script.contains("$env:KVF_TASK_NAME"));
        QVERIFY(!script.contains("Unregister-ScheduledTask"));   // -Force replaces in one step
    }

    // Refusals that register nothing and leave an old task file as it was.
    void refusals()
    {
        FakeMachine m;
        prepare(m);
        // An earlier task file under the same name, to show that a refused request does not
        // overwrite it.
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly", "D:/old.txt\r\n\r\nTotalFiles=1\r\n");
        Request q;
        q.appDir = kAppDir;
        q.name = "Nightly";
        // The schtasks range for a weekly /MO is 1 to 52, so 60 is refused, and the detail has to
        // say which argument was at fault.
        q.schedule = at(Frequency::Weekly, "60", 1);
        q.paths = {"D:/Data/a.txt"};
        // A fixed clock is passed in, so the past-time check below does not depend on the day the
        // test runs.
        const QDateTime now(QDate(2030, 3, 1), QTime(9, 0));
        Result r = createTask(q, now);
        QCOMPARE(int(r.outcome), int(Outcome::Refused));
        QVERIFY2(r.detail.contains("/MO"), qPrintable(r.detail));
        QCOMPARE(m.readFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly"),
                 QByteArray("D:/old.txt\r\n\r\nTotalFiles=1\r\n"));
        q.schedule = at(Frequency::Once);
        q.schedule.date = now.date();
        // One minute before the fixed 09:00 on the same day, which is already too late.
        q.schedule.time = QTime(8, 59);
        QCOMPARE(int(createTask(q, now).outcome), int(Outcome::PastTime));
        q.schedule = at(Frequency::Daily);
        q.paths = {};
        QCOMPARE(int(createTask(q, now).outcome), int(Outcome::NoItems));
        q.paths = {"D:/Data/a.txt"};
        // One name for each rule: parentheses, a trailing dot, a Windows device name, and the name
        // of the traces task in any letter case.
        for (const char *bad : {"Backup (weekly)", "Nightly.", "NUL", "eraseTRACES"}) {
            q.name = bad;
            QCOMPARE(int(createTask(q, now).outcome), int(Outcome::NameRefused));
        }
        // The name is valid again, so the refusal can only come from the traces request: this
        // machine has no EraseTraces selection file. The paths still set in q do not stand in for
        // it.
        q.name = "Nightly";
        q.traces = true;
        QCOMPARE(int(createTask(q, now).outcome), int(Outcome::NoTraces));
        QVERIFY(platform::tasks::all().isEmpty());
    }

    // Create, list, run (the real program erases the task's files), reschedule, delete.
    void createRunDelete()
    {
        FakeMachine m;
        prepare(m);
        m.writeFile("D:\\Data\\a.txt", "first");
        m.writeFile("D:\\Data\\b.txt", "second");
        m.writeFile("D:\\Data\\keep.txt", "kept");
        // A task file with no registered task behind it. It names keep.txt, so that file surviving
        // also shows that listing an orphan does not run it.
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Orphan", "D:/Data/keep.txt\r\n");

        Request q;
        q.appDir = kAppDir;
        q.name = "Nightly";
        q.schedule = at(Frequency::Once);
        // createTask uses the real clock here, so the date must lie ahead of today. Two days also
        // keep the trigger from firing by itself during the test.
        q.schedule.date = QDate::currentDate().addDays(2);
        q.paths = {"D:/Data/a.txt", "D:/Data/b.txt"};
        Result r = createTask(q);
        QCOMPARE(int(r.outcome), int(Outcome::Created));
        QCOMPARE(r.count, 2);
        // This lookup ignores letter case, unlike KTask::IsTaskNameFree.
        const auto record = platform::tasks::find("nightly");
        QVERIFY(record);
        QVERIFY(record->startWhenAvailable && !record->disallowStartIfOnBatteries);   // the fix-up ran

        // The list joins registered tasks with files left in the KVFTask folder: Nightly has both,
        // Orphan only its file.
        QList<TaskRow> rows = listTasks(kAppDir);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QString("Nightly"));
        QCOMPARE(rows[0].status.status, QString("Ready"));
        QCOMPARE(rows[0].status.trigger, QString("One Time"));
        QCOMPARE(rows[0].status.lastRun, QString("N/A"));
        QCOMPARE(rows[1].name, QString("Orphan"));
        QVERIFY(!rows[1].hasTask);

        // Exit code 0 says only that the run was started. The erasing goes on in another process,
        // so the files may be checked only after the wait below has seen result 0.
        const platform::RunResult run = platform::ProcessRunner::run("schtasks", {"/run", "/tn", "\\Nightly"});
        QVERIFY2(run.exitCode == 0, run.standardError.constData());
        QVERIFY2(waitFor([] { return queryStatus("Nightly").lastResult == "0"; }),
                 qPrintable(queryStatus("Nightly").lastResult));
        QVERIFY(!m.hostExists("D:\\Data\\a.txt"));
        QVERIFY(!m.hostExists("D:\\Data\\b.txt"));
        QCOMPARE(m.readFile("D:\\Data\\keep.txt"), QByteArray("kept"));
        QVERIFY(queryStatus("Nightly").lastRun != "N/A");

        // The request keeps its name and paths, although both files are now erased. Rescheduling
        // must still succeed, so it cannot depend on the items existing.
        q.reschedule = true;
        q.schedule = at(Frequency::Weekly, "2", 3);
        QCOMPARE(int(createTask(q).outcome), int(Outcome::Created));
        QCOMPARE(queryStatus("Nightly").trigger, QString("Weekly"));
        QVERIFY(m.hostExists("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly"));

        QString error;
        // Deleting removes the registration and the task file together.
        QVERIFY(deleteTask(kAppDir, "Nightly", &error));
        QVERIFY(!m.hostExists("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly"));
        QVERIFY(platform::tasks::all().isEmpty());
        QVERIFY(deleteTask(kAppDir, "Orphan", &error));   // a file without its task goes too
        QVERIFY(!m.hostExists("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Orphan"));
    }

    // Deleting the traces task keeps the Erase Traces page's selection.
    void tracesSelectionStays()
    {
        FakeMachine m;
        prepare(m);
        // The selection lies in the same folder as the task files. It has to exist before
        // createTask, or the request ends in NoTraces as in refusals().
        const QString selection = "C:\\Program Files\\Kestrova File Eraser\\KVFTask\\EraseTraces";
        m.writeFile(selection, "C:\\Users\\alice\\AppData\\Local\\Temp\\*\r\n");
        Request q;
        q.appDir = kAppDir;
        // Neither a name nor paths are set: the flag alone makes this the EraseTraces task, which
        // works from the saved selection.
        q.traces = true;
        q.schedule = at(Frequency::Daily);
        QCOMPARE(int(createTask(q).outcome), int(Outcome::Created));
        QCOMPARE(listTasks(kAppDir).size(), 1);
        QString error;
        QVERIFY(deleteTask(kAppDir, "EraseTraces", &error));
        QVERIFY(m.hostExists(selection));
        QVERIFY(listTasks(kAppDir).isEmpty());   // a selection without its task is no task
    }
};

QTEST_MAIN(TestScheduledTasks)
#include "tst_scheduledtasks.moc"
