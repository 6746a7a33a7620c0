// The main window: its state after construction, the page slots and the page area, Back, the
// Scheduler's Next/OK steps, what a theme change keeps, the exit question, the cloud and update
// buttons, the help entry's message and Erase Now on pages that collect nothing yet. Offscreen,
// with the real pages.
#include "FakeMachine.h"

#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "app/SettingsLocations.h"
#include "pages/EraseFileFolderDlg.h"
#include "pages/EraseFileFolderSummary.h"
#include "pages/EraseSummary.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/EraseVolume.h"
#include "pages/FreeSpaceSummary.h"
#include "pages/KestrovaMain.h"
#include "pages/SchedulerStep.h"
#include "pages/Report.h"
#include "pages/Scheduler.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "ui/ConnectCloud.h"
#include "ui/MassageBoxDlg.h"
#include "ui/ProgramFlags.h"
#include "ui/QCheckUpdate.h"
#include "ui/Setting.h"
#include "ui/Theme.h"
#include "ui_EraseFileFolderDlg.h"
#include "ui_KestrovaMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTimer>
#include <QTest>

namespace {

// Answers every message box that opens while it lives, with the button of the next result in
// its list (the first button when the list is used up), and keeps the texts it saw.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QList<int> results = {}) : m_results(std::move(results))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    QStringList texts;

private:
    void answer()
    {
        auto *box = qobject_cast<MassageBoxDlg *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts << box->text();
        const int result = m_results.isEmpty() ? box->buttons().first()->property("result").toInt() : m_results.takeFirst();
        for (QPushButton *b : box->buttons())
            if (b->property("result").toInt() == result) {
                QTimer::singleShot(0, b, &QPushButton::click);
                return;
            }
    }
    QList<int> m_results;
    QTimer m_timer;
};

// The debug lines of the Scheduler page's task creation while it lives.
class TaskRequests {
public:
    TaskRequests() { s_lines.clear(); s_previous = qInstallMessageHandler(&TaskRequests::handle); }
    ~TaskRequests() { qInstallMessageHandler(s_previous); }
    // "traces" or "files and folders" per request.
    QStringList kinds() const
    {
        QStringList out;
        for (const QString &l : std::as_const(s_lines))
            out << (l.contains(" traces task") ? QStringLiteral("traces") : QStringLiteral("files"));
        return out;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(QLatin1String("CreateScheduledTask")))
            s_lines << message;
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

QString flags(const SchedulerStep &step)
{
    return QStringLiteral("existing=%1 editing=%2 traces=%3 next=%4")
        .arg(int(step.showsExistingTasks))
        .arg(int(step.taskEditing))
        .arg(int(step.tracesTask))
        .arg(int(step.nextPressed));
}

QImage iconImage(const QIcon &icon) { return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32); }

const QString kImages = QStringLiteral(":/images/Images/");

} // namespace

class TestKestrovaMain : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    QPointer<KestrovaMain> m_window;

    KestrovaMain *window()
    {
        if (!m_window)
            m_window = new KestrovaMain;
        return m_window;
    }
    Ui::KestrovaMain *form() { return window()->form(); }
    // The update check the window starts when it is made has ended: its end is queued, so a
    // window made and not yet run through the event loop is still waiting for it.
    static bool automaticCheckEnded(KestrovaMain *w)
    {
        auto *check = w->findChild<QCheckUpdate *>();
        if (!check)
            return false;
        QSignalSpy ended(check, &QCheckUpdate::CheckEnded);
        return QTest::qWaitFor([&] { return ended.count() > 0; }, 60000);
    }
    QList<QWidget *> pages()
    {
        KestrovaMain *w = window();
        return {w->m_FileFolder, w->m_freespace, w->m_EraseTraces, w->m_EraseVolume, w->m_report, w->m_Scheduler,
                w->m_EraseSummary};
    }
    // The page now in the page area; nullptr when none or more than one are.
    QWidget *pageInArea()
    {
        QWidget *found = nullptr;
        for (QWidget *p : pages()) {
            if (p->parentWidget() == form()->containerWidget) {
                if (found)
                    return nullptr;
                found = p;
            } else if (p->parentWidget()) {
                return nullptr;   // detached pages have no parent
            }
        }
        return found;
    }
    QList<int> stripX()
    {
        return {form()->pushButton_about_2->x(), form()->pushButton_help_2->x(), form()->pushButton_update_2->x(),
                form()->pushButton_cloud_2->x()};
    }
    // The files page's rows, a line each: the five cells and the tick.
    QStringList filesRows()
    {
        const QTableWidget *t = window()->m_FileFolder->form()->tableWidget_FilesFolders;
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << t->item(r, c)->text();
            out << cells.join(u'|') + (t->item(r, 0)->data(Qt::UserRole).toBool() ? "|ticked" : "|not ticked");
        }
        return out;
    }
    // A theme chosen in the Settings window, as it reaches the main window.
    void chooseTheme(int index)
    {
        QTest::mouseClick(form()->pushButton_setting_2, Qt::LeftButton);
        QPointer<Setting> settings = window()->findChild<Setting *>();
        QVERIFY(settings);
        m_service->storedSettings().m_theme = m_service->storedSettings().m_themeState = index;
        emit settings->themeChanged(index);
        settings->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void setStoredAccount(const QString &id, const QString &password)
    {
        platform::Settings s(settingskeys::userKey());
        s.setValue("CloudUserId", id);
        s.setValue("CloudPassword", password);
    }

private slots:
    void initTestCase()
    {
        m_machine.install();   // desktop calls are recorded, not made
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_machine.writeFile("C:\\Work\\notes.txt", "notes");
        m_machine.writeFile("C:\\Work\\Photos\\a.jpg", "aaaa");
        m_machine.writeFile("C:\\Work\\Photos\\Old\\b.jpg", "bb");
        m_service = KestrovaFileEraser::getInstance();
    }
    void init()
    {
        m_service->storedSettings().m_theme = m_service->storedSettings().m_themeState = 0;
        m_service->storedSettings().m_languageIndex = 0;
        m_service->m_loadedLanguage = LanguageEnglish;
        g_manualUpdateCheck = g_exitConfirmed = false;
        setStoredAccount({}, {});
    }
    void cleanup()
    {
        delete m_window;
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void construction()
    {
        KestrovaMain *w = window();
        QCOMPARE(w->size(), QSize(930, 654));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form()->MainFrame->isHidden());
        QVERIFY(!form()->DashBoardFrame->isHidden());
        QCOMPARE(stripX(), (QList<int>{10, 44, 78, 112}));
        QVERIFY(form()->pushButton_back_2->isHidden());
        QCOMPARE(m_service->navigation().m_currentPage, PageFilesFolders);
        QCOMPARE(m_service->navigation().m_eraseCategory, CategoryFilesFolders);
        for (QPushButton *b : {form()->pushButton_OK, form()->pushButton_Next, form()->pushButton_Stop, form()->pushButton_max_2})
            QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
        QVERIFY(!form()->pushButton_EraseNow->isHidden());
        QCOMPARE(form()->pushButton_min_2->geometry(), QRect(832, 10, 45, 21));
        QCOMPARE(pageInArea(), static_cast<QWidget *>(w->m_FileFolder));
        QCOMPARE(w->m_Scheduler->parentWidget(), nullptr);   // made as a child, detached by the first page
        // The automatic update check shows nothing (a box it shows comes before its end).
        BoxAnswerer boxes;
        QVERIFY(automaticCheckEnded(w));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'\n')));
        // Escape neither closes nor hides the window.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QVERIFY(boxes.texts.isEmpty());
    }

    // Every way to a page: the menu button, a press with any button on the tile, a click on the
    // tile's picture. The page is the one child of the page area; the buttons are the page's.
    void pageSlots_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("buttons");   // shown of Erase Now, OK, Next
        QTest::newRow("files") << "pushButton_EraseFilesFolders_2" << "filefoder_frame_3" << "pushButton_filefolder_3" << 2 << 0 << "EraseNow";
        QTest::newRow("free space") << "pushButton_EraseUnusedSpace_2" << "freespace_frame_3" << "pushButton_freespace_3" << 1 << 3 << "EraseNow";
        QTest::newRow("traces") << "pushButton_EraseTraces_2" << "traces_frame_3" << "pushButton_traces_3" << 0 << 1 << "EraseNow";
        QTest::newRow("volume") << "pushButton_EraseVolume_2" << "Volume_frame_4" << "pushButton_EraseVolume_5" << 3 << 2 << "EraseNow";
        QTest::newRow("scheduler") << "pushButton_Scheduler_2" << "scheduler_frame_3" << "pushButton_scheduler_3" << 4 << 4 << "OK";
        QTest::newRow("reports") << "pushButton_Reports_2" << "report_frame_3" << "pushButton_report_3" << 5 << 5 << "";
    }
    void pageSlots()
    {
        QFETCH(QString, menu);
        QFETCH(QString, tile);
        QFETCH(QString, picture);
        QFETCH(int, category);
        QFETCH(int, page);
        QFETCH(QString, buttons);
        KestrovaMain *w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QWidget *expected[] = {w->m_FileFolder, w->m_EraseTraces, w->m_EraseVolume, w->m_freespace,
                                     w->m_Scheduler, w->m_report};
        const QList<std::function<void()>> ways = {
            [&] { QTest::mouseClick(w->findChild<QPushButton *>(menu), Qt::LeftButton); },
            [&] { QTest::mousePress(w->findChild<QFrame *>(tile), Qt::RightButton, {}, QPoint(10, 10)); },
            [&] { QTest::mouseClick(w->findChild<QPushButton *>(picture), Qt::LeftButton); },
        };
        for (qsizetype way = 0; way < ways.size(); ++way) {
            w->on_pushButton_back_2_clicked();
            QVERIFY(!form()->DashBoardFrame->isHidden());
            ways[way]();
            const QByteArray where = QByteArray::number(way);
            QVERIFY2(!form()->MainFrame->isHidden() && form()->DashBoardFrame->isHidden(), where);
            QCOMPARE(m_service->navigation().m_eraseCategory, category);
            QCOMPARE(m_service->navigation().m_currentPage, page);
            QCOMPARE(pageInArea(), expected[page]);
            QVERIFY(expected[page]->isVisible());
            QCOMPARE(!form()->pushButton_EraseNow->isHidden(), buttons == "EraseNow");
            QVERIFY(form()->pushButton_EraseNow->isEnabled());
            QCOMPARE(!form()->pushButton_OK->isHidden(), buttons == "OK");
            QVERIFY(form()->pushButton_Next->isHidden());
            QVERIFY(form()->pushButton_Stop->isHidden());
            QVERIFY(!form()->pushButton_back_2->isHidden());
            QCOMPARE(form()->pushButton_cloud_2->x(), 148);
            QVERIFY(w->findChild<QPushButton *>(menu)->property("selected").toBool());
            QVERIFY(!form()->pushButton_setting_2->property("selected").toBool());
        }
        if (category == 4)
            QCOMPARE(form()->pushButton_OK->geometry(), QRect(812, 502, 79, 24));
    }

    // The files page starts empty on every visit (its row numbers again from 1), also when it
    // is chosen from its own menu button while it is shown.
    void filesPageEmptiedOnEveryVisit()
    {
        KestrovaMain *w = window();
        w->on_pushButton_EraseFilesFolders_2_clicked();
        m_service->m_nextRowNumber = 5;
        w->on_pushButton_EraseFilesFolders_2_clicked();
        QCOMPARE(m_service->m_nextRowNumber, 1);
        w->on_pushButton_Reports_2_clicked();
        m_service->m_nextRowNumber = 3;   // as the Scheduler page's table count would
        QTest::mouseClick(form()->pushButton_EraseFilesFolders_2, Qt::LeftButton);
        QCOMPARE(m_service->m_nextRowNumber, 1);
    }

    // A theme change restyles the files page but keeps its rows, ticks and numbering, both
    // ways; choosing the page from the menu still starts it empty.
    void themeChangeKeepsFilesRows()
    {
        KestrovaMain *w = window();
        w->show();
        QTest::mouseClick(form()->pushButton_EraseFilesFolders_2, Qt::LeftButton);
        EraseFileFolderDlg *page = w->m_FileFolder;
        page->AddItem("C:\\Work\\notes.txt");
        page->AddItem("C:\\Work\\Photos");
        page->onTableCellClicked(0, 0);
        const QStringList rows = filesRows();
        QCOMPARE(rows, (QStringList{"1.|C:\\Work\\notes.txt|0|1|5 bytes|not ticked",
                                    "2.|C:\\Work\\Photos|1|2|6 bytes|ticked"}));
        const QImage lightTick = iconImage(page->form()->tableWidget_FilesFolders->item(1, 0)->icon());
        for (int index : {1, 0}) {
            chooseTheme(index);
            const QByteArray look = QByteArray::number(index);
            QCOMPARE(filesRows(), rows);
            QCOMPARE(pageInArea(), static_cast<QWidget *>(page));
            QVERIFY2(page->form()->tableWidget_FilesFolders->isVisible(), look);
            QVERIFY2(!page->form()->groupBox_DragDrop->isVisible(), look);
            QVERIFY2(page->form()->pushButton_AddItems_2->isVisible(), look);
            QCOMPARE(page->styleSheet(), theme::styleSheet("EraseFileFolderDlg", index == 1));
            QCOMPARE(iconImage(page->form()->tableWidget_FilesFolders->item(1, 0)->icon()) == lightTick, index == 0);
            QVERIFY2(!form()->pushButton_EraseNow->isHidden(), look);
        }
        page->AddItem("C:\\Work\\Photos\\Old");
        QCOMPARE(filesRows().last().section(u'|', 0, 0), QString("3."));
        QTest::mouseClick(form()->pushButton_EraseFilesFolders_2, Qt::LeftButton);
        QVERIFY(filesRows().isEmpty());
        QCOMPARE(m_service->m_nextRowNumber, 1);
    }

    // A result page stays shown through a theme change, in the new look and with OK under it
    // (also where the dark look places Erase Now for the language); OK still leads back.
    void themeChangeKeepsResultPage_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("language");
        QTest::newRow("files, English") << 2 << 0;
        QTest::newRow("volume, German") << 3 << 3;
    }
    // The progress window hands the finished process over: the main window ends any Scheduler
    // step in progress and shows the result page.
    void processCompletionEndsSchedulerStep()
    {
        KestrovaMain *w = window();
        w->show();
        w->on_pushButton_EraseFilesFolders_2_clicked();
        m_service->navigation().m_eraseCategory = CategoryFilesFolders;
        m_service->navigation().m_currentPage = PageFilesFolders;
        window()->m_Scheduler->m_step.taskEditing = window()->m_Scheduler->m_step.tracesTask = true;
        LastProcess finished;
        finished.category = 2;
        finished.started = true;
        w->OnProgressWindowCompleted(finished);
        QVERIFY(!window()->m_Scheduler->m_step.taskEditing && !window()->m_Scheduler->m_step.tracesTask);
        QCOMPARE(m_service->navigation().m_currentPage, PageSummary);
        QCOMPARE(pageInArea(), static_cast<QWidget *>(w->m_EraseSummary));
    }

    void themeChangeKeepsResultPage()
    {
        QFETCH(int, category);
        QFETCH(int, language);
        m_service->storedSettings().m_languageIndex = language;
        KestrovaMain *w = window();
        w->show();
        w->on_pushButton_EraseFilesFolders_2_clicked();
        m_service->navigation().m_eraseCategory = category;
        w->OnProcessCompleted();
        EraseSummary *result = w->m_EraseSummary;
        QWidget *shown = category == 2 ? static_cast<QWidget *>(result->fileFolderSummary())
                                       : static_cast<QWidget *>(result->freeSpaceSummary());
        for (int index : {1, 0}) {
            chooseTheme(index);
            const QByteArray look = QByteArray::number(index);
            QCOMPARE(m_service->navigation().m_currentPage, PageSummary);
            QCOMPARE(pageInArea(), static_cast<QWidget *>(result));
            QVERIFY2(shown->isVisible(), look);
            QCOMPARE(shown->styleSheet(), theme::styleSheet(shown->metaObject()->className(), index == 1));
            QVERIFY2(!form()->pushButton_OK->isHidden(), look);
            QCOMPARE(form()->pushButton_OK->geometry(), QRect(812, 502, 79, 24));
            QVERIFY2(form()->pushButton_EraseNow->isHidden() && form()->pushButton_Next->isHidden(), look);
        }
        QTest::mouseClick(form()->pushButton_OK, Qt::LeftButton);
        QCOMPARE(m_service->navigation().m_currentPage, category == 2 ? 0 : 2);
        QVERIFY(!form()->pushButton_EraseNow->isHidden());
    }

    // Back shows the home view and keeps the page; a page number outside 0 to 6 shows none.
    void backAndUnknownPage()
    {
        KestrovaMain *w = window();
        w->on_pushButton_Reports_2_clicked();
        QTest::mouseClick(form()->pushButton_back_2, Qt::LeftButton);
        QVERIFY(form()->MainFrame->isHidden());
        QVERIFY(!form()->DashBoardFrame->isHidden());
        QVERIFY(form()->pushButton_back_2->isHidden());
        QCOMPARE(stripX(), (QList<int>{10, 44, 78, 115}));
        QCOMPARE(m_service->navigation().m_currentPage, PageReports);
        QCOMPARE(m_service->navigation().m_eraseCategory, CategoryReports);
        QCOMPARE(pageInArea(), static_cast<QWidget *>(w->m_report));
        m_service->navigation().m_currentPage = 7;
        w->ShowCurrentPage();
        for (QWidget *p : pages())
            QVERIFY(!p->parentWidget() && p->isHidden());
    }

    // The Scheduler's steps through Next and OK. A task is requested only by OK under the
    // Scheduler page: a Next step that failed its name check, or whose page was left, leaves
    // nothing for a later OK.
    void schedulerSteps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<QStringList>("messages");   // headlines of the boxes shown
        QTest::addColumn<QString>("flagsAfter");
        QTest::addColumn<int>("pageAfter");
        QTest::newRow("files task: Next with a name, then OK (no items chosen)")
            << "Weekly" << QStringList{"scheduler", "files-tab", "next", "ok"} << QStringList{"files"}
            << QStringList{"No Items Selected"} << "existing=0 editing=1 traces=0 next=0" << 4;
        QTest::newRow("traces task: OK, the flag stays (no traces chosen)")
            << "" << QStringList{"scheduler", "ok", "ok"} << QStringList{"traces", "traces"}
            << QStringList{"No Traces Selected", "No Traces Selected"} << "existing=0 editing=1 traces=1 next=0" << 4;
        QTest::newRow("Next, then the page's own Existing Task: OK creates nothing")
            << "Weekly" << QStringList{"scheduler", "files-tab", "next", "page-files", "page-existing", "ok"}
            << QStringList{} << QStringList{"Select task"} << "existing=1 editing=1 traces=0 next=0" << 4;
        QTest::newRow("existing tasks: OK checks the selection")
            << "" << QStringList{"scheduler", "existing-tasks", "ok"} << QStringList{} << QStringList{"Select task"}
            << "existing=1 editing=1 traces=0 next=0" << 4;
        QTest::newRow("Next without a name: nothing waits for OK")
            << "  " << QStringList{"scheduler", "files-tab", "next"} << QStringList{} << QStringList{"No Task Name"}
            << "existing=0 editing=1 traces=0 next=0" << 4;
        QTest::newRow("Next, then the page left: OK under the result page only navigates")
            << "Weekly" << QStringList{"scheduler", "files-tab", "next", "menu-files", "result", "ok"} << QStringList{}
            << QStringList{} << "existing=0 editing=1 traces=0 next=0" << 0;
        QTest::newRow("traces flag set: OK under the result page only navigates")
            << "" << QStringList{"scheduler", "menu-freespace", "result", "ok"} << QStringList{} << QStringList{}
            << "existing=0 editing=1 traces=1 next=0" << 3;
    }
    void schedulerSteps()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, requested);
        QFETCH(QStringList, messages);
        QFETCH(QString, flagsAfter);
        QFETCH(int, pageAfter);
        KestrovaMain *w = window();
        Scheduler *scheduler = w->m_Scheduler;
        scheduler->findChild<QLineEdit *>("lineEdit")->setText(name);
        // After construction the Scheduler is at its traces task and the window was told so.
        QCOMPARE(flags(window()->m_Scheduler->m_step), QString("existing=0 editing=1 traces=1 next=0"));
        TaskRequests tasks;
        BoxAnswerer boxes;
        auto click = [](QAbstractButton *b) {
            QVERIFY2(b && !b->isHidden(), qPrintable((b ? b->objectName() : QString("button")) + " is hidden"));
            b->click();
        };
        for (const QString &step : steps) {
            if (step == "scheduler")
                click(form()->pushButton_Scheduler_2);
            else if (step == "menu-files")
                click(form()->pushButton_EraseFilesFolders_2);
            else if (step == "menu-freespace")
                click(form()->pushButton_EraseUnusedSpace_2);
            else if (step == "files-tab") {   // what the page's Files/Folders tab does
                window()->m_Scheduler->m_step.showsExistingTasks = false;
                window()->m_Scheduler->m_step.taskEditing = true;
                window()->m_Scheduler->m_step.tracesTask = false;
                emit scheduler->EraseFilesFoldersClicked();
                QVERIFY(!form()->pushButton_Next->isHidden() && form()->pushButton_OK->isHidden());
            } else if (step == "existing-tasks") {
                window()->m_Scheduler->m_step.showsExistingTasks = true;
                window()->m_Scheduler->m_step.tracesTask = false;
                emit scheduler->EraseFilesFoldersClicked();
                QVERIFY(form()->pushButton_Next->isHidden() && !form()->pushButton_OK->isHidden());
            } else if (step == "page-files") {
                click(scheduler->findChild<QPushButton *>("pushButton_FileFolders"));
            } else if (step == "page-existing") {
                click(scheduler->findChild<QAbstractButton *>("ExtingTakBtn"));
            } else if (step == "next") {
                click(form()->pushButton_Next);
                if (!name.trimmed().isEmpty()) {
                    QVERIFY(!form()->pushButton_OK->isHidden() && form()->pushButton_Next->isHidden());
                    QCOMPARE(form()->pushButton_OK->geometry(), QRect(812, 502, 79, 24));
                    QCOMPARE(flags(window()->m_Scheduler->m_step), QString("existing=0 editing=1 traces=0 next=1"));
                } else {
                    QVERIFY(!form()->pushButton_Next->isHidden() && form()->pushButton_OK->isHidden());
                }
            } else if (step == "result") {   // an erasure of the page's category ended
                m_service->navigation().m_currentPage = PageSummary;
                w->OnProcessCompleted();
                QCOMPARE(pageInArea(), static_cast<QWidget *>(w->m_EraseSummary));
            } else if (step == "ok") {
                click(form()->pushButton_OK);
                QVERIFY(form()->pushButton_OK->isEnabled());
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
        QCOMPARE(tasks.kinds(), requested);
        QStringList headlines;
        static const QRegularExpression headline("<span[^>]*>([^<]*)</span>");
        for (const QString &t : std::as_const(boxes.texts))
            headlines << headline.match(t).captured(1);
        QCOMPARE(headlines, messages);
        QCOMPARE(flags(window()->m_Scheduler->m_step), flagsAfter);
        QCOMPARE(m_service->navigation().m_currentPage, pageAfter);
    }

    // "Exit Application": No keeps the window; Yes closes it without a second question; any
    // other close asks too, unless the exit is already decided.
    void exitQuestion()
    {
        KestrovaMain *w = window();
        w->show();
        {
            BoxAnswerer boxes({MassageBoxDlg::ResultNo});
            QTest::mouseClick(form()->pushButton_close_2, Qt::LeftButton);
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts.first().contains("Exit Application"));
            QVERIFY(w->isVisible());
            QVERIFY(!g_exitConfirmed);
        }
        {
            BoxAnswerer boxes({MassageBoxDlg::ResultNo});
            QVERIFY(!w->close());
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(w->isVisible());
        }
        {
            BoxAnswerer boxes({MassageBoxDlg::ResultYes});
            QTest::mouseClick(form()->pushButton_close_2, Qt::LeftButton);
            QCOMPARE(boxes.texts.size(), 1);   // the close that follows does not ask again
            QVERIFY(g_exitConfirmed);
            QVERIFY(!w->isVisible());
        }
        w->show();
        BoxAnswerer boxes;
        QVERIFY(w->close());   // decided (as after the Settings window's restart notice)
        QVERIFY(boxes.texts.isEmpty());
    }

    // The cloud button from the stored account: both values make it "connected" (a user ID alone
    // would post records without a password).
    void cloudButton_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("connected");
        QTest::newRow("none") << "" << "" << 0;
        QTest::newRow("user id only") << "alice@example.test" << "" << 0;
        QTest::newRow("password only") << "" << "secret" << 0;
        QTest::newRow("both") << "alice@example.test" << "secret" << 1;
    }
    void cloudButton()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(int, connected);
        setStoredAccount(id, password);
        KestrovaMain *w = window();
        QCOMPARE(m_service->m_cloudConnected, connected);
        QPushButton *cloud = form()->pushButton_cloud_2;
        QCOMPARE(cloud->property("cloud").toString(), connected ? QString("connected") : QString("notConnected"));
        QCOMPARE(cloud->toolTip(), connected ? QString("Connected to Kestrova Cloud") : QString("Connect to Kestrova Cloud"));
        QCOMPARE(iconImage(cloud->icon()), iconImage(QIcon(kImages + (connected ? "Cloud/img_CloudL.png" : "Cloud/CloudOkL.png"))));
        // A sign-in reported by the login dialog is read back from the stored account.
        setStoredAccount("bob@example.test", "KVFP1:stored");
        emit w->m_ConnectCloud->cloudLoginStatusChanged(true);
        QCOMPARE(m_service->m_cloudConnected, 1);
        QCOMPARE(cloud->toolTip(), QString("Connected to Kestrova Cloud"));
    }

    // Dark, without an account: the two values are written, empty.
    void cloudButtonDarkWritesEmptyAccount()
    {
        m_service->storedSettings().m_theme = m_service->storedSettings().m_themeState = 1;
        platform::Settings s(settingskeys::userKey());
        s.remove("CloudUserId");
        s.remove("CloudPassword");
        window();
        QVERIFY(s.contains("CloudUserId") && s.contains("CloudPassword"));
        QCOMPARE(s.value("CloudUserId").toString(), QString());
        QCOMPARE(m_service->m_cloudConnected, 0);
    }

    // Erase Now's place by the language flags at construction.
    void eraseNowByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QRect>("place");
        QTest::newRow("English") << 0 << QRect(807, 505, 84, 24);
        QTest::newRow("Japanese") << 1 << QRect(807, 505, 84, 24);
        QTest::newRow("French") << 2 << QRect(768, 505, 125, 24);
        QTest::newRow("German") << 3 << QRect(793, 505, 100, 24);
        QTest::newRow("Spanish") << 4 << QRect(791, 505, 100, 24);
        QTest::newRow("Italian") << 5 << QRect(762, 505, 130, 24);
        QTest::newRow("Dutch") << 6 << QRect(791, 505, 100, 24);
    }
    void eraseNowByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QRect, place);
        m_service->storedSettings().m_languageIndex = language;
        m_service->m_loadedLanguage = InterfaceLanguage(language);
        QCOMPARE(form()->pushButton_EraseNow->geometry(), place);
    }

    // A manual check against no update server says the check failed (never "all latest
    // updates"); the button takes clicks again only after the message is answered.
    void manualUpdateCheck()
    {
        KestrovaMain *w = window();
        w->show();
        QVERIFY(automaticCheckEnded(w));
        QPushButton *update = form()->pushButton_update_2;
        bool transparentWhileAsked = false;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget())
                transparentWhileAsked = update->testAttribute(Qt::WA_TransparentForMouseEvents);
        });
        probe.start(1);
        BoxAnswerer boxes;
        QTest::mouseClick(update, Qt::LeftButton);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("Could not check for updates"));
        QVERIFY(!boxes.texts.first().contains("all latest updates"));
        QVERIFY(transparentWhileAsked);
        QTRY_VERIFY(!update->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(g_manualUpdateCheck);
    }

    // Settings opens a window of its own, modal, gone when closed; its theme signal restyles.
    void settingsWindow()
    {
        KestrovaMain *w = window();
        w->show();
        w->on_pushButton_Reports_2_clicked();
        QTest::mouseClick(form()->pushButton_setting_2, Qt::LeftButton);
        QPointer<Setting> settings = w->findChild<Setting *>();
        QVERIFY(settings && settings->isVisible());
        QCOMPARE(settings->windowModality(), Qt::ApplicationModal);
        m_service->storedSettings().m_theme = m_service->storedSettings().m_themeState = 1;
        emit settings->themeChanged(1);
        QCOMPARE(form()->pushButton_EraseNow->isHidden(), true);   // Reports: no action buttons
        QCOMPARE(form()->pushButton_Reports_2->property("selected").toBool(), true);
        QVERIFY(w->styleSheet().contains("rgb(50, 50, 50)"));
        settings->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!settings);
    }

    // A help entry that names a program is not opened; the window tells why.
    void helpProblemTold()
    {
        platform::Settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Korvane\\Kestrova File\\EN"))
            .setValue("Helpc", "C:\\Program Files\\Kestrova File Eraser\\kvf.exe");
        KestrovaMain *w = window();
        const qsizetype opened = platform::desktop::openedUrls().size();
        BoxAnswerer boxes;
        QTest::mouseClick(form()->pushButton_help_2, Qt::LeftButton);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("Help Manual"));
        QVERIFY(boxes.texts.first().contains("kvf.exe"));
        QCOMPARE(platform::desktop::openedUrls().size(), opened);
        delete w;
        // Without the window nobody is told (and nothing is shown).
        m_service->OpenHelpManual();
        QCOMPARE(boxes.texts.size(), 1);
        platform::Settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Korvane\\Kestrova File\\EN")).remove("Helpc");
    }

    // Erase Now on pages that collect nothing yet, and on the empty files page (which only says
    // so): the lists start empty and nothing opens.
    void eraseNowOpensNothing()
    {
        KestrovaMain *w = window();
        w->show();
        m_service->erasureList().m_selectedPaths = {"C:\\stale.txt"};
        BoxAnswerer boxes;
        QVERIFY(automaticCheckEnded(w));   // nothing of it comes later
        for (KestrovaMain::PageSlot slot : {&KestrovaMain::on_pushButton_EraseFilesFolders_2_clicked,
                                            &KestrovaMain::on_pushButton_EraseTraces_2_clicked}) {
            (w->*slot)();
            QTest::mouseClick(form()->pushButton_EraseNow, Qt::LeftButton);
            QVERIFY(m_service->erasureList().m_selectedPaths.isEmpty() && m_service->navigation().m_selectedVolumes.isEmpty()
                    && m_service->navigation().m_selectedTraces.isEmpty());
            QVERIFY(!m_service->erasureList().m_eraseListHead);
        }
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("Add the files and folders that are to be erased."));
        const QWidgetList shown = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(shown.begin(), shown.end(), [](QWidget *t) { return t->isVisible(); }), 1);
    }

    // The window is placed from the sizes of its screen's available area alone.
    void placedOnShow()
    {
        KestrovaMain *w = window();
        w->move(5, 5);
        w->show();
        const QSize area = w->screen()->availableGeometry().size();
        QCOMPARE(w->pos(), QPoint((area.width() - 930) / 2, (area.height() - 654) / 2));
    }
};

QTEST_MAIN(TestKestrovaMain)
#include "tst_kestrovamain.moc"
