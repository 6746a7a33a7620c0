#pragma once
#include "app/ErasureItemList.h"
#include "engine/WipingStatus.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class WipingWizard; }
class CGoogleDriveAPI;
class MainWipeThread;
class MassageBoxDlg;

// The small frameless window of an interactive erasure: it creates and starts the erasure
// thread, shows the item and the progress, offers Stop, and at the end waits for the thread,
// deletes it, hands the finished process to the service, tells the main window and shows the
// completion message. It hears of the process only through the thread's signals.
class WipingWizard : public QWidget {
    Q_OBJECT
public:
    explicit WipingWizard(QWidget *parent = nullptr);
    ~WipingWizard() override;

    MainWipeThread *thread() const { return m_thread; }   // null once the process ended
    Ui::WipingWizard *form() const { return ui.get(); }

    // Whole percent of done against total, 0 when the total is not positive, at most 100.
    static int ProgressPercent(qint64 done, qint64 total);

signals:
    // The process has ended and the window is gone: the finished process, as the service
    // stores it (the main window chooses the page that follows).
    void signalProcessCompleted(const LastProcess &process);
    void triggerDeleteTempFiles();

public slots:
    void StartWipingProcess(QString FilePath);
    void CompleteWipingProcess();
    void UpdateWipingStatus(qint64 currentsize, QString FilePath);
    void OnWipingStatusReceived(WIPING_STATUS_STRUCT status);
    // The finished process, which the thread hands over right before its completion.
    void OnProcessFinished(LastProcess process);

private slots:
    void on_StopButton_clicked();

private:
    bool isVolumeProcess() const;
    // What the progress counts against: the Google Drive fill's target, the chosen volume's
    // bytes or the list's.
    qint64 progressTotal() const;
    void endThread(bool askToStop);
    QString headlineColour() const;
    // The path the window shows for the thread's: the volume of a free-space or volume process.
    QString shownPath(const QString &filePath) const;
    QString m_shownVolume;   // the volume of a free-space or volume process

    std::unique_ptr<Ui::WipingWizard> ui;
    MainWipeThread *m_thread = nullptr;
    std::unique_ptr<CGoogleDriveAPI> m_googleDrive;   // the process's; gone with its thread
    bool m_googleDriveVolume = false;
    QString m_cleanedUpTo;                     // the filler the last Google Drive clean-up was asked at
    QElapsedTimer m_lastRepaint;               // the progress is painted at most every 40 ms
    int m_reportedPercent = -1;                // the percent last told on the test-event channel
    MassageBoxDlg *m_stopQuestion = nullptr;   // the open Stop question
    bool m_completionPending = false;          // the run ended while it was open
    bool m_completed = false;                  // the completion has run
    LastProcess m_finished;                    // as the thread handed it over
};
