// The main window's light and dark look: colours sampled from the rendered window, the menu's
// icons, the logos by device pixel ratio, Erase Now's place in the dark look and the action
// buttons after a theme change.
#include "FakeMachine.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "pages/KestrovaMain.h"
#include "ui/Theme.h"
#include "ui_KestrovaMain.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {
// Ends in a slash, so the tests append the rest of the resource path directly.
const QString kImages = QStringLiteral(":/images/Images/");

// QImage's comparison also compares the pixel format, and a picture that went through a QPixmap
// can come back in another format than the loaded file. Both sides are therefore brought to one
// format first.
QImage argb(const QImage &i) { return i.convertToFormat(QImage::Format_ARGB32); }
// QIcon has no comparison of its own, so icons are drawn at 20 x 20, the size menuIcons() expects
// on the buttons, and compared pixel by pixel.
QImage iconImage(const QIcon &icon) { return argb(icon.pixmap(20, 20).toImage()); }
// grab() draws the widget and its children into a pixmap, so windows lying over it do not matter.
// The point counts image pixels, which match the widget's coordinates while the screen's ratio is
// 1.0.
QColor sample(QWidget *w, QPoint at) { return w->grab().toImage().pixelColor(at); }
} // namespace

// The tests share one service and one global pixel ratio. init() resets both before each test and
// each data row, and cleanup() destroys the window afterwards, so no row depends on the one before
// it.
class TestKestrovaMainLook : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    // The program's shared instance. The tests write to its settings and read its navigation, but
    // do not own it.
    KestrovaFileEraser *m_service = nullptr;
    // Turns null when the window is destroyed, so the delete in cleanup() leaves no dangling
    // pointer for the next test.
    QPointer<KestrovaMain> m_window;

    // Writes both copies of the theme, which menuIcons() later sets apart. Nothing is redrawn
    // here: a window that already exists takes the new look only once theme() is called on it.
    void setTheme(int index)
    {
        m_service->storedSettings().m_theme = m_service->storedSettings().m_themeState = index;
    }
    // Call it at most once per test: m_window holds a single window, and cleanup() deletes just
    // that one. If the window is not exposed in time, the test only warns and goes on.
    KestrovaMain *shownWindow()
    {
        m_window = new KestrovaMain;
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window))
            qWarning("the main window was not exposed");
        return m_window;
    }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
    }
    // Qt Test runs this before every data row as well, so a row that sets language 3 or the dark
    // theme does not affect the next one.
    void init()
    {
        setTheme(0);
        m_service->storedSettings().m_languageIndex = 0;
        g_devicePixelRatio = 1.0;
    }
    // Qt Test calls this even after a failed check, so a failing test does not leave its window
    // behind.
    void cleanup() { delete m_window; }

    // The page area and the selected menu button, as drawn, in both themes and back.
    void themeSwitchColours()
    {
        KestrovaMain *w = shownWindow();
        Ui::KestrovaMain *ui = w->form();
        w->on_pushButton_EraseFilesFolders_2_clicked();
        QPushButton *selected = ui->pushButton_EraseFilesFolders_2;
        QPushButton *other = ui->pushButton_Reports_2;
        // Four pixels in from the right edge at half height, a spot that shows the button's
        // background rather than its icon or text.
        const QPoint inButton(selected->width() - 4, selected->height() / 2);
        struct Look { int theme; QColor area, selected, unselected; };
        // The third row repeats the first, so colours left over from the dark look would show up
        // after switching back. In the dark look an unselected button has the same colour as the
        // page area.
        const Look looks[] = {{0, Qt::white, QColor("#5385B9"), QColor("#E9E8E8")},
                              {1, QColor(50, 50, 50), QColor("#5374AC"), QColor(50, 50, 50)},
                              {0, Qt::white, QColor("#5385B9"), QColor("#E9E8E8")}};
        for (const Look &look : looks) {
            setTheme(look.theme);
            w->theme();
            QCOMPARE(sample(ui->containerWidget, QPoint(30, 30)), look.area);
            QCOMPARE(sample(selected, inButton), look.selected);
            // A transparent button shows the menu behind it.
            QCOMPARE(sample(ui->left_frame_2, other->geometry().topLeft() + inButton), look.unselected);
            QCOMPARE(m_service->navigation().m_currentPage, PageFilesFolders);   // the page is shown again
        }
    }

    // Light: the selected button's "S" icon, "U" for the others; dark: one picture for both;
    // the menu's colours follow the second copy of the theme.
    void menuIcons()
    {
        KestrovaMain *w = shownWindow();
        Ui::KestrovaMain *ui = w->form();
        w->on_pushButton_Scheduler_2_clicked();
        QCOMPARE(iconImage(ui->pushButton_Scheduler_2->icon()), iconImage(QIcon(kImages + "NEWICONS/SchedulerS.png")));
        QCOMPARE(iconImage(ui->pushButton_Reports_2->icon()), iconImage(QIcon(kImages + "NEWICONS/ReportU.png")));
        QCOMPARE(ui->pushButton_Scheduler_2->iconSize(), QSize(20, 20));
        setTheme(1);
        w->theme();
        QCOMPARE(iconImage(ui->pushButton_Scheduler_2->icon()), iconImage(QIcon(kImages + "NEWICONS/SchedulerS&U.png")));
        QCOMPARE(iconImage(ui->pushButton_Reports_2->icon()), iconImage(QIcon(kImages + "NEWICONS/ReportS&U.png")));
        QCOMPARE(iconImage(ui->pushButton_setting_2->icon()), iconImage(QIcon(kImages + "NEWICONS/SettingD.png")));
        // Only the second copy changes, so the two disagree: m_theme stays 1 and keeps the "S&U"
        // picture, while m_themeState 0 brings back the light selection colour #5385B9.
        m_service->storedSettings().m_themeState = 0;   // dark window, light menu colours
        w->UpdateMenuButtons();
        const QPoint inButton(ui->pushButton_Scheduler_2->width() - 4, 15);
        QCOMPARE(sample(ui->pushButton_Scheduler_2, inButton), QColor("#5385B9"));
        QCOMPARE(iconImage(ui->pushButton_Scheduler_2->icon()), iconImage(QIcon(kImages + "NEWICONS/SchedulerS&U.png")));
    }

    // The logos by device pixel ratio: only 1.0 and 1.25 exactly have pictures of their own.
    void logos_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QRect>("leftPlace");
        QTest::addColumn<bool>("leftScaled");
        QTest::addColumn<QString>("small");
        QTest::addColumn<QRect>("smallPlace");
        const QString h = "Home Screen Updated/", t = "TitleBar/";
        // The small logo grows around a fixed centre: 382 + 16/2, 380 + 20/2 and 378 + 24/2 all
        // give x = 390, and 15 + 8, 13 + 10 and 11 + 12 all give y = 23.
        QTest::newRow("light 1.0") << 0 << 1.0 << h + "LeftLogoSTD_Light_100DPI.png" << QRect(20, 10, 80, 24) << false
                                   << t + "KestrovaLogo_100DPI.png" << QRect(382, 15, 16, 16);
        QTest::newRow("light 1.25") << 0 << 1.25 << h + "LeftLogoSTD_Light_125DPI.png" << QRect(20, 10, 101, 31) << false
                                    << t + "KestrovaLogo_125DPI.png" << QRect(380, 13, 20, 20);
        // Any other ratio takes the picture without a DPI in its name. The left one is scaled into
        // the same 80 x 24 place as at 1.0, which is why leftScaled is true here but false in the
        // two light rows above.
        QTest::newRow("light 1.5") << 0 << 1.5 << h + "LeftLogoSTD_Light.png" << QRect(20, 10, 80, 24) << true
                                   << t + "Kestrova logo.png" << QRect(378, 11, 24, 24);
        QTest::newRow("dark 1.0") << 1 << 1.0 << h + "LeftLogoSTD_Dark_100DPID.png" << QRect(20, 10, 80, 24) << true
                                  << t + "KestrovaLogo_100DPID.png" << QRect(382, 15, 16, 16);
        QTest::newRow("dark 1.25") << 1 << 1.25 << h + "LeftLogoSTD_Dark_125DPID.png" << QRect(20, 10, 101, 31) << true
                                   << t + "KestrovaLogo_125DPID.png" << QRect(380, 13, 20, 20);
        QTest::newRow("dark 1.5") << 1 << 1.5 << h + "LeftLogoSTD_Dark.png" << QRect(20, 10, 80, 24) << true
                                  << t + "Kestrova logoD.png" << QRect(378, 11, 24, 24);
    }
    void logos()
    {
        QFETCH(int, theme);
        QFETCH(double, ratio);
        QFETCH(QString, left);
        QFETCH(QRect, leftPlace);
        QFETCH(bool, leftScaled);
        QFETCH(QString, small);
        QFETCH(QRect, smallPlace);
        setTheme(theme);
        m_window = new KestrovaMain;   // stores the screen's ratio, 1.0 here
        Ui::KestrovaMain *ui = m_window->form();
        // Shows that the constructor overwrites the global ratio, so the row's ratio has to be set
        // after the window is made.
        QCOMPARE(g_devicePixelRatio, 1.0);
        g_devicePixelRatio = ratio;
        // Called for the dark rows too: despite its name, the pictures expected there follow the
        // theme set above.
        m_window->ApplyLightStyle();
        QCOMPARE(argb(ui->left_label_2->pixmap().toImage()), argb(QImage(kImages + left)));
        QCOMPARE(ui->left_label_2->geometry(), leftPlace);
        QCOMPARE(ui->left_label_2->hasScaledContents(), leftScaled);
        QCOMPARE(argb(ui->label_2->pixmap().toImage()), argb(QImage(kImages + small)));
        QCOMPARE(ui->label_2->geometry(), smallPlace);
    }

    // The light look keeps what the dark look placed: the left logo's place and scaling, and
    // Erase Now's place for the language.
    void lightKeepsTheDarkPlaces()
    {
        setTheme(1);
        m_service->storedSettings().m_languageIndex = 1;
        g_devicePixelRatio = 1.25;
        m_window = new KestrovaMain;
        Ui::KestrovaMain *ui = m_window->form();
        // Set once more because constructing the window stored the screen's ratio over it.
        g_devicePixelRatio = 1.25;
        m_window->theme();
        setTheme(0);
        m_window->theme();
        QCOMPARE(argb(ui->left_label_2->pixmap().toImage()),
                 argb(QImage(kImages + "Home Screen Updated/LeftLogoSTD_Light_125DPI.png")));
        QCOMPARE(ui->left_label_2->geometry(), QRect(20, 10, 101, 31));
        // A window that was only ever light has scaling off at 1.25, as the "light 1.25" row of
        // logos() shows. It is on here because the dark pass switched it on and the light pass
        // leaves it alone.
        QVERIFY(ui->left_label_2->hasScaledContents());
        // The Japanese place from the dark pass, not the form's own QRect(807, 505, 84, 24).
        QCOMPARE(ui->pushButton_EraseNow->geometry(), QRect(812, 502, 79, 24));
    }

    // Erase Now in the dark look by language index; English (and any unknown index) keeps it.
    void darkEraseNowByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QRect>("place");
        // The form's own place, which the dark look leaves alone for English. The other rows move
        // the button and widen it mostly to the left: the right edge stays between 891 (812 + 79)
        // and 893 (768 + 125).
        QTest::newRow("English") << 0 << QRect(807, 505, 84, 24);
        QTest::newRow("Japanese") << 1 << QRect(812, 502, 79, 24);
        QTest::newRow("French") << 2 << QRect(768, 502, 125, 24);
        QTest::newRow("German") << 3 << QRect(793, 502, 100, 24);
        QTest::newRow("Spanish") << 4 << QRect(791, 502, 100, 24);
        QTest::newRow("Italian") << 5 << QRect(762, 502, 130, 24);
        QTest::newRow("Dutch") << 6 << QRect(791, 502, 100, 24);
        QTest::newRow("9 as English") << 9 << QRect(807, 505, 84, 24);
    }
    void darkEraseNowByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QRect, place);
        m_window = new KestrovaMain;   // no language flag set: the form's place
        setTheme(1);
        // Set after construction, so theme() is what moves the button, and every row starts from
        // the form's place.
        m_service->storedSettings().m_languageIndex = language;
        m_window->theme();
        QCOMPARE(m_window->form()->pushButton_EraseNow->geometry(), place);
    }

    // After a theme change the action buttons are those of the current category.
    void actionButtonsAfterThemeChange_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("shown");
        QTest::newRow("files") << 2 << "EraseNow";
        QTest::newRow("volume") << 3 << "EraseNow";
        QTest::newRow("scheduler") << 4 << "OK";
        QTest::newRow("reports") << 5 << "";
    }
    void actionButtonsAfterThemeChange()
    {
        QFETCH(int, category);
        QFETCH(QString, shown);
        m_window = new KestrovaMain;
        m_service->storedSettings().m_languageIndex = 3;   // the dark look's language step shows Erase Now
        // Indexed by category. The first two entries are null, so a data row may only use
        // categories 2 to 5.
        KestrovaMain::PageSlot pageSlots[] = {nullptr, nullptr, &KestrovaMain::on_pushButton_EraseFilesFolders_2_clicked,
                                          &KestrovaMain::on_pushButton_EraseVolume_2_clicked,
                                          &KestrovaMain::on_pushButton_Scheduler_2_clicked,
                                          &KestrovaMain::on_pushButton_Reports_2_clicked};
        (m_window->*pageSlots[category])();
        setTheme(1);
        m_window->theme();
        Ui::KestrovaMain *ui = m_window->form();
        // The window is never shown here, so isVisible() would be false for every button.
        // isHidden() tells whether the button itself was hidden.
        QCOMPARE(!ui->pushButton_EraseNow->isHidden(), shown == "EraseNow");
        QCOMPARE(!ui->pushButton_OK->isHidden(), shown == "OK");
        QVERIFY(ui->pushButton_Next->isHidden());
        // Restyling must not change the category that the page's button recorded.
        QCOMPARE(m_service->navigation().m_eraseCategory, category);
    }

    // Header tooltips come from the catalogue, the same in both themes.
    void headerTooltips()
    {
        setTheme(1);
        m_window = new KestrovaMain;
        Ui::KestrovaMain *ui = m_window->form();
        QCOMPARE(ui->pushButton_update_2->toolTip(), QString("Update"));
        QCOMPARE(ui->pushButton_about_2->toolTip(), QString("About"));
        QCOMPARE(ui->pushButton_help_2->toolTip(), QString("Open Help Manual"));
        QCOMPARE(ui->pushButton_back_2->toolTip(), QString("Back"));
        QCOMPARE(ui->pushButton_cloud_2->toolTip(), QString("Connect to Kestrova Cloud"));
        QCOMPARE(argb(ui->pushButton_help_2->icon().pixmap(24, 24).toImage()),
                 argb(QIcon(kImages + "Home Screen Updated/img_Help.png").pixmap(24, 24).toImage()));
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestKestrovaMainLook)
#include "tst_kestrovamain_look.moc"
