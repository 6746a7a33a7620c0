// The Settings window's general panel over the registry stand-in: what OK, Reset, the theme
// box and the close button store, the methods that lock verification, and the language change
// that ends the run with a restart (the notice once per run, light after a Reset).
#include "Catalogues.h"
#include "FakeMachine.h"
#include "ModalAnswerer.h"

#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "records/DatabaseManager.h"
#include "ui/ProgramFlags.h"
#include "ui/ProgramRestart.h"
#include "ui/Setting.h"
#include "ui/SplashScreenDlg.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QVariant userValue(const char *name) { return platform::Settings(settingskeys::userKey()).value(QLatin1String(name)); }
QVariant installValue(const char *name)
{
    return platform::Settings(settingskeys::installKey()).value(QLatin1String(name));
}

// The six values as "name=value" with the value's registry type: integers are 32-bit values,
// which read back as int.
QString stored()
{
    QStringList out;
    const std::pair<const char *, QVariant> values[] = {
        {"KVF_Algorithm", userValue("KVF_Algorithm")}, {"KVF_Verification", userValue("KVF_Verification")},
        {"KVF_Theme", userValue("KVF_Theme")},         {"KVF_State", userValue("KVF_State")},
        {"KVF_Language", installValue("KVF_Language")}, {"Language", installValue("Language")}};
    for (const auto &[name, v] : values)
        out << QStringLiteral("%1=%2%3").arg(QLatin1String(name), v.toString(),
                                             v.typeId() == QMetaType::Int ? QString() : QStringLiteral("(not 32-bit)"));
    return out.join(u' ');
}

template <class T>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

QComboBox *box(QWidget *w, const char *name) { return child<QComboBox>(w, name); }

void click(QWidget *w, const char *button) { QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton); }

QString probe() { return QCoreApplication::translate("KestrovaMain", "Language probe"); }

QRgb backgroundAt(QWidget *w, QPoint p) { return w->grab().toImage().pixel(p); }

} // namespace

class TestSetting : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

    // The service's choices as a start of the program loads them, the registry emptied of the
    // six values.
    void startWith(int method, int verification, int theme, int language)
    {
        SplashScreenDlg::installTranslations(language);
        QCoreApplication::processEvents();
        m_service->storedSettings().m_algorithmIndex = method;
        m_service->storedSettings().m_verificationMode = verification;
        m_service->storedSettings().m_theme = m_service->storedSettings().m_themeState = theme;
        m_service->storedSettings().m_languageIndex = language;
        platform::Settings user(settingskeys::userKey());
        for (const char *v : {"KVF_Algorithm", "KVF_Verification", "KVF_Theme", "KVF_State"})
            user.remove(QLatin1String(v));
        platform::Settings install(settingskeys::installKey());
        for (const char *v : {"KVF_Language", "Language"})
            install.remove(QLatin1String(v));
    }

private slots:
    void initTestCase()
    {
        m_machine.addDrive('D');
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");   // the log asks no question
        m_service = KestrovaFileEraser::getInstance();
        m_service->m_database->setMessageSink([](const DatabaseMessage &) {});
        QVERIFY(installCatalogues(m_machine, QStringLiteral(KVF_TEST_CATALOGUE_DIR)));
    }

    void init()
    {
        g_restartNoticeShown = false;
        g_settingsResetUsed = false;
        g_exitConfirmed = false;
        ui::clearRestartRequest();
    }

    // OK stores method, verification, theme and language as 32-bit values and reloads the
    // exclusion list; the window closes.
    void okStoresTheChoices()
    {
        startWith(17, 0, 0, 6);
        m_machine.writeFile(m_machine.programDir() + "\\IgnoreFileList", "1|D:/Keep\r\n");
        m_service->exclusionList().m_exclusionList.clear();
        Setting w;
        w.show();
        QCOMPARE(box(&w, "comboBox_Language")->currentText(), QStringLiteral("Dutch"));
        box(&w, "m_Algo_comboBox")->setCurrentIndex(9);
        box(&w, "m_Verification_comboBox")->setCurrentIndex(1);
        box(&w, "comboBox_Theme")->setCurrentIndex(1);
        click(&w, "ok_btn");
        QVERIFY(!w.isVisible());
        QCOMPARE(stored(), QStringLiteral("KVF_Algorithm=9 KVF_Verification=1 KVF_Theme=1 KVF_State=1 KVF_Language=6 Language=6"));
        QCOMPARE(m_service->storedSettings().m_algorithmIndex, 9);
        QCOMPARE(m_service->storedSettings().m_verificationMode, 1);
        QCOMPARE(m_service->storedSettings().m_theme, 1);
        QCOMPARE(m_service->storedSettings().m_themeState, 1);
        QCOMPARE(m_service->storedSettings().m_languageIndex, 6);
        QCOMPARE(m_service->exclusionList().m_exclusionList, QStringList{"D:/Keep"});
    }

    // Reset stores the defaults and closes the window; while another language is current the
    // English catalogue comes back, the notice says so in English, and the run ends to restart.
    void resetStoresTheDefaults_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notice");
        QTest::newRow("English current: no notice") << 0 << "";
        QTest::newRow("German current") << 3 << "Language change will take effect once you restart the app.";
    }
    void resetStoresTheDefaults()
    {
        QFETCH(int, language);
        QFETCH(QString, notice);
        startWith(9, 0, 1, language);
        QPointer<Setting> w = new Setting;
        w->setAttribute(Qt::WA_DeleteOnClose);   // as the main window opens it
        w->show();
        MessageBoxAnswerer answer;
        QVERIFY(runEventLoop([&] { click(w, "pushButton_Reset"); },
                             [&] { return !w && (notice.isEmpty() || ui::restartRequested()); }));
        QCoreApplication::processEvents();   // a notice posted for later is shown (and answered) now
        QCOMPARE(stored(), QStringLiteral("KVF_Algorithm=0 KVF_Verification=2 KVF_Theme=0 KVF_State=0 KVF_Language=0 Language=0"));
        QCOMPARE(answer.texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
        QCOMPARE(ui::restartRequested(), !notice.isEmpty());
        QCOMPARE(g_exitConfirmed, !notice.isEmpty());
        QVERIFY(g_settingsResetUsed);
        QCOMPARE(probe(), QStringLiteral("probe LANG_EN"));
        QCOMPARE(m_service->storedSettings().m_theme, 0);
    }

    // Opening stores the theme again; a theme change restyles and stores at once and is
    // announced; closing then keeps the theme and drops the method and verification change.
    void themeChangeThenCloseKeepsOnlyTheTheme()
    {
        startWith(5, 1, 0, 0);
        Setting w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(userValue("KVF_Theme"), QVariant(0));   // stored again by the opening
        QCOMPARE(userValue("KVF_State"), QVariant(0));
        QVERIFY(!userValue("KVF_Algorithm").isValid());
        const QPoint background(270, 345);
        QCOMPARE(QColor(backgroundAt(&w, background)), QColor(Qt::white));
        QSignalSpy announced(&w, &Setting::themeChanged);
        box(&w, "comboBox_Theme")->setCurrentIndex(1);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).toInt(), 1);
        QCOMPARE(m_service->storedSettings().m_theme, 1);
        QCOMPARE(userValue("KVF_Theme"), QVariant(1));
        QCOMPARE(userValue("KVF_State"), QVariant(1));
        QCOMPARE(QColor(backgroundAt(&w, background)), QColor(50, 50, 50));

        box(&w, "m_Algo_comboBox")->setCurrentIndex(9);
        box(&w, "m_Verification_comboBox")->setCurrentIndex(0);
        click(&w, "pushButton_close");
        QVERIFY(!w.isVisible());
        QCOMPARE(m_service->storedSettings().m_algorithmIndex, 5);
        QCOMPARE(m_service->storedSettings().m_verificationMode, 1);
        QVERIFY(!userValue("KVF_Algorithm").isValid());
        QCOMPARE(userValue("KVF_Theme"), QVariant(1));
        QCOMPARE(m_service->storedSettings().m_theme, 1);
    }

    // Four methods lock verification at "Total Verification", when the window opens with one
    // of them and when one is chosen; choosing another method frees the box and keeps its item.
    void methodsThatLockVerification_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("locks");
        const std::tuple<const char *, bool> rows[] = {
            {"NIST 800-88 Clear", true},
            {"British HMG IS5 (3 passes)", true},
            {"B.Schneier's algorithm (7 passes)", false},
            {"Canadian RCMP TSSIT OPS-II (4 passes)", false},
            {"German Standard, VSITR (7 passes)", false},
            {"North Atlantic Treaty Organization-NATO Standard (7 passes)", false},
            {"Pseudo-random", false},
            {"Pseudo-random & Zeroes (2 passes)", false},
            {"Pfitzner algorithm (33 passes)", false},
            {"Peter Gutmann (35 passes)", false},
            {"Random Random Zero (6 passes)", false},
            {"Russian Standard - GOST-R-50739-95 (2 passes)", false},
            {"US Department of Defense, DoD 5220.22-M (3 passes)", true},
            {"US Department of Defense, DoD 5220.22-M (ECE)(7 passes)", false},
            {"US Department of Defense, DoD 5200.28-STD (7 passes)", false},
            {"US Army AR 380-19 (3 passes)", false},
            {"US Air Force, AFSSI 5020 (3 passes)", true},
            {"Zeroes", false},
        };
        int i = 0;
        for (const auto &[name, locks] : rows) {
            QTest::newRow(name) << i << QString::fromLatin1(name) << locks;
            ++i;
        }
    }
    void methodsThatLockVerification()
    {
        QFETCH(int, method);
        QFETCH(QString, name);
        QFETCH(bool, locks);
        startWith(method, 1, 0, 0);
        Setting w;
        QComboBox *methods = box(&w, "m_Algo_comboBox");
        QComboBox *verification = box(&w, "m_Verification_comboBox");
        QCOMPARE(methods->count(), 18);
        QCOMPARE(methods->currentText(), name);
        QCOMPARE(verification->isEnabled(), !locks);
        QCOMPARE(verification->currentIndex(), locks ? 2 : 1);
        QCOMPARE(verification->currentText(), locks ? QStringLiteral("Total Verification") : QStringLiteral("Random Verification"));

        // Chosen after "Zeroes" with "No Verification".
        methods->setCurrentIndex(17);
        QVERIFY(verification->isEnabled());
        verification->setCurrentIndex(0);
        if (method != 17)
            methods->setCurrentIndex(method);
        QCOMPARE(verification->isEnabled(), !locks);
        QCOMPARE(verification->currentIndex(), locks ? 2 : 0);
        // "Zeroes" again: free, still at what the lock left.
        methods->setCurrentIndex(17);
        QVERIFY(verification->isEnabled());
        QCOMPARE(verification->currentIndex(), locks ? 2 : 0);
    }

    // A language chosen swaps the catalogues at once; the notice in that language follows, and
    // its OK stores the language (not the unconfirmed method) and ends the run for a restart.
    // Once per run: a second change swaps catalogues only.
    void languageChangeEndsTheRunOnce()
    {
        startWith(3, 1, 0, 0);
        Setting w;
        w.show();
        box(&w, "m_Algo_comboBox")->setCurrentIndex(9);
        MessageBoxAnswerer answer;
        QVERIFY(runEventLoop([&] { box(&w, "comboBox_Language")->setCurrentIndex(3); },
                             [] { return ui::restartRequested(); }));
        QCOMPARE(answer.titles(), QStringList{"Settings"});
        QCOMPARE(answer.texts(), QStringList{QString::fromUtf8("Die Sprachänderung wird wirksam, sobald Sie die App neu starten.")});
        QCOMPARE(probe(), QStringLiteral("probe LANG_DE"));
        QCOMPARE(m_service->m_loadedLanguage, LanguageGerman);
        QCOMPARE(m_service->storedSettings().m_languageIndex, 3);
        QCOMPARE(installValue("KVF_Language"), QVariant(3));
        QCOMPARE(installValue("Language"), QVariant(3));
        QVERIFY(!userValue("KVF_Algorithm").isValid());
        QCOMPARE(m_service->storedSettings().m_algorithmIndex, 3);
        QVERIFY(g_exitConfirmed);
        QVERIFY(g_restartNoticeShown);

        ui::clearRestartRequest();
        QVERIFY(!runEventLoop([&] { box(&w, "comboBox_Language")->setCurrentIndex(1); },
                              [] { return ui::restartRequested(); }, 300));
        QCOMPARE(answer.count(), 1);
        QCOMPARE(probe(), QStringLiteral("probe LANG_JA"));
        QCOMPARE(m_service->m_loadedLanguage, LanguageJapanese);
        QCOMPARE(m_service->storedSettings().m_languageIndex, 3);   // the index follows only a confirmed change
        QCOMPARE(installValue("KVF_Language"), QVariant(3));
    }

    // After a Reset in this run, the notice of a later language change stores the light theme,
    // even when dark was chosen since.
    void resetEarlierInTheRunMakesTheNextStartLight()
    {
        startWith(3, 1, 0, 0);
        QPointer<Setting> first = new Setting;
        first->setAttribute(Qt::WA_DeleteOnClose);
        first->show();
        QVERIFY(runEventLoop([&] { click(first, "pushButton_Reset"); }, [&] { return !first; }));
        QVERIFY(g_settingsResetUsed && !g_restartNoticeShown);

        Setting second;
        second.show();
        box(&second, "comboBox_Theme")->setCurrentIndex(1);
        QCOMPARE(userValue("KVF_Theme"), QVariant(1));
        MessageBoxAnswerer answer;
        QVERIFY(runEventLoop([&] { box(&second, "comboBox_Language")->setCurrentIndex(2); },
                             [] { return ui::restartRequested(); }));
        QCOMPARE(answer.count(), 1);
        QCOMPARE(userValue("KVF_Theme"), QVariant(0));
        QCOMPARE(userValue("KVF_State"), QVariant(0));
        QCOMPARE(m_service->storedSettings().m_theme, 0);
        QCOMPARE(installValue("Language"), QVariant(2));
    }
};

QTEST_MAIN(TestSetting)
#include "tst_setting.moc"
