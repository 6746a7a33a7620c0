#pragma once
#include <QByteArray>
#include <QString>

// Client of the cloud reporting service: JSON records in an encrypted envelope, posted over
// HTTPS. The envelope is AES-128-CBC (PKCS#7 padding) and Base64; it hides the records from
// casual view only, the transport's protection is TLS with certificate and host-name checks,
// which are always on.
class KestrovaCloudService {
public:
    // The client's configuration: the installation's values (cloud/CloudInstallation.h) and
    // the service object's reporting address (m_cloudApiUrl) as the API base.
    struct Options {
        QString apiBase;
        QByteArray key = QByteArray(16, '\0');
        QByteArray iv = QByteArray(16, '\0');
        QString authUser, authSecret;
        QString caFile;
        int scrambleKey = 0;
        long connectTimeoutSeconds = 20;
        long timeoutSeconds = 120;      // posts; the GET requests take 60 s
    };
    static Options optionsFromSettings();

    // The indented document {"SendLiveData": "<Base64 of the encrypted UTF-8 text>"}, final LF.
    static QString MakeSendLiveData(const QString &json);
    static QString MakeSendLiveData(const QString &json, const Options &options);

    // The same envelope from UTF-8 bytes, as bytes: a large document is not copied to UTF-16.
    static QByteArray MakeSendLiveDataBytes(QByteArray utf8Json, const Options &options);

    // POST of body (JSON) to API base + endpoint. The reply body; "" after a transport error
    // (logged as "curl error:"), "curl initialization failed" when no transfer could be made.
    // Bodies are never logged.
    static QString PostJson(const QString &endpoint, const QString &body);
    static QString PostJson(const QString &endpoint, const QString &body, const Options &options);
    static QString PostJsonBytes(const QString &endpoint, const QByteArray &body, const Options &options);

    // GET of url with authentication by whatever method the server's challenge names; https
    // only, redirects followed (https only, at most 5), 60 s at most. *status is the HTTP
    // status (0 when no answer came). The reply body ("" when nothing came).
    static QString HttpGet(const QString &url, const QString &user, const QString &password, int *status,
                           const Options &options);
    // The API base's reply in lower case ("" when the service cannot be reached).
    static QString Ping();
    static QString Ping(const Options &options);
    // The service's reply to GetLicense for the account, unchanged; the query values are
    // percent-encoded. A reply counts only with *status 200 (see IsLoginAccepted).
    static QString CheckCloudLogin(const QString &userId, const QString &password, int productId,
                                   int *status = nullptr);
    static QString CheckCloudLogin(const QString &userId, const QString &password, int productId,
                                   const Options &options, int *status = nullptr);
    // The account is accepted: HTTP 200 and "Success", "Running" or "running" in the reply.
    static bool IsLoginAccepted(int status, const QString &reply);
    // Two lower-case hex digits per UTF-16 unit: the unit XOR the key byte (units above 255
    // count as 0).
    static QString ScramblePassword(const QString &password);
    static QString ScramblePassword(const QString &password, int keyByte);

    // AES-128-CBC with PKCS#7 padding; Decrypt gives an empty array when the data does not open.
    static QByteArray Encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv);
    static QByteArray Decrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv);
};
