/*
 * Turns a press on a card, or on the card's button, into a page of the main window: both ways end
 * in openPage, which runs a slot by name, shows that window and closes the dashboard. The
 * constructor makes the dialog the event filter of the card frames, and the filter keeps the hover
 * state in a property that the style sheet reads. The cloud button follows the stored account: it
 * is refreshed at construction and whenever the login dialog reports a change.
 */
#include "ui/KestrovaDashBoardDlg.h"
#include "app/KestrovaFileEraser.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "ui/About.h"
#include "ui/ConnectCloud.h"
#include "ui/MainWindowFactory.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_KestrovaDashBoardDlg.h"

#include <QMouseEvent>

namespace {
// Each card and the main window's page slot that it opens.
struct Card {
    // A pointer to member, because the table is static while the frames exist only after setupUi;
    // m_form.get()->*frame gives the widget.
    QFrame *Ui::KestrovaDashBoardDlg::*frame;
    // Looked up by name at run time, so the compiler does not notice a misspelt or renamed slot.
    const char *pageSlot;
};
// The order counts: the button slots below index this table by number, so the report button opens
// entry 3. Reordering the entries means changing those numbers too.
const Card kCards[] = {
    {&Ui::KestrovaDashBoardDlg::filefoder_frame_2, "on_pushButton_EraseFilesFolders_2_clicked"},
    {&Ui::KestrovaDashBoardDlg::freespace_frame_2, "on_pushButton_EraseUnusedSpace_2_clicked"},
    {&Ui::KestrovaDashBoardDlg::traces_frame_2, "on_pushButton_EraseTraces_2_clicked"},
    {&Ui::KestrovaDashBoardDlg::report_frame_2, "on_pushButton_Reports_2_clicked"},
    {&Ui::KestrovaDashBoardDlg::Volume_frame_3, "on_pushButton_EraseVolume_2_clicked"},
    {&Ui::KestrovaDashBoardDlg::scheduler_frame_2, "on_pushButton_Scheduler_2_clicked"},
};

// The sheet chooses a card's border by its "hovered" property.
void setHovered(QWidget *card, bool hovered)
{
    card->setProperty("hovered", hovered);
    // Qt does not re-evaluate property selectors when a property changes, so without this the old
    // border would stay.
    theme::repolish(card);
}
} // namespace

KestrovaDashBoardDlg::KestrovaDashBoardDlg(QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::KestrovaDashBoardDlg>())
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    theme::apply(this, theme::isDark());
    for (const Card &card : kCards) {
        QFrame *frame = m_form.get()->*card.frame;
        ui::makeTile(frame, this);
        frame->setProperty("card", true);
    }
    m_connectCloud = new ConnectCloud(this);
    m_about = new About(this);
    connect(m_connectCloud, &ConnectCloud::cloudLoginStatusChanged, this, &KestrovaDashBoardDlg::UpdateCloudButton);
    // Has to follow the creation of m_connectCloud, which it uses.
    UpdateCloudButton();
}

// Defined here, where the form class is complete, as unique_ptr needs that to delete it.
KestrovaDashBoardDlg::~KestrovaDashBoardDlg() = default;

KestrovaDashBoardDlg *KestrovaDashBoardDlg::instance()
{
    static KestrovaDashBoardDlg *dashboard = new KestrovaDashBoardDlg;
    return dashboard;
}

void KestrovaDashBoardDlg::UpdateCloudButton()
{
    platform::Settings s(settingskeys::userKey());
    // Connected only with both values: a user ID alone would post records without a password.
    const bool hasId = !s.value(QStringLiteral("CloudUserId")).toString().isEmpty();
    const bool hasPassword = !s.value(QStringLiteral("CloudPassword")).toString().isEmpty();
    const bool stored = hasId && hasPassword;
    // Only when both are empty; a lone ID or password stays stored, though the button shows
    // notConnected.
    if (!hasId && !hasPassword && theme::isDark()) {
        s.setValue(QStringLiteral("CloudUserId"), QString());
        s.setValue(QStringLiteral("CloudPassword"), QString());
    }
    QPushButton *cloud = m_form->pushButton_cloud_2;
    cloud->setProperty("cloud", stored ? QStringLiteral("connected") : QStringLiteral("notConnected"));
    if (!stored && !theme::isDark())
        cloud->setToolTip(tr("Connect to Kestrova Cloud"));
    theme::repolish(cloud);
    m_connectCloud->UpdateLoginState();
}

void KestrovaDashBoardDlg::openPage(const char *pageSlot)
{
    // The first call may create the window. Without a factory this is null, and the dashboard just
    // closes.
    if (QWidget *main = ui::mainWindow()) {
        // Both objects live in the GUI thread, so the slot runs at once and the page is chosen
        // before the window is shown.
        QMetaObject::invokeMethod(main, pageSlot);
        main->raise();
        main->show();
    }
    close();
}

bool KestrovaDashBoardDlg::eventFilter(QObject *watched, QEvent *event)
{
    for (const Card &card : kCards) {
        QFrame *frame = m_form.get()->*card.frame;
        if (watched != frame)
            continue;
        switch (event->type()) {
        case QEvent::Enter:
            setHovered(frame, true);
            frame->setCursor(Qt::PointingHandCursor);
            break;
        case QEvent::Leave:
            setHovered(frame, false);
            break;
        case QEvent::MouseButtonPress:
            openPage(card.pageSlot);
            // Any mouse button opens the page. Passed on, the press would travel from the frame up
            // to the dialog and start a drag.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KestrovaDashBoardDlg::on_pushButton_close_2_clicked()
{
    // Icon 2 is the question mark and set 6 is Yes and No. A close by the window system gives 0,
    // not ResultYes, so the dashboard stays open.
    MassageBoxDlg box(tr("Exit"), tr("Are you sure you want to exit app?"), 2, 6, this);
    if (box.exec() == MassageBoxDlg::ResultYes)
        close();
}

void KestrovaDashBoardDlg::on_pushButton_min_2_clicked() { showMinimized(); }
void KestrovaDashBoardDlg::on_pushButton_about_2_clicked() { m_about->show(); }
void KestrovaDashBoardDlg::on_pushButton_help_2_clicked() { KestrovaFileEraser::getInstance()->OpenHelpManual(); }
void KestrovaDashBoardDlg::on_pushButton_update_2_clicked() {}
void KestrovaDashBoardDlg::on_pushButton_cloud_2_clicked() { m_connectCloud->show(); }
void KestrovaDashBoardDlg::on_pushButton_filefolder_2_clicked() { openPage(kCards[0].pageSlot); }
void KestrovaDashBoardDlg::on_pushButton_freespace_2_clicked() { openPage(kCards[1].pageSlot); }
void KestrovaDashBoardDlg::on_pushButton_traces_2_clicked() { openPage(kCards[2].pageSlot); }
void KestrovaDashBoardDlg::on_pushButton_report_2_clicked() { openPage(kCards[3].pageSlot); }
void KestrovaDashBoardDlg::on_pushButton_EraseVolume_3_clicked() { openPage(kCards[4].pageSlot); }
void KestrovaDashBoardDlg::on_pushButton_scheduler_2_clicked() { openPage(kCards[5].pageSlot); }

void KestrovaDashBoardDlg::mousePressEvent(QMouseEvent *event) { m_drag.press(this, event); }

void KestrovaDashBoardDlg::mouseMoveEvent(QMouseEvent *event) { m_drag.move(this, event); }

void KestrovaDashBoardDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the base class, which may position the dialog itself. It runs at every show, so a
    // dragged position is not kept.
    ui::placeOnAvailableArea(this);
}
