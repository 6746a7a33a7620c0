#include "app/KestrovaFileEraser.h"
#include "app/SettingsLocations.h"
#include "app/StoredSettings.h"
#include "platform/LocalDatabaseServer.h"
#include "platform/Machine.h"
#include "platform/ProtectedData.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

#include <QDebug>
#include <QUrl>

using platform::Hive;
using platform::RegKey;
using platform::RegView;

namespace {
constexpr const char *kCrashDumpKey = "SOFTWARE\\Microsoft\\Windows\\Windows Error Reporting\\LocalDumps\\kvf.exe";
constexpr const char *kPolicySystemKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
constexpr const char *kLinkedConnections = "EnableLinkedConnections";
constexpr const char *kDatabasePassword = "DataBase Password";
constexpr const char *kCloudPassword = "CloudPassword";

// "HKEY_CURRENT_USER\SOFTWARE\..." -> hive and sub-key.
bool splitKeyPath(const QString &full, Hive *hive, QString *subKey)
{
    const qsizetype cut = full.indexOf(u'\\');
    if (cut < 0 || !platform::parseHive(full.left(cut), hive))
        return false;
    *subKey = full.mid(cut + 1);
    return true;
}

// Opens the key when it is missing and can be created; false when it exists or cannot be made.
bool createIfMissing(RegKey *key, Hive hive, const QString &subKey)
{
    RegKey probe;
    if (probe.open(hive, subKey, platform::kKeyRead, RegView::View64) != platform::kErrorFileNotFound)
        return false;
    return key->create(hive, subKey, platform::kKeyAllAccess, RegView::View64) == platform::kErrorSuccess;
}

// Texts of the user key that the first run stores with the current member values, in order.
struct TextValue { const char *name; QString StoredSettings::*member; };
const TextValue kFirstRunTexts[] = {
    {"Erasure Person Department", &StoredSettings::m_erasurePersonDepartment},
    {"Validator Person Name", &StoredSettings::m_validatorPersonName},
    {"Validator Person Department", &StoredSettings::m_validatorPersonDepartment},
    {"Report Header", &StoredSettings::m_reportHeader},
    {"Technician Signature Path", &StoredSettings::m_technicianSignaturePath},
    {"Validator Signature Path", &StoredSettings::m_validatorSignaturePath},
    {"Report Top Logo  Image Path", &StoredSettings::m_reportTopLogoPath},
    {"Report Watermark  Image Path", &StoredSettings::m_reportWatermarkPath},
    {"DataBase Name", &StoredSettings::m_databaseName},
    {"DataBase Host Id", &StoredSettings::m_databaseHost},
    {"DataBase UserName", &StoredSettings::m_databaseUser},
    {kDatabasePassword, &StoredSettings::m_databasePassword},
    {"Cloud URL", &StoredSettings::m_cloudUrl},
    {"CloudUserId", &StoredSettings::m_cloudUserId},
    {kCloudPassword, &StoredSettings::m_cloudPassword},
};

// Texts that LoadSettings and SaveSettings carry between the user key and the members, in order.
const TextValue kSettingTexts[] = {
    {"Cloud URL", &StoredSettings::m_cloudUrl},
    {"CloudUserId", &StoredSettings::m_cloudUserId},
    {kCloudPassword, &StoredSettings::m_cloudPassword},
    {"DataBase Name", &StoredSettings::m_databaseName},
    {"DataBase Host Id", &StoredSettings::m_databaseHost},
    {"DataBase UserName", &StoredSettings::m_databaseUser},
    {kDatabasePassword, &StoredSettings::m_databasePassword},
    {"Erasure Person Name", &StoredSettings::m_erasurePersonName},
    {"Erasure Person Department", &StoredSettings::m_erasurePersonDepartment},
    {"Validator Person Name", &StoredSettings::m_validatorPersonName},
    {"Validator Person Department", &StoredSettings::m_validatorPersonDepartment},
    {"Technician Signature Path", &StoredSettings::m_technicianSignaturePath},
    {"Validator Signature Path", &StoredSettings::m_validatorSignaturePath},
    {"Report Top Logo  Image Path", &StoredSettings::m_reportTopLogoPath},
    {"Report Watermark  Image Path", &StoredSettings::m_reportWatermarkPath},
    {"Report Header", &StoredSettings::m_reportHeader},
};

bool isSecret(const char *name)
{
    return qstrcmp(name, kDatabasePassword) == 0 || qstrcmp(name, kCloudPassword) == 0;
}

// The first-run values in their order; local-machine copies never carry a secret.
void writeFirstRunValues(RegKey &key, const StoredSettings &settings, bool localMachine)
{
    for (const char *name : {"Kestrova File Algorithm", "Kestrova File Verification", "Junk Reminder", "Theme"})
        key.setDword(QString::fromLatin1(name), 0);
    key.setDword(QStringLiteral("Kestrova File EnableLoging"), 1);
    key.setString(QStringLiteral("Log file path"), settings.m_logFolder);
    for (const TextValue &v : kFirstRunTexts) {
        const QString text = settings.*(v.member);
        if (isSecret(v.name))
            key.setString(QString::fromLatin1(v.name), localMachine ? QString() : platform::secrets::protect(text));
        else
            key.setString(QString::fromLatin1(v.name), text);
    }
    key.setDword(QStringLiteral("DataBase Port No"), 1);
    key.setDword(QStringLiteral("CloudDummyId"), 1);
}

// An integer value; booleans stored as text read as 1 and 0.
uint32_t readUInt(const platform::Settings &s, const QString &name, uint32_t absent)
{
    const QVariant v = s.value(name);
    if (!v.isValid())
        return absent;
    const QString text = v.toString().trimmed();
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return 1;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const uint32_t n = v.toUInt(&ok);
    return ok ? n : absent;
}

// A stored secret: protected values are opened, plain ones from earlier versions are taken and
// stored protected at once. A protected value that does not open gives an empty text.
QString readSecret(platform::Settings &s, const QString &name)
{
    const QString stored = s.value(name).toString();
    QString plain;
    bool wasPlain = false;
    if (!platform::secrets::unprotect(stored, &plain, &wasPlain))
        return {};
    if (wasPlain && !plain.isEmpty()) {
        // Replaced only by its protected form; a value that cannot be protected stays.
        const QString protectedText = platform::secrets::protect(plain);
        if (!protectedText.isEmpty())
            s.setValue(name, protectedText);
    }
    return plain;
}

// Stores a secret protected. Never puts an empty text in place of a stored secret that could
// not be protected or opened here (so an unusable key loses no password).
void writeSecret(platform::Settings &s, const QString &name, const QString &plain)
{
    const QString protectedText = platform::secrets::protect(plain);
    if (!plain.isEmpty() && protectedText.isEmpty())
        return;
    if (plain.isEmpty()) {
        const QString stored = s.value(name).toString();
        if (platform::secrets::isProtected(stored) && !platform::secrets::unprotect(stored, nullptr))
            return;
    }
    s.setValue(name, protectedText);
}
} // namespace

void KestrovaFileEraser::EnsureRegistryDefaults()
{
    Hive userHive;
    QString userSubKey;
    if (!splitKeyPath(settingskeys::userKey(), &userHive, &userSubKey))
        return;

    // Crash dumps of the program: small dumps only, so no dump holds the whole memory
    // (and with it the opened passwords).
    RegKey dumps;
    if (createIfMissing(&dumps, Hive::LocalMachine, QString::fromLatin1(kCrashDumpKey))) {
        dumps.setDword(QStringLiteral("DumpCount"), 2);
        dumps.setDword(QStringLiteral("DumpType"), 1);
        dumps.setString(QStringLiteral("DumpFolder"), QString());
    }

    RegKey user;
    if (createIfMissing(&user, userHive, userSubKey))
        writeFirstRunValues(user, storedSettings(), false);

    RegKey machineCopy;
    if (createIfMissing(&machineCopy, Hive::LocalMachine, userSubKey))
        writeFirstRunValues(machineCopy, storedSettings(), true);

    RegKey policy;
    if (policy.open(Hive::LocalMachine, QString::fromLatin1(kPolicySystemKey), platform::kKeyAllAccess, RegView::View64)
        != platform::kErrorSuccess)
        return;
    platform::RegValue value;
    for (uint32_t i = 0; policy.enumValue(i, &value) == platform::kErrorSuccess; ++i) {
        if (value.name == QLatin1String(kLinkedConnections) && value.type == platform::kRegDword
            && value.data.size() == 4 && value.data != QByteArray(4, '\0'))
            return;
    }
    policy.close();
    RegKey writable;
    if (writable.open(Hive::LocalMachine, QString::fromLatin1(kPolicySystemKey), platform::kKeySetValue, RegView::View64)
        == platform::kErrorSuccess)
        writable.setDword(QString::fromLatin1(kLinkedConnections), 1);
}

void KestrovaFileEraser::LoadSettings()
{
    StoredSettings &settings = storedSettings();
    settings.m_systemManufacturer = GetSystemManufacturer();
    platform::Settings s(settingskeys::userKey());
    settings.m_junkReminder = readUInt(s, QStringLiteral("Junk Reminder"), 0) != 0;
    settings.m_legacyTheme = int32_t(readUInt(s, QStringLiteral("Theme"), 0));
    settings.m_loggingEnabled = int32_t(readUInt(s, QStringLiteral("Kestrova File EnableLoging"), 0));
    settings.m_databasePort = int32_t(readUInt(s, QStringLiteral("DataBase Port No"), 1));
    settings.m_cloudDummyId = int32_t(readUInt(s, QStringLiteral("CloudDummyId"), 1));
    settings.m_logFolder = s.value(QStringLiteral("Log file path")).toString();
    for (const TextValue &v : kSettingTexts) {
        const QString name = QString::fromLatin1(v.name);
        settings.*(v.member) = isSecret(v.name) ? readSecret(s, name) : s.value(name).toString();
    }
}

void KestrovaFileEraser::SaveSettings()
{
    StoredSettings &settings = storedSettings();
    platform::Settings s(settingskeys::userKey());
    // The user's own method, verification and theme are kept; only where none was ever
    // stored do the start-up defaults (method 0, total verification, the older theme) go in.
    const struct { const char *name; int32_t *member; int32_t fallback; } chosen[] = {
        {"KVF_Algorithm", &settings.m_algorithmIndex, 0},
        {"KVF_Verification", &settings.m_verificationMode, 2},
        {"KVF_Theme", &settings.m_theme, settings.m_legacyTheme},
    };
    for (const auto &c : chosen) {
        const QString name = QString::fromLatin1(c.name);
        if (!s.contains(name))
            *c.member = c.fallback;
        s.setValue(name, *c.member);
    }
    s.setValue(QStringLiteral("Junk Reminder"), settings.m_junkReminder);
    s.setValue(QStringLiteral("Kestrova File EnableLoging"), settings.m_loggingEnabled);
    s.setValue(QStringLiteral("Log file path"), settings.m_logFolder);
    if (settings.m_cloudDummyId == 0)
        settings.m_cloudDummyId = 1;
    s.setValue(QStringLiteral("CloudDummyId"), settings.m_cloudDummyId);
    for (const TextValue &v : kSettingTexts) {
        const QString text = settings.*(v.member);
        if (isSecret(v.name))
            writeSecret(s, QString::fromLatin1(v.name), text);
        else
            s.setValue(QString::fromLatin1(v.name), text);
    }
    s.setValue(QStringLiteral("Language"), settings.m_languageIndex);
    s.setValue(QStringLiteral("SystemManufacturer"), settings.m_systemManufacturer);
    s.sync();
}

bool KestrovaFileEraser::EnsurePrivateDatabase()
{
    // A machine may turn the private server off (test machines do).
    if (!platform::Machine::current().options().value(QStringLiteral("privateDatabase")).toBool(true))
        return false;
    QString error;
    bool stored = false;
    if (!platform::LocalDatabaseServer::configureUserSettings(settingskeys::userKey(), &error, &stored))
        WriteLog(QStringLiteral("The private database server could not be started: ") + error);
    return stored;
}


bool KestrovaFileEraser::ReloadDatabaseSettings()
{
    StoredSettings &settings = storedSettings();
    EnsurePrivateDatabase();
    LoadSettings();
    if (settings.databaseSettingsComplete())
        return true;
    SaveSettings();
    settings.loadChoices();
    return false;
}
