#pragma once
#include <QDialog>
#include <QString>
#include <QTimer>

#include <memory>

class QLabel;
class QProgressBar;
class UnattendedRun;

// The progress dialog of an unattended erasure: it makes the run (UnattendedRun), which brings
// up the service object and erases its list, and shows the run's progress. The run ends the
// program; the window has no control that stops it.
class ScheduleWipingWizard : public QDialog {
    Q_OBJECT
public:
    explicit ScheduleWipingWizard(QWidget *parent = nullptr);
    ~ScheduleWipingWizard() override;

    UnattendedRun *run() const { return m_run.get(); }

public slots:
    void StartWipingProcess(QString FilePath);
    void UpdateWipingStatus(qint64 currentsize, QString FilePath);

protected:
    void reject() override;                      // no Escape while the process runs
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    bool finished() const;
    // The labels and the bar show a report at once when they showed none in the last
    // kRefreshMs, else the latest report when that time is up: a run of small files reports far
    // more often than a screen can show, and laying out every path cost more than erasing it.
    void report(const QString &wipingText, const QString *erasingText, int percent);
    void refresh();
    static constexpr int kRefreshMs = 40;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_erasingLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_wipingLabel = nullptr;
    std::unique_ptr<UnattendedRun> m_run;
    QTimer m_refreshTimer;
    bool m_refreshDue = false;        // a report came in since the last refresh
    QString m_wipingText, m_erasingText;
    int m_percent = 0;
};
