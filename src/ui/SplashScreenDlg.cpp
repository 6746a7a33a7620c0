#include "ui/SplashScreenDlg.h"
#include "ui/LanguageLocale.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "platform/FileSystem.h"
#include "platform/TestEvents.h"
#include "platform/WinPath.h"
#include "ui/DatabaseConnection.h"
#include "ui/DatabaseStart.h"
#include "records/DatabaseManager.h"
#include "ui/MainWindowFactory.h"
#include "ui/MassageBoxDlg.h"
#include "ui/SplashThread.h"
#include "ui/Theme.h"
#include "ui_SplashScreenDlg.h"

#include <QCoreApplication>
#include <QHash>
#include <QMovie>

namespace {
// Translation folder codes by language index; the toolkit catalogue uses the lower-case form.
const char *const kLanguageCodes[] = {"EN", "JA", "FR", "DE", "ES", "IT", "DU"};
// Pair index in the service's translator array by language index (pairs: toolkit, program).
const int kPairIndex[] = {-1, 5, 1, 0, 3, 2, 4};
constexpr int kEnglishTranslator = 13;

// The data of each translator's catalogue, which must outlive its use by the translator.
QHash<const QTranslator *, QByteArray> &catalogueData()
{
    static QHash<const QTranslator *, QByteArray> data;
    return data;
}

// A missing or unreadable file leaves the translator empty.
bool loadCatalogue(QTranslator &translator, const QString &path)
{
    QByteArray data;
    if (!platform::fs::readAll(path, &data))
        data.clear();
    const bool loaded = translator.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size()));
    catalogueData().insert(&translator, data);
    return loaded;
}
} // namespace

SplashScreenDlg::SplashScreenDlg(QWidget *parent) : FramelessDialog(parent), ui(std::make_unique<Ui::SplashScreenDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowOpacity(0.85);
    ::ui::setRoundedShape(this, 30);
    hide();

    testevents::emitEvent(QStringLiteral("start-up"), QString::number(QCoreApplication::applicationPid()));
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    dressForTheme(service->storedSettings().m_theme != 0);
    ui->InIt_Label->setText(tr("Initializing Kestrova File Eraser..."));

    service->storedSettings().loadLanguage();
    installTranslations(service->storedSettings().m_languageIndex);

    connectAndOpenMainWindow();
}

SplashScreenDlg::~SplashScreenDlg()
{
    if (m_movie)
        m_movie->stop();
}

void SplashScreenDlg::dressForTheme(bool dark)
{
    ::theme::apply(this, dark);
    ::theme::applyProgramPalette(dark);
    ui->logo->setPixmap(QPixmap(dark ? QStringLiteral(":/images/Images/ProcessImage/img_Splash DT.png")
                                     : QStringLiteral(":/images/Images/ProcessImage/img_Splash.png")));
}

void SplashScreenDlg::connectAndOpenMainWindow()
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    DatabaseManager *db = service->m_database;
    if (service->storedSettings().databaseSettingsComplete()) {
        // The private server stops with the last program process: when it is the configured
        // server it is started again (its port may change), as on the first start.
        if (service->EnsurePrivateDatabase())
            service->LoadSettings();
        bool stored = false;
        if (db) {
            // Connect fails on a first run, before the database exists; creating it (which
            // needs the connection) tells whether records can be stored.
            const StoredSettings &settings = service->storedSettings();
            db->Connect(settings.m_databaseHost, settings.m_databaseUser, settings.m_databasePassword, settings.m_databasePort);
            stored = db->CreateDatabase(settings.m_databaseName) == 1;
        }
        openMainWindow(stored);
        return;
    }
    // The connection dialog opens the main window when the user connects or skips.
    DatabaseConnection::setMainWindowOpener([] { ::ui::showMainWindow(); });
    ::ui::ConnectDatabaseFromSettings(*service);
    // The settings may have been completed there (the user's private server): then it has
    // connected, and no dialog was shown.
    if (service->storedSettings().databaseSettingsComplete())
        openMainWindow(db && db->isConnected());
}

void SplashScreenDlg::openMainWindow(bool recordsStored)
{
    m_KestrovaMain = ::ui::showMainWindow();
    testevents::emitEvent(recordsStored ? QStringLiteral("records stored") : QStringLiteral("records not stored"));
    if (recordsStored)
        return;
    // Told once: erasures of this run may leave no records and no reports.
    const QString text = tr("<span style='color:%1; font-weight:bold;'>Records Not Stored</span><br>"
                            "The erasure records database cannot be reached. Erasures are not recorded, and no "
                            "reports can be made of them, until it can be reached.")
                             .arg(::theme::headlineColour());
    auto *box = new MassageBoxDlg(tr("Erasure Records"), text, 1, 0, m_KestrovaMain);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void SplashScreenDlg::installTranslations(int languageIndex)
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    service->m_loadedLanguage = interfaceLanguage(languageIndex);
    service->m_translationsLoaded = true;
    ::ui::applyLanguageLocale(languageIndex);

    for (QTranslator &t : service->m_translators)
        QCoreApplication::removeTranslator(&t);
    const QString folder = platform::winpath::join(platform::winpath::toNative(service->m_appDir), QStringLiteral("Translation"));
    for (int i = 0; i < 7; ++i) {
        const QString code = QString::fromLatin1(kLanguageCodes[i]);
        const QString dir = platform::winpath::join(folder, code);
        QTranslator *program = i == 0 ? &service->m_translators[kEnglishTranslator] : &service->m_translators[kPairIndex[i] * 2 + 1];
        loadCatalogue(*program, platform::winpath::join(dir, QStringLiteral("LANG_") + code + QStringLiteral(".qm")));
        if (i != 0)
            loadCatalogue(service->m_translators[kPairIndex[i] * 2],
                          platform::winpath::join(dir, QStringLiteral("qt_") + code.toLower() + QStringLiteral(".qm")));
    }
    // The program catalogue is installed last, so it is searched first.
    if (languageIndex > 0 && languageIndex < 7) {
        const int pair = kPairIndex[languageIndex];
        for (QTranslator *t : {&service->m_translators[pair * 2], &service->m_translators[pair * 2 + 1]})
            if (!t->isEmpty())
                QCoreApplication::installTranslator(t);
    } else if (!service->m_translators[kEnglishTranslator].isEmpty()) {
        QCoreApplication::installTranslator(&service->m_translators[kEnglishTranslator]);
    }
}

void SplashScreenDlg::SplashThreadComplete()
{
    close();
    if (m_KestrovaMain)
        m_KestrovaMain->show();
}

void SplashScreenDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The plain status, as the constructor sets it: one weight in every language.
        ui->InIt_Label->setText(tr("Initializing Kestrova File Eraser..."));
        setFont(QFont(QStringLiteral("Helvetica Neue"), 15));
    }
    FramelessDialog::changeEvent(event);
}
