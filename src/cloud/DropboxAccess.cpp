/*
 * Signs in to Dropbox through the user's browser, then lists and deletes files over its HTTP
 * interface. signIn() listens on a loopback port, sends the browser to the authorization page,
 * waits in a local event loop for the redirect, and trades the code for a refresh token and that
 * one for an access token. The account, listing and deletion calls need this access token and go
 * through the blocking post(); without it they report an empty or failed result. revoke(), which
 * the destructor also runs, ends the session.
 */
#include "cloud/DropboxAccess.h"

#include "cloud/CloudDiagnostics.h"
#include "cloud/CloudInstallation.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <curl/curl.h>

#include <mutex>

namespace dropbox {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
// 52 letters, 10 digits and 4 signs; the array itself is one longer because of its closing zero.
constexpr int kAlphabetSize = 66;
constexpr int kBatchSize = 1000;
constexpr long kConnectSeconds = 20;
constexpr long kTransferSeconds = 120;

const QByteArray kPage = "<html><body><h2 style='color: #4CAF50;'>Authentication Successful!</h2>"
                         "<p>You can close this tab and return to the app now.</p></body></html>";

// Guards g_opener, which may be replaced while another thread signs in.
QMutex g_openerLock;
UrlOpener g_opener;

bool openInBrowser(const QString &url)
{
    // The opener is copied under the lock and called outside it, so a slow opener blocks nobody
    // and one that calls setUrlOpener() does not deadlock.
    UrlOpener opener;
    {
        QMutexLocker lock(&g_openerLock);
        opener = g_opener;
    }
    return opener ? opener(url) : platform::desktop::openUrl(QUrl(url));
}

// The base ends with "/", so the paths given to post() start without one. An empty host stays
// empty, which signIn() and post() take as not configured.
QString hostBase(const QString &host) { return host.isEmpty() ? QString() : QStringLiteral("https://%1/").arg(host); }

// Called by curl for each piece of the body, possibly many times. Returning anything but the full
// byte count would make curl abort the transfer.
size_t collect(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// The length is that of the body in bytes, and the blank line ends the head, so the browser knows
// where the page stops.
QByteArray httpAnswer(int status, const QByteArray &reason, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray form(const QList<QPair<QString, QString>> &items)
{
    QByteArray out;
    for (const auto &[key, value] : items) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QByteArray json(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

} // namespace

// The Dropbox values come from the same installation key as the cloud service's, and the
// authorities file is shared with it. The app key has no default, and signIn() refuses to start
// without one.
Endpoints Endpoints::fromInstallation()
{
    const platform::Settings key(CloudInstallation::keyPath());
    Endpoints e;
    e.appKey = key.value(QStringLiteral("DropboxAppKey")).toString().trimmed();
    e.authBase = hostBase(key.value(QStringLiteral("DropboxAuthHost"), QStringLiteral("www.dropbox.com")).toString().trimmed());
    e.apiBase = hostBase(key.value(QStringLiteral("DropboxApiHost"), QStringLiteral("api.dropboxapi.com")).toString().trimmed());
    e.caFile = CloudInstallation::read().caFile;
    bool ok = false;
    const int port = key.value(QStringLiteral("DropboxLoopbackPort"), 8080).toInt(&ok);
    // A port that is no number or lies outside 1 to 65535, such as 70000, falls back to 8080.
    e.loopbackPort = ok && port > 0 && port < 65536 ? port : 8080;
    return e;
}

void setUrlOpener(UrlOpener opener)
{
    QMutexLocker lock(&g_openerLock);
    g_opener = std::move(opener);
}

// Makes 64 random characters from the system's generator, within the 43 to 128 that PKCE allows.
QString makeVerifier()
{
    QString verifier;
    QRandomGenerator *random = QRandomGenerator::system();
    while (verifier.size() < 64) {
        // Seven bits give 0 to 127, and values from 66 up are thrown away. Taking a remainder
        // instead would make the first characters of the alphabet more likely than the rest.
        const quint64 value = random->generate64() & 0x7f;
        if (value < quint64(kAlphabetSize))
            verifier += QLatin1Char(kAlphabet[value]);
    }
    return verifier;
}

// The S256 challenge of PKCE: the SHA-256 digest in URL-safe base64. Its 32 bytes make 43
// characters once the padding is left off, as the standard demands.
QString makeChallenge(const QString &verifier)
{
    const QByteArray digest = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// One answer of the service. object() is empty when the body is not a JSON object, so callers can
// look up members without checking first.
struct Session::Reply {
    bool ok = false;      // a status below 400 over a verified connection
    long status = 0;
    QByteArray body;
    QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
};

Session::Session(Endpoints endpoints) : m_endpoints(std::move(endpoints)) {}

// Destroying a session that still has an access token sends a request and may block until that has
// finished or timed out.
Session::~Session() { revoke(); }

// The authorization request and the code exchange must name the same address, and signIn() listens
// on the port given here.
QString Session::redirectUri() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_endpoints.loopbackPort); }

// Sends one POST to the API host and waits for the answer. With bearer set, the access token goes
// along in a header. A missing API host or a failed curl start returns the default reply, with ok
// false and status 0.
Session::Reply Session::post(const QString &path, const QByteArray &contentType, const QByteArray &body, bool bearer)
{
    static std::once_flag once;
    // The global start-up of curl must run once before its handles are used, also when several
    // threads arrive here together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Reply reply;
    if (m_endpoints.apiBase.isEmpty())
        return reply;
    CURL *c = curl_easy_init();
    if (!c)
        return reply;
    const QByteArray url = (m_endpoints.apiBase + path).toUtf8();
    curl_slist *headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).constData());
    if (bearer)
        headers = curl_slist_append(headers, ("Authorization: Bearer " + m_accessToken.toUtf8()).constData());
    const QByteArray caFile = m_endpoints.caFile.toLocal8Bit();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are not followed, so the code or token in a request is not carried on to another
    // host.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    // Keeps curl from using signals for its timeouts, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // curl keeps only the pointer to the body, so the body has to live until the transfer is over.
    // The size is given separately, so curl does not look for a closing zero.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply.body);
    const CURLcode result = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);
    reply.ok = result == CURLE_OK && reply.status > 0 && reply.status < 400;
    // Only the endpoint and the outcome: bodies carry tokens and the account's paths.
    qCDebug(lcCloud).noquote() << "Dropbox" << path << "status" << reply.status << (reply.ok ? "ok" : "failed");
    return reply;
}

// Runs the whole sign-in and returns true once an access token is held; otherwise m_error says
// which step failed. The calling thread runs a nested event loop meanwhile, so its other events
// are still handled while the browser is open.
bool Session::signIn(int timeoutMs, const std::function<bool()> &stopRequested)
{
    m_error.clear();
    if (m_endpoints.appKey.isEmpty() || m_endpoints.authBase.isEmpty()) {
        m_error = QStringLiteral("no Dropbox app key is configured");
        return false;
    }
    // Listening starts before the browser opens, so the redirect finds the port ready. LocalHost
    // keeps other machines from connecting.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(m_endpoints.loopbackPort))) {
        m_error = QStringLiteral("the sign-in's local port %1 is in use").arg(m_endpoints.loopbackPort);
        return false;
    }
    // The verifier stays here until the code exchange and only its challenge goes through the
    // browser; a code picked up by another program is useless without it. The state is a separate
    // random text that ties the redirect to this sign-in.
    const QString verifier = makeVerifier();
    const QString state = makeVerifier().left(32);
    const QString redirect = redirectUri();
    // Offline access is what makes Dropbox hand out a refresh token, which the code exchange below
    // insists on. One arg() call fills all four places, so a percent sign inside a value is not
    // taken for another place.
    const QString url = m_endpoints.authBase +
                        QStringLiteral("oauth2/authorize?client_id=%1&token_access_type=offline&response_type=code"
                                       "&redirect_uri=%2&code_challenge=%3&code_challenge_method=S256"
                                       "&scope=files.content.write+files.content.read+account_info.read"
                                       "&force_reauthentication=true&state=%4")
                            .arg(m_endpoints.appKey, redirect, makeChallenge(verifier), state);

    QEventLoop loop;
    QString code;
    bool answered = false;
    // Only "GET /?…" with this sign-in's state ends the wait; anything else (a favicon, another
    // program's request) gets 404 and the wait goes on.
    QObject::connect(&server, &QTcpServer::newConnection, &loop, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, &loop, [&, socket] {
                // A request may arrive in several pieces, so what was read so far is kept as a
                // property of its socket.
                QByteArray head = socket->property("head").toByteArray() + socket->readAll();
                socket->setProperty("head", head);
                const qsizetype end = head.indexOf("\r\n\r\n");
                // Waits for the blank line that ends the head. From 16384 bytes on the request is
                // judged as it is, so an endless head cannot grow without limit.
                if (end < 0 && head.size() < 16384)
                    return;
                // "GET /?code=x&state=y HTTP/1.1" splits into three parts, the second being the
                // target. value() gives an empty text for a missing part, so a malformed line
                // simply fails the test below.
                const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
                const QUrl target(QStringLiteral("http://127.0.0.1") + QString::fromUtf8(line.value(1)));
                const QUrlQuery query(target.query());
                const bool expected = line.value(0) == "GET" && line.size() == 3 && target.path() == u"/"
                                      && !state.isEmpty() && query.queryItemValue(QStringLiteral("state")) == state;
                if (!expected) {
                    socket->write(httpAnswer(404, "Not Found", QByteArray()));
                } else {
                    // Fully decoded, because form() encodes the code again: a "%2F" left in it
                    // would be sent as "%252F".
                    code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
                    answered = true;
                    socket->write(httpAnswer(200, "OK", kPage));
                }
                socket->flush();
                socket->disconnectFromHost();
                if (answered)
                    loop.quit();
            });
        }
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer stopCheck;
    // Looks for a stop request every 100 ms, since the event loop itself does not know of it.
    QObject::connect(&stopCheck, &QTimer::timeout, &loop, [&] {
        if (stopRequested && stopRequested())
            loop.quit();
    });
    if (!openInBrowser(url)) {
        m_error = QStringLiteral("the browser could not be opened");
        return false;
    }
    // The time allowed starts only after the browser was opened.
    timeout.start(timeoutMs);
    stopCheck.start(100);
    loop.exec();
    server.close();
    // The loop ends on an answer, the timeout or a stop; answered tells the first from the other
    // two.
    if (!answered) {
        m_error = stopRequested && stopRequested() ? QStringLiteral("stopped") : QStringLiteral("no sign-in within the time allowed");
        return false;
    }
    // A redirect with the right state but no code means that the authorization was not granted.
    if (code.isEmpty()) {
        m_error = QStringLiteral("the sign-in was refused");
        return false;
    }
    // Proves with the verifier that this program began the sign-in. Only the refresh token is
    // taken from the answer.
    const Reply exchanged = post(QStringLiteral("oauth2/token"), "application/x-www-form-urlencoded",
                                 form({{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                       {QStringLiteral("code"), code},
                                       {QStringLiteral("client_id"), m_endpoints.appKey},
                                       {QStringLiteral("code_verifier"), verifier},
                                       {QStringLiteral("redirect_uri"), redirect}}),
                                 false);
    m_refreshToken = exchanged.ok ? exchanged.object().value(QStringLiteral("refresh_token")).toString() : QString();
    if (m_refreshToken.isEmpty()) {
        m_error = QStringLiteral("the sign-in code was not accepted");
        return false;
    }
    // Trades the refresh token for the access token that the later calls send.
    const Reply refreshed = post(QStringLiteral("oauth2/token"), "application/x-www-form-urlencoded",
                                 form({{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                                       {QStringLiteral("refresh_token"), m_refreshToken},
                                       {QStringLiteral("client_id"), m_endpoints.appKey}}),
                                 false);
    m_accessToken = refreshed.ok ? refreshed.object().value(QStringLiteral("access_token")).toString() : QString();
    if (m_accessToken.isEmpty()) {
        m_error = QStringLiteral("no access token was given");
        // Forgets the refresh token, so a failed sign-in leaves no half-open session.
        revoke();
        return false;
    }
    return true;
}

QString Session::accountEmail()
{
    if (m_accessToken.isEmpty())
        return {};
    const Reply r = post(QStringLiteral("2/users/get_current_account"), "application/json", "{}", true);
    return r.ok ? r.object().value(QStringLiteral("email")).toString() : QString();
}

// Collects the display paths of the top-level entries, page by page. The list is cleared first and
// is complete only when the result is true; a later page that fails leaves the earlier ones in it.
bool Session::listRoot(QStringList *paths)
{
    paths->clear();
    if (m_accessToken.isEmpty())
        return false;
    Reply r = post(QStringLiteral("2/files/list_folder"), "application/json",
                   json({{QStringLiteral("path"), QString()}, {QStringLiteral("recursive"), false},
                         {QStringLiteral("include_deleted"), false}}),
                   true);
    for (;;) {
        const QJsonObject page = r.object();
        // A good status with a body that is not a JSON object counts as a failure, not as an empty
        // folder.
        if (!r.ok || page.isEmpty())
            return false;
        for (const QJsonValue &entry : page.value(QStringLiteral("entries")).toArray()) {
            const QString path = entry.toObject().value(QStringLiteral("path_display")).toString();
            if (!path.isEmpty())
                paths->append(path);
        }
        const QString cursor = page.value(QStringLiteral("cursor")).toString();
        if (!page.value(QStringLiteral("has_more")).toBool())
            return true;
        if (cursor.isEmpty())
            return false;   // more was announced but cannot be asked for
        // The cursor marks where the last page ended, so the next answer continues from there.
        r = post(QStringLiteral("2/files/list_folder/continue"), "application/json",
                 json({{QStringLiteral("cursor"), cursor}}), true);
    }
}

bool Session::deleteOne(const QString &path)
{
    return post(QStringLiteral("2/files/delete_v2"), "application/json", json({{QStringLiteral("path"), path}}), true).ok;
}

// Deletes in batches and retries one by one what a batch did not delete. Each path ends up either
// counted in deleted or listed in failed, also after a stop. The call blocks its thread, sleeping
// pollMs between questions about a running job.
Session::Deletion Session::deletePaths(const QStringList &paths, const std::function<bool()> &stopRequested, int pollMs)
{
    Deletion d;
    const auto stop = [&] { return stopRequested && stopRequested(); };
    if (m_accessToken.isEmpty()) {
        d.failed = paths;
        return d;
    }
    // 2500 paths make batches of 1000, 1000 and 500; mid() shortens the last one.
    for (qsizetype offset = 0; offset < paths.size(); offset += kBatchSize) {
        const QStringList batch = paths.mid(offset, kBatchSize);
        if (stop()) {
            d.stopped = true;
            // Nothing of this batch was sent yet, so everything from offset on is listed as
            // failed.
            d.failed += paths.mid(offset);
            return d;
        }
        QJsonArray entries;
        for (const QString &p : batch)
            entries.append(QJsonObject{{QStringLiteral("path"), p}});
        Reply r = post(QStringLiteral("2/files/delete_batch"), "application/json",
                       json({{QStringLiteral("entries"), entries}}), true);
        QJsonObject result = r.object();
        // The batch may run as a job: followed until it says it is done.
        while (r.ok && result.value(QStringLiteral(".tag")).toString() == u"async_job_id") {
            const QString job = result.value(QStringLiteral("async_job_id")).toString();
            // Leaving here keeps the job's tag, which is not "complete", so the whole batch moves
            // on to the single deletions. These ask for a stop before each path.
            if (job.isEmpty() || stop())
                break;
            QThread::msleep(ulong(pollMs));
            r = post(QStringLiteral("2/files/delete_batch/check"), "application/json",
                     json({{QStringLiteral("async_job_id"), job}}), true);
            result = r.object();
            if (r.ok && result.value(QStringLiteral(".tag")).toString() == u"in_progress")
                result = QJsonObject{{QStringLiteral(".tag"), QStringLiteral("async_job_id")}, {QStringLiteral("async_job_id"), job}};
        }
        QStringList retry;
        if (r.ok && result.value(QStringLiteral(".tag")).toString() == u"complete") {
            const QJsonArray outcomes = result.value(QStringLiteral("entries")).toArray();
            // Outcomes belong to the paths by position. Where the answer has fewer entries than
            // the batch, at() gives an undefined value whose tag is empty, and the path is tried
            // again.
            for (qsizetype i = 0; i < batch.size(); ++i) {
                if (outcomes.at(i).toObject().value(QStringLiteral(".tag")).toString() == u"success")
                    ++d.deleted;
                else
                    retry << batch.at(i);
            }
        } else {
            retry = batch;   // the batch failed as a whole (or its job did): one by one
        }
        for (qsizetype i = 0; i < retry.size(); ++i) {
            if (stop()) {
                d.stopped = true;
                // Paths not yet tried, from the rest of this batch and from the later batches, are
                // all listed as failed. With a stop at i = 2 of 5 retries, three of them are added
                // before the later batches.
                d.failed += retry.mid(i);
                d.failed += paths.mid(offset + batch.size());
                return d;
            }
            if (deleteOne(retry.at(i)))
                ++d.deleted;
            else
                d.failed << retry.at(i);
        }
    }
    return d;
}

// Returns true when there was nothing to revoke or the service accepted. The request comes before
// the clearing because post() needs the access token for its header.
bool Session::revoke()
{
    if (m_accessToken.isEmpty() && m_refreshToken.isEmpty())
        return true;
    bool ok = true;
    if (!m_accessToken.isEmpty())
        ok = post(QStringLiteral("2/auth/token/revoke"), "application/json", "null", true).ok;
    // Both tokens are forgotten even when the request failed, so a second call, such as the
    // destructor's, sends nothing.
    m_accessToken.clear();
    m_refreshToken.clear();
    return ok;
}

} // namespace dropbox
