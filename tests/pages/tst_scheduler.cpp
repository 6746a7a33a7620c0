// The Scheduler page on its own: the frequency entries, and a files task made, listed,
// rescheduled and deleted through the page with the machine's scheduler (its "record" trigger).
#include "FakeMachine.h"
#include "ModalAnswerer.h"
#include "app/KestrovaFileEraser.h"
#include "pages/Rescheduletask.h"
#include "pages/Scheduler.h"
#include "platform/TaskStore.h"
#include "ui_Rescheduletask.h"
#include "ui_Scheduler.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Drives the page and its reschedule dialog by calling their slots, then checks the widgets, the
// scheduler's records and the task file on a fake machine. The slots run in declaration order and
// share that machine and the application singleton, so a test that creates a task also deletes it.
// Creating, listing, rescheduling and deleting finish later through signals: a spy is connected
// before the action, and its wait runs the event loop for up to 30 seconds.
class TestScheduler : public QObject {
    Q_OBJECT
    FakeMachine m_machine;

private slots:
    void initTestCase()
    {
        m_machine.addDrive('D', "NTFS", "Data");
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        // Fetched only once the fake machine is installed and the folder exists, so that the
        // singleton starts on the fake machine and not on the host.
        KestrovaFileEraser::getInstance();
    }

    void frequencyEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("days");
        QTest::addColumn<bool>("weekdays");
        QTest::addColumn<bool>("dateEnabled");
        QTest::newRow("daily") << 1 << true << false << true;
        QTest::newRow("weekly") << 2 << true << true << true;
        QTest::newRow("every boot") << 4 << false << false << false;
        QTest::newRow("back to once") << 0 << false << false << true;
    }
    void frequencyEntries()
    {
        QFETCH(int, index);
        QFETCH(bool, days);
        QFETCH(bool, weekdays);
        QFETCH(bool, dateEnabled);
        Scheduler page;
        Ui::Scheduler *ui = page.form();
        // Starting from weekly puts both extra fields on show, so the other rows prove that they
        // are hidden again. It also makes index 0 a real change, since setting the current index
        // again emits nothing.
        ui->comboBox->setCurrentIndex(2);
        ui->comboBox->setCurrentIndex(index);
        // The page is never shown, so isVisible() would be false for every field; isHidden() tells
        // what the page itself chose.
        QCOMPARE(!ui->lineEdit_days->isHidden(), days);
        QCOMPARE(!ui->comboBox_weeks->isHidden(), weekdays);
        QCOMPARE(ui->dateEdit->isEnabled(), dateEnabled);
        if (weekdays)
            QCOMPARE(ui->comboBox_weeks->currentIndex(), 0);   // Sunday
        ui->lineEdit_days->clear();
        // The letter is dropped and the 4 would be a fourth digit, which leaves 123. The field is
        // cleared first so that old text takes none of the three places.
        QTest::keyClicks(ui->lineEdit_days, "12a34");
        QCOMPARE(ui->lineEdit_days->text(), QString("123"));   // 0 to 999, digits only
    }

    // One chain: each stage works on the task the stage before it left, so the order cannot
    // change.
    void createListRescheduleDelete()
    {
        m_machine.writeFile("D:\\Data\\a.txt", "a");
        m_machine.writeFile("D:\\Data\\b.txt", "b");
        Scheduler page;
        Ui::Scheduler *ui = page.form();
        page.on_pushButton_FileFolders_clicked();
        // The blanks around the name must go: the task file and the list below both carry plain
        // "Nightly".
        ui->lineEdit->setText("  Nightly  ");
        QSignalSpy sized(&page, &Scheduler::itemsSized);
        page.AddChosenPaths({"D:\\Data\\a.txt", "D:\\Data\\b.txt"});
        QVERIFY(sized.wait(30000));
        QCOMPARE(ui->tableWidget_scheduler2->item(1, 0)->text(), QString("2."));
        QCOMPARE(ui->tableWidget_scheduler2->item(1, 1)->text(), QString("D:/Data/b.txt"));
        QCOMPARE(ui->tableWidget_scheduler2->item(1, 2)->text(), QString("1 Bytes"));
        // The schedule step, as Next leads to it, then OK.
        page.on_pushButton_Traces_clicked();
        // Cleared after the traces step was opened, so that the two chosen paths become a files
        // task.
        page.m_step.tracesTask = false;
        ui->comboBox->setCurrentIndex(1);   // daily
        QSignalSpy created(&page, &Scheduler::taskCreated);
        {
            MessageBoxAnswerer boxes;
            page.CreateScheduledTask();
            QVERIFY(created.wait(30000));
            QVERIFY2(boxes.texts().join("").contains("Schedule Successful"), qPrintable(boxes.texts().join("\n")));
        }
        QCOMPARE(created.first().first().toBool(), true);
        QVERIFY(ui->lineEdit->text().isEmpty());
        // One path to a CRLF line with forward slashes, then an empty line and the count: two
        // paths give TotalFiles=2.
        QCOMPARE(m_machine.readFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly"),
                 QByteArray("D:/Data/a.txt\r\nD:/Data/b.txt\r\n\r\nTotalFiles=2\r\n"));

        page.on_pushButton_FileFolders_clicked();
        QSignalSpy listed(&page, &Scheduler::tasksListed);
        page.on_ExtingTakBtn_clicked();
        // Both flags are checked before the wait because the click sets them at once, while the
        // rows arrive later.
        QVERIFY(page.m_step.showsExistingTasks && !page.m_step.nextPressed);
        QVERIFY(listed.wait(30000));
        QCOMPARE(ui->tableWidget_scheduler2->rowCount(), 1);
        QCOMPARE(ui->tableWidget_scheduler2->item(0, 1)->text(), QString("Nightly"));
        QCOMPARE(ui->tableWidget_scheduler2->item(0, 2)->text(), QString("Ready"));
        QCOMPARE(ui->tableWidget_scheduler2->item(0, 3)->text(), QString("Daily"));

        // Edit opens a dialog for that task, deleted when it closes.
        ui->tableWidget_scheduler2->selectRow(0);
        page.on_pushButton_Edit_clicked();
        // The QPointer turns null when the dialog is deleted, which the check after the reschedule
        // relies on.
        QPointer<Rescheduletask> dialog = page.findChild<Rescheduletask *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->taskName(), QString("Nightly"));
        dialog->form()->comboBox->setCurrentIndex(3);   // monthly
        QSignalSpy rescheduled(dialog.data(), &Rescheduletask::rescheduled);
        // Connected before the reschedule, since the list may be read again while the test still
        // waits for the dialog.
        QSignalSpy relisted(&page, &Scheduler::tasksListed);
        {
            MessageBoxAnswerer boxes;
            dialog->RescheduleTask();
            QVERIFY(rescheduled.wait(30000));
        }
        QCOMPARE(rescheduled.first().first().toBool(), true);
        QTRY_VERIFY(!dialog);
        QCOMPARE(platform::tasks::find("Nightly")->kind, platform::tasks::Kind::Monthly);
        // The list shows the new schedule.
        QVERIFY(!relisted.isEmpty() || relisted.wait(30000));
        QCOMPARE(ui->tableWidget_scheduler2->item(0, 3)->text(), QString("Monthly"));

        ui->tableWidget_scheduler2->selectRow(0);
        QSignalSpy deleted(&page, &Scheduler::tasksDeleted);
        {
            MessageBoxAnswerer yes(0);   // Yes
            page.on_pushButton_Delete_clicked();
            QVERIFY(deleted.wait(30000));
        }
        QCOMPARE(ui->tableWidget_scheduler2->rowCount(), 0);
        QVERIFY(platform::tasks::all().isEmpty());
        // The deletion must reach three places: the table, the scheduler's records and the task
        // file.
        QVERIFY(!m_machine.hostExists("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly"));
    }

    // A machine that records another short date: the dialog's Once date is read as the
    // scheduler reads it, so a reschedule lands on the chosen day.
    void rescheduleInMachineDateFormat()
    {
        // Set before the dialog is built, whose date field must show this format.
        m_machine.seedRegistry("[HKEY_CURRENT_USER\\Control Panel\\International]\n\"sShortDate\"=\"M/d/yyyy\"\n");
        m_machine.writeFile("D:\\Data\\c.txt", "c");
        // Created directly, without the page; the call returns its outcome, so no spy is needed.
        scheduledtasks::Request q;
        q.appDir = KestrovaFileEraser::getInstance()->m_appDir;
        q.name = "Dated";
        q.schedule.frequency = scheduledtasks::Frequency::Daily;
        q.schedule.time = QTime(3, 0);
        q.schedule.date = QDate::currentDate();
        q.paths = {"D:/Data/c.txt"};
        q.dateFormat = "M/d/yyyy";
        QCOMPARE(int(scheduledtasks::createTask(q).outcome), int(scheduledtasks::Outcome::Created));

        // Starts tomorrow so that the Once date lies ahead. From 31 March it starts at 1 April and
        // stops at 13 April, written 4/13; read day first, that would need a month 13.
        QDate day = QDate::currentDate().addDays(1);
        while (day.day() <= 12)   // a day above 12: day and month cannot swap unseen
            day = day.addDays(1);
        auto *dialog = new Rescheduletask("Dated");
        // No page owns this dialog, so it deletes itself on closing; the bare pointer is not used
        // after the reschedule.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QCOMPARE(dialog->form()->dateEdit->displayFormat(), QString("M/d/yyyy"));
        dialog->form()->comboBox->setCurrentIndex(0);   // once
        dialog->form()->dateEdit->setDate(day);
        dialog->form()->timeEdit_2->setTime(QTime(4, 30));
        QSignalSpy rescheduled(dialog, &Rescheduletask::rescheduled);
        {
            MessageBoxAnswerer boxes;
            dialog->RescheduleTask();
            QVERIFY(rescheduled.wait(30000));
            QVERIFY2(rescheduled.first().first().toBool(), qPrintable(boxes.texts().join("\n")));
        }
        const auto record = platform::tasks::find("Dated");
        QVERIFY(record);
        QCOMPARE(record->kind, platform::tasks::Kind::Once);
        // Day and time both differ from the task as created (today, 3:00), so an unchanged record
        // fails here.
        QCOMPARE(QDateTime(record->date, record->time), QDateTime(day, QTime(4, 30)));
        QString error;
        QVERIFY(scheduledtasks::deleteTask(q.appDir, "Dated", &error));
        // Puts a day-first format back on the shared machine.
        m_machine.seedRegistry("[HKEY_CURRENT_USER\\Control Panel\\International]\n\"sShortDate\"=\"dd-MM-yyyy\"\n");
    }
};

QTEST_MAIN(TestScheduler)
#include "tst_scheduler.moc"
