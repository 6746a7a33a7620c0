#include "scheduler/UnattendedRun.h"

#include "app/ErasureInputs.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/LaunchDispatch.h"
#include "records/DatabaseManager.h"
#include "records/DatabaseMessage.h"
#include "scheduler/MainWipeSThreadQt.h"
#include "scheduler/SchedulerDiagnostics.h"

#include <QGuiApplication>
#include <QTimer>


namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

} // namespace

UnattendedRun::UnattendedRun(QObject *parent) : QObject(parent)
{
    // Nobody is at the screen: every question of this run (service start-up included) takes
    // its default answer.
    launch::setUnattendedRun(true);
    // The program ends when the run is done, not when a window goes.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    KestrovaFileEraser *s = service();   // reads the task file or the shell's list
    const bool hasItems = s->erasureList().m_eraseListHead != nullptr;
    qCDebug(lcScheduler) << "Unattended run: service ready, erasure list" << (hasItems ? "filled" : "empty");
    prepareDatabase();

    QTimer::singleShot(0, this, &UnattendedRun::beginRun);
}

UnattendedRun::~UnattendedRun()
{
    if (m_thread) {
        disconnect(m_thread, nullptr, this, nullptr);
        if (m_thread->isRunning())
            m_thread->RequestStop();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void UnattendedRun::prepareDatabase()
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
    const StoredSettings &settings = s->storedSettings();
    if (!settings.databaseSettingsComplete()) {
        // The interactive start would ask for the connection here; nobody can answer.
        s->WriteLog(QStringLiteral("No database connection is set up: the records of this unattended erasure "
                                   "are not stored in a database"));
        return;
    }
    m_recordsExpected = true;
    // As at an interactive start: the named database is created when it is still missing
    // (the connection then reports that it could not select it).
    db->Connect(settings.m_databaseHost, settings.m_databaseUser, settings.m_databasePassword, settings.m_databasePort);
    db->CreateDatabase(settings.m_databaseName);
}

QString UnattendedRun::runDescription() const
{
    const KestrovaFileEraser *s = service();
    if (s->erasureList().m_eraseOrigin == ErasureItem::OriginScheduledTask) {
        QString name;
        erasureinputs::findTaskArgument(QCoreApplication::arguments(), &name);
        if (!erasureinputs::isAcceptedTaskName(name))
            return QStringLiteral("scheduled task (name refused)");
        return QStringLiteral("scheduled task ") + name;
    }
    if (s->erasureList().m_eraseOrigin == ErasureItem::OriginShellList)
        return QStringLiteral("shell hand-over list");
    return QStringLiteral("unattended list");
}

QString UnattendedRun::SummaryText(bool stopped, int succeeded, int failed)
{
    return QStringLiteral("Unattended erasure finished (%1): %2 item(s) erased, %3 item(s) not erased")
        .arg(stopped ? QStringLiteral("Aborted") : QStringLiteral("Completed"))
        .arg(succeeded)
        .arg(failed);
}

void UnattendedRun::beginRun()
{
    if (m_finished || m_thread)
        return;
    KestrovaFileEraser *s = service();
    const QString what = runDescription();
    ErasureItem *head = s->erasureList().m_eraseListHead;
    if ((!head || head->m_category.isEmpty()) && !s->erasureList().m_inputProblem.isEmpty()) {
        // The list could not be read: what it names was not erased.
        s->WriteLog(QStringLiteral("Unattended erasure of the ") + what + QStringLiteral(": ") + s->erasureList().m_inputProblem);
        notStarted();
        return;
    }
    if (!head || head->m_category.isEmpty()) {
        // A missing task file or an empty list: no process, no rows.
        s->WriteLog(QStringLiteral("Unattended erasure of the ") + what
                    + QStringLiteral(" ended: the erasure list is empty; nothing was erased"));
        qCDebug(lcScheduler).noquote() << "Unattended run: nothing to erase";
        finish(ExitDone);
        return;
    }

    s->WriteLog(QStringLiteral("Unattended erasure of the ") + what + QStringLiteral(" started"));
    m_thread = new MainWipeSThreadQt();
    connect(m_thread, &MainWipeThread::WipingStart, this, &UnattendedRun::itemStarted);
    connect(m_thread, &MainWipeThread::WipingStatus, this, &UnattendedRun::progressed);
    connect(m_thread, &MainWipeThread::ProcessFinished, this, &UnattendedRun::processFinished);
    connect(m_thread, &MainWipeThread::WipingComplete, this, &UnattendedRun::completeRun);
    m_thread->start(QThread::HighestPriority);
    // A thread that could not be created never completes: end here instead of waiting forever.
    if (!m_thread->isRunning() && !m_thread->isFinished()) {
        disconnect(m_thread, nullptr, this, nullptr);
        delete m_thread;
        m_thread = nullptr;
        notStarted();
    }
}

void UnattendedRun::notStarted()
{
    service()->WriteLog(QStringLiteral("Unattended erasure could not start; nothing was erased"));
    qCDebug(lcScheduler).noquote() << "Unattended run: the erasure process could not start";
    finish(ExitNotStarted);
}

void UnattendedRun::processFinished(LastProcess process)
{
    m_process = std::move(process);
}

void UnattendedRun::completeRun()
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
    qCDebug(lcScheduler).noquote() << "Unattended run: erasure process finished";
    const DatabaseManager *db = s->m_database;
    const bool recorded = !m_recordsExpected || (db && db->processRecordsStored());
    if (!recorded)
        s->WriteLog(QStringLiteral("The records of this erasure could not all be stored in the database ")
                    + s->storedSettings().m_databaseName + QStringLiteral(" on ") + s->storedSettings().m_databaseHost
                    + QStringLiteral(": the process list and its reports are incomplete"));
    // Every item that did not complete counts as not erased, those a stop left untouched too.
    if (p.outcome() != LastProcess::Outcome::Completed)
        finish(ExitNotErased);
    else
        finish(recorded ? ExitDone : ExitNotRecorded);
}

void UnattendedRun::finish(int exitCode)
{
    m_finished = true;
    m_exitCode = exitCode;
    emit ended(exitCode);
    QCoreApplication::exit(exitCode);
}
