// The cloud login window against the routed peer, driven by real key presses and clicks: which
// replies log in, what is stored (the password only protected), the messages and the signal.
#include "CloudTestInstallation.h"
#include "FakeMachine.h"
#include "HttpsTestPeer.h"
#include "ModalAnswerer.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "platform/ProtectedData.h"
#include "platform/Settings.h"
#include "ui/ConnectCloud.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The header value a client sends for Basic authentication: user and password joined by a colon,
// in Base64.
const QByteArray kAuthorization = "Basic " + QByteArray("reporter:s3cret").toBase64();
}

// The tests share one service object and one peer. init() resets both before each test and each
// data row, so none depends on the login state another left behind.
class TestConnectCloud : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    HttpsTestPeer m_peer;
    KestrovaFileEraser *m_s = nullptr;
    // The peer's handler reads this and the status when a request arrives, so a test can set them
    // after init() has installed the handler.
    QByteArray m_licenceReply;
    int m_licenceStatus = 200;

    // Opens the settings anew on each call, so a check reads what is stored and not values held by
    // an earlier object.
    platform::Settings user() const { return platform::Settings(settingskeys::userKey()); }

    // Clears the login in all the places it is kept: the stored values, the connected flag and the
    // API address held in memory. A leftover "Connected" would make the next window open as logged
    // in.
    void clearAccount()
    {
        platform::Settings s = user();
        for (const char *name : {"Connected", "CloudURL", "CloudUserId", "CloudPassword"})
            s.remove(QString::fromLatin1(name));
        m_s->m_cloudConnected = 0;
        m_s->storedSettings().m_cloudApiUrl.clear();
    }

    // Sends key events instead of setting the text, so the window's reactions to typing run as
    // they would for a user.
    static void type(QWidget *w, const char *name, const QString &text)
    {
        auto *edit = w->findChild<QLineEdit *>(QString::fromLatin1(name));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void click(QWidget *w, const char *name)
    {
        auto *button = w->findChild<QPushButton *>(QString::fromLatin1(name));
        // The login and logout buttons take turns being visible, so this also checks that the
        // window is in the expected state.
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QString status(QWidget *w) { return w->findChild<QLabel *>("Cloud_Status_textLabel")->text(); }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        // Started first because its port and CA file go into the installation values below.
        QVERIFY(m_peer.start());
        cloudtest::Installation values;
        values.caFile = m_peer.caFile();
        values.productionDomain = QStringLiteral("cloud.kestrova.test");
        values.productionApiHost = QStringLiteral("127.0.0.1:%1").arg(m_peer.port());
        values.testDomain = QStringLiteral("test.kestrova.test");
        // Both services lead to the same peer; only their domains differ.
        values.testApiHost = QStringLiteral("127.0.0.1:%1").arg(m_peer.port());
        // The values are in place before the service object is fetched.
        QVERIFY(cloudtest::seedInstallation(values));
        m_s = KestrovaFileEraser::getInstance();
    }
    void init()
    {
        clearAccount();
        m_peer.clear();
        m_peer.setDefaultReply(QByteArray("Service running"));
        m_licenceStatus = 200;
        // The service: a challenge first, then the scripted licence reply.
        m_peer.setHandler([this](const HttpsTestPeer::Request &r) -> std::optional<HttpsTestPeer::Reply> {
            // A request without the right credentials gets a challenge, so the client has to
            // repeat it with the header before it sees any other reply.
            if (r.headers.value(QStringLiteral("authorization")).toLatin1() != kAuthorization)
                return HttpsTestPeer::Reply::unauthorized("reporting");
            if (r.route.endsWith(QLatin1String("/GetLicense")))
                return HttpsTestPeer::Reply::text(m_licenceReply, m_licenceStatus);
            // No scripted reply for this route: the default "Service running" answers it, which is
            // what the pings get.
            return std::nullopt;
        });
    }

    void login_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("box");      // the message shown ("" none)
        QTest::addColumn<QString>("shown");    // the status label afterwards
        QTest::newRow("Success") << QByteArray("Success") << 200 << true << "Connect to Cloud" << "Connected";
        // "running" is accepted inside a longer text, while the next row shows that "success" in
        // lower case is not.
        QTest::newRow("running anywhere") << QByteArray("licence is running") << 200 << true << "Connect to Cloud"
                                          << "Connected";
        QTest::newRow("small success") << QByteArray("success") << 200 << false << "Connect to cloud" << "Not Connected";
        // A rejection opens no box; the service's own text appears in the status label instead.
        QTest::newRow("rejected") << QByteArray("Either user ID or Password is not correct.") << 200 << false << ""
                                  << "Either user ID or Password is not correct.";
        // The body alone does not log in: with status 500 even "Success" is refused.
        QTest::newRow("error page saying Success") << QByteArray("Success") << 500 << false << "Connect to cloud"
                                                   << "Not Connected";
    }
    void login()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, httpStatus);
        QFETCH(bool, accepted);
        QFETCH(QString, box);
        QFETCH(QString, shown);
        m_licenceReply = reply;
        m_licenceStatus = httpStatus;
        ConnectCloud w;
        w.ApplyTheme();
        w.show();
        // The production domain is already filled in, so the test types only the user and the
        // password.
        QCOMPARE(w.findChild<QLineEdit *>("Cloud_Url_textEdit")->text(), QStringLiteral("cloud.kestrova.test"));
        QList<int> signalled;
        MessageBoxAnswerer answerer;
        connect(&w, &ConnectCloud::cloudLoginStatusChanged, this, [&](bool on) {
            // Each signal adds two numbers, the new state and how many boxes had been answered by
            // then. The {1, 1} expected below thus means one signal, after the box; a signal sent
            // before it would give {1, 0}.
            signalled << (on ? 1 : 0) << answerer.count();   // the box was closed before
        });
        // The user and the password contain characters that have a meaning in a query, such as
        // "+", "&" and "#", to test their encoding.
        type(&w, "Cloud_UserID_textEdit", QStringLiteral("op+1@example.org"));
        type(&w, "Cloud_Pwd_LineEdit", QStringLiteral("pa ss#&1"));
        click(&w, "Cloud_Login_btn");

        QCOMPARE(answerer.titles(), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(status(&w), shown);
        const platform::Settings s = user();
        QCOMPARE(m_s->m_cloudConnected, accepted ? 1 : 0);
        const QList<HttpsTestPeer::Request> got = m_peer.requests();
        QVERIFY(!got.isEmpty());
        // The account check is the last request. In it "+" must appear as %2B, since a bare "+"
        // can be read as a space, and "@" as %40.
        QVERIFY(got.last().query.startsWith(QLatin1String("userID=op%2B1%40example.org&password=")));
        if (!accepted) {
            // A refused login must leave neither the password nor the connected mark behind.
            QVERIFY(!s.contains("CloudPassword") && !s.contains("Connected"));
            QVERIFY(signalled.isEmpty());
            return;
        }
        QCOMPARE(signalled, (QList<int>{1, 1}));
        QCOMPARE(s.value("Connected").toInt(), 1);
        QCOMPARE(s.value("CloudURL").toString(), QStringLiteral("cloud.kestrova.test"));
        QCOMPARE(s.value("CloudUserId").toString(), QStringLiteral("op+1@example.org"));
        const QString stored = s.value("CloudPassword").toString();
        // The stored text must differ from what was typed, and unprotect() below must give back
        // exactly the typed password.
        QVERIFY2(stored.startsWith(QLatin1String("KVFP1:")) && !stored.contains(QStringLiteral("pa ss#&1")), qPrintable(stored));
        QString plain;
        QVERIFY(platform::secrets::unprotect(stored, &plain));
        QCOMPARE(plain, QStringLiteral("pa ss#&1"));
        // Once logged in, the window offers logout and locks the user field.
        QVERIFY(w.findChild<QPushButton *>("Cloud_Logout_btn")->isVisible());
        QVERIFY(!w.findChild<QLineEdit *>("Cloud_UserID_textEdit")->isEnabled());
    }

    // A domain of neither service, and a service that does not answer: a message, nothing
    // stored, the flag down.
    void notSent()
    {
        {
            // Kept in its own block so that this window and its answerer are gone before the
            // second case starts.
            ConnectCloud w;
            w.ApplyTheme();
            w.show();
            w.findChild<QLineEdit *>("Cloud_Url_textEdit")->setText(QStringLiteral("elsewhere.example"));
            MessageBoxAnswerer answerer;
            click(&w, "Cloud_Login_btn");
            QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Invalid URL")});
            // The domain is checked before anything is sent, so not even a ping goes out.
            QCOMPARE(m_peer.requestCount(), 0);
        }
        // Without the handler every request falls to the default reply, which now drops the
        // connection.
        m_peer.setHandler({});
        m_peer.setDefaultReply(HttpsTestPeer::Reply::with(HttpsTestPeer::Drop));
        ConnectCloud w;
        w.ApplyTheme();
        w.show();
        type(&w, "Cloud_UserID_textEdit", QStringLiteral("op@example.org"));
        MessageBoxAnswerer answerer;
        click(&w, "Cloud_Login_btn");
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Unable to connect.")});
        QCOMPARE(m_peer.requestCount(), 2);   // two pings, no account check
        QVERIFY(!user().contains("CloudUserId"));
        QCOMPARE(m_s->m_cloudConnected, 0);
    }

    // Logout: No keeps the account; Yes clears the four values, lowers the flag and signals.
    void logout()
    {
        // Stored before the window is made, because the window takes over the saved account as it
        // opens. init() has set the flag to 0, so the 1 checked below comes from the window and
        // not from a click.
        platform::Settings s = user();
        s.setValue("Connected", 1);
        s.setValue("CloudURL", "cloud.kestrova.test");
        s.setValue("CloudUserId", "op@example.org");
        s.setValue("CloudPassword", platform::secrets::protect("pw"));
        ConnectCloud w;
        w.ApplyTheme();
        w.show();
        QCOMPARE(m_s->m_cloudConnected, 1);
        QCOMPARE(status(&w), QStringLiteral("Connected"));
        // The field holds the password unprotected from its stored form.
        QCOMPARE(w.findChild<QLineEdit *>("Cloud_Pwd_LineEdit")->text(), QStringLiteral("pw"));
        QList<bool> signalled;
        connect(&w, &ConnectCloud::cloudLoginStatusChanged, this, [&](bool on) { signalled << on; });
        {
            // The answer is the index of the button: 1 is No here, and 0 is Yes below.
            MessageBoxAnswerer no(1);
            click(&w, "Cloud_Logout_btn");
            QCOMPARE(no.titles(), QStringList{QStringLiteral("Logout")});
        }
        QCOMPARE(user().value("CloudUserId").toString(), QStringLiteral("op@example.org"));
        // Declining must be silent as well: listeners hear nothing unless the state changes.
        QVERIFY(signalled.isEmpty());
        {
            MessageBoxAnswerer yes(0);
            click(&w, "Cloud_Logout_btn");
        }
        // Exactly one signal, for the confirmed logout; the declined one added none.
        QCOMPARE(signalled, QList<bool>{false});
        // A missing value also reads as 0 or as empty text, so these checks hold whether logout
        // empties the values or removes them.
        QCOMPARE(user().value("Connected").toInt(), 0);
        for (const char *name : {"CloudURL", "CloudUserId", "CloudPassword"})
            QCOMPARE(user().value(name).toString(), QString());
        QCOMPARE(m_s->m_cloudConnected, 0);
        QCOMPARE(status(&w), QStringLiteral("Not Connected"));
        // The window is back in its login state and can be used again without being reopened.
        QVERIFY(w.findChild<QPushButton *>("Cloud_Login_btn")->isVisible());
        QVERIFY(w.findChild<QLineEdit *>("Cloud_UserID_textEdit")->isEnabled());
    }
};

QTEST_MAIN(TestConnectCloud)
#include "tst_connectcloud.moc"
