#include "scheduler/ScheduleWipingWizard.h"
#include "app/KestrovaFileEraser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

ScheduleWipingWizard::ScheduleWipingWizard(QWidget *parent) : QDialog(parent)
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    const bool hasItems = service->m_eraseListHead != nullptr;
    qDebug() << "Unattended run: service ready, erasure list" << (hasItems ? "filled" : "empty");
    service->WriteLog(QStringLiteral("Unattended erasure not carried out: unattended runs are not available yet"));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void ScheduleWipingWizard::setVisible(bool)
{
    // Nothing is shown in an unattended run.
}
