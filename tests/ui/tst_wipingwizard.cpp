/*
 * Drives the real wiping window, with its erase thread, against a fake machine and checks what the
 * user sees: progress texts, questions, closing messages and placement. Constructing the window
 * already starts a run over whatever the shared KestrovaFileEraser instance holds, so a test fills
 * in the category, the list and the totals first. The run's end reaches the window through the
 * event loop; the window then shows a modal message, and a timer in the test must click it away.
 * After that the window closes and deletes itself, which the tests await through a QPointer
 * turning null. The instance outlives each test, so changed settings and selections are put back
 * at the end.
 */
#include "FakeMachine.h"

#include "app/DriveList.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "ui/WipingWizard.h"
#include "records/DatabaseManager.h"
#include "ui/MassageBoxDlg.h"
#include "ui_WipingWizard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Answers every common message box with the button of the given result and keeps the texts.
class BoxAnswerer : public QObject {
public:
    // A modal box runs its own event loop inside the code under test, so the test function cannot
    // click it itself. The timer keeps firing in that inner loop and presses the button from
    // there. The object must therefore be alive before the box opens.
    explicit BoxAnswerer(int answer = MassageBoxDlg::ResultOk) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<MassageBoxDlg *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Title, text and place are taken before the click, because the box may be gone once
            // it returns.
            texts << box->title() + QStringLiteral(" | ") + box->text();
            places << box->geometry();
            // A box with a single button is clicked whatever its result, so an answerer made for
            // Yes or No also gets past a plain message.
            for (QPushButton *b : box->buttons())
                if (b->property("result").toInt() == m_answer || box->buttons().size() == 1) {
                    b->click();
                    return;
                }
        });
        m_timer.start(10);
    }
    QStringList texts;
    QList<QRect> places;   // where each box stood
    int m_answer;

private:
    QTimer m_timer;
};

// Caps this process's address space a little above what it uses now (so that no 256 MiB
// buffer can be had) until the object goes.
class AddressSpaceCap {
public:
    // On any failure m_active stays false and the limit is left as it was; callers check active()
    // before relying on the cap.
    explicit AddressSpaceCap(quint64 headroom)
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &m_old) != 0)
            return;
        // The first number in statm is the process's whole address space in pages: 50000 pages of
        // 4096 bytes make 204800000 bytes in use.
        const quint64 used = statm.readAll().split(' ').value(0).toULongLong() * quint64(sysconf(_SC_PAGESIZE));
        struct rlimit capped = m_old;
        // Only the soft limit is lowered. The hard limit stays, since an unprivileged process
        // could not raise it again and the destructor would fail to restore the old value.
        capped.rlim_cur = rlim_t(used + headroom);
        m_active = used > 0 && setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~AddressSpaceCap()
    {
        // Runs also when a failed check leaves the test early, so later tests do not inherit the
        // cap.
        if (m_active)
            setrlimit(RLIMIT_AS, &m_old);
    }
    bool active() const { return m_active; }

private:
    struct rlimit m_old {};
    bool m_active = false;
};

// Builds the rich text the window is expected to put in its messages; the comparison is exact, so
// colour, markup and wording must all match. The three values go in with one arg() call, so a
// percent sign inside one of them is not taken for a place marker.
QString headline(const char *colour, const char *title, const char *sentence)
{
    return QStringLiteral("<span style='color:%1; font-weight:bold;'>%2</span><br>%3")
        .arg(QLatin1String(colour), QLatin1String(title), QLatin1String(sentence));
}

} // namespace

class TestWipingWizard : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    // One instance shared by all the tests, fetched in initTestCase and not owned here.
    KestrovaFileEraser *m_s = nullptr;

    // Puts the shared instance into a known state with nothing to erase. Call it before setting
    // totals or adding files, and before constructing the window, which takes its title from the
    // category and starts the run. The stop flag has to be cleared too, as it would otherwise
    // carry over from an earlier test.
    void emptyProcess(int category)
    {
        m_s->ClearErasureList();
        m_s->navigation().m_eraseCategory = category;
        m_s->m_stopRequested = false;
    }

private slots:
    void initTestCase()
    {
        // The fake machine is installed before the instance is first fetched, so that whatever the
        // instance touches when it is created meets the fake one.
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_s = KestrovaFileEraser::getInstance();
        m_s->m_database->setMessageSink([](const DatabaseMessage &) {});   // no database here
    }

    void throughput_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("now");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // No time has passed, yet there is no division by zero: the expected text is what 0.0001 s
        // gives, 8000 bits / 0.0001 s = 80000000 b/s, and 80000000 / 1048576 = 76.3.
        QTest::newRow("same clock") << 5000 << 5000 << qint64(1000) << "76.3 Mb/s";
        // Bytes are counted as bits and the units step by 1024: 2097152 * 8 = 16777216 bits in one
        // second, which is 16 * 1024 * 1024.
        QTest::newRow("16 Mb") << 0 << 1000 << qint64(2097152) << "16.0 Mb/s";
        QTest::newRow("bits") << 0 << 1000 << qint64(100) << "800.0 b/s";
        // Exactly 1024 bits already moves to the next unit, while the 800 bits of the row above
        // stay in b/s.
        QTest::newRow("one kilobit") << 0 << 1000 << qint64(128) << "1.0 Kb/s";
        QTest::newRow("eight bits") << 0 << 1000 << qint64(1) << "8.0 b/s";
        QTest::newRow("gigabits") << 0 << 1000 << qint64(268435456) << "2.0 Gb/s";
        QTest::newRow("nothing") << 0 << 1000 << qint64(0) << "0.0 b/s";
    }
    void throughput()
    {
        QFETCH(int, start);
        QFETCH(int, now);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(MainWipeThread::FormatThroughput(start, now, bytes), text);
    }

    // The checks up to the last line run before the event loop turns, so the window cannot yet
    // have closed, even though its empty run may be over.
    void form()
    {
        emptyProcess(2);
        BoxAnswerer answerer;
        // The window deletes itself on close, so it is held by a QPointer, which turns null then;
        // a plain pointer would dangle.
        QPointer<WipingWizard> w = new WipingWizard;
        w->setAttribute(Qt::WA_DeleteOnClose);
        QCOMPARE(w->size(), QSize(450, 170));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->form()->Application_name_lbl->text(), QStringLiteral("Erasing Files & Folders"));
        QCOMPARE(w->form()->progressBar->geometry(), QRect(10, 28, 430, 14));
        QCOMPARE(w->form()->StopButton->geometry(), QRect(358, 101, 79, 24));
        QVERIFY(!w->form()->progressBar->isTextVisible());
        // Turns the event loop until the run has ended, its message has been answered and the
        // window has gone. Without this wait the next test would begin beside a live window and
        // thread.
        QTRY_VERIFY(w.isNull());
    }

    // Percent, clamp and path; the Google Drive clean-up is not asked for by a files process.
    void progressTexts_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<int>("percent");
        QTest::newRow("99") << qint64(1000) << qint64(990) << 99;
        QTest::newRow("half") << qint64(1000) << qint64(500) << 50;
        // 1010 * 100 / 1000 is 101, which is held at 100.
        QTest::newRow("hidden files beyond the total") << qint64(1000) << qint64(1010) << 100;
        // A total of zero shows 0 percent instead of dividing by it.
        QTest::newRow("no total") << qint64(0) << qint64(10) << 0;
        // The done count alone does not fit in 32 bits, and the percentage before the clamp is
        // 500000000000, so the sum has to be done in 64 bits before it is narrowed.
        QTest::newRow("beyond 32 bits") << qint64(1) << qint64(5000000000) << 100;
        // 99.99 percent is cut to 99, not rounded up: 100 must not show while a byte is left.
        QTest::newRow("large total") << qint64(8000000000) << qint64(7999999999) << 99;
    }
    void progressTexts()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, done);
        QFETCH(int, percent);
        emptyProcess(2);
        // Set after emptyProcess, which clears the list, and unrelated to the run itself: the list
        // is empty and the test reports the progress by hand.
        m_s->erasureList().m_totalItemBytes = total;
        BoxAnswerer answerer;
        QPointer<WipingWizard> w = new WipingWizard;
        w->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy cleanup(w.data(), &WipingWizard::triggerDeleteTempFiles);
        w->StartWipingProcess(QStringLiteral("C:\\Data\\a.txt"));
        QCOMPARE(w->form()->WipingLabel->text(), QStringLiteral("Path: C:\\Data\\a.txt"));   // no jump at the first status
        w->UpdateWipingStatus(done, QStringLiteral("C:\\Data\\b.txt"));
        QCOMPARE(w->form()->ErasingLabel->text(), QStringLiteral("Erasing In Progress  [ %1% ]").arg(percent));
        QCOMPARE(w->form()->progressBar->value(), percent);
        QCOMPARE(w->form()->WipingLabel->text(), QStringLiteral("Path: C:\\Data\\b.txt"));
        QCOMPARE(cleanup.count(), 0);
        QTRY_VERIFY(w.isNull());
    }

    // The Google Drive clean-up follows the chosen entry's kind, never its label: asked for past
    // 98 % once for each filler a Google Drive account's fill reports (whose name the path
    // shows), never for a machine volume named like one. Stop stays offered; a files process
    // afterwards counts against its own total.
    void googleDriveVolume_data()
    {
        QTest::addColumn<QString>("label");
        // The kind travels as an int, which needs no metatype registration for the test table, and
        // is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cleanups");
        QTest::newRow("google account") << "Data (G:)" << int(CloudDrive::GoogleDrive) << 2;
        QTest::newRow("volume named by a mail") << "someone@gmail.com (G:)" << int(CloudDrive::Machine) << 0;
        QTest::newRow("volume named Google Drive") << "Google Drive (G:)" << int(CloudDrive::Machine) << 0;
        QTest::newRow("onedrive account") << "a@gmail.com - OneDrive (G:)" << int(CloudDrive::OneDrive) << 0;
    }
    void googleDriveVolume()
    {
        QFETCH(QString, label);
        QFETCH(int, kind);
        QFETCH(int, cleanups);
        emptyProcess(1);
        DriveRecord entry;
        entry.m_root = QStringLiteral("G:\\");
        entry.m_label = label;
        entry.m_cloud = CloudDrive(kind);
        // The drive list belongs to the shared instance, so a copy is kept to put back at the end.
        const QList<DriveRecord> drivesBefore = m_s->driveList().m_drives;
        m_s->driveList().m_drives.append(entry);
        m_s->navigation().m_selectedVolumes = {entry.m_root};
        m_s->navigation().m_selectedVolumeLabel = label;
        // The three totals differ so that the test shows which one counts. With 1000, a report of
        // 980 is 98 percent; with 10 it would be clamped to 100 and ask for the clean-up too
        // early, and with 4000 the last report of 1010 would leave the bar at 25.
        m_s->navigation().m_volumeEraseBytes = 1000;
        m_s->navigation().m_volumeTotalBytes = 4000;
        m_s->erasureList().m_totalItemBytes = 10;
        BoxAnswerer answerer;
        QPointer<WipingWizard> w = new WipingWizard;
        w->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy cleanup(w.data(), &WipingWizard::triggerDeleteTempFiles);
        QVERIFY(!w->form()->StopButton->isHidden());
        QCOMPARE(w->form()->Application_name_lbl->text(), QStringLiteral("Erasing Free Space"));
        const bool google = CloudDrive(kind) == CloudDrive::GoogleDrive;
        // 980 of 1000 is exactly 98 percent, which is not yet past the threshold.
        w->UpdateWipingStatus(980, QStringLiteral("$$VELQTEMP_7"));
        QCOMPARE(cleanup.count(), 0);
        if (google)
            QCOMPARE(w->form()->WipingLabel->text(), QStringLiteral("Path: $$VELQTEMP_7"));
        // The name ending in 8 is past 98 percent by its second report at the latest (990 is 99)
        // and asks only once; the name ending in 9 asks again at 1010. That makes the 2 expected
        // for a Google Drive account.
        w->UpdateWipingStatus(985, QStringLiteral("$$VELQTEMP_8"));
        w->UpdateWipingStatus(990, QStringLiteral("$$VELQTEMP_8"));
        w->UpdateWipingStatus(1010, QStringLiteral("$$VELQTEMP_9"));
        QCOMPARE(cleanup.count(), cleanups);
        QCOMPARE(w->form()->progressBar->value(), 100);
        QTRY_VERIFY(w.isNull());

        // The volume chosen above is not deselected until the end of the test, so for the Google
        // Drive row a files process at 99 percent must stay quiet because of its category.
        emptyProcess(2);
        m_s->erasureList().m_totalItemBytes = 1000;
        QPointer<WipingWizard> files = new WipingWizard;
        files->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy none(files.data(), &WipingWizard::triggerDeleteTempFiles);
        QVERIFY(!files->form()->StopButton->isHidden());
        files->UpdateWipingStatus(990, QStringLiteral("x"));
        QCOMPARE(files->form()->progressBar->value(), 99);
        QCOMPARE(none.count(), 0);
        QTRY_VERIFY(files.isNull());
        m_s->navigation().m_selectedVolumeLabel.clear();
        m_s->navigation().m_selectedVolumes.clear();
        m_s->driveList().m_drives = drivesBefore;
    }

    // The completion: thread ended and deleted, a Scheduler step left behind ended (the next
    // Erase Now is no task definition), main window told, message by category and outcome,
    // window closed and deleted.
    void completionMessages_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("message");
        const char *blue = "#175C9F";
        QTest::newRow("files") << 2 << false << false << 0
            << "Erasure Complete | " + headline(blue, "Files & Folders Erasure Complete", "Selected files and folders have been erased.");
        // The aborted flag has no effect in this row: the test turns the flags into items only for
        // volume categories, so the message is the one for a completed process. Theme 1 changes
        // the title's colour to white.
        QTest::newRow("traces, dark") << 0 << true << false << 1
            << "Erasure Complete | " + headline("#ffffff", "Traces Erasure Complete", "Traces have been erased. Restart your computer to allow changes to take effect.");
        // Both flags are set on purpose: one aborted item outweighs a completed one in the
        // message.
        QTest::newRow("free space aborted") << 1 << true << true << 0
            << "Erasure Aborted | " + headline(blue, "Erasure Aborted", "Free Space of the selected volume aborted.");
        QTest::newRow("free space completed") << 1 << false << true << 0
            << "Erasure Complete | " + headline(blue, "Erasure Complete", "Free Space of the selected volume erased.");
        QTest::newRow("free space failed") << 1 << false << false << 0
            << "Erasure Failed | " + headline(blue, "Erasure Failed", "Free Space of the selected volume failed.");
        QTest::newRow("volume aborted") << 3 << true << false << 0
            << "Erasure Aborted | " + headline(blue, "Erasure Aborted", "Selected volume has been aborted.");
        QTest::newRow("volume completed") << 3 << false << true << 0
            << "Erasure Complete | " + headline(blue, "Volume Erasure Complete", "Selected volume has been erased.");
        QTest::newRow("volume failed") << 3 << false << false << 1
            << "Erasure Failed | " + headline("#ffffff", "Volume Erasure Failed", "Selected volume has been failed.");
        // An empty message means that no box at all may appear.
        QTest::newRow("scheduler") << 4 << false << false << 0 << QString();
    }
    void completionMessages()
    {
        QFETCH(int, category);
        QFETCH(bool, aborted);
        QFETCH(bool, completed);
        QFETCH(int, theme);
        QFETCH(QString, message);
        emptyProcess(category);
        m_s->storedSettings().m_theme = theme;
        m_s->navigation().m_currentPage = PageFilesFolders;
        BoxAnswerer answerer;
        QPointer<WipingWizard> w = new WipingWizard;
        w->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy told(w.data(), &WipingWizard::signalProcessCompleted);
        QPointer<MainWipeThread> thread = w->thread();
        QVERIFY(thread);
        // Waits for the thread without turning the event loop, so its own queued completion stays
        // pending while the test hands over a different one.
        QVERIFY(thread->wait(10000));
        // The finished process as the thread hands it over, with the outcome a run recorded for
        // the volume item; handed over before the thread's own (queued) one is served.
        LastProcess finished;
        finished.category = category;
        finished.started = true;
        // For the other categories the item list stays empty, whatever the flags say.
        if (isVolumeCategory(category)) {
            const auto volumeItem = [](const char *status, ItemOutcome outcome) {
                return FinishedItem{QStringLiteral("E:\\"), 4096, 0, ErasureItem::KindVolume, QLatin1String(status), outcome};
            };
            if (completed)
                finished.items << volumeItem("Completed", ItemOutcome::Completed);
            if (aborted)
                finished.items << volumeItem("Aborted", ItemOutcome::Aborted);
            if (!completed && !aborted)
                finished.items << volumeItem("Failed", ItemOutcome::Failed);
        }
        // The record must be handed over before the completion is asked for, since the message and
        // the signal are drawn from it.
        w->OnProcessFinished(finished);
        w->CompleteWipingProcess();
        QTRY_VERIFY(w.isNull());
        // Put back only after the window has gone, as the message takes its colour from the theme.
        m_s->storedSettings().m_theme = 0;
        QVERIFY(thread.isNull());
        // Exactly one signal, although the thread's own completion was queued as well: the second
        // one must not complete the process again.
        QCOMPARE(told.count(), 1);
        // The window tells the finished process; the page that follows is the main window's.
        const LastProcess toldProcess = told.at(0).at(0).value<LastProcess>();
        QCOMPARE(toldProcess.category, category);
        QCOMPARE(toldProcess.items.size(), finished.items.size());
        QCOMPARE(m_s->navigation().m_currentPage, PageFilesFolders);
        QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A process in which an item was not erased says so, with the counts, instead of the
    // message that everything was erased.
    void completionWithItemsNotErased_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("message");
        QTest::newRow("files") << 2
            << "Erasure Incomplete | " + headline("#175C9F", "Files & Folders Erasure Incomplete",
                                                  "2 of 3 items erased, 1 not erased. The result page shows which.");
        QTest::newRow("traces") << 0
            << "Erasure Incomplete | " + headline("#175C9F", "Traces Erasure Incomplete",
                                                  "2 of 3 traces erased, 1 not erased. The result page shows which.");
    }
    void completionWithItemsNotErased()
    {
        QFETCH(int, category);
        QFETCH(QString, message);
        emptyProcess(category);
        m_s->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        for (const char *name : {"one.txt", "gone.txt", "two.txt"}) {
            const QString path = QStringLiteral("C:\\Done\\") + QLatin1String(name);
            m_machine.writeFile(path, "some content");
            QVERIFY(m_s->AddFileFolder(path));
        }
        // The file has to exist while it is added, so it is removed afterwards on the host side;
        // the run then meets a listed item that it cannot erase.
        QVERIFY(QFile::remove(m_machine.host("C:\\Done\\gone.txt")));   // listed, then vanished
        // Three files of 12 bytes each.
        m_s->erasureList().m_totalItemBytes = 36;
        BoxAnswerer answerer;
        QPointer<WipingWizard> w = new WipingWizard;
        w->setAttribute(Qt::WA_DeleteOnClose);
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 30000);
        QCOMPARE(m_s->m_lastProcess.erasedCount(), 2);
        QCOMPARE(answerer.texts, QStringList{message});
    }

    // Stop: No changes nothing; Yes sets both flags, the window stays until the run has
    // stopped, and the thread is waited for, never terminated.
    void stopRequest()
    {
        emptyProcess(2);
        const QString path = QStringLiteral("C:\\Data\\big.bin");
        m_machine.writeFile(path, QByteArray(32 << 20, 'q'));
        m_s->storedSettings().m_algorithmIndex = 9;   // 35 passes
        m_s->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        QVERIFY(m_s->AddFileFolder(path));
        // Each item carries its own algorithm, so the setting alone is not relied on; every entry
        // of the linked list is given the long one, without verification.
        for (ErasureItem *i = m_s->erasureList().m_eraseListHead; i; i = i->m_next) {
            i->m_algorithm = 9;
            i->m_verification = 0;
        }
        m_s->erasureList().m_totalItemBytes = 32 << 20;

        QPointer<WipingWizard> w = new WipingWizard;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QPointer<MainWipeThread> thread = w->thread();
        // Stopping before the first item has begun would test another path, so the test waits
        // until the label names a path.
        QTRY_COMPARE(w->form()->WipingLabel->text().isEmpty(), false);   // the item has begun

        {
            // The block ends this answerer before the next question opens; otherwise its timer
            // could press No there first.
            BoxAnswerer no(MassageBoxDlg::ResultNo);
            // click() returns only when the question has been answered, so the results can be
            // checked straight away.
            w->form()->StopButton->click();
            QCOMPARE(no.texts, QStringList{"Stop Process | " + headline("#175C9F", "Stop Erasure",
                                                                        "Do you want to stop the current process?")});
        }
        QVERIFY(!m_s->m_stopRequested);
        QVERIFY(thread && !internals(*thread).m_stopRequest);

        BoxAnswerer yes(MassageBoxDlg::ResultYes);
        w->form()->StopButton->click();
        // 35 passes over 32 MiB take far longer than the question: the run is still going.
        QVERIFY(w && w->isVisible() && thread);
        // Yes has to reach both the application-wide flag and the thread's own one.
        QVERIFY(m_s->m_stopRequested);
        QVERIFY(internals(*thread).m_stopRequest);
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 60000);
        QVERIFY(thread.isNull());
        // The record remembers the stop even though the request flag is reset below.
        QVERIFY(m_s->m_lastProcess.stopped);
        // A stopped process never says its files were erased.
        QCOMPARE(yes.texts.size(), 2);
        QCOMPARE(yes.texts[1], "Erasure Aborted | " + headline("#175C9F", "Files & Folders Erasure Aborted",
                                                                "The erasure was stopped: 0 of 1 items erased, 1 not erased."));
        m_s->m_stopRequested = false;
        m_s->storedSettings().m_algorithmIndex = 0;
    }

    // A process that cannot have its work buffers erases nothing: the user is told so, and no
    // message claims that the files were erased.
    void processWithoutBuffersClaimsNothing()
    {
        emptyProcess(2);
        const QString path = QStringLiteral("C:\\Data\\kept.txt");
        m_machine.writeFile(path, "still here");
        m_s->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        QVERIFY(m_s->AddFileFolder(path));
        // The length of the file's text, "still here".
        m_s->erasureList().m_totalItemBytes = 10;
        BoxAnswerer answerer;
        {
            // The cap is in place before the window starts its thread and lasts until the window
            // has gone. 160 MiB leaves room for the window and its message but not for a 256 MiB
            // buffer.
            AddressSpaceCap cap(quint64(160) << 20);
            QVERIFY(cap.active());
            QPointer<WipingWizard> w = new WipingWizard;
            w->setAttribute(Qt::WA_DeleteOnClose);
            QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 30000);
        }
        QCOMPARE(m_machine.readFile(path), QByteArray("still here"));
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts[0].contains(QStringLiteral("nothing was erased")), qPrintable(answerer.texts[0]));
        // The record must tell the failure as well, as an empty item list alone could pass for a
        // process with nothing to do.
        QVERIFY(m_s->m_lastProcess.buffersUnavailable);
        QVERIFY(m_s->m_lastProcess.outcome() != LastProcess::Outcome::Completed);
    }

    // The process ends while the Stop question is open: the completion waits for the
    // question, which closes without stopping anything, and the window goes only afterwards.
    void processEndsWhileStopQuestionOpen()
    {
        emptyProcess(2);   // the run ends at once
        QStringList texts;
        // Not valid until started, which is how the timer below recognises its first sight of the
        // question.
        QElapsedTimer sinceStopShown;
        QTimer answer;
        // BoxAnswerer would answer the question at once; this timer leaves it open so that the run
        // can end beneath it. The lambda uses the locals by reference, and the QTimer, declared
        // last of them, is destroyed first.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<MassageBoxDlg *>(QApplication::activeModalWidget());
            if (!box)
                return;
            const bool stopQuestion = box->title() == QLatin1String("Stop Process");
            if (stopQuestion && !sinceStopShown.isValid())
                sinceStopShown.start();
            // Yes only long after the run has ended; every other box at once.
            if (stopQuestion && sinceStopShown.elapsed() < 1000)
                return;
            // Only boxes that the test itself answers are noted. A question that closes on its own
            // leaves no entry, so the list at the end holds just the completion message; had it
            // stayed open for a second, Yes would be pressed and "Stop Process" would appear.
            texts << box->title();
            for (QPushButton *b : box->buttons())
                if (b->property("result").toInt() == (stopQuestion ? MassageBoxDlg::ResultYes : MassageBoxDlg::ResultOk)) {
                    b->click();
                    return;
                }
        });
        answer.start(10);

        QPointer<WipingWizard> w = new WipingWizard;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QSignalSpy told(w.data(), &WipingWizard::signalProcessCompleted);
        w->form()->StopButton->click();   // returns once the question has gone
        QTRY_VERIFY(w.isNull());
        QCOMPARE(told.count(), 1);
        QCOMPARE(texts, QStringList{QStringLiteral("Erasure Complete")});
        QVERIFY(!m_s->m_stopRequested);
        QVERIFY(!m_s->m_lastProcess.stopped);
    }

    // The look: the logo just left of the centred title for every title; a long path in the
    // label's two lines with its middle left out, the whole path in the tooltip; the theme's
    // sheet colours the unfilled bar (white only in the light look).
    // Without a window manager nobody places the window: it opens centred over the main window,
    // and its questions over it (not at the screen's corner).
    void placement()
    {
        emptyProcess(2);
        QWidget main;
        main.setGeometry(300, 200, 930, 654);
        main.show();
        BoxAnswerer answerer;
        QPointer<WipingWizard> w = new WipingWizard(&main);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QCOMPARE(w->size(), QSize(450, 170));
        // QRect's right edge is left + width - 1, hence 929 and 449 instead of 930 and 450. Each
        // half is truncated: x = 300 + 464 - 224 = 540, y = 200 + 326 - 84 = 442.
        QCOMPARE(w->pos(), QPoint(300 + 929 / 2 - 449 / 2, 200 + 653 / 2 - 169 / 2));
        QCOMPARE(w->windowTitle(), QStringLiteral("Erasing Files & Folders"));
        // Copied now, because the message is placed from it and the window is deleted before the
        // check.
        const QRect window = w->frameGeometry();
        QTRY_VERIFY(w.isNull());
        // The completion message, centred over the window.
        QCOMPARE(answerer.places.size(), 1);
        // For a box of 410 x 200 over a window from (540, 442) to (989, 611): x = 764 - 204 = 560,
        // y = 526 - 99 = 427.
        QCOMPARE(answerer.places.first().topLeft(),
                 QPoint((window.left() + window.right()) / 2 - 409 / 2, (window.top() + window.bottom()) / 2 - 199 / 2));
    }

    void look_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("light") << 0;
        QTest::newRow("dark") << 1;
    }
    void look()
    {
        QFETCH(int, theme);
        m_s->storedSettings().m_theme = theme;
        const QString path = "C:\\Users\\alice\\Documents\\Projects\\2024 Quarterly Reports\\Finance\\Drafts\\"
                             "Balance Sheet - Q3 2024 - reviewed and approved by the board.xlsx";
        // Each category has its own title, and the logo must follow the width of every one of
        // them.
        for (int category = 0; category <= 4; ++category) {
            emptyProcess(category);
            BoxAnswerer answerer;
            QPointer<WipingWizard> w = new WipingWizard;
            w->setAttribute(Qt::WA_DeleteOnClose);
            const Ui::WipingWizard *f = w->form();
            const QLabel *title = f->Application_name_lbl;
            const int textWidth = title->fontMetrics().horizontalAdvance(title->text());
            const int centre = title->x() + title->width() / 2;
            // The label is wider than its text, so the left edge of the visible letters is worked
            // out from the centre and the measured width.
            const int textLeft = centre - textWidth / 2;
            QCOMPARE(centre, f->header_widget->width() / 2);
            // The logo must end before the first letter, but less than 12 pixels before it.
            QVERIFY2(f->Application_logo->geometry().right() < textLeft
                         && f->Application_logo->geometry().right() > textLeft - 12,
                     qPrintable(title->text()));

            w->UpdateWipingStatus(10, path);
            const QLabel *label = f->WipingLabel;
            const QStringList lines = label->text().split(u'\n');
            QCOMPARE(lines.size(), 2);
            for (const QString &line : lines)
                QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
            QVERIFY(lines.first().startsWith("Path: C:\\Users\\"));
            // The second line opens with the ellipsis character, U+2026, that stands for the part
            // left out.
            QVERIFY(lines.last().startsWith(QChar(0x2026)) && lines.last().endsWith("by the board.xlsx"));
            // The item's name is kept whole where it fits: the folders' middle goes.
            const QString name = path.mid(path.lastIndexOf(u'\\'));
            // Whether the name fits depends on the font of the machine running the test, so the
            // check is conditional. The name includes its leading backslash, and two pixels are
            // left as slack.
            if (label->fontMetrics().horizontalAdvance(QChar(0x2026) + name) < label->contentsRect().width() - 2)
                QVERIFY2(lines.last().endsWith(name), qPrintable(lines.last()));
            QCOMPARE(label->toolTip(), path);

            if (category == 2) {
                w->show();
                const QImage shot = w->grab().toImage();
                // The bar's geometry is relative to the central widget, while the picture covers
                // the whole window, so it is moved by that widget's position.
                const QRect bar = f->progressBar->geometry().translated(f->central_widget->pos());
                const QColor unfilled = shot.pixelColor(bar.right() - 10, bar.center().y());
                // Checks both ways at once: the light look must give pure white and the dark one
                // must not.
                QCOMPARE(unfilled == QColor(Qt::white), theme == 0);
            }
            // Inside the loop, so that one category's window and thread are gone before the shared
            // state is set for the next.
            QTRY_VERIFY(w.isNull());
        }
        m_s->storedSettings().m_theme = 0;
    }
};

QTEST_MAIN(TestWipingWizard)
#include "tst_wipingwizard.moc"
