// The reporting service's client against the routed HTTPS peer: the envelope (opened by the
// peer's own code), posts, the authenticated GET requests and the account check.
#include "CloudEnvelopeOpener.h"
#include "HttpsTestPeer.h"
#include "cloud/CloudReply.h"
#include "cloud/KestrovaCloudService.h"

#include <QTest>

namespace {

// Runs the reporting client's static calls against a local TLS peer and checks both ends: the text
// each call returns and the requests the peer logged. optionsFor() points the client at the peer
// with fixed credentials, and challenging() makes the peer demand those same credentials for GET
// requests. Pure functions such as the login decision, the password scrambling and the process id
// parsing are checked from data tables without the network. The peer is shared by all tests, so
// init() resets it before every test function and data row. The diagnostics test also swaps the
// process-wide message handler for a while.
const QByteArray kKey = "test-envelope-k1";
// Must stay in step with authUser and authSecret in optionsFor(), or challenging() would refuse
// the client's correct answer.
const QByteArray kAuthorization = "Basic " + QByteArray("reporter:s3cret").toBase64();

KestrovaCloudService::Options optionsFor(const HttpsTestPeer &peer)
{
    KestrovaCloudService::Options o;
    // The trailing slash matters, as the service name follows it directly: "KestrovaFileLiveData"
    // ends up at "/api/KestrovaFileIn/KestrovaFileLiveData".
    o.apiBase = peer.baseUrl() + QStringLiteral("api/KestrovaFileIn/");
    o.key = kKey;
    o.authUser = QStringLiteral("reporter");
    o.authSecret = QStringLiteral("s3cret");
    // Tests that change apiBase to another peer keep this file, which is what makes that peer
    // untrusted.
    o.caFile = peer.caFile();
    o.scrambleKey = 0x5A;
    o.connectTimeoutSeconds = 30;
    o.timeoutSeconds = 30;
    return o;
}

// What the program's diagnostics wrote while a block ran.
QStringList s_lines;
// Qt takes a plain function pointer here, so the lines go to a file-level list instead of a
// capture. Nothing is printed while it is installed.
void keepLine(QtMsgType, const QMessageLogContext &, const QString &text) { s_lines << text; }

// The service's challenge: a request without credentials gets 401, right ones the reply.
HttpsTestPeer::Handler challenging(const QByteArray &reply)
{
    // The reply is captured by value because the peer keeps the handler after this function has
    // returned.
    return [reply](const HttpsTestPeer::Request &r) -> std::optional<HttpsTestPeer::Reply> {
        // Declining leaves POST requests to the routes, the queue and the default reply.
        if (r.method != QLatin1String("GET"))
            return std::nullopt;
        if (r.headers.value(QStringLiteral("authorization")).toLatin1() != kAuthorization)
            return HttpsTestPeer::Reply::unauthorized("reporting");
        return HttpsTestPeer::Reply::text(reply);
    };
}

}   // namespace

class TestKestrovaCloudService : public QObject {
    Q_OBJECT
    HttpsTestPeer m_peer;

private slots:
    void initTestCase() { QVERIFY(m_peer.start()); }
    void init()
    {
        m_peer.clear();
        m_peer.setHandler({});
        // A request that nothing else answers gets this text, so a test expecting "" also notices
        // an unplanned extra request.
        m_peer.setDefaultReply(QByteArray("Success"));
    }

    // The body's exact form, and its content as the service opens it.
    void envelope_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("base64Length");
        // The lengths follow from padding to 16-byte blocks, where a full last block gains another
        // one. 0 bytes become 16 and 24 characters; 16 become 32 and 44; the 25 bytes of the
        // non-Latin row also become 32 and 44; 6000 become 6016 and 8024.
        QTest::newRow("empty text") << QByteArray() << 24;
        QTest::newRow("one whole block") << QByteArray("{\"a\":\"0123456\"}\n") << 44;
        QTest::newRow("non-Latin text") << QByteArray("{\"FileName\":\"\xe6\x97\xa5\xe6\x9c\xac.txt\"}") << 44;
        QTest::newRow("several KiB") << QByteArray(6000, 'x') << 8024;
    }
    void envelope()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, base64Length);
        const KestrovaCloudService::Options o = optionsFor(m_peer);
        const QByteArray body = KestrovaCloudService::MakeSendLiveData(QString::fromUtf8(json), o).toUtf8();
        const QByteArray head = "{\n    \"SendLiveData\": \"";
        QVERIFY(body.startsWith(head));
        QVERIFY(body.endsWith("\"\n}\n"));
        // Cuts out the value between the 23 characters of the head and the 4 of the tail, a quote,
        // a newline, a brace and a newline. Those 27 are also the fixed overhead checked below.
        const QByteArray base64 = body.mid(head.size(), body.size() - head.size() - 4);
        QCOMPARE(base64.size(), base64Length);
        QCOMPARE(body.size(), base64.size() + 27);
        QVERIFY(!base64.contains('\n'));
        // Both entry points must give identical bytes, so a caller can switch to the byte form
        // without changing what is sent.
        QCOMPARE(KestrovaCloudService::MakeSendLiveDataBytes(json, o), body);   // the large documents' form
        if (json.isEmpty())
            QVERIFY(base64.endsWith("=="));
        const cloudpeer::Opened opened = cloudpeer::openEnvelope(body, kKey);
        QVERIFY2(opened.ok, qPrintable(opened.error));
        QCOMPARE(opened.document, json);
        // A wrong key may by chance still leave valid padding, so opening is allowed to succeed as
        // long as the document differs.
        QVERIFY(!cloudpeer::openEnvelope(body, "another-key-0000").ok
                || cloudpeer::openEnvelope(body, "another-key-0000").document != json);
    }

    // Posts: headers and body as sent; an error page comes back as it is; a redirect is not
    // followed; nothing of the body or the secrets reaches the diagnostics.
    void posts()
    {
        const KestrovaCloudService::Options o = optionsFor(m_peer);
        // The three replies are used up in this order, one for each PostJson call below.
        m_peer.queueRoute("/api/KestrovaFileIn/KestrovaFileLiveData",
                          {HttpsTestPeer::Reply::text("Success"), HttpsTestPeer::Reply::text("server broke", 500),
                           HttpsTestPeer::Reply::redirect(m_peer.baseUrl() + "elsewhere")});
        const QString body = KestrovaCloudService::MakeSendLiveData(QStringLiteral("{\"Password\":\"pw\"}"), o);
        s_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepLine);
        const QString first = KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileLiveData"), body, o);
        const QString second = KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileLiveData"), body, o);
        const QString third = KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileLiveData"), body, o);
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave keepLine installed.
        qInstallMessageHandler(previous);
        QCOMPARE(first, QStringLiteral("Success"));
        QCOMPARE(second, QStringLiteral("server broke"));
        QCOMPARE(third, QString());   // the redirect's own (empty) body
        const QList<HttpsTestPeer::Request> got = m_peer.requests();
        // Three posts and no fourth request: the redirect to "elsewhere" was not followed.
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[0].method, QStringLiteral("POST"));
        QCOMPARE(got[0].headers.value("authorization").toLatin1(), kAuthorization);
        QCOMPARE(got[0].headers.value("content-type"), QStringLiteral("application/json"));
        QCOMPARE(got[0].body, body.toUtf8());
        const QString all = s_lines.join(u'\n');
        // Splitting at the quotes gives the indent, the name, the colon and then the base64 text,
        // so section 3 is the sealed value.
        const QString sealed = body.section(u'"', 3, 3);
        QVERIFY(!all.contains(QLatin1String("s3cret")) && !all.contains(sealed) && !all.contains(QLatin1String("pw")));
    }

    // A refused connection, a dropped one, an untrusted peer: "" and nothing reaches a stranger.
    void transportFailures()
    {
        KestrovaCloudService::Options o = optionsFor(m_peer);
        // Queued once only: a second attempt would get the default "Success" and fail the
        // comparison with "".
        m_peer.queueRoute("/api/KestrovaFileIn/KestrovaFileInitialData", {HttpsTestPeer::Reply::with(HttpsTestPeer::Drop)});
        QCOMPARE(KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileInitialData"), QStringLiteral("{}"), o),
                 QString());
        HttpsTestPeer stranger;
        QVERIFY(stranger.start());
        o.apiBase = stranger.baseUrl() + QStringLiteral("api/KestrovaFileIn/");
        QCOMPARE(KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileInitialData"), QStringLiteral("{}"), o),
                 QString());
        // Starts at a value the call must overwrite, so the 0 below shows that it reports a
        // missing HTTP answer itself.
        int status = -1;
        QCOMPARE(KestrovaCloudService::CheckCloudLogin(QStringLiteral("a@b.c"), QStringLiteral("pw"), 3, o, &status),
                 QString());
        QCOMPARE(status, 0);
        // Neither the post nor the login got past the handshake, so no account data reached the
        // second peer.
        QCOMPARE(stranger.requestCount(), 0);
        // plain http is never spoken
        o.apiBase = QStringLiteral("http://127.0.0.1:%1/").arg(m_peer.port());
        QCOMPARE(KestrovaCloudService::PostJson(QStringLiteral("x"), QStringLiteral("{}"), o), QString());
        // Just the dropped request from the start; the plain http call added none.
        QCOMPARE(m_peer.requestCount(), 1);
    }

    // The GET requests answer the challenge with the credentials; Ping lowers the case, the
    // account check keeps it and percent-encodes its values.
    void accountCheck()
    {
        const KestrovaCloudService::Options o = optionsFor(m_peer);
        m_peer.setHandler(challenging("Success: Running"));
        // Works only if the client repeats its request with credentials after the 401; the lower
        // case is Ping's doing.
        QCOMPARE(KestrovaCloudService::Ping(o), QStringLiteral("success: running"));
        int status = 0;
        // The user ID holds characters with a meaning in a URL: a bare & would start a new
        // parameter and a bare # would cut off the rest.
        const QString reply = KestrovaCloudService::CheckCloudLogin(QStringLiteral("a&b+c#d@x.org"),
                                                                    QStringLiteral("p\u00e4 w"), 3, o, &status);
        QCOMPARE(reply, QStringLiteral("Success: Running"));
        QCOMPARE(status, 200);
        const HttpsTestPeer::Request last = m_peer.requests().last();
        QCOMPARE(last.route, QStringLiteral("/api/KestrovaFileIn/GetLicense"));
        // The password is scrambled before it is sent. Each character is XORed with 0x5A and
        // written as two hex digits: 70, e4, 20 and 77 become 2a, be, 7a and 2d.
        QCOMPARE(last.query, QStringLiteral("userID=a%26b%2Bc%23d%40x.org&password=2abe7a2d&strProductID=3"));
        QVERIFY(m_peer.requests().first().headers.value("authorization").isEmpty());   // asked first
    }

    // Redirects of the GET requests: https ones followed up to five, none to plain http.
    void redirects_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<bool>("toPlainHttp");
        QTest::addColumn<QString>("reply");
        QTest::newRow("one hop") << 1 << false << "pong";
        QTest::newRow("five hops") << 5 << false << "pong";
        // One more than the limit: the sixth redirect is received but not followed, and the result
        // is empty.
        QTest::newRow("six hops") << 6 << false << "";
        QTest::newRow("to plain http") << 1 << true << "";
    }
    void redirects()
    {
        QFETCH(int, hops);
        QFETCH(bool, toPlainHttp);
        QFETCH(QString, reply);
        const QString base = m_peer.baseUrl();
        const quint16 port = m_peer.port();
        // Copies the row's values, since the handler stays installed after this function returns
        // and until the next init().
        m_peer.setHandler([=](const HttpsTestPeer::Request &r) -> std::optional<HttpsTestPeer::Reply> {
            // The last path section is the hop number; toInt() gives 0 for anything that is not a
            // number.
            const int n = r.route.section(u'/', -1).toInt();
            if (!r.route.startsWith(QLatin1String("/hop/")))
                return std::nullopt;
            // With hops at 2, /hop/0 and /hop/1 redirect and /hop/2 answers.
            if (n >= hops)
                return HttpsTestPeer::Reply::text("Pong");
            const QString next = toPlainHttp ? QStringLiteral("http://127.0.0.1:%1/hop/%2").arg(port).arg(n + 1)
                                             : base + QStringLiteral("hop/%1").arg(n + 1);
            return HttpsTestPeer::Reply::redirect(next);
        });
        KestrovaCloudService::Options o = optionsFor(m_peer);
        o.apiBase = base + QStringLiteral("hop/0");
        QCOMPARE(KestrovaCloudService::Ping(o), reply);
        // The first request plus the redirects followed: 2 for one hop, 6 for five, and still 6
        // for six. The plain http target is never asked, which leaves 1.
        QCOMPARE(int(m_peer.requestCount()), toPlainHttp ? 1 : qMin(hops, 5) + 1);
    }

    void loginAcceptance_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("accepted");
        // The rows pin down a case-sensitive match: "Success" counts and "success" does not, while
        // "running" counts in either spelling and anywhere in the text.
        QTest::newRow("success") << 200 << "Success" << true;
        QTest::newRow("running inside") << 200 << "licence is running" << true;
        QTest::newRow("Running") << 200 << "Running" << true;
        QTest::newRow("small success") << 200 << "success" << false;
        // A rejection also comes with status 200, so the text has to decide.
        QTest::newRow("rejected") << 200 << "Either user ID or Password is not correct" << false;
        // The status is checked as well, or an error page that happens to contain the word would
        // let a login through.
        QTest::newRow("error page naming success") << 500 << "Success? no" << false;
        QTest::newRow("no answer") << 0 << "" << false;
    }
    void loginAcceptance()
    {
        QFETCH(int, status);
        QFETCH(QString, reply);
        QFETCH(bool, accepted);
        QCOMPARE(KestrovaCloudService::IsLoginAccepted(status, reply), accepted);
    }

    void scramble_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("empty") << "" << "";
        // 'p' is 0x70 and 'w' is 0x77; XORed with 0x5A they give 2a and 2d.
        QTest::newRow("ascii") << "pw" << "2a2d";
        QTest::newRow("byte of 128 or more") << "\u00ff" << "a5";
        // The escape takes exactly four hex digits, so this is U+65E5 followed by the letter a. A
        // unit that does not fit a byte counts as 0 and gives 5a; 'a' is 0x61 and gives 3b.
        QTest::newRow("unit above 255") << "\u65e5a" << "5a3b";
    }
    void scramble()
    {
        QFETCH(QString, password);
        QFETCH(QString, scrambled);
        QCOMPARE(KestrovaCloudService::ScramblePassword(password, 0x5A), scrambled);
    }

    void startReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("id");
        QTest::newRow("id") << "Success|4711" << "4711";
        // Case and surrounding blanks, line end included, are tolerated; the id comes back
        // trimmed.
        QTest::newRow("blanks and case") << "success| 4711 \r\n" << "4711";
        QTest::newRow("no id") << "Success" << "";
        QTest::newRow("empty id") << "Success|" << "";
        QTest::newRow("letters") << "Success|x4711" << "";
        // Zero consists of digits but is not accepted as a process id.
        QTest::newRow("zero") << "Success|0" << "";
        // A usable number is not enough; the word before the bar must report success.
        QTest::newRow("failed") << "Failed|4711" << "";
        // An error text in place of a server reply must not be taken for an id either.
        QTest::newRow("transport error") << "curl initialization failed" << "";
    }
    void startReply()
    {
        QFETCH(QString, reply);
        QFETCH(QString, id);
        QCOMPARE(cloudreply::processIdOf(reply), id);
    }
};

QTEST_MAIN(TestKestrovaCloudService)
#include "tst_kestrovacloudservice.moc"
