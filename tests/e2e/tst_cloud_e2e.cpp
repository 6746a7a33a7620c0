// The cloud reporting road of the real program, with the pointer and keys: the reporting
// service is an HTTPS peer on 127.0.0.1 that opens every envelope; the machine's installation
// key points the program at it and trusts its authority. A wrong login is refused and stores
// nothing; a login stores the password protected; an erasure of 250 items reaches the peer as
// the start record, live records of 100/100/50, the update and the final record. Logged out, a
// process of 3 files stays "Local…"; logged in again, it is uploaded from the Reports page: a
// refused result leaves it as it was, an untrusted peer receives nothing, an accepted one gives
// it the peer's id and SendData 1.
// A Google Drive account the client recorded, with the Drive stand-in as its service and the
// test token program as the installation's: a token of another account erases nothing; the
// free quota is filled and cleared; a stopped fill is cleared; the whole account is emptied.
#include "CloudReportingService.h"
#include "CloudTestInstallation.h"
#include "FakeMachine.h"
#include "FilesPageRoad.h"
#include "GoogleDriveTestService.h"
#include "HttpsTestPeer.h"
#include "ProgramDatabase.h"
#include "ScreenDriver.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <numeric>

namespace {

using namespace filespage;
using e2e::DatabaseDrop;

// Points of the windows' forms (window coordinates).
const QPoint kCloudOnHome(144, 63), kCloudOnPage(180, 63);   // the header's cloud button
const QPoint kBack(42, 63);
const QPoint kReportsTile(490, 610);
// The login window (470 x 280): its fields, Login / Logout (one place), the close button.
const QSize kLoginSize(470, 280);
const QPoint kUserField(203, 110), kPasswordField(203, 155), kLoginButton(412, 254), kLoginClose(447, 14);
const QPoint kBoxYes(258, 170);
// The Reports page's table: the upload column of row r (rows 34 high below a 30 header), the
// last beside the room of the vertical scroll bar.
QPoint uploadOfRow(int r) { return {861, 195 + 34 * r}; }

const QByteArray kKey = "e2e-envelope-k1x";
const QString kUser = QStringLiteral("op@example.org");

QJsonObject opened(const CloudReportingService::Received &r) { return QJsonDocument::fromJson(r.document).object(); }

QStringList endpointsOf(const QList<CloudReportingService::Received> &got)
{
    QStringList out;
    for (const auto &r : got)
        out << r.endpoint;
    return out;
}

// The file paths of the live records, their doubled backslashes undone.
QStringList pathsOf(const QList<CloudReportingService::Received> &got)
{
    QStringList out;
    for (const auto &r : got)
        for (const QJsonValue &v : opened(r).value("EraseFileData").toArray())
            out << v.toObject().value("FilePath").toString().replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    out.sort();
    return out;
}

// The value of a user-key setting as the program stored it in the machine's registry.
QString storedSetting(const FakeMachine &m, const QString &name)
{
    QFile f(m.dir() + "/registry.reg");
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QRegularExpression line(u'"' + QRegularExpression::escape(name) + QStringLiteral("\"=\"([^\"]*)\""));
    const auto match = line.match(QString::fromUtf8(f.readAll()));
    return match.hasMatch() ? match.captured(1) : QString();
}

constexpr qint64 kMiB = 1024 * 1024;
const QPoint kFreeSpaceTile(505, 292), kVolumeTile(50, 470);
// The tick box of card i on a volume page: three cards a row, 200 apart, rows 164 apart.
QPoint cardTick(int i) { return {392 + 200 * (i % 3), 331 + 164 * (i / 3)}; }
// The progress window (450 x 170): Stop; the Stop question: Yes.
const QPoint kStop(397, 143), kStopYes(258, 170);
const QString kDriveAccount = QStringLiteral("erin@example.test");

// What the test token program does at its next run: writes a new grant of the stand-in's
// account (the last one was revoked).
void planTokenProgram(const QString &programFolder, gdrivetest::FakeDrive &drive, int run, int exitCode = 0)
{
    QMutexLocker l(&drive.lock);
    drive.accessToken = "ya29.access/" + QByteArray::number(run) + "+a";
    drive.refreshToken = "1//refresh+tok/" + QByteArray::number(run);
    const QJsonObject token{{"access_token", QString::fromUtf8(drive.accessToken)},
                            {"refresh_token", QString::fromUtf8(drive.refreshToken)},
                            {"client_id", QString::fromUtf8(drive.clientId)},
                            {"client_secret", QString::fromUtf8(drive.clientSecret)},
                            {"email", drive.email}};
    QFile plan(programFolder + "/token-program.json");
    QVERIFY(plan.open(QIODevice::WriteOnly));
    plan.write(QJsonDocument(QJsonObject{{"exitCode", exitCode}, {"write", exitCode == 0}, {"token", token}}).toJson());
}

int64_t usageOf(gdrivetest::FakeDrive &drive)
{
    QMutexLocker l(&drive.lock);
    return drive.usage;
}

} // namespace

class TestCloudEndToEnd : public QObject {
    Q_OBJECT

    // The message box of that title, once it is on the screen (shown after the events' index).
    static std::optional<ScreenDriver::Window> shownBox(ScreenDriver &kvf, const QString &title, qsizetype events,
                                                        int timeoutMs = 10000)
    {
        const auto box = kvf.waitForWindow(ScreenDriver::named(title), timeoutMs);
        if (!box || !kvf.waitForEvent("window shown: MassageBoxDlg", 10000, events))
            return std::nullopt;
        return box;
    }

    // The login window opened from the header, the fields typed anew, Login clicked.
    std::optional<ScreenDriver::Window> typeLogin(ScreenDriver &kvf, const ScreenDriver::Window &main,
                                                  const QPoint &cloudButton, const QString &password)
    {
        const qsizetype events = kvf.events().size();
        if (!kvf.click(main, cloudButton) || !kvf.waitForEvent("window shown: ConnectCloud", 10000, events))
            return std::nullopt;
        const auto login = kvf.waitForWindow(ScreenDriver::sized(kLoginSize), 10000);
        if (!login)
            return std::nullopt;
        for (const auto &[point, text] : {std::pair{kUserField, kUser}, std::pair{kPasswordField, password}})
            if (!kvf.click(*login, point) || !kvf.key(*login, "ctrl+a") || !kvf.type(*login, text))
                return std::nullopt;
        if (!kvf.click(*login, kLoginButton))
            return std::nullopt;
        return login;
    }

    // A login the service accepts: its message answered, the window closed.
    bool logIn(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &cloudButton)
    {
        kvf.step("log in");
        const qsizetype events = kvf.events().size();
        const auto login = typeLogin(kvf, main, cloudButton, QStringLiteral("s3cret pw"));
        if (!login || !kvf.waitForEvent("account check: 200 accepted", 30000, events))
            return false;
        const auto box = shownBox(kvf, QStringLiteral("Connect to Cloud"), events);
        if (!box)
            return false;
        return kvf.click(*box, kBoxOk) && kvf.waitForNoWindow(ScreenDriver::named("Connect to Cloud"), 10000)
               && kvf.click(*login, kLoginClose) && kvf.waitForNoWindow(ScreenDriver::sized(kLoginSize), 10000);
    }

    bool logOut(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &cloudButton)
    {
        qsizetype events = kvf.events().size();
        if (!kvf.click(main, cloudButton) || !kvf.waitForEvent("window shown: ConnectCloud", 10000, events))
            return false;
        const auto login = kvf.waitForWindow(ScreenDriver::sized(kLoginSize), 10000);
        events = kvf.events().size();
        if (!login || !kvf.click(*login, kLoginButton))
            return false;
        const auto question = shownBox(kvf, QStringLiteral("Logout"), events);
        if (!question)
            return false;
        return kvf.click(*question, kBoxYes) && kvf.waitForEvent("logged out", 30000, events)
               && kvf.waitForNoWindow(ScreenDriver::named("Logout"), 10000) && kvf.click(*login, kLoginClose)
               && kvf.waitForNoWindow(ScreenDriver::sized(kLoginSize), 10000);
    }

    // The upload button of the Reports page's row r, and the outcome message answered.
    bool uploadRow(ScreenDriver &kvf, const ScreenDriver::Window &main, int row)
    {
        const qsizetype events = kvf.events().size();
        if (!kvf.click(main, uploadOfRow(row)))
            return false;
        const auto box = shownBox(kvf, QStringLiteral("Upload Report"), events, scaledDeadline(60000));
        if (!box)
            return false;
        return kvf.click(*box, kBoxOk) && kvf.waitForNoWindow(ScreenDriver::named("Upload Report"), 10000);
    }

    // The volume page the tile opens, the card ticked, Erase Now to the result page.
    bool eraseCard(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &tile, const QString &page,
                   int card, bool wholeVolume)
    {
        kvf.step("open the page " + page + ", tick card " + QString::number(card));
        const qsizetype from = kvf.events().size();
        return kvf.click(main, tile) && kvf.waitForEvent("page shown: " + page, 30000, from)
               && kvf.click(main, cardTick(card)) && eraseListed(kvf, main, wholeVolume);
    }

private slots:
    // Google Drive through the window. The account's card is offered on both pages (the token
    // program is installed); every erasure first runs the token program and checks that the
    // grant reaches the entry's own account.
    void googleDrive()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2egdrive")};
        HttpsTestPeer peer;
        QVERIFY(peer.start());
        gdrivetest::FakeDrive drive;
        drive.email = QStringLiteral("mallory@example.test");   // the grant reaches another account first
        drive.limit = 40 * kMiB;
        drive.add("report.pdf", 3 * kMiB);
        drive.add("photos.zip", 5 * kMiB);
        drive.add("shared-plan.txt", kMiB, false);
        // Scripted: the reply to the next upload held back (the connection stays open) once the
        // stand-in has stored its filler.
        std::atomic<bool> holdNextUpload{false};
        peer.setHandler([&](const HttpsTestPeer::Request &r) {
            std::optional<HttpsTestPeer::Reply> reply = drive.handle(r);
            if (reply && r.route == u"/upload/drive/v3/files" && holdNextUpload.exchange(false))
                reply->behaviour = HttpsTestPeer::Stall;
            return reply;
        });
        cloudtest::Installation values;
        values.caFile = peer.caFile();
        const QString host = QStringLiteral("127.0.0.1:%1").arg(peer.port());
        FakeMachine m;
        m.addDrive('D', "NTFS", "Data");
        m.seedRegistry(e2e::databaseRegistry(*server, drop.name) + cloudtest::installationText(values)
                       + QStringLiteral("\"GoogleDriveApiHost\"=\"%1\"\n\"GoogleTokenHost\"=\"%1\"\n").arg(host)
                       + QStringLiteral("[HKEY_CURRENT_USER\\Software\\Google\\DriveFS\\Accounts\\118204]\n"
                                        "\"UserEmail\"=\"%1\"\n").arg(kDriveAccount));
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        const QString programFolder = m.host(m.programDir());
        QVERIFY(QFile::copy(QStringLiteral(KVF_TEST_TOKEN_PROGRAM), programFolder + "/generate_token_json.exe"));
        planTokenProgram(programFolder, drive, 1);

        ScreenDriver kvf(m);
        const auto main = startMainWindow(kvf);
        QVERIFY2(main, kvf.why());
        QVERIFY2(kvf.waitForEvent("records stored"), "the records database was not reached");
        // After every erasure: the grant revoked, no token file left in the program folder.
        const auto tokensGone = [&]() -> QString {
            QMutexLocker l(&drive.lock);
            if (QFile::exists(programFolder + "/token.json"))
                return QStringLiteral("token.json is left in the program folder");
            const QByteArray granted = drive.refreshToken.mid(drive.refreshToken.indexOf("1//"));
            if (!drive.revoked.contains(granted))
                return QStringLiteral("the grant %1 was not revoked (revoked: %2)")
                    .arg(QString::fromUtf8(granted), QString::fromUtf8(drive.revoked.join(' ')));
            return {};
        };
        // The drive list is C:, D:, then the account's entry G:: the third card.
        constexpr int kCard = 2;
        const QString completed = QStringLiteral("Process Completed | Process to erase %1 Completed.");

        // A grant of another account: the whole-account erasure fails and nothing is deleted.
        qsizetype from = kvf.events().size();
        QVERIFY2(eraseCard(kvf, *main, kVolumeTile, "m_EraseVolume", kCard, true), kvf.why());
        const QString question = kvf.eventDetails("message box", from).join(u'\n');
        QVERIFY2(question.contains("Google Drive account " + kDriveAccount) && question.contains("permanently"),
                 qPrintable(question));
        QStringList result = kvf.eventDetails("result", from);
        QVERIFY2(!result.isEmpty() && result.first().startsWith("Process Failed"), qPrintable(result.join(u'\n')));
        {
            QMutexLocker l(&drive.lock);
            QVERIFY(drive.deletes.isEmpty() && drive.permissionRemovals.isEmpty() && drive.uploads.isEmpty());
            QCOMPARE(drive.files.size(), 3);
            QVERIFY2(drive.faults.isEmpty(), qPrintable(drive.faults.join(u'\n')));
        }
        QCOMPARE(tokensGone(), QString());
        QVERIFY(kvf.click(*main, kBack));

        // A token program that fails: its message in the program's box, while the erasure
        // waits; answered, the erasure fails and the account is as it was.
        planTokenProgram(programFolder, drive, 2, 3);
        kvf.step("Erase Unused Space with a failing token program: its messages answered");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kFreeSpaceTile));
        QVERIFY2(kvf.waitForEvent("page shown: m_freespace", 30000, from), kvf.why());
        QVERIFY(kvf.click(*main, cardTick(kCard)));
        QVERIFY(kvf.click(*main, kEraseNow));
        const auto asking = kvf.waitForWindow(confirmationWindow(), 30000);
        QVERIFY2(asking && kvf.waitForEvent("window shown: ErasureSummary", 30000, from), kvf.why());
        QVERIFY(kvf.click(*asking, fromBottom(*asking, kConfirmProceed)));
        QStringList told;
        qsizetype shown = from;
        QString answered;   // the last box's window: the next is another
        for (int i = 0; i < 2; ++i) {   // the program's failure, then the credential load's
            // Each box once it has painted (the next comes as soon as the last is answered).
            QVERIFY2(kvf.waitForEvent("window shown: MassageBoxDlg", 60000, shown), kvf.why());
            ScreenDriver::Match next = ScreenDriver::named("Error");
            next.test = [named = next.test, answered](const ScreenDriver::Window &w) { return named(w) && w.id != answered; };
            const auto box = kvf.waitForWindow(next, 30000);
            QVERIFY2(box, qPrintable(told.join(u'\n')));
            const QStringList boxes = kvf.eventDetails("message box", shown);
            QVERIFY(!boxes.isEmpty());
            told << boxes.last();
            shown = kvf.events().size();
            answered = box->id;
            // The next box's OK is where this one's was: the pointer leaves it first (a move
            // to where it already is never ends).
            QVERIFY(kvf.moveTo(*box, QPoint(20, 20)) && kvf.click(*box, kBoxOk));
        }
        QCOMPARE(told, (QStringList{"Error: Token generator failed. Exit code: 3",
                                    "Error: token.json not found. Run GenerateTokenJson first."}));
        const auto failed = kvf.waitForWindow(ScreenDriver::named("Erasure Failed"), 60000);
        QVERIFY2(failed, kvf.why());
        QVERIFY(kvf.click(*failed, kBoxOk));
        QVERIFY2(kvf.waitForEvent("result", 30000, from), kvf.why());
        result = kvf.eventDetails("result", from);
        QVERIFY2(!result.isEmpty() && result.first().startsWith("Process Failed"), qPrintable(result.join(u'\n')));
        {
            QMutexLocker l(&drive.lock);
            QVERIFY(drive.uploads.isEmpty() && drive.deletes.isEmpty());
            QCOMPARE(drive.files.size(), 3);
        }
        QVERIFY(kvf.click(*main, kBack));

        // The entry's own account: its free quota filled, and the fillers gone again.
        {
            QMutexLocker l(&drive.lock);
            drive.email = kDriveAccount;
        }
        planTokenProgram(programFolder, drive, 3);
        const int64_t usage = usageOf(drive);
        from = kvf.events().size();
        QVERIFY2(eraseCard(kvf, *main, kFreeSpaceTile, "m_freespace", kCard, false), kvf.why());
        QCOMPARE(kvf.eventDetails("result", from), QStringList{completed.arg("free space in the selected volume")});
        QCOMPARE(drive.fillerNames(), QStringList());
        QCOMPARE(usageOf(drive), usage);
        {
            QMutexLocker l(&drive.lock);
            QCOMPARE(std::accumulate(drive.uploadSizes.begin(), drive.uploadSizes.end(), int64_t(0)), drive.limit - usage);
            QVERIFY(drive.deletes.size() == drive.uploads.size() && drive.permissionRemovals.isEmpty());
            QCOMPARE(drive.files.size(), 3);
        }
        QCOMPARE(tokensGone(), QString());
        QVERIFY(kvf.click(*main, kBack));

        // Stopped while a filler's answer is held back: the fill ends, its filler is removed.
        // (Two uploads: the first one, 100 MiB, leaves the percentage below the window's own
        // clean-up.)
        {
            QMutexLocker l(&drive.lock);
            drive.limit = drive.usage + 100 * kMiB + 4 * kMiB;
            drive.uploads.clear();
        }
        planTokenProgram(programFolder, drive, 4);
        holdNextUpload = true;
        kvf.step("Erase Unused Space, Stop while the first filler is answered");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kFreeSpaceTile));
        QVERIFY2(kvf.waitForEvent("page shown: m_freespace", 30000, from), kvf.why());
        QVERIFY(kvf.click(*main, cardTick(kCard)));
        QVERIFY(kvf.click(*main, kEraseNow));
        const auto confirmation = kvf.waitForWindow(confirmationWindow(), 30000);
        QVERIFY2(confirmation && kvf.waitForEvent("window shown: ErasureSummary", 30000, from), kvf.why());
        QVERIFY(kvf.click(*confirmation, fromBottom(*confirmation, kConfirmProceed)));
        const auto progress = kvf.waitForWindow(ScreenDriver::sized({450, 170}), 60000);
        QVERIFY2(progress && kvf.waitForEvent("window shown: WipingWizard", 30000, from), kvf.why());
        kvf.step("the first filler stored, its answer held back");
        QTRY_COMPARE_WITH_TIMEOUT(drive.fillerNames(), QStringList{"$$VELQTEMP_0"}, scaledDeadline(120000));
        QVERIFY2(!kvf.events().mid(from).contains("erasure ended: completed"), "the fill ended before Stop");
        qsizetype asked = kvf.events().size();
        QVERIFY(kvf.click(*progress, kStop));
        const auto stopQuestion = kvf.waitForWindow(ScreenDriver::named("Stop Process"), 30000);
        QVERIFY2(stopQuestion && kvf.waitForEvent("window shown: MassageBoxDlg", 30000, asked), kvf.why());
        asked = kvf.events().size();
        QVERIFY(kvf.click(*stopQuestion, kStopYes));
        QVERIFY2(kvf.waitForEvent("erasure ended", 120000, asked), kvf.why());
        QCOMPARE(kvf.eventDetails("erasure ended", asked), QStringList{"stopped"});
        const auto done = kvf.waitForWindow(ScreenDriver::named("Erasure Aborted"), 30000);
        QVERIFY2(done, kvf.why());
        QVERIFY(kvf.click(*done, kBoxOk));
        QVERIFY2(kvf.waitForEvent("result", 30000, asked), kvf.why());
        result = kvf.eventDetails("result", asked);
        QVERIFY2(result.size() == 1 && result.first().startsWith("Process Aborted | "), qPrintable(result.join(u'\n')));
        QCOMPARE(drive.fillerNames(), QStringList());
        QCOMPARE(usageOf(drive), usage);
        QCOMPARE(tokensGone(), QString());
        QVERIFY(kvf.click(*main, kBack));

        // The whole account: its own files deleted, the shared one no longer reached, the
        // quota filled and cleared.
        {
            QMutexLocker l(&drive.lock);
            drive.limit = 40 * kMiB;
        }
        planTokenProgram(programFolder, drive, 5);
        from = kvf.events().size();
        QVERIFY2(eraseCard(kvf, *main, kVolumeTile, "m_EraseVolume", kCard, true), kvf.why());
        QCOMPARE(kvf.eventDetails("result", from), QStringList{completed.arg("data from  the selected volume")});
        {
            QMutexLocker l(&drive.lock);
            QCOMPARE(drive.files.size(), 0);
            QCOMPARE(drive.usage, 0);
            QCOMPARE(drive.permissionRemovals.size(), 1);
            QVERIFY2(!drive.uploads.isEmpty(), "no filler was written");
            QVERIFY2(drive.faults.isEmpty(), qPrintable(drive.faults.join(u'\n')));
        }

        QCOMPARE(tokensGone(), QString());

        // The records: one row for each erasure, the account's sectors in the volume rows.
        RawConnection c(*server, drop.name);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        const QString sectors = QString::number(40 * kMiB / 512);
        QCOMPARE(c.rows("SELECT DriveLetter, Status, TotalSector, TotalErasedSector FROM KestrovaEraseVolume ORDER BY Status DESC"),
                 (QList<QStringList>{{"G", "Failed", "0", "0"}, {"G", "Completed", sectors, sectors}}));
        // Free space: the free quota the account reported, and what the fillers covered.
        QCOMPARE(c.rows("SELECT Status, TotalUnusedSpace, ErasedUnusedSpace FROM KestrovaDeletedData ORDER BY Status"),
                 (QList<QStringList>{{"Aborted", QString::number(104 * kMiB), "0"},
                                     {"Completed", QString::number(32 * kMiB), QString::number(32 * kMiB)},
                                     {"Failed", "0", "0"}}));
        QVERIFY2(kvf.quitThroughExitQuestion(*main), qPrintable(kvf.output().right(2000)));
    }

    void road()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2ecloud")};

        HttpsTestPeer peer;
        QVERIFY(peer.start());
        cloudtest::Installation values;
        CloudReportingService service(peer, kKey, values.credentials.toLatin1());
        values.envelopeKey = kKey;
        values.caFile = peer.caFile();
        values.productionDomain = QStringLiteral("cloud.kestrova.test");
        values.productionApiHost = QStringLiteral("127.0.0.1:%1").arg(peer.port());

        FakeMachine m;
        m.addDrive('D', "NTFS", "Data");
        m.seedRegistry(e2e::databaseRegistry(*server, drop.name) + cloudtest::installationText(values));
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        for (int i = 0; i < 249; ++i)
            m.writeFile(QStringLiteral("D:\\Sent\\f%1.txt").arg(i, 3, 10, QChar(u'0')), QByteArray(1500, 'x'));
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            m.writeFile(QStringLiteral("D:\\Kept\\") + QLatin1String(name), QByteArray(700, 'y'));

        ScreenDriver kvf(m);
        QVERIFY(kvf.start());
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), scaledDeadline(120000));
        QVERIFY2(main, qPrintable(kvf.output().right(3000)));
        QVERIFY(kvf.waitForEvent("first paint"));
        QVERIFY2(kvf.waitForEvent("records stored"), "the records database was not reached");

        // A login the service refuses: its words in the window, nothing stored, not logged in.
        service.setLicenceReply("Either user ID or Password is not correct");
        kvf.step("a login the service refuses");
        qsizetype from = kvf.events().size();
        auto login = typeLogin(kvf, *main, kCloudOnHome, QStringLiteral("wrong pw"));
        QVERIFY2(login, kvf.why());
        QVERIFY2(kvf.waitForEvent("account check: 200 refused", 30000, from), kvf.why());
        const auto licence = peer.requests().last();
        QCOMPARE(licence.route, CloudReportingService::apiPath() + QStringLiteral("GetLicense"));
        QVERIFY2(licence.query.startsWith(QStringLiteral("userID=op%40example.org&password=")), qPrintable(licence.query));
        QVERIFY(!licence.query.contains(QStringLiteral("wrong")));   // scrambled
        QVERIFY(kvf.click(*login, kLoginClose));
        QVERIFY(kvf.waitForNoWindow(ScreenDriver::sized(kLoginSize), 10000));
        QCOMPARE(storedSetting(m, "CloudPassword"), QString());
        QCOMPARE(service.receivedCount(), 0);

        // Accepted: the password is kept protected.
        service.setLicenceReply("Success");
        QVERIFY2(logIn(kvf, *main, kCloudOnHome), qPrintable(kvf.output().right(3000)));
        const QString stored = storedSetting(m, "CloudPassword");
        QVERIFY2(stored.startsWith(QLatin1String("KVFP1:")) && !stored.contains(QLatin1String("s3cret")), qPrintable(stored));

        // 249 files and their folder, erased while logged in.
        QVERIFY2(openFilesPage(kvf, *main), qPrintable(kvf.output().right(3000)));
        QVERIFY2(choose(kvf, *main, kDropZone, m.host("D:\\Sent"), {}, 0), qPrintable(kvf.output().right(3000)));
        QVERIFY2(eraseListed(kvf, *main), qPrintable(kvf.output().right(4000)));
        QVERIFY(!m.hostExists("D:\\Sent"));
        QList<CloudReportingService::Received> got = service.received();
        QCOMPARE(endpointsOf(got), (QStringList{"KestrovaFileInitialData", "KestrovaFileLiveData", "KestrovaFileLiveData",
                                                "KestrovaFileLiveData", "UpdateKestrovaUserData", "KestrovaFinalData"}));
        QCOMPARE(service.unopened(), 0);
        const QJsonObject start = opened(got[0]);
        QCOMPARE(start.value("ProcessInfo").toArray().first().toObject().value("ProcessId").toInt(-1), 0);
        QCOMPARE(start.value("UserInfoData").toArray().first().toObject().value("UserId").toString(), kUser);
        QList<qsizetype> batches;
        for (int i = 1; i <= 3; ++i)
            batches << opened(got[i]).value("EraseFileData").toArray().size();
        QCOMPARE(batches, (QList<qsizetype>{100, 100, 50}));
        QStringList expected{QStringLiteral("D:\\Sent")};
        for (int i = 0; i < 249; ++i)
            expected << QStringLiteral("D:\\Sent\\f%1.txt").arg(i, 3, 10, QChar(u'0'));
        expected.sort();
        QCOMPARE(pathsOf(got.mid(1, 3)), expected);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(opened(got[i]).value("EraseFileData").toArray().first().toObject().value("ProcessID").toInt(), 4711);

        RawConnection c(*server, drop.name);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        QCOMPARE(c.rows("SELECT ProcessID, SendData, TotalFiles FROM ProcessInfo"),
                 (QList<QStringList>{{"4711", "1", "250"}}));

        // Logged out: 3 files stay local; the peer hears nothing.
        QVERIFY(kvf.click(*main, kBack));
        QVERIFY2(logOut(kvf, *main, kCloudOnHome), qPrintable(kvf.output().right(3000)));
        QCOMPARE(storedSetting(m, "CloudPassword"), QString());
        qsizetype heard = peer.requestCount();
        QVERIFY2(openFilesPage(kvf, *main), qPrintable(kvf.output().right(3000)));
        QVERIFY2(choose(kvf, *main, kDropZone, m.host("D:\\Kept"), "\"a.txt\" \"b.txt\" \"c.txt\"", 0),
                 qPrintable(kvf.output().right(3000)));
        QVERIFY2(eraseListed(kvf, *main), qPrintable(kvf.output().right(4000)));
        QCOMPARE(peer.requestCount(), heard);
        const auto local = c.rows("SELECT ProcessID, SendData FROM ProcessInfo WHERE ProcessID LIKE 'Local%'");
        QCOMPARE(local.size(), 1);
        const QString localId = local.first().value(0);
        QCOMPARE(local.first().value(1), QStringLiteral("0"));

        // Logged in again, from the Reports page: newest first, the local process in row 0.
        QVERIFY2(logIn(kvf, *main, kCloudOnPage), qPrintable(kvf.output().right(3000)));
        kvf.step("open the Reports page");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kBack));
        QVERIFY(kvf.click(*main, kReportsTile));
        QVERIFY2(kvf.waitForEvent("page shown: m_report", 30000, from), kvf.why());

        // A refused result: the database as it was.
        service.setResultReply("Failed");
        qsizetype before = service.receivedCount();
        QVERIFY2(uploadRow(kvf, *main, 0), qPrintable(kvf.output().right(3000)));
        QCOMPARE(endpointsOf(service.received().mid(before)), (QStringList{"KestrovaFileInitialData", "KestrovaFileLiveData"}));
        QCOMPARE(c.rows("SELECT ProcessID, SendData FROM ProcessInfo WHERE ProcessID LIKE 'Local%'"),
                 (QList<QStringList>{{localId, "0"}}));
        QCOMPARE(c.rows("SELECT COUNT(*) FROM KestrovaFileData WHERE ProcessID = '" + localId + "'"),
                 (QList<QStringList>{{"3"}}));

        // A peer the installation's authority did not certify receives nothing.
        service.setResultReply("Success");
        HttpsTestPeer stranger;
        QVERIFY(stranger.start());
        values.caFile = stranger.caFile();
        m.seedRegistry(cloudtest::installationText(values));
        heard = peer.requestCount();
        QVERIFY2(uploadRow(kvf, *main, 0), qPrintable(kvf.output().right(3000)));
        QCOMPARE(peer.requestCount(), heard);
        QCOMPARE(c.rows("SELECT ProcessID, SendData FROM ProcessInfo WHERE ProcessID LIKE 'Local%'"),
                 (QList<QStringList>{{localId, "0"}}));
        values.caFile = peer.caFile();
        m.seedRegistry(cloudtest::installationText(values));

        // Accepted: the peer's id and SendData 1 in the database, the paths at the peer.
        before = service.receivedCount();
        QVERIFY2(uploadRow(kvf, *main, 0), qPrintable(kvf.output().right(3000)));
        got = service.received().mid(before);
        QCOMPARE(endpointsOf(got), (QStringList{"KestrovaFileInitialData", "KestrovaFileLiveData"}));
        QCOMPARE(opened(got[0]).value("ProcessInfo").toArray().first().toObject().value("TotalFiles").toInt(), 3);
        QCOMPARE(pathsOf(got.mid(1)), (QStringList{"D:\\Kept\\a.txt", "D:\\Kept\\b.txt", "D:\\Kept\\c.txt"}));
        const int cloudId = opened(got[1]).value("EraseFileData").toArray().first().toObject().value("ProcessID").toInt();
        QVERIFY(cloudId > 4711);
        QCOMPARE(c.rows("SELECT ProcessID, SendData FROM ProcessInfo ORDER BY ProcessID"),
                 (QList<QStringList>{{"4711", "1"}, {QString::number(cloudId), "1"}}));
        QCOMPARE(c.rows("SELECT COUNT(*) FROM KestrovaFileData WHERE ProcessID = '" + QString::number(cloudId) + "'"),
                 (QList<QStringList>{{"3"}}));

        QVERIFY2(kvf.quitThroughExitQuestion(*main), qPrintable(kvf.output().right(2000)));
    }
};

QTEST_MAIN(TestCloudEndToEnd)
#include "tst_cloud_e2e.moc"
