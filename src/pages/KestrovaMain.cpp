#include "pages/KestrovaMain.h"
#include "pages/NotAvailablePage.h"
#include "pages/PagesDiagnostics.h"
#include "platform/TestEvents.h"
#include "app/HelpManual.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "app/SettingsLocations.h"
#include "pages/EraseFileFolderDlg.h"
#include "pages/EraseSummary.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/EraseVolume.h"
#include "pages/Report.h"
#include "pages/Scheduler.h"
#include "platform/Settings.h"
#include "ui/About.h"
#include "ui/ConnectCloud.h"
#include "ui/MassageBoxDlg.h"
#include "ui/ProgramFlags.h"
#include "ui/QCheckUpdate.h"
#include "ui/Setting.h"
#include "ui/ShownWindows.h"
#include "ui/Theme.h"
#include "ui_KestrovaMain.h"

#include <QCloseEvent>
#include <QDebug>
#include <QLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>


namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// The six home tiles: frame, picture button and the page slot both open.
struct Tile {
    QFrame *Ui::KestrovaMain::*frame;
    QPushButton *Ui::KestrovaMain::*picture;
    KestrovaMain::PageSlot pageSlot;
};
const Tile kTiles[] = {
    {&Ui::KestrovaMain::filefoder_frame_3, &Ui::KestrovaMain::pushButton_filefolder_3,
     &KestrovaMain::on_pushButton_EraseFilesFolders_2_clicked},
    {&Ui::KestrovaMain::freespace_frame_3, &Ui::KestrovaMain::pushButton_freespace_3,
     &KestrovaMain::on_pushButton_EraseUnusedSpace_2_clicked},
    {&Ui::KestrovaMain::traces_frame_3, &Ui::KestrovaMain::pushButton_traces_3,
     &KestrovaMain::on_pushButton_EraseTraces_2_clicked},
    {&Ui::KestrovaMain::Volume_frame_4, &Ui::KestrovaMain::pushButton_EraseVolume_5,
     &KestrovaMain::on_pushButton_EraseVolume_2_clicked},
    {&Ui::KestrovaMain::scheduler_frame_3, &Ui::KestrovaMain::pushButton_scheduler_3,
     &KestrovaMain::on_pushButton_Scheduler_2_clicked},
    {&Ui::KestrovaMain::report_frame_3, &Ui::KestrovaMain::pushButton_report_3,
     &KestrovaMain::on_pushButton_Reports_2_clicked},
};

// Erase Now's place in the language of the interface (the longer translations need more room).
QRect eraseNowPlace(const KestrovaFileEraser *s)
{
    switch (s->m_loadedLanguage) {
    case LanguageFrench: return {768, 505, 125, 24};
    case LanguageGerman: return {793, 505, 100, 24};
    case LanguageSpanish:
    case LanguageDutch: return {791, 505, 100, 24};
    case LanguageItalian: return {762, 505, 130, 24};
    default: return {807, 505, 84, 24};
    }
}

// The action buttons under each page.
struct PageButtons {
    int category;
    int page;
    bool eraseNow, ok, next;
};
const PageButtons kPageButtons[] = {
    {2, 0, true, false, false},  {1, 3, true, false, false}, {0, 1, true, false, false},
    {3, 2, true, false, false},  {4, 4, false, true, false}, {5, 5, false, false, false},
};

// The user's answer to "Exit Application".
bool userConfirmsExit(QWidget *parent)
{
    const QString text = KestrovaMain::tr("<span style='color:%1; font-weight:bold;'>Exit Application</span><br>"
                                          "Do you want to exit the application?")
                             .arg(theme::headlineColour());
    MassageBoxDlg box(KestrovaMain::tr("Exit"), text, 2, 6, parent);
    return box.exec() == MassageBoxDlg::ResultYes;
}

// The help entry's problems, told in a message box.
void tellHelpProblem(const QString &problem)
{
    const QString text = KestrovaMain::tr("<span style='color:%1; font-weight:bold;'>Help Manual</span><br>%2")
                             .arg(theme::headlineColour(), problem.toHtmlEscaped());
    MassageBoxDlg box(KestrovaMain::tr("Open Help Manual"), text, 1, 0);
    box.exec();
}

} // namespace

KestrovaMain::KestrovaMain(QWidget *parent) : QMainWindow(parent), ui(new Ui::KestrovaMain)
{
    KestrovaFileEraser *s = service();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("KestrovaFileEraser"));
    setWindowIcon(QIcon(QStringLiteral(":/images/Images/TitleBar/logo.ico")));

    ui->MainFrame->hide();
    ui->DashBoardFrame->show();
    ui->pushButton_cloud_2->show();
    ui->pushButton_back_2->show();
    ui->main_frame_2->show();

    theme::storeDevicePixelRatio();
    ui->pushButton_EraseNow->setGeometry(eraseNowPlace(s));

    setGeometry(0, 0, 930, 654);
    for (QFrame *view : {ui->MainFrame, ui->DashBoardFrame})
        view->setGeometry(0, 90, 930, 564);
    ui->main_frame_2->setGeometry(0, 0, 930, 565);
    ui->central_window_widget->setGeometry(0, 0, 930, 565);
    ui->containerWidget->setGeometry(219, 5, 690, 541);
    ui->left_frame_2->setGeometry(20, 5, 179, 541);
    for (QWidget *w : {ui->containerWidget, static_cast<QWidget *>(ui->left_frame_2)}) {
        w->setMinimumHeight(541);
        w->setMaximumHeight(541);
    }
    ui->pushButton_max_2->hide();
    ui->pushButton_min_2->setGeometry(832, 10, 45, 21);
    ui->left_label_2->setGeometry(20, 10, 80, 24);

    s->navigation().m_eraseCategory = CategoryFilesFolders;

    for (const Tile &tile : kTiles) {
        QFrame *frame = ui->*tile.frame;
        ::ui::makeTile(frame, this);
        frame->setProperty("tile", true);
        frame->setCursor(Qt::PointingHandCursor);
    }
    ui->label_40->setWordWrap(true);
    ui->label_38->setWordWrap(true);

    ui->pushButton_back_2->hide();

    m_ConnectCloud = new ConnectCloud(this);
    m_report = new Report;
    m_FileFolder = new EraseFileFolderDlg;
    m_freespace = new EraseUnusedSpace;
    m_EraseVolume = new EraseVolume;
    m_EraseTraces = new EraseTraces;
    m_Scheduler = new Scheduler(this);
    m_EraseSummary = new EraseSummary;
    m_About = new About(this);

    ui->pushButton_OK->hide();
    ui->pushButton_EraseNow->show();
    ui->pushButton_Next->hide();
    ui->pushButton_Stop->hide();
    s->navigation().m_currentPage = PageFilesFolders;

    connect(m_Scheduler, &Scheduler::EraseFilesFoldersClicked, this, &KestrovaMain::SchedulerFilesFoldersShown);
    connect(m_Scheduler, &Scheduler::EraseTracesClicked, this, &KestrovaMain::SchedulerTracesShown);
    connect(m_ConnectCloud, &ConnectCloud::cloudLoginStatusChanged, this, &KestrovaMain::UpdateCloudButton);
    // While the files page counts a folder its table is not complete: Erase Now waits.
    connect(m_FileFolder, &EraseFileFolderDlg::busyChanged, ui->pushButton_EraseNow, &QWidget::setDisabled);
    UpdateCloudButton();

    ShowCurrentPage();
    layOutHeaderStrip(false, 112);
    ui->pushButton_cloud_2->show();
    ApplyLightStyle();
    OnCheckUpdate();
    ui->pushButton_OK->hide();
    for (const Tile &tile : kTiles)
        connect(ui->*tile.picture, &QPushButton::clicked, this, tile.pageSlot);
    Tooltip();

    helpmanual::setProblemSink(&tellHelpProblem);
}

KestrovaMain::~KestrovaMain()
{
    helpmanual::setProblemSink({});
    // The pages without a parent belong to the window too; one shown is a child of the page area.
    delete m_FileFolder;
    delete m_freespace;
    delete m_EraseTraces;
    delete m_EraseVolume;
    delete m_report;
    delete m_Scheduler;
    delete m_EraseSummary;
    delete m_About;
    delete ui;
}

KestrovaMain::PageSlot KestrovaMain::pageSlotOf(int category)
{
    static const PageSlot pageSlots[] = {
        &KestrovaMain::on_pushButton_EraseTraces_2_clicked,       // 0 traces
        &KestrovaMain::on_pushButton_EraseUnusedSpace_2_clicked,  // 1 unused space
        &KestrovaMain::on_pushButton_EraseFilesFolders_2_clicked, // 2 files and folders
        &KestrovaMain::on_pushButton_EraseVolume_2_clicked,       // 3 volume
        &KestrovaMain::on_pushButton_Scheduler_2_clicked,         // 4 scheduler
        &KestrovaMain::on_pushButton_Reports_2_clicked,           // 5 reports
    };
    return category >= 0 && category < 6 ? pageSlots[category] : nullptr;
}

void KestrovaMain::layOutHeaderStrip(bool workView, int cloudX)
{
    const int start = workView ? 44 : 10;
    ui->pushButton_back_2->setGeometry(10, 6, 24, 24);
    ui->pushButton_about_2->setGeometry(start, 6, 24, 24);
    ui->pushButton_help_2->setGeometry(start + 34, 6, 24, 24);
    ui->pushButton_update_2->setGeometry(start + 68, 6, 24, 24);
    ui->pushButton_cloud_2->setGeometry(cloudX, 6, 24, 24);
}

void KestrovaMain::selectPage(int category, int page)
{
    KestrovaFileEraser *s = service();
    s->navigation().m_eraseCategory = category;
    s->navigation().m_currentPage = page;
    ui->pushButton_back_2->show();
    ui->MainFrame->show();
    ui->DashBoardFrame->hide();
    layOutHeaderStrip(true, 148);
    for (const PageButtons &b : kPageButtons) {
        if (b.category != category)
            continue;
        ui->pushButton_EraseNow->setVisible(b.eraseNow);
        // An Erase Traces page that is not available has nothing to erase.
        ui->pushButton_EraseNow->setEnabled(!(category == 0 && pages::isNotAvailable(m_EraseTraces)));
        ui->pushButton_OK->setVisible(b.ok);
        ui->pushButton_Next->setVisible(b.next);
        if (category == 3 || category == 4)
            ui->pushButton_OK->setGeometry(kStepButtonPlace);
        if (category == 4)
            ui->pushButton_Next->setGeometry(kStepButtonPlace);
    }
    ShowCurrentPage();
    UpdateMenuButtons();
}

void KestrovaMain::ButtonsCall()
{
    show();
    on_pushButton_EraseFilesFolders_2_clicked();
}

void KestrovaMain::on_pushButton_EraseFilesFolders_2_clicked() { selectPage(2, 0); }
void KestrovaMain::on_pushButton_EraseUnusedSpace_2_clicked() { selectPage(1, 3); }
void KestrovaMain::on_pushButton_EraseTraces_2_clicked() { selectPage(0, 1); }
void KestrovaMain::on_pushButton_EraseVolume_2_clicked() { selectPage(3, 2); }
void KestrovaMain::on_pushButton_Scheduler_2_clicked() { selectPage(4, 4); }
void KestrovaMain::on_pushButton_Reports_2_clicked() { selectPage(5, 5); }

void KestrovaMain::ShowCurrentPage()
{
    for (QWidget *page : std::initializer_list<QWidget *>{m_FileFolder, m_freespace, m_EraseTraces, m_EraseVolume,
                                                          m_report, m_Scheduler, m_EraseSummary}) {
        if (page) {
            page->setParent(nullptr);
            page->hide();
        }
    }
    const int current = service()->navigation().m_currentPage;
    // A Next step of the Scheduler holds only while its page is shown: leaving the page
    // abandons the task being defined, so a later OK creates nothing.
    if (current != PageScheduler)
        m_Scheduler->m_step.nextPressed = false;

    const char *shownName = nullptr;
    auto place = [this, &shownName](QWidget *page, const char *name) {
        qCDebug(lcPages) << name;
        shownName = name;
        page->setParent(ui->containerWidget);
        ui->containerWidget->layout()->addWidget(page);
    };
    switch (current) {
    case PageFilesFolders:
        place(m_FileFolder, "m_FileFolder");
        if (!m_restyling)
            m_FileFolder->ResetAndShow();
        m_FileFolder->show();
        break;
    case PageTraces:
        place(m_EraseTraces, "m_EraseTraces");
        m_EraseTraces->show();
        m_EraseTraces->LoadTraceTrees();
        break;
    case PageVolume:
        place(m_EraseVolume, "m_EraseVolume");
        m_EraseVolume->show();
        service()->RefreshDriveList();   // file systems mounted or unmounted since
        m_EraseVolume->LoadVolumeCards();
        break;
    case PageFreeSpace:
        place(m_freespace, "m_freespace");
        m_freespace->show();
        service()->RefreshDriveList();
        m_freespace->LoadVolumeCards();
        break;
    case PageScheduler:
        place(m_Scheduler, "m_Scheduler");
        m_Scheduler->SetTaskTableColumnWidths();
        m_Scheduler->show();
        break;
    case PageReports:
        place(m_report, "m_report");
        m_report->show();
        m_report->LoadReports();
        break;
    case PageSummary:
        m_EraseSummary->setParent(ui->containerWidget);
        ui->containerWidget->layout()->addWidget(m_EraseSummary);
        m_EraseSummary->show();
        shownName = "m_EraseSummary";
        break;
    default:
        break;
    }
    // Once the page has painted with its content (cards, rows) in place.
    if (shownName)
        ui::reportWhenPainted(ui->containerWidget, QStringLiteral("page shown"), QLatin1String(shownName));
}

void KestrovaMain::on_pushButton_back_2_clicked()
{
    ui->MainFrame->hide();
    ui->DashBoardFrame->show();
    ui->pushButton_back_2->hide();
    layOutHeaderStrip(false, 115);
}

void KestrovaMain::on_pushButton_about_2_clicked() { m_About->show(); }

void KestrovaMain::on_pushButton_help_2_clicked() { service()->OpenHelpManual(); }

void KestrovaMain::on_pushButton_cloud_2_clicked() { m_ConnectCloud->show(); }

void KestrovaMain::on_pushButton_setting_2_clicked()
{
    auto *settings = new Setting(this);
    settings->setWindowModality(Qt::ApplicationModal);
    settings->setAttribute(Qt::WA_DeleteOnClose);
    connect(settings, &Setting::themeChanged, this, &KestrovaMain::theme);
    // The Settings window's trees may have rewritten the trace selection: the page shows the file.
    connect(settings, &QObject::destroyed, m_EraseTraces, &EraseTraces::LoadTraceTrees);
    settings->show();
}

void KestrovaMain::on_pushButton_max_2_clicked() {}

void KestrovaMain::on_pushButton_min_2_clicked() { showMinimized(); }

// ---- the Scheduler's steps ----

void KestrovaMain::SchedulerFilesFoldersShown()
{
    ui->pushButton_OK->setVisible(m_Scheduler->m_step.showsExistingTasks);
    ui->pushButton_Next->setVisible(!m_Scheduler->m_step.showsExistingTasks);
}

void KestrovaMain::SchedulerTracesShown()
{
    ui->pushButton_OK->show();
    ui->pushButton_Next->hide();
    m_Scheduler->m_step.taskEditing = true;
}

void KestrovaMain::on_pushButton_Next_clicked()
{
    bool named = false;
    if (m_Scheduler->m_step.taskEditing && m_Scheduler->CheckTaskName()) {
        ui->pushButton_OK->show();
        ui->pushButton_Next->hide();
        ui->pushButton_OK->setGeometry(kStepButtonPlace);
        m_Scheduler->on_pushButton_Traces_clicked();
        named = true;
    }
    // Only a task whose name passed the check waits for OK.
    m_Scheduler->m_step.nextPressed = named;
    m_Scheduler->m_step.tracesTask = false;
}

void KestrovaMain::on_pushButton_OK_clicked()
{
    KestrovaFileEraser *s = service();
    ui->pushButton_OK->show();
    ui->pushButton_Next->hide();
    ui->pushButton_EraseNow->hide();
    ui->pushButton_Next->setGeometry(kStepButtonPlace);
    // A task is made only by OK under the Scheduler page; under any other page OK leads back.
    if (s->navigation().m_currentPage == PageScheduler) {
        if (m_Scheduler->m_step.nextPressed) {
            m_Scheduler->CreateScheduledTask();
            m_Scheduler->m_step.nextPressed = false;
            m_Scheduler->m_step.tracesTask = false;
        } else if (m_Scheduler->m_step.tracesTask) {
            ui->pushButton_OK->setEnabled(false);
            m_Scheduler->CreateScheduledTask();
            ui->pushButton_OK->setEnabled(true);
        } else if (m_Scheduler->m_step.taskEditing) {
            m_Scheduler->CheckTaskSelected();
        }
    }
    if (const PageSlot slot = pageSlotOf(s->navigation().m_eraseCategory))
        (this->*slot)();
}

// ---- update check and cloud ----

namespace {
void showUpdateMessage(QWidget *parent, const QString &text, int iconKind)
{
    MassageBoxDlg box(QCoreApplication::translate("KestrovaMain", "Update"), text.arg(theme::headlineColour()),
                      iconKind, 0, parent);
    box.exec();
}
} // namespace

void KestrovaMain::OnCheckUpdate()
{
    auto *check = new QCheckUpdate(this);
    connect(check, &QCheckUpdate::NoUpdates, this, &KestrovaMain::Noupdate);
    connect(check, &QCheckUpdate::CheckFailed, this, &KestrovaMain::UpdateCheckFailed);
    // However the check ends (an offer closed included), the button takes clicks again.
    connect(check, &QCheckUpdate::CheckEnded, this,
            [this] { ui->pushButton_update_2->setAttribute(Qt::WA_TransparentForMouseEvents, false); });
}

void KestrovaMain::on_pushButton_update_2_clicked()
{
    g_manualUpdateCheck = true;
    ui->pushButton_update_2->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    OnCheckUpdate();
}

void KestrovaMain::Noupdate()
{
    if (g_manualUpdateCheck)
        showUpdateMessage(this, tr("<span style='color:%1; font-weight:bold;'>Update Wizard</span><br>"
                                   "Application has all latest updates."), 0);
}

// A server that could not be asked is not "up to date".
void KestrovaMain::UpdateCheckFailed()
{
    if (g_manualUpdateCheck)
        showUpdateMessage(this, tr("<span style='color:%1; font-weight:bold;'>Update Wizard</span><br>"
                                   "Could not check for updates: the update server could not be reached."), 1);
}

void KestrovaMain::UpdateCloudButton()
{
    KestrovaFileEraser *s = service();
    platform::Settings settings(settingskeys::userKey());
    // Connected only with both values: a user ID alone would post records without a password.
    const bool hasId = !settings.value(QStringLiteral("CloudUserId")).toString().isEmpty();
    const bool hasPassword = !settings.value(QStringLiteral("CloudPassword")).toString().isEmpty();
    const bool stored = hasId && hasPassword;
    const bool dark = s->storedSettings().m_theme == 1;
    if (!hasId && !hasPassword && dark) {
        settings.setValue(QStringLiteral("CloudUserId"), QString());
        settings.setValue(QStringLiteral("CloudPassword"), QString());
    }
    if (!stored && !dark)
        ui->pushButton_cloud_2->setToolTip(tr("Connect to Kestrova Cloud"));
    s->m_cloudConnected = stored ? 1 : 0;
    ui->pushButton_cloud_2->setProperty("cloud", stored ? QStringLiteral("connected") : QStringLiteral("notConnected"));
    theme::repolish(ui->pushButton_cloud_2);
    m_ConnectCloud->UpdateLoginState();
    Tooltip();
}

// ---- exit, placement, dragging, the tiles ----

void KestrovaMain::on_pushButton_close_2_clicked()
{
    if (!userConfirmsExit(this))
        return;
    g_exitConfirmed = true;
    close();
}

void KestrovaMain::closeEvent(QCloseEvent *event)
{
    if (g_exitConfirmed || userConfirmsExit(this))
        event->accept();
    else
        event->ignore();
}

void KestrovaMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    ::ui::placeOnAvailableArea(this);
}

bool KestrovaMain::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // Once the first frame is on the screen (the queue runs after the painting).
        QTimer::singleShot(0, this, [] { testevents::emitEvent(QStringLiteral("first paint")); });
    }
    return handled;
}

void KestrovaMain::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    event->accept();
}

void KestrovaMain::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    event->accept();
}

void KestrovaMain::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.release();
    event->accept();
}

bool KestrovaMain::eventFilter(QObject *watched, QEvent *event)
{
    for (const Tile &tile : kTiles) {
        QFrame *frame = ui->*tile.frame;
        if (watched != frame)
            continue;
        switch (event->type()) {
        case QEvent::Enter:
            frame->setProperty("hover", QStringLiteral("in"));
            theme::repolish(frame);
            frame->setCursor(Qt::PointingHandCursor);
            break;
        case QEvent::Leave:
            frame->setProperty("hover", QStringLiteral("out"));
            theme::repolish(frame);
            break;
        case QEvent::MouseButtonPress:
            (this->*tile.pageSlot)();
            ui->MainFrame->show();
            ui->DashBoardFrame->hide();
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
