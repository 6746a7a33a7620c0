#pragma once
#include <QDialog>

// The progress dialog of an unattended erasure. For now it only brings up the service object
// (whose construction reads the run's inputs), records the run and ends the event loop; it
// never shows a window and never waits on a question.
class ScheduleWipingWizard : public QDialog {
    Q_OBJECT
public:
    explicit ScheduleWipingWizard(QWidget *parent = nullptr);
    void setVisible(bool visible) override;
};
