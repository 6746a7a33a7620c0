// The upload of a stored process against the routed peer and the records fixture's server: the
// start record, all result rows in one document (as the service opens them), the rename to the
// cloud's id on "Success" and nothing changed otherwise.
#include "CloudEnvelopeOpener.h"
#include "CloudTestInstallation.h"
#include "FakeMachine.h"
#include "HttpsTestPeer.h"
#include "TestDatabase.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "cloud/ReportUpload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

namespace {
// The same key is seeded into the installation by trust() and used by opened(), so a request body
// opens here only if it was sealed with the installation's key.
const QByteArray kKey = "upload-envelope1";
const QString kInitial = QStringLiteral("/api/KestrovaFileIn/KestrovaFileInitialData");
const QString kLive = QStringLiteral("/api/KestrovaFileIn/KestrovaFileLiveData");

// A body that fails to open gives an empty object, so the caller's field comparisons see default
// values.
QJsonObject opened(const HttpsTestPeer::Request &r)
{
    const cloudpeer::Opened o = cloudpeer::openEnvelope(r.body, kKey);
    return o.ok ? QJsonDocument::fromJson(o.document).object() : QJsonObject();
}
}   // namespace

// One fake machine, one HTTPS peer and the program's singleton settings are set up once and shared
// by the tests, while each upload test stores its own process in a ProcessDatabase. An upload test
// queues the peer's replies, hands the reply of SendInitialData to UploadReports, then checks the
// message told to the user, what the peer received and what the database holds afterwards.
class TestReportUpload : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    HttpsTestPeer m_peer;
    KestrovaFileEraser *m_s = nullptr;

    // Seeds the installation again with the given CA file, which decides whether the peer's
    // certificate is accepted. QVERIFY returns only from this helper, so the calling test runs on
    // after a failure here.
    void trust(const QString &caFile)
    {
        cloudtest::Installation values;
        values.caFile = caFile;
        values.envelopeKey = kKey;
        QVERIFY(cloudtest::seedInstallation(values));
    }

    // A finished file process "Local<n>" with three result rows.
    static void storeFiles(ProcessDatabase &p)
    {
        DatabaseManager &db = p.db;
        QVERIFY(db.InsertUserData(UserDataValues{
            .m_processId = p.id,
            .m_wipingAlgorithm = 3,
            .m_verification = 1,
            .m_productId = 0,
            .m_emailId = {},
            .m_userId = "op@example.org",
            .m_softwareVersion = "6.0.0.0",
            .m_macAddress = "AA:BB",
            .m_domainProfile = {},
            .m_osName = "Windows 11",
            .m_osVersion = "23H2",
            .m_computerName = "WS-07",
            .m_digitalSignature = "digest",
            .m_erasurePerson = {},
            .m_validatorPerson = {},
            .m_erasureProcess = {},
            .m_departmentName = {},
            .m_departmentAddress = {},
            .m_manufacturer = "Maker",
            .m_computerType = "Laptop",
            .m_digitalSignatureBase64 = "ZGlnZXN0"}));
        // The three rows differ in status so that each maps to its own code in the upload:
        // Completed to 0, Failed to 2, Aborted to 1.
        QVERIFY(db.InsertFileData(p.id, "a.txt", "C:\\Users\\op\\a.txt", "Completed", {}, {}, 2048, {}));
        QVERIFY(db.InsertFileData(p.id, "b.txt", "C:\\b.txt", "Failed", {}, {}, 10, "in use"));
        QVERIFY(db.InsertFileData(p.id, "c.txt", "C:\\c.txt", "Aborted", {}, {}, 0, {}));
        QVERIFY(db.UpdateProcessInfo(p.id, 3, 1, 1, "May 01, 2024  08:01:00", "Completed", 0));
    }

    // Loads the record anew on each call, so the value comes from the database as the upload left
    // it. An id without a record reads as "<missing>".
    QString processValue(DatabaseManager &db, const QString &id, const char *label)
    {
        db.LoadProcessInfo(id);
        return labelledValue(db.processInfoRecords(), QString::fromLatin1(label));
    }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        // The peer must be running before its CA file and base URL are used below.
        QVERIFY(m_peer.start());
        trust(m_peer.caFile());
        m_s = KestrovaFileEraser::getInstance();
        // The path is appended without a leading slash, so the base URL has to end in one for
        // requests to reach the routes kInitial and kLive.
        m_s->storedSettings().m_cloudApiUrl = m_peer.baseUrl() + QStringLiteral("api/KestrovaFileIn/");
        m_s->storedSettings().m_cloudUserId = QStringLiteral("op@example.org");
        m_s->storedSettings().m_cloudPassword = QStringLiteral("pw");
        m_s->m_cloudConnected = 1;
        QVERIFY2(fixtureServer(), "the records fixture's server is not running");
    }
    // Qt Test runs this before each test function and each data row, so request counts do not
    // carry over.
    void init() { m_peer.clear(); }

    void uploadedAndRenamed()
    {
        ProcessDatabase p("upload");
        QVERIFY(p.ok());
        storeFiles(p);
        // Lower case and blanks around the number are deliberate: the start reply still has to
        // yield the id 4711. The result reply is stricter, as the "success in lower case" row of
        // notUploaded shows.
        m_peer.queueRoute(kInitial, {HttpsTestPeer::Reply::text("success| 4711 ")});
        m_peer.queueRoute(kLive, {HttpsTestPeer::Reply::text("Success")});
        const QString reply = reportupload::SendInitialData(p.db, p.id);
        QList<DatabaseMessage> told;
        const QString result = reportupload::UploadReports(p.db, p.id, reply, [&told](const DatabaseMessage &m) { told << m; });
        QCOMPARE(result, QStringLiteral("Success"));
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].text.contains(QLatin1String("Upload Complete")));
        QCOMPARE(told[0].title, QStringLiteral("Upload Report"));

        const QList<HttpsTestPeer::Request> got = m_peer.requests();
        QCOMPARE(got.size(), 2);
        const QJsonObject start = opened(got[0]);
        const QJsonObject process = start.value("ProcessInfo").toArray().first().toObject();
        // The default -1 tells a missing ProcessId from a sent 0.
        QCOMPARE(process.value("ProcessId").toInt(-1), 0);
        QCOMPARE(process.value("TotalFiles").toInt(), 3);
        QCOMPARE(start.value("KestrovaUserData").toArray().first().toObject().value("OSName").toString(),
                 QStringLiteral("Windows 11"));
        const QJsonArray files = opened(got[1]).value("EraseFileData").toArray();
        QCOMPARE(files.size(), 3);
        const QJsonObject a = files[0].toObject();
        // The literal stands for a path with two backslashes at each separator, even after JSON
        // decoding, although the stored path has single ones.
        QCOMPARE(a.value("FilePath").toString(), QStringLiteral("C:\\\\Users\\\\op\\\\a.txt"));
        // The stored 2048 bytes are sent as 2, in units of 1024.
        QCOMPARE(a.value("FileSize").toInt(), 2);
        // Result rows carry the id from the start reply, not the local process id.
        QCOMPARE(a.value("ProcessID").toInt(), 4711);
        QStringList statuses;
        for (const QJsonValue &f : files)
            statuses << f.toObject().value("Status").toString();
        QCOMPARE(statuses, (QStringList{"0", "2", "1"}));
        QCOMPARE(opened(got[1]).value("UserInfoData").toArray().first().toObject().value("Password").toString(),
                 QStringLiteral("2a2d"));

        QCOMPARE(processValue(p.db, "4711", "ProcessID"), QStringLiteral("4711"));
        QCOMPARE(processValue(p.db, "4711", "Send Data"), QStringLiteral("1"));
        // The record was renamed, not copied: nothing is left under the local id.
        QCOMPARE(processValue(p.db, p.id, "ProcessID"), QStringLiteral("<missing>"));
    }

    // A refused result post, a start reply without an id, an untrusted peer: "Upload Failed"
    // and the stored process as it was.
    void notUploaded_data()
    {
        QTest::addColumn<QByteArray>("startReply");
        QTest::addColumn<QByteArray>("resultReply");
        QTest::addColumn<bool>("trusted");
        // Requests the peer should count: 2 when the result post is refused, 1 when the start
        // reply has no id and the result post is never made, 0 when the certificate is rejected
        // before any request.
        QTest::addColumn<int>("posts");
        QTest::newRow("refused") << QByteArray("Success|4712") << QByteArray("Failed") << true << 2;
        QTest::newRow("success in lower case") << QByteArray("Success|4713") << QByteArray("success") << true << 2;
        QTest::newRow("no cloud id") << QByteArray("Failed: unknown") << QByteArray("Success") << true << 1;
        QTest::newRow("untrusted peer") << QByteArray("Success|4714") << QByteArray("Success") << false << 0;
    }
    void notUploaded()
    {
        QFETCH(QByteArray, startReply);
        QFETCH(QByteArray, resultReply);
        QFETCH(bool, trusted);
        QFETCH(int, posts);
        ProcessDatabase p("upload");
        QVERIFY(p.ok());
        storeFiles(p);
        m_peer.queueRoute(kInitial, {HttpsTestPeer::Reply::text(startReply)});
        m_peer.queueRoute(kLive, {HttpsTestPeer::Reply::text(resultReply)});
        // A second peer that serves only to supply a different CA file; with that one trusted,
        // m_peer's certificate no longer verifies.
        HttpsTestPeer other;
        if (!trusted) {
            QVERIFY(other.start());
            trust(other.caFile());
        }
        const QString reply = reportupload::SendInitialData(p.db, p.id);
        QList<DatabaseMessage> told;
        reportupload::UploadReports(p.db, p.id, reply, [&told](const DatabaseMessage &m) { told << m; });
        // Restored before the first check, because a failing QCOMPARE leaves the function and
        // would pass the wrong CA on to later rows and tests.
        trust(m_peer.caFile());
        QCOMPARE(int(m_peer.requestCount()), posts);
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].text.contains(QLatin1String("Upload Failed")));
        QCOMPARE(processValue(p.db, p.id, "ProcessID"), p.id);
        QCOMPARE(processValue(p.db, p.id, "Send Data"), QStringLiteral("0"));
        // The result rows must still be found under the local id.
        p.db.LoadFileData(p.id);
        QCOMPARE(p.db.fileDataRecords().size(), 3);
    }

    void titlesAndStatus()
    {
        QCOMPARE(reportupload::UploadTitle(5), QStringLiteral("Caricamento rapporto"));
        // An index outside the titles, above or below, gives an empty string.
        QCOMPARE(reportupload::UploadTitle(7), QString());
        QCOMPARE(reportupload::UploadTitle(-1), QString());
        QCOMPARE(reportupload::StatusCode("Successful"), QStringLiteral("0"));
        QCOMPARE(reportupload::StatusCode("Ignored"), QStringLiteral("1"));
        // Matching is case-sensitive: "Failed" is sent as 2, but "failed" falls to 1 like the
        // unlisted "Ignored".
        QCOMPARE(reportupload::StatusCode("failed"), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestReportUpload)
#include "tst_reportupload.moc"
