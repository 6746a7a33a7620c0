// The Scheduler page's work with the task scheduler: creating a task, the two task tables,
#include "pages/TableCells.h"
// Delete and Edit. The scheduler runs off the window's thread, one step at a time.
#include "pages/Rescheduletask.h"
#include "pages/Scheduler.h"
#include "pages/PagesDiagnostics.h"
#include "app/KestrovaFileEraser.h"
#include "platform/ProgramFile.h"
#include "platform/TestEvents.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_Scheduler.h"

#include <QHeaderView>
#include <QThread>

#include <memory>

using namespace scheduledtasks;

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// The sentence is escaped because it can hold an error text or a path: "a<b" shows as typed. The
// headline goes in as markup, so pass only fixed, translated text there. The three-string arg()
// fills its places in one pass, so a "%1" inside the sentence is left alone.
QString body(const QString &headline, const QString &sentence)
{
    return QStringLiteral("<span style='color:%1; font-weight:bold;'>%2</span><br>%3")
        .arg(theme::headlineColour(), headline, sentence.toHtmlEscaped());
}

// exec() holds the caller until the box is closed, while events are still handled; a signal
// emitted after tell() goes out only once the user has closed the box.
void tell(const QString &title, const QString &text, int icon)
{
    MassageBoxDlg box(title, text, icon, 0);
    box.exec();
}

constexpr auto cell = pages::selectableCell;

} // namespace

// work runs in its own thread and must not touch widgets, so callers give it copies and a shared
// result. done is connected with the page as context: it runs in the page's thread, and is dropped
// if the page is destroyed first. When false is returned neither function runs, so no end signal
// follows.
bool Scheduler::runInBackground(std::function<void()> work, std::function<void()> done, bool exclusive)
{
    if (exclusive && m_busy) {
        qCDebug(lcPages) << "A task is being created or deleted; this request is not taken";
        return false;
    }
    if (exclusive)
        m_busy = true;
    QThread *thread = QThread::create(std::move(work));
    // Finished threads delete themselves, which turns their QPointers null; those entries are
    // removed here so that the list does not grow with every run.
    m_workers.removeAll(nullptr);
    m_workers << thread;
    connect(thread, &QThread::finished, this, [this, exclusive, done = std::move(done)] {
        // Cleared before done(), so that work started from done(), or while its message box is
        // open, is not turned away as busy.
        if (exclusive)
            m_busy = false;
        done();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return true;
}

// Reads all the worker needs from the page into a Request, since createTask runs in another
// thread. Refusals the page can decide by itself go straight to showCreation; the others arrive
// there after createTask. A busy page, an empty name or a refused name ends the call without
// taskCreated().
void Scheduler::CreateScheduledTask()
{
    // Copied once, because the wizard can move while the task is being created and the result must
    // be told for the kind of task that was asked for.
    const bool traces = m_step.tracesTask;
    qCDebug(lcPages).noquote() << "CreateScheduledTask:" << (traces ? "the traces task" : "a files and folders task");
    if (m_busy) {
        qCDebug(lcPages) << "A task is being created already";
        return;
    }
    Request q;
    q.appDir = service()->m_appDir;
    q.traces = traces;
    q.name = traces ? QStringLiteral("EraseTraces") : ui->lineEdit->text().trimmed();
    q.schedule = schedule();
    q.paths = m_items;
    q.dateFormat = platform::program::shortDateFormat();
    if (!traces && q.name.isEmpty()) {
        CheckTaskSelected();
        return;
    }
    if (!traces && !CheckTaskName())
        return;
    m_currentTaskName = q.name;
    // What can be told at once is told before anything runs.
    const QDateTime now = QDateTime::currentDateTime();
    // Created means "nothing against it yet" here. The first test that fails decides, so a missing
    // program is told before an empty selection, and that before a past start. Only a task that
    // runs once is tested for its start, and a start equal to now is past: 22:00:00 asked for at
    // 22:00:00.250 gives PastTime.
    Result early;
    early.outcome = Outcome::Created;
    if (!platform::program::programFileExists(platform::program::programFile()))
        early.outcome = Outcome::ProgramMissing;
    else if (traces && !HasTraceSelection())
        early.outcome = Outcome::NoTraces;
    else if (!traces && m_items.isEmpty())
        early.outcome = Outcome::NoItems;
    else if (q.schedule.frequency == Frequency::Once && QDateTime(q.schedule.date, q.schedule.time) <= now)
        early.outcome = Outcome::PastTime;
    if (early.outcome != Outcome::Created) {
        showCreation(early, traces);
        return;
    }
    // Both functions share this result: the worker writes it and showCreation reads it only after
    // the thread has finished, so it needs no lock. createTask gets the same now as the test
    // above, so both judge the start against one moment.
    auto result = std::make_shared<Result>();
    runInBackground([q, now, result] { *result = createTask(q, now); },
                    [this, result, traces] { showCreation(*result, traces); });
}

// FixupFailed counts as created because the task exists: the user sees an error, yet taskCreated()
// carries true. The name field is cleared only on full success, so after another outcome the user
// need not type the name again.
void Scheduler::showCreation(const Result &r, bool traces)
{
    const bool created = r.outcome == Outcome::Created || r.outcome == Outcome::FixupFailed;
    testevents::emitEvent(created ? QStringLiteral("task created") : QStringLiteral("task not created"),
                          m_currentTaskName + (created ? QString() : QStringLiteral(": ") + r.detail));
    const QString title = tr("Schedule Erasure");
    switch (r.outcome) {
    case Outcome::Created:
        tell(title, body(tr("Schedule Successful"), tr("Task created and configured successfully.")), 0);
        ui->lineEdit->clear();
        if (traces)
            RefreshTaskList();
        break;
    case Outcome::ProgramMissing:
        tell(tr("Error"), tr("Executable Path not found."), 1);
        break;
    // CheckTaskName() brings its own message, so none is added here.
    case Outcome::NameRefused:
        CheckTaskName();
        break;
    case Outcome::NoItems:
        tell(title, body(tr("No Items Selected"), tr("Choose the files and folders the task erases with Browse.")), 1);
        break;
    case Outcome::NoTraces:
        tell(title, body(tr("No Traces Selected"), tr("Select traces to schedule.")), 1);
        break;
    case Outcome::PastTime:
        tell(title, body(tr("Invalid Date/Time"), tr("A task that runs once needs a start in the future.")), 1);
        break;
    case Outcome::FileNotWritten:
        tell(title, body(tr("Scheduling Error"), tr("The task file could not be written: %1").arg(r.detail)), 1);
        break;
    case Outcome::NotStarted:
        tell(tr("Error"), tr("Failed to start Task Scheduler."), 1);
        break;
    case Outcome::Refused:
        tell(title, body(tr("Scheduling Error"), tr("The task was not created: %1").arg(r.detail)), 1);
        break;
    case Outcome::FixupFailed:
        tell(title, body(tr("Scheduling Error"),
                         tr("The task was created, but its power settings could not be set: %1").arg(r.detail)), 1);
        break;
    }
    emit taskCreated(created);
}

void Scheduler::fillTracesTable(const QList<TaskRow> &rows)
{
    QTableWidget *t = ui->tableWidget_scheduler_EraseTrace;
    // clear() takes the headings away but keeps the row and column counts, hence the row count of
    // 0 and the labels set again below.
    t->clear();
    t->setRowCount(0);
    t->setColumnCount(5);
    t->setHorizontalHeaderLabels({tr("Task Name"), tr("Status"), tr("Trigger"), tr("Next Run Time"), tr("Last Run Time")});
    const int widths[] = {128, 68, 87, 165, 165};
    for (int c = 0; c < 5; ++c)
        t->setColumnWidth(c, widths[c]);
    t->setGeometry(20, 250, 618, 80);
    for (const TaskRow &row : rows) {
        // The name must equal the one CreateScheduledTask gives the traces task. A row that has
        // only a task file is passed over.
        if (row.name != u"EraseTraces" || !row.hasTask)
            continue;
        const int r = t->rowCount();
        t->insertRow(r);
        const QStringList texts{row.name, row.status.status, row.status.trigger, row.status.nextRun, row.status.lastRun};
        for (int c = 0; c < 5; ++c)
            t->setItem(r, c, cell(texts[c]));
    }
}

void Scheduler::RefreshTaskList()
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->NewTask_RadioBtn, ui->ExtingTakBtn, ui->label, ui->label_2,
                                                       ui->lineEdit, ui->pushButton_Delete, ui->pushButton_Edit})
        w->hide();
    if (!service())
        return;
    auto rows = std::make_shared<QList<TaskRow>>();
    const QString appDir = service()->m_appDir;
    // If the user changes the view before the list arrives, m_view no longer equals this copy and
    // the rows are thrown away; tasksListed() is emitted either way.
    const int view = m_view;
    runInBackground([appDir, rows] { *rows = listTasks(appDir); },
                    [this, rows, view] {
                        if (view == m_view)
                            fillTracesTable(*rows);
                        emit tasksListed();
                    },
                    false);
}

// The name must stay in column 1, where Delete and Edit read it.
void Scheduler::fillTaskTable(const QList<TaskRow> &rows)
{
    QTableWidget *t = ui->tableWidget_scheduler2;
    t->setRowCount(0);
    for (const TaskRow &row : rows) {
        const int r = t->rowCount();
        t->insertRow(r);
        // The scheduler's status is replaced when the task or its file is missing. With both
        // missing the row says "No task", as that test comes first.
        QString status = row.status.status;
        if (!row.hasTask)
            status = tr("No task");
        else if (!row.hasFile)
            status = tr("No task file");
        const QStringList texts{QString::number(r + 1), row.name, status, row.status.trigger, row.status.nextRun,
                                row.status.lastRun};
        for (int c = 0; c < 6; ++c)
            t->setItem(r, c, cell(texts[c]));
        // Must follow the loop above: until the cell is set, item(r, 2) is null.
        if (!row.hasTask || !row.hasFile)
            t->item(r, 2)->setToolTip(!row.hasTask ? tr("A task file without a scheduled task: it never runs.")
                                                   : tr("A scheduled task without its task file: it erases nothing."));
        // mid(1) leaves out the row number, so the event's text begins with the task name.
        testevents::emitEvent(QStringLiteral("task listed"), texts.mid(1).join(QStringLiteral(" | ")));
    }
    testevents::emitEvent(QStringLiteral("tasks listed"), QString::number(t->rowCount()));
}

// Also called after an edit, to load the list again. The table is emptied at once and filled when
// the list arrives, so no row of an earlier list can be chosen in between.
void Scheduler::on_ExtingTakBtn_clicked()
{
    // Raised before the list is asked for, so that lists still under way for an earlier view no
    // longer match. If two quick clicks make views 4 and 5, only the list asked for in view 5
    // fills the table.
    ++m_view;
    m_step.nextPressed = false;
    m_step.showsExistingTasks = true;
    emit EraseFilesFoldersClicked();
    setRadioIcons(true);
    QTableWidget *t = ui->tableWidget_scheduler2;
    t->setRowCount(0);
    t->setColumnCount(6);
    t->setHorizontalHeaderLabels({tr("No"), tr("Task Name"), tr("Staus"), tr("Trigger"), tr("Next Run Time"),
                                  tr("Last Run Time")});
    t->verticalHeader()->hide();
    t->setShowGrid(false);
    // Within the table's view (no side scroll), the run times ("28-12-2026 22:00:00") and the
    // status texts and the headings ("番号", "Auslöser") whole.
    const int widths[] = {44, 125, 96, 70, 139, 139};
    // The widths add up to 613, inside the 618 pixels the table gets below; a wider column has to
    // take its room from another.
    for (int c = 0; c < 6; ++c)
        t->setColumnWidth(c, widths[c]);
    t->setGeometry(20, 80, 618, 200);
    ui->NewTask_RadioBtn->show();
    ui->ExtingTakBtn->show();
    ui->ExtingTakBtn->setChecked(true);
    ui->NewTask_RadioBtn->setGeometry(15, 44, 220, 20);
    ui->ExtingTakBtn->setGeometry(156, 44, 220, 20);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label, ui->label_2, ui->lineEdit, ui->pushButton,
                                                       ui->label_5, ui->label_7, ui->label_8, ui->lineEdit_days})
        w->hide();
    ui->pushButton_Delete->show();
    ui->pushButton_Edit->show();
    testevents::emitEvent(QStringLiteral("scheduler view"), QStringLiteral("existing tasks"));
    auto rows = std::make_shared<QList<TaskRow>>();
    const QString appDir = service()->m_appDir;
    const int view = m_view;
    runInBackground([appDir, rows] { *rows = listTasks(appDir); },
                    [this, rows, view] {
                        if (view == m_view)   // still the view that asked
                            fillTaskTable(*rows);
                        emit tasksListed();
                    },
                    false);
}

void Scheduler::on_pushButton_Delete_clicked()
{
    QTableWidget *t = ui->tableWidget_scheduler2;
    if (!m_step.showsExistingTasks || t->selectedItems().isEmpty())
        return;
    MassageBoxDlg ask(tr("Delete Task"),
                      body(tr("Delete Selection"), tr("Do you want to delete the selected tasks?")), 2, 6);
    if (ask.exec() != MassageBoxDlg::ResultYes)
        return;
    // Names go to the worker, not rows or items, since the table can be filled again while it
    // runs. Selected items come one per cell: without contains() a row with six selected cells
    // would give its name six times.
    QStringList names;
    for (const QTableWidgetItem *item : t->selectedItems())
        if (const QTableWidgetItem *name = t->item(item->row(), 1); name && !names.contains(name->text()))
            names << name->text();
    auto failures = std::make_shared<QStringList>();
    auto deleted = std::make_shared<QStringList>();
    const QString appDir = service()->m_appDir;
    runInBackground(
        [appDir, names, failures, deleted] {
            // A failure is noted and the loop goes on, so one task that stays does not keep the
            // others from being deleted.
            for (const QString &name : names) {
                QString error;
                if (deleteTask(appDir, name, &error))
                    *deleted << name;
                else
                    *failures << name + QStringLiteral(": ") + error;
            }
        },
        [this, failures, deleted] {
            QTableWidget *table = ui->tableWidget_scheduler2;
            // Goes from the last row up because removing a row shifts those below it. Going down
            // with rows 1 and 2 deleted, the old row 2 would move to 1 and be skipped. Tasks that
            // could not be deleted keep their rows.
            if (m_step.showsExistingTasks)
                for (int r = table->rowCount() - 1; r >= 0; --r)
                    if (const QTableWidgetItem *name = table->item(r, 1); name && deleted->contains(name->text()))
                        table->removeRow(r);
            testevents::emitEvent(QStringLiteral("tasks deleted"), deleted->join(QStringLiteral(", ")));
            if (!failures->isEmpty())
                tell(tr("Delete Task"),
                     body(tr("Not Deleted"), tr("The task scheduler kept these tasks: %1").arg(failures->join(u'\n'))), 1);
            emit tasksDeleted();
        });
}

void Scheduler::on_pushButton_Edit_clicked()
{
    QTableWidget *t = ui->tableWidget_scheduler2;
    // One task is edited at a time: with rows 2 to 4 selected as one block, row 2 is taken.
    const QList<QTableWidgetSelectionRange> ranges = t->selectedRanges();
    const QTableWidgetItem *name = ranges.isEmpty() ? nullptr : t->item(ranges.first().topRow(), 1);
    if (!m_step.showsExistingTasks || !name || name->text().isEmpty()) {
        qCDebug(lcPages) << "No row selected";
        tell(tr("Schedule Erasure"), body(tr("Select task"), tr("Please select any one task.")), 1);
        return;
    }
    // open() returns at once, so the dialog must outlive this method: it is made on the heap and
    // deletes itself when closed.
    auto *dialog = new Rescheduletask(name->text(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The list shows the new schedule.
    connect(dialog, &Rescheduletask::rescheduled, this, [this](bool done) {
        if (done && m_step.showsExistingTasks)
            on_ExtingTakBtn_clicked();
    });
    dialog->open();
}
