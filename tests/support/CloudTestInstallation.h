#pragma once
#include "platform/Registry.h"

#include <QByteArray>
#include <QString>

// The cloud service's installation values a test uses instead of the shipped ones, seeded
// into the installation key (HKEY_LOCAL_MACHINE, which the program itself may not change).
namespace cloudtest {

struct Installation {
    QString caFile;                                  // "" = the system's authorities only
    QByteArray envelopeKey = "test-envelope-k1";     // 16 characters
    QByteArray envelopeIv = QByteArray(16, '\0');
    QString credentials = QStringLiteral("reporter:s3cret");
    int scrambleKey = 0x5A;
    QString productionDomain, productionApiHost, testDomain, testApiHost;
};

inline QString quoted(const QString &text)
{
    QString t = text;
    t.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + t + u'"';
}

// The values as registry text (for a machine description the program itself reads).
inline QString installationText(const Installation &c)
{
    QString text = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvane\\Kestrova File]\n");
    const auto add = [&text](const char *name, const QString &value) {
        text += u'"' + QLatin1String(name) + QStringLiteral("\"=") + quoted(value) + u'\n';
    };
    add("CloudCAFile", c.caFile);
    add("CloudEnvelopeKey", QString::fromLatin1(c.envelopeKey));
    add("CloudEnvelopeIV", QString::fromLatin1(c.envelopeIv.toHex()));
    add("CloudServiceCredentials", c.credentials);
    add("CloudScrambleKey", QString::number(c.scrambleKey));
    add("CloudProductionDomain", c.productionDomain);
    add("CloudProductionApiHost", c.productionApiHost);
    add("CloudTestDomain", c.testDomain);
    add("CloudTestApiHost", c.testApiHost);
    return text;
}

inline bool seedInstallation(const Installation &c) { return platform::registry::seed(installationText(c)); }

} // namespace cloudtest
