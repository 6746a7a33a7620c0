#pragma once
#include "ui/FramelessWindow.h"

#include <QWidget>

namespace Ui { class UpdateWizard; }
class QCheckUpdate;

// The update page: "Check for update" starts an update check; the check box and the
// Daily/Weekly/Monthly choice are handed to the service by Close (they are not stored).
// No window of the program opens it.
class UpdateWizard : public QWidget {
    Q_OBJECT
public:
    // The page's two choices for the run: 0 daily, 1 weekly, 2 monthly, and the check box.
    static inline int s_updateSchedule = 0;
    static inline bool s_autoUpdateCheck = false;

    explicit UpdateWizard(QWidget *parent = nullptr);
    ~UpdateWizard() override;

signals:
    void languageChanged();

private slots:
    void on_update_Btn_clicked();
    void on_Close_Btn_clicked();
    void Noupdate();
    void CheckFailed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CenterOnScreen();

    ui::WindowDrag m_drag;
    QCheckUpdate *m_checkUpdate = nullptr;
    Ui::UpdateWizard *m_ui;
};
