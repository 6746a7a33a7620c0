// The start-up: the stored language's catalogues and flags, and the database branch that opens
// the main window (telling the user once when records cannot be stored) or the connection
// dialog. Real catalogues built by the pipeline, the test run's MariaDB server.
#include "Catalogues.h"
#include "FakeMachine.h"
#include "TestDatabase.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "ui/DatabaseConnection.h"
#include "records/DatabaseManager.h"
#include "ui/MainWindowFactory.h"
#include "ui/MassageBoxDlg.h"
#include "ui/SplashScreenDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

namespace {
// Goes through every top-level widget of the application and keeps the shown ones that are a T or
// derive from it, so a hidden dialog left over does not count.
template <class T>
QList<T *> visibleTopLevels()
{
    QList<T *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            out << t;
    return out;
}

// A local port that nothing listens on.
int closedPort()
{
    // Port 0 lets the system pick a free port. The number has to be read before close(), because a
    // closed server reports 0.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}
} // namespace

// Each test puts its settings in place and then constructs SplashScreenDlg. The constructor runs
// the whole start-up, so most checks follow it directly without waiting for events.
class TestSplashScreenDlg : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    // One service shared by all tests: settings written by one are still there in the next, so
    // each test sets its own database before the splash.
    KestrovaFileEraser *m_service = nullptr;
    // Main windows built by the factory since the last cleanup(), which sets it back to 0.
    int m_made = 0;

    void setDatabase(const QString &host, const QString &user, const QString &password, int port, const QString &name)
    {
        m_service->storedSettings().m_databaseHost = host;
        m_service->storedSettings().m_databaseUser = user;
        m_service->storedSettings().m_databasePassword = password;
        m_service->storedSettings().m_databasePort = port;
        m_service->storedSettings().m_databaseName = name;
    }
    // Every field is filled in, so the start-up gets as far as a connection attempt and fails
    // there instead of finding the settings incomplete.
    void setUnreachableDatabase() { setDatabase("127.0.0.1", "eraser", "secret", closedPort(), "kvf_records"); }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");   // the log asks no question
        QVERIFY(installCatalogues(m_machine, QStringLiteral(KVF_TEST_CATALOGUE_DIR)));
        m_service = KestrovaFileEraser::getInstance();
        m_service->m_database->setMessageSink([](const DatabaseMessage &) {});
        // A plain, counted widget takes the place of the real main window. It has no parent, so
        // cleanup() is what deletes it.
        ui::setMainWindowFactory([this]() -> QWidget * {
            ++m_made;
            auto *w = new QWidget;
            w->setObjectName("mainWindow");
            return w;
        });
    }
    void cleanup()
    {
        // The splash is a local of the test and already gone here; this catches the windows it
        // opened, which would otherwise be found by the next test's visibleTopLevels().
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // deleteLater() only posts an event. Sending the deferred deletes now destroys the windows
        // before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_made = 0;
        m_service->m_database->Disconnect();
    }

    // The install key's "Language" alone: the flags, and which probe catalogue answers.
    void language_data()
    {
        QTest::addColumn<QVariant>("stored");   // invalid: no value
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("probe");
        QTest::newRow("missing: English") << QVariant() << 0 << "probe LANG_EN";
        QTest::newRow("0 English") << QVariant(0) << 0 << "probe LANG_EN";
        QTest::newRow("6 Dutch") << QVariant(6) << 6 << "probe LANG_DU";
        // The index stays as stored even though the catalogues fall back: 9 remains 9 while the
        // probe answers LANG_EN and the loaded language is English.
        QTest::newRow("9: English catalogues") << QVariant(9) << 9 << "probe LANG_EN";
    }
    void language()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(QString, probe);
        platform::Settings install(settingskeys::installKey());
        // Removed first so that the row without a value does not read what an earlier run or row
        // left behind.
        install.remove("Language");
        if (stored.isValid())
            install.setValue("Language", stored);
        install.setValue("KVF_Language", 3);   // not what the start-up reads
        setUnreachableDatabase();
        SplashScreenDlg splash;
        QCOMPARE(m_service->storedSettings().m_languageIndex, index);
        QVERIFY(m_service->m_translationsLoaded);
        QCOMPARE(QCoreApplication::translate("KestrovaMain", "Language probe"), probe);
        // translate() returns the source text when no catalogue has it. Only row 6 has a toolkit
        // translation, and row 9, which runs after it, expects the plain text again, so the Dutch
        // catalogue must not stay installed.
        QCOMPARE(QCoreApplication::translate("KvfToolkitProbe", "Toolkit probe"),
                 index == 6 ? QString("probe qt_du") : QString("Toolkit probe"));
        QCOMPARE(m_service->m_loadedLanguage, index == 6 ? LanguageDutch : LanguageEnglish);
        QVERIFY(!splash.isVisible());
    }

    // Complete settings, no server: the main window opens anyway, with one notice over it.
    void unreachableServerOpensMainWindowWithOneNotice()
    {
        setUnreachableDatabase();
        SplashScreenDlg splash;
        QCOMPARE(m_made, 1);
        QWidget *main = splash.mainWindow();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main, ui::mainWindow());
        // Searched among the main window's children: the notice must belong to that window, not
        // merely be open somewhere.
        const QList<MassageBoxDlg *> notices = main->findChildren<MassageBoxDlg *>();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first()->isVisible());
        QVERIFY(notices.first()->isModal());
        QCOMPARE(notices.first()->iconKind(), 1);
        QVERIFY(notices.first()->text().contains("Records Not Stored"));
        QVERIFY(visibleTopLevels<DatabaseConnection>().isEmpty());
        notices.first()->buttons().first()->click();
        // Retried while events run, since the notice need not be destroyed by the time click()
        // returns.
        QTRY_VERIFY(main->findChildren<MassageBoxDlg *>().isEmpty());
        QVERIFY(main->isVisible());
    }

    // Complete settings and a server: connected, the database made, no notice.
    void reachableServerOpensMainWindowSilently()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        // A fresh name, so the database cannot exist beforehand and being connected to it shows
        // that the start-up created it.
        const QString name = uniqueDatabaseName("splash");
        setDatabase(server->host, server->user, server->password, server->port, name);
        m_service->m_database->setTlsOptions({});
        SplashScreenDlg splash;
        QCOMPARE(m_made, 1);
        QVERIFY(splash.mainWindow() && splash.mainWindow()->isVisible());
        QVERIFY(splash.mainWindow()->findChildren<MassageBoxDlg *>().isEmpty());
        // The line before looks for a notice owned by the main window; this one also rules out a
        // visible one with any other parent or none.
        QVERIFY(visibleTopLevels<MassageBoxDlg>().isEmpty());
        QVERIFY(m_service->m_database->isConnected());
        QCOMPARE(m_service->m_database->databaseName(), name);
        // Dropped over a connection of its own, as the service stays connected until cleanup().
        RawConnection raw(*server);
        QVERIFY(raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(name)));
    }

    // Port 0 (everything else set) is incomplete: the connection dialog opens, no main window
    // yet; Skip opens it through the same seam.
    void incompleteSettingsOpenTheConnectionDialog()
    {
        setDatabase("127.0.0.1", "eraser", "secret", 0, "kvf_records");
        SplashScreenDlg splash;
        QCOMPARE(m_made, 0);
        QVERIFY(!splash.mainWindow());
        const QList<DatabaseConnection *> dialogs = visibleTopLevels<DatabaseConnection>();
        QCOMPARE(dialogs.size(), 1);
        // Skip must build the window within the click itself: m_made goes from 0 to 1 with no wait
        // in between.
        dialogs.first()->findChild<QPushButton *>("pushButton_skip")->click();
        QCOMPARE(m_made, 1);
        QVERIFY(ui::mainWindow() && ui::mainWindow()->isVisible());
        QVERIFY(visibleTopLevels<MassageBoxDlg>().isEmpty());
    }
};

QTEST_MAIN(TestSplashScreenDlg)
#include "tst_splashscreendlg.moc"
