/*
 * Seals JSON text in an encrypted Base64 envelope and carries requests to the reporting service
 * over libcurl. A sender builds the envelope with MakeSendLiveData or MakeSendLiveDataBytes and
 * then posts it; both forms of PostJson end in PostJsonBytes, while Ping and CheckCloudLogin go
 * through HttpGet. The overloads without an Options argument read the stored configuration anew at
 * each call and pass it on. Apart from libcurl's one-time global set-up no state is kept between
 * calls: a request makes its own handle and blocks its caller until the transfer ends.
 */
#include "cloud/KestrovaCloudService.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "cloud/CloudDiagnostics.h"
#include "cloud/CloudInstallation.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <memory>
#include <mutex>

namespace {

// Must run before curl_easy_init: left to itself, that call would do the global set-up implicitly,
// which two threads must not do at the same moment.
void initialiseCurl()
{
    static std::once_flag once;   // once per process, so requests of two threads may overlap
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may deliver a reply in several pieces, so each is appended. The return value has to
// equal the bytes handed over, or libcurl aborts the transfer with a write error.
size_t collectReply(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// The service credentials (none without a user name) and the reply's collector; the texts
// must outlive the transfer.
void authenticateAndCollect(CURL *c, long methods, const QByteArray &user, const QByteArray &secret, QByteArray *reply)
{
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, methods);
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, secret.constData());
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collectReply);
    // libcurl keeps this pointer as it is, so the caller's array must stay in place until
    // curl_easy_perform has returned.
    curl_easy_setopt(c, CURLOPT_WRITEDATA, reply);
}

// Cuts a reply at its first zero byte: "ok", a zero byte and "xyz" give "ok". A reply without one
// comes back whole.
QByteArray untilNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

// Both directions share this routine, and an empty array is its failure signal. Encrypting never
// gives one on success, since even empty input becomes a 16-byte padding block; decrypting does
// when the sealed text was itself empty.
QByteArray runCipher(bool encrypt, const QByteArray &in, const QByteArray &key, const QByteArray &iv)
{
    // OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter key or IV would be
    // read past its end.
    if (key.size() != 16 || iv.size() != 16)
        return {};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                                  reinterpret_cast<const unsigned char *>(key.constData()),
                                  reinterpret_cast<const unsigned char *>(iv.constData()),
                                  encrypt ? 1 : 0) != 1)
        return {};
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes of input become 32, and
    // 32 become 48, which just fits.
    QByteArray out(in.size() + 16, '\0');
    int n = 0, tail = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    // The update writes whole blocks and the final call the rest behind them, hence o + n.
    // Encrypting 20 bytes gives n = 16 and tail = 16. When decrypting, the final call fails if the
    // length is not a multiple of 16 or the padding is wrong.
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char *>(in.constData()),
                         int(in.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1)
        return {};
    out.resize(n + tail);
    return out;
}
} // namespace

KestrovaCloudService::Options KestrovaCloudService::optionsFromSettings()
{
    // The two time-outs are not set here and keep the defaults of Options.
    Options o;
    o.apiBase = KestrovaFileEraser::getInstance()->storedSettings().m_cloudApiUrl;
    const CloudInstallation c = CloudInstallation::read();
    o.key = c.envelopeKey;
    o.iv = c.envelopeIv;
    o.authUser = c.serviceUser;
    o.authSecret = c.servicePassword;
    o.caFile = c.caFile;
    o.scrambleKey = c.scrambleKey;
    return o;
}

QByteArray KestrovaCloudService::Encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv)
{
    return runCipher(true, plain, key, iv);
}

QByteArray KestrovaCloudService::Decrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv)
{
    return runCipher(false, cipher, key, iv);
}

QString KestrovaCloudService::MakeSendLiveData(const QString &json)
{
    return MakeSendLiveData(json, optionsFromSettings());
}

QString KestrovaCloudService::MakeSendLiveData(const QString &json, const Options &options)
{
    // Key and IV must have 16 bytes each; otherwise Encrypt gives nothing and the envelope carries
    // an empty text. A 20-byte JSON text is 32 bytes sealed and 44 Base64 characters.
    const QByteArray sealed = Encrypt(json.toUtf8(), options.key, options.iv).toBase64();
    QJsonObject root;
    root.insert(QStringLiteral("SendLiveData"), QString::fromLatin1(sealed));
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

QString KestrovaCloudService::PostJson(const QString &endpoint, const QString &body)
{
    return PostJson(endpoint, body, optionsFromSettings());
}

QByteArray KestrovaCloudService::MakeSendLiveDataBytes(QByteArray utf8Json, const Options &options)
{
    QByteArray sealed = Encrypt(utf8Json, options.key, options.iv);
    // Each buffer is dropped as soon as the next form exists, to keep the peak memory of a large
    // document down. QByteArray shares its data, so this frees the input only if the caller moved
    // it in.
    utf8Json = QByteArray();
    QByteArray base64 = sealed.toBase64();
    sealed = QByteArray();
    // The indented form of {"SendLiveData": text}: the Base64 alphabet needs no escaping.
    static const QByteArray head = "{\n    \"SendLiveData\": \"";
    static const QByteArray tail = "\"\n}\n";
    QByteArray body;
    // The exact final size, so the appends below need not grow the buffer.
    body.reserve(head.size() + base64.size() + tail.size());
    body += head;
    body += base64;
    base64 = QByteArray();
    body += tail;
    return body;
}

QString KestrovaCloudService::PostJson(const QString &endpoint, const QString &body, const Options &options)
{
    return PostJsonBytes(endpoint, body.toUtf8(), options);
}

QString KestrovaCloudService::PostJsonBytes(const QString &endpoint, const QByteArray &payload, const Options &options)
{
    initialiseCurl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return QStringLiteral("curl initialization failed");

    // Base and endpoint are joined with nothing between them, so the base must bring its own final
    // slash. The texts are kept in locals because libcurl takes plain C strings.
    const QByteArray url = (options.apiBase + endpoint).toUtf8();
    const QByteArray user = options.authUser.toUtf8();
    const QByteArray secret = options.authSecret.toUtf8();
    const QByteArray caFile = options.caFile.toUtf8();
    QByteArray reply;

    curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Expect:");   // the body goes at once, without a wait
    // libcurl does not copy the header list; this owner frees it when the function ends, after the
    // transfer.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");     // records never travel in clear
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl match the certificate's name against the host; without a CA file
    // below, its default certificate store applies.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // The body is not copied either, so payload must live until the transfer ends. Its size is
    // given explicitly, so libcurl does not have to search for a terminating zero.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, payload.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(payload.size()));
    // Basic alone lets libcurl send the credentials with the first request, so a large body need
    // not wait for a challenge.
    authenticateAndCollect(c, long(CURLAUTH_BASIC), user, secret, &reply);

    const CURLcode rc = curl_easy_perform(c);
    // This catches transport failures only. An HTTP error status still counts as CURLE_OK here, so
    // the caller has to judge the reply by its text.
    if (rc != CURLE_OK) {
        qCWarning(lcCloud).noquote() << "curl error:" << curl_easy_strerror(rc);
        return QString();
    }
    return QString::fromUtf8(untilNul(reply));
}

QString KestrovaCloudService::HttpGet(const QString &url, const QString &user, const QString &password,
                                      int *status, const Options &options)
{
    initialiseCurl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return QString();
    const QByteArray target = url.toUtf8();
    const QByteArray name = user.toUtf8();
    const QByteArray secret = password.toUtf8();
    const QByteArray caFile = options.caFile.toUtf8();
    QByteArray reply;
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, target.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");   // credentials never go in clear
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    // With several methods allowed, libcurl first asks without credentials and answers the
    // server's challenge, at the cost of an extra round trip.
    authenticateAndCollect(c, long(CURLAUTH_ANY), name, secret, &reply);
    const CURLcode rc = curl_easy_perform(c);
    // Stays 0 if no response line arrived. The status is read after a failed transfer too, and
    // whatever part of the body came is returned with it, unlike in PostJsonBytes.
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    if (status)
        *status = int(code);
    if (rc != CURLE_OK)
        qCWarning(lcCloud).noquote() << "curl error:" << curl_easy_strerror(rc);
    return QString::fromUtf8(untilNul(reply));
}

QString KestrovaCloudService::Ping() { return Ping(optionsFromSettings()); }

QString KestrovaCloudService::Ping(const Options &options)
{
    int status = 0;
    return HttpGet(options.apiBase, options.authUser, options.authSecret, &status, options).toLower();
}

QString KestrovaCloudService::CheckCloudLogin(const QString &userId, const QString &password, int productId,
                                              int *status)
{
    return CheckCloudLogin(userId, password, productId, optionsFromSettings(), status);
}

QString KestrovaCloudService::CheckCloudLogin(const QString &userId, const QString &password, int productId,
                                              const Options &options, int *status)
{
    // Every value percent-encoded: a "&", "#" or "+" in the user ID stays part of it.
    const QString query = QStringLiteral("userID=") + QString::fromLatin1(QUrl::toPercentEncoding(userId))
                        + QStringLiteral("&password=")
                        + QString::fromLatin1(QUrl::toPercentEncoding(ScramblePassword(password, options.scrambleKey)))
                        + QStringLiteral("&strProductID=") + QString::number(productId);
    int code = 0;
    const QString reply = HttpGet(options.apiBase + QStringLiteral("GetLicense?") + query, options.authUser,
                                  options.authSecret, &code, options);
    if (status)
        *status = code;
    return reply;
}

bool KestrovaCloudService::IsLoginAccepted(int status, const QString &reply)
{
    // The search is case-sensitive, which is why both spellings of "running" are listed;
    // "Unsuccessful" does not match "Success".
    return status == 200
        && (reply.contains(QLatin1String("Success")) || reply.contains(QLatin1String("Running"))
            || reply.contains(QLatin1String("running")));
}

QString KestrovaCloudService::ScramblePassword(const QString &password)
{
    return ScramblePassword(password, CloudInstallation::read().scrambleKey);
}

QString KestrovaCloudService::ScramblePassword(const QString &password, int keyByte)
{
    static const char digits[] = "0123456789abcdef";
    QString out;
    out.reserve(password.size() * 2);
    for (QChar c : password) {
        // v stays within 0 to 255, so both digit lookups are in range. With key byte 0x0F, "A"
        // (0x41) gives 0x4E and is written "4e"; a unit above 255 gives the key byte itself, "0f".
        const int v = (c.unicode() > 255 ? 0 : c.unicode()) ^ (keyByte & 0xFF);
        out += QChar::fromLatin1(digits[v >> 4]);
        out += QChar::fromLatin1(digits[v & 0xF]);
    }
    return out;
}
