#pragma once
#include <QWidget>

class QLineEdit;

// The Scheduler page, not available yet: it shows no task list and no task form, and it
// creates no scheduled task. Its steps drive the main window's Next and OK buttons through the
// program-wide flags of ui/ProgramFlags.h.
class Scheduler : public QWidget {
    Q_OBJECT
public:
    explicit Scheduler(QWidget *parent = nullptr);

    // Restyles the page for the stored theme, then switches to the traces task.
    void ApplyTheme();
    void SetTaskTableColumnWidths();
    // False, with a message, when the trimmed task name is empty.
    bool CheckTaskName();
    // Tells the user when no task of the list is selected.
    void CheckTaskSelected();
    // Would create the scheduled task being defined (the traces task when g_schedulerTracesTask
    // is set); creates none yet and says so in the debug output.
    void CreateScheduledTask();

public slots:
    void on_pushButton_Traces_clicked();

signals:
    void EraseFilesFoldersClicked();
    void EraseTracesClicked();

private:
    QLineEdit *m_taskName;   // the task-name field of the task form (hidden until it is built)
};
