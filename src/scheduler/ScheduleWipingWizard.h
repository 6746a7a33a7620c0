#pragma once
#include "app/ErasureItemList.h"

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class MainWipeSThreadQt;

// The progress dialog of an unattended erasure (a scheduled task or the shell's hand-over).
// It brings up the service object, whose construction reads the run's inputs into the
// erasure-item list, runs the erasure process of that list on its own thread and ends the
// program when the process is done. Nothing in it waits for a click: questions take their
// default answer and go to the process log.
class ScheduleWipingWizard : public QDialog {
    Q_OBJECT
public:
    // Exit codes of the program after an unattended run: every item erased or nothing to
    // erase; the erasure could not start; an item was not erased (failed, ignored, refused or
    // stopped).
    enum ExitCode { ExitDone = 0, ExitNotStarted = 1, ExitNotErased = 2 };

    explicit ScheduleWipingWizard(QWidget *parent = nullptr);
    ~ScheduleWipingWizard() override;

    MainWipeSThreadQt *thread() const { return m_thread; }   // null before the start and once ended
    bool finished() const { return m_finished; }
    int exitCode() const { return m_exitCode; }

    // The process log's closing line of a finished process.
    static QString SummaryText(bool stopped, int succeeded, int failed);

public slots:
    void StartWipingProcess(QString FilePath);
    void UpdateWipingStatus(qint64 currentsize, QString FilePath);
    void CompleteWipingProcess();
    // The finished process, which the thread hands over right before its completion.
    void OnProcessFinished(LastProcess process);

protected:
    void reject() override;                      // no Escape while the process runs
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void prepareDatabase();
    void beginRun();
    void notStarted();
    void finish(int exitCode);
    QString runDescription() const;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_erasingLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_wipingLabel = nullptr;
    MainWipeSThreadQt *m_thread = nullptr;
    bool m_finished = false;
    int m_exitCode = ExitDone;
    LastProcess m_process;            // the finished process, as the thread handed it over
};
