#include "pages/Scheduler.h"
#include "pages/PagesDiagnostics.h"
#include "pages/NotAvailablePage.h"
#include "ui/MassageBoxDlg.h"
#include "ui/ProgramFlags.h"
#include "ui/Theme.h"

#include <QDebug>
#include <QLineEdit>

namespace {
void warn(const QString &headline, const QString &sentence)
{
    const QString text = QStringLiteral("<span style='color:%1; font-weight:bold;'>%2</span><br>%3")
                             .arg(theme::headlineColour(), headline, sentence);
    MassageBoxDlg box(Scheduler::tr("Schedule Erasure"), text, 1, 0);
    box.exec();
}
} // namespace

Scheduler::Scheduler(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Scheduler"));
    pages::showNotAvailable(this, tr("This page is not available yet."));
    m_taskName = new QLineEdit(this);
    m_taskName->setObjectName(QStringLiteral("lineEdit"));
    m_taskName->hide();
    g_schedulerTracesTask = true;
}

void Scheduler::ApplyTheme()
{
    pages::styleNotAvailable(this);
    on_pushButton_Traces_clicked();
}

void Scheduler::SetTaskTableColumnWidths() {}

bool Scheduler::CheckTaskName()
{
    if (!m_taskName->text().trimmed().isEmpty())
        return true;
    warn(tr("No Task Name"), tr("Enter a task name to schedule your task."));
    return false;
}

void Scheduler::CheckTaskSelected()
{
    qCDebug(lcPages) << "No row selected";
    warn(tr("Select task"), tr("Please select any one task."));
}

void Scheduler::CreateScheduledTask()
{
    qCDebug(lcPages).noquote() << "CreateScheduledTask: scheduling is not available yet; no"
                       << (g_schedulerTracesTask ? "traces" : "files and folders") << "task created";
}

void Scheduler::on_pushButton_Traces_clicked()
{
    g_schedulerTaskEditing = false;
    g_schedulerTracesTask = true;
    emit EraseTracesClicked();
}
