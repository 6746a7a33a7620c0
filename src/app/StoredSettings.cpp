/*
 * Moves the chosen settings between the members and the registry: the load methods fill members,
 * the store methods set a member and write it at once. Method, verification and theme go to the
 * user key, the language to the install key. The report and cloud setters change members only;
 * SaveSettings writes those values.
 */
#include "app/StoredSettings.h"
#include "app/ErasureMethods.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"

#include <iterator>

namespace {
void storeUserValue(const char *name, int value)
{
    platform::Settings(settingskeys::userKey()).setValue(QLatin1String(name), value);
}

// The texts the report settings write.
constexpr QString StoredSettings::*kReportTexts[] = {
    &StoredSettings::m_erasurePersonName,       &StoredSettings::m_erasurePersonDepartment,
    &StoredSettings::m_validatorPersonName,     &StoredSettings::m_validatorPersonDepartment,
    &StoredSettings::m_reportHeader,            &StoredSettings::m_technicianSignaturePath,
    &StoredSettings::m_validatorSignaturePath,  &StoredSettings::m_reportTopLogoPath,
    &StoredSettings::m_reportWatermarkPath,
};
} // namespace

void StoredSettings::loadChoices()
{
    const platform::Settings user(settingskeys::userKey());
    m_algorithmIndex = user.value(QStringLiteral("KVF_Algorithm"), 0).toInt();
    // Needs the method index read just above, since the stored verification is judged together
    // with it; -1 stands for no stored value.
    m_verificationMode = methods::shownVerification(m_algorithmIndex, user.value(QStringLiteral("KVF_Verification"), -1).toInt());
    m_themeState = user.value(QStringLiteral("KVF_State"), 0).toInt();
    m_theme = user.value(QStringLiteral("KVF_Theme"), 0).toInt();
}

void StoredSettings::loadLanguage()
{
    m_languageIndex = platform::Settings(settingskeys::installKey()).value(QStringLiteral("Language"), 0).toInt();
}

void StoredSettings::storeChoices(int32_t algorithmIndex, int32_t verificationMode, int32_t theme, int32_t languageIndex)
{
    m_algorithmIndex = algorithmIndex;
    m_verificationMode = verificationMode;
    storeUserValue("KVF_Algorithm", m_algorithmIndex);
    storeUserValue("KVF_Verification", m_verificationMode);
    // The theme goes in twice so that its mirror agrees: a choice of 1 stores 1 under both names.
    storeTheme(theme, theme);
    storeLanguage(languageIndex);
}

void StoredSettings::storeTheme(int32_t theme, int32_t themeState)
{
    m_theme = theme;
    m_themeState = themeState;
    storeUserValue("KVF_Theme", m_theme);
    storeUserValue("KVF_State", m_themeState);
}

void StoredSettings::storeLanguage(int32_t languageIndex)
{
    m_languageIndex = languageIndex;
    platform::Settings install(settingskeys::installKey());
    // Both names get the same index, but loadLanguage reads back only "Language".
    install.setValue(QStringLiteral("KVF_Language"), languageIndex);
    install.setValue(QStringLiteral("Language"), languageIndex);
}

// A member outside kReportTexts, such as m_cloudPassword, is silently left unchanged.
void StoredSettings::setReportText(QString StoredSettings::*field, const QString &value)
{
    if (std::find(std::begin(kReportTexts), std::end(kReportTexts), field) != std::end(kReportTexts))
        this->*field = value;
}

void StoredSettings::setCloudAccount(const QString &userId, const QString &password)
{
    m_cloudUserId = userId;
    m_cloudPassword = password;
}
