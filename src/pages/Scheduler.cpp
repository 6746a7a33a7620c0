// The Scheduler page: views, flags, checks, theme and the item chooser.
#include "pages/TableCells.h"
#include "pages/Scheduler.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SelectionWalk.h"
#include "app/TaskNameRule.h"
#include "pages/PagesDiagnostics.h"
#include "platform/FileSystem.h"
#include "platform/TestEvents.h"
#include "platform/WinPath.h"
#include "ui/FileFolderChooser.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_Scheduler.h"

#include <QHeaderView>
#include <QThread>

#include <memory>

namespace {

// May be null; the page then works as for language 0 and without task files.
KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// The sentence is put in as markup, unlike a plain label text, so a caller must escape anything
// that is not a fixed text. Scheduler::tr keeps the title in the page's translation context.
void warn(const QString &headline, const QString &sentence)
{
    const QString text = QStringLiteral("<span style='color:%1; font-weight:bold;'>%2</span><br>%3")
                             .arg(theme::headlineColour(), headline, sentence);
    MassageBoxDlg box(Scheduler::tr("Schedule Erasure"), text, 1, 0);
    box.exec();
}

constexpr auto cell = pages::selectableCell;

// Mode buttons by language: English, Japanese, French/German/Italian, Spanish/Dutch.
QRect tracesPlace(int language)
{
    // Index 0 and any unknown index take the default place.
    switch (language) {
    case 1: return {165, 87, 159, 25};
    case 2: case 3: case 5: return {130, 87, 210, 25};
    case 4: case 6: return {140, 87, 210, 25};
    default: return {179, 90, 159, 25};
    }
}

// Goes with tracesPlace(): for index 0 the left button ends at 179 + 159 = 338, where this one
// starts, and for index 1 at 165 + 159 = 324. Change both together.
QRect filesPlace(int language)
{
    switch (language) {
    case 1: return {324, 87, 159, 25};
    case 2: case 3: case 4: case 5: case 6: return {340, 87, 210, 25};
    default: return {338, 90, 159, 25};
    }
}

} // namespace

// Opens in the traces view by setting it up directly, not through on_pushButton_Traces_clicked(),
// so no view signal or event is sent while the page is being built.
Scheduler::Scheduler(QWidget *parent) : QWidget(parent), ui(new Ui::Scheduler)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label, ui->tableWidget_scheduler2, ui->pushButton,
                                                       ui->label_2, ui->lineEdit, ui->NewTask_RadioBtn,
                                                       ui->ExtingTakBtn, ui->pushButton_Delete, ui->pushButton_Edit,
                                                       ui->tableWidget_scheduler_EraseTrace, ui->label_3, ui->label_5,
                                                       ui->lineEdit_days, ui->label_8, ui->label_7, ui->comboBox_weeks})
        w->hide();
    ui->label_Scheduler_2->setText(tr("Create a task and schedule it to automate the erasure of traces created by "
                                      "applications, web browsers and operating system."));
    ui->NewTask_RadioBtn->setChecked(true);
    // Runs before onFrequencyChanged is connected, so choosing the first entry does not call it;
    // the recurrence widgets were hidden by hand above.
    entries().fill();
    // Limits typing only; CheckTaskName() still judges the name itself.
    ui->lineEdit->setMaxLength(taskname::kMaxTaskNameLength);
    if (service() && service()->storedSettings().m_languageIndex == 0) {
        ui->label_Scheduler_1->setGeometry(16, 11, 660, 30);
        ui->label_Scheduler_2->setGeometry(16, 39, 660, 53);
    }
    const int language = service() ? service()->storedSettings().m_languageIndex : 0;
    ui->pushButton_Traces->setGeometry(tracesPlace(language));
    ui->pushButton_FileFolders->setGeometry(filesPlace(language));
    // Both tables are read-only and select one whole row, which lets CheckTaskSelected() take the
    // name from the current row.
    for (QTableWidget *t : {ui->tableWidget_scheduler2, ui->tableWidget_scheduler_EraseTrace}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->hide();
        t->setShowGrid(false);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    m_step.tracesTask = true;
    connect(ui->comboBox, &QComboBox::currentIndexChanged, this, &Scheduler::onFrequencyChanged);
    entries().reportChanges(this);
    theme::apply(this, theme::isDark());
    RefreshTaskList();
}

// The QPointers turn null when a worker object is deleted, so only those still in being are waited
// for.
Scheduler::~Scheduler()
{
    // A background step ends within its time limits; it reads nothing of the page.
    for (const QPointer<QThread> &worker : std::as_const(m_workers))
        if (worker)
            worker->wait();
    delete ui;
}

// Exactly one of the two buttons is marked. Qt does not restyle a widget when a dynamic property
// changes, so both are repolished.
void Scheduler::styleModeSwitch(bool traces)
{
    ui->pushButton_Traces->setProperty("chosen", traces);
    ui->pushButton_FileFolders->setProperty("chosen", !traces);
    theme::repolish(ui->pushButton_Traces);
    theme::repolish(ui->pushButton_FileFolders);
}

// Paints the pair together so that one looks chosen and the other plain; the checked state itself
// is set by the caller.
void Scheduler::setRadioIcons(bool existingChosen)
{
    const QString base = QStringLiteral(":/images/Images/Scheduler/");
    const bool dark = theme::isDark();
    const QString chosen = base + (dark ? QStringLiteral("RadioButtonUnselectD.svg") : QStringLiteral("RadioPressL.svg"));
    const QString plain = base + (dark ? QStringLiteral("RadioButtonSelectD.svg") : QStringLiteral("RadioNormalL.svg"));
    ui->ExtingTakBtn->setIcon(QIcon(existingChosen ? chosen : plain));
    ui->NewTask_RadioBtn->setIcon(QIcon(existingChosen ? plain : chosen));
}

void Scheduler::ApplyTheme()
{
    theme::apply(this, theme::isDark());
    const int language = service() ? service()->storedSettings().m_languageIndex : 0;
    ui->pushButton_Traces->setGeometry(tracesPlace(language));
    ui->pushButton_FileFolders->setGeometry(filesPlace(language));
    // Goes back to the traces view, so a theme change leaves the files view and resets the
    // frequency and date.
    on_pushButton_Traces_clicked();
}

// The five widths add up to 595 of the table's 618 pixels, which leaves 23 for the frame and a
// scroll bar. Widen one only by narrowing another.
void Scheduler::SetTaskTableColumnWidths()
{
    if (m_step.showsExistingTasks)
        return;   // the existing-task view keeps its own widths
    // The Last accessed column takes the whole text date; the number column its Japanese heading.
    const int widths[] = {44, 206, 75, 200, 70};
    // Bounded by both the array and the table, which may have fewer columns at this point.
    for (int c = 0; c < 5 && c < ui->tableWidget_scheduler2->columnCount(); ++c)
        ui->tableWidget_scheduler2->setColumnWidth(c, widths[c]);
}

// Shows the reason itself, so a caller only has to stop on false. The name is judged without its
// outer blanks but the field is left as typed, so code that uses the name has to trim it too.
bool Scheduler::CheckTaskName()
{
    const QString name = ui->lineEdit->text().trimmed();
    switch (taskname::judge(name)) {
    case taskname::Verdict::Accepted:
        break;
    case taskname::Verdict::Empty:
        warn(tr("No Task Name"), tr("Enter a task name to schedule your task."));
        return false;
    // Any other verdict gets the one message that lists the rules.
    default:
        warn(tr("Invalid Task Name"),
             tr("A task name may hold letters, digits, blanks, \"_\", \"-\" and \".\" (not at its start or end), "
                "at most 200 characters, and may not be a device name such as CON or NUL."));
        return false;
    }
    // Checked apart from the form of the name: "EraseTraces" is well formed, but a file task under
    // it would be taken for the traces task.
    if (taskname::isTracesTaskName(name)) {
        warn(tr("Invalid Task Name"), tr("The name \"EraseTraces\" belongs to the traces task. Choose another name."));
        return false;
    }
    return true;
}

// Logs the chosen task or warns that none is chosen. It returns nothing, so a caller cannot learn
// the outcome from it.
void Scheduler::CheckTaskSelected()
{
    const QList<QTableWidgetItem *> selected = ui->tableWidget_scheduler2->selectedItems();
    if (!selected.isEmpty()) {
        // Column 1 holds the name; the cell may have no item, so the pointer is tested before use.
        const QTableWidgetItem *name = ui->tableWidget_scheduler2->item(ui->tableWidget_scheduler2->currentRow(), 1);
        qCDebug(lcPages) << "Selected Task:" << (name ? name->text() : QString());
        return;
    }
    qCDebug(lcPages) << "No row selected";
    warn(tr("Select task"), tr("Please select any one task."));
}

// Built anew on each call from the form's widgets, in the field order of ScheduleEntries. The
// frequency texts must keep the enum's order, because schedule() casts their index. What is listed
// for Daily or Weekly must also stand in the recurrence list, the only one that frequencyChanged()
// hides.
ScheduleEntries Scheduler::entries() const
{
    return {{tr("Once"), tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Every Boot")},
            {tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday")},
            ui->comboBox, ui->dateEdit, ui->timeEdit_2, ui->lineEdit_days, ui->comboBox_weeks,
            {ui->label_3, ui->lineEdit_days, ui->label_8, ui->label_5, ui->label_7, ui->comboBox_weeks},
            {ui->lineEdit_days, ui->label_5, ui->label_8, ui->label_3},
            {ui->label_7, ui->comboBox_weeks, ui->lineEdit_days, ui->label_5, ui->label_3}};
}

void Scheduler::onFrequencyChanged(int) { entries().frequencyChanged(); }

scheduledtasks::Schedule Scheduler::schedule() const { return entries().schedule(); }

// Switches to the traces task and its schedule entries. This slot and
// on_pushButton_FileFolders_clicked() mirror each other: a widget that one shows the other must
// hide, except label_6, which both show with a text of their own. A widget added to one view
// therefore needs a line in both.
void Scheduler::on_pushButton_Traces_clicked()
{
    // Raised by both view switches, so a number kept from before a switch no longer matches.
    ++m_view;
    m_step.nextPressed = false;   // a view change drops a Next step
    ui->tableWidget_scheduler2->hide();
    m_step.taskEditing = false;
    m_step.tracesTask = true;
    ui->label->hide();
    // Leaving Every Boot, this runs the frequency handler, which enables the date and time again.
    // When the first entry is already current no signal comes, and none is needed.
    ui->comboBox->setCurrentIndex(0);
    // The table is refreshed and shown here only if the traces task has its file in the task
    // folder; otherwise its visibility is left as it was.
    if (service() && platform::fs::isFile(scheduledtasks::taskFolder(service()->m_appDir) + QStringLiteral("/EraseTraces"))) {
        RefreshTaskList();
        ui->tableWidget_scheduler_EraseTrace->show();
    }
    styleModeSwitch(true);
    ui->label_Scheduler_2->setText(tr("Create a task and schedule it to automate the erasure of traces created by "
                                      "applications, web browsers and operating system."));
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_2, ui->lineEdit, ui->NewTask_RadioBtn, ui->ExtingTakBtn,
                                                       ui->label_3, ui->label_5, ui->lineEdit_days, ui->label_8,
                                                       ui->label_7, ui->comboBox_weeks, ui->pushButton_Delete,
                                                       ui->pushButton_Edit, ui->label, ui->pushButton})
        w->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_4, ui->label_10, ui->comboBox, ui->label_11, ui->label_6,
                                                       ui->label_9, ui->dateEdit, ui->timeEdit_2})
        w->show();
    ui->label_6->setText(tr("Frequency:"));
    // The date goes back to today; the time keeps what was entered.
    ui->dateEdit->setDate(QDate::currentDate());
    ui->tableWidget_scheduler_EraseTrace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    emit EraseTracesClicked();
    testevents::emitEvent(QStringLiteral("scheduler view"), QStringLiteral("schedule"));
    // The change signals stay silent when the frequency and date already had these values, so the
    // entries are reported here in any case.
    entries().report();
}

// Needs showsExistingTasks to be false already, or SetTaskTableColumnWidths() returns without
// setting the widths.
void Scheduler::prepareFileTable()
{
    QTableWidget *t = ui->tableWidget_scheduler2;
    // clear() drops the cells and headings but keeps the row and column counts, so the counts are
    // set next and the headings after them.
    t->clear();
    t->setRowCount(0);
    t->setColumnCount(5);
    t->setHorizontalHeaderLabels({tr("No"), tr("File item"), tr("Size"), tr("Last accessed"), tr("Type")});
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->setGeometry(20, 180, 618, 150);
    SetTaskTableColumnWidths();
}

// Starts a new files task: the step flags are reset first, because prepareFileTable() depends on
// them, then the widgets are swapped and the item list and its table emptied together.
void Scheduler::on_pushButton_FileFolders_clicked()
{
    ++m_view;
    m_step.nextPressed = false;
    m_step.taskEditing = true;
    m_step.tracesTask = false;
    m_step.showsExistingTasks = false;
    ui->label->show();
    ui->tableWidget_scheduler2->show();
    ui->pushButton->show();
    ui->tableWidget_scheduler_EraseTrace->hide();
    setRadioIcons(false);
    styleModeSwitch(false);
    ui->label_Scheduler_2->setText(tr("Create a task and schedule it to automate the erasure of data from specific paths."));
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_10, ui->label_3, ui->label_5, ui->lineEdit_days,
                                                       ui->label_8, ui->label_7, ui->comboBox_weeks, ui->label_11,
                                                       ui->timeEdit_2, ui->label_4, ui->pushButton_Delete,
                                                       ui->pushButton_Edit, ui->comboBox, ui->label_9, ui->dateEdit})
        w->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_2, ui->lineEdit, ui->label, ui->NewTask_RadioBtn,
                                                       ui->ExtingTakBtn})
        w->show();
    ui->NewTask_RadioBtn->setChecked(true);
    ui->label->setGeometry(20, 130, 100, 20);
    ui->pushButton->setGeometry(160, 130, 100, 22);
    ui->NewTask_RadioBtn->setGeometry(15, 44, 220, 20);
    ui->ExtingTakBtn->setGeometry(156, 44, 180, 20);
    ui->label_2->setGeometry(20, 84, 122, 20);
    ui->lineEdit->setGeometry(160, 84, 454, 20);
    // Must go along with the emptying of the table below, as AddChosenPaths() adds one entry here
    // for each row. A size still being worked out for an old row finds no row to fill and is
    // dropped.
    m_items.clear();   // every visit starts an empty list
    prepareFileTable();
    ui->label_6->setText(tr("Select Option:"));
    ui->label_6->show();
    const int language = service() ? service()->storedSettings().m_languageIndex : 0;
    // Replaces the place set above. The Japanese label is 140 wide and so ends at 20 + 140 = 160,
    // where the button starts.
    if (language >= 2)
        ui->label->setGeometry(20, 128, 100, 20);
    else if (language == 1)
        ui->label->setGeometry(20, 128, 140, 20);
    emit EraseFilesFoldersClicked();
    testevents::emitEvent(QStringLiteral("scheduler view"), QStringLiteral("new task"));
}

// Choosing a new task again restarts the files view, so items already listed are dropped.
void Scheduler::on_NewTask_RadioBtn_clicked()
{
    m_step.showsExistingTasks = false;
    emit EraseFilesFoldersClicked();
    on_pushButton_FileFolders_clicked();
}

void Scheduler::on_pushButton_clicked() { AddFilesOrFolders(); }

// Only runs the chooser; the rows are made in AddChosenPaths(), which can take paths without a
// dialog.
void Scheduler::AddFilesOrFolders()
{
    const FileFolderChooser::Result chosen = FileFolderChooser::Run("Scheduler", FileFolderChooser::Size::Natural);
    AddChosenPaths(chosen.paths);
}

// Adds a row per accepted path at once and fills in its size later, when a thread of its own has
// worked it out. The table must have been set up by prepareFileTable(), since cells are placed in
// columns 0 to 4.
void Scheduler::AddChosenPaths(const QStringList &paths)
{
    QTableWidget *t = ui->tableWidget_scheduler2;
    for (const QString &path : paths) {
        // A refused path brings a message and is passed over; the paths after it are still taken.
        if (service() && !service()->IsSelectablePath(path)) {
            ShowInvalidSelectionMessage();
            continue;
        }
        const bool folder = platform::fs::isDir(path);
        // The converted form is what the table and m_items hold, while the file calls and the size
        // thread use the path as given.
        const QString shown = platform::winpath::fromNative(path);
        // Taken before the insertion, so the first row is 0 and reads "1.".
        const int row = t->rowCount();
        t->insertRow(row);
        t->setItem(row, 0, cell(QString::number(row + 1) + u'.'));
        t->setItem(row, 1, cell(shown));
        t->setItem(row, 2, cell(QStringLiteral("…")));
        // The cell takes the time of the last write and stays empty if that is not valid.
        const QDateTime written = platform::fs::lastWriteTime(path);
        t->setItem(row, 3, cell(written.isValid() ? written.toString(Qt::TextDate) : QString()));
        t->setItem(row, 4, cell(folder ? QStringLiteral("Folder") : QStringLiteral("File")));
        m_items << shown;
        // The size of a folder is what its erasure would take, summed off the window's thread.
        static qint64 serial = 0;
        // Identifies the row by a number that is not used again while the program runs, since the
        // row's index may mean another row, or none, when the size arrives. It is raised on the
        // window's thread alone, so it needs no lock.
        const qint64 id = ++serial;
        t->item(row, 2)->setData(Qt::UserRole, id);
        // Outlives both this loop and the page: the thread writes it, and the handler reads it
        // only after the thread has finished.
        auto bytes = std::make_shared<qint64>(0);
        // Captures values only and touches no widget. A negative file size counts as 0.
        auto *thread = QThread::create([path, folder, bytes] {
            *bytes = folder ? selectionwalk::walk(selectionwalk::factsFor(2), path).bytes
                            : std::max<int64_t>(0, platform::fs::fileSize(path));
        });
        // Counts the sizes still awaited. Three rows being sized together take it to 3, and the
        // handlers bring it back to 0, so itemsSized() comes once for the three.
        ++m_sizing;
        // The page is the context object, so this runs on the window's thread and is dropped if
        // the page has been destroyed.
        connect(thread, &QThread::finished, this, [this, id, bytes] {
            QTableWidget *table = ui->tableWidget_scheduler2;
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem *size = table->item(r, 2); size && size->data(Qt::UserRole).toLongLong() == id)
                    size->setText(FormatFileSize(*bytes));
            // Counted down even if the row is gone, or itemsSized() would never come.
            if (--m_sizing == 0) {
                testevents::emitEvent(QStringLiteral("scheduler items"), QString::number(m_items.size()));
                emit itemsSized();
            }
        });
        // The thread has no parent, so it deletes itself once finished.
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
    }
}

QString Scheduler::FormatFileSize(qint64 bytes) { return scheduledtasks::formatFileSize(bytes); }

// Without a service there is no task folder to look in, and the list is empty.
QStringList Scheduler::ListTaskFiles() const
{
    return service() ? scheduledtasks::listTaskFiles(service()->m_appDir) : QStringList();
}

// More than a query: it shows the traces table and marks the step as the traces task even when it
// returns false. Call it only where that view is wanted.
bool Scheduler::HasTraceSelection()
{
    ui->tableWidget_scheduler_EraseTrace->show();
    m_step.tracesTask = true;
    return service() && scheduledtasks::hasTraceSelection(service()->m_appDir);
}
