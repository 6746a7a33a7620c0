/*
 * Shows the licence text and turns the user's answer into a stored value and a dialog result. The
 * constructor loads the text once; each button slot writes KVF_AgreeMent and then ends the dialog.
 */
#include "ui/LicenseAgreement.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/ShellFolders.h"
#include "platform/WinPath.h"
#include "ui/Theme.h"
#include "ui_LicenseAgreement.h"


LicenseAgreement::LicenseAgreement(QWidget *parent)
    : FramelessDialog(parent), m_form(std::make_unique<Ui::LicenseAgreement>())
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    theme::apply(this, theme::isDark());
    ui::placeOnPrimaryScreen(this, 52);
    QByteArray text;
    // When the file cannot be read, the dialog still opens, with the text edit as the form left
    // it.
    if (platform::fs::readAll(agreementFile(KestrovaFileEraser::getInstance()->storedSettings().m_languageIndex), &text))
        m_form->AgreementTextEdit->setPlainText(QString::fromUtf8(text));
}

LicenseAgreement::~LicenseAgreement() = default;

QString LicenseAgreement::agreementFile(int languageIndex)
{
    static const char *const names[] = {"Eula.txt",    "Eula_JP.txt", "Eula_FR.txt", "Eula_DE.txt",
                                        "Eula_ES.txt", "Eula_IT.txt", "Eula_DU.txt"};
    // Index 4 gives Eula_ES.txt; -1 or 9 falls back to Eula.txt. The order must match the language
    // indexes used elsewhere.
    const char *name = names[languageIndex >= 1 && languageIndex <= 6 ? languageIndex : 0];
    return platform::winpath::join(platform::winpath::toNative(KestrovaFileEraser::getInstance()->m_appDir),
                                   QString::fromLatin1(name));
}

QString LicenseAgreement::agreementFolder()
{
    return platform::winpath::join(platform::shell::folderPath(platform::Csidl::LocalAppData), QStringLiteral("Kestrova File"));
}

void LicenseAgreement::on_Agree_Btn_clicked()
{
    platform::fs::createDirectories(agreementFolder());
    platform::Settings(settingskeys::userKey()).setValue(QStringLiteral("KVF_AgreeMent"), 1);
    // The answer is stored first, so it is already in place when exec() returns 1 to the caller.
    done(1);
}

void LicenseAgreement::on_Disagree_Btn_clicked()
{
    platform::Settings(settingskeys::userKey()).setValue(QStringLiteral("KVF_AgreeMent"), QStringLiteral("0"));
    done(0);
}
