// The routed HTTPS peer the cloud and update tests speak to: what each route answers and how
// the connection behaves, seen by a real client that trusts only the peer's certificate.
#include "HttpsTestPeer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTest>

namespace {

// Drives a locally started TLS peer with Qt's own network client and checks what comes back on the
// wire. The tests that use post() first program m_peer with routes, queues or a handler; post()
// then blocks in a local event loop and hands the outcome back as a Got, and the peer's own
// request log can be compared afterwards. init() resets the shared peer before each test function,
// since queued replies and request counts would otherwise carry over. The certificate test builds
// its request by hand against a second peer.
struct Got {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Stays 0 when no HTTP status arrived, because an invalid attribute converts to 0.
    int status = 0;
    // Holds whatever arrived before an error, so a cut connection can leave a partial body here.
    QByteArray body;
    // Names are stored in lower case, so lookups must be lower case too; of repeated names the
    // last value wins.
    QMap<QByteArray, QByteArray> headers;
};

// One fresh manager per call: a failed handshake is otherwise remembered for the host.
Got post(const HttpsTestPeer &peer, const QString &path, int transferTimeoutMs = 60000)
{
    QNetworkAccessManager manager;
    // The base URL ends in a slash, so callers pass the path without a leading one: "api/Ping?x=1"
    // arrives as "/api/Ping?x=1".
    QNetworkRequest request(QUrl(peer.baseUrl() + path));
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    // Replaces the system's authorities instead of adding to them, so no other issuer can make the
    // handshake succeed.
    ssl.setCaCertificates(QSslCertificate::fromPath(peer.caFile()));
    request.setSslConfiguration(ssl);
    // Keeps a 302 visible to the caller; a followed redirect would report the target's reply
    // instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Ends the request with an error when the peer falls silent, so the loop below still gets its
    // finished signal.
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply = manager.post(request, QByteArray("{\"a\":1}"));
    QEventLoop loop;
    // Connecting after post() is early enough, because finished is delivered once the event loop
    // runs.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Got got;
    got.error = reply->error();
    got.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    got.body = reply->readAll();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        got.headers.insert(name.toLower(), value);
    // The loop has returned, so no slot of the reply is running, and the manager that owns it is
    // still alive.
    delete reply;
    return got;
}

}   // namespace

class TestHttpsTestPeer : public QObject {
    Q_OBJECT
    HttpsTestPeer m_peer;

private slots:
    void initTestCase() { QVERIFY(m_peer.start()); }
    void init() { m_peer.clear(); m_peer.setHandler({}); }

    void answersInTheOrderOfChoice()
    {
        // These belong to no route. They must survive the Ping and handler requests below and be
        // used up only by "other".
        m_peer.queueReplies({"first", "second"});
        m_peer.setRoute("/api/Ping", HttpsTestPeer::Reply::text("pong").header("X-Kind", "standing"));
        m_peer.queueRoute("/api/Ping", {HttpsTestPeer::Reply::text("queued", 503)});
        m_peer.setHandler([](const HttpsTestPeer::Request &r) -> std::optional<HttpsTestPeer::Reply> {
            if (r.route == "/handled")
                return HttpsTestPeer::Reply::text("by handler " + r.query.toUtf8(), 201);
            return std::nullopt;
        });

        // The queued 503 goes first although a standing reply exists for the same route; once it
        // is used up, "pong" answers every further Ping.
        const Got queued = post(m_peer, "api/Ping?x=1");
        QCOMPARE(queued.status, 503);
        QCOMPARE(queued.body, QByteArray("queued"));
        const Got standing = post(m_peer, "api/Ping");
        QCOMPARE(standing.body, QByteArray("pong"));
        QCOMPARE(standing.headers.value("x-kind"), QByteArray("standing"));
        QCOMPARE(post(m_peer, "api/Ping").body, QByteArray("pong"));
        // The handler wins over the two replies still waiting in the general queue, and the query
        // reaches it with %20 undecoded.
        QCOMPARE(post(m_peer, "handled?a=b%20c").body, QByteArray("by handler a=b%20c"));
        QCOMPARE(post(m_peer, "other").body, QByteArray("first"));
        QCOMPARE(post(m_peer, "other").body, QByteArray("second"));
        // With the queue empty and the handler declining, the default reply answers.
        QCOMPARE(post(m_peer, "other").body, QByteArray("Success"));

        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        // Three Ping requests, one handled and three to "other", logged in the order sent.
        QCOMPARE(requests.size(), 7);
        QCOMPARE(requests[0].path, QStringLiteral("/api/Ping?x=1"));
        QCOMPARE(requests[0].route, QStringLiteral("/api/Ping"));
        QCOMPARE(requests[0].query, QStringLiteral("x=1"));
        QCOMPARE(requests[0].method, QStringLiteral("POST"));
        QCOMPARE(requests[0].body, QByteArray("{\"a\":1}"));
        QCOMPARE(requests[0].headers.value("content-type"), QStringLiteral("application/json"));
    }

    void redirectsAndChallenges()
    {
        m_peer.queueRoute("/old", {HttpsTestPeer::Reply::redirect(m_peer.baseUrl() + "new")});
        m_peer.queueRoute("/login", {HttpsTestPeer::Reply::unauthorized("Kestrova")});
        const Got moved = post(m_peer, "old");
        QCOMPARE(moved.status, 302);
        QCOMPARE(moved.headers.value("location"), (m_peer.baseUrl() + "new").toUtf8());
        // the challenge reaches the client as 401 with its header
        const Got challenged = post(m_peer, "login");
        QCOMPARE(challenged.status, 401);
        QCOMPARE(challenged.headers.value("www-authenticate"), QByteArray("Basic realm=\"Kestrova\""));
    }

    void connectionBehaviours()
    {
        QByteArray longBody(4000, 'x');
        // standing replies: the client may try a broken request again
        m_peer.setRoute("/drop", HttpsTestPeer::Reply::with(HttpsTestPeer::Drop));
        // The body is long enough for a cut to show: fewer than 4000 bytes must arrive, together
        // with an error.
        m_peer.setRoute("/abort", HttpsTestPeer::Reply::with(HttpsTestPeer::Abort, longBody));
        m_peer.queueRoute("/stall", {HttpsTestPeer::Reply::with(HttpsTestPeer::Stall)});
        HttpsTestPeer::Reply drip = HttpsTestPeer::Reply::with(HttpsTestPeer::Drip, "dripped slowly");
        drip.dripBytes = 16;
        drip.dripMs = 5;
        m_peer.queueRoute("/drip", {drip});

        const Got dropped = post(m_peer, "drop");
        QVERIFY(dropped.error != QNetworkReply::NoError);
        QVERIFY(dropped.body.isEmpty());
        const Got aborted = post(m_peer, "abort");
        QVERIFY(aborted.body.size() < longBody.size());
        QVERIFY(aborted.error != QNetworkReply::NoError);
        // A short limit, since this request ends only by timing out; the default would hold the
        // test for a minute.
        const Got stalled = post(m_peer, "stall", 1500);
        QCOMPARE(stalled.error, QNetworkReply::OperationCanceledError);   // the transfer timeout
        QVERIFY(stalled.body.isEmpty());
        const Got dripped = post(m_peer, "drip");
        QCOMPARE(dripped.error, QNetworkReply::NoError);
        QCOMPARE(dripped.body, QByteArray("dripped slowly"));
        QVERIFY(m_peer.waitForRequests(4, 1000));
    }

    void anotherCertificateIsRefused()
    {
        HttpsTestPeer stranger;
        QVERIFY(stranger.start());
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(stranger.baseUrl() + "x"));
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // Trusts the first peer's certificate while connecting to the second, so the handshake has
        // to fail.
        ssl.setCaCertificates(QSslCertificate::fromPath(m_peer.caFile()));
        request.setSslConfiguration(ssl);
        QNetworkReply *reply = manager.post(request, QByteArray("secret"));
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
        delete reply;
        // The body is handed over only after a completed handshake, so the stranger must have
        // logged no request.
        QCOMPARE(stranger.requests().size(), 0);
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestHttpsTestPeer)
#include "tst_httpstestpeer.moc"
