// The task scheduler stand-in over the task store: its argument lists, LIST and XML output,
// errors, the settings fix-up, due times, and what the host triggers are given.
#include "FakeMachine.h"
#include "platform/ProcessRunner.h"
#include "platform/TaskSchedulerStandIn.h"
#include "platform/TaskStore.h"
#include "platform/TaskTriggers.h"

#include <QTest>

using namespace platform;

namespace {
const QString kProgram = "C:\\Program Files\\Kestrova File Eraser\\kvf.exe";
const QString kFolder = "C:/Program Files/Kestrova File Eraser";
// A Friday. The scheduler's clock is fixed here, so "past" and "next run" give the same answers on
// whatever day the tests run.
const QDateTime kNow(QDate(2030, 3, 1), QTime(9, 30));

// Builds the one form of action the scheduler accepts: change to the program's folder, then start
// the program with the task's name behind $KVFST-. The empty quotes after start are the window
// title; without them start would take the quoted program path for the title. The three values are
// filled in together, so a percent sign in one of them is not read as a marker for the next.
QString action(const QString &name, const QString &program = kProgram, const QString &folder = kFolder)
{
    return QString("cmd.exe /c cd /d \"%1\" && start \"\" \"%2\" \"$KVFST-%3\"").arg(folder, program, name);
}

// The caller gives only the schedule options; name and action are made to agree. Passing false for
// force leaves out /f, which is how the test for an existing name gets its refusal.
QStringList create(const QString &name, const QStringList &schedule, bool force = true)
{
    QStringList args{"/create"};
    if (force)
        args << "/f";
    return args + QStringList{"/tn", name, "/tr", action(name), "/RL", "HIGHEST", "/IT"} + schedule;
}

RunResult runSchtasks(const QStringList &args) { return ProcessRunner::run("schtasks.exe", args, 10000); }

// Only standard output is returned, so an error text never passes for a list; field() then answers
// "<missing>".
QString listOf(const QString &name)
{
    return QString::fromUtf8(runSchtasks({"/query", "/tn", "\\" + name, "/v", "/fo", "LIST"}).standardOutput);
}

// Values start in column 38, after the label, its colon and padding: "TaskName:" is 9 characters
// and is followed by 29 blanks. A label without a value gives an empty string, a label that is not
// there "<missing>", so the two can be told apart.
QString field(const QString &list, const QString &label)
{
    for (const QString &line : list.split("\r\n"))
        if (line.startsWith(label + ":"))
            return line.mid(38);
    return "<missing>";
}
} // namespace

class TestTaskScheduler : public QObject {
    Q_OBJECT
    FakeMachine *m_machine = nullptr;

private slots:
    // Runs before each test function and each data row, so every case starts with an empty task
    // store.
    void init()
    {
        m_machine = new FakeMachine;
        m_machine->setOption("taskTrigger", "record");
        m_machine->install();
        schtasks::setClock([] { return kNow; });
    }
    // Runs after a failed test too. Clock and name rule are global to the scheduler, and a rule
    // left behind would refuse names in later tests.
    void cleanup()
    {
        schtasks::setClock({});
        schtasks::setNameRule({});
        delete m_machine;
    }

    // Each refused /create: exit code 1, "ERROR: " on standard error, nothing stored.
    void createRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        // A fragment that the error text must contain, so that a row cannot pass by being refused
        // for some other reason.
        QTest::addColumn<QString>("error");
        // A valid schedule, 5 March 2030 in day-month-year order, which leaves the name as the
        // only thing wrong in the row that uses it.
        const QStringList once{"/sc", "once", "/st", "14:07", "/sd", "05-03-2030"};
        QTest::newRow("weekly interval above 52") << create("W", {"/sc", "weekly", "/d", "MON", "/mo", "60", "/st", "10:00"}) << "/MO";
        QTest::newRow("weekly interval not a number") << create("W", {"/sc", "weekly", "/mo", "x", "/st", "10:00"}) << "/MO";
        QTest::newRow("daily with an interval") << create("W", {"/sc", "daily", "/mo", "2", "/st", "10:00"}) << "/MO";
        QTest::newRow("unreadable time") << create("W", {"/sc", "daily", "/st", "25:00"}) << "Start Time";
        QTest::newRow("date not in the short format") << create("W", {"/sc", "once", "/st", "10:00", "/sd", "2030-03-05"}) << "Start Date";
        QTest::newRow("weekday code") << create("W", {"/sc", "weekly", "/d", "MONDAY", "/st", "10:00"}) << "/D";
        QTest::newRow("month day 32") << create("W", {"/sc", "monthly", "/d", "32", "/st", "10:00"}) << "/D";
        QTest::newRow("unknown kind") << create("W", {"/sc", "hourly", "/st", "10:00"}) << "/SC";
        // One minute before the fixed clock, on the same day: the time counts, not just the date.
        QTest::newRow("once in the past") << create("W", {"/sc", "once", "/st", "09:29", "/sd", "01-03-2030"}) << "past";
        QTest::newRow("invalid name") << create("a|b", once) << "not a valid task name";
        QTest::newRow("action through a shell of its own")
            << QStringList{"/create", "/tn", "W", "/tr", "cmd.exe /c del /q C:\\*", "/sc", "daily", "/st", "10:00"} << "action";
        // Folder and program agree with each other here, so the refusal has to come from which
        // program it is.
        QTest::newRow("action of another program")
            << QStringList{"/create", "/tn", "W", "/tr", action("W", "C:\\Windows\\evil.exe", "C:/Windows"), "/sc", "daily", "/st", "10:00"}
            << "action";
        // Well formed, but the name inside the action is Other while /tn says W.
        QTest::newRow("action for another task")
            << QStringList{"/create", "/tn", "W", "/tr", action("Other"), "/sc", "daily", "/st", "10:00"} << "action";
        // cmd.exe expands %TEMP% even between quotes, so the folder entered at run time would not
        // be the one written in the action.
        QTest::newRow("percent in the program folder")
            << QStringList{"/create", "/tn", "W", "/tr", action("W", "C:\\%TEMP%\\kvf.exe", "C:/%TEMP%"), "/sc", "daily", "/st", "10:00"}
            << "action";
        QTest::newRow("unknown option") << QStringList{"/create", "/tn", "W", "/zz"} << "Invalid argument";
    }
    void createRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const RunResult r = runSchtasks(args);
        QCOMPARE(r.exitCode, 1);
        const QString err = QString::fromUtf8(r.standardError);
        QVERIFY2(err.startsWith("ERROR: ") && err.contains(error), qPrintable(err));
        QVERIFY(tasks::all().isEmpty());
    }

    // A Once task as the page registers it, in LIST and XML form, then changed by the fix-up,
    // replaced with /f (one task whatever the letter case), deleted.
    void createQueryFixupDelete()
    {
        RunResult r = runSchtasks(create("Nightly", {"/sc", "once", "/st", "14:07", "/sd", "05-03-2030"}));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.standardOutput), QString("SUCCESS: The scheduled task \"Nightly\" has successfully been created.\r\n"));
        // Asked for in lower case; the list must show the name as it was registered.
        const QString list = listOf("nightly");
        QVERIFY(list.contains("\r\nTaskName:                             \\Nightly\r\n"));
        QCOMPARE(field(list, "Next Run Time"), QString("05-03-2030 14:07:00"));
        QCOMPARE(field(list, "Status"), QString("Ready"));
        QCOMPARE(field(list, "Last Run Time"), QString("N/A"));
        // Goes with the N/A above: the result listed for a task that has not run yet.
        QCOMPARE(field(list, "Last Result"), QString("267011"));
        QCOMPARE(field(list, "Schedule Type"), QString("One Time Only"));
        QCOMPARE(field(list, "Task To Run"), action("Nightly"));
        // Both battery restrictions are on after /create; the fix-up below has to clear them.
        QCOMPARE(field(list, "Power Management"), QString("Stop On Battery Mode, No Start On Batteries"));
        // Each line feed must follow a carriage return, since field() splits the list at the pair.
        QVERIFY(!list.contains(QRegularExpression("[^\r]\n")));

        const QByteArray xml = runSchtasks({"/query", "/tn", "\\Nightly", "/XML"}).standardOutput;
        QVERIFY(xml.startsWith("\xFF\xFE<\0?\0x\0m\0l\0"));
        // The XML is UTF-16 behind a two-byte order mark. The mark is skipped and the remaining
        // bytes are halved to count 16-bit units: 102 bytes would be 50 units.
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(xml.constData() + 2), (xml.size() - 2) / 2);
        // The boundary is in ISO form, whatever short date format the list uses.
        QVERIFY(text.contains("<TimeTrigger>") && text.contains("<StartBoundary>2030-03-05T14:07:00</StartBoundary>"));

        // The fix-up reads the name from the environment only.
        const QString script = "$n = $env:KVF_TASK_NAME\n$x = [xml](Export-ScheduledTask -TaskName $n)\n"
                               "$x.Task.Settings.DisallowStartIfOnBatteries = 'false'\n"
                               "$x.Task.Settings.StopIfGoingOnBatteries = 'false'\n"
                               "$x.Task.Settings.StartWhenAvailable = 'true'\nRegister-ScheduledTask -TaskName $n -Force\n";
        const QStringList ps{"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command", script};
        // The script text is the same in both runs; only the environment entry differs, so the
        // exit codes show which task name was used.
        QCOMPARE(ProcessRunner::run("powershell.exe", ps, 5000, {"KVF_TASK_NAME=Missing"}).exitCode, 1);
        QCOMPARE(ProcessRunner::run("powershell.exe", ps, 5000, {"KVF_TASK_NAME=Nightly"}).exitCode, 0);
        // Empty, not "<missing>": the line stays in the list and only its value goes.
        QCOMPARE(field(listOf("Nightly"), "Power Management"), QString());
        // The LIST checks here do not cover this setting, so it is read from the store, with the
        // name in another letter case.
        QVERIFY(tasks::find("NIGHTLY")->startWhenAvailable);

        // Without /f an existing name (in any case) is refused; with /f it is replaced.
        r = runSchtasks(create("NIGHTLY", {"/sc", "daily", "/st", "08:00"}, false));
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.standardError.contains("already exists"));
        QCOMPARE(runSchtasks(create("Nightly", {"/sc", "weekly", "/d", "WED", "/mo", "3", "/st", "08:00"})).exitCode, 0);
        QCOMPARE(tasks::all().size(), 1);
        QCOMPARE(field(listOf("Nightly"), "Schedule Type"), QString("Weekly"));
        // The first Wednesday after Friday 1 March is the 6th. An interval of 3 weeks spaces later
        // runs and does not put off the first.
        QCOMPARE(field(listOf("Nightly"), "Next Run Time"), QString("06-03-2030 08:00:00"));

        // Without /tn the query covers the whole store, so a second entry left by the replacement
        // would be counted here.
        const QString all = QString::fromUtf8(runSchtasks({"/query", "/fo", "LIST"}).standardOutput);
        QCOMPARE(all.count("TaskName:"), 1);

        r = runSchtasks({"/delete", "/tn", "\\nightly", "/f"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(tasks::all().isEmpty());
        // The second delete finds nothing and has to say so, rather than report success for a task
        // already gone.
        r = runSchtasks({"/delete", "/tn", "\\Nightly", "/f"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.standardError.startsWith("ERROR: The system cannot find the file specified."));
        QCOMPARE(runSchtasks({"/query", "/tn", "\\Nightly", "/v", "/fo", "LIST"}).exitCode, 1);
    }

    // The program's own name rule, once installed, is the scheduler's too.
    void nameRule()
    {
        // The rule returns false for a name with an opening bracket, which the name below has.
        // cleanup() takes the rule out again.
        schtasks::setNameRule([](const QString &n) { return !n.contains('('); });
        const RunResult r = runSchtasks(create("Backup (weekly)", {"/sc", "daily", "/st", "10:00"}));
        QCOMPARE(r.exitCode, 1);
        QVERIFY(tasks::all().isEmpty());
    }

    // The machine's short date format, not the host's locale.
    void shortDateFormat()
    {
        // With month first and no leading zeros, the day-month form used in the other tests stops
        // being readable, and 3/5/2030 means 5 March.
        m_machine->seedRegistry("[HKEY_CURRENT_USER\\Control Panel\\International]\n\"sShortDate\"=\"M/d/yyyy\"\n");
        QCOMPARE(runSchtasks(create("Us", {"/sc", "once", "/st", "14:07", "/sd", "05-03-2030"})).exitCode, 1);
        QCOMPARE(runSchtasks(create("Us", {"/sc", "once", "/st", "14:07", "/sd", "3/5/2030"})).exitCode, 0);
        // The same format is used for output, so the date comes back as it was typed.
        QCOMPARE(field(listOf("Us"), "Start Date"), QString("3/5/2030"));
    }

    // When a fired trigger starts a task, and when its next run is.
    void dueTimes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("interval");
        // The moment at which the host trigger fires, which need not be a moment at which the task
        // should run.
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<bool>("due");
        // A null value means that no further run can be named.
        QTest::addColumn<QDateTime>("next");
        // Created on Friday 1 March 2030.
        QTest::newRow("once on its day") << "once" << "" << 1 << QDateTime(QDate(2030, 3, 5), QTime(14, 7)) << true << QDateTime();
        // The cron line for a Once task has no year, as triggerTexts() shows, so the host fires it
        // again every 5 March. isDue() has to turn that down.
        QTest::newRow("once a year later") << "once" << "" << 1 << QDateTime(QDate(2031, 3, 5), QTime(14, 7)) << false << QDateTime();
        // 27 February is a Wednesday too, but lies before the start date of 1 March.
        QTest::newRow("every 2 weeks, before the start") << "weekly" << "WED" << 2 << QDateTime(QDate(2030, 2, 27), QTime(14, 7))
                                                         << false << QDateTime(QDate(2030, 3, 6), QTime(14, 7));
        QTest::newRow("every 2 weeks, first week") << "weekly" << "WED" << 2 << QDateTime(QDate(2030, 3, 6), QTime(14, 7))
                                                   << true << QDateTime(QDate(2030, 3, 20), QTime(14, 7));
        // The host triggers carry the weekday but no interval, so they fire on this Wednesday as
        // well. Counting from 6 March, the 13th is one week on and is left out; the 20th is two
        // weeks on and runs.
        QTest::newRow("every 2 weeks, week 1") << "weekly" << "WED" << 2 << QDateTime(QDate(2030, 3, 13), QTime(14, 7))
                                               << false << QDateTime(QDate(2030, 3, 20), QTime(14, 7));
        // The latest slot before this moment is 31 March 14:07, and the task is still expected to
        // be due the next morning. April has no day 31, so the next run is in May.
        QTest::newRow("monthly 31 skips April") << "monthly" << "31" << 1 << QDateTime(QDate(2030, 4, 1), QTime(8, 0)) << true
                                                << QDateTime(QDate(2030, 5, 31), QTime(14, 7));
        // A logon task is due whatever its stored time says, and its next run cannot be foreseen.
        QTest::newRow("logon") << "onlogon" << "" << 1 << QDateTime(QDate(2030, 4, 1), QTime(8, 0)) << true << QDateTime();
    }
    void dueTimes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, day);
        QFETCH(int, interval);
        QFETCH(QDateTime, at);
        QFETCH(bool, due);
        QFETCH(QDateTime, next);
        tasks::TaskRecord r;
        r.kind = *tasks::kindFromWord(kind);
        r.time = QTime(14, 7);
        // A Once task runs on its own date; for the other kinds the date is the start, here the
        // day of creation.
        r.date = kind == "once" ? QDate(2030, 3, 5) : QDate(2030, 3, 1);
        r.created = QDateTime(QDate(2030, 3, 1), QTime(9, 0));
        r.day = day;
        r.interval = interval;
        r.armed = true;
        QCOMPARE(tasks::isDue(r, at), due);
        QCOMPARE(tasks::nextRun(r, at), next);
    }

    // What the host triggers are given: the schedule, the launcher and the id, nothing else.
    void triggerTexts()
    {
        tasks::TaskRecord r;
        r.id = "0123456789abcdef";
        r.name = "Nightly";
        r.time = QTime(7, 5);
        r.date = QDate(2030, 3, 5);
        // The same record in both notations. The calendar text pads its numbers (07:05, day 09)
        // and cron does not (5 7, day 9). Cron counts weekdays from Sunday as 0, so WED becomes 3.
        // Logon has no calendar text, and cron expresses it as @reboot.
        const struct { tasks::Kind kind; QString day; QString calendar; QString cron; } rows[] = {
            {tasks::Kind::Once, "", "2030-03-05 07:05:00", "5 7 5 3 *"},
            {tasks::Kind::Daily, "", "*-*-* 07:05:00", "5 7 * * *"},
            {tasks::Kind::Weekly, "WED", "Wed *-*-* 07:05:00", "5 7 * * 3"},
            {tasks::Kind::Monthly, "9", "*-*-09 07:05:00", "5 7 9 * *"},
            {tasks::Kind::OnLogon, "", "", "@reboot"}};
        for (const auto &row : rows) {
            r.kind = row.kind;
            r.day = row.day;
            QCOMPARE(tasktriggers::onCalendar(r), row.calendar);
            QCOMPARE(tasktriggers::cronSchedule(r), row.cron);
        }
        QVERIFY(tasktriggers::isPlainLauncherPath("/opt/kvf-1.0/bin/kvf-schtasks"));
        // One case each for a space, a percent sign, a dollar sign, a quote, a line break and a
        // relative path. Cron, systemd or a shell would read such characters as syntax, so the
        // path would not arrive as written.
        for (const char *bad : {"/opt/kvf 1/kvf-schtasks", "/opt/%h/kvf-schtasks", "/opt/$X/kvf-schtasks",
                                "/opt/a\"b/kvf-schtasks", "/opt/a\nb", "relative/kvf-schtasks"})
            QVERIFY2(!tasktriggers::isPlainLauncherPath(bad), bad);

        const QString mine = "# kvf-task 0123456789abcdef\n5 7 * * * /x --fire 0123456789abcdef\n";
        // The user's own lines and another task's pair stand around the pair to be edited, to show
        // that the edit leaves them byte for byte as they were.
        const QString table = "MAILTO=me\n0 1 * * * backup\n" + mine + "# kvf-task 1111111111111111\n1 1 * * * /x --fire 1111111111111111\n";
        // Without a new line the pair with this id is only removed: the marker comment and the
        // command below it.
        const QString removed = tasktriggers::editedCrontab(table, r.id);
        QCOMPARE(removed, QString("MAILTO=me\n0 1 * * * backup\n# kvf-task 1111111111111111\n1 1 * * * /x --fire 1111111111111111\n"));
        // With a new line the pair goes at the end, marker included, so a later edit can find it
        // by its id.
        QCOMPARE(tasktriggers::editedCrontab(removed, r.id, "5 7 * * * /x --fire 0123456789abcdef"), removed + mine);
        QCOMPARE(tasktriggers::editedCrontab({}, r.id), QString());
    }

    // Without any trigger a task is never reported created.
    void noTrigger()
    {
        // Installed after the machine of init(), and gone before cleanup() deletes that one.
        FakeMachine cron;
        cron.setOption("taskTrigger", "cron").setOption("taskLauncher", "/nonexistent/kvf-schtasks");
        cron.install();
        const RunResult r = runSchtasks(create("Nightly", {"/sc", "daily", "/st", "10:00"}));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.standardError.contains("No trigger"), r.standardError.constData());
        // The exit code alone is not enough: a task left in the store would be listed although
        // nothing would ever start it.
        QVERIFY(tasks::all().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTaskScheduler)
#include "tst_taskscheduler.moc"
