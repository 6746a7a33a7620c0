#pragma once
#include "app/ErasureItemList.h"

#include <QObject>
#include <QString>

class MainWipeSThreadQt;

// An unattended erasure (a scheduled task or the shell's hand-over). It brings up the service
// object, whose construction reads the run's inputs into the erasure-item list, runs the erasure
// process of that list on its own thread and ends the event loop with the run's exit code when
// the process is done. Nothing in it waits for a click: questions take their default answer and
// go to the process log. Its window (ScheduleWipingWizard) only shows what it reports.
class UnattendedRun : public QObject {
    Q_OBJECT
public:
    // Exit codes of the program after an unattended run: every item erased or nothing to
    // erase; the erasure could not start; an item was not erased (failed, ignored, refused or
    // stopped); every item erased but the records could not all be stored in the database the
    // settings name.
    enum ExitCode { ExitDone = 0, ExitNotStarted = 1, ExitNotErased = 2, ExitNotRecorded = 3 };

    // Starts the process once the event loop runs, so that its end can end the loop.
    explicit UnattendedRun(QObject *parent = nullptr);
    // Stops a running process and waits for its thread.
    ~UnattendedRun() override;

    MainWipeSThreadQt *wipeThread() const { return m_thread; }   // null before the start and once ended
    bool finished() const { return m_finished; }
    int exitCode() const { return m_exitCode; }

    // The process log's closing line of a finished process.
    static QString SummaryText(bool stopped, int succeeded, int failed);

signals:
    void itemStarted(QString path);
    void progressed(qint64 currentSize, QString path);
    // The run is over; the event loop ends with exitCode.
    void ended(int exitCode);

private:
    void prepareDatabase();
    void beginRun();
    // The finished process, which the thread hands over right before its completion.
    void processFinished(LastProcess process);
    void completeRun();
    void notStarted();
    void finish(int exitCode);
    QString runDescription() const;

    MainWipeSThreadQt *m_thread = nullptr;
    bool m_finished = false;
    int m_exitCode = ExitDone;
    LastProcess m_process;            // the finished process, as the thread handed it over
    bool m_recordsExpected = false;   // a database connection is set up for the records
};
