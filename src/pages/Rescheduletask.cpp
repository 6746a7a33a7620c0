/*
 * Lets the user give an existing task a new schedule and registers it from a worker thread, so the
 * window stays responsive. The widgets are handled through a ScheduleEntries value that entries()
 * builds on demand. RescheduleTask() copies the entries into a Request on the window's thread,
 * lets createTask() run on the worker, and takes the Result when the thread has finished. The
 * outcome is then shown in a message, rescheduled() is emitted and the dialog closes, whether the
 * task was registered or not.
 */
#include "pages/Rescheduletask.h"
#include "app/KestrovaFileEraser.h"
#include "platform/ProgramFile.h"
#include "platform/TestEvents.h"
#include "scheduler/ScheduledTasks.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui/WindowPlacement.h"
#include "ui_Rescheduletask.h"

#include <QThread>

#include <memory>

using namespace scheduledtasks;

namespace {

// The sentence is escaped, as it may carry the scheduler's own text; the headline goes in as
// markup and must be a fixed text. The three values are put in by a single arg() call, so a "%1"
// inside one of them is not replaced.
QString body(const QString &headline, const QString &sentence)
{
    return QStringLiteral("<span style='color:%1; font-weight:bold;'>%2</span><br>%3")
        .arg(theme::headlineColour(), headline, sentence.toHtmlEscaped());
}

} // namespace

Rescheduletask::Rescheduletask(const QString &taskName, QWidget *parent)
    : QDialog(parent), ui(new Ui::Rescheduletask), m_taskName(taskName)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    // Filled before the frequency signal is connected, so the handler does not run for the first
    // entry; the recurrence widgets are hidden by hand below instead.
    entries().fill();
    theme::apply(this, theme::isDark());
    ui->CloseBtn->setIcon(QIcon(theme::isDark() ? QStringLiteral(":/images/Images/TitleBar/Close_D.png")
                                                : QStringLiteral(":/images/Images/TitleBar/CloseNormal21.png")));
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_7, ui->label_12, ui->label_5, ui->label_8,
                                                       ui->lineEdit_days, ui->comboBox_weeks})
        w->hide();
    ui->label_7->setGeometry(20, 236, 300, 29);   // the heading whole in every language
    ui->label_5->setGeometry(30, 275, 89, 23);
    ui->lineEdit_days->setGeometry(120, 277, 57, 22);
    ui->label_8->setGeometry(190, 277, 49, 20);
    // Escaped because a QLabel reads text that looks like markup as rich text.
    ui->label_14->setText(tr("Schedule Task") + QStringLiteral(": ") + m_taskName.toHtmlEscaped());
    connect(ui->comboBox, &QComboBox::currentIndexChanged, this, &Rescheduletask::onFrequencyChanged);
    // Connected after fill(), so the starting values are not reported as changes.
    entries().reportChanges(this);
}

Rescheduletask::~Rescheduletask() { delete ui; }

// The lists follow the field order of ScheduleEntries. The frequency texts must stay in the order
// of scheduledtasks::Frequency, since their index is cast to it, and a widget in the Daily or
// Weekly list must also be in the recurrence list, or it would never be hidden again.
ScheduleEntries Rescheduletask::entries() const
{
    return {{tr("Once"), tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Every Boot")},
            {tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday")},
            ui->comboBox, ui->dateEdit, ui->timeEdit_2, ui->lineEdit_days, ui->comboBox_weeks,
            {ui->lineEdit_days, ui->label_8, ui->label_5, ui->label_7, ui->label_12, ui->comboBox_weeks},
            {ui->lineEdit_days, ui->label_5, ui->label_8, ui->label_7},
            {ui->label_7, ui->comboBox_weeks, ui->lineEdit_days, ui->label_5, ui->label_12}};
}

void Rescheduletask::onFrequencyChanged(int) { entries().frequencyChanged(); }

void Rescheduletask::on_CloseBtn_clicked() { close(); }

void Rescheduletask::on_TaskSchedule_clicked() { RescheduleTask(); }

void Rescheduletask::RescheduleTask()
{
    // A second call while the worker runs is dropped; the flag falls again in the finished
    // handler.
    if (m_busy)
        return;
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    Request q;
    q.appDir = service->m_appDir;
    q.name = m_taskName;
    q.traces = m_taskName == QLatin1String("EraseTraces");
    q.reschedule = true;
    // Read here because widgets may be touched on the window's thread only.
    q.schedule = entries().schedule();
    q.dateFormat = platform::program::shortDateFormat();   // the format the scheduler reads, as the date entry shows it
    m_busy = true;
    ui->TaskSchedule->setEnabled(false);
    // Shared by the worker, which writes it, and the finished handler, which reads it after the
    // thread has ended, so no lock is needed.
    auto result = std::make_shared<Result>();
    const QDateTime now = QDateTime::currentDateTime();
    // Everything is captured by value, so the worker needs nothing of the dialog.
    QThread *thread = QThread::create([q, now, result] { *result = createTask(q, now); });
    // With the dialog as context the handler runs on the window's thread, and not at all once the
    // dialog is destroyed.
    connect(thread, &QThread::finished, this, [this, result] {
        m_busy = false;
        ui->TaskSchedule->setEnabled(true);
        const QString title = tr("Schedule Erasure");
        const Result &r = *result;
        testevents::emitEvent(r.outcome == Outcome::Created ? QStringLiteral("task rescheduled")
                                                            : QStringLiteral("task not rescheduled"),
                              m_taskName + (r.outcome == Outcome::Created ? QString() : QStringLiteral(": ") + r.detail));
        QString message;
        int icon = 1;
        if (r.outcome == Outcome::Created) {
            message = body(tr("Schedule Successful"), tr("The task has been rescheduled successfully."));
            icon = 0;
        } else if (r.outcome == Outcome::ProgramMissing) {
            message = tr("Executable Path not found.");
        } else if (r.outcome == Outcome::PastTime) {
            message = body(tr("Invalid Date/Time"), tr("Select a valid Date/Time to schedule the task."));
        } else if (r.outcome == Outcome::NameRefused) {
            message = body(tr("Invalid Task Name"), tr("This task's name is not one the program accepts."));
        } else if (r.outcome == Outcome::NotStarted) {
            message = tr("Failed to start Task Scheduler.");
        } else {
            // The outcomes not named above share this text, with the reason in r.detail.
            message = body(tr("Invalid Date/Time"), tr("The task was not rescheduled: %1").arg(r.detail));
        }
        MassageBoxDlg box(r.outcome == Outcome::ProgramMissing || r.outcome == Outcome::NotStarted ? tr("Error") : title,
                          message, icon, 0);
        ::ui::CenterOnWidget(this, &box);
        box.exec();
        // Sent after the message is dismissed. A receiver must not delete the dialog outright,
        // because close() still follows.
        emit rescheduled(r.outcome == Outcome::Created);
        close();
    });
    // The thread has no parent and frees itself. Both connections are made before start(), so its
    // end cannot be missed.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
