// The task scheduler wrapper: conversions, day bits, the definition reader (both trigger forms),
// and name lookups through the machine's scheduler.
#include "FakeMachine.h"
#include "platform/ProcessRunner.h"
#include "scheduler/KTask.h"
#include "scheduler/ScheduledTasks.h"

#include <QTest>

namespace {
// Wraps one trigger fragment in the smallest definition the tests need. The author is fixed to
// PC\alice because definitions() checks it for every row.
QString task(const QString &triggers)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-16\"?><Task version=\"1.2\"><RegistrationInfo><Author>PC\\alice</Author>"
           "</RegistrationInfo><Triggers>" + triggers + "</Triggers></Task>";
}
} // namespace

// The conversion and definition tests work on values and text alone. Only the last test installs a
// FakeMachine, because it has to register, query and delete a real entry.
class TestKTask : public QObject {
    Q_OBJECT
private slots:
    void conversions()
    {
        SYSTEMTIME t;
        KTask::ToSystemTime(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)), &t);
        QCOMPARE(KTask::SystemTimeToText(t), QString("2024-03-07T09:05:03"));
        const SYSTEMTIME back = KTask::TextToSystemTime("2024-03-07T09:05:03");
        QCOMPARE(back.wYear, uint16_t(2024));
        QCOMPARE(back.wDay, uint16_t(7));
        QCOMPARE(back.wSecond, uint16_t(3));
        // 7 March 2024 is a Thursday, which would be 4 here. The 0 shows that reading the text
        // fills in date and time but does not work out the weekday.
        QCOMPARE(back.wDayOfWeek, uint16_t(0));
        // An all-zero time is "no time" and turns into an empty string, not a date made of zeros.
        QCOMPARE(KTask::SystemTimeToText(SYSTEMTIME{}), QString());
        // Day n maps to bit n: 0 gives 1, 6 gives 64. A day below the range gives no bit at all.
        QCOMPARE(KTask::DayOfWeekBit(0), uint16_t(1));
        QCOMPARE(KTask::DayOfWeekBit(6), uint16_t(64));
        QCOMPARE(KTask::DayOfWeekBit(-1), uint16_t(0));
        SYSTEMTIME d;
        d.wDay = 31;
        // Days of the month count from 1, so day d sits in bit d - 1 and 31 lands in bit 30. Day 0
        // has no bit and gives 0.
        QCOMPARE(KTask::DayOfMonthBit(d), int32_t(1u << 30));
        d.wDay = 0;
        QCOMPARE(KTask::DayOfMonthBit(d), 0);
        KTask k;
        SYSTEMTIME out;
        // A KTask that has looked up no task reports 0 for its start time.
        QCOMPARE(k.GetStartDateTime(&out), 0);
    }

    void definitions_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("trigger");
        // 5 March 2030 is a Tuesday. The weekly and monthly rows below expect Wednesday and day
        // 31, so their day must come from the trigger's own elements and not from this date.
        const QString b = "<StartBoundary>2030-03-05T14:07:00</StartBoundary>";
        QTest::newRow("once") << task("<TimeTrigger>" + b + "</TimeTrigger>") << "Once at 2030-03-05 14:07";
        QTest::newRow("daily, older form") << task("<DailyTrigger>" + b + "</DailyTrigger>") << "Daily at 14:07";
        QTest::newRow("daily, schema form")
            << task("<CalendarTrigger>" + b + "<ScheduleByDay><DaysInterval>1</DaysInterval></ScheduleByDay></CalendarTrigger>")
            << "Daily at 14:07";
        // The older form holds the day as text, which is passed on as written (WED). The schema
        // form names it by an element, hence "Wednesday" in the next row, where the two-week
        // interval is left out of the text.
        QTest::newRow("weekly, older form") << task("<WeeklyTrigger>" + b + "<DaysOfWeek>WED</DaysOfWeek></WeeklyTrigger>")
                                            << "Weekly at 14:07 on WED";
        QTest::newRow("weekly, schema form")
            << task("<CalendarTrigger>" + b + "<ScheduleByWeek><DaysOfWeek><Wednesday /></DaysOfWeek>"
                    "<WeeksInterval>2</WeeksInterval></ScheduleByWeek></CalendarTrigger>")
            << "Weekly at 14:07 on Wednesday";
        QTest::newRow("monthly, schema form")
            << task("<CalendarTrigger>" + b + "<ScheduleByMonth><DaysOfMonth><Day>31</Day></DaysOfMonth>"
                    "<Months><January /></Months></ScheduleByMonth></CalendarTrigger>")
            << "Monthly at 14:07 on days 31";
        QTest::newRow("two triggers: the last") << task("<TimeTrigger>" + b + "</TimeTrigger><LogonTrigger/>") << "At logon";
    }
    void definitions()
    {
        QFETCH(QString, xml);
        QFETCH(QString, trigger);
        QString text, author;
        SYSTEMTIME start;
        QVERIFY(KTask::ParseDefinition(xml, &text, &start, &author));
        QCOMPARE(text, trigger);
        QCOMPARE(author, QString("PC\\alice"));
        // XML that breaks off has to be reported as a failure, even though a Triggers element was
        // opened.
        QVERIFY(!KTask::ParseDefinition("<Task><Triggers>", &text, &start, &author));
    }

    // Through the machine's scheduler: the definition it prints reads back; names compare exactly.
    void throughTheScheduler()
    {
        FakeMachine m;
        m.install();
        const QString appDir = "C:/Program Files/Kestrova File Eraser";
        const QString action = scheduledtasks::taskAction(appDir, "C:\\Program Files\\Kestrova File Eraser\\kvf.exe", "Nightly");
        KTask k;
        QVERIFY(k.IsTaskNameFree("Nightly"));
        QVERIFY(KTask::CreateTask("Nightly", action, "weekly", "14:07", "WED", {}));
        // The action starts another program instead of one built by taskAction, so nothing may be
        // registered.
        QVERIFY(!KTask::CreateTask("Other", "C:\\Windows\\notepad.exe", "daily", "10:00", {}, {}));
        QCOMPARE(k.IsTaskNameFree("Nightly"), 0);
        // The same name in other letter case still counts as free in this lookup.
        QCOMPARE(k.IsTaskNameFree("NIGHTLY"), 1);
        QString status, trigger, author;
        SYSTEMTIME start, last;
        QVERIFY(k.QueryTaskInfo("Nightly", &status, &trigger, &start, &last, &author));
        QCOMPARE(status, QString("Ready"));
        // Created with "WED" but read back as "Wednesday": the scheduler prints the schema form,
        // so this also covers that branch of the reader.
        QCOMPARE(trigger, QString("Weekly at 14:07 on Wednesday"));
        QCOMPARE(k.DeleteTask("Nightly"), 1);
        QVERIFY(k.IsTaskNameFree("Nightly"));
    }
};

QTEST_MAIN(TestKTask)
#include "tst_ktask.moc"
