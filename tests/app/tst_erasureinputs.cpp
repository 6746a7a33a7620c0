/*
 * Tests how the erasure inputs are read and judged: the exclusion list, the scheduled task files,
 * the trace selection and the list handed over by the shell. One fake machine serves the whole
 * run. initTestCase() fills it with files, links and task lists, and tests that alter a shared
 * file write the earlier content back. Accepted paths arrive through a callback, usually a
 * Collector. Results that must stay untouched are preset to values such as -1, which shows whether
 * a call wrote to them.
 */
#include "FakeMachine.h"
#include "app/ErasureInputs.h"
#include "app/ErasureItemList.h"
#include "app/LaunchDispatch.h"
#include "app/ServiceHooks.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"

#include <QFile>
#include <QTest>
#include <sys/stat.h>

using namespace platform;

namespace {
// Global because a Qt message handler is a plain function pointer and cannot carry a capture.
QStringList g_messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &msg) { g_messages << msg; }

// Records accepted paths in the order they arrive. The callback from add() captures this object,
// so the Collector must outlive each call it is passed to.
struct Collector {
    QStringList paths;
    erasureinputs::AddPath add() { return [this](const QString &p) { paths << p; }; }
};
} // namespace

class TestErasureInputs : public QObject {
    Q_OBJECT

    FakeMachine *m_machine = nullptr;
    QString m_appDir;   // program folder as the service keeps it ("/" separators)

    // Gives the path with backslashes, the form FakeMachine is given; m_appDir holds the same
    // folder for the code under test.
    QString programFile(const QString &name) const { return m_machine->programDir() + "\\" + name; }

    // The text in the encodings an editor saves: UTF-8 with and without a mark, UTF-16 with one.
    static void encodings(const QString &text)
    {
        // Adds the column and the rows for whichever data function calls it, so both kinds of list
        // are tested with the same four encodings.
        QTest::addColumn<QByteArray>("data");
        QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
        for (QChar c : text) {
            // Each UTF-16 unit is written low byte first here and high byte first in the next
            // line: "D" becomes 44 00 and 00 44.
            le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("UTF-16LE with mark") << le;
        QTest::newRow("UTF-16BE with mark") << be;
    }

private slots:
    void initTestCase()
    {
        m_machine = new FakeMachine;
        // Stands in for the traces layer's judge: these two lines are trace locations.
        const QStringList locations{"D:\\N\\a.txt", m_machine->userSid() + "\\Software\\X"};
        // The hook is a factory: calling it gives the judge, which returns an empty string for an
        // accepted line or else the reason for refusal. The locations are captured by copy because
        // the hook outlives this function.
        servicehooks::hooks().traceLineJudge = [locations] {
            return [locations](const QString &line) {
                return locations.contains(line) ? QString() : QStringLiteral("not a location");
            };
        };
        m_machine->addDrive('D', "NTFS", "Data");
        m_machine->addDrive('R', "ext4", "Host");
        // R: stands for the host's real root, so "R:\etc" is the real system folder. The tests
        // just have such paths judged and do not erase them.
        m_machine->setDriveHost('R', "/");
        m_machine->install();
        m_appDir = winpath::fromNative(m_machine->programDir());
        FakeMachine &m = *m_machine;
        m.writeFile("D:\\N\\a.txt", "aaaa");
        m.writeFile("D:\\N\\Sub\\c.txt", "cc");
        m.writeFile("D:\\O\\b.txt", "b");
        m.writeFile("D:\\Secret\\s.txt", "must stay");
        m.writeFile("D:\\Data\\a.txt", "1");
        m.writeFile("D:\\Data\\Deep\\x.txt", "2");
        m.writeFile("D:\\Database\\a.txt", "3");
        m.writeFile("D:\\Keep Folder Long\\k.txt", "4");   // short form D:\KEEPFO~1
        // Of these lines two are taken: the file and the "\*" form. The missing file, the empty
        // line, the blank line and the "TotalFiles=" line give no path.
        m.writeFile(programFile("KVFTask\\Nightly"),
                    "D:\\N\\a.txt\r\nD:\\N\\Sub\\*\r\nD:\\Missing.txt\r\n\r\n  \r\nTotalFiles=3\r\n");
        m.writeFile(programFile("KVFTask\\Other"), "D:\\O\\b.txt\n");
        // The file exists and its content is usable, so a refusal of this task can come from its
        // name alone.
        m.writeFile(programFile("KVFTask\\Odd+Name"), "D:\\O\\b.txt\n");
        m.writeFile(programFile("KVFTask\\My Task.v1"), "D:\\O\\b.txt\n");
        // The first line uses "/" on purpose: it must be turned into the backslash form before the
        // judge, which compares exact text, can accept it.
        m.writeFile(programFile("KVFTask\\EraseTraces"), "D:/N/a.txt\n" + m.userSid().toUtf8() + "\\Software\\X\n\n");
        // Outside the task folder: a list that no task argument may reach.
        m.writeFile(programFile("secret"), "D:\\Secret\\s.txt\n");
        // This link has an acceptable name inside the task folder but leads to the list outside
        // it.
        QVERIFY(QFile::link(m.host(programFile("secret")), m.host(programFile("KVFTask\\Linked"))));
        // A second way into D:\Data, used for the exclusion and link cases.
        QVERIFY(QFile::link(m.host("D:\\Data"), m.host("D:\\DataLink")));
    }
    void cleanupTestCase() { delete m_machine; }

    void exclusionLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("entry");
        // "D:\a" has four characters, the shortest path accepted. The drive root has three and is
        // dropped, so one line cannot exclude a whole drive.
        QTest::newRow("active, four characters") << "1|D:\\a" << "D:\\a";
        QTest::newRow("active folder") << "1|D:\\Data" << "D:\\Data";
        QTest::newRow("drive root is too short") << "1|D:\\" << "";
        QTest::newRow("inactive") << "0|D:\\Data" << "";
        QTest::newRow("two bars") << "1|D:\\Data|x" << "";
        QTest::newRow("no bar") << "1D:\\Data" << "";
        // Blanks are trimmed at the ends of the whole line, not around the bar. So "1 " is not the
        // active flag, and a blank after the bar becomes part of the path.
        QTest::newRow("blanks around the line") << "   1|D:\\Data \t" << "D:\\Data";
        QTest::newRow("blank beside the flag") << "1 |D:\\Data" << "";
        QTest::newRow("blank beside the path stays") << "1| D:\\Data" << " D:\\Data";
        QTest::newRow("empty flag") << "|D:\\Data" << "";
        QTest::newRow("blank line") << "   " << "";
    }
    void exclusionLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, entry);
        QCOMPARE(erasureinputs::exclusionEntry(line), entry);
    }

    // A vanished or unreadable list keeps what was read before; a readable one replaces it.
    void exclusionListFile()
    {
        const QString file = m_appDir + "/IgnoreFileList";
        // Two of the six lines survive: the others are inactive, without a bar, empty or a bare
        // drive root. Both line endings occur, so the carriage return must not stay in an entry.
        m_machine->writeFile(programFile("IgnoreFileList"),
                             "1|D:\\Data\r\n0|D:\\Database\r\ngarbage\r\n\r\n1|D:\\\r\n1|D:\\O\\b.txt\n");
        // The old entry shows that a successful read replaces the list and does not add to it.
        QStringList entries{"old"};
        QVERIFY(erasureinputs::readExclusionList(file, &entries));
        QCOMPARE(entries, (QStringList{"D:\\Data", "D:\\O\\b.txt"}));

        // With the file gone the call returns false and the entries stay, so losing the list does
        // not lift the exclusions already read.
        QVERIFY(fs::deleteFile(file));
        QVERIFY(!erasureinputs::readExclusionList(file, &entries));
        QCOMPARE(entries, (QStringList{"D:\\Data", "D:\\O\\b.txt"}));

        m_machine->makeDir(programFile("IgnoreFileList"));   // cannot be read as a file
        QVERIFY(!erasureinputs::readExclusionList(file, &entries));
        QCOMPARE(entries, (QStringList{"D:\\Data", "D:\\O\\b.txt"}));
        QVERIFY(fs::removeDirectory(file));

        // An empty file can be read, so it counts as a list without entries and clears the earlier
        // ones.
        m_machine->writeFile(programFile("IgnoreFileList"), "");
        QVERIFY(erasureinputs::readExclusionList(file, &entries));
        QVERIFY(entries.isEmpty());
    }

    // A list saved as UTF-16 (with its byte-order mark) excludes what it names.
    void exclusionListEncodings_data() { encodings("1|D:\\Data\r\n1|D:\\O\\b.txt\r\n"); }
    void exclusionListEncodings()
    {
        QFETCH(QByteArray, data);
        m_machine->writeFile(programFile("IgnoreFileList"), data);
        QStringList entries;
        QVERIFY(erasureinputs::readExclusionList(m_appDir + "/IgnoreFileList", &entries));
        QCOMPARE(entries, (QStringList{"D:\\Data", "D:\\O\\b.txt"}));
        // Goes one step beyond the parsing: the decoded entry must also match a real path.
        QVERIFY(erasureinputs::isExcluded("D:\\Data\\a.txt", entries));
        // Removed so that the next row and later tests start without an exclusion list.
        QVERIFY(fs::deleteFile(m_appDir + "/IgnoreFileList"));
    }

    // A task file saved as UTF-16 (with its byte-order mark) is read like the exclusion list.
    void taskFileEncodings_data() { encodings("D:\\N\\a.txt\r\nD:\\O\\b.txt\r\nTotalFiles=2\r\n"); }
    void taskFileEncodings()
    {
        QFETCH(QByteArray, data);
        const QString task = programFile("KVFTask\\Encoded");
        m_machine->writeFile(task, data);
        Collector c;
        QVERIFY(erasureinputs::loadTaskPaths(task, c.add()));
        // The task file is deleted before the paths are compared, so a failed comparison does not
        // leave it in the task folder.
        QVERIFY(fs::deleteFile(task));
        QCOMPARE(c.paths, (QStringList{"D:\\N\\a.txt", "D:\\O\\b.txt"}));
    }

    void exclusionMatch_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("excluded");
        QTest::newRow("file below entry") << QStringList{"D:\\Data"} << "D:\\Data\\a.txt" << true;
        QTest::newRow("deeper below") << QStringList{"D:\\Data"} << "D:\\Data\\Deep\\x.txt" << true;
        QTest::newRow("folder itself") << QStringList{"D:\\Data"} << "D:\\Data" << true;
        // A match must end at a folder boundary: "D:\Data" is the start of the text "D:\Database"
        // but does not contain that folder.
        QTest::newRow("name sharing the prefix") << QStringList{"D:\\Data"} << "D:\\Database\\a.txt" << false;
        // A bar left in front of an entry is ignored.
        QTest::newRow("leading bar") << QStringList{"|D:\\Data"} << "D:\\Data\\a.txt" << true;
        // Letter case, the kind of slash and a slash at the end make no difference.
        QTest::newRow("other case and slashes") << QStringList{"d:/DATA/"} << "D:/Data/a.txt" << true;
        QTest::newRow("entry is the file") << QStringList{"D:\\Data\\a.txt"} << "D:\\Data\\a.txt" << true;
        QTest::newRow("entry below the file's folder") << QStringList{"D:\\Data\\Deep"} << "D:\\Data\\a.txt" << false;
        // An entry that no longer exists matches nothing and does not stop the search, as the next
        // row shows.
        QTest::newRow("vanished entry matches nothing") << QStringList{"D:\\Gone"} << "D:\\Data\\a.txt" << false;
        QTest::newRow("vanished entry, later one matches") << QStringList{"D:\\Gone", "D:\\Data"} << "D:\\Data\\a.txt" << true;
        QTest::newRow("relative entry") << QStringList{"Data"} << "D:\\Data\\a.txt" << false;
        QTest::newRow("empty entry") << QStringList{""} << "D:\\Data\\a.txt" << false;
        // The link "D:\DataLink" leads into the excluded folder.
        QTest::newRow("path through a link") << QStringList{"D:\\Data"} << "D:\\DataLink\\a.txt" << true;
        // The link lies beside D:\Data, not in it. It is judged by its own place, while a path
        // that continues through it is judged by where it leads.
        QTest::newRow("the link itself, outside") << QStringList{"D:\\Data"} << "D:\\DataLink" << false;
        // A folder walk hands over the short form of a path that is too long; either spelling
        // of the entry or the path names the same folder.
        QTest::newRow("short form of the path") << QStringList{"D:\\Keep Folder Long"} << "D:\\KEEPFO~1\\k.txt" << true;
        QTest::newRow("short form of the entry") << QStringList{"D:\\keepfo~1"} << "D:\\Keep Folder Long\\k.txt" << true;
        QTest::newRow("short form elsewhere") << QStringList{"D:\\Keep Folder Long"} << "D:\\Data\\a.txt" << false;
        // Passing through a link is no reason for exclusion by itself; an entry has to match the
        // place it leads to.
        QTest::newRow("path through a link, no entry") << QStringList{"D:\\Gone"} << "D:\\DataLink\\a.txt" << false;
    }
    void exclusionMatch()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, path);
        QFETCH(bool, excluded);
        QCOMPARE(erasureinputs::isExcluded(path, entries), excluded);
    }

    void taskArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("paths");
        const QString exe = "C:\\Program Files\\Kestrova File Eraser\\kvf.exe";
        const QStringList none;
        // The program path and the unrelated argument are passed over, and the second task
        // argument is ignored.
        QTest::newRow("first task argument wins")
            << QStringList{exe, "x", "$KVFST-Nightly", "$KVFST-Other"} << true << 2 << true
            << QStringList{"D:\\N\\a.txt", "D:\\N\\Sub\\*"};
        // With no task argument the category stays at -1 and read stays true, the values the test
        // sets beforehand.
        QTest::newRow("no task argument") << QStringList{exe, "2"} << false << -1 << true << none;
        QTest::newRow("prefix is case-sensitive") << QStringList{exe, "$kvfst-Nightly"} << false << -1 << true << none;
        QTest::newRow("blank and dot in the name") << QStringList{exe, "$KVFST-My Task.v1"} << true << 2 << true
                                                   << QStringList{"D:\\O\\b.txt"};
        // This name alone selects category 0; the other tasks have 2. Its paths come back with
        // backslashes.
        QTest::newRow("traces") << QStringList{exe, "$KVFST-EraseTraces"} << true << 0 << true
                                << QStringList{"D:\\N\\a.txt", m_machine->userSid() + "\\Software\\X"};
        // From here on a task was asked for but cannot be read. found is still true and the
        // category is set, so a caller can tell a bad task from a start without one.
        QTest::newRow("empty name") << QStringList{exe, "$KVFST-"} << true << 2 << false << none;
        QTest::newRow("dot") << QStringList{exe, "$KVFST-."} << true << 2 << false << none;
        QTest::newRow("parent, backslash") << QStringList{exe, "$KVFST-..\\secret"} << true << 2 << false << none;
        QTest::newRow("parent, slash") << QStringList{exe, "$KVFST-../secret"} << true << 2 << false << none;
        // The target exists and holds a valid path, so an empty result shows that the argument was
        // refused and not merely that no file was found.
        QTest::newRow("absolute path") << QStringList{exe, "$KVFST-" + programFile("secret")} << true << 2 << false << none;
        QTest::newRow("link in the task folder") << QStringList{exe, "$KVFST-Linked"} << true << 2 << false << none;
        // The file is there, but "+" is not accepted in a task name, whereas the blank and the dot
        // of "My Task.v1" are.
        QTest::newRow("character outside the set") << QStringList{exe, "$KVFST-Odd+Name"} << true << 2 << false << none;
        QTest::newRow("missing task file") << QStringList{exe, "$KVFST-Weekly"} << true << 2 << false << none;
    }
    void taskArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, found);
        QFETCH(int, category);
        QFETCH(bool, read);
        QFETCH(QStringList, paths);
        Collector c;
        // The preset values show whether the call wrote to its outputs; without a task argument
        // they must be unchanged.
        int32_t origin = -1, cat = -1;
        bool taskRead = true;
        QCOMPARE(erasureinputs::handleTaskArgument(arguments, m_appDir, c.add(), &origin, &cat, &taskRead), found);
        QCOMPARE(origin, found ? 2 : -1);
        QCOMPARE(cat, category);
        QCOMPARE(taskRead, read);
        QCOMPARE(c.paths, paths);
    }

    // Why a listed path is not taken: a refused one counts as not erased, one that names
    // nothing has nothing to erase.
    void listedPathJudgement_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shellList");
        QTest::addColumn<int>("verdict");   // 0 taken, 1 refused, 2 names nothing
        QTest::addColumn<QString>("reason");
        QTest::newRow("file") << "D:\\N\\a.txt" << true << 0 << "";
        QTest::newRow("folder") << "D:\\N\\Sub" << true << 0 << "";
        QTest::newRow("relative") << "N\\a.txt" << false << 1 << "not an absolute path";
        // "D:N\a.txt" has a drive letter but no slash after it, so on Windows it depends on that
        // drive's current folder.
        QTest::newRow("drive-relative") << "D:N\\a.txt" << false << 1 << "not an absolute path";
        QTest::newRow("missing file") << "D:\\N\\gone.txt" << false << 2 << "not found";
        QTest::newRow("missing folder on the way") << "D:\\Gone\\x.txt" << true << 2 << "not found";
        // The three characters of "D:\" and 5000 more make the 5003 in the reason.
        QTest::newRow("too long for the host") << "D:\\" + QString(5000, u'x') << false << 1 << "too long (5003 characters)";
        // A drive that does not exist is treated like a missing file, as nothing to erase, and not
        // as a refusal.
        QTest::newRow("unknown drive") << "Q:\\x.txt" << false << 2 << "not found";
        // The same link is taken from a task but refused from the shell's list, so the two judges
        // differ on links.
        QTest::newRow("link in a task") << "D:\\DataLink" << false << 0 << "";
        QTest::newRow("link in the shell list") << "D:\\DataLink" << true << 1 << "the path is a link";
        QTest::newRow("pipe in the shell list") << "D:\\N\\pipe" << true << 1 << "not a file or folder";
        // Refused once for the listed path, not once for every file inside it.
        QTest::newRow("host system folder") << "R:\\etc" << false << 1 << "a system folder of the host";
        QTest::newRow("host system folder, shell list") << "R:\\usr\\share" << true << 1 << "a system folder of the host";
    }
    void listedPathJudgement()
    {
        QFETCH(QString, path);
        QFETCH(bool, shellList);
        QFETCH(int, verdict);
        QFETCH(QString, reason);
        // The function runs once for each row, so the pipe is made on the first run and reused. It
        // is a real host object that can be opened but is neither a file nor a folder.
        if (!m_machine->hostExists("D:\\N\\pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(m_machine->host("D:\\N\\pipe")).constData(), 0600), 0);
        erasureinputs::SkippedPath skipped;
        const erasureinputs::ListedPath taken = shellList ? erasureinputs::judgeShellListPath(path, &skipped)
                                                          : erasureinputs::judgeListedPath(path, &skipped);
        // This tells just taken from not taken; the refused flag below separates verdict 1 from 2.
        QCOMPARE(taken == erasureinputs::ListedPath::Take, verdict == 0);
        if (verdict == 0)
            return;
        QCOMPARE(skipped.path, path);
        QCOMPARE(skipped.refused, verdict == 1);
        // A part of the reason is enough, so the message may hold more detail than the table.
        QVERIFY2(skipped.reason.contains(reason), qPrintable(skipped.reason));
    }

    // Each trace line the judge refuses goes to skip as refused, with the judge's reason; with no
    // judge installed no line is taken.
    void traceLinesJudged()
    {
        const QString traces = programFile("KVFTask\\EraseTraces");
        // The original selection is kept because other tests read the same task file; it is
        // written back at the end.
        const QByteArray saved = m_machine->readFile(traces);
        // The first file exists but is not among the judge's locations, so existence alone does
        // not make a line acceptable. The last line is a wildcard over a whole drive.
        m_machine->writeFile(traces, "D:\\O\\b.txt\r\nD:\\N\\a.txt\r\nD:\\*\r\n");
        const auto judge = servicehooks::hooks().traceLineJudge;
        for (const bool installed : {true, false}) {
            // The second pass removes the hook and must fail closed: even the line accepted in the
            // first pass is refused.
            servicehooks::hooks().traceLineJudge = installed ? judge : nullptr;
            Collector c;
            QList<erasureinputs::SkippedPath> skipped;
            int32_t origin = -1, cat = -1;
            // The argument list has no program path here, and nullptr stands for the unused read
            // flag. The last argument receives each line that is not taken.
            QVERIFY(erasureinputs::handleTaskArgument({"$KVFST-EraseTraces"}, m_appDir, c.add(), &origin, &cat, nullptr,
                                                      [&skipped](const erasureinputs::SkippedPath &k) { skipped << k; }));
            QCOMPARE(c.paths, installed ? QStringList{"D:\\N\\a.txt"} : QStringList{});
            QStringList refused;
            for (const erasureinputs::SkippedPath &k : skipped) {
                QVERIFY(k.refused);
                QVERIFY2(!k.reason.isEmpty(), qPrintable(k.path));
                refused << k.path;
            }
            // Refusals are reported in file order: two lines with the judge, all three without it.
            QCOMPARE(refused, installed ? (QStringList{"D:\\O\\b.txt", "D:\\*"})
                                        : (QStringList{"D:\\O\\b.txt", "D:\\N\\a.txt", "D:\\*"}));
        }
        // The hook is shared by the whole run, so later trace tests need the judge back.
        servicehooks::hooks().traceLineJudge = judge;
        m_machine->writeFile(traces, saved);
    }

    void emptyTraceSelection()
    {
        const QString traces = programFile("KVFTask\\EraseTraces");
        const QByteArray saved = m_machine->readFile(traces);
        // The file can be read but holds just blank lines, which is different from a missing task.
        m_machine->writeFile(traces, "\n  \n");
        Collector c;
        int32_t origin = -1, cat = -1;
        g_messages.clear();
        // The handler is swapped in around this one call, so g_messages holds what the call logs.
        const QtMessageHandler old = qInstallMessageHandler(collect);
        QVERIFY(erasureinputs::handleTaskArgument({"$KVFST-EraseTraces"}, m_appDir, c.add(), &origin, &cat));
        qInstallMessageHandler(old);
        m_machine->writeFile(traces, saved);
        QVERIFY(c.paths.isEmpty());
        // An empty selection is still a recognised task: origin and category are set as usual, and
        // the log message says why nothing was listed.
        QCOMPARE(origin, 2);
        QCOMPARE(cat, 0);
        QVERIFY(g_messages.contains("No paths found in scheduler file."));
    }

    // The task file's paths become items; the "\\*" form lists the folder's files and keeps the folder.
    void taskPathsBecomeItems()
    {
        // These variables are handed to the list state, and the test reads the results from them
        // afterwards. The last three values, origin, algorithm 3 and verification 1, must appear
        // on each item.
        ErasureItem *head = nullptr, *tail = nullptr;
        QStringList selected;
        ListedPaths listed;
        int64_t total = 0;
        erasurelist::ListState list{head, tail, selected, listed, total, ErasureItem::OriginScheduledTask, 3, 1};
        int32_t origin = -1, cat = -1;
        // Feeds each accepted path straight into the item list, which joins the two steps without
        // a Collector between them.
        const auto add = [&list](const QString &p) { erasurelist::addFileFolder(list, p); };
        QVERIFY(erasureinputs::handleTaskArgument({"$KVFST-Nightly"}, m_appDir, add, &origin, &cat));
        // The "\*" line has become the one file in Sub.
        QCOMPARE(selected, (QStringList{"D:\\N\\a.txt", "D:\\N\\Sub\\c.txt"}));
        // "aaaa" has 4 bytes and "cc" has 2, together 6.
        QCOMPARE(total, int64_t(6));
        for (const ErasureItem *i = head; i; i = i->m_next) {
            QCOMPARE(i->m_origin, int(ErasureItem::OriginScheduledTask));
            QCOMPARE(i->m_algorithm, 3);
            QCOMPARE(i->m_verification, 1);
        }
        // Comes after the loop, since the loop still walks the items through m_next.
        erasurelist::clear(list);
    }

    // The shell's list serves one hand-over: usable lines are taken, the list is gone afterwards.
    void shellListTakenOnce()
    {
        const QString list = launch::ShellListPath();
        QCOMPARE(list, QString("C:\\Users\\alice\\AppData\\Local\\Kestrova_Ext.txt"));
        // A link to a file that is itself acceptable, so dropping "D:\N\alias" can be due to the
        // link alone.
        QVERIFY(QFile::link(m_machine->host("D:\\N\\a.txt"), m_machine->host("D:\\N\\alias")));
        // The leftover names an existing file. If it were read in place of the new list or
        // together with it, D:\Secret\s.txt would turn up in the paths.
        m_machine->writeFile(list + ".taken", "D:\\Secret\\s.txt\n");   // left by an earlier run
        // Blanks around a line are trimmed. The two dot names, the empty line, the missing file,
        // the relative path and the link are dropped, which leaves two paths.
        m_machine->writeFile(list, "D:\\N\\a.txt\r\n  D:\\N\\Sub  \r\n.\r\n..\r\n\r\nD:\\Missing\\b.txt\r\n"
                                   "N\\a.txt\r\nD:\\N\\alias\r\n");
        Collector c;
        int32_t origin = -1, cat = -1;
        QVERIFY(erasureinputs::loadExplorerList(list, c.add(), &origin, &cat));
        QCOMPARE(c.paths, (QStringList{"D:\\N\\a.txt", "D:\\N\\Sub"}));
        QCOMPARE(origin, 0);
        QCOMPARE(cat, 2);
        // The list must be gone after one read, or the next start would take the same paths again.
        QVERIFY(!m_machine->hostExists(list));

        Collector again;
        // Reset to -1, so the second call shows that a failed hand-over leaves both outputs alone.
        origin = cat = -1;
        QVERIFY(!erasureinputs::loadExplorerList(list, again.add(), &origin, &cat));
        QVERIFY(again.paths.isEmpty());
        QCOMPARE(origin, -1);
        QCOMPARE(cat, -1);
    }

    void shellListUnusable()
    {
        const QString list = launch::ShellListPath();
        Collector c;
        int32_t origin = -1, cat = -1;
        QVERIFY(!erasureinputs::loadExplorerList(list, c.add(), &origin, &cat));   // missing
        // A folder now holds the list's name, so the path exists but cannot be read as a list.
        m_machine->makeDir(list);                                                  // not a file
        QVERIFY(!erasureinputs::loadExplorerList(list, c.add(), &origin, &cat));
        // That this removal succeeds also shows that the failed call left the folder in place.
        QVERIFY(fs::removeDirectory(list));
        QVERIFY(c.paths.isEmpty());
        QCOMPARE(origin, -1);
        QCOMPARE(cat, -1);
    }
};

// These tests need no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestErasureInputs)
#include "tst_erasureinputs.moc"
