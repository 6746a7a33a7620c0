#pragma once
#include "ui/FramelessWindow.h"

#include <QDialog>

#include <memory>

class About;
class ConnectCloud;
namespace Ui { class KestrovaDashBoardDlg; }

// A home dashboard that no path of the program opens: six cards that open the main window's
// pages, the header buttons, its own About box and cloud login dialog.
class KestrovaDashBoardDlg : public QDialog {
    Q_OBJECT
public:
    explicit KestrovaDashBoardDlg(QWidget *parent = nullptr);
    ~KestrovaDashBoardDlg() override;
    // The one dashboard, created without parent on the first call.
    static KestrovaDashBoardDlg *instance();

    // The cloud button's picture from the stored cloud account.
    void UpdateCloudButton();

private slots:
    void on_pushButton_close_2_clicked();
    void on_pushButton_min_2_clicked();
    void on_pushButton_about_2_clicked();
    void on_pushButton_help_2_clicked();
    void on_pushButton_update_2_clicked();
    void on_pushButton_cloud_2_clicked();
    void on_pushButton_filefolder_2_clicked();
    void on_pushButton_freespace_2_clicked();
    void on_pushButton_traces_2_clicked();
    void on_pushButton_scheduler_2_clicked();
    void on_pushButton_report_2_clicked();
    void on_pushButton_EraseVolume_3_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Opens a page of the main window through its page slot, then closes the dashboard.
    void openPage(const char *pageSlot);

    ConnectCloud *m_connectCloud;
    About *m_about;
    ui::WindowDrag m_drag;
    std::unique_ptr<Ui::KestrovaDashBoardDlg> m_form;
};
