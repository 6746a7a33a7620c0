// Unattended erasures (scheduled task, shell hand-over) as separate kvf processes on a fake
// machine, recorded in the test MariaDB server.
#include "FakeMachine.h"
#include "KvfProcess.h"
#include "TestDatabase.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <sys/stat.h>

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

enum class Db { Fixture, Unreachable, Silent, None };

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
        const int port = db == Db::Unreachable ? closedPort() : server.port;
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

QString readLog(const FakeMachine &m) { return readProcessLog(m, kLogFile); }

// The running user's profile in ProfileList, so that the traces catalogue lists its traces.
void addProfileListEntry(FakeMachine &m)
{
    m.seedRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\" + m.userSid()
                   + "]\n\"ProfileImagePath\"=\"C:\\\\Users\\\\alice\"\n");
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
    QList<QStringList> files;      // FilePath, FileStatus, Error
};

Rows readRows(const TestServer &server, const QString &database)
{
    RawConnection c(server, database);
    Rows r;
    if (!c.ok())
        return r;
    r.process = c.rows("SELECT ProcessID, Status, SuccesfullErased, FailedToErase FROM ProcessInfo");
    r.files = c.rows("SELECT FilePath, FileStatus, Error FROM KestrovaFileData");
    return r;
}

// A file below folders of 200-character names on drive D:, its Windows path about `length`
// characters long (longer than the host takes in one call): made one folder at a time.
QString makeLongPathFile(const FakeMachine &m, int length, const QByteArray &content)
{
    QString win = QStringLiteral("D:\\Long");
    m.makeDir(win);
    int dir = ::open(QFile::encodeName(m.host(win)).constData(), O_DIRECTORY | O_RDONLY);
    while (dir >= 0 && win.size() + 210 < length) {
        const QByteArray name(200, 'n');
        win += u'\\' + QString::fromLatin1(name);
        ::mkdirat(dir, name.constData(), 0700);
        const int next = ::openat(dir, name.constData(), O_DIRECTORY | O_RDONLY);
        ::close(dir);
        dir = next;
    }
    win += QStringLiteral("\\deep.txt");
    const int f = dir >= 0 ? ::openat(dir, "deep.txt", O_CREAT | O_WRONLY | O_TRUNC, 0600) : -1;
    const bool written = f >= 0 && ::write(f, content.constData(), size_t(content.size())) == content.size();
    if (f >= 0)
        ::close(f);
    if (dir >= 0)
        ::close(dir);
    return written ? win : QString();
}

// The content of a file that makeLongPathFile made, read one folder at a time.
QByteArray readLongPathFile(const FakeMachine &m, const QString &win)
{
    const QStringList names = win.mid(QStringLiteral("D:\\Long\\").size()).split(u'\\');
    int dir = ::open(QFile::encodeName(m.host(QStringLiteral("D:\\Long"))).constData(), O_DIRECTORY | O_RDONLY);
    for (qsizetype i = 0; dir >= 0 && i + 1 < names.size(); ++i) {
        const int next = ::openat(dir, names.at(i).toLatin1().constData(), O_DIRECTORY | O_RDONLY);
        ::close(dir);
        dir = next;
    }
    QByteArray data;
    const int f = dir >= 0 ? ::openat(dir, names.last().toLatin1().constData(), O_RDONLY) : -1;
    char buffer[256];
    for (ssize_t n; f >= 0 && (n = ::read(f, buffer, sizeof buffer)) > 0;)
        data.append(buffer, n);
    if (f >= 0)
        ::close(f);
    if (dir >= 0)
        ::close(dir);
    return data;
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
    return finishKvf(&p, kBoundedWaitMs);
}

} // namespace

class TestUnattendedRun : public QObject {
    Q_OBJECT
    TestServer m_server;

    // A machine whose records go to a fresh database of the fixture server; its name.
    QString prepareFixtureMachine(FakeMachine &m, const char *prefix)
    {
        const QString database = uniqueDatabaseName(prefix);
        prepareMachine(m, Db::Fixture, m_server, database);
        return database;
    }

private slots:
    void initTestCase()
    {
        const std::optional<TestServer> server = fixtureServer();
        QVERIFY2(server, "the mariadb test fixture is not running");
        m_server = *server;
    }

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
        // A task whose file is not there: the run cannot do its work and says why.
        QTest::newRow("task without a file")
            << QStringList{"$KVFST-Missing"} << QString() << none << QStringList{} << 0 << none << true
            << "the task file " + task + "Missing does not exist";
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

        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "sched");
        if (!inputFile.isEmpty())
            m.writeFile(inputFile, inputText);
        if (!ignoreList.isEmpty())
            m.writeFile(m.programDir() + "\\IgnoreFileList", ignoreList);

        const KvfRun run = runKvf(m, args, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        // A scheduler tells from the code whether every item was erased.
        QCOMPARE(run.exitCode, line.contains("does not exist") ? 1 : notErased > 0 ? 2 : 0);
        QVERIFY2(!run.output.contains("MassageBoxDlg:"), qPrintable(run.output));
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
        const Rows rows = readRows(m_server, database);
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

    // Every listed path that is not taken, for whatever reason, is told in the process log with
    // its reason and counts as not erased, in the summary and in a row of its own; a path that
    // names nothing has nothing to erase and is told as such.
    void listedPathsNotTaken_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("inputFile");
        QTest::addColumn<QString>("extraLines");   // before the long path and the file that is erased
        QTest::addColumn<QStringList>("reasons");  // one per path not taken, the long one first
        QTest::newRow("task file")
            << QStringList{"$KVFST-Nightly"}
            << QStringLiteral("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly")
            << QStringLiteral("Data\\a.txt\r\nC:\\Program Files\\Kestrova File Eraser\\kvf.exe\r\nD:\\Missing\\x.txt\r\n")
            << QStringList{"the path is too long", "Data\\a.txt | Erasing Failed | not an absolute path",
                           "kvf.exe | Erasing Failed | the path is protected"};
        QTest::newRow("shell list")
            << QStringList{"2"} << kListFile
            << QStringLiteral("Data\\a.txt\nC:\\Windows\\victim.dll\nD:\\Data\\alias\nD:\\Missing\\x.txt\n")
            << QStringList{"the path is too long", "Data\\a.txt | Erasing Failed | not an absolute path",
                           "victim.dll | Erasing Failed | the path is protected",
                           "D:\\Data\\alias | Erasing Failed | the path is a link"};
    }
    void listedPathsNotTaken()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, inputFile);
        QFETCH(QString, extraLines);
        QFETCH(QStringList, reasons);
        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "schedskip");
        m.writeFile("C:\\Windows\\victim.dll", "system file");
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\kvf.exe", "program");
        QVERIFY(QFile::link(m.host("D:\\Data\\keep.txt"), m.host("D:\\Data\\alias")));
        const QString longPath = makeLongPathFile(m, 4246, "LONG-MARK");
        // Deeper than the temporary folder's own clean-up reaches.
        const auto removeLong = qScopeGuard([&m] { QProcess::execute("rm", {"-rf", m.host("D:\\Long")}); });
        QVERIFY(!longPath.isEmpty());
        QVERIFY(longPath.size() > 4096);
        const QString eol = args.first() == u"2" ? QStringLiteral("\n") : QStringLiteral("\r\n");
        m.writeFile(inputFile, (extraLines + longPath + eol + QStringLiteral("D:\\Data\\a.txt") + eol).toUtf8());

        const KvfRun run = runKvf(m, args, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!m.hostExists("D:\\Data\\a.txt"));
        QCOMPARE(m.readFile("C:\\Windows\\victim.dll"), QByteArray("system file"));
        QCOMPARE(m.readFile("C:\\Program Files\\Kestrova File Eraser\\kvf.exe"), QByteArray("program"));
        QCOMPARE(m.readFile("D:\\Data\\keep.txt"), QByteArray("kept file"));
        QCOMPARE(readLongPathFile(m, longPath), QByteArray("LONG-MARK"));

        const QString log = readLog(m);
        for (const QString &reason : reasons)
            QVERIFY2(log.contains(reason), qPrintable(reason + "\n" + log));
        QVERIFY2(log.contains("D:\\Missing\\x.txt: not found, nothing to erase"), qPrintable(log));
        const int notErased = int(reasons.size());
        QVERIFY2(log.contains(QStringLiteral("Unattended erasure finished (Completed): 1 item(s) erased, %1 item(s) not erased")
                                  .arg(notErased)),
                 qPrintable(log));
        const Rows rows = readRows(m_server, database);
        QCOMPARE(rows.process.size(), 1);
        QCOMPARE(rows.process[0].mid(1), (QStringList{"Completed", "1", QString::number(notErased)}));
        QCOMPARE(rows.files.size(), notErased + 1);
        int failed = 0;
        for (const QStringList &r : rows.files) {
            if (r[0] == u"D:\\Data\\a.txt") {
                QCOMPARE(r[1], QStringLiteral("Completed"));
                continue;
            }
            QCOMPARE(r[1], QStringLiteral("Failed"));
            QVERIFY2(!r[2].isEmpty(), qPrintable(r.join(u',')));   // the reason
            ++failed;
            if (r[0].size() > 4096)
                QCOMPARE(r[0], longPath);
        }
        QCOMPARE(failed, notErased);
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
    // messages and their answers go to the log instead of waiting on a box. A set-up database
    // that took no records ends the run with exit code 3 (erased, records not stored).
    void withoutDatabase_data()
    {
        QTest::addColumn<int>("db");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("server not answering") << int(Db::Unreachable) << "(no user at the screen: answered OK)" << 3;
        QTest::newRow("no connection set up") << int(Db::None) << "No database connection is set up" << 0;
        // Takes the connection and never answers: every attempt ends by its own time limit.
        QTest::newRow("server silent after connect") << int(Db::Silent)
                                                     << "Erasure details will not be saved in the database" << 3;
    }
    void withoutDatabase()
    {
        QFETCH(int, db);
        QFETCH(QString, line);
        QFETCH(int, exitCode);
        // Only an account is needed: no server answers on the port used.
        QTcpServer silent;
        if (Db(db) == Db::Silent)
            QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const TestServer account{QStringLiteral("127.0.0.1"), int(silent.serverPort()), QStringLiteral("kvf"),
                                 QStringLiteral("secret")};
        FakeMachine m;
        prepareMachine(m, Db(db), account, uniqueDatabaseName("schednodb"));
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly", "D:\\Data\\a.txt\r\nTotalFiles=1\r\n");

        const KvfRun run = runKvf(m, {"$KVFST-Nightly"}, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(!run.output.contains("MassageBoxDlg:"), qPrintable(run.output));
        const QString log = readLog(m);
        QVERIFY2(log.contains(line), qPrintable(log));
        QCOMPARE(log.contains("The records of this erasure could not all be stored in the database"), exitCode == 3);
        QVERIFY(!m.hostExists("D:\\Data\\a.txt"));
        QCOMPARE(m.readFile("D:\\Data\\keep.txt"), QByteArray("kept file"));
        QVERIFY2(log.contains("Unattended erasure finished (Completed): 1 item(s) erased, 0 item(s) not erased"),
                 qPrintable(log));
    }

    // A process that cannot start (its work buffers cannot be had) erases nothing, writes no
    // row, says so in the log and ends by itself with a non-zero code.
    void processThatCannotStart()
    {
#ifdef KVF_SANITIZED
        QSKIP("a sanitized kvf cannot start under an address-space cap: the cap leaves no room for the "
              "sanitizer's shadow memory");
#endif
        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "schedmem");
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly", "D:\\Data\\a.txt\r\nTotalFiles=1\r\n");

        const KvfRun run = runKvfWithMemoryCap(m, {"$KVFST-Nightly"}, 200);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(!run.output.contains("MassageBoxDlg:"), qPrintable(run.output));
        QCOMPARE(m.readFile("D:\\Data\\a.txt"), QByteArray("alpha SECRET-MARK a"));
        const QString log = readLog(m);
        QVERIFY2(log.contains("Unattended erasure could not start; nothing was erased"), qPrintable(log));
        QVERIFY(!log.contains("Unattended erasure finished"));
        const Rows rows = readRows(m_server, database);
        QVERIFY(rows.process.isEmpty() && rows.files.isEmpty());
    }

    // Task files that name nothing usable: nothing is erased, and the run ends by itself without
    // a box. Lines that are there but name no usable path (binary garbage, relative forms) are
    // each recorded as not erased, with the reason; nothing else is recorded.
    void unusableTaskFiles_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("refused");    // lines recorded as not erased
        QTest::addColumn<int>("exitCode");
        QTest::newRow("empty") << "file" << QByteArray() << 0 << 0;
        QTest::newRow("binary") << "file" << QByteArray("\x00\xff\xfe\x01garbage\x00\r\n\x1b[2J", 18) << 2 << 2;
        QTest::newRow("relative forms") << "file"
                                        << QByteArray("Data\\a.txt\r\nD:Data\\a.txt\r\n\\Data\\a.txt\r\n.\r\n..\r\n") << 3 << 2;
        // A task file that is there but cannot be read as one: the run could not start.
        QTest::newRow("link to a list") << "link" << QByteArray("D:\\Data\\a.txt\r\nTotalFiles=1\r\n") << 0 << 1;
        QTest::newRow("unreadable") << "unreadable" << QByteArray("D:\\Data\\a.txt\r\nTotalFiles=1\r\n") << 0 << 1;
        QTest::newRow("folder") << "folder" << QByteArray() << 0 << 1;
        QTest::newRow("pipe") << "pipe" << QByteArray() << 0 << 1;
    }
    void unusableTaskFiles()
    {
        QFETCH(QString, form);
        QFETCH(QByteArray, text);
        QFETCH(int, refused);
        QFETCH(int, exitCode);
        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "schedbad");
        const QString task = m.programDir() + "\\KVFTask\\Nightly";
        if (form == "file" || form == "unreadable") {
            m.writeFile(task, text);
            if (form == "unreadable") {
                QVERIFY(QFile::setPermissions(m.host(task), QFileDevice::Permissions()));
                QFile probe(m.host(task));
                if (probe.open(QIODevice::ReadOnly))
                    QSKIP("permissions do not keep this user from reading");
            }
        } else if (form == "link") {
            m.writeFile("D:\\Other\\list", text);
            m.makeDir(m.programDir() + "\\KVFTask");
            QVERIFY(QFile::link(m.host("D:\\Other\\list"), m.host(task)));
        } else if (form == "pipe") {
            // Opening a pipe for reading would wait for a writer that never comes.
            m.makeDir(m.programDir() + "\\KVFTask");
            QCOMPARE(::mkfifo(QFile::encodeName(m.host(task)).constData(), 0600), 0);
        } else {
            m.makeDir(task);
        }

        const KvfRun run = runKvf(m, {"$KVFST-Nightly"}, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(!run.output.contains("MassageBoxDlg:"), qPrintable(run.output));
        for (const auto &f : kFiles)
            QCOMPARE(m.readFile(QString::fromLatin1(f.path)), QByteArray(f.content));
        const QString log = readLog(m);
        const Rows rows = readRows(m_server, database);
        if (refused == 0) {
            QVERIFY2(log.contains(exitCode == 1 ? "Unattended erasure could not start; nothing was erased" : kNothingErased),
                     qPrintable(log));
            if (exitCode == 1)
                QVERIFY2(log.contains("Nightly cannot be read"), qPrintable(log));
            QVERIFY(rows.process.isEmpty() && rows.files.isEmpty());
            return;
        }
        QVERIFY2(log.contains(QStringLiteral("0 item(s) erased, %1 item(s) not erased").arg(refused)), qPrintable(log));
        QVERIFY2(log.count("| not an absolute path") == refused, qPrintable(log));
        QVERIFY(!log.contains(QChar(0x1b)) && !log.contains(QChar(0)));   // no control character reaches the log
        QCOMPARE(rows.process.size(), 1);
        QCOMPARE(rows.process[0].mid(1), (QStringList{"Completed", "0", QString::number(refused)}));
        QCOMPARE(rows.files.size(), refused);
        for (const QStringList &r : rows.files)
            QCOMPARE(r.mid(1), (QStringList{"Failed", "not an absolute path"}));
    }

    // Two runs at once on one machine, log and database: each process its own ID, every file
    // erased and recorded once, every log line of both kept. An interactive instance beside an
    // unattended run keeps neither from its work.
    void twoRunsAtOnce_data()
    {
        QTest::addColumn<QString>("first");    // task of the first run, "" an interactive start
        QTest::addColumn<QString>("second");
        QTest::newRow("two tasks") << "One" << "Two";
        QTest::newRow("one task twice") << "One" << "One";
        QTest::newRow("beside an interactive instance") << "" << "Two";
    }
    void twoRunsAtOnce()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "schedpair");
        const QString taskDir = m.programDir() + "\\KVFTask\\";
        QMap<QString, QStringList> taskFiles;
        for (const QString &name : {QStringLiteral("One"), QStringLiteral("Two")}) {
            QByteArray list;
            for (int i = 0; i < 40; ++i) {
                const QString path = QStringLiteral("D:\\Many%1\\f%2.bin").arg(name).arg(i);
                m.writeFile(path, QByteArray(256 * 1024, 'S') + "PAIR-MARK");
                list += path.toUtf8() + "\r\n";
                taskFiles[name] << path;
            }
            m.writeFile(taskDir + name, list + "TotalFiles=40\r\n");
        }
        auto argsOf = [](const QString &task) {
            return task.isEmpty() ? QStringList{} : QStringList{"$KVFST-" + task};
        };
        QProcess a, b;
        QString outA, outB;
        // The first run is under way: an interactive one has taken the single-instance guard, an
        // unattended one has begun its erasure.
        if (first.isEmpty())
            QVERIFY2(startKvfUntil(&a, m, {}, "Application started successfully.", 60000, &outA), qPrintable(outA));
        else
            QVERIFY2(startKvfUntilLogged(&a, m, argsOf(first), kLogFile,
                                         "Unattended erasure of the scheduled task " + first + " started", 60000, &outA),
                     qPrintable(outA));
        QVERIFY(startKvf(&b, m, argsOf(second)));
        QVERIFY(b.waitForFinished(kBoundedWaitMs));
        if (first.isEmpty()) {
            QCOMPARE(a.state(), QProcess::Running);
            a.kill();
        }
        QVERIFY(a.waitForFinished(kBoundedWaitMs));
        outA += QString::fromUtf8(a.readAll());
        outB += QString::fromUtf8(b.readAll());
        // Two runs of one task share its files: what one erased, the other finds gone and
        // reports as not erased.
        const QList<int> codes = first == second ? QList<int>{0, 2} : QList<int>{0};
        QCOMPARE(b.exitStatus(), QProcess::NormalExit);
        QVERIFY2(codes.contains(b.exitCode()), qPrintable(outB));
        if (!first.isEmpty()) {
            QCOMPARE(a.exitStatus(), QProcess::NormalExit);
            QVERIFY2(codes.contains(a.exitCode()), qPrintable(outA));
        }
        QVERIFY2(!(outA + outB).contains("MassageBoxDlg:"), qPrintable(outA + outB));

        QStringList erased = taskFiles.value(second);
        if (!first.isEmpty() && first != second)
            erased += taskFiles.value(first);
        for (const QString &path : std::as_const(erased))
            QVERIFY2(!m.hostExists(path), qPrintable(path));
        QCOMPARE(filesHolding(m, {"PAIR-MARK"}).size(), 80 - erased.size());

        const Rows rows = readRows(m_server, database);
        const int runs = first.isEmpty() ? 1 : 2;
        QCOMPARE(rows.process.size(), runs);
        QSet<QString> ids;
        int succeeded = 0;
        for (const QStringList &r : rows.process) {
            ids.insert(r[0]);
            QVERIFY2(r[1] == u"Completed", qPrintable(r.join(u',')));
            succeeded += r[2].toInt();
        }
        QCOMPARE(ids.size(), runs);
        QCOMPARE(succeeded, erased.size());
        QMap<QString, int> completed;
        for (const QStringList &r : rows.files)
            if (r[1] == u"Completed")
                ++completed[r[0]];
        QCOMPARE(completed.size(), erased.size());
        for (auto it = completed.cbegin(); it != completed.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));

        const QString log = readLog(m);
        QCOMPARE(log.count("Start Erasing Process"), runs);
        QCOMPARE(log.count("End Erasing Process"), runs);
        QCOMPARE(log.count("Unattended erasure finished (Completed)"), runs);
    }

    // Two shell hand-overs started at once with one list: exactly one of them takes it, so no
    // path is erased or recorded twice, the list is never lost between them, and what was
    // recorded as erased is gone.
    void shellListTakenOnceByTwoRuns()
    {
        for (int round = 0; round < 5; ++round) {
            FakeMachine m;
            const QString database = prepareFixtureMachine(m, "schedlist");
            m.writeFile(kListFile, "D:\\Data\\a.txt\nD:\\Data\\Sub\n");
            QProcess a, b;
            QVERIFY(startKvf(&a, m, {"2"}));
            QVERIFY(startKvf(&b, m, {"2"}));
            QVERIFY(a.waitForFinished(kBoundedWaitMs));
            QVERIFY(b.waitForFinished(kBoundedWaitMs));
            const QString output = QString::fromUtf8(a.readAll() + b.readAll());
            QCOMPARE(a.exitCode(), 0);
            QCOMPARE(b.exitCode(), 0);
            QVERIFY2(!output.contains("MassageBoxDlg:"), qPrintable(output));
            QVERIFY(!m.hostExists(kListFile));
            QVERIFY(QDir(QFileInfo(m.host(kListFile)).path()).entryList({"Kestrova_Ext.txt.taken*"}).isEmpty());

            const Rows rows = readRows(m_server, database);
            QVERIFY(rows.process.size() <= 1);
            QStringList completed;
            for (const QStringList &r : rows.files)
                if (r[1] == u"Completed")
                    completed << r[0];
            QCOMPARE(completed.removeDuplicates(), 0);
            for (const QString &path : std::as_const(completed))
                QVERIFY2(!m.hostExists(path), qPrintable(path));
            QVERIFY2(rows.process.size() == 1, qPrintable(output));
            QCOMPARE(rows.process[0].mid(1), (QStringList{"Completed", "4", "0"}));
        }
    }

    // The traces task erases the saved trace selection, lines that are locations of the machine's
    // traces catalogue (in any letter case): a folder given as "folder\\*" and a registry key of the
    // user; the files next to them stay.
    void tracesTask()
    {
        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "schedtraces");
        addProfileListEntry(m);
        const QString recent = QStringLiteral("C:\\Users\\alice\\AppData\\Roaming\\Microsoft\\Windows\\Recent\\");
        m.writeFile(recent + "t1.lnk", "trace one");
        m.writeFile(recent + "Sub\\t2.lnk", "trace two");
        m.writeFile(recent + "..\\other.tmp", "not chosen");
        const QString key = m.userSid() + "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist";
        m.seedRegistry("[HKEY_USERS\\" + key + "]\n\"Recent\"=\"x\"\n");
        m.writeFile(m.programDir() + "\\KVFTask\\EraseTraces",
                    ("c:/users/ALICE/AppData/Roaming/Microsoft/Windows/Recent/*\r\n" + key + "\r\n").toUtf8());

        const KvfRun run = runKvf(m, {"$KVFST-EraseTraces"}, kBoundedWaitMs);
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(!run.output.contains("MassageBoxDlg:"), qPrintable(run.output));
        QVERIFY(!m.hostExists(recent + "t1.lnk") && !m.hostExists(recent + "Sub\\t2.lnk"));
        QCOMPARE(m.readFile(recent + "..\\other.tmp"), QByteArray("not chosen"));
        QVERIFY(m.hostExists(recent));   // "\\*" erases what the folder holds, not the folder
        const Rows rows = readRows(m_server, database);
        QCOMPARE(rows.process.size(), 1);
        QStringList paths;
        for (const QStringList &r : rows.files) {
            QCOMPARE(r[1], QString("Completed"));
            paths << r[0];
        }
        QVERIFY2(paths.contains(key + "\\Recent"), qPrintable(paths.join(u'\n')));
        QCOMPARE(rows.process[0].mid(1), (QStringList{"Completed", QString::number(paths.size()), "0"}));
    }

    // A hostile trace selection (a profile root with "\\*", a drive root, a foreign path, a way out
    // of a location through "..") erases nothing: every line is refused, told in the log and
    // counted as not erased, and the run ends with 2.
    void hostileTraceSelection()
    {
        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "schedhostile");
        addProfileListEntry(m);
        const QString recent = QStringLiteral("C:\\Users\\alice\\AppData\\Roaming\\Microsoft\\Windows\\Recent");
        m.writeFile("C:\\Users\\alice\\Documents\\letter.txt", "LETTER-MARK");
        m.writeFile("C:\\Users\\alice\\.ssh\\id_ed25519", "KEY-MARK");
        const QStringList lines{"C:\\Users\\alice\\*", "C:\\", "C:\\*", "D:\\Data\\*", "D:\\Data\\a.txt",
                                recent + "\\..\\..\\..\\..\\*", m.userSid() + "\\Software"};
        m.writeFile(m.programDir() + "\\KVFTask\\EraseTraces", (lines.join("\r\n") + "\r\n").toUtf8());

        const KvfRun run = runKvf(m, {"$KVFST-EraseTraces"}, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(m.readFile("C:\\Users\\alice\\Documents\\letter.txt"), QByteArray("LETTER-MARK"));
        QCOMPARE(m.readFile("C:\\Users\\alice\\.ssh\\id_ed25519"), QByteArray("KEY-MARK"));
        for (const auto &f : kFiles)
            QCOMPARE(m.readFile(QString::fromLatin1(f.path)), QByteArray(f.content));
        const QString log = readLog(m);
        for (const QString &line : lines)
            QVERIFY2(log.contains(line + " | Erasing Failed | "), qPrintable(line + "\n" + log));
        QVERIFY2(log.contains(QStringLiteral("0 item(s) erased, %1 item(s) not erased").arg(lines.size())), qPrintable(log));
        const Rows rows = readRows(m_server, database);
        QCOMPARE(rows.process.size(), 1);
        QCOMPARE(rows.process[0].mid(2), (QStringList{"0", QString::number(lines.size())}));
        for (const QStringList &r : rows.files)
            QCOMPARE(r[1], QStringLiteral("Failed"));
    }

    // A hostile trace selection: lines that name a drive, a profile, a shell folder or a folder
    // above one, with and without "\\*", are each refused and told; the run erases only the
    // narrow line (a location of the traces catalogue) and ends with exit code 2, and every other file keeps its content.
    void tooWideTraceLines()
    {
        FakeMachine m;
        prepareMachine(m, Db::None, TestServer{}, {});
        addProfileListEntry(m);
        const QString profile = QStringLiteral("C:\\Users\\alice");
        const QString temp = profile + "\\AppData\\Roaming\\Microsoft\\Windows\\Recent\\";
        m.writeFile(temp + "t1.tmp", "trace one");
        m.writeFile(profile + "\\Documents\\letter.txt", "KEEP-MARK letter");
        m.writeFile(profile + "\\.ssh\\id_ed25519", "KEEP-MARK key");
        const QStringList hostile = {profile + "\\*", profile, profile + "*", "C:\\Users\\*", "C:\\Users",
                                     "C:\\*", "C:\\", "D:\\*", "D:\\", profile + "\\Documents\\*"};
        // Other spellings of a refused line: refused too, told once with the first.
        const QStringList spellings = {profile + "\\AppData\\..\\*", "c:/users/ALICE/*"};
        m.writeFile(m.programDir() + "\\KVFTask\\EraseTraces",
                    ((hostile + spellings).join(u'\n') + u'\n' + temp + "*\n").toUtf8());

        const KvfRun run = runKvf(m, {"$KVFST-EraseTraces"}, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!m.hostExists(temp + "t1.tmp"));
        QCOMPARE(m.readFile(profile + "\\Documents\\letter.txt"), QByteArray("KEEP-MARK letter"));
        QCOMPARE(m.readFile(profile + "\\.ssh\\id_ed25519"), QByteArray("KEEP-MARK key"));
        for (const auto &f : kFiles)
            QCOMPARE(m.readFile(QString::fromLatin1(f.path)), QByteArray(f.content));
        // One refusal told per hostile line.
        const QString log = readLog(m);
        QCOMPARE(log.count("| Erasing Failed | a trace line may not name"), hostile.size());
    }

    // A stop by SIGTERM while a file is being overwritten ends the program at once: the file
    // in progress keeps its name, the files after it are untouched, and nothing says erased.
    // The next run of the task erases them all, as a process of its own.
    void terminatedRun()
    {
        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "schedterm");
        // 35 flushed passes per file: the run is still inside the first file when it is stopped.
        m.seedRegistry("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n\"KVF_Algorithm\"=dword:00000009\n");
        QByteArray list;
        QStringList big;
        for (int i = 0; i < 4; ++i) {
            big << QStringLiteral("D:\\Big\\b%1.bin").arg(i);
            m.writeFile(big.last(), QByteArray(16 << 20, 'S') + "BIG-MARK");
            list += big.last().toUtf8() + "\r\n";
        }
        m.writeFile(m.programDir() + "\\KVFTask\\Nightly", list + "TotalFiles=4\r\n");

        QProcess p;
        QString out;
        QVERIFY2(startKvfUntil(&p, m, {"$KVFST-Nightly"}, QString(), 60000, &out), qPrintable(out));
        // The run is inside the first file once its first pass has reached the file's start.
        const auto firstBytes = [&] {
            QFile f(m.host(big[0]));
            return f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstBytes().size() == 4096 && firstBytes() != QByteArray(4096, 'S'), 60000);
        QCOMPARE(p.state(), QProcess::Running);
        p.terminate();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);

        QVERIFY(m.hostExists(big[0]));
        for (int i = 1; i < 4; ++i)
            QCOMPARE(m.readFile(big[i]), QByteArray(16 << 20, 'S') + "BIG-MARK");
        for (const auto &f : kFiles)
            QCOMPARE(m.readFile(QString::fromLatin1(f.path)), QByteArray(f.content));
        Rows rows = readRows(m_server, database);
        QCOMPARE(rows.process.size(), 1);
        const QString stopped = rows.process[0][0];
        QVERIFY2(rows.process[0][1] != u"Completed", qPrintable(rows.process[0].join(u',')));
        for (const QStringList &r : rows.files)
            QVERIFY2(r[1] != u"Completed", qPrintable(r.join(u',')));
        QVERIFY(!readLog(m).contains("End Erasing Process"));

        const KvfRun again = runKvf(m, {"$KVFST-Nightly"}, kBoundedWaitMs);
        QVERIFY2(again.finished && again.exitCode == 0, qPrintable(again.output));
        for (const QString &path : big)
            QVERIFY2(!m.hostExists(path), qPrintable(path));
        QVERIFY(filesHolding(m, {"BIG-MARK"}).isEmpty());
        rows = readRows(m_server, database);
        QCOMPARE(rows.process.size(), 2);
        for (const QStringList &r : rows.process) {
            if (r[0] == stopped)
                QVERIFY(r[1] != u"Completed");
            else
                QCOMPARE(r.mid(1), (QStringList{"Completed", "4", "0"}));
        }
    }

    // What the program keeps (its own folder with the exclusion list and the task files, the
    // log folder) stays, whatever a scheduled task file holds.
    void filesTaskKeepsProtectedPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "C:\\Program Files\\Kestrova File Eraser\\kvf.exe";
        QTest::newRow("exclusion list") << "C:\\Program Files\\Kestrova File Eraser\\IgnoreFileList";
        QTest::newRow("task file") << "C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Nightly";
        QTest::newRow("log folder") << "C:\\Logs\\Unattended\\earlier.log";
    }
    void filesTaskKeepsProtectedPaths()
    {
        QFETCH(QString, path);
        FakeMachine m;
        const QString database = prepareFixtureMachine(m, "schedkept");
        const QString task = m.programDir() + "\\KVFTask\\Nightly";
        m.writeFile(m.programDir() + "\\IgnoreFileList", "1|D:\\Other\\d.txt\r\n");
        const QByteArray list = path.toUtf8() + "\r\nD:\\Data\\a.txt\r\nTotalFiles=2\r\n";
        if (path != task)
            m.writeFile(path, "kept content");
        m.writeFile(task, list);
        const QByteArray before = m.readFile(path);

        const KvfRun run = runKvf(m, {"$KVFST-Nightly"}, kBoundedWaitMs);
        QVERIFY2(run.finished && run.exitCode == 2, qPrintable(run.output));
        QVERIFY(!m.hostExists("D:\\Data\\a.txt"));
        const Rows rows = readRows(m_server, database);
        QCOMPARE(rows.process.size(), 1);
        QCOMPARE(m.readFile(path), before);
        QCOMPARE(rows.process[0].mid(1), (QStringList{"Completed", "1", "1"}));
    }

    // An installed application's trace lines: its categories' files are erased, what lies beside
    // them, its program file and the keys of an application not installed stay.
    void otherApplicationTraces()
    {
        FakeMachine m;
        prepareMachine(m, Db::None, TestServer{}, {});
        addProfileListEntry(m);
        m.seedRegistry("[HKEY_CURRENT_USER\\Software\\BST\\bsplayerv1]\n\"AppPath\"=\"C:\\\\Apps\\\\BS\\\\bsplayer.exe\"\n"
                       "[HKEY_USERS\\" + m.userSid() + "\\Software\\WinRAR\\ArcHistory]\n\"0\"=\"C:\\\\a.rar\"\n");
        const QString bs = QStringLiteral("C:\\Users\\alice\\AppData\\Roaming\\BSplayer\\");
        m.writeFile("C:\\Apps\\BS\\bsplayer.exe", "PROGRAM-MARK");
        m.writeFile(bs + "cache\\c1.dat", "trace one");
        m.writeFile(bs + "cache\\sub\\c2.dat", "trace two");
        m.writeFile(bs + "bsplist.bsl", "trace three");
        m.writeFile(bs + "keep.ini", "KEEP-MARK");
        const QString rar = m.userSid() + "\\Software\\WinRAR\\ArcHistory\\*";
        m.writeFile(m.programDir() + "\\KVFTask\\EraseTraces",
                    (bs + "cache\\*\r\n" + bs + "bsplist.bsl\r\nC:\\Apps\\BS\\bsplayer.exe\r\n" + bs + "*\r\n" + rar + "\r\n")
                        .toUtf8());

        const KvfRun run = runKvf(m, {"$KVFST-EraseTraces"}, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!m.hostExists(bs + "cache\\c1.dat") && !m.hostExists(bs + "cache\\sub\\c2.dat"));
        QVERIFY(!m.hostExists(bs + "bsplist.bsl"));
        QCOMPARE(m.readFile(bs + "keep.ini"), QByteArray("KEEP-MARK"));
        QCOMPARE(m.readFile("C:\\Apps\\BS\\bsplayer.exe"), QByteArray("PROGRAM-MARK"));
        const QString log = readLog(m);
        for (const QString &line : {QString("C:\\Apps\\BS\\bsplayer.exe"), bs + "*", rar})
            QVERIFY2(log.contains(line + " | Erasing Failed | "), qPrintable(line + "\n" + log));
    }

    // A peer-to-peer client's found files are erased; the folder that the profile's own registry
    // names for partial downloads is no trace of the catalogue, nor the client's whole folder.
    void peerToPeerTraces()
    {
        FakeMachine m;
        prepareMachine(m, Db::None, TestServer{}, {});
        addProfileListEntry(m);
        m.seedRegistry("[HKEY_CURRENT_USER\\Software\\Classes\\uTorrent\\shell\\open\\command]\n"
                       "@=\"\\\"C:\\\\Apps\\\\UT\\\\uTorrent.exe\\\" \\\"%1\\\"\"\n"
                       "[HKEY_CURRENT_USER\\SOFTWARE\\Shareaza]\n\"home\"=\"C:\\\\Apps\\\\SZ\"\n"
                       "[HKEY_USERS\\" + m.userSid() + "\\Software\\Shareaza\\Shareaza\\Downloads]\n"
                       "\"IncompletePath\"=\"C:\\\\Users\\\\alice\\\\Private\"\n");
        const QString ut = QStringLiteral("C:\\Users\\alice\\AppData\\Roaming\\uTorrent\\");
        m.writeFile("C:\\Apps\\UT\\uTorrent.exe", "PROGRAM-MARK");
        m.writeFile("C:\\Apps\\SZ\\Shareaza.exe", "PROGRAM-MARK");
        m.writeFile(ut + "settings.dat", "trace one");
        m.writeFile(ut + "settings.dat.old", "trace two");
        m.writeFile(ut + "keep.txt", "KEEP-MARK");
        m.writeFile("C:\\Users\\alice\\Private\\p.txt", "KEEP-MARK");
        const QString priv = QStringLiteral("C:\\Users\\alice\\Private\\*");
        m.writeFile(m.programDir() + "\\KVFTask\\EraseTraces",
                    (ut + "settings.dat\r\n" + ut + "settings.dat.old\r\n" + priv + "\r\n" + ut + "*\r\n").toUtf8());

        const KvfRun run = runKvf(m, {"$KVFST-EraseTraces"}, kBoundedWaitMs);
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY(!m.hostExists(ut + "settings.dat") && !m.hostExists(ut + "settings.dat.old"));
        QCOMPARE(m.readFile(ut + "keep.txt"), QByteArray("KEEP-MARK"));
        QCOMPARE(m.readFile("C:\\Users\\alice\\Private\\p.txt"), QByteArray("KEEP-MARK"));
        QCOMPARE(m.readFile("C:\\Apps\\UT\\uTorrent.exe"), QByteArray("PROGRAM-MARK"));
        const QString log = readLog(m);
        for (const QString &line : {priv, ut + "*"})
            QVERIFY2(log.contains(line + " | Erasing Failed | "), qPrintable(line + "\n" + log));
    }
};

QTEST_GUILESS_MAIN(TestUnattendedRun)
#include "tst_unattendedrun.moc"
