// The cloud reporting road through the windows (offscreen, real key presses and clicks), against
// the reporting service peer and the records fixture's server: log in, erase 250 files (the
// peer opens the start record, the live records in batches of 100/100/50, the update and the
// final record), log out, erase 3 files twice (kept as "Local…"), log in, upload from the Reports
// page: a refused result changes nothing, an untrusted peer receives nothing, an accepted one
// gives the process the peer's id and SendData 1.
#include "CloudReportingService.h"
#include "CloudTestInstallation.h"
#include "FakeMachine.h"
#include "HttpsTestPeer.h"
#include "ModalAnswerer.h"
#include "ServiceLog.h"
#include "TestDatabase.h"

#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "app/SettingsLocations.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "pages/Report.h"
#include "platform/Settings.h"
#include "ui/ConnectCloud.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <utility>

namespace {
// Given both to the peer's service and to the seeded installation: the peer can open the documents
// only while the two hold the same key.
const QByteArray kKey = "road-envelope-k1";

// Text that is not a JSON object gives an empty object, so a check on a missing field fails on its
// default value instead of crashing.
QJsonObject document(const CloudReportingService::Received &r) { return QJsonDocument::fromJson(r.document).object(); }
} // namespace

class TestCloudRoad : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    HttpsTestPeer m_peer;
    // Built on m_peer and declared after it, so it is destroyed first.
    std::unique_ptr<CloudReportingService> m_service;
    KestrovaFileEraser *m_s = nullptr;
    TestServer m_server;
    MessageLog m_dbMessages;
    // Lent to the service object for the whole test; m_serviceDb keeps the service's own pointer
    // meanwhile.
    DatabaseManager m_db;
    DatabaseManager *m_serviceDb = nullptr;
    cloudtest::Installation m_values;

    // Seeds the whole installation again with another CA file. The host and the key stay the same,
    // so only the choice of trusted certificate changes.
    void trust(const QString &caFile)
    {
        m_values.caFile = caFile;
        QVERIFY(cloudtest::seedInstallation(m_values));
    }

    void click(QWidget *w, const char *name)
    {
        auto *button = w->findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The fields are cleared first because the same window logs in twice. The answerer must exist
    // before the click, since a modal box keeps the click from returning until it is answered.
    void logIn(ConnectCloud &w)
    {
        auto *id = w.findChild<QLineEdit *>("Cloud_UserID_textEdit");
        auto *pw = w.findChild<QLineEdit *>("Cloud_Pwd_LineEdit");
        id->clear();
        pw->clear();
        QTest::keyClicks(id, QStringLiteral("op@example.org"));
        QTest::keyClicks(pw, QStringLiteral("s3cret pw"));
        MessageBoxAnswerer answerer;
        click(&w, "Cloud_Login_btn");
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Connect to Cloud")});
        QCOMPARE(m_s->m_cloudConnected, 1);
    }

    // Erases count new files of the files page and returns the process id.
    QString erase(int count, const QString &folder)
    {
        // Runs follow one another on the same service object, so the list and the stop flag of the
        // previous run are reset before files are added.
        m_s->ClearErasureList();
        m_s->m_stopRequested = false;
        m_s->navigation().m_eraseCategory = CategoryFilesFolders;
        m_s->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("D:\\%1\\f%2.txt").arg(folder).arg(i);
            m_machine.writeFile(path, QByteArray(1500, 'x'));
            // An empty id stands for failure; the callers' checks on the id then fail.
            if (!m_s->AddFileFolder(path))
                return QString();
        }
        MainWipeThread thread;
        // Read only after the list is complete, as the total grows with the items added.
        thread.setProcessTotal(uint64_t(m_s->erasureList().m_totalItemBytes));
        // Attached before start(), so that even a very quick run cannot finish unseen.
        QSignalSpy done(&thread, &MainWipeThread::WipingComplete);
        thread.start();
        // wait() looks for a further signal, so one that has already been counted is accepted as
        // well.
        if (!done.wait(180000) && done.count() != 1)
            return QString();
        // The signal can arrive while the thread is still running. It has to end before its state
        // is read and before the object goes out of scope.
        thread.wait(30000);
        return internals(thread).m_state.processId;
    }

    // Loads the process from the database on each call, so the value is the stored one. A process
    // that is not there yields "<missing>", which the last check of the test relies on.
    QString processValue(const QString &id, const char *label)
    {
        m_db.LoadProcessInfo(id);
        return labelledValue(m_db.processInfoRecords(), QString::fromLatin1(label));
    }

    // Clicks the upload button of the process's row on the Reports page.
    void upload(Report &page, const QString &id, const QString &expectedTitle)
    {
        page.LoadReports();
        int row = -1;
        // The index in rows() is used below as the table row, so both must be in the same order.
        for (int r = 0; r < page.rows().size(); ++r)
            if (page.rows()[r].m_processId == id)
                row = r;
        QVERIFY2(row >= 0, qPrintable(id));
        auto *table = page.findChild<QTableWidget *>("tableView");
        auto *button = qobject_cast<QPushButton *>(table->cellWidget(row, Report::ColumnUpload));
        QVERIFY(button);
        MessageBoxAnswerer answerer;
        QTest::mouseClick(button, Qt::LeftButton);
        // The title is the same for success and failure; only the text tells them apart, hence the
        // second check.
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Upload Report")});
        QVERIFY2(answerer.texts().first().contains(expectedTitle), qPrintable(answerer.texts().first()));
    }

private slots:
    void initTestCase()
    {
        auto server = fixtureServer();
        QVERIFY2(server, "the records fixture's server is not running");
        m_server = *server;
        m_machine.addDrive('D', "NTFS", "Data");
        m_machine.install();
        m_s = startServiceWithLog(m_machine, QStringLiteral("D:\\Logs"));
        m_db.setMessageSink(m_dbMessages.sink());
        // A name of its own for each run keeps records of earlier runs out of the counts and ids.
        QVERIFY(openDatabase(m_db, m_server, uniqueDatabaseName("road")));
        m_serviceDb = std::exchange(m_s->m_database, &m_db);
        // Must come before the port and the CA file are read below, as both belong to the started
        // peer.
        QVERIFY(m_peer.start());
        m_service = std::make_unique<CloudReportingService>(m_peer, kKey, "reporter:s3cret");
        m_values.envelopeKey = kKey;
        m_values.productionDomain = QStringLiteral("cloud.kestrova.test");
        m_values.productionApiHost = QStringLiteral("127.0.0.1:%1").arg(m_peer.port());
        trust(m_peer.caFile());
        m_s->m_cloudConnected = 0;
    }
    void cleanupTestCase()
    {
        m_s->ClearErasureList();
        // m_db goes away with this test object, so the service gets its own database back and is
        // not left with a dangling pointer.
        m_s->m_database = m_serviceDb;
    }

    void road()
    {
        ConnectCloud login;
        login.ApplyTheme();
        login.show();
        logIn(login);
        const QString stored = platform::Settings(settingskeys::userKey()).value("CloudPassword").toString();
        QVERIFY(stored.startsWith(QLatin1String("KVFP1:")) && !stored.contains(QLatin1String("s3cret")));

        // 250 files while logged in.
        const QString sent = erase(250, QStringLiteral("Sent"));
        QCOMPARE(sent, QStringLiteral("4711"));
        QList<CloudReportingService::Received> got = m_service->received();
        QStringList endpoints;
        for (const auto &r : got)
            endpoints << r.endpoint;
        // One start record, three live batches, then the update and the final record; the order is
        // part of the check.
        QCOMPARE(endpoints, (QStringList{"KestrovaFileInitialData", "KestrovaFileLiveData", "KestrovaFileLiveData",
                                         "KestrovaFileLiveData", "UpdateKestrovaUserData", "KestrovaFinalData"}));
        // The start record carries 0 because the process has no id yet. The default of -1 keeps a
        // missing field from passing as 0.
        QCOMPARE(document(got[0]).value("ProcessInfo").toArray().first().toObject().value("ProcessId").toInt(-1), 0);
        QList<int> sizes;
        // Entries 1 to 3 are the live batches: 250 files fill two of 100, and the remaining 50 are
        // sent as a short last one.
        for (int i = 1; i <= 3; ++i)
            sizes << int(document(got[i]).value("EraseFileData").toArray().size());
        QCOMPARE(sizes, (QList<int>{100, 100, 50}));
        QCOMPARE(processValue(sent, "Send Data"), QStringLiteral("1"));

        // Logged out: two processes of 3 files stay local.
        {
            MessageBoxAnswerer yes(0);
            click(&login, "Cloud_Logout_btn");
        }
        QCOMPARE(m_s->m_cloudConnected, 0);
        // Both local runs must leave this count unchanged, which shows that nothing is sent while
        // logged out.
        const qsizetype before = m_peer.requestCount();
        const QString first = erase(3, QStringLiteral("LocalA"));
        const QString second = erase(3, QStringLiteral("LocalB"));
        QVERIFY2(first.startsWith(QLatin1String("Local")) && second.startsWith(QLatin1String("Local")),
                 qPrintable(first + u' ' + second));
        QCOMPARE(m_peer.requestCount(), before);

        logIn(login);
        Report page;
        page.show();
        // A refused result: nothing changes.
        m_service->setResultReply("Failed");
        // The failing uploads use the second process, so the first is still untouched for the
        // accepted one.
        upload(page, second, QStringLiteral("Upload Failed"));
        QCOMPARE(processValue(second, "Send Data"), QStringLiteral("0"));
        m_service->setResultReply("Success");
        // An untrusted peer receives nothing.
        HttpsTestPeer stranger;
        QVERIFY(stranger.start());
        // The configured host is still m_peer, but the installation now trusts only the stranger's
        // CA. So m_peer is the untrusted side here, and its count must not move.
        trust(stranger.caFile());
        const qsizetype beforeUntrusted = m_peer.requestCount();
        upload(page, second, QStringLiteral("Upload Failed"));
        QCOMPARE(m_peer.requestCount(), beforeUntrusted);
        QCOMPARE(processValue(second, "ProcessID"), second);
        trust(m_peer.caFile());

        // Accepted: the peer gets the start record and the 3 files with their paths.
        const qsizetype seen = m_service->received().size();
        upload(page, first, QStringLiteral("Upload Complete"));
        got = m_service->received().mid(seen);
        // Three files fit into one batch, so only the start record and one live record arrive.
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0].endpoint, QStringLiteral("KestrovaFileInitialData"));
        // The id is read from the uploaded file record, where it is a number, and turned into text
        // for the database lookup.
        const QString cloudId = QString::number(document(got[1]).value("EraseFileData").toArray().first().toObject()
                                                    .value("ProcessID").toInt());
        const QJsonArray files = document(got[1]).value("EraseFileData").toArray();
        QCOMPARE(files.size(), 3);
        // The backslashes are still doubled after the JSON has been parsed, so the field's own
        // text is D:\\LocalA\\f0.txt.
        QCOMPARE(files.first().toObject().value("FilePath").toString(), QStringLiteral("D:\\\\LocalA\\\\f0.txt"));
        QCOMPARE(processValue(cloudId, "ProcessID"), cloudId);
        QCOMPARE(processValue(cloudId, "Send Data"), QStringLiteral("1"));
        // The local id is gone: the process was given the new id, not copied under it.
        QCOMPARE(processValue(first, "ProcessID"), QStringLiteral("<missing>"));
    }
};

QTEST_MAIN(TestCloudRoad)
#include "tst_cloudroad.moc"
