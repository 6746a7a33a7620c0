#pragma once
#include "pages/ScheduleEntries.h"
#include "pages/SchedulerStep.h"
#include "scheduler/ScheduledTasks.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace Ui { class Scheduler; }
class QThread;

// The Scheduler page: the traces task and files tasks, their schedule step, the new-task view
// with the items a task erases, and the existing-task view with Edit and Delete. Its step
// (m_step) drives the main window's Next and OK, which move it too; every view
// change drops a Next step that waits for OK. Creating, listing and deleting tasks run off the
// window's thread, one at a time; each ends with its signal.
class Scheduler : public QWidget {
    Q_OBJECT
public:
    explicit Scheduler(QWidget *parent = nullptr);

    SchedulerStep m_step;   // where the page's wizard stands
    ~Scheduler() override;

    // Restyles the page for the stored theme, then switches to the traces task.
    void ApplyTheme();
    void SetTaskTableColumnWidths();
    // False, with a message, for an empty name or one the task-name rule refuses.
    bool CheckTaskName();
    // Tells the user when no task of the list is selected.
    void CheckTaskSelected();
    // Creates the task being defined (the traces task when m_step.tracesTask is set); the
    // scheduler runs in the background and taskCreated() tells the end.
    void CreateScheduledTask();
    // The traces selection holds a line (shows the traces table, sets m_step.tracesTask).
    bool HasTraceSelection();
    // Lists the traces task in its table (in the background; tasksListed() at the end).
    void RefreshTaskList();
    QStringList ListTaskFiles() const;
    static QString FormatFileSize(qint64 bytes);

    // The chooser's result taken in: refused paths told, the others appended with their sizes
    // summed in the background (itemsSized() at the end).
    void AddChosenPaths(const QStringList &paths);
    void AddFilesOrFolders();
    // The items of the task being defined, in row order.
    QStringList ChosenItems() const { return m_items; }
    bool IsBusy() const { return m_busy; }
    Ui::Scheduler *form() const { return ui; }

public slots:
    void on_pushButton_Traces_clicked();
    void on_pushButton_FileFolders_clicked();
    void on_pushButton_clicked();
    void on_NewTask_RadioBtn_clicked();
    void on_ExtingTakBtn_clicked();
    void on_pushButton_Edit_clicked();
    void on_pushButton_Delete_clicked();

signals:
    void EraseFilesFoldersClicked();
    void EraseTracesClicked();
    void taskCreated(bool created);
    void tasksListed();
    void tasksDeleted();
    void itemsSized();

private:
    ScheduleEntries entries() const;
    void onFrequencyChanged(int index);
    void styleModeSwitch(bool traces);
    void setRadioIcons(bool existingChosen);
    void prepareFileTable();
    void fillTaskTable(const QList<scheduledtasks::TaskRow> &rows);
    void fillTracesTable(const QList<scheduledtasks::TaskRow> &rows);
    void showCreation(const scheduledtasks::Result &result, bool traces);
    scheduledtasks::Schedule schedule() const;
    // Runs work in the background, done in the GUI thread after it. exclusive: creation and
    // deletion, one at a time (false when one runs); lists may overlap.
    bool runInBackground(std::function<void()> work, std::function<void()> done, bool exclusive = true);

    Ui::Scheduler *ui;
    QString m_currentTaskName;   // the task last handed to CreateScheduledTask
    QStringList m_items;         // the new task's items (the table shows them in its view)
    bool m_busy = false;
    int m_view = 0;              // counts view changes: a late list fills only its own view
    int m_sizing = 0;            // sizes still being summed
    QList<QPointer<QThread>> m_workers;
};
