#pragma once
#include "pages/ScheduleEntries.h"

#include <QDialog>

namespace Ui { class Rescheduletask; }

// The reschedule dialog of the Scheduler page's Edit: a new frequency, start and weekday for
// one existing task, registered again under its name (its task file is left as it is). The
// task's name is given when the dialog is made; the scheduler runs in the background and
// rescheduled() tells the end, after its message.
class Rescheduletask : public QDialog {
    Q_OBJECT
public:
    Rescheduletask(const QString &taskName, QWidget *parent = nullptr);
    ~Rescheduletask() override;

    QString taskName() const { return m_taskName; }
    void RescheduleTask();
    Ui::Rescheduletask *form() const { return ui; }

public slots:
    void on_TaskSchedule_clicked();
    void on_CloseBtn_clicked();

signals:
    void rescheduled(bool done);

private:
    ScheduleEntries entries() const;
    void onFrequencyChanged(int index);

    Ui::Rescheduletask *ui;
    QString m_taskName;
    bool m_busy = false;
};
