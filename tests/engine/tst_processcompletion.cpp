/*
 * Runs the closing step of an erasing process against a live database server and a local HTTPS
 * peer, then checks what reached both. A test makes its own thread object without starting it,
 * lets beginProcess fill its state and write the opening rows, and mostly calls CompleteProcess
 * directly, so everything happens on the test's thread. The results are read back from the peer's
 * recorded requests and through a second database connection. The application object, its
 * settings, the peer and the database are shared, so a test that changes a setting or the stop
 * flag puts it back, and process IDs differ to keep the rows apart.
 */
#include "FakeMachine.h"
#include "CloudTestInstallation.h"
#include "HttpsTestPeer.h"
#include "TestDatabase.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/SystemFacts.h"
#include "app/Navigation.h"
#include "cloud/CloudRecordJson.h"
#include "cloud/KestrovaCloudService.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "platform/ProtectedData.h"
#include "platform/Settings.h"
#include "ui/MassageBoxDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <json/reader.h>

namespace {
const QString kUserKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure");
// trustPeer stores this key and vector in the installation and opened() decrypts with them, so
// both sides must use the same pair.
const QByteArray kKey = "completion-key-1";
const QByteArray kIv = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// Parse errors are not reported here. Bad text shows up in the callers' comparisons, where a
// missing member of a const value reads as null, giving an empty string or 0.
Json::Value parse(const QByteArray &text)
{
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    std::unique_ptr<Json::CharReader> r(b.newCharReader());
    r->parse(text.constData(), text.constData() + text.size(), &v, &errors);
    return v;
}

// The JSON text inside a posted envelope.
QByteArray opened(const HttpsTestPeer::Request &r)
{
    const Json::Value body = parse(r.body);
    // The sealing is undone from the outside in: the JSON member holds base64 text, and that holds
    // the encrypted bytes.
    const QByteArray sealed = QByteArray::fromBase64(QByteArray::fromStdString(body["SendLiveData"].asString()));
    return KestrovaCloudService::Decrypt(sealed, kKey, kIv);
}

// Takes what follows the last slash, so /api/KestrovaFileIn/KestrovaFileLiveData gives
// KestrovaFileLiveData.
QString endpoint(const HttpsTestPeer::Request &r) { return r.path.section(u'/', -1); }

// Answers every common message box with its first button and keeps the texts.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer()
    {
        // A modal box that runs its own event loop holds up the caller but still lets this timer
        // fire, so the box can be answered from inside the call that opened it. With no modal
        // widget, or one of another class, the cast gives null and the tick does nothing.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<MassageBoxDlg *>(QApplication::activeModalWidget())) {
                // The text is taken before the click, because the click may close the box.
                texts << box->title() + QStringLiteral(" | ") + box->text();
                box->buttons().first()->click();
            }
        });
        m_timer.start(20);
    }
    // One entry per answered box, as "title | text", so its size is the number of messages the
    // user would have seen.
    QStringList texts;

private:
    QTimer m_timer;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase. There is no
// cleanup slot between them, so shared state carries over from one test to the next.
class TestProcessCompletion : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    HttpsTestPeer m_peer;

    // The test installation's cloud values, trusting the peer or only the system's authorities.
    void trustPeer(bool trusted)
    {
        cloudtest::Installation values;
        values.caFile = trusted ? m_peer.caFile() : QString();
        values.envelopeKey = kKey;
        values.envelopeIv = kIv;
        // By default a failed QVERIFY leaves this helper only. The calling test is marked as
        // failed but goes on running.
        QVERIFY(cloudtest::seedInstallation(values));
    }
    KestrovaFileEraser *m_s = nullptr;
    MessageLog m_dbMessages;
    // Empty when no server was found. initTestCase checks it before the first use, and row()
    // relies on that.
    std::optional<TestServer> m_server;
    QString m_database;

    // Sets up a process that has done its erasing but is not yet closed. One record counts as
    // failed and the rest as succeeded: 250 records give 249 and 1.
    void beginProcess(MainWipeThread &t, const QString &id, int category, int records, bool signedIn)
    {
        // Drops the requests of earlier tests, so the counts below cover this process alone.
        m_peer.clear();
        m_s->navigation().m_eraseCategory = category;
        // The flag belongs to the shared application object, not to the thread. A test of a
        // stopped process must therefore set it after this call.
        m_s->m_stopRequested = false;
        internals(t).m_state.processId = id;
        internals(t).m_state.cloudConnected = signedIn;
        internals(t).m_state.startTime = QStringLiteral("March 05, 2026  10:15:00");
        internals(t).m_state.succeeded = records - 1;
        internals(t).m_state.failed = records > 0 ? 1 : 0;
        // Left at 0 so that a right total after CompleteProcess proves it was worked out there.
        internals(t).m_state.total = 0;
        // The opening rows are written before the counts are final. CompleteProcess later closes
        // these same rows.
        internals(t).SaveInitialRecords();
        // Category 4 also gets its records under the file member, so the scheduler tests show that
        // the category holds the batches back, not a lack of records.
        const char *member = category == 3 ? "EraseVolumeData" : "EraseFileData";
        for (int i = 0; i < records; ++i)
            internals(t).m_state.cloudRecords[member].append(MakeEraseFileDataJson(QStringLiteral("f%1").arg(i), "C:/d", "0", {}, {},
                                                                   2048, {}, 0));
    }

    // Reads over a connection of its own, so it sees what the server holds and not what the
    // application remembers. Tests use the columns by position: 0 send flag, 1 status, 2 total, 5
    // digest, 6 report text in base64.
    QStringList row(const QString &id)
    {
        RawConnection raw(*m_server, m_database);
        const QList<QStringList> rows = raw.rows(
            QStringLiteral("SELECT p.SendData, p.Status, p.TotalFiles, p.SuccesfullErased, p.FailedToErase,"
                           " u.DigitalSignature, u.DigitalSignatureBase64 FROM ProcessInfo p"
                           " JOIN KestrovaUserData u ON u.ProcessID = p.ProcessID WHERE p.ProcessID = '%1'").arg(id));
        // The join needs a row in both tables. If either is missing the result is an empty list,
        // and the comparison fails instead of reading out of range.
        return rows.value(0);
    }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_s = KestrovaFileEraser::getInstance();
        QVERIFY(m_peer.start());

        m_server = fixtureServer();
        // When initTestCase fails, Qt Test runs none of the tests, so later code may use the
        // server without checking again.
        QVERIFY2(m_server, "the records fixture's server is not running");
        m_database = uniqueDatabaseName("completion");
        // The sink is set before the database is opened, so messages from the opening are kept
        // too.
        m_s->m_database->setMessageSink(m_dbMessages.sink());
        QVERIFY(openDatabase(*m_s->m_database, *m_server, m_database));

        trustPeer(true);
        // Must end with a slash, because the endpoint name is appended directly to it.
        m_s->storedSettings().m_cloudApiUrl = m_peer.baseUrl() + QStringLiteral("api/KestrovaFileIn/");
        m_s->storedSettings().m_cloudUserId = QStringLiteral("op@example.org");
        m_s->storedSettings().m_cloudPassword = QStringLiteral("pw");
        m_s->systemFacts().m_hostName = QStringLiteral("WS-07");
    }

    // The opening rows: process row not yet sent, the long software version, the account's
    // password stored only as a digest.
    void initialRows()
    {
        MainWipeThread t;
        // The line end is part of the value and is expected back from the table unchanged.
        m_s->systemFacts().m_osName = QStringLiteral("Windows 10 Pro\r\n");
        // The apostrophe would break an SQL statement that pasted the name in unescaped.
        m_s->storedSettings().m_erasurePersonName = QStringLiteral("O'Brien");
        beginProcess(t, QStringLiteral("4700"), 2, 0, true);
        RawConnection raw(*m_server, m_database);
        QCOMPARE(raw.rows("SELECT SendData, Status, TotalFiles FROM ProcessInfo WHERE ProcessID = '4700'").value(0),
                 (QStringList{"0", "", "0"}));
        QCOMPARE(raw.rows("SELECT SoftwareVersion, ComputerName, OSName, ErasurePerson FROM KestrovaUserData"
                          " WHERE ProcessID = '4700'").value(0),
                 (QStringList{"Kestrova File Eraser 6.0.0.0", "WS-07", "Windows 10 Pro\r\n", "O'Brien"}));
        const QList<QStringList> users = raw.rows("SELECT Password FROM UserInfoData WHERE UserID = 'op@example.org'");
        // Without this check the loop below would pass on an empty result.
        QVERIFY(!users.isEmpty());
        for (const QStringList &u : users)
            QVERIFY(u.value(0) != QStringLiteral("pw") && !u.value(0).isEmpty());
        m_s->storedSettings().m_erasurePersonName.clear();
    }

    // A cloud ID with a trailing blank: the report text keeps it, the stored ID is trimmed.
    void digestKeepsUntrimmedIdInText()
    {
        MainWipeThread t;
        beginProcess(t, QStringLiteral("4716 "), 2, 3, false);
        internals(t).CompleteProcess();
        QCOMPARE(internals(t).m_state.processId, QStringLiteral("4716"));
        const QByteArray text = QByteArray::fromBase64(internals(t).m_state.digitalSignatureBase64.toLatin1());
        // Names and values run together without separators, so the blank after 4716 can only come
        // from the untrimmed ID. Three records give a total of 3, with 2 successful and 1 failed.
        QVERIFY(text.contains("ReportID4716 SoftwareVersion6.0.0.0Erase File Folder3Successful2Failed1"));
        // The base64 field holds the very text that was hashed, so the digest can be worked out
        // again from it.
        QCOMPARE(internals(t).m_state.digitalSignature, MainWipeThread::HashText(QString::fromUtf8(text)));
        QCOMPARE(row("4716").value(5), internals(t).m_state.digitalSignature);
        QCOMPARE(m_s->m_database->currentUserData().m_digitalSignature, internals(t).m_state.digitalSignature);
    }

    // 250 file records: three posts of 100, 100 and 50, each with the account; then the
    // user-data update and the final record; an accepted upload marks the row as sent.
    void filesInBatchesAccepted()
    {
        MainWipeThread t;
        beginProcess(t, QStringLiteral("4711"), 2, 250, true);
        // Both spies must be attached before CompleteProcess, which emits the signals before it
        // returns.
        QSignalSpy complete(&t, &MainWipeThread::WipingComplete);
        QSignalSpy finished(&t, &MainWipeThread::ProcessFinished);
        internals(t).CompleteProcess();
        QCOMPARE(complete.count(), 1);
        QCOMPARE(finished.count(), 1);

        const QList<HttpsTestPeer::Request> posts = m_peer.requests();
        QStringList endpoints;
        for (const auto &r : posts)
            endpoints << endpoint(r);
        // Three batches and two closing posts. The indexes used below rest on this check, since a
        // mismatch ends the test here.
        QCOMPARE(endpoints, (QStringList{"KestrovaFileLiveData", "KestrovaFileLiveData", "KestrovaFileLiveData",
                                         "UpdateKestrovaUserData", "KestrovaFinalData"}));
        const QList<int> sizes{100, 100, 50};
        for (int i = 0; i < 3; ++i) {
            const QByteArray text = opened(posts[i]);
            // Batches carry no closing line feed, while the final record further down must have
            // one.
            QVERIFY(!text.endsWith('\n'));
            const Json::Value batch = parse(text);
            QCOMPARE(int(batch["EraseFileData"].size()), sizes[i]);
            QCOMPARE(batch["UserInfoData"][0]["UserId"].asString(), std::string("op@example.org"));
            QCOMPARE(QString::fromStdString(batch["UserInfoData"][0]["Password"].asString()), m_s->EncodeXorHex("pw"));
        }
        QCOMPARE(posts[0].method, QStringLiteral("POST"));
        QCOMPARE(posts[0].path, QStringLiteral("/api/KestrovaFileIn/KestrovaFileLiveData"));
        QCOMPARE(posts[0].headers.value("content-type"), QStringLiteral("application/json"));
        QCOMPARE(posts[0].headers.value("authorization"),
                 QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("reporter:s3cret").toBase64()));

        const QByteArray final = opened(posts[4]);
        QVERIFY(final.endsWith('\n'));
        const Json::Value f = parse(final);
        // The ID is text in the thread's state but must go out as a number; asInt would throw on a
        // JSON string.
        QCOMPARE(f["ProcessInfo"][0]["ProcessId"].asInt(), 4711);
        QCOMPARE(f["ProcessInfo"][0]["TotalFiles"].asInt(), 250);
        QCOMPARE(f["ProcessInfo"][0]["Status"].asString(), std::string("0"));
        const Json::Value u = parse(opened(posts[3]));
        QCOMPARE(QString::fromStdString(u["KestrovaUserData"][0]["DigitalSignature"].asString()), internals(t).m_state.digitalSignature);

        QCOMPARE(internals(t).m_state.total, 250);
        QVERIFY(!finished.first().first().value<LastProcess>().stopped);
        QCOMPARE(internals(t).m_state.digitalSignature.size(), 32);
        QCOMPARE(row("4711"), (QStringList{"1", "Completed", "250", "249", "1", internals(t).m_state.digitalSignature,
                                           internals(t).m_state.digitalSignatureBase64}));
        // 35 characters cover ProcessStatus (13), Completed (9), ProcessMode (11) and the first
        // two letters of the mode.
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(internals(t).m_state.digitalSignatureBase64.toLatin1())).left(35),
                 QStringLiteral("ProcessStatusCompletedProcessModeSt"));
        // Nothing in these tests clears the log, so this also covers the opening of the database
        // and the tests before.
        QCOMPARE(m_dbMessages.count(), 0);
    }

    // "Failed" to the second batch: one message, the third batch is not sent, the final
    // records still go, and the row is closed with the send flag 0.
    void failedReplyStopsBatches()
    {
        MainWipeThread t;
        beginProcess(t, QStringLiteral("4712"), 2, 250, true);
        // The second reply has more text after "Failed", so comparing the whole reply with that
        // word would miss it. The two closing posts get the peer's default answer.
        m_peer.queueReplies({"Success", "Failed: not inserted"});
        BoxAnswerer answerer;
        internals(t).CompleteProcess();

        QStringList endpoints;
        for (const auto &r : m_peer.requests())
            endpoints << endpoint(r);
        QCOMPARE(endpoints, (QStringList{"KestrovaFileLiveData", "KestrovaFileLiveData", "UpdateKestrovaUserData",
                                         "KestrovaFinalData"}));
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts[0].endsWith(QStringLiteral("Failed to insert data on cloud")));
        const QStringList r = row("4712");
        // The status tells how the erasing ended, so it stays "Completed" although the upload was
        // refused.
        QCOMPARE(r.mid(0, 3), (QStringList{"0", "Completed", "250"}));
        QCOMPARE(r.value(5), internals(t).m_state.digitalSignature);
        // The log tells that the records wait for a later upload, and never shows a body.
        QVERIFY(!m_s->processLog().m_logFilePath.isEmpty());
        const QByteArray raw = m_machine.readFile(m_s->processLog().m_logFilePath);
        // The log is UTF-16 with two bytes to a unit, hence half the byte count.
        const QString log = QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData()), raw.size() / 2);
        QVERIFY(log.contains(QStringLiteral("Cloud records of process 4712 were not accepted")));
        QVERIFY(!log.contains(QStringLiteral("SendLiveData")) && !log.contains(QStringLiteral("s3cret")));
        QVERIFY(log.contains(QStringLiteral("End Erasing Process")));
    }

    // Only a positive answer counts: an unknown reply, a refused final record, or a peer whose
    // certificate is not trusted leave the row unsent (and no message for a non-"Failed" one).
    void unacceptedUploadsStayUnsent_data()
    {
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("posts");
        QTest::addColumn<QString>("host");
        // 20 records make one batch, and with the two closing posts that is 3. Those two get the
        // default answer, yet the refused batch alone keeps the row unsent.
        QTest::newRow("unknown batch reply") << QList<QByteArray>{"<html>busy</html>"} << true << 3 << "127.0.0.1";
        QTest::newRow("final record refused") << QList<QByteArray>{"Success", "Success", "Oops"} << true << 3
                                              << "127.0.0.1";
        // The TLS handshake fails before any request is sent, so the peer records none.
        QTest::newRow("untrusted certificate") << QList<QByteArray>{} << false << 0 << "127.0.0.1";
        // The certificate names 127.0.0.1 only: another name of the same address is refused.
        QTest::newRow("host name mismatch") << QList<QByteArray>{} << true << 0 << "localhost";
    }
    void unacceptedUploadsStayUnsent()
    {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(bool, trusted);
        QFETCH(int, posts);
        QFETCH(QString, host);
        trustPeer(trusted);
        m_s->storedSettings().m_cloudApiUrl = QStringLiteral("https://%1:%2/api/KestrovaFileIn/").arg(host).arg(m_peer.port());
        // The counter lives across the data rows, giving them IDs 4801 to 4804 and so a database
        // row each.
        static int n = 0;
        const QString id = QString::number(4800 + ++n);
        MainWipeThread t;
        beginProcess(t, id, 2, 20, true);
        m_peer.queueReplies(replies);
        BoxAnswerer answerer;
        internals(t).CompleteProcess();
        // Trust and address are restored before the checks, because a failed check returns at once
        // and would leave them changed for later tests.
        trustPeer(true);
        m_s->storedSettings().m_cloudApiUrl = m_peer.baseUrl() + QStringLiteral("api/KestrovaFileIn/");
        QCOMPARE(int(m_peer.requests().size()), posts);
        QCOMPARE(answerer.texts.size(), 0);
        QCOMPARE(row(id).mid(0, 2), (QStringList{"0", "Completed"}));
    }

    // Volume records go in one post to their own endpoint, whatever their number; the
    // collection is written with the closing line feed.
    void volumeRecordsInOnePost()
    {
        MainWipeThread t;
        // 150 is above the file batch size of 100, so splitting would show as a fourth post.
        beginProcess(t, QStringLiteral("4713"), 3, 150, true);
        internals(t).CompleteProcess();
        const QList<HttpsTestPeer::Request> posts = m_peer.requests();
        QCOMPARE(posts.size(), 3);
        QCOMPARE(endpoint(posts[0]), QStringLiteral("KestrovaVolumeData"));
        const QByteArray text = opened(posts[0]);
        QVERIFY(text.endsWith('\n'));
        QCOMPARE(int(parse(text)["EraseVolumeData"].size()), 150);
        QCOMPARE(row("4713").value(0), QStringLiteral("1"));
    }

    // Not signed in, stopped, scheduler category: nothing is posted; the row and digest are
    // still written, with "Aborted".
    void stoppedWithoutCloud()
    {
        MainWipeThread t;
        beginProcess(t, QStringLiteral("Local77"), 4, 5, false);
        // Set after beginProcess, which clears the flag, and reset before the checks so that a
        // failure cannot stop later processes.
        m_s->m_stopRequested = true;
        QSignalSpy finished(&t, &MainWipeThread::ProcessFinished);
        internals(t).CompleteProcess();
        m_s->m_stopRequested = false;
        QCOMPARE(m_peer.requests().size(), 0);
        QVERIFY(finished.first().first().value<LastProcess>().stopped);
        const QStringList r = row("Local77");
        QCOMPARE(r.mid(0, 3), (QStringList{"0", "Aborted", "5"}));
        QVERIFY(QByteArray::fromBase64(r.value(6).toLatin1()).startsWith("ProcessStatusAborted"));
    }

    // Signed in, scheduler category: no batches, but the final records go.
    void schedulerCategorySendsOnlyFinalRecords()
    {
        MainWipeThread t;
        beginProcess(t, QStringLiteral("4714"), 4, 5, true);
        internals(t).CompleteProcess();
        QStringList endpoints;
        for (const auto &r : m_peer.requests())
            endpoints << endpoint(r);
        QCOMPARE(endpoints, (QStringList{"UpdateKestrovaUserData", "KestrovaFinalData"}));
    }
};

// The message boxes are widgets, so this test needs the main that creates a QApplication.
QTEST_MAIN(TestProcessCompletion)
#include "tst_processcompletion.moc"
