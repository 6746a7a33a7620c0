/*
 * Shows the progress of an unattended erasure in a window that refuses to close while the run is
 * going on. Signals of UnattendedRun lead to report, which stores the newest texts and percentage,
 * and refresh copies them to the widgets. A single-shot timer spaces the refreshes, so frequent
 * reports do not each cost a repaint. The end of the run hides the window.
 */
#include "ui/ScheduleWipingWizard.h"

#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "ui/WipingWizard.h"
#include "scheduler/UnattendedRun.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ScheduleWipingWizard::ScheduleWipingWizard(QWidget *parent) : QDialog(parent)
{
    // The widgets must exist before the run is connected, since its signals end in refresh, which
    // writes to them.
    buildForm();
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ScheduleWipingWizard::refresh);
    m_run = std::make_unique<UnattendedRun>();
    connect(m_run.get(), &UnattendedRun::itemStarted, this, &ScheduleWipingWizard::StartWipingProcess);
    connect(m_run.get(), &UnattendedRun::progressed, this, &ScheduleWipingWizard::UpdateWipingStatus);
    // Only hides the window; the object stays, and finished() can still be asked.
    connect(m_run.get(), &UnattendedRun::ended, this, &QWidget::hide);
}

// The run goes first: it stops and waits for the erasure thread while the window still exists.
ScheduleWipingWizard::~ScheduleWipingWizard() { m_run.reset(); }

void ScheduleWipingWizard::buildForm()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Schedule Erasure"));
    setFixedSize(450, 170);

    m_titleLabel = new QLabel(tr("Schedule Erasure"), this);
    m_titleLabel->setObjectName(QStringLiteral("Application_name_lbl"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #175C9F;"));
    m_erasingLabel = new QLabel(tr("Erasing In Progress"), this);
    m_erasingLabel->setObjectName(QStringLiteral("ErasingLabel"));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_wipingLabel = new QLabel(this);
    m_wipingLabel->setObjectName(QStringLiteral("WipingLabel"));
    m_wipingLabel->setWordWrap(true);
    m_wipingLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_erasingLabel);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_wipingLabel, 1);
}

// Having no run counts as finished, so the window can then be closed.
bool ScheduleWipingWizard::finished() const { return !m_run || m_run->finished(); }

void ScheduleWipingWizard::StartWipingProcess(QString FilePath)
{
    // A new item changes only the path line: the null pointer keeps the heading, and the
    // percentage is passed back unchanged.
    report(FilePath, nullptr, m_percent);
}

void ScheduleWipingWizard::UpdateWipingStatus(qint64 currentsize, QString FilePath)
{
    // The percentage refers to the total bytes of the whole erasure list, not to the current item.
    const int percent = WipingWizard::ProgressPercent(currentsize, KestrovaFileEraser::getInstance()->erasureList().m_totalItemBytes);
    const QString erasing = tr("Erasing In Progress  [ %1% ]").arg(percent);
    report(tr("Path: ") + FilePath, &erasing, percent);
}

// The newest report wins. Of three in quick succession, the first is shown at once and starts the
// timer, the second is overwritten by the third, and the third appears when the timer fires.
void ScheduleWipingWizard::report(const QString &wipingText, const QString *erasingText, int percent)
{
    m_wipingText = wipingText;
    if (erasingText)
        m_erasingText = *erasingText;
    m_percent = percent;
    m_refreshDue = true;
    if (!m_refreshTimer.isActive())
        refresh();
}

void ScheduleWipingWizard::refresh()
{
    // Nothing came in during the interval, so the timer is left stopped and the next report shows
    // without delay.
    if (!m_refreshDue)
        return;
    m_refreshDue = false;
    m_wipingLabel->setText(m_wipingText);
    // Empty until the first percentage arrives; the heading set in buildForm stays until then.
    if (!m_erasingText.isEmpty())
        m_erasingLabel->setText(m_erasingText);
    m_progressBar->setValue(m_percent);
    m_refreshTimer.start();   // the next reports wait for it
}

// QDialog calls this for the Escape key, which therefore does nothing while the erasure is
// running.
void ScheduleWipingWizard::reject()
{
    if (finished())
        QDialog::reject();
}

void ScheduleWipingWizard::closeEvent(QCloseEvent *event)
{
    // The window has no close control; the process ends it.
    if (finished())
        QDialog::closeEvent(event);
    else
        event->ignore();
}
