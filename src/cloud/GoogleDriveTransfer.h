#pragma once
// One Drive or token-host request as a libcurl easy transfer (inside the cloud layer only).
#include <QByteArray>
#include <QList>
#include <QString>

#include <curl/curl.h>
#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <functional>

namespace googledrive::transfer {

struct Reply {
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    QByteArray body;
    QString error;          // libcurl's text when the transfer failed
    bool stopped = false;   // given up because a stop was asked for
    bool completed() const { return code == CURLE_OK; }
    bool statusIn(std::initializer_list<long> set) const
    {
        return completed() && std::find(set.begin(), set.end(), status) != set.end();
    }
};

// A request body fed by a read callback, with its length known.
struct Upload {
    curl_off_t size = 0;
    std::function<size_t(char *buffer, size_t room)> read;
    std::function<void(curl_off_t sent)> sent;   // body bytes sent so far (often)
};

struct Request {
    const char *method = "GET";
    QByteArray url;
    QByteArray bearer;               // "" = no Authorization header
    QList<QByteArray> headers;       // after Authorization and Accept
    QByteArray form;                 // a form-encoded POST body
    const Upload *upload = nullptr;  // or a streamed one
    std::function<bool()> stop;      // looked at during the transfer
};

// A handle kept for several requests (the pages of one listing).
class Handle {
public:
    Handle();
    ~Handle();
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    CURL *get() const { return m_handle; }

private:
    CURL *m_handle;
};

// Runs the request on the handle (a handle of its own when null). TLS is always verified, with
// a connect time-out and a low-speed abort; only the method, route and status are logged.
Reply perform(const Request &request, CURL *handle = nullptr);

QByteArray apiUrl(const QByteArray &pathAndQuery);   // "/drive/v3/..." on the API host
QByteArray tokenUrl(const QByteArray &path);          // "/token" on the token host

// JsonCpp's stream reader; false with the reader's text on invalid JSON.
bool parse(const QByteArray &body, Json::Value *out, QString *error = nullptr);
QByteArray member(const Json::Value &object, const char *name);              // "" when absent or not a string
// A decimal string (or number) as bytes; fallback when absent, null, empty or not a number.
int64_t decimal(const Json::Value &object, const char *name, int64_t fallback);
// Sleeps ms, looking at stop meanwhile; false when the wait ended on a stop.
bool pause(int ms, const std::function<bool()> &stop);

// The first "reason" of a Drive error reply ("storageQuotaExceeded", ...).
QByteArray errorReason(const QByteArray &body);

} // namespace googledrive::transfer
