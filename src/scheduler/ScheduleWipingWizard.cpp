#include "scheduler/ScheduleWipingWizard.h"

#include "app/ErasureInputs.h"
#include "app/KestrovaFileEraser.h"
#include "app/LaunchDispatch.h"
#include "engine/WipingStatus.h"
#include "records/DatabaseManager.h"
#include "records/DatabaseMessage.h"
#include "scheduler/MainWipeSThreadQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>


namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

} // namespace

ScheduleWipingWizard::ScheduleWipingWizard(QWidget *parent) : QDialog(parent)
{
    // Nobody is at the screen: every question of this run (service start-up included) takes
    // its default answer.
    launch::setUnattendedRun(true);
    // The program ends when the run is done, not when a window goes.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    buildForm();

    KestrovaFileEraser *s = service();   // reads the task file or the shell's list
    const bool hasItems = s->m_eraseListHead != nullptr;
    qDebug() << "Unattended run: service ready, erasure list" << (hasItems ? "filled" : "empty");
    prepareDatabase();

    // The process starts once the event loop runs, so that its end can end the loop.
    QTimer::singleShot(0, this, &ScheduleWipingWizard::beginRun);
}

ScheduleWipingWizard::~ScheduleWipingWizard()
{
    if (m_thread) {
        disconnect(m_thread, nullptr, this, nullptr);
        if (m_thread->isRunning()) {
            m_thread->m_stopRequest = true;
            service()->m_stopRequested = true;
        }
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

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

void ScheduleWipingWizard::prepareDatabase()
{
    KestrovaFileEraser *s = service();
    DatabaseManager *db = s->m_database;
    if (!db)
        return;
    db->setUnattended(true);
    s->EnsurePrivateDatabase();
    s->LoadSettings();
    // The database layer's boxes only carry OK: the message and that answer go to the log.
    db->setMessageSink([s](const DatabaseMessage &message) {
        records::showDatabaseMessage(message, true);
        s->WriteLog(message.title + QStringLiteral(": ") + message.text
                    + QStringLiteral(" (no user at the screen: answered OK)"));
    });
    const bool complete = !s->m_databaseHost.isEmpty() && !s->m_databaseUser.isEmpty()
                          && !s->m_databasePassword.isEmpty() && s->m_databasePort != 0;
    if (!complete) {
        // The interactive start would ask for the connection here; nobody can answer.
        s->WriteLog(QStringLiteral("No database connection is set up: the records of this unattended erasure "
                                   "are not stored in a database"));
        return;
    }
    // As at an interactive start: the named database is created when it is still missing
    // (the connection then reports that it could not select it).
    db->Connect(s->m_databaseHost, s->m_databaseUser, s->m_databasePassword, s->m_databasePort);
    db->CreateDatabase(s->m_databaseName);
}

QString ScheduleWipingWizard::runDescription() const
{
    const KestrovaFileEraser *s = service();
    if (s->m_eraseOrigin == ErasureItem::OriginScheduledTask) {
        QString name;
        erasureinputs::findTaskArgument(QCoreApplication::arguments(), &name);
        if (!erasureinputs::isAcceptedTaskName(name))
            return QStringLiteral("scheduled task (name refused)");
        return QStringLiteral("scheduled task ") + name;
    }
    if (s->m_eraseOrigin == ErasureItem::OriginShellList)
        return QStringLiteral("shell hand-over list");
    return QStringLiteral("unattended list");
}

QString ScheduleWipingWizard::SummaryText(bool stopped, int succeeded, int failed)
{
    return QStringLiteral("Unattended erasure finished (%1): %2 item(s) erased, %3 item(s) not erased")
        .arg(stopped ? QStringLiteral("Aborted") : QStringLiteral("Completed"))
        .arg(succeeded)
        .arg(failed);
}

void ScheduleWipingWizard::beginRun()
{
    if (m_finished || m_thread)
        return;
    KestrovaFileEraser *s = service();
    const QString what = runDescription();
    ErasureItem *head = s->m_eraseListHead;
    if ((!head || head->m_category.isEmpty()) && !s->m_inputProblem.isEmpty()) {
        // The list could not be read: what it names was not erased.
        s->WriteLog(QStringLiteral("Unattended erasure of the ") + what + QStringLiteral(": ") + s->m_inputProblem);
        notStarted();
        return;
    }
    if (!head || head->m_category.isEmpty()) {
        // A missing task file or an empty list: no process, no rows.
        s->WriteLog(QStringLiteral("Unattended erasure of the ") + what
                    + QStringLiteral(" ended: the erasure list is empty; nothing was erased"));
        qDebug().noquote() << "Unattended run: nothing to erase";
        finish(ExitDone);
        return;
    }

    s->WriteLog(QStringLiteral("Unattended erasure of the ") + what + QStringLiteral(" started"));
    m_thread = new MainWipeSThreadQt();
    connect(m_thread, &MainWipeThread::WipingStart, this, &ScheduleWipingWizard::StartWipingProcess);
    connect(m_thread, &MainWipeThread::WipingStatus, this, &ScheduleWipingWizard::UpdateWipingStatus);
    connect(m_thread, &MainWipeThread::ProcessFinished, this, &ScheduleWipingWizard::OnProcessFinished);
    connect(m_thread, &MainWipeThread::WipingComplete, this, &ScheduleWipingWizard::CompleteWipingProcess);
    m_thread->start(QThread::HighestPriority);
    // A thread that could not be created never completes: end here instead of waiting forever.
    if (!m_thread->isRunning() && !m_thread->isFinished()) {
        disconnect(m_thread, nullptr, this, nullptr);
        delete m_thread;
        m_thread = nullptr;
        notStarted();
    }
}

void ScheduleWipingWizard::notStarted()
{
    service()->WriteLog(QStringLiteral("Unattended erasure could not start; nothing was erased"));
    qDebug().noquote() << "Unattended run: the erasure process could not start";
    finish(ExitNotStarted);
}

void ScheduleWipingWizard::StartWipingProcess(QString FilePath)
{
    m_wipingLabel->setText(FilePath);
}

void ScheduleWipingWizard::UpdateWipingStatus(qint64 currentsize, QString FilePath)
{
    const int percent = engine::progressPercent(currentsize, service()->m_totalItemBytes);
    m_erasingLabel->setText(tr("Erasing In Progress  [ %1% ]").arg(percent));
    m_progressBar->setValue(percent);
    m_wipingLabel->setText(tr("Path: ") + FilePath);
}

void ScheduleWipingWizard::OnProcessFinished(LastProcess process)
{
    m_process = std::move(process);
}

void ScheduleWipingWizard::CompleteWipingProcess()
{
    if (!m_thread)
        return;
    KestrovaFileEraser *s = service();
    // The run returns right after WipingComplete; wait for it, then the thread can go.
    disconnect(m_thread, nullptr, this, nullptr);
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;

    const LastProcess &p = m_process;
    if (!p.started) {
        notStarted();
        return;
    }
    s->SetLastProcess(p);
    s->WriteLog(SummaryText(p.stopped, p.erasedCount(), p.failedCount()));
    qDebug().noquote() << "Unattended run: erasure process finished";
    // Every item that did not complete counts as not erased, those a stop left untouched too.
    finish(p.outcome() == LastProcess::Outcome::Completed ? ExitDone : ExitNotErased);
}

void ScheduleWipingWizard::finish(int exitCode)
{
    m_finished = true;
    m_exitCode = exitCode;
    hide();
    QCoreApplication::exit(exitCode);
}

void ScheduleWipingWizard::reject()
{
    if (m_finished)
        QDialog::reject();
}

void ScheduleWipingWizard::closeEvent(QCloseEvent *event)
{
    // The window has no close control; the process ends it.
    if (m_finished)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
