/*
 * Runs the update page: it starts an update check, reports a negative or failed result in a
 * message box, and keeps the user's two choices. The choices live in static members, so a page
 * built later starts from those the last Close stored. The button slots are connected by name in
 * setupUi.
 */
#include "ui/UpdateWizard.h"
#include "ui/MassageBoxDlg.h"
#include "ui/QCheckUpdate.h"
#include "ui/Theme.h"
#include "ui/UpdateDialogSupport.h"
#include "ui_UpdateWizard.h"

#include <QKeyEvent>
#include <QMouseEvent>

UpdateWizard::UpdateWizard(QWidget *parent) : QWidget(parent), m_ui(new Ui::UpdateWizard)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    CenterOnScreen();
    theme::apply(this, theme::index() == 1);
    m_ui->UpdateSch_Combo->addItems({tr("Daily"), tr("Weekly"), tr("Monthly")});
    // The entries must exist before one can be selected; a schedule of 1 selects Weekly.
    m_ui->UpdateSch_Combo->setCurrentIndex(s_updateSchedule);
    m_ui->checkBox->setChecked(s_autoUpdateCheck);
}

UpdateWizard::~UpdateWizard()
{
    // Deleted while the page is still whole, before its form goes.
    delete m_checkUpdate;
    delete m_ui;
}

void UpdateWizard::CenterOnScreen()
{
    setGeometry(0, 0, width(), height());
    ui::placeOnPrimaryScreen(this, 52);
}

void UpdateWizard::on_update_Btn_clicked()
{
    // Closing hides the page, but the object has to stay alive: the check reports back to its
    // slots.
    close();
    m_checkUpdate = new QCheckUpdate(this);
    connect(m_checkUpdate, &QCheckUpdate::NoUpdates, this, &UpdateWizard::Noupdate);
    connect(m_checkUpdate, &QCheckUpdate::CheckFailed, this, &UpdateWizard::CheckFailed);
}

void UpdateWizard::Noupdate()
{
    MassageBoxDlg box(tr("Update"), tr("Your Application has all latest updates"), 0, 0);
    box.exec();
}

void UpdateWizard::CheckFailed()
{
    MassageBoxDlg box(tr("Update"), tr("Could not check for updates: the update server could not be reached."), 1, 0);
    box.exec();
}

void UpdateWizard::on_Close_Btn_clicked()
{
    close();
    // The form's widgets can still be read after close(). Only this button stores the choices;
    // starting a check leaves the previous ones in place.
    s_autoUpdateCheck = m_ui->checkBox->isChecked();
    s_updateSchedule = m_ui->UpdateSch_Combo->currentIndex();
}

void UpdateWizard::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event, true);
    QWidget::mousePressEvent(event);
}

void UpdateWizard::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // Accepted after the base handler, which ignores the event, and only when the drag moved the
    // window.
    if (m_drag.move(this, event))
        event->accept();
}

void UpdateWizard::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_drag.release();
}

void UpdateWizard::keyPressEvent(QKeyEvent *event) { updatedialogs::keyPress(event); }

void UpdateWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setFont(QFont(QStringLiteral("Helvetica Neue"), 13));
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
