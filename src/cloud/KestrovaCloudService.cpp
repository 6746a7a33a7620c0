#include "cloud/KestrovaCloudService.h"

#include "app/KestrovaFileEraser.h"
#include "app/SettingsLocations.h"
#include "cloud/CloudDiagnostics.h"
#include "platform/ProtectedData.h"
#include "platform/Settings.h"

#include <curl/curl.h>
#include <json/value.h>
#include <json/writer.h>
#include <openssl/evp.h>

#include <memory>
#include <mutex>

namespace {

QByteArray hexSetting(const platform::Settings &s, const char *name)
{
    const QByteArray bytes = QByteArray::fromHex(s.value(QString::fromLatin1(name)).toString().toLatin1());
    return bytes.size() == 16 ? bytes : QByteArray(16, '\0');
}

size_t collectReply(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

QByteArray runCipher(bool encrypt, const QByteArray &in, const QByteArray &key, const QByteArray &iv)
{
    if (key.size() != 16 || iv.size() != 16)
        return {};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                                  reinterpret_cast<const unsigned char *>(key.constData()),
                                  reinterpret_cast<const unsigned char *>(iv.constData()),
                                  encrypt ? 1 : 0) != 1)
        return {};
    QByteArray out(in.size() + 16, '\0');
    int n = 0, tail = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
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
    Options o;
    o.apiBase = KestrovaFileEraser::getInstance()->m_cloudApiUrl;
    platform::Settings s(settingskeys::userKey());
    o.key = hexSetting(s, "CloudEnvelopeKey");
    o.iv = hexSetting(s, "CloudEnvelopeIV");
    o.authUser = s.value(QStringLiteral("CloudAuthUser")).toString();
    QString secret;
    if (platform::secrets::unprotect(s.value(QStringLiteral("CloudAuthSecret")).toString(), &secret))
        o.authSecret = secret;
    o.caFile = s.value(QStringLiteral("Cloud CA File")).toString();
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
    const QByteArray sealed = Encrypt(json.toUtf8(), options.key, options.iv).toBase64();
    Json::Value root(Json::objectValue);
    root["SendLiveData"] = sealed.toStdString();
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return QString::fromStdString(Json::writeString(builder, root));
}

QString KestrovaCloudService::PostJson(const QString &endpoint, const QString &body)
{
    return PostJson(endpoint, body, optionsFromSettings());
}

QString KestrovaCloudService::PostJson(const QString &endpoint, const QString &body, const Options &options)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return QStringLiteral("curl initialization failed");

    const QByteArray url = (options.apiBase + endpoint).toUtf8();
    const QByteArray payload = body.toUtf8();
    const QByteArray user = options.authUser.toUtf8();
    const QByteArray secret = options.authSecret.toUtf8();
    const QByteArray caFile = options.caFile.toUtf8();
    QByteArray reply;

    curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Expect:");   // the body goes at once, without a wait
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");     // records never travel in clear
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, payload.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(payload.size()));
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, secret.constData());
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collectReply);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);

    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        qCWarning(lcCloud).noquote() << "curl error:" << curl_easy_strerror(rc);
        return QString();
    }
    return QString::fromUtf8(reply);
}
