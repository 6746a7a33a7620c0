#pragma once
#include <QByteArray>
#include <QString>

// Client of the cloud reporting service: JSON records in an encrypted envelope, posted over
// HTTPS. The envelope is AES-128-CBC (PKCS#7 padding) and Base64; it hides the records from
// casual view only, the transport's protection is TLS with certificate and host-name checks,
// which are always on.
class KestrovaCloudService {
public:
    // The client's configuration, read from the user settings at every call:
    //   "CloudEnvelopeKey", "CloudEnvelopeIV"  32 hex digits each (default: all zero)
    //   "CloudAuthUser", "CloudAuthSecret"     basic authentication (secret stored protected;
    //                                          none when the user is empty)
    //   "Cloud CA File"                        extra trusted authorities (PEM), "" = system's
    // The API base is the service object's reporting address (m_cloudApiUrl).
    struct Options {
        QString apiBase;
        QByteArray key = QByteArray(16, '\0');
        QByteArray iv = QByteArray(16, '\0');
        QString authUser, authSecret;
        QString caFile;
        long connectTimeoutSeconds = 20;
        long timeoutSeconds = 120;
    };
    static Options optionsFromSettings();

    // {"SendLiveData":"<Base64 of the encrypted UTF-8 text>"}
    static QString MakeSendLiveData(const QString &json);
    static QString MakeSendLiveData(const QString &json, const Options &options);

    // POST of body (JSON) to API base + endpoint. The reply body; "" after a transport error
    // (logged as "curl error:"), "curl initialization failed" when no transfer could be made.
    // Bodies are never logged.
    static QString PostJson(const QString &endpoint, const QString &body);
    static QString PostJson(const QString &endpoint, const QString &body, const Options &options);

    // AES-128-CBC with PKCS#7 padding; Decrypt gives an empty array when the data does not open.
    static QByteArray Encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv);
    static QByteArray Decrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv);
};
