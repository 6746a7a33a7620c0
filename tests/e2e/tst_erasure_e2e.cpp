// Interactive erasures in the real program, used with the pointer and keys as a user would: a
// tile opens the erase page, a click ticks the drive's card (or the chooser adds files and
// folders by their typed paths), Erase Now, Proceed (for a whole volume a second Proceed in the
// question that names the drive), the progress window runs and says it is done, and the result
// page tells what happened. Then the medium is read: the content is gone;
// the result page's figures and the records in the test run's database agree.
#include "CloudTestInstallation.h"
#include "DropboxTestService.h"
#include "RenamedPrograms.h"
#include "FakeMachine.h"
#include "HttpsTestPeer.h"
#include "FilesPageRoad.h"
#include "LoopMount.h"
#include "ProgramDatabase.h"
#include "ScreenDriver.h"
#include "TestDatabase.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

using namespace filespage;
using e2e::DatabaseDrop;
constexpr qint64 kMiB = 1024 * 1024;

// Points of the main window's form (window coordinates).
const QPoint kFreeSpaceTile(505, 292);
const QPoint kVolumeTile(50, 470);
// The progress window (450 x 170): Stop. The Stop question (a message box of Yes/No): Yes.
const QPoint kStop(397, 143);
const QPoint kStopYes(258, 170);
// The tick box of card i on a volume page: three cards a row, 200 apart, rows 164 apart.
QPoint cardTick(int i) { return {392 + 200 * (i % 3), 331 + 164 * (i / 3)}; }

// The program stores its records in a database of its own on the fixture's server.
void seedDatabase(FakeMachine &m, const TestServer &server, const QString &database)
{
    m.seedRegistry(e2e::databaseRegistry(server, database));
}

// A file of `bytes` of lines that carry the marker.
QByteArray markedContent(const QByteArray &marker, qint64 bytes)
{
    QByteArray content;
    while (content.size() < bytes)
        content += marker + QByteArray::number(content.size()) + '\n';
    content.truncate(bytes);
    return content;
}

// The machine with a drive D: (a folder of its own), storing its records in `database`.
void installWithDataDrive(FakeMachine &m, const TestServer &server, const QString &database)
{
    m.addDrive('D', "NTFS", "Data");
    seedDatabase(m, server, database);
    m.install();
    m.makeDir(m.programDir() + "\\KVLOGFILE");
}

// A window placed by the program itself (no window manager here): all of it on the screen and
// its centre on the reference's (within the pixel that halving an odd size leaves); an empty
// string when it is, else what is wrong.
QString placedOver(const ScreenDriver::Window &w, const QRect &reference)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (!screen.contains(w.geometry))
        return QStringLiteral("\"%1\" at %2 is not all on the screen %3").arg(w.name, text(w.geometry), text(screen));
    const QPoint off = w.geometry.center() - reference.center();
    if (qAbs(off.x()) > 1 || qAbs(off.y()) > 1)
        return QStringLiteral("\"%1\" at %2 is not centred over %3").arg(w.name, text(w.geometry), text(reference));
    return {};
}

} // namespace

class TestErasureEndToEnd : public QObject {
    Q_OBJECT

    // Starts the program on the machine and waits for its main window.
    std::optional<ScreenDriver::Window> start(ScreenDriver &kvf)
    {
        kvf.step("start");
        if (!kvf.start())
            return std::nullopt;
        auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 120000);
        if (main && !kvf.waitForEvent("first paint", 60000))
            return std::nullopt;
        return main;
    }

    // Ticks card `card` of the page the tile opens and confirms as the user; true once the
    // progress window has ended with its completion message, answered OK, and the result shows.
    bool eraseThroughTheWindow(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &tile,
                               const QString &page, int card, bool wholeVolume)
    {
        kvf.step("open the page " + page + ", tick card " + QString::number(card));
        const qsizetype from = kvf.events().size();
        // The cards are in place once the page has painted.
        if (!kvf.click(main, tile) || !kvf.waitForEvent("page shown: " + page, 30000, from))
            return false;
        if (!kvf.click(main, cardTick(card)))
            return false;
        return eraseListed(kvf, main, wholeVolume);
    }

    // Files under a host folder (relative paths, sorted), hidden ones and renamed leftovers too.
    static QStringList filesUnder(const QString &root)
    {
        QStringList out;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(root).relativeFilePath(it.next());
        out.sort();
        return out;
    }

    // The files under a host folder whose content holds the marker.
    static QStringList filesHolding(const QString &root, const QByteArray &marker)
    {
        QStringList out;
        for (const QString &f : filesUnder(root)) {
            QFile file(root + u'/' + f);
            if (!file.open(QIODevice::ReadOnly) || file.readAll().contains(marker))
                out << f;
        }
        return out;
    }

private slots:
    // Erase Volume on drive E:, a volume of its own (an image the machine gives raw access to),
    // named like a cloud drive: it is erased as the volume it is.
    void eraseVolume()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2evolume")};
        FakeMachine m;
        m.setElevated(true);
        FakeMachine::Drive e;
        e.letter = 'E';
        e.label = "Dropbox";
        m.addDrive(e);
        const QString image = m.dir() + "/e.img";
        const QByteArray marker = "KVF-E2E-VOLUME-CONTENT-4c1d-";
        {
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(markedContent(marker, 16 * kMiB));
        }
        seedDatabase(m, *server, drop.name);
        m.install();
        m.setDriveHost('E', QString());   // the image is the whole volume
        m.setDriveRaw('E', image);
        m.makeDir(m.programDir() + "\\KVLOGFILE");

        ScreenDriver kvf(m);
        const auto main = start(kvf);
        QVERIFY2(main, kvf.why());
        QVERIFY2(kvf.waitForEvent("records stored"), "the records database was not reached");
        // The drive list is C:, E:: E: is the second card.
        const qsizetype from = kvf.events().size();
        QVERIFY2(eraseThroughTheWindow(kvf, *main, kVolumeTile, "m_EraseVolume", 1, true), kvf.why());
        QCOMPARE(kvf.eventDetails("result", from),
                 QStringList{"Process Completed | Process to erase data from  the selected volume Completed."});
        QCOMPARE(kvf.eventDetails("result row", from), QStringList{"E:\\ | 16.00 MB | 16.00 MB | Completed"});
        QVERIFY2(loopmount::foundIn(image, {marker}).isEmpty(), "volume content survived its erasure");

        RawConnection c(*server, drop.name);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        const auto rows = c.rows("SELECT DriveLetter, Status, TotalSector, TotalErasedSector FROM KestrovaEraseVolume");
        QCOMPARE(rows.size(), 1);
        const QString sectors = QString::number(16 * kMiB / 512);
        QCOMPARE(rows.first(), (QStringList{"E", "Completed", sectors, sectors}));
        const auto process = c.rows("SELECT SuccesfullErased, FailedToErase FROM ProcessInfo");
        QCOMPARE(process, (QList<QStringList>{{"1", "0"}}));
    }

    // Erase Volume on a OneDrive account: the question names the account and what the provider
    // keeps; everything in its folder goes, no filler is left, and a machine volume named
    // "OneDrive" beside it is not touched.
    void eraseOneDriveAccount()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2eonedrive")};
        FakeMachine m;
        m.addDrive('D', "NTFS", "OneDrive");
        seedDatabase(m, *server, drop.name);
        m.seedRegistry("[HKEY_CURRENT_USER\\Software\\Microsoft\\OneDrive\\Accounts\\Personal]\n"
                       "\"UserEmail\"=\"ann@home.example\"\n\"UserFolder\"=\"C:\\\\Users\\\\alice\\\\OneDrive\"\n"
                       "\"TotalSpaceMax\"=qword:0000000001400000\n");   // 20 MiB
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        const QString folder = "C:\\Users\\alice\\OneDrive";
        m.writeFile(folder + "\\Docs\\plan.txt", "plan");
        m.writeFile(folder + "\\photo.jpg", QByteArray(64 * 1024, 'p'));
        m.writeFile("D:\\kept.txt", "kept");

        ScreenDriver kvf(m);
        const auto main = start(kvf);
        QVERIFY2(main, kvf.why());
        QVERIFY2(kvf.waitForEvent("records stored"), "the records database was not reached");
        // The drive list is C:, D:, then the account's entry O:: the third card.
        const qsizetype from = kvf.events().size();
        QVERIFY2(eraseThroughTheWindow(kvf, *main, kVolumeTile, "m_EraseVolume", 2, true), kvf.why());
        const QString question = kvf.eventDetails("message box", from).join(u'\n');
        QVERIFY2(question.contains("ann@home.example") && question.contains("deleted-files area"), qPrintable(question));
        QCOMPARE(kvf.eventDetails("result", from),
                 QStringList{"Process Completed | Process to erase data from  the selected volume Completed."});
        QCOMPARE(filesUnder(m.host(folder)), QStringList());
        QVERIFY(QDir(m.host(folder)).exists());
        QCOMPARE(m.readFile("D:\\kept.txt"), QByteArray("kept"));

        RawConnection c(*server, drop.name);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        const auto rows = c.rows("SELECT DriveLetter, Status FROM KestrovaEraseVolume");
        QCOMPARE(rows, (QList<QStringList>{{"O", "Completed"}}));
    }

    // Erase Volume on a Dropbox account through the window: the sign-in opens the browser (the
    // machine records the address; the test's browser follows it to the program's loopback
    // server); only the drive's own account is erased (the running Dropbox client ended, entries
    // deleted in the account but /PC, the folder emptied but PC), another account ends "Failed"
    // with nothing deleted and the client left running.
    void eraseDropboxAccount_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::addColumn<bool>("erased");
        QTest::newRow("the drive's account") << "carol@example.test" << true;
        QTest::newRow("another account") << "mallory@example.test" << false;
    }
    void eraseDropboxAccount()
    {
        QFETCH(QString, reached);
        QFETCH(bool, erased);
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2edropbox")};
        HttpsTestPeer peer;
        QVERIFY(peer.start());
        dropboxtest::FakeDropbox service;
        service.email = reached;
        service.root = QStringList{"/Docs", "/PC", "/remote.txt"};
        service.checksBeforeDone = 0;
        peer.setHandler([&service](const HttpsTestPeer::Request &r) { return service.handle(r); });
        cloudtest::Installation values;
        values.caFile = peer.caFile();
        const QString host = QStringLiteral("127.0.0.1:%1").arg(peer.port());
        FakeMachine m;
        m.setOption("recordOpenedUrls", true);
        FakeMachine::Drive small;   // the account's folder on a small drive: the fill stays small
        small.letter = 'E';
        small.label = "Sync";
        small.quota = 16 * kMiB;
        m.addDrive(small);
        seedDatabase(m, *server, drop.name);
        m.seedRegistry(cloudtest::installationText(values) + QStringLiteral("\"DropboxAppKey\"=\"%1\"\n\"DropboxAuthHost\"=\"%2\"\n"
                                                                          "\"DropboxApiHost\"=\"%2\"\n\"DropboxLoopbackPort\"=\"%3\"\n")
                                                               .arg(QString(dropboxtest::kAppKey), host)
                                                               .arg(dropboxtest::freePort()));
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        const QString folder = "E:\\Dropbox";
        m.writeFile("C:\\Users\\alice\\AppData\\Local\\Dropbox\\host.db", "0\n" + folder.toUtf8().toBase64() + "\n");
        m.writeFile(folder + "\\Docs\\plan.txt", "plan");
        m.writeFile(folder + "\\PC\\Desktop\\kept.txt", "kept");
        m.writeFile("C:\\Users\\alice\\AppData\\Local\\Dropbox\\info.json",
                    R"({"personal": {"path": "E:\\Dropbox", "email": "carol@example.test"}})");

        // The browser: waits for the address the program opens, then follows it.
        dropboxtest::Browser browser;
        std::unique_ptr<QThread> user(QThread::create([&] {
            QElapsedTimer waited;
            waited.start();
            while (platform::desktop::openedUrls().isEmpty() && waited.elapsed() < 240000)
                QThread::msleep(100);
            if (!platform::desktop::openedUrls().isEmpty())
                dropboxtest::browserFor(service, browser, {"GET /favicon.ico HTTP/1.1\r\n\r\n"}, "code-1")(
                    platform::desktop::openedUrls().first());
        }));
        user->start();

        RenamedPrograms programs(m.dir() + "/clients");
        QProcess *client = programs.start("/bin/sleep", "Dropbox/dropbox", {"600"});
        QVERIFY(client);

        ScreenDriver kvf(m);
        const auto main = start(kvf);
        QVERIFY2(main, kvf.why());
        QVERIFY2(kvf.waitForEvent("records stored"), "the records database was not reached");
        // The drive list is C:, E:, then the account's entry D:: the third card.
        const qsizetype from = kvf.events().size();
        QVERIFY2(eraseThroughTheWindow(kvf, *main, kVolumeTile, "m_EraseVolume", 2, true), kvf.why());
        QVERIFY(user->wait(60000));
        QVERIFY(browser.thread && browser.thread->wait(60000));
        const QString question = kvf.eventDetails("message box", from).join(u'\n');
        QVERIFY2(question.contains("carol@example.test"), qPrintable(question));
        QMutexLocker l(&service.lock);
        QVERIFY(service.revoked);
        if (erased) {
            QCOMPARE(kvf.eventDetails("result", from),
                     QStringList{"Process Completed | Process to erase data from  the selected volume Completed."});
            QCOMPARE(service.root, QStringList{"/PC"});
            QCOMPARE(filesUnder(m.host(folder)), QStringList{"PC/Desktop/kept.txt"});
            QVERIFY(RenamedPrograms::ends(client));
        } else {
            QVERIFY(RenamedPrograms::alive(client->processId()));
            const QStringList result = kvf.eventDetails("result", from);
            QVERIFY2(!result.isEmpty() && !result.first().contains("Completed."), qPrintable(result.join(u'\n')));
            QVERIFY(service.batches.isEmpty() && service.singles.isEmpty());
            QCOMPARE(filesUnder(m.host(folder)), (QStringList{"Docs/plan.txt", "PC/Desktop/kept.txt"}));
        }
        RawConnection c(*server, drop.name);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        QCOMPARE(c.rows("SELECT DriveLetter, Status FROM KestrovaEraseVolume"),
                 (QList<QStringList>{{"D", erased ? "Completed" : "Failed"}}));
    }

    // Erase Unused Space on drive F:, a loop-mounted ext4 image holding the blocks of a deleted
    // file (root only).
    void eraseUnusedSpace()
    {
        if (!loopmount::isRoot())
            QSKIP("needs root to loop-mount an image");
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2efree")};
        FakeMachine m;
        const QString image = m.dir() + "/ext4.img";
        QString error;
        QVERIFY2(loopmount::makeExt4Image(image, 64 * kMiB, &error), qPrintable(error));
        FakeMachine::Drive f;
        f.letter = 'F';
        f.fileSystem = "ext4";
        f.label = "Scratch";
        m.addDrive(f);
        const QString mountDir = m.driveHost('F');
        loopmount::Mount mount;   // unmounted in every path, before the machine's folder goes
        if (!mount.mount(image, mountDir, &error))
            QSKIP(qPrintable("loop mount not available: " + error));
        m.setElevated(true);   // the blocks the filler files cannot take are overwritten raw
        seedDatabase(m, *server, drop.name);
        m.install();
        m.setDriveRaw('F', image);
        m.makeDir(m.programDir() + "\\KVLOGFILE");

        const QByteArray marker = "KVF-E2E-DELETED-CONTENT-9b2e-";
        {
            QFile secret(mountDir + "/secret.txt");
            QVERIFY(secret.open(QIODevice::WriteOnly));
            secret.write(markedContent(marker, 8 * kMiB));
        }
        QCOMPARE(loopmount::run({"sync"}), 0);
        QVERIFY(QFile::remove(mountDir + "/secret.txt"));
        QCOMPARE(loopmount::run({"sync"}), 0);
        QVERIFY2(!loopmount::foundIn(image, {marker}).isEmpty(), "the deleted content never reached the image");

        ScreenDriver kvf(m);
        const auto main = start(kvf);
        QVERIFY2(main, kvf.why());
        const qsizetype from = kvf.events().size();
        QVERIFY2(eraseThroughTheWindow(kvf, *main, kFreeSpaceTile, "m_freespace", 1, false), kvf.why());
        QCOMPARE(kvf.eventDetails("result", from),
                 QStringList{"Process Completed | Process to erase free space in the selected volume Completed."});
        const QStringList rows = kvf.eventDetails("result row", from);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().startsWith("F:\\ | ") && rows.first().endsWith(" | Completed"), qPrintable(rows.first()));

        RawConnection c(*server, drop.name);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        const auto recorded = c.rows("SELECT DriveLetter, Status, TotalUnusedSpace, ErasedUnusedSpace FROM KestrovaDeletedData");
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded.first().value(0), QStringLiteral("F:\\"));
        QCOMPARE(recorded.first().value(1), QStringLiteral("Completed"));
        // The free space found: all of it erased (the reserve the filler could not take through the
        // raw volume), at least what the page listed.
        const qint64 found = recorded.first().value(2).toLongLong();
        const qint64 erased = recorded.first().value(3).toLongLong();
        QCOMPARE(erased, found);
        QVERIFY2(erased > 40 * kMiB, qPrintable(recorded.first().join(' ')));

        QVERIFY2(mount.unmount(&error), qPrintable(error));
        QVERIFY2(loopmount::foundIn(image, {marker}).isEmpty(), "content of a deleted file survived the erasure");
    }

    // Erase Files & Folders on drive D:, a folder of the machine: a folder (a sub-folder, a hidden
    // file) and two files added through the chooser, the second file unticked.
    void eraseFilesAndFolders()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2efiles")};
        FakeMachine m;
        installWithDataDrive(m, *server, drop.name);
        const QByteArray marker = "KVF-E2E-FILE-CONTENT-7a3f-";
        const QByteArray keptMarker = "KVF-E2E-KEPT-CONTENT-7a3f-";
        m.writeFile("D:\\E2E\\Folder\\f1.txt", markedContent(marker + "f1-", 3 * 1024));
        m.writeFile("D:\\E2E\\Folder\\Sub\\f2.txt", markedContent(marker + "f2-", 5 * 1024));
        m.writeFile("D:\\E2E\\Folder\\.cache", markedContent(marker + "hidden-", 1024));
        QVERIFY(platform::fs::setAttributes("D:\\E2E\\Folder\\.cache", platform::fs::kAttrHidden));
        m.writeFile("D:\\E2E\\Files\\one.txt", markedContent(marker + "one-", 2 * 1024));
        const QByteArray kept = markedContent(keptMarker, 4 * 1024);
        m.writeFile("D:\\E2E\\Files\\two.txt", kept);

        ScreenDriver kvf(m);
        const auto main = start(kvf);
        QVERIFY2(main, kvf.why());
        QVERIFY2(kvf.waitForEvent("records stored"), "the records database was not reached");
        QVERIFY2(openFilesPage(kvf, *main), kvf.why());
        QVERIFY2(choose(kvf, *main, kDropZone, m.host("D:\\E2E\\Folder"), {}, 1), kvf.why());
        QVERIFY2(choose(kvf, *main, kAddItems, m.host("D:\\E2E\\Files"), "\"one.txt\" \"two.txt\"", 3), kvf.why());
        QVERIFY(kvf.click(*main, kTickOfRow3));
        const qsizetype from = kvf.events().size();
        QVERIFY2(eraseListed(kvf, *main), kvf.why());

        const QString boxes = kvf.eventDetails("message box", from).join(u'\n');
        QVERIFY2(boxes.contains("Erasure Complete: Files & Folders Erasure Complete"), qPrintable(boxes));
        QCOMPARE(kvf.eventDetails("result", from), QStringList{"Process Completed | 11 KB removed"});
        QCOMPARE(kvf.eventDetails("result row", from),
                 (QStringList{"D:\\E2E\\Folder\\.cache | 1 KB | Completed", "D:\\E2E\\Folder\\f1.txt | 3 KB | Completed",
                              "D:\\E2E\\Folder\\Sub\\f2.txt | 5 KB | Completed", "D:\\E2E\\Folder | 0 Bytes | Completed",
                              "D:\\E2E\\Files\\one.txt | 2 KB | Completed"}));

        // The medium: the ticked items are gone, under any name; the unticked file is as it was.
        QVERIFY(!m.hostExists("D:\\E2E\\Folder"));
        QCOMPARE(filesUnder(m.driveHost('D') + "/E2E"), QStringList{"Files/two.txt"});
        QCOMPARE(m.readFile("D:\\E2E\\Files\\two.txt"), kept);
        QCOMPARE(filesHolding(m.driveHost('D'), marker), QStringList{});

        RawConnection c(*server, drop.name);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        QCOMPARE(c.rows("SELECT TotalFiles, SuccesfullErased, FailedToErase FROM ProcessInfo"),
                 (QList<QStringList>{{"5", "5", "0"}}));
        QCOMPARE(c.rows("SELECT FilePath, FileStatus, FileSize FROM KestrovaFileData ORDER BY Id"),
                 (QList<QStringList>{{"D:\\E2E\\Folder\\.cache", "Completed", "1024"},
                                     {"D:\\E2E\\Folder\\f1.txt", "Completed", "3072"},
                                     {"D:\\E2E\\Folder\\Sub\\f2.txt", "Completed", "5120"},
                                     {"D:\\E2E\\Folder", "Completed", "0"},
                                     {"D:\\E2E\\Files\\one.txt", "Completed", "2048"}}));
    }

    // A listed file that cannot be erased (it has a second name outside the drive, which its
    // erasure would empty too): it stays whole, and the message, the page and the records say
    // that not everything was erased.
    void eraseFilesNotAllErased()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2efilesfail")};
        FakeMachine m;
        installWithDataDrive(m, *server, drop.name);
        const QByteArray marker = "KVF-E2E-ERASED-CONTENT-2d8e-";
        m.writeFile("D:\\E2E\\Files\\one.txt", markedContent(marker, 2 * 1024));
        const QByteArray linked = markedContent("KVF-E2E-LINKED-CONTENT-2d8e-", 4 * 1024);
        m.writeFile("D:\\E2E\\Files\\linked.txt", linked);
        const QString otherName = m.dir() + "/other-name.txt";
        QCOMPARE(::link(QFile::encodeName(m.host("D:\\E2E\\Files\\linked.txt")).constData(),
                        QFile::encodeName(otherName).constData()),
                 0);

        ScreenDriver kvf(m);
        const auto main = start(kvf);
        QVERIFY2(main, kvf.why());
        QVERIFY2(openFilesPage(kvf, *main), kvf.why());
        QVERIFY2(choose(kvf, *main, kDropZone, m.host("D:\\E2E\\Files"), "\"linked.txt\" \"one.txt\"", 2), kvf.why());
        const qsizetype from = kvf.events().size();
        QVERIFY2(eraseListed(kvf, *main), kvf.why());

        const QString boxes = kvf.eventDetails("message box", from).join(u'\n');
        QVERIFY2(boxes.contains("Erasure Incomplete: Files & Folders Erasure Incomplete"), qPrintable(boxes));
        QVERIFY2(!boxes.contains("have been erased"), qPrintable(boxes));
        QCOMPARE(kvf.eventDetails("result", from),
                 QStringList{"Not All Items Erased | 2 KB removed; 1 of 2 items not erased"});
        QCOMPARE(kvf.eventDetails("result row", from),
                 (QStringList{"D:\\E2E\\Files\\linked.txt | 4 KB | Failed", "D:\\E2E\\Files\\one.txt | 2 KB | Completed"}));

        QCOMPARE(filesUnder(m.driveHost('D') + "/E2E"), QStringList{"Files/linked.txt"});
        QCOMPARE(m.readFile("D:\\E2E\\Files\\linked.txt"), linked);
        QCOMPARE(filesHolding(m.driveHost('D'), marker), QStringList{});

        RawConnection c(*server, drop.name);
        QVERIFY2(c.ok(), qPrintable(c.error()));
        QCOMPARE(c.rows("SELECT TotalFiles, SuccesfullErased, FailedToErase FROM ProcessInfo"),
                 (QList<QStringList>{{"2", "1", "1"}}));
        QCOMPARE(c.rows("SELECT FilePath, FileStatus, FileSize FROM KestrovaFileData ORDER BY Id"),
                 (QList<QStringList>{{"D:\\E2E\\Files\\linked.txt", "Failed", "4096"},
                                     {"D:\\E2E\\Files\\one.txt", "Completed", "2048"}}));
    }

    // Stop during an erasure of many files: the progress window over the main window, Stop asks
    // over the progress window, Yes stops; the completion message (over the progress window
    // too) says the erasure was aborted, and the result page shows the stopped process. Without
    // a window manager the program places each window itself: each lies whole on the screen.
    // Files the erasure had not reached are still there, whole.
    void stopFilesErasure()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        DatabaseDrop drop{*server, uniqueDatabaseName("e2estop")};
        FakeMachine m;
        // 35 flushed passes a file: thousands of files take far longer than the road to Stop.
        m.seedRegistry("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n\"KVF_Algorithm\"=dword:00000009\n");
        installWithDataDrive(m, *server, drop.name);
        constexpr int kFiles = 6000;
        const auto content = [](int i) { return markedContent("KVF-E2E-STOP-" + QByteArray::number(i) + '-', 4096); };
        for (int i = 0; i < kFiles; ++i)
            m.writeFile(QStringLiteral("D:\\E2E\\Many\\f%1.txt").arg(i, 4, 10, QLatin1Char('0')), content(i));

        ScreenDriver kvf(m);
        const auto main = start(kvf);
        QVERIFY2(main, kvf.why());
        QVERIFY2(openFilesPage(kvf, *main), kvf.why());
        QVERIFY2(choose(kvf, *main, kDropZone, m.host("D:\\E2E\\Many"), {}, 1), kvf.why());

        kvf.step("Erase Now, Proceed: the progress window");
        qsizetype from = kvf.events().size();
        QVERIFY(kvf.click(*main, kEraseNow));
        const auto confirmation = kvf.waitForWindow(confirmationWindow(), 30000);
        QVERIFY2(confirmation && kvf.waitForEvent("window shown: ErasureSummary", 30000, from), kvf.why());
        from = kvf.events().size();
        QVERIFY(kvf.click(*confirmation, fromBottom(*confirmation, kConfirmProceed)));
        const auto progress = kvf.waitForWindow(ScreenDriver::sized({450, 170}), 60000);
        QVERIFY2(progress && kvf.waitForEvent("window shown: WipingWizard", 30000, from), kvf.why());
        QCOMPARE(progress->name, QStringLiteral("Erasing Files & Folders"));
        QString misplaced = placedOver(*progress, main->geometry);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

        kvf.step("Stop, once the erasure runs: the question");
        QVERIFY2(kvf.waitForEvent("erasure progress", 120000, from), kvf.why());
        QVERIFY2(!kvf.events().mid(from).contains("erasure ended: completed"), "the erasure ended before Stop was pressed");
        qsizetype asked = kvf.events().size();
        QVERIFY(kvf.click(*progress, kStop));
        const auto question = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
        QVERIFY2(question && kvf.waitForEvent("window shown: MassageBoxDlg", 30000, asked), kvf.why());
        QCOMPARE(kvf.eventDetails("message box", asked),
                 QStringList{"Stop Process: Stop Erasure Do you want to stop the current process?"});
        QCOMPARE(question->name, QStringLiteral("Stop Process"));
        misplaced = placedOver(*question, progress->geometry);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

        kvf.step("Yes: the erasure stops, the completion message");
        QVERIFY2(!kvf.events().mid(from).contains("erasure ended: completed"),
                 "the erasure ended while the Stop question was open: the workload is too small");
        asked = kvf.events().size();
        QVERIFY(kvf.click(*question, kStopYes));
        QVERIFY2(kvf.waitForEvent("erasure ended", 120000, asked), kvf.why());
        QCOMPARE(kvf.eventDetails("erasure ended", asked), QStringList{"stopped"});
        QVERIFY2(kvf.waitForNoWindow(ScreenDriver::sized({450, 170}), 30000), kvf.why());
        const auto done = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
        QVERIFY2(done && kvf.waitForEvent("window shown: MassageBoxDlg", 30000, asked), kvf.why());
        const QStringList told = kvf.eventDetails("message box", asked);
        QVERIFY2(told.size() == 1 && told.first().startsWith("Erasure Aborted: Files & Folders Erasure Aborted The erasure was stopped: "),
                 qPrintable(told.join(u'\n')));
        QCOMPARE(done->name, QStringLiteral("Erasure Aborted"));
        misplaced = placedOver(*done, progress->geometry);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

        kvf.step("OK: the result page");
        QVERIFY(kvf.click(*done, kBoxOk));
        QVERIFY2(kvf.waitForNoWindow(ScreenDriver::sized({410, 200}), 30000) && kvf.waitForEvent("result", 60000, asked),
                 kvf.why());
        const QStringList result = kvf.eventDetails("result", asked);
        QVERIFY2(result.size() == 1 && result.first().startsWith("Process Aborted | "), qPrintable(result.join(u'\n')));

        // The medium: what the page calls erased is gone; what the erasure had not reached is
        // there as it was (the file it was in when stopped may be partly overwritten).
        QStringList erased;
        for (const QString &row : kvf.eventDetails("result row", asked))
            if (row.endsWith(" | Completed"))
                erased << row.section(QStringLiteral(" | "), 0, 0);
        const QStringList left = filesUnder(m.driveHost('D') + "/E2E/Many");
        QVERIFY2(left.size() >= kFiles / 2, qPrintable(QString("only %1 of %2 files left after Stop").arg(left.size()).arg(kFiles)));
        QCOMPARE(erased.size() + left.size(), kFiles);
        int changed = 0;
        for (const QString &name : left) {
            const int i = name.mid(1, 4).toInt();
            QVERIFY2(!erased.contains(QStringLiteral("D:\\E2E\\Many\\") + name), qPrintable(name));
            changed += m.readFile(QStringLiteral("D:\\E2E\\Many\\") + name) != content(i);
        }
        QVERIFY2(changed <= 1, qPrintable(QString("%1 files not erased were changed").arg(changed)));
    }
};

QTEST_MAIN(TestErasureEndToEnd)
#include "tst_erasure_e2e.moc"
