/*
 * Supplies the Drive client with its hosts and authorities, its timing and clock, the in-memory
 * credentials, and two helpers for libcurl requests. Timing and clock share one lock and the
 * credentials have another, so neither waits for the other. Values are handed out as copies, so a
 * caller keeps what it read even if another thread replaces it.
 */
#include "cloud/GoogleDriveAccess.h"

#include "cloud/CloudInstallation.h"
#include "platform/Settings.h"
#include "platform/ToolProgram.h"

#include <QMutex>

namespace googledrive {

namespace {

QMutex g_timingLock;
Timing g_timing;
std::function<std::chrono::steady_clock::time_point()> g_clock;

QString hostBase(const platform::Settings &key, const char *name, const char *fallback)
{
    const QString host = key.value(QString::fromLatin1(name), QString::fromLatin1(fallback)).toString().trimmed();
    return host.isEmpty() ? QString() : QStringLiteral("https://") + host;
}

} // namespace

Endpoints Endpoints::fromInstallation()
{
    const platform::Settings key(CloudInstallation::keyPath());
    Endpoints e;
    e.apiBase = hostBase(key, "GoogleDriveApiHost", "www.googleapis.com");
    e.tokenBase = hostBase(key, "GoogleTokenHost", "oauth2.googleapis.com");
    e.caFile = CloudInstallation::read().caFile;
    if (e.caFile.isEmpty())
        e.caFile = platform::tool::hostFileInProgramFolder(QStringLiteral("cacert.pem"));
    return e;
}

Timing timing()
{
    QMutexLocker lock(&g_timingLock);
    return g_timing;
}

void setTiming(const Timing &t)
{
    QMutexLocker lock(&g_timingLock);
    g_timing = t;
}

void setClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    QMutexLocker lock(&g_timingLock);
    g_clock = std::move(clock);
}

// The clock is copied under the lock and called after its release: QMutex is not recursive, so a
// clock that itself calls timing() or setClock() would otherwise deadlock.
std::chrono::steady_clock::time_point now()
{
    std::function<std::chrono::steady_clock::time_point()> clock;
    {
        QMutexLocker lock(&g_timingLock);
        clock = g_clock;
    }
    return clock ? clock() : std::chrono::steady_clock::now();
}

} // namespace googledrive

namespace {
QMutex g_credentialsLock;
GoogleDriveCredentials::Values g_credentials;
} // namespace

// All fields are copied under one lock, so they belong together; changes to the copy take effect
// only through set().
GoogleDriveCredentials::Values GoogleDriveCredentials::get()
{
    QMutexLocker lock(&g_credentialsLock);
    return g_credentials;
}

void GoogleDriveCredentials::set(const Values &values)
{
    QMutexLocker lock(&g_credentialsLock);
    g_credentials = values;
}

QByteArray GoogleDriveCredentials::accessToken()
{
    QMutexLocker lock(&g_credentialsLock);
    return g_credentials.accessToken;
}

// Token, time and flag change under one lock, so no reader pairs a new token with an old time. The
// refresh token and client fields stay.
void GoogleDriveCredentials::setAccessToken(const QByteArray &token, std::chrono::steady_clock::time_point when)
{
    QMutexLocker lock(&g_credentialsLock);
    g_credentials.accessToken = token;
    g_credentials.tokenTime = when;
    g_credentials.tokenTimeSet = true;
}

void GoogleDriveCredentials::clear()
{
    QMutexLocker lock(&g_credentialsLock);
    g_credentials = Values();
}

CGoogleDriveAPI::CGoogleDriveAPI(QObject *parent) : QObject(parent) {}
CGoogleDriveAPI::~CGoogleDriveAPI() = default;

// Works byte by byte, so UTF-8 "é" (C3 A9) becomes "%c3%a9"; the reserve covers the worst case of
// three characters a byte.
QByteArray UrlEncode(const QByteArray &text)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Where char is signed, byte C3 would be negative and index outside hex; unsigned, it
        // gives 12 and 3.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_'
            || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// libcurl may deliver one reply in several pieces, hence the append; returning any other count
// would make it abort the transfer.
size_t CurlWriteToString(void *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(static_cast<const char *>(data), qsizetype(size * count));
    return size * count;
}
