/*
 * Carries requests over HTTPS through libcurl and gives callers the small tools to read the
 * answers and to wait between tries. perform() turns a Request into libcurl options, blocks until
 * the transfer ends and fills a Reply with the code, status, body and error text. While it runs,
 * callbacks draw the upload's bytes from the Request, report progress and poll its stop function.
 * What a status means is left to the caller, who checks the Reply and then reads its body with
 * parse(), member(), decimal() or errorReason(). pause() takes the same kind of stop function.
 */
#include "cloud/GoogleDriveTransfer.h"

#include "cloud/CloudDiagnostics.h"
#include "cloud/GoogleDriveAccess.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <mutex>
#include <sstream>

namespace googledrive::transfer {

namespace {

// libcurl's global set-up has to come before its first use and must not run twice at once, hence
// the once flag. Both Handle and perform() call this, so either may come first.
void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A result other than 0 makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which
// perform() reports as stopped. libcurl also calls this while no data moves, so a stop is noticed
// in a stalled transfer.
int onProgress(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow)
{
    const Request &r = *static_cast<const Request *>(data);
    if (r.upload && r.upload->sent)
        r.upload->sent(ulnow);
    return r.stop && r.stop() ? 1 : 0;
}

size_t onRead(char *buffer, size_t size, size_t count, void *data)
{
    return static_cast<const Upload *>(data)->read(buffer, size * count);
}

} // namespace

Handle::Handle()
{
    globalInit();
    // May be null on failure; perform() then returns an empty Reply without sending anything.
    m_handle = curl_easy_init();
}

Handle::~Handle()
{
    if (m_handle)
        curl_easy_cleanup(m_handle);
}

QByteArray apiUrl(const QByteArray &pathAndQuery) { return Endpoints::fromInstallation().apiBase.toUtf8() + pathAndQuery; }
QByteArray tokenUrl(const QByteArray &path) { return Endpoints::fromInstallation().tokenBase.toUtf8() + path; }

// Without a handle, one is made for this request and closed on return. The callbacks point into
// request, which is enough because the call blocks until the transfer is over.
Reply perform(const Request &request, CURL *handle)
{
    globalInit();
    Reply reply;
    std::unique_ptr<Handle> own;
    if (!handle) {
        own = std::make_unique<Handle>();
        handle = own->get();
    }
    if (!handle)
        return reply;
    // Clears the options of the handle's previous request but keeps its open connections.
    curl_easy_reset(handle);
    const Timing t = timing();
    const QByteArray caFile = Endpoints::fromInstallation().caFile.toLocal8Bit();
    curl_slist *headers = nullptr;
    if (!request.bearer.isEmpty())
        headers = curl_slist_append(headers, ("Authorization: Bearer " + request.bearer).constData());
    headers = curl_slist_append(headers, "Accept: application/json");
    for (const QByteArray &h : request.headers)
        headers = curl_slist_append(headers, h.constData());
    curl_easy_setopt(handle, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is not followed; its 3xx status goes back to the caller.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, t.connectSeconds);
    // Ends a transfer that stays below one byte per second for lowSpeedSeconds. No limit is set on
    // the total time, so a large upload may take as long as it needs while it moves.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, t.lowSpeedSeconds);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlWriteToString);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply.body);
    // libcurl leaves the progress callback off by default, and without it neither the stop nor the
    // progress reports would work.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &request);
    // An upload takes precedence over a form. With no POSTFIELDS set, libcurl fetches the body
    // through onRead() and announces the size given here.
    if (request.upload) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, &onRead);
        curl_easy_setopt(handle, CURLOPT_READDATA, request.upload);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, request.upload->size);
        curl_easy_setopt(handle, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
    } else if (qstrcmp(request.method, "POST") == 0) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // libcurl does not copy the form, so request.form must stay unchanged until the transfer
        // ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.form.constData());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.form.size()));
    } else if (qstrcmp(request.method, "GET") != 0) {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method);
    }
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    reply.code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
    // The error buffer and the header list end with this call, but a handle passed in lives on, so
    // both are detached from it first.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    reply.stopped = reply.code == CURLE_ABORTED_BY_CALLBACK;
    if (!reply.completed())
        reply.error = QString::fromUtf8(*error ? error : curl_easy_strerror(reply.code));
    // The route and the outcome only: queries carry page tokens, bodies carry tokens.
    const QByteArray route = QUrl::fromEncoded(request.url).path(QUrl::FullyEncoded).toUtf8();
    qCDebug(lcCloud).noquote() << "Google Drive" << request.method << route << "status" << reply.status
                               << (reply.completed() ? QString() : reply.error);
    return reply;
}

bool parse(const QByteArray &body, Json::Value *out, QString *error)
{
    Json::CharReaderBuilder builder;
    std::istringstream in(body.toStdString());
    std::string errors;
    const bool ok = Json::parseFromStream(builder, in, out, &errors);
    if (!ok && error)
        *error = QString::fromStdString(errors).trimmed();
    return ok;
}

// Empty for a missing field, a null or a value that is not a string, so these look the same as an
// empty string. For numbers use decimal().
QByteArray member(const Json::Value &object, const char *name)
{
    if (!object.isObject() || !object.isMember(name) || !object[name].isString())
        return {};
    return QByteArray::fromStdString(object[name].asString());
}

// Takes a JSON number or a string of digits: both 1024 and the string "1024" give 1024. Text that
// is not a number, or one too large for 64 bits, gives the fallback.
int64_t decimal(const Json::Value &object, const char *name, int64_t fallback)
{
    if (!object.isObject() || !object.isMember(name))
        return fallback;
    const Json::Value &v = object[name];
    if (v.isInt64())
        return v.asInt64();
    if (!v.isString())
        return fallback;
    bool ok = false;
    const qlonglong n = QByteArray::fromStdString(v.asString()).trimmed().toLongLong(&ok);
    return ok ? int64_t(n) : fallback;
}

// True means that the whole time passed, false that the stop came. The stop is asked first, so
// even a pause of 0 ms notices it. The sleep goes in steps of at most 20 ms, about 20, 20 and 10
// for a pause of 50.
bool pause(int ms, const std::function<bool()> &stop)
{
    QDeadlineTimer deadline(qMax(0, ms));
    for (;;) {
        if (stop && stop())
            return false;
        if (deadline.hasExpired())
            return true;
        QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 1, 20)));
    }
}

// Prefers the reason of the first entry in the errors list, such as storageQuotaExceeded, and
// falls back to the status text of the error object if there is no such list. Empty when the body
// is not an error in either form.
QByteArray errorReason(const QByteArray &body)
{
    Json::Value root;
    if (!parse(body, &root) || !root.isObject())
        return {};
    const Json::Value &error = root["error"];
    if (!error.isObject())
        return {};
    const Json::Value &errors = error["errors"];
    if (errors.isArray() && !errors.empty())
        return member(errors[0], "reason");
    return member(error, "status");
}

} // namespace googledrive::transfer
