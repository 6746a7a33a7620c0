#pragma once
#include "app/DriveRecord.h"
#include "app/ErasureItemList.h"
#include "ui/FramelessWindow.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>

class About;
class ConnectCloud;
class EraseFileFolderDlg;
class EraseSummary;
class EraseTraces;
class EraseUnusedSpace;
class EraseVolume;
class QPushButton;
class Report;
class Scheduler;
namespace Ui { class KestrovaMain; }

// The one frameless main window of the interactive program: a header with the window and image
// buttons, a home view of six tiles and a work view of the left menu, the page area and the
// Erase Now, OK, Next and Stop buttons. It creates every page once and shows the page the
// service's current-page value names in its page area; the pages made without a parent are
// children of the page area only while they are shown.
class KestrovaMain : public QMainWindow {
    Q_OBJECT
public:
    using PageSlot = void (KestrovaMain::*)();

    explicit KestrovaMain(QWidget *parent = nullptr);
    ~KestrovaMain() override;

    // Puts the page named by the service's navigation().m_currentPage into the page area (refreshed) and
    // detaches every other page; a value outside 0 to 6 leaves every page hidden.
    void ShowCurrentPage();
    // The cloud button from the stored cloud account.
    void UpdateCloudButton();
    // The look of the stored theme for the window and every page.
    void ApplyLightStyle();
    // The left menu, with the button of the current erase category selected.
    void UpdateMenuButtons();

    Ui::KestrovaMain *form() const { return ui; }

    QPointer<About> m_About;
    QPointer<ConnectCloud> m_ConnectCloud;
    QPointer<EraseFileFolderDlg> m_FileFolder;
    QPointer<EraseUnusedSpace> m_freespace;
    QPointer<EraseVolume> m_EraseVolume;
    QPointer<EraseTraces> m_EraseTraces;
    QPointer<Report> m_report;
    QPointer<Scheduler> m_Scheduler;
    QPointer<EraseSummary> m_EraseSummary;

public slots:
    void ButtonsCall();
    // A theme change: the window and every page restyled, the current page shown again.
    void theme();
    // The progress window's process has ended: the Scheduler step in progress ends with it, the
    // result page is the current page, and OnProcessCompleted shows the category's result.
    void OnProgressWindowCompleted(const LastProcess &process);
    void OnProcessCompleted();
    // Icons and tooltips of the header buttons.
    void Tooltip();
    void on_pushButton_back_2_clicked();
    void on_pushButton_about_2_clicked();
    void on_pushButton_help_2_clicked();
    void on_pushButton_update_2_clicked();
    void on_pushButton_cloud_2_clicked();
    void on_pushButton_EraseFilesFolders_2_clicked();
    void on_pushButton_EraseUnusedSpace_2_clicked();
    void on_pushButton_EraseTraces_2_clicked();
    void on_pushButton_EraseVolume_2_clicked();
    void on_pushButton_Scheduler_2_clicked();
    void on_pushButton_Reports_2_clicked();
    void on_pushButton_EraseNow_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Next_clicked();
    void OnCheckUpdate();
    void Noupdate();
    void UpdateCheckFailed();
    void on_pushButton_setting_2_clicked();
    void on_pushButton_close_2_clicked();
    void on_pushButton_max_2_clicked();
    void on_pushButton_min_2_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private slots:
    void SchedulerFilesFoldersShown();
    void SchedulerTracesShown();

private:
    // Where OK and Next stand when they are shown under a page.
    static constexpr QRect kStepButtonPlace{812, 502, 79, 24};

    // Erase Now on a volume page: the ticked card's drive becomes the erasure item; false (and
    // the user told why) when there is none to erase.
    bool collectVolumeSelection(bool wholeVolume);
    // The second question before a whole volume is erased, naming the drive; true to go on.
    bool confirmVolumeErasure() const;

    // The page slot of an erase category (0 to 5); nullptr for any other value.
    static PageSlot pageSlotOf(int category);
    void selectPage(int category, int page);
    void layOutHeaderStrip(bool workView, int cloudX);
    // The window's own look (the tables of both themes), without the pages.
    void applyWindowLook();
    void applyLogos(bool dark);
    void restylePages(bool schedulerFirst);
    bool askToExit();
    // Under a result page: OK (back to the page of its category) alone.
    void showResultButtons();

    Ui::KestrovaMain *ui = nullptr;
    ui::WindowDrag m_drag;
    bool m_painted = false;
    // Set while a theme change restyles: showing the files page again keeps its rows.
    bool m_restyling = false;
    // The volume chosen at the last Erase Now on a volume page.
    struct ChosenVolume {
        QString root, label;
        int64_t totalBytes = 0;
        QString account;   // the e-mail address of a cloud account's entry
        CloudDrive kind = CloudDrive::Machine;
    } m_chosenVolume;
};
