// The main window's light and dark look: the window's sheets (":/styles/KestrovaMain.*.qss"),
// the left menu's sheets (":/styles/KestrovaMainMenu.*.qss"), and the images chosen by theme,
// language and device pixel ratio.
#include "pages/KestrovaMain.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "pages/EraseFileFolderDlg.h"
#include "pages/EraseSummary.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/EraseVolume.h"
#include "pages/Report.h"
#include "pages/Scheduler.h"
#include "ui/About.h"
#include "ui/ConnectCloud.h"
#include "ui/Theme.h"
#include "ui_KestrovaMain.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

QString image(const char *path) { return QStringLiteral(":/images/Images/") + QString::fromUtf8(path); }

// The logos of the header by device pixel ratio: the left logo (a pixmap; its place and its
// scaling only where given) and the small logo beside the name.
struct Logo {
    // Paths are relative to the images folder, because image() puts the resource prefix in front
    // of them.
    const char *left;
    QRect leftPlace;     // null: unchanged
    int scaleLeft;       // 1 scaled to the label, -1 unchanged
    const char *small;
    QRect smallPlace;
};
// The row order must follow the values of theme::ratioStep(), which applyLogos() uses directly as
// the index, so each value needs a row here and in kDarkLogos.
const Logo kLightLogos[] = {
    {"Home Screen Updated/LeftLogoSTD_Light_100DPI.png", {}, -1, "TitleBar/KestrovaLogo_100DPI.png", {382, 15, 16, 16}},
    {"Home Screen Updated/LeftLogoSTD_Light_125DPI.png", {20, 10, 101, 31}, -1, "TitleBar/KestrovaLogo_125DPI.png",
     {380, 13, 20, 20}},
    {"Home Screen Updated/LeftLogoSTD_Light.png", {}, 1, "TitleBar/Kestrova logo.png", {378, 11, 24, 24}},
};
// Each dark row scales the left logo, while the first two light rows leave the label's scaling as
// it was and so take over what an earlier look set.
const Logo kDarkLogos[] = {
    {"Home Screen Updated/LeftLogoSTD_Dark_100DPID.png", {20, 10, 80, 24}, 1, "TitleBar/KestrovaLogo_100DPID.png",
     {382, 15, 16, 16}},
    {"Home Screen Updated/LeftLogoSTD_Dark_125DPID.png", {20, 10, 101, 31}, 1, "TitleBar/KestrovaLogo_125DPID.png",
     {380, 13, 20, 20}},
    {"Home Screen Updated/LeftLogoSTD_Dark.png", {}, 1, "TitleBar/Kestrova logoD.png", {378, 11, 24, 24}},
};

// Erase Now in the dark look by language index (English and unknown indexes: unchanged).
QRect darkEraseNowPlace(int languageIndex)
{
    // The width varies by language while the right edge stays within 891 to 893: 812 + 79 = 891
    // for index 1 and 768 + 125 = 893 for index 2. A new entry should keep x + width in that
    // range.
    switch (languageIndex) {
    case 1: return {812, 502, 79, 24};
    case 2: return {768, 502, 125, 24};
    case 3: return {793, 502, 100, 24};
    case 4:
    case 6: return {791, 502, 100, 24};
    case 5: return {762, 502, 130, 24};
    // A default QRect is null, which applyWindowLook() reads as "leave the button alone".
    default: return {};
    }
}

// The six page buttons of the menu: the category that selects each and its icons.
struct MenuButton {
    // A pointer to a member of the form class, so the table needs no form to exist; it is bound to
    // one with ui->*button.
    QPushButton *Ui::KestrovaMain::*button;
    // Compared with the stored m_eraseCategory; the values 0 to 5 each stand in one row.
    int category;
    const char *selectedIcon;
    const char *unselectedIcon;
    // One picture serves both states in the dark look, so there only the "selected" property tells
    // the chosen button from the others.
    const char *darkIcon;
};
const MenuButton kMenuButtons[] = {
    {&Ui::KestrovaMain::pushButton_EraseFilesFolders_2, 2, "FileFolder/FileICOS.png", "FileFolder/FileICOU.png",
     "NEWICONS/FileFolderS&U.png"},
    {&Ui::KestrovaMain::pushButton_EraseTraces_2, 0, "NEWICONS/EraseTracesS.png", "NEWICONS/EraseTracesU.png",
     "NEWICONS/EraseTracesS&U.png"},
    {&Ui::KestrovaMain::pushButton_Reports_2, 5, "NEWICONS/ReportS.png", "NEWICONS/ReportU.png",
     "NEWICONS/ReportS&U.png"},
    {&Ui::KestrovaMain::pushButton_Scheduler_2, 4, "NEWICONS/SchedulerS.png", "NEWICONS/SchedulerU.png",
     "NEWICONS/SchedulerS&U.png"},
    {&Ui::KestrovaMain::pushButton_EraseVolume_2, 3, "NEWICONS/EraseVolumeS.png", "NEWICONS/EraseVolumeU.png",
     "NEWICONS/EraseVolumeS&U.png"},
    {&Ui::KestrovaMain::pushButton_EraseUnusedSpace_2, 1, "NEWICONS/EraseFreeSpaceS.png",
     "NEWICONS/EraseFreeSpaceU.png", "NEWICONS/EraseFreeSpaceS&U.png"},
};

// The header buttons' icons and tooltips (the cloud button's by sign-in state).
struct HeaderButton {
    QPushButton *Ui::KestrovaMain::*button;
    const char *tooltip;
    const char *lightIcon;
    const char *darkIcon;
};
// Both rows name the same button. Tooltip() picks one by the state, after checking that it is 0 or
// 1.
const HeaderButton kCloudButtons[] = {   // by KestrovaFileEraser::m_cloudConnected
    {&Ui::KestrovaMain::pushButton_cloud_2, QT_TRANSLATE_NOOP("KestrovaMain", "Connect to Kestrova Cloud"),
     "Cloud/CloudOkL.png", "Cloud/CloudOkD.png"},
    {&Ui::KestrovaMain::pushButton_cloud_2, QT_TRANSLATE_NOOP("KestrovaMain", "Connected to Kestrova Cloud"),
     "Cloud/img_CloudL.png", "Home Screen Updated/img_Cloud.png"},
};
const HeaderButton kHeaderButtons[] = {
    {&Ui::KestrovaMain::pushButton_update_2, QT_TRANSLATE_NOOP("KestrovaMain", "Update"),
     "UpdateWizard/img_updateL.png", "Home Screen Updated/img_Update.png"},
    {&Ui::KestrovaMain::pushButton_about_2, QT_TRANSLATE_NOOP("KestrovaMain", "About"), "About/img_AboutL.png",
     "Home Screen Updated/img_About.png"},
    {&Ui::KestrovaMain::pushButton_help_2, QT_TRANSLATE_NOOP("KestrovaMain", "Open Help Manual"),
     "Help/img_HelpL.png", "Home Screen Updated/img_Help.png"},
    {&Ui::KestrovaMain::pushButton_back_2, QT_TRANSLATE_NOOP("KestrovaMain", "Back"),
     "Home Screen Updated/backL.png", "Home Screen Updated/img_back.png"},
};

// The tables hold the source texts, marked for extraction only. The lookup happens here at the
// time of use, so a new call gives the current language; the context must stay the one named in
// the QT_TRANSLATE_NOOP marks.
QString translated(const char *text) { return QCoreApplication::translate("KestrovaMain", text); }

} // namespace

// Qt does not recheck a sheet's property selectors when a dynamic property changes, so "hover" and
// "cloud" are set before theme::apply() and the sheet meets their new values. Logos and button
// places follow, for the stored theme.
void KestrovaMain::applyWindowLook()
{
    KestrovaFileEraser *s = service();
    const bool dark = s->storedSettings().m_theme == 1;
    // The look replaces any hover border of the tiles.
    for (QFrame *tile : {ui->filefoder_frame_3, ui->freespace_frame_3, ui->traces_frame_3, ui->Volume_frame_4,
                         ui->scheduler_frame_3, ui->report_frame_3})
        tile->setProperty("hover", QString());
    ui->pushButton_cloud_2->setProperty("cloud", s->m_cloudConnected ? QStringLiteral("connected")
                                                                      : QStringLiteral("notConnected"));
    theme::apply(this, dark);
    applyLogos(dark);
    if (dark) {
        const QRect place = darkEraseNowPlace(s->storedSettings().m_languageIndex);
        // A language with its own place also gets Erase Now shown and the other two buttons
        // hidden; at index 0 the null rectangle leaves all three as they are. When no result page
        // is shown, theme() sets them again by category.
        if (!place.isNull()) {
            ui->pushButton_EraseNow->setGeometry(place);
            ui->pushButton_EraseNow->show();
            ui->pushButton_OK->hide();
            ui->pushButton_Next->hide();
        }
    } else {
        ui->headermain_frame->setFrameShape(QFrame::NoFrame);
        ui->leftmain_frame->setFrameShape(QFrame::NoFrame);
    }
}

void KestrovaMain::applyLogos(bool dark)
{
    // For example, index 1 in the dark look puts the left logo at (20, 10) with 101 x 31 pixels,
    // scaled, and the small logo at (380, 13) with 20 x 20.
    const Logo &logo = (dark ? kDarkLogos : kLightLogos)[int(theme::ratioStep())];
    ui->left_label_2->setPixmap(QPixmap(image(logo.left)));
    // A null place and a scaleLeft of -1 skip their calls, so the label keeps what the form or an
    // earlier look gave it.
    if (!logo.leftPlace.isNull())
        ui->left_label_2->setGeometry(logo.leftPlace);
    if (logo.scaleLeft > 0)
        ui->left_label_2->setScaledContents(true);
    ui->label_2->setPixmap(QPixmap(image(logo.small)));
    ui->label_2->setScaledContents(true);
    // The three sizes share the centre (390, 23): 382 + 16 / 2, 380 + 20 / 2 and 378 + 24 / 2 all
    // give 390. The logo thus grows with the ratio without shifting beside the name.
    ui->label_2->setGeometry(logo.smallPlace);
}

// Passes the theme on to the child pages, which must exist by now because their pointers are used
// directly. The flag only swaps the order of the scheduler and traces pages. The summary page is
// left out; theme() restyles it itself.
void KestrovaMain::restylePages(bool schedulerFirst)
{
    m_freespace->ApplyTheme();
    m_EraseVolume->ApplyTheme();
    if (schedulerFirst) {
        m_Scheduler->ApplyTheme();
        m_EraseTraces->ApplyTheme();
    } else {
        m_EraseTraces->ApplyTheme();
        m_Scheduler->ApplyTheme();
    }
    m_FileFolder->ApplyTheme();
    m_About->ApplyTheme();
    m_ConnectCloud->ApplyTheme();
    m_report->ApplyTheme();
}

// Despite its name it follows the stored theme, since applyWindowLook() reads m_theme. Unlike
// theme(), it does not set m_restyling, restyle the summary page or choose the bottom buttons by
// category.
void KestrovaMain::ApplyLightStyle()
{
    applyWindowLook();
    UpdateMenuButtons();
    ShowCurrentPage();
    restylePages(true);
}

void KestrovaMain::theme()
{
    // A restyle keeps the user's work: the files page keeps its rows and ticks, and a result
    // page stays shown (with OK under it) instead of giving way to its category's page.
    const QScopedValueRollback restyling(m_restyling, true);
    // Noted before anything is restyled, so the choice at the end rests on the page the user was
    // looking at, whatever the calls in between do.
    const bool resultShown = service()->navigation().m_currentPage == PageSummary;
    applyWindowLook();
    UpdateMenuButtons();
    ShowCurrentPage();
    restylePages(false);
    m_EraseSummary->ApplyTheme();
    if (resultShown) {
        showResultButtons();
    } else {
        const int category = service()->navigation().m_eraseCategory;
        // Categories 0 to 3 get Erase Now and 4 gets OK; 5 gets neither. Outside this range the
        // buttons are left as they are.
        if (category >= 0 && category <= 5) {
            ui->pushButton_EraseNow->setVisible(category <= 3);
            ui->pushButton_OK->setVisible(category == 4);
            ui->pushButton_Next->hide();
        }
        // The slot that opens the category's page, or null when the category has none. It runs
        // while m_restyling is still true, because the rollback restores the old value only when
        // theme() returns.
        if (const PageSlot slot = pageSlotOf(category))
            (this->*slot)();
    }
    Tooltip();
}

// Gives the menu its icons, selection marks and colours. The page icons go by m_theme, while the
// settings icon and the menu's sheet go by m_themeState, so a theme change has to store both
// values before this runs.
void KestrovaMain::UpdateMenuButtons()
{
    KestrovaFileEraser *s = service();
    const bool darkColours = s->storedSettings().m_themeState != 0;
    const bool darkIcons = s->storedSettings().m_theme == 1;
    const int category = s->navigation().m_eraseCategory;
    for (const MenuButton &m : kMenuButtons)
        (ui->*m.button)->setIconSize(QSize(20, 20));
    ui->pushButton_setting_2->setIcon(QIcon(image(darkColours ? "NEWICONS/SettingD.png" : "NEWICONS/Setting.png")));
    // A refresh takes the mark off the settings button whatever the category is.
    ui->pushButton_setting_2->setProperty("selected", false);
    // Outside 0 to 5 the page buttons keep their earlier icons and marks.
    if (category >= 0 && category <= 5) {
        for (const MenuButton &m : kMenuButtons) {
            QPushButton *button = ui->*m.button;
            const bool selected = m.category == category;
            // With category 2 in the light look, the files button gets FileICOS.png and the other
            // five their unselected icons.
            button->setIcon(QIcon(image(darkIcons ? m.darkIcon : selected ? m.selectedIcon : m.unselectedIcon)));
            button->setProperty("selected", selected);
        }
    }
    // The menu's colours follow the theme's second copy.
    ui->left_frame_2->setStyleSheet(theme::styleSheet(QStringLiteral("KestrovaMainMenu"), darkColours));
    // The buttons are polished again so that the sheet's rules see the new "selected" values;
    // findChildren() also reaches buttons nested deeper in the frame.
    for (QPushButton *button : ui->left_frame_2->findChildren<QPushButton *>())
        theme::repolish(button);
}

// Sets the header buttons' icons and sizes as well as their tooltips, so it has to run again after
// a change of theme, language or cloud state.
void KestrovaMain::Tooltip()
{
    KestrovaFileEraser *s = service();
    const bool dark = s->storedSettings().m_theme != 0;
    const int cloud = s->m_cloudConnected;
    auto set = [this, dark](const HeaderButton &b) {
        QPushButton *button = ui->*b.button;
        button->setIcon(QIcon(image(dark ? b.darkIcon : b.lightIcon)));
        button->setIconSize(QSize(24, 24));
        button->setToolTip(translated(b.tooltip));
    };
    // Only 0 and 1 have a row. In another state the icon stays as it was, and the dark look clears
    // the tooltip.
    if (cloud == 0 || cloud == 1)
        set(kCloudButtons[cloud]);
    else if (dark)
        ui->pushButton_cloud_2->setToolTip(QString());
    // Every icon at the size of its button: in the dark look it lies over the button's picture.
    for (const HeaderButton &b : kHeaderButtons)
        set(b);
}
