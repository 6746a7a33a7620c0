// The Dropbox sign-in and requests against a Dropbox stand-in on the routed HTTPS test peer; a
// test browser follows the sign-in address to the program's loopback server.
#include "FakeMachine.h"
#include "HttpsTestPeer.h"
#include "cloud/CloudInstallation.h"
#include "cloud/DropboxAccess.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

QJsonObject bodyOf(const HttpsTestPeer::Request &r) { return QJsonDocument::fromJson(r.body).object(); }

HttpsTestPeer::Reply jsonReply(const QJsonObject &o, int status = 200)
{
    return HttpsTestPeer::Reply::text(QJsonDocument(o).toJson(QJsonDocument::Compact), status)
        .header("Content-Type", "application/json");
}

// The account and tokens the stand-in keeps; the handler runs on the peer's thread.
struct FakeDropbox {
    QMutex lock;
    QString challenge;             // of the authorize address the browser opened
    QString email = "carol@example.test";
    QStringList root;              // entries of the account's root
    QSet<QString> undeletable;     // paths a batch reports as failed and delete_v2 refuses
    int pageSize = 2;
    int checksBeforeDone = 2;      // delete_batch/check answers in_progress this often
    QList<QStringList> batches;    // paths of each delete_batch
    QStringList singles;           // paths of each delete_v2
    int checks = 0;
    bool revoked = false;
    bool batchFails = false;       // delete_batch answers 500
    QMap<QString, QStringList> jobs;

    std::optional<HttpsTestPeer::Reply> handle(const HttpsTestPeer::Request &r)
    {
        QMutexLocker l(&lock);
        const bool bearer = r.headers.value("authorization") == "Bearer access-1";
        if (r.route == "/oauth2/token") {
            const QUrlQuery form(QString::fromUtf8(r.body));
            const QString grant = form.queryItemValue("grant_type");
            if (grant == "authorization_code") {
                const QString verifier = form.queryItemValue("code_verifier");
                const QByteArray s256 = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
                if (form.queryItemValue("code") != "code-1" || QString::fromLatin1(s256) != challenge
                    || form.queryItemValue("client_id") != "appkey123456789")
                    return jsonReply({{"error", "invalid_grant"}, {"refresh_token", "never"}}, 400);
                return jsonReply({{"refresh_token", "refresh-1"}, {"access_token", "unused"}});
            }
            if (grant == "refresh_token" && form.queryItemValue("refresh_token") == "refresh-1")
                return jsonReply({{"access_token", "access-1"}});
            return jsonReply({{"error", "invalid_grant"}}, 400);
        }
        if (!bearer)
            return jsonReply({{"error", "invalid_access_token"}}, 401);
        if (r.route == "/2/auth/token/revoke") {
            revoked = true;
            return HttpsTestPeer::Reply::text("null");
        }
        if (r.route == "/2/users/get_current_account")
            return jsonReply({{"email", email}});
        if (r.route == "/2/files/list_folder" || r.route == "/2/files/list_folder/continue") {
            const int from = r.route.endsWith("continue") ? bodyOf(r).value("cursor").toString().toInt() : 0;
            QJsonArray entries;
            for (int i = from; i < qMin(from + pageSize, int(root.size())); ++i)
                entries.append(QJsonObject{{"path_display", root.at(i)}, {".tag", "file"}});
            const bool more = from + pageSize < root.size();
            return jsonReply({{"entries", entries}, {"has_more", more}, {"cursor", QString::number(from + pageSize)}});
        }
        if (r.route == "/2/files/delete_batch") {
            if (batchFails)
                return HttpsTestPeer::Reply::text("{\"error\": \"too_many_write_operations\"}", 500);
            QStringList paths;
            for (const QJsonValue &e : bodyOf(r).value("entries").toArray())
                paths << e.toObject().value("path").toString();
            batches << paths;
            const QString job = "job-" + QString::number(batches.size());
            jobs[job] = paths;
            return jsonReply({{".tag", "async_job_id"}, {"async_job_id", job}});
        }
        if (r.route == "/2/files/delete_batch/check") {
            ++checks;
            if (checks % (checksBeforeDone + 1) != 0)
                return jsonReply({{".tag", "in_progress"}});
            QJsonArray outcomes;
            for (const QString &p : jobs.value(bodyOf(r).value("async_job_id").toString())) {
                const bool fails = undeletable.contains(p);
                if (!fails)
                    root.removeAll(p);
                outcomes.append(QJsonObject{{".tag", fails ? "failure" : "success"}});
            }
            return jsonReply({{".tag", "complete"}, {"entries", outcomes}});
        }
        if (r.route == "/2/files/delete_v2") {
            const QString p = bodyOf(r).value("path").toString();
            singles << p;
            if (undeletable.contains(p))
                return jsonReply({{"error_summary", "path_write/disallowed"}}, 409);
            root.removeAll(p);
            return jsonReply({{"metadata", QJsonObject{{"path_display", p}}}});
        }
        return jsonReply({{"error", "unknown"}}, 404);
    }
};

// A browser on its own thread: asks the loopback server what `requests` name, one connection
// each, and keeps the answers' heads and bodies.
struct Browser {
    QStringList answers;
    std::unique_ptr<QThread> thread;
    void visit(quint16 port, const QList<QByteArray> &requests)
    {
        thread.reset(QThread::create([this, port, requests] {
            for (const QByteArray &request : requests) {
                QTcpSocket s;
                s.connectToHost(QHostAddress::LocalHost, port);
                if (!s.waitForConnected(30000))
                    return;
                s.write(request);
                s.waitForBytesWritten(30000);
                QByteArray answer;
                while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(30000))
                    answer += s.readAll();
                answer += s.readAll();
                answers << QString::fromUtf8(answer);
            }
        }));
        thread->start();
    }
};

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestDropboxAccess : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    HttpsTestPeer m_peer;
    FakeDropbox m_dropbox;
    Browser m_browser;

    dropbox::Endpoints endpoints(quint16 port)
    {
        dropbox::Endpoints e;
        e.appKey = "appkey123456789";
        e.authBase = m_peer.baseUrl();
        e.apiBase = m_peer.baseUrl();
        e.caFile = m_peer.caFile();
        e.loopbackPort = port;
        return e;
    }

    // A browser that takes the address, asks `before` first, then the redirect with the
    // address's own state and `code`.
    void browseWith(const QList<QByteArray> &before, const QByteArray &code, const QByteArray &state = {})
    {
        dropbox::setUrlOpener([this, before, code, state](const QString &url) {
            const QUrlQuery q(QUrl(url).query());
            {
                QMutexLocker l(&m_dropbox.lock);
                m_dropbox.challenge = q.queryItemValue("code_challenge");
            }
            const QUrl redirect(q.queryItemValue("redirect_uri"));
            const QByteArray ownState = state.isEmpty() ? q.queryItemValue("state").toUtf8() : state;
            QList<QByteArray> requests = before;
            requests << "GET /?code=" + code + "&state=" + ownState + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            m_browser.visit(quint16(redirect.port()), requests);
            return q.queryItemValue("code_challenge_method") == "S256" && q.queryItemValue("client_id") == "appkey123456789";
        });
    }

private slots:
    void initTestCase()
    {
        m_machine.install();
        QVERIFY(m_peer.start());
        m_peer.setHandler([this](const HttpsTestPeer::Request &r) { return m_dropbox.handle(r); });
    }
    void cleanup()
    {
        if (m_browser.thread)
            QVERIFY(m_browser.thread->wait(60000));
        m_browser.answers.clear();
        dropbox::setUrlOpener({});
    }

    // Verifier and challenge: RFC 7636's own example, then fresh verifiers.
    void pkce()
    {
        QCOMPARE(dropbox::makeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
                 QString("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
        const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString v = dropbox::makeVerifier();
            QCOMPARE(v.size(), 64);
            for (QChar c : v)
                QVERIFY(alphabet.contains(c));
            seen.insert(v);
            QCOMPARE(dropbox::makeChallenge(v).size(), 43);
        }
        QCOMPARE(seen.size(), 50);
    }

    // The loopback server answers only "/" with this sign-in's state: a favicon request, another
    // path and a wrong state get 404 and the wait goes on; the right one gets the page, the code
    // is exchanged (the peer checks S256) and the account is reached; the tokens are revoked at
    // the end.
    void signInThroughTheLoopback()
    {
        const quint16 port = freePort();
        browseWith({"GET /favicon.ico HTTP/1.1\r\n\r\n", "POST /?code=code-1 HTTP/1.1\r\n\r\n",
                    "GET /?code=stolen&state=other HTTP/1.1\r\n\r\n"},
                   "code-1");
        m_dropbox.revoked = false;
        {
            dropbox::Session session(endpoints(port));
            QVERIFY2(session.signIn(60000), qPrintable(session.error()));
            QCOMPARE(session.accountEmail(), QString("carol@example.test"));
            QVERIFY(m_browser.thread->wait(60000));
            QCOMPARE(m_browser.answers.size(), 4);
            for (int i = 0; i < 3; ++i)
                QVERIFY2(m_browser.answers[i].startsWith("HTTP/1.1 404"), qPrintable(m_browser.answers[i]));
            QVERIFY(m_browser.answers[3].startsWith("HTTP/1.1 200 OK\r\n"));
            QVERIFY(m_browser.answers[3].contains("Content-Length: 141\r\n"));
            QVERIFY(m_browser.answers[3].endsWith("return to the app now.</p></body></html>"));
            QVERIFY(!m_dropbox.revoked);
        }
        QVERIFY(m_dropbox.revoked);
        QTcpSocket late;   // the port is closed after the answer
        late.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!late.waitForConnected(2000));
    }

    // Failures of the sign-in: a refused one (no code), a code the peer does not accept, a
    // port in use, and a wait that runs out.
    void signInFailures()
    {
        dropbox::Endpoints e = endpoints(freePort());
        browseWith({}, "");
        {
            dropbox::Session refused(e);
            QVERIFY(!refused.signIn(60000));
            QCOMPARE(refused.error(), QString("the sign-in was refused"));
        }
        cleanup();
        e.loopbackPort = freePort();
        browseWith({}, "code-2");
        {
            dropbox::Session wrongCode(e);
            QVERIFY(!wrongCode.signIn(60000));
            QCOMPARE(wrongCode.error(), QString("the sign-in code was not accepted"));
        }
        cleanup();
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        e.loopbackPort = taken.serverPort();
        bool opened = false;
        dropbox::setUrlOpener([&](const QString &) { return opened = true; });
        {
            dropbox::Session busy(e);
            QVERIFY(!busy.signIn(60000));
            QVERIFY(!opened);   // no browser for a sign-in that cannot be answered
        }
        e.loopbackPort = freePort();
        {
            dropbox::Session nobody(e);
            QVERIFY(!nobody.signIn(300));
            QCOMPARE(nobody.error(), QString("no sign-in within the time allowed"));
            QVERIFY(!nobody.signedIn());
        }
        // An untrusted peer: the exchange never reaches it.
        e.loopbackPort = freePort();
        e.caFile.clear();
        browseWith({}, "code-1");
        dropbox::Session untrusted(e);
        QVERIFY(!untrusted.signIn(60000));
        QCOMPARE(untrusted.error(), QString("the sign-in code was not accepted"));
    }

    // Listing through every page; deletion in batches of 1000, each job followed with its check
    // call until complete; what a batch could not delete is tried alone; a failed batch goes one
    // by one.
    void listAndDelete()
    {
        browseWith({}, "code-1");
        dropbox::Session session(endpoints(freePort()));
        QVERIFY2(session.signIn(60000), qPrintable(session.error()));
        {
            QMutexLocker l(&m_dropbox.lock);
            m_dropbox.root = QStringList{"/Docs", "/PC", "/a.txt", "/b.txt", "/.dropbox.cache"};
        }
        QStringList listed;
        QVERIFY(session.listRoot(&listed));
        QCOMPARE(listed, (QStringList{"/Docs", "/PC", "/a.txt", "/b.txt", "/.dropbox.cache"}));

        QStringList many;
        for (int i = 0; i < 2500; ++i)
            many << QString("/f%1").arg(i);
        {
            QMutexLocker l(&m_dropbox.lock);
            m_dropbox.root = many;
            m_dropbox.undeletable = {"/f7", "/f2400"};
            m_dropbox.checks = 0;
        }
        const dropbox::Session::Deletion d = session.deletePaths(many, {}, 1);
        QCOMPARE(d.deleted, 2498);
        QCOMPARE(d.failed, (QStringList{"/f7", "/f2400"}));
        QMutexLocker l(&m_dropbox.lock);
        QCOMPARE(m_dropbox.batches.size(), 3);
        QCOMPARE(m_dropbox.batches[0].size(), 1000);
        QCOMPARE(m_dropbox.batches[2].size(), 500);
        QCOMPARE(m_dropbox.checks, 9);   // three checks a job
        QCOMPARE(m_dropbox.singles, (QStringList{"/f7", "/f2400"}));
        QCOMPARE(m_dropbox.root, (QStringList{"/f7", "/f2400"}));

        m_dropbox.batchFails = true;
        m_dropbox.singles.clear();
        m_dropbox.root = QStringList{"/x", "/y", "/z"};
        l.unlock();
        const dropbox::Session::Deletion fallback = session.deletePaths({"/x", "/y", "/z"}, {}, 1);
        l.relock();
        QCOMPARE(fallback.deleted, 3);
        QCOMPARE(m_dropbox.singles, (QStringList{"/x", "/y", "/z"}));
        m_dropbox.batchFails = false;
    }
};

QTEST_GUILESS_MAIN(TestDropboxAccess)
#include "tst_dropboxaccess.moc"
