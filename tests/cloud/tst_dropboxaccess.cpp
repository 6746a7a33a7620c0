// The Dropbox sign-in and requests against a Dropbox stand-in on the routed HTTPS test peer; a
// test browser follows the sign-in address to the program's loopback server.
#include "FakeMachine.h"
#include "DropboxTestService.h"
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

using namespace dropboxtest;


class TestDropboxAccess : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    HttpsTestPeer m_peer;
    FakeDropbox m_dropbox;
    Browser m_browser;

    dropbox::Endpoints endpoints(quint16 port)
    {
        dropbox::Endpoints e;
        e.appKey = kAppKey;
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
        dropbox::setUrlOpener(browserFor(m_dropbox, m_browser, before, code, state));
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
