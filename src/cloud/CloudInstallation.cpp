/*
 * Reads the cloud service's installation values into one plain structure, replacing missing or
 * malformed ones on the way, and builds the API addresses. read() does the settings access; the
 * address methods work on the fields it filled or on the host they are given.
 */
#include "cloud/CloudInstallation.h"

#include "app/SettingsLocations.h"
#include "platform/ProtectedData.h"
#include "platform/Settings.h"

namespace {
constexpr const char *kDefaultEnvelopeKey = "r8wq2nhx4kvz7pe1";
constexpr const char *kDefaultCredentials = "QuillMarshHub:Pondfern";
constexpr int kDefaultScrambleKey = 0x5A;
constexpr const char *kDefaultMailSuffix = "@gmail.com";
constexpr const char *kApiPath = "/api/KestrovaFileIn/";

// The fallback stands in for a missing value only; a value stored as "" stays "".
QString text(const platform::Settings &s, const char *name, const QString &fallback = QString())
{
    const QVariant v = s.value(QString::fromLatin1(name));
    return v.isValid() ? v.toString() : fallback;
}
} // namespace

QString CloudInstallation::keyPath() { return QString::fromLatin1(settingskeys::kMachineInstallKey); }

CloudInstallation CloudInstallation::read()
{
    const platform::Settings s(keyPath());
    CloudInstallation c;
    c.envelopeKey = text(s, "CloudEnvelopeKey", QString::fromLatin1(kDefaultEnvelopeKey)).toLatin1();
    // AES-128 takes exactly 16 key bytes, so a key of another length is replaced as a whole.
    if (c.envelopeKey.size() != 16)
        c.envelopeKey = kDefaultEnvelopeKey;
    c.envelopeIv = QByteArray::fromHex(text(s, "CloudEnvelopeIV").toLatin1());
    if (c.envelopeIv.size() != 16)
        c.envelopeIv = QByteArray(16, '\0');
    QString credentials = text(s, "CloudServiceCredentials", QString::fromLatin1(kDefaultCredentials));
    QString plain;
    if (platform::secrets::isProtected(credentials))
        credentials = platform::secrets::unprotect(credentials, &plain) ? plain : QString();
    // Only the first colon separates: "a:b:c" gives user "a" and password "b:c". Protected
    // credentials that cannot be opened leave both empty.
    const qsizetype colon = credentials.indexOf(u':');
    c.serviceUser = colon < 0 ? credentials : credentials.left(colon);
    c.servicePassword = colon < 0 ? QString() : credentials.mid(colon + 1);
    c.caFile = text(s, "CloudCAFile");
    bool ok = false;
    // Base 0 also takes "0x1F" (31). The mask keeps one byte, so 300 becomes 44.
    const int key = text(s, "CloudScrambleKey").toInt(&ok, 0);
    c.scrambleKey = (ok ? key : kDefaultScrambleKey) & 0xFF;
    c.productionDomain = text(s, "CloudProductionDomain");
    c.productionApiHost = text(s, "CloudProductionApiHost");
    c.testDomain = text(s, "CloudTestDomain");
    c.testApiHost = text(s, "CloudTestApiHost");
    c.mailSuffix = text(s, "GoogleMailSuffix", QString::fromLatin1(kDefaultMailSuffix));
    return c;
}

QString CloudInstallation::apiBaseOf(const QString &host)
{
    return host.isEmpty() ? QString() : QStringLiteral("https://") + host + QString::fromLatin1(kApiPath);
}

// The checks for an empty setting keep an empty login domain from matching a domain that was not
// configured.
QString CloudInstallation::apiBaseForDomain(const QString &domain) const
{
    if (!productionDomain.isEmpty() && domain == productionDomain)
        return productionApiBase();
    if (!testDomain.isEmpty() && domain == testDomain)
        return testApiBase();
    return QString();
}
