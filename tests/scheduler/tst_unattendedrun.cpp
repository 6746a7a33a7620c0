// Unattended erasures (scheduled task, shell hand-over) as separate kvf processes on a fake
// machine, recorded in the test MariaDB server.
#include "FakeMachine.h"
#include "support_kvfprocess.h"
#include "support_records.h"

#include <QDirIterator>
#include <QFile>
#include <QTcpServer>
#include <QtTest>
#include <sys/resource.h>

namespace {

const QString kListFile = QStringLiteral("C:\\Users\\alice\\AppData\\Local\\Kestrova_Ext.txt");
// Missing at the start: the run has to create it without asking anybody.
const QString kLogFolder = QStringLiteral("C:\\Logs\\Unattended");
const QString kLogFile = kLogFolder + QStringLiteral("\\Kestrova.log");
const QString kFolderCreated = QStringLiteral("Log directory does not exist. Created it without asking");
const QString kNothingErased = QStringLiteral("the erasure list is empty; nothing was erased");
constexpr int kBoundedWaitMs = 120000;

// The files of D:, with a marker in the content of every file that may be erased.
const struct { const char *path; const char *content; } kFiles[] = {
    {"D:\\Data\\a.txt", "alpha SECRET-MARK a"},
    {"D:\\Data\\Sub\\b.txt", "bravo SECRET-MARK b"},
    {"D:\\Data\\Sub\\Deep\\c.txt", "charlie SECRET-MARK c"},
    {"D:\\Data\\keep.txt", "kept file"},
    {"D:\\Other\\d.txt", "other kept file"},
};
const QStringList kListedTree = {"D:\\Data\\a.txt", "D:\\Data\\Sub\\b.txt", "D:\\Data\\Sub\\Deep\\c.txt",
                                 "D:\\Data\\Sub"};

QString regString(const QString &text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'"', QStringLiteral("\\\""));
    return u'"' + out + u'"';
}

enum class Db { Fixture, Unreachable, None };

// A closed port on 127.0.0.1: nothing answers there.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// Logging on into the missing log folder, the database as asked, drive D: with kFiles.
void prepareMachine(FakeMachine &m, Db db, const TestServer &server, const QString &database)
{
    m.addDrive('D', "NTFS", "Data");
    m.setOption("autoAnswerMessageBoxMs", 50);   // a box that still shows closes itself
    QString user = QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n"
                                  "\"Kestrova File EnableLoging\"=dword:00000001\n"
                                  "\"Log file path\"=")
                   + regString(kLogFolder) + u'\n';
    if (db != Db::None) {
        const int port = db == Db::Fixture ? server.port : closedPort();
        user += QStringLiteral("\"DataBase Host Id\"=") + regString(db == Db::Fixture ? server.host : "127.0.0.1") + u'\n'
                + QStringLiteral("\"DataBase UserName\"=") + regString(server.user) + u'\n'
                + QStringLiteral("\"DataBase Password\"=") + regString(server.password) + u'\n'
                + QStringLiteral("\"DataBase Name\"=") + regString(database) + u'\n'
                + QStringLiteral("\"DataBase Port No\"=dword:%1\n").arg(port, 8, 16, QChar(u'0'));
    }
    m.seedRegistry(user + QStringLiteral("\n[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                                         "\"Path\"=\"C:\\\\Program Files\\\\Kestrova File Eraser\"\n"));
    m.install();
    for (const auto &f : kFiles)
        m.writeFile(QString::fromLatin1(f.path), f.content);
}

QString readLog(const FakeMachine &m)
{
    if (!m.hostExists(kLogFile))
        return {};
    const QByteArray bytes = m.readFile(kLogFile);
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

// Host files of drive D: that still hold one of the contents (under any name).
QStringList filesHolding(const FakeMachine &m, const QList<QByteArray> &contents)
{
    QStringList found;
    QDirIterator it(m.driveHost('D'), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        const QByteArray data = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        for (const QByteArray &c : contents)
            if (data.contains(c))
                found << it.filePath();
    }
    return found;
}

struct Rows {
    QList<QStringList> process;    // ProcessID, Status, SuccesfullErased, FailedToErase
    QList<QStringList> files;      // FilePath, FileStatus
};

Rows readRows(const TestServer &server, const QString &database)
{
    RawConnection c(server, database);
    Rows r;
    if (!c.ok())
        return r;
    r.process = c.rows("SELECT ProcessID, Status, SuccesfullErased, FailedToErase FROM ProcessInfo");
    r.files = c.rows("SELECT FilePath, FileStatus FROM KestrovaFileData");
    return r;
}

// runKvf with the child's address space capped below the size of one work buffer, so that
// the process's work buffers cannot be had while everything else still fits.
KvfRun runKvfWithMemoryCap(const FakeMachine &m, const QStringList &arguments, int capMiB)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVF_MACHINE"), m.dir());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // One malloc arena: per-thread arenas reserve address space by the number of cores, which
    // would make the cap depend on the machine.
    env.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(m.dir());
    const rlim_t cap = rlim_t(capMiB) << 20;
    p.setChildProcessModifier([cap] {
        const struct rlimit limit{cap, cap};
        setrlimit(RLIMIT_AS, &limit);
    });
    p.start(kvfBinary(), arguments);
    KvfRun run;
    if (!p.waitForStarted(10000))
        return run;
    run.finished = p.waitForFinished(kBoundedWaitMs);
    if (!run.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.output = QString::fromUtf8(p.readAll());
    return run;
}

} // namespace

class TestUnattendedRun : public QObject {
    Q_OBJECT
private slots:

    // What each unattended start erases, logs and records, and that it ends by itself.
    void runs_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("inputFile");     // Windows path of the file the run is given, "" none
        QTest::addColumn<QByteArray>("inputText");
        QTest::addColumn<QStringList>("erased");    // every other path of kFiles stays untouched
        QTest::addColumn<int>("notErased");         // items the process recorded as not erased
        QTest::addColumn<QByteArray>("ignoreList"); // the exclusion list, "" none
        QTest::addColumn<bool>("serviceRuns");      // false: the start is refused before any erasure
        QTest::addColumn<QString>("line");          // in the process log or the program's output

        const QString task = QStringLiteral("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\");
        const QByteArray tree = "D:\\Data\\a.txt\r\nD:\\Data\\Sub\r\nD:\\Missing\\x.txt\r\nTotalFiles=3\r\n";
        const QByteArray none;
        QTest::newRow("scheduled task")
            << QStringList{"$KVFST-Nightly"} << task + "Nightly" << tree << kListedTree << 0 << none << true
            << "Unattended erasure of the scheduled task Nightly started";
        QTest::newRow("shell hand-over")
            << QStringList{"2"} << kListFile << QByteArray("D:\\Data\\a.txt\nD:\\Data\\Sub\n") << kListedTree << 0
            << none << true << "Unattended erasure of the shell hand-over list started";
        // b.txt is excluded: it stays, and so does its folder; neither is reported erased.
        QTest::newRow("excluded file inside a listed folder")
            << QStringList{"$KVFST-Nightly"} << task + "Nightly" << tree
            << QStringList{"D:\\Data\\a.txt", "D:\\Data\\Sub\\Deep\\c.txt"} << 2
            << QByteArray("1|D:\\Data\\Sub\\b.txt\r\n") << true << "Unattended erasure finished";
        QTest::newRow("task without a file")
            << QStringList{"$KVFST-Missing"} << QString() << none << QStringList{} << 0 << none << true << kNothingErased;
        QTest::newRow("task of missing paths only")
            << QStringList{"$KVFST-Gone"} << task + "Gone" << QByteArray("D:\\Missing\\x.txt\r\nTotalFiles=1\r\n")
            << QStringList{} << 0 << none << true << kNothingErased;
        QTest::newRow("empty shell list")
            << QStringList{"2"} << kListFile << none << QStringList{} << 0 << none << true << kNothingErased;
        QTest::newRow("traces task without a selection")
            << QStringList{"$KVFST-EraseTraces"} << QString() << none << QStringList{} << 0 << none << true
            << kNothingErased;
        // Refused by the launch itself: no service, no log, nothing erased.
        QTest::newRow("task name leaving the task folder")
            << QStringList{"$KVFST-..\\..\\..\\Users\\alice\\list"} << QStringLiteral("C:\\Users\\alice\\list")
            << QByteArray("D:\\Data\\a.txt\r\nTotalFiles=1\r\n") << QStringList{} << 0 << none << false
            << "Invalid task name";
    }
    void runs()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, inputFile);
        QFETCH(QByteArray, inputText);
        QFETCH(QStringList, erased);
        QFETCH(int, notErased);
        QFETCH(QByteArray, ignoreList);
        QFETCH(bool, serviceRuns);
        QFETCH(QString, line);

        const std::optional<TestServer> server = fixtureServer();
        QVERIFY2(server, "the mariadb test fixture is not running");
        const QString database = uniqueDatabaseName("sched");
        FakeMachine m;
        prepareMachine(m, Db::Fixture, *server, database);
        if (!inputFile.isEmpty())
            m.writeFile(inputFile, inputText);
        if (!ignoreList.isEmpty())
            m.writeFile(m.programDir() + "\\IgnoreFileList", ignoreList);

        const KvfRun run = runKvf(m, args, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        const QString log = readLog(m);
        QVERIFY2((log + run.output).contains(line), qPrintable(log + run.output));

        // The listed files are gone, their content with them; everything else is as it was.
        for (const QString &path : erased)
            QVERIFY2(!m.hostExists(path), qPrintable(path));
        QList<QByteArray> erasedContents;
        for (const auto &f : kFiles) {
            const QString path = QString::fromLatin1(f.path);
            if (erased.contains(path))
                erasedContents << QByteArray(f.content);
            else
                QCOMPARE(m.readFile(path), QByteArray(f.content));
        }
        const QStringList leftovers = filesHolding(m, erasedContents);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(u'\n')));
        QVERIFY(m.hostExists("D:\\Data"));

        if (!serviceRuns) {
            QVERIFY(!m.hostExists(kLogFile));
            return;
        }
        QVERIFY2(log.contains(kFolderCreated), qPrintable(log));
        const Rows rows = readRows(*server, database);
        if (erased.isEmpty()) {
            // No process ran: not a row, and no log entry of a process.
            QVERIFY2(rows.process.isEmpty() && rows.files.isEmpty(), qPrintable(log));
            QVERIFY(!log.contains("Start Erasing Process"));
            return;
        }
        QVERIFY2(log.contains("Start Erasing Process") && log.contains("End Erasing Process"), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Unattended erasure finished (Completed): %1 item(s) erased, %2 item(s) not erased")
                                  .arg(erased.size())
                                  .arg(notErased)),
                 qPrintable(log));
        QCOMPARE(rows.process.size(), 1);
        QCOMPARE(rows.process[0].mid(1),
                 (QStringList{"Completed", QString::number(erased.size()), QString::number(notErased)}));
        QVERIFY(rows.process[0][0].startsWith("Local"));
        // "Completed" rows name exactly the erased paths; every other item has a row saying otherwise.
        QStringList completed;
        int others = 0;
        for (const QStringList &r : rows.files) {
            if (r[1] == u"Completed")
                completed << r[0];
            else
                ++others;
        }
        QCOMPARE(others, notErased);
        completed.sort();
        QStringList expected = erased;
        expected.sort();
        QCOMPARE(completed, expected);
    }

    // The shell's list serves one hand-over: a second "2" start finds no list and erases nothing.
    void shellListServesOnce()
    {
        FakeMachine m;
        prepareMachine(m, Db::None, TestServer{}, {});
        m.writeFile(kListFile, "D:\\Data\\a.txt\n");

        const KvfRun first = runKvf(m, {"2"}, kBoundedWaitMs);
        QVERIFY2(first.finished && first.exitCode == 0, qPrintable(first.output));
        QVERIFY(!m.hostExists("D:\\Data\\a.txt"));
        QVERIFY(!m.hostExists(kListFile));

        m.writeFile("D:\\Data\\a.txt", "written again");
        const KvfRun second = runKvf(m, {"2"}, kBoundedWaitMs);
        QVERIFY2(second.finished && second.exitCode == 0, qPrintable(second.output));
        QVERIFY2(second.output.contains("Control file NOT found!"), qPrintable(second.output));
        QCOMPARE(m.readFile("D:\\Data\\a.txt"), QByteArray("written again"));
    }

    // Without a usable database the run still erases and ends by itself; the database layer's
    // messages and their answers go to the log instead of waiting on a box.
    void withoutDatabase_data()
    {
        QTest::addColumn<int>("db");
        QTest::addColumn<QString>("line");
        QTest::newRow("server not answering") << int(Db::Unreachable) << "(no user at the screen: answered OK)";
        QTest::newRow("no connection set up") << int(Db::None) << "No database connection is set up";
    }
    void withoutDatabase()
    {
        QFETCH(int, db);
        QFETCH(QString, line);
        // Only an account is needed: no server answers on the port used.
        const TestServer account{QStringLiteral("127.0.0.1"), 0, QStringLiteral("kvf"), QStringLiteral("secret")};
        FakeMachine m;
        prepareMachine(m, Db(db), account, uniqueDatabaseName("schednodb"));
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly", "D:\\Data\\a.txt\r\nTotalFiles=1\r\n");

        const KvfRun run = runKvf(m, {"$KVFST-Nightly"}, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        const QString log = readLog(m);
        QVERIFY2(log.contains(line), qPrintable(log));
        QVERIFY(!m.hostExists("D:\\Data\\a.txt"));
        QCOMPARE(m.readFile("D:\\Data\\keep.txt"), QByteArray("kept file"));
        QVERIFY2(log.contains("Unattended erasure finished (Completed): 1 item(s) erased, 0 item(s) not erased"),
                 qPrintable(log));
    }

    // A process that cannot start (its work buffers cannot be had) erases nothing, writes no
    // row, says so in the log and ends by itself with a non-zero code.
    void processThatCannotStart()
    {
        const std::optional<TestServer> server = fixtureServer();
        QVERIFY2(server, "the mariadb test fixture is not running");
        const QString database = uniqueDatabaseName("schedmem");
        FakeMachine m;
        prepareMachine(m, Db::Fixture, *server, database);
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly", "D:\\Data\\a.txt\r\nTotalFiles=1\r\n");

        const KvfRun run = runKvfWithMemoryCap(m, {"$KVFST-Nightly"}, 200);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(m.readFile("D:\\Data\\a.txt"), QByteArray("alpha SECRET-MARK a"));
        const QString log = readLog(m);
        QVERIFY2(log.contains("Unattended erasure could not start; nothing was erased"), qPrintable(log));
        QVERIFY(!log.contains("Unattended erasure finished"));
        const Rows rows = readRows(*server, database);
        QVERIFY(rows.process.isEmpty() && rows.files.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUnattendedRun)
#include "tst_unattendedrun.moc"
