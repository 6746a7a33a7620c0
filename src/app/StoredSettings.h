#pragma once
#include <QString>
#include <cstdint>

// The values the program keeps in the user settings and install keys, and the installation's
// cloud values (KestrovaFileEraser::storedSettings()). Written by the settings store
// (EnsureRegistryDefaults, LoadSettings, SaveSettings, ReloadDatabaseSettings) and the service's
// start-up; every other writer (the Settings window, the report settings, the start-up dialog,
// the cloud login) goes through the setters below, which also store what the Settings window
// chooses. Read on the GUI thread (the process log reads the language index from any thread);
// an erasure process reads its own copy (its context).
struct StoredSettings {
    // ---- chosen in the Settings window ----
    int32_t m_languageIndex = 0;      // install key "Language": 0 English ... 6 Dutch
    int32_t m_theme = 0;              // "KVF_Theme": 1 dark
    int32_t m_themeState = 0;         // "KVF_State", the theme's mirror
    int32_t m_algorithmIndex = 0;     // "KVF_Algorithm"
    int32_t m_verificationMode = 0;   // "KVF_Verification"

    // ---- the reports' persons, header and pictures (the report settings) ----
    QString m_erasurePersonName;
    QString m_erasurePersonDepartment;
    QString m_validatorPersonName;
    QString m_validatorPersonDepartment;
    QString m_reportHeader;
    QString m_technicianSignaturePath;
    QString m_validatorSignaturePath;
    QString m_reportTopLogoPath;          // "Report Top Logo  Image Path"
    QString m_reportWatermarkPath;        // "Report Watermark  Image Path"

    // ---- the database server ----
    QString m_databaseName;
    QString m_databaseHost;
    QString m_databaseUser;
    QString m_databasePassword;           // stored protected
    int32_t m_databasePort = 0;           // "DataBase Port No"

    // True when the host, the user, the password and the port are set.
    bool databaseSettingsComplete() const
    {
        return !m_databaseHost.isEmpty() && !m_databaseUser.isEmpty() && !m_databasePassword.isEmpty() && m_databasePort != 0;
    }

    // ---- the cloud reporting service ----
    QString m_cloudUrl;                   // "Cloud URL", the reporting service's domain
    QString m_cloudUserId;
    QString m_cloudPassword;              // stored protected
    // The reporting service's API base: chosen at start-up from the installation's domains for
    // the stored domain, or by the cloud login; "" when none is configured.
    QString m_cloudApiUrl;
    int32_t m_scrambleKey = 0;            // the installation's "CloudScrambleKey" (one byte)

    // ---- log and carried values ----
    QString m_logFolder;                  // "Log file path"
    int32_t m_loggingEnabled = 0;         // "Kestrova File EnableLoging"
    int32_t m_legacyTheme = 0;            // "Theme", the source of "KVF_Theme" where none is stored
    bool m_junkReminder = false;
    int32_t m_cloudDummyId = 0;
    QString m_systemManufacturer;         // saved as "SystemManufacturer"

    // The Settings window's values of the user settings key (method, verification, theme and
    // its mirror), as the start-up and the database connection's settings step take them.
    void loadChoices();
    // The install key's "Language" (0 when absent), as the start-up takes it.
    void loadLanguage();

    // ---- writers outside the settings store ----
    // The Settings window's OK: method, verification, theme (with its mirror) and language,
    // kept and stored.
    void storeChoices(int32_t algorithmIndex, int32_t verificationMode, int32_t theme, int32_t languageIndex);
    // The Settings window's theme: kept and stored ("KVF_Theme", "KVF_State").
    void storeTheme(int32_t theme, int32_t themeState);
    // The theme the windows show now, not stored.
    void setTheme(int32_t theme) { m_theme = theme; }
    void setThemeState(int32_t themeState) { m_themeState = themeState; }
    // A confirmed language: kept and stored in the install key ("Language", "KVF_Language").
    void storeLanguage(int32_t languageIndex);
    // The report settings: one of the texts above (a person, the header or a picture's path).
    void setReportText(QString StoredSettings::*field, const QString &value);
    // The cloud login: the account, the service's domain and its API base.
    void setCloudAccount(const QString &userId, const QString &password);
    void setCloudUrl(const QString &domain) { m_cloudUrl = domain; }
    void setCloudApiUrl(const QString &apiBase) { m_cloudApiUrl = apiBase; }
};
