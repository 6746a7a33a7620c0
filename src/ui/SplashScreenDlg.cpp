#include "ui/SplashScreenDlg.h"
#include "app/KestrovaFileEraser.h"
#include "app/SettingsLocations.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/WinPath.h"
#include "ui/KestrovaMain.h"
#include "records/DatabaseConnection.h"
#include "records/DatabaseManager.h"

#include <QApplication>
#include <QDebug>
#include <QHash>
#include <QPalette>
#include <QStyleFactory>

namespace {
// Translation folder codes by language index; the toolkit catalogue uses the lower-case form.
const char *const kLanguageCodes[] = {"EN", "JA", "FR", "DE", "ES", "IT", "DU"};
// Pair index in the service's translator array by language index (pairs: toolkit, program).
const int kPairIndex[] = {-1, 5, 1, 0, 3, 2, 4};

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

SplashScreenDlg::SplashScreenDlg(QWidget *parent) : QDialog(parent)
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    service->m_languageIndex = platform::Settings(settingskeys::installKey()).value(QStringLiteral("Language"), 0).toInt();
    applyTheme(service->m_theme);
    installTranslations(service->m_languageIndex);

    const bool complete = !service->m_databaseHost.isEmpty() && !service->m_databaseUser.isEmpty()
                          && !service->m_databasePassword.isEmpty() && service->m_databasePort != 0;
    if (!complete) {
        DatabaseConnection::setMainWindowOpener([] { (new KestrovaMain)->show(); });
        service->ConnectDatabaseFromSettings();
        return;
    }
    if (service->m_database) {
        service->m_database->Connect(service->m_databaseHost, service->m_databaseUser,
                                     service->m_databasePassword, service->m_databasePort);
        service->m_database->CreateDatabase(service->m_databaseName);
    }
    auto *window = new KestrovaMain;
    window->show();
}

void SplashScreenDlg::applyTheme(int theme)
{
    if (theme != 1)
        return;
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x1e, 0x22, 0x2a));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x26, 0x2b, 0x35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x2d, 0x33, 0x3f));
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
}

void SplashScreenDlg::installTranslations(int languageIndex)
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    for (QTranslator &t : service->m_translators)
        QCoreApplication::removeTranslator(&t);
    const QString folder = platform::winpath::join(platform::winpath::toNative(service->m_appDir), QStringLiteral("Translation"));
    for (int i = 0; i < 7; ++i) {
        const QString code = QString::fromLatin1(kLanguageCodes[i]);
        const QString dir = platform::winpath::join(folder, code);
        QTranslator *program = i == 0 ? &service->m_translators[13] : &service->m_translators[kPairIndex[i] * 2 + 1];
        loadCatalogue(*program, platform::winpath::join(dir, QStringLiteral("LANG_") + code + QStringLiteral(".qm")));
        if (i != 0)
            loadCatalogue(service->m_translators[kPairIndex[i] * 2],
                          platform::winpath::join(dir, QStringLiteral("qt_") + code.toLower() + QStringLiteral(".qm")));
    }
    if (languageIndex > 0 && languageIndex < 7) {
        const int pair = kPairIndex[languageIndex];
        for (QTranslator *t : {&service->m_translators[pair * 2], &service->m_translators[pair * 2 + 1]})
            if (!t->isEmpty())
                QCoreApplication::installTranslator(t);
    } else if (!service->m_translators[13].isEmpty()) {
        QCoreApplication::installTranslator(&service->m_translators[13]);
    }
    service->m_languageGerman = languageIndex == 3;
    service->m_languageFrench = languageIndex == 2;
    service->m_languageItalian = languageIndex == 5;
    service->m_languageSpanish = languageIndex == 4;
    service->m_languageJapanese = languageIndex == 1;
    service->m_languageDutch = languageIndex == 6;
    service->m_translationsLoaded = true;
}
