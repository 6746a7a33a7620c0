#pragma once
#include <QByteArray>
#include <QString>

// The values of the cloud reporting service that belong to the installation, not to the user:
// read from the installation key at every call, with the shipped values as defaults.
//   "CloudEnvelopeKey"        16 characters, the AES-128 key of the record envelope
//   "CloudEnvelopeIV"         32 hex digits (default: 16 zero bytes, what the service expects)
//   "CloudServiceCredentials" "user:password" of the service's basic authentication; stored
//                             plain or protected ("KVFP1:")
//   "CloudCAFile"             trusted authorities (PEM) of the service; "" = the system's
//   "CloudScrambleKey"        the password scramble's key byte (0..255)
//   "CloudProductionDomain", "CloudProductionApiHost", "CloudTestDomain", "CloudTestApiHost"
//   "GoogleMailSuffix"        "@" and the domain that marks a Google account in a label
struct CloudInstallation {
    QByteArray envelopeKey;
    QByteArray envelopeIv;
    QString serviceUser, servicePassword;
    QString caFile;
    int scrambleKey = 0;
    QString productionDomain, productionApiHost, testDomain, testApiHost;
    QString mailSuffix;

    static QString keyPath();              // the HKEY_LOCAL_MACHINE installation key
    static CloudInstallation read();

    // "https://<host>/api/KestrovaFileIn/"; "" when no host is configured.
    static QString apiBaseOf(const QString &host);
    QString productionApiBase() const { return apiBaseOf(productionApiHost); }
    QString testApiBase() const { return apiBaseOf(testApiHost); }
    // The API base a login domain selects (exact comparison); "" for neither domain.
    QString apiBaseForDomain(const QString &domain) const;
};
