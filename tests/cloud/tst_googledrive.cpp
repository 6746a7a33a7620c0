// Google Drive access and erasure against the Drive stand-in on the routed HTTPS test peer,
// with the real token program stand-in copied into the program folder.
#include "CloudTestInstallation.h"
#include "FakeMachine.h"
#include "GoogleDriveTestService.h"
#include "HttpsTestPeer.h"
#include "TestPrompts.h"
#include "cloud/GoogleDriveAccess.h"
#include "platform/Registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <signal.h>
#include <sys/stat.h>

using namespace gdrivetest;
using Reply = HttpsTestPeer::Reply;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

constexpr int64_t kChunk = 1024 * 1024;
const QString kAccount = QStringLiteral("erin@example.test");

using Script = QList<std::optional<Reply>>;
std::optional<Reply> pass() { return std::nullopt; }
Reply drop() { return Reply::with(HttpsTestPeer::Drop); }

} // namespace

Q_DECLARE_METATYPE(Script)

class TestGoogleDrive : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    HttpsTestPeer m_peer;
    std::unique_ptr<FakeDrive> m_drive;
    CGoogleDriveAPI m_api;

    QString programHost(const QString &name) const { return m_machine.host(m_machine.programDir() + "\\" + name); }

    // The token program in the program folder, told what to do.
    void planTokenProgram(QJsonObject plan, const QString &folder = {})
    {
        if (!plan.contains("token"))
            plan.insert("token", QJsonObject{{"access_token", QString::fromUtf8(m_drive->accessToken)},
                                             {"refresh_token", QString::fromUtf8(m_drive->refreshToken)},
                                             {"client_id", QString::fromUtf8(m_drive->clientId)},
                                             {"client_secret", QString::fromUtf8(m_drive->clientSecret)},
                                             {"email", m_drive->email},
                                             {"token_type", "Bearer"}});
        QFile f(folder.isEmpty() ? programHost("token-program.json") : folder + "/token-program.json");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(plan).toJson());
    }

    // The access token of the stand-in's grant, as a finished load leaves it.
    void signIn()
    {
        GoogleDriveCredentials::Values c;
        c.accessToken = m_drive->accessToken;
        c.refreshToken = m_drive->refreshToken;
        c.clientId = m_drive->clientId;
        c.clientSecret = m_drive->clientSecret;
        c.tokenTime = googledrive::now();
        c.tokenTimeSet = true;
        GoogleDriveCredentials::set(c);
    }

    QStringList requestLines() const
    {
        QStringList lines;
        for (const HttpsTestPeer::Request &r : m_peer.requests())
            lines << r.method + u' ' + r.route;
        return lines;
    }
    int count(const QString &line) const { return int(requestLines().count(line)); }

    static googledrive::Timing fastTiming()
    {
        googledrive::Timing t;
        t.tokenProgramWaitMs = 3000;
        t.tokenFileLooks = 10;
        t.tokenFileLookMs = 300;
        t.transportRetryMs = 20;
        t.busyRetryMs = 20;
        t.afterUploadMs = 0;
        t.busyRetries = 3;
        t.chunkBytes = kChunk;
        return t;
    }

    GoogleDriveJob job(const QString &account = kAccount) { return {QStringLiteral("Google Drive - erin"), account, {}}; }

private slots:
    void initTestCase()
    {
        m_machine.install();
        QVERIFY(m_peer.start());
        m_peer.setHandler([this](const HttpsTestPeer::Request &r) { return m_drive->handle(r); });
        const QString host = QStringLiteral("127.0.0.1:%1").arg(m_peer.port());
        QVERIFY(platform::registry::seed(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvane\\Kestrova File]\n"
                                                        "\"GoogleDriveApiHost\"=%1\n\"GoogleTokenHost\"=%1\n\"CloudCAFile\"=%2\n")
                                             .arg(cloudtest::quoted(host), cloudtest::quoted(m_peer.caFile()))));
        QFile::remove(programHost("generate_token_json.exe"));
        QVERIFY(QFile::copy(QStringLiteral(KVF_TEST_TOKEN_PROGRAM), programHost("generate_token_json.exe")));
    }

    void init()
    {
        m_drive = std::make_unique<FakeDrive>();
        m_peer.clear();
        testprompts::clear();
        googledrive::setTiming(fastTiming());
        googledrive::setClock({});
        GoogleDriveCredentials::clear();
        for (const char *name : {"token.json", "token-program.ran", "last_drive.txt", googledrive::kMarkerFileName})
            QFile::remove(programHost(QString::fromLatin1(name)));
        planTokenProgram({});
    }

    void cleanup() { QVERIFY2(m_drive->faults.isEmpty(), qPrintable(m_drive->faults.join("; "))); }

    // The token program and the file it leaves: started without arguments in the program
    // folder, its exit code, a file that comes after the program ended (in time or too late),
    // and what the load makes of the file. A load that fails leaves the credentials as they were.
    void tokenProgramAndFile_data()
    {
        QTest::addColumn<QJsonObject>("plan");
        QTest::addColumn<bool>("generated");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("message");
        QTest::newRow("exit 0 with the file") << QJsonObject{} << true << true << QString();
        QTest::newRow("exit 3") << QJsonObject{{"exitCode", 3}, {"write", false}} << false << false
                                << "Error | Token generator failed. Exit code: 3";
        QTest::newRow("file 300 ms after the exit") << QJsonObject{{"writeAfterExitMs", 300}} << true << true << QString();
        QTest::newRow("file after the last look") << QJsonObject{{"writeAfterExitMs", 6000}} << false << false
                                                  << "Error | token.json was not created.";
        QTest::newRow("malformed") << QJsonObject{{"malformed", true}} << true << false << "Error | Failed to parse token.json";
        QTest::newRow("no client_secret") << QJsonObject{{"omit", "client_secret"}} << true << false
                                          << "Error | Missing required fields in token.json";
        QTest::newRow("readable by others") << QJsonObject{{"mode", "0644"}} << true << false
                                            << "Error | token.json could be read by other users of this computer, so it was "
                                               "deleted unused. The token program must make it readable by you alone.";
    }
    void tokenProgramAndFile()
    {
        QFETCH(QJsonObject, plan);
        QFETCH(bool, generated);
        QFETCH(bool, loaded);
        QFETCH(QString, message);
        GoogleDriveCredentials::Values before;
        before.accessToken = "earlier";
        before.refreshToken = "earlier-refresh";
        GoogleDriveCredentials::set(before);
        planTokenProgram(plan);

        QCOMPARE(GenerateTokenJson(), generated);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(programHost("token-program.ran")), 30000);
        QFile ran(programHost("token-program.ran"));
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(ran.readAll()).object().value("arguments").toInt(-1), 0);
        const QByteArray token = m_api.LoadTokenJson();
        QCOMPARE(!token.isEmpty(), loaded);
        const GoogleDriveCredentials::Values now = GoogleDriveCredentials::get();
        if (loaded) {
            QCOMPARE(token, m_drive->accessToken);
            QCOMPARE(now.refreshToken, m_drive->refreshToken);
            QCOMPARE(now.clientId, m_drive->clientId);
            QCOMPARE(now.clientSecret, m_drive->clientSecret);
            QVERIFY(now.tokenTimeSet);
            QVERIFY(!QFile::exists(programHost("token.json")));   // in memory only
            QVERIFY(testprompts::asked().isEmpty());
        } else {
            QCOMPARE(now.accessToken, QByteArray("earlier"));
            QCOMPARE(now.refreshToken, QByteArray("earlier-refresh"));
            QVERIFY2(testprompts::asked().contains(message), qPrintable(testprompts::asked().join("\n")));
        }
        if (plan.value("mode").toString() == "0644")
            QVERIFY(!QFile::exists(programHost("token.json")));
        // A file that came too late: waited for, so that it reaches no other test.
        if (plan.value("writeAfterExitMs").toInt() > 1000)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(programHost("token.json")), 30000);
    }

    // A program still running at the limit reads 259 and is left running; a missing program
    // and no token file at all have their own messages.
    void tokenProgramLimits()
    {
        googledrive::Timing t = fastTiming();
        t.tokenProgramWaitMs = 1000;
        googledrive::setTiming(t);
        planTokenProgram({{"neverExit", true}, {"write", false}});
        QVERIFY(!GenerateTokenJson());
        QVERIFY2(testprompts::asked().contains("Error | Token generator failed. Exit code: 259"),
                 qPrintable(testprompts::asked().join("\n")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(programHost("token-program.ran")), 30000);
        QFile ran(programHost("token-program.ran"));
        QVERIFY(ran.open(QIODevice::ReadOnly));
        const pid_t pid = pid_t(QJsonDocument::fromJson(ran.readAll()).object().value("pid").toInteger());
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, 0), 0);   // still running
        QCOMPARE(::kill(pid, SIGKILL), 0);

        testprompts::clear();
        QVERIFY(m_api.LoadTokenJson().isEmpty());
        QCOMPARE(testprompts::asked(), QStringList{"Error | token.json not found. Run GenerateTokenJson first."});

        testprompts::clear();
        QVERIFY(QFile::rename(programHost("generate_token_json.exe"), programHost("elsewhere.exe")));
        QVERIFY(!GenerateTokenJson());
        QVERIFY(QFile::rename(programHost("elsewhere.exe"), programHost("generate_token_json.exe")));
        QCOMPARE(testprompts::asked(), QStringList{"Error | generate_token_json.exe not found."});
    }

    void lastDrive_data()
    {
        QTest::addColumn<QByteArray>("file");   // "-" = no file
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray("-") << "Google Drive A" << "" << QByteArray("Google Drive A\r\n");
        QTest::newRow("same in another case") << QByteArray("Google Drive A\r\n") << "GOOGLE drive a" << "Google Drive A"
                                              << QByteArray("Google Drive A\r\n");
        QTest::newRow("second label") << QByteArray("  Google Drive A \r\n\r\n") << " Google Drive B " << "Google Drive A"
                                      << QByteArray("Google Drive A\r\n Google Drive B \r\n");
        QTest::newRow("two already") << QByteArray("L1\r\nL2\r\n") << "L3" << "L1" << QByteArray("L1\r\nL2\r\n");
    }
    void lastDrive()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, label);
        QFETCH(QString, first);
        QFETCH(QByteArray, after);
        if (file != "-") {
            QFile f(programHost("last_drive.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        QCOMPARE(m_api.ReadLastDrive(), first);
        QVERIFY(QFile::exists(programHost("last_drive.txt")));   // made empty when missing
        m_api.SaveLastDrive(label);
        QFile f(programHost("last_drive.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
    }

    void urlEncode_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("filler search") << QByteArray("name contains '$$VELQTEMP'")
                                       << QByteArray("name%20contains%20%27%24%24VELQTEMP%27");
        QTest::newRow("slash") << QByteArray("a/b") << QByteArray("a%2fb");
        QTest::newRow("e acute") << QByteArray("\xc3\xa9") << QByteArray("%c3%a9");
        QTest::newRow("unreserved") << QByteArray("Az09-._~") << QByteArray("Az09-._~");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("control and high") << QByteArray("\x01\xff+&=", 5) << QByteArray("%01%ff%2b%26%3d");
    }
    void urlEncode()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QCOMPARE(UrlEncode(in), out);
    }

    void tokenExpiry()
    {
        const auto start = std::chrono::steady_clock::now();
        auto clock = std::make_shared<std::chrono::steady_clock::time_point>(start);
        googledrive::setClock([clock] { return *clock; });
        QVERIFY(!m_api.IsTokenExpiring());   // no token yet
        signIn();
        *clock = start + minutes(57) + seconds(59);
        QVERIFY(!m_api.IsTokenExpiring());
        *clock = start + minutes(58);
        QVERIFY(m_api.IsTokenExpiring());
        // A refresh stamps the new token with the clock's time.
        QVERIFY(m_api.RefreshAccessToken());
        QCOMPARE(GoogleDriveCredentials::accessToken(), m_drive->accessToken);
        QVERIFY(!m_api.IsTokenExpiring());
    }

    // Listings page after page (one connection's handle for all); a page that fails ends the
    // listing as incomplete with the pages before it; the account's own files exclude those
    // shared with it; a file without a size counts 0.
    void listings()
    {
        m_drive->pageSize = 2;
        for (int i = 0; i < 5; ++i)
            m_drive->add(QStringLiteral("own %1").arg(i), 100 + i);
        m_drive->files[1].hasSize = false;
        m_drive->add("theirs", 7, false);
        signIn();
        bool complete = false;
        QList<DriveFile> own = m_api.ListOwnFiles(&complete);
        QVERIFY(complete);
        QCOMPARE(own.size(), 5);
        QCOMPARE(own[0].id, QByteArray("f1"));
        QCOMPARE(own[0].size, 100);
        QCOMPARE(own[1].size, 0);
        QCOMPARE(own[4].id, QByteArray("f5"));
        const QList<DriveFile> shared = m_api.ListSharedFiles(&complete);
        QVERIFY(complete);
        QCOMPARE(shared.size(), 1);
        QCOMPARE(shared[0].id, QByteArray("f6"));

        m_drive->addScript("GET /drive/v3/files", {pass(), drop()});
        own = m_api.ListOwnFiles(&complete);
        QVERIFY(!complete);
        QCOMPARE(own.size(), 2);
        m_drive->addScript("GET /drive/v3/files", {driveError(500, "backendError")});
        own = m_api.ListOwnFiles(&complete);
        QVERIFY(!complete);
        QVERIFY(own.isEmpty());

        GoogleDriveCredentials::clear();
        m_peer.clear();
        QVERIFY(m_api.ListOwnFiles(&complete).isEmpty());
        QVERIFY(!complete);
        QVERIFY(!m_api.DeleteFile("f1"));
        QVERIFY(!m_api.EmptyTrash());
        QVERIFY(!m_api.RemoveSharedPermission("f6", "p", ""));
        QCOMPARE(m_peer.requestCount(), 0);
    }

    void quota_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("usageAbsent");
        QTest::addColumn<int>("status");   // scripted error status, 0 = none
        QTest::addColumn<bool>("read");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("usage");
        QTest::newRow("limit and usage") << int(LimitForm::Number) << false << 0 << true << qint64(5000) << qint64(1200);
        QTest::newRow("no usage") << int(LimitForm::Number) << true << 0 << true << qint64(5000) << qint64(0);
        QTest::newRow("no limit") << int(LimitForm::Absent) << false << 0 << true << qint64(-1) << qint64(1200);
        QTest::newRow("null limit") << int(LimitForm::Null) << false << 0 << true << qint64(-1) << qint64(1200);
        QTest::newRow("empty limit") << int(LimitForm::Empty) << false << 0 << true << qint64(-1) << qint64(1200);
        QTest::newRow("error reply") << int(LimitForm::Number) << false << 403 << false << qint64(0) << qint64(0);
        QTest::newRow("server error") << int(LimitForm::Number) << false << 500 << false << qint64(0) << qint64(0);
    }
    void quota()
    {
        QFETCH(int, form);
        QFETCH(bool, usageAbsent);
        QFETCH(int, status);
        QFETCH(bool, read);
        QFETCH(qint64, limit);
        QFETCH(qint64, usage);
        m_drive->limit = 5000;
        m_drive->usage = 1200;
        m_drive->limitForm = LimitForm(form);
        m_drive->usageAbsent = usageAbsent;
        if (status)
            m_drive->addScript("GET /drive/v3/about", {driveError(status, "rateLimitExceeded")});
        int64_t gotLimit = 77, gotUsage = 77;
        QCOMPARE(m_api.GetStorageQuota(gotLimit, gotUsage, m_drive->accessToken), read);
        QCOMPARE(qint64(gotLimit), limit);
        QCOMPARE(qint64(gotUsage), usage);
    }

    // Success only where the server confirms: 204 and 404 (gone already) for a file; 204 for
    // a permission, 404 is a failure; 403, 500 and a dropped connection fail.
    void deletions_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("status");   // 0 = the connection drops
        QTest::addColumn<bool>("ok");
        QTest::newRow("file 204") << "/drive/v3/files/f1" << 204 << true;
        QTest::newRow("file 404") << "/drive/v3/files/f1" << 404 << true;
        QTest::newRow("file 403") << "/drive/v3/files/f1" << 403 << false;
        QTest::newRow("file 500") << "/drive/v3/files/f1" << 500 << false;
        QTest::newRow("file dropped") << "/drive/v3/files/f1" << 0 << false;
        QTest::newRow("trash 204") << "/drive/v3/files/trash" << 204 << true;
        QTest::newRow("trash 403") << "/drive/v3/files/trash" << 403 << false;
        QTest::newRow("permission 204") << "/drive/v3/files/f1/permissions/p1" << 204 << true;
        QTest::newRow("permission 404") << "/drive/v3/files/f1/permissions/p1" << 404 << false;
    }
    void deletions()
    {
        QFETCH(QString, route);
        QFETCH(int, status);
        QFETCH(bool, ok);
        signIn();
        m_drive->addScript("DELETE " + route, {status ? Reply::text("", status) : drop()});
        bool got = false;
        if (route.endsWith("trash"))
            got = m_api.EmptyTrash();
        else if (route.contains("permissions"))
            got = m_api.RemoveSharedPermission("f1", "p1", m_drive->accessToken);
        else
            got = m_api.DeleteFile("f1");
        QCOMPARE(got, ok);
        QCOMPARE(requestLines(), QStringList{"DELETE " + route});
    }

    // A target one byte over the chunk: two uploads of a chunk and of one byte, named 0 and 1,
    // exact multipart bodies (checked by the stand-in), progress up to the target, and the
    // fillers gone at the end.
    void fillTwoUploads()
    {
        m_drive->limit = 10 * kChunk;
        signIn();
        QList<qint64> progress;
        QStringList paths;
        auto c = connect(&m_api, &CGoogleDriveAPI::DriveUploadProgress, this, [&](qint64 total, const QString &path) {
            progress << total;
            paths << path;
            QVERIFY(m_api.fillRunning());
        });
        const DriveFillResult r = m_api.FillFreeQuota(kChunk + 1);
        disconnect(c);
        QCOMPARE(r.kind, DriveFillResult::Reached);
        QCOMPARE(r.uploaded, kChunk + 1);
        QVERIFY(r.fillersRemoved);
        QVERIFY(!m_api.fillRunning());
        QCOMPARE(m_drive->uploads, (QStringList{"$$VELQTEMP_0", "$$VELQTEMP_1"}));
        QCOMPARE(m_drive->uploadSizes, (QList<int64_t>{kChunk, 1}));
        QVERIFY(m_drive->fillerNames().isEmpty());
        QCOMPARE(m_drive->usage, 0);
        QVERIFY(progress.contains(kChunk));
        QCOMPARE(progress.last(), kChunk + 1);
        QCOMPARE(paths.last(), QString("$$VELQTEMP_1"));
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QCOMPARE(m_drive->trashEmptied, 0);
    }

    // The retry rules: 401 renews the token and takes the next name; transport failures may
    // come five times in a row (401 and 403 between them do not reset the count), the sixth
    // fails; 403 "storageQuotaExceeded" ends the fill as reached; other 403s and 5xx repeat
    // at most busyRetries times.
    void fillRetries_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("uploads");
        const qint64 room = 10 * kChunk;
        const Reply busy = driveError(403, "userRateLimitExceeded");
        QTest::newRow("401 on the second")
            << Script{pass(), driveError(401, "authError")} << room << int(DriveFillResult::Reached)
            << QStringList{"$$VELQTEMP_0", "$$VELQTEMP_2"};
        QTest::newRow("401 after the renewal") << Script{driveError(401, "authError"), driveError(401, "authError")} << room
                                               << int(DriveFillResult::Failed) << QStringList{};
        QTest::newRow("five transport failures")
            << Script{drop(), drop(), drop(), drop(), drop()} << room << int(DriveFillResult::Reached)
            << QStringList{"$$VELQTEMP_0", "$$VELQTEMP_1"};
        QTest::newRow("sixth transport failure")
            << Script{pass(), drop(), drop(), drop(), drop(), drop(), drop()} << room
            << int(DriveFillResult::Failed) << QStringList{"$$VELQTEMP_0"};
        QTest::newRow("sixth after 401 and 403")
            << Script{drop(), drop(), driveError(401, "authError"), drop(), busy, drop(), drop(), drop()}
            << room << int(DriveFillResult::Failed) << QStringList{};
        QTest::newRow("quota exceeded") << Script{} << qint64(kChunk + kChunk / 2)
                                        << int(DriveFillResult::Reached) << QStringList{"$$VELQTEMP_0"};
        QTest::newRow("busy three times") << Script{busy, Reply::text("", 503), busy} << room
                                          << int(DriveFillResult::Reached) << QStringList{"$$VELQTEMP_0", "$$VELQTEMP_1"};
        QTest::newRow("busy four times") << Script{busy, busy, busy, busy} << room
                                         << int(DriveFillResult::Failed) << QStringList{};
        QTest::newRow("400") << Script{driveError(400, "badRequest")} << room
                             << int(DriveFillResult::Failed) << QStringList{};
    }
    void fillRetries()
    {
        QFETCH(Script, script);
        QFETCH(qint64, limit);
        QFETCH(int, kind);
        QFETCH(QStringList, uploads);
        m_drive->limit = limit;
        m_drive->addScript("POST /upload/drive/v3/files", script);
        signIn();
        const DriveFillResult r = m_api.FillFreeQuota(2 * kChunk);
        QCOMPARE(int(r.kind), kind);
        QCOMPARE(m_drive->uploads, uploads);
        QCOMPARE(r.uploaded, int64_t(uploads.size()) * kChunk);
        QCOMPARE(r.problem.isEmpty(), kind == int(DriveFillResult::Reached));
        // Every end of a fill removes its fillers.
        QVERIFY(r.fillersRemoved);
        QVERIFY(m_drive->fillerNames().isEmpty());
    }

    // A stop during an upload that the server never answers ends the transfer and the fill
    // at once; the fillers already uploaded are removed.
    void stopDuringFill()
    {
        m_drive->limit = 10 * kChunk;
        m_drive->addScript("POST /upload/drive/v3/files", {pass(), Reply::with(HttpsTestPeer::Stall)});
        std::atomic<bool> stop{false};
        m_drive->onRequest = [&](const HttpsTestPeer::Request &r) {
            if (r.method == u"POST" && r.route == u"/upload/drive/v3/files" && !m_drive->uploads.isEmpty())
                stop = true;   // the second upload has arrived
        };
        signIn();
        QElapsedTimer took;
        took.start();
        const DriveFillResult r = m_api.FillFreeQuota(5 * kChunk, [&] { return stop.load(); });
        QCOMPARE(r.kind, DriveFillResult::Stopped);
        QCOMPARE(r.uploaded, kChunk);
        QVERIFY(took.elapsed() < 60000);
        QVERIFY(r.fillersRemoved);
        QVERIFY(m_drive->fillerNames().isEmpty());
        m_drive->onRequest = {};
    }

    // The GUI thread's clean-up acts only while this object's fill runs.
    void cleanupSlotOnlyDuringFill()
    {
        m_drive->limit = 10 * kChunk;
        m_drive->add("$$VELQTEMP_9", 10);
        m_drive->add("x$$VELQTEMP_1", 10);   // holds the prefix but does not begin with it
        signIn();
        m_api.onDeleteTempFiles();
        QCOMPARE(m_peer.requestCount(), 0);
        CGoogleDriveAPI other;
        int during = 0;
        auto c = connect(&m_api, &CGoogleDriveAPI::DriveUploadProgress, this, [&] {
            other.onDeleteTempFiles();   // another object's fill is not running
            const int before = count("GET /drive/v3/files");
            m_api.onDeleteTempFiles();
            during += count("GET /drive/v3/files") - before;
        });
        QCOMPARE(m_api.FillFreeQuota(kChunk).kind, DriveFillResult::Reached);
        disconnect(c);
        QVERIFY(during >= 1);
        QCOMPARE(m_drive->names(), QStringList{"x$$VELQTEMP_1"});
    }

    // The token belongs to another account than the entry's, or the entry names none, or the
    // account cannot be read: nothing is deleted or uploaded, and the token is revoked.
    void wrongAccountTouchesNothing_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("aboutFails");
        QTest::newRow("other account") << "frank@example.test" << false;
        QTest::newRow("no account") << "" << false;
        QTest::newRow("account unreadable") << kAccount << true;
    }
    void wrongAccountTouchesNothing()
    {
        QFETCH(QString, account);
        QFETCH(bool, aboutFails);
        m_drive->add("own", 100);
        m_drive->add("$$VELQTEMP_3", 10);
        const QStringList names = m_drive->names();
        for (const bool whole : {false, true}) {
            m_drive->accessToken = "ya29.access/1+a";
            m_drive->refreshToken = "1//refresh+tok/1";
            if (aboutFails)
                m_drive->addScript("GET /drive/v3/about", {drop()});
            planTokenProgram({});
            const GoogleDriveOutcome o = whole ? m_api.EraseDrive(job(account)) : m_api.WipeFreeSpace(job(account));
            QVERIFY(!o.erased);
            QVERIFY(!o.stopped);
            QVERIFY(!o.problem.isEmpty());
            QCOMPARE(m_drive->names(), names);
            for (const QString &line : requestLines())
                QVERIFY2(line.startsWith("GET ") || line == "POST /revoke", qPrintable(line));
            QVERIFY(m_drive->revoked.contains("1//refresh+tok/1"));
            QVERIFY(GoogleDriveCredentials::accessToken().isEmpty());
        }
    }

    // Free-space erasure: the free quota (limit - usage) is filled and emptied again; a failed
    // quota read or an account without a limit fails without an upload.
    void wipeFreeSpace()
    {
        m_drive->limit = 3 * kChunk + 5;
        m_drive->add("own", kChunk);
        const GoogleDriveOutcome o = m_api.WipeFreeSpace(job("Erin@Example.TEST"));
        QVERIFY2(o.erased, qPrintable(o.problem));
        QCOMPARE(o.target, 2 * kChunk + 5);
        QCOMPARE(o.uploaded, 2 * kChunk + 5);
        QCOMPARE(m_drive->uploadSizes, (QList<int64_t>{kChunk, kChunk, 5}));
        QCOMPARE(m_drive->names(), QStringList{"own"});
        QCOMPARE(m_drive->usage, kChunk);
        QVERIFY(!QFile::exists(programHost("token.json")));
        QVERIFY(!QFile::exists(programHost(googledrive::kMarkerFileName)));
        QVERIFY(m_drive->revoked.contains("1//refresh+tok/1"));
        QFile last(programHost("last_drive.txt"));
        QVERIFY(last.open(QIODevice::ReadOnly));
        QCOMPARE(last.readAll(), QByteArray("Google Drive - erin\r\n"));

        for (const LimitForm form : {LimitForm::Absent, LimitForm::Null}) {
            init();
            m_drive->limitForm = form;
            const GoogleDriveOutcome failed = m_api.WipeFreeSpace(job());
            QVERIFY(!failed.erased);
            QVERIFY(!failed.problem.isEmpty());
            QCOMPARE(count("POST /upload/drive/v3/files"), 0);
        }
        init();
        m_drive->addScript("GET /drive/v3/about", {pass(), Reply::text("", 500)});
        const GoogleDriveOutcome unread = m_api.WipeFreeSpace(job());
        QVERIFY(!unread.erased);
        QCOMPARE(unread.problem, QString("Failed to get drive storage quota."));
        QCOMPARE(count("POST /upload/drive/v3/files"), 0);
    }

    // Whole-account erasure: every own file goes (over several pages), the account's access
    // to shared files is given up (the files stay with their owner), the freed quota is
    // filled and emptied; the user's trash is not touched.
    void eraseWholeAccount()
    {
        m_drive->pageSize = 2;
        m_drive->limit = 4 * kChunk;
        for (int i = 0; i < 5; ++i)
            m_drive->add(QStringLiteral("doc %1").arg(i), kChunk / 2);
        m_drive->add("shared 1", 50, false);
        m_drive->add("shared 2", 50, false);
        const GoogleDriveOutcome o = m_api.EraseDrive(job());
        QVERIFY2(o.erased, qPrintable(o.problem));
        QVERIFY(m_drive->files.isEmpty());
        QCOMPARE(m_drive->permissionRemovals, (QList<QByteArray>{"f6", "f7"}));
        QCOMPARE(o.target, 4 * kChunk);   // read again after the deletions
        QCOMPARE(o.uploaded, 4 * kChunk);
        QCOMPARE(m_drive->usage, 0);
        QCOMPARE(m_drive->trashEmptied, 0);
        QCOMPARE(count("DELETE /drive/v3/files/f6"), 0);   // shared files are not deleted
    }

    // A file the server refuses to delete, or a share it cannot give up, leaves the erasure
    // not done (the rest still goes).
    void eraseWholeAccountWithRefusals_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("delete refused") << "DELETE /drive/v3/files/f2";
        QTest::newRow("permission refused") << "DELETE /drive/v3/files/f3/permissions/perm-erin-77";
        QTest::newRow("listing cut") << "GET /drive/v3/files";
    }
    void eraseWholeAccountWithRefusals()
    {
        QFETCH(QString, key);
        m_drive->limit = 4 * kChunk;
        m_drive->add("a", 10);
        m_drive->add("b", 10);
        m_drive->add("shared", 10, false);
        m_drive->addScript(key, {driveError(key.startsWith("GET") ? 500 : 403, "forbidden")});
        const GoogleDriveOutcome o = m_api.EraseDrive(job());
        QVERIFY(!o.erased);
        QVERIFY(!o.problem.isEmpty());
        QVERIFY(m_drive->fillerNames().isEmpty());
    }

    // Fillers whose clean-up failed are named in the marker file; the next erasure of that
    // account removes them before anything else.
    void leftFillersGoAtTheNextErasure()
    {
        m_drive->limit = 2 * kChunk;
        // The fill's own clean-up cannot list the account.
        m_drive->addScript("GET /drive/v3/files", {Reply::text("", 500)});
        GoogleDriveOutcome o = m_api.WipeFreeSpace(job());
        QVERIFY(o.erased);
        QCOMPARE(m_drive->fillerNames().size(), 2);
        QFile marker(programHost(googledrive::kMarkerFileName));
        QVERIFY(marker.open(QIODevice::ReadOnly));
        QCOMPARE(marker.readAll(), QByteArray("erin@example.test\r\n"));
        marker.close();

        m_drive->accessToken = "ya29.access/1+a";
        m_drive->refreshToken = "1//refresh+tok/1";
        m_drive->uploads.clear();
        m_peer.clear();
        o = m_api.WipeFreeSpace(job());
        QVERIFY2(o.erased, qPrintable(o.problem));
        QCOMPARE(o.target, 2 * kChunk);   // the old fillers were gone before the quota was read
        QVERIFY(m_drive->fillerNames().isEmpty());
        QVERIFY(!QFile::exists(programHost(googledrive::kMarkerFileName)));
        const QStringList lines = requestLines();
        QVERIFY(lines.indexOf("GET /drive/v3/files") < lines.indexOf("GET /drive/v3/about", 1));
    }

    // A read-only program folder: the token program found there runs in the folder that takes
    // the program folder's writes, and its file is read from there. (Last: it changes the machine.)
    void tokenProgramInReadOnlyProgramFolder()
    {
        QTemporaryDir data, program;
        QVERIFY(data.isValid() && program.isValid());
        QVERIFY(QFile::copy(QStringLiteral(KVF_TEST_TOKEN_PROGRAM), program.filePath("generate_token_json.exe")));
        m_machine.setProgramData(data.path(), program.path());
        planTokenProgram({}, program.path());
        QVERIFY2(GenerateTokenJson(), qPrintable(testprompts::asked().join("\n")));
        QVERIFY(QFile::exists(data.filePath("token.json")));
        QVERIFY(!QFile::exists(program.filePath("token.json")));
        QCOMPARE(m_api.LoadTokenJson(), m_drive->accessToken);
        QVERIFY(!QFile::exists(data.filePath("token.json")));
    }
};

QTEST_MAIN(TestGoogleDrive)   // a widget application: the messages go to the user prompts
#include "tst_googledrive.moc"
