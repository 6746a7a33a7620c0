// The catalogues as the build lays them out and the start-up loads them: the small probe
// catalogues tell which one is installed for a language index, the shipped ones that the
// program's and the toolkit's texts are translated.
#include "Catalogues.h"
#include "FakeMachine.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "records/DatabaseManager.h"
#include "ui/Setting.h"
#include "ui/SplashScreenDlg.h"

#include <QComboBox>
#include <QPushButton>

#include <QTest>

namespace {
QString translate(const char *context, const char *text) { return QCoreApplication::translate(context, text); }
} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

    QString flags() const
    {
        const char *const codes[] = {"", "JA", "FR", "DE", "ES", "IT", "DU"};
        return QLatin1String(codes[m_service->m_loadedLanguage]);
    }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");   // the log asks no question
        m_service = KestrovaFileEraser::getInstance();
        m_service->m_database->setMessageSink([](const DatabaseMessage &) {});
    }

    // Every catalogue is loaded whatever the language; the language's pair is installed, the
    // program catalogue searched first; English and any unknown index install "LANG_EN" alone.
    void startupInstallsTheLanguagesPair_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("flag");
        QTest::newRow("English") << 0 << "probe LANG_EN" << "Toolkit probe" << "";
        QTest::newRow("Japanese") << 1 << "probe LANG_JA" << "probe qt_ja" << "JA";
        QTest::newRow("French") << 2 << "probe LANG_FR" << "probe qt_fr" << "FR";
        QTest::newRow("German") << 3 << "probe LANG_DE" << "probe qt_de" << "DE";
        QTest::newRow("Spanish") << 4 << "probe LANG_ES" << "probe qt_es" << "ES";
        QTest::newRow("Italian") << 5 << "probe LANG_IT" << "probe qt_it" << "IT";
        QTest::newRow("Dutch, toolkit as qt_du") << 6 << "probe LANG_DU" << "probe qt_du" << "DU";
        QTest::newRow("9 as English") << 9 << "probe LANG_EN" << "Toolkit probe" << "";
        QTest::newRow("-1 as English") << -1 << "probe LANG_EN" << "Toolkit probe" << "";
    }
    void startupInstallsTheLanguagesPair()
    {
        QFETCH(int, language);
        QFETCH(QString, program);
        QFETCH(QString, toolkit);
        QFETCH(QString, flag);
        QVERIFY(installCatalogues(m_machine, QStringLiteral(KVF_TEST_CATALOGUE_DIR)));
        SplashScreenDlg::installTranslations(language);
        QCOMPARE(translate("KestrovaMain", "Language probe"), program);
        QCOMPARE(translate("KvfToolkitProbe", "Toolkit probe"), toolkit);
        QCOMPARE(flags(), flag);
        QVERIFY(m_service->m_translationsLoaded);
        for (int i = 0; i < 14; ++i)
            QCOMPARE(m_service->m_translators[i].isEmpty(), i == 12);   // 12 is never loaded
    }

    // The shipped catalogues: the program's completion word and the toolkit's button texts.
    void shippedCataloguesTranslate_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("settings");
        QTest::newRow("English") << 0 << "Completed" << "Cancel" << "Settings";
        QTest::newRow("Japanese") << 1 << "完了" << "キャンセル" << "設定";
        QTest::newRow("French") << 2 << "Complété" << "Annuler" << "Paramètres";
        QTest::newRow("German") << 3 << "Abgeschlossen" << "Abbrechen" << "Einstellungen";
        QTest::newRow("Spanish") << 4 << "Terminada" << "Cancelar" << "Configuración";
        QTest::newRow("Italian") << 5 << "Completato" << "Annulla" << "Impostazioni";
        QTest::newRow("Dutch") << 6 << "Voltooid" << "Annuleren" << "Instellingen";
    }
    void shippedCataloguesTranslate()
    {
        QFETCH(int, language);
        QFETCH(QString, completed);
        QFETCH(QString, cancel);
        QFETCH(QString, settings);
        QVERIFY(installCatalogues(m_machine, QStringLiteral(KVF_CATALOGUE_DIR)));
        SplashScreenDlg::installTranslations(language);
        QCOMPARE(translate("MainWipeThread", "Completed"), completed);
        QCOMPARE(translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(translate("Setting", "Settings"), settings);

        // The Settings window finds the chosen language by its name in the catalogue of the
        // current one: from every language, the switch to the next one installs that one.
        const char *const words[] = {"Completed", "完了", "Complété", "Abgeschlossen", "Terminada", "Completato", "Voltooid"};
        const QString flagOf[] = {"", "JA", "FR", "DE", "ES", "IT", "DU"};
        g_restartNoticeShown = true;   // the notice itself is the window test's
        const int next = (language + 1) % 7;
        m_service->storedSettings().m_languageIndex = language;   // as the start-up takes it
        Setting w;
        w.findChild<QComboBox *>("comboBox_Language")->setCurrentIndex(next);
        QCoreApplication::processEvents();
        QCOMPARE(translate("MainWipeThread", "Completed"), QString::fromUtf8(words[next]));
        QCOMPARE(flags(), flagOf[next]);
        // The whole window follows at once (it stays open under the restart notice), and so do
        // the formats of dates and sizes.
        QCOMPARE(w.findChild<QPushButton *>("pushButton_Genernal")->text(), translate("Setting", "General"));
        QCOMPARE(w.findChild<QPushButton *>("pushButton_Reset")->text(), translate("Setting", "Reset"));
        QCOMPARE(w.findChild<QComboBox *>("comboBox_Theme")->itemText(1), translate("Setting", "Dark"));
        QCOMPARE(w.findChild<QComboBox *>("m_Verification_comboBox")->itemText(2), translate("Setting", "Total Verification"));
        const QLocale::Language locales[] = {QLocale::English, QLocale::Japanese, QLocale::French, QLocale::German,
                                             QLocale::Spanish,  QLocale::Italian,  QLocale::Dutch};
        QCOMPARE(QLocale().language(), locales[next]);
    }

    // A language whose files are gone starts untranslated, with nothing left of the last load.
    void missingFolderLeavesTextsUntranslated()
    {
        QVERIFY(installCatalogues(m_machine, QStringLiteral(KVF_TEST_CATALOGUE_DIR)));
        SplashScreenDlg::installTranslations(3);
        QCOMPARE(translate("KestrovaMain", "Language probe"), QString("probe LANG_DE"));
        QVERIFY(QDir(m_machine.host(m_machine.programDir() + "\\Translation")).removeRecursively());
        SplashScreenDlg::installTranslations(3);
        QCOMPARE(translate("KestrovaMain", "Language probe"), QString("Language probe"));
        QCOMPARE(translate("KvfToolkitProbe", "Toolkit probe"), QString("Toolkit probe"));
        QCOMPARE(flags(), QString("DE"));
    }
};

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
