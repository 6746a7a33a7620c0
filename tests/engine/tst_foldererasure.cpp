#include "FakeMachine.h"
#include "ServiceLog.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/LaunchDispatch.h"
#include "engine/DiskIO.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "platform/FileSystem.h"
#include "platform/ShellFolders.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = platform::fs;

namespace {
// Makes a host file or folder by its raw bytes (names Qt's file names cannot spell).
bool makeRaw(const QByteArray &path, bool folder, const QByteArray &content = {})
{
    if (folder)
        return ::mkdir(path.constData(), 0755) == 0;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && written;
}
} // namespace

// Folder items erased by the erasure thread's folder walk on a fake machine with an NTFS (D:)
// and a FAT32 (E:) drive; the process log lives on D:.
class TestFolderErasure : public QObject {
    Q_OBJECT

    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    MainWipeThread *m_thread = nullptr;
    int64_t m_bytes = 0;
    uint64_t m_items = 0;
    qsizetype m_logMark = 0;

    // Log lines without their " on <time>" ending.
    QStringList logLines() const { return serviceLogLines(m_machine, m_service); }
    void markLog() { m_logMark = logLines().size(); }
    QStringList newLogLines() const { return logLines().mid(m_logMark); }

    int erase(const QString &path)
    {
        return internals(*m_thread).EraseFolder(path, m_bytes, m_items, 1000000, 0, 0, 1, 0);
    }

private slots:
    void initTestCase()
    {
        m_machine.addDrive('D', "NTFS", "Data");
        m_machine.addDrive('E', "FAT32", "Stick");
        m_machine.install();
        m_service = startServiceWithLog(m_machine, QStringLiteral("D:\\Logs"));
        QCOMPARE(m_service->processLog().m_logFilePath, QStringLiteral("D:\\Logs\\Kestrova.log"));
        m_service->storedSettings().m_languageIndex = 0;
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        m_thread = new MainWipeThread;
        QVERIFY(internals(*m_thread).m_buffers.allocate());
    }

    void init()
    {
        m_service->m_stopRequested = false;
        internals(*m_thread).m_state.currentItemIgnored = false;
        m_service->exclusionList().m_exclusionList.clear();
        m_bytes = 0;
        m_items = 0;
        markLog();
    }

    void cleanupTestCase() { delete m_thread; }

    void patternNames_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("counterAfter");
        QTest::newRow("B3") << 13 << 6 << "B3B3B3" << 14;
        QTest::newRow("last pair, wraps") << 259 << 4 << "Z9Z9" << 0;
        QTest::newRow("odd length") << 0 << 11 << "A0A0A0A0A0A" << 1;
        QTest::newRow("empty still advances") << 7 << 0 << "" << 8;
    }
    void patternNames()
    {
        QFETCH(int, counter);
        QFETCH(int, length);
        QFETCH(QString, name);
        QFETCH(int, counterAfter);
        int32_t c = counter;
        QCOMPARE(MainWipeThread::FolderNamePattern(length, c), name);
        QCOMPARE(c, counterAfter);
    }

    // The 261st name of one thread starts the letters and digits again.
    void patternCycle()
    {
        int32_t c = 0;
        QStringList names;
        for (int i = 0; i < 261; ++i)
            names << MainWipeThread::FolderNamePattern(2, c);
        QCOMPARE(names.at(0), QStringLiteral("A0"));
        QCOMPARE(names.at(259), QStringLiteral("Z9"));
        QCOMPARE(names.at(260), QStringLiteral("A0"));
        QCOMPARE(names.removeDuplicates(), 1);
    }

    void folderEmptiness()
    {
        m_machine.makeDir("D:\\Probe\\Empty");
        m_machine.writeFile("D:\\Probe\\Full\\x", "x");
        QVERIFY(MainWipeThread::IsFolderEmpty("D:\\Probe\\Empty"));
        QVERIFY(!MainWipeThread::IsFolderEmpty("D:\\Probe\\Full"));
        QVERIFY(MainWipeThread::IsFolderEmpty("D:\\Probe\\Full\\x"));   // not a folder
        QVERIFY(!MainWipeThread::IsFolderEmpty("D:\\Probe\\Missing"));  // a folder that is gone is not "empty"
    }

    // The pattern name replaces the whole name, extension included; a folder that will not go
    // stays under it and the path follows the rename.
    void patternRenameKeepsLength()
    {
        m_machine.writeFile("D:\\Names\\report.docx\\inside.txt", "x");
        const int32_t saved = internals(*m_thread).m_folderNameCounter;
        internals(*m_thread).m_folderNameCounter = 0;
        QString path = QStringLiteral("D:\\Names\\report.docx");
        QVERIFY(!internals(*m_thread).RenameAndRemove(path, true));   // not empty: it cannot be removed
        internals(*m_thread).m_folderNameCounter = saved;
        QCOMPARE(path, QStringLiteral("D:\\Names\\A0A0A0A0A0A"));
        QCOMPARE(m_machine.readFile("D:\\Names\\A0A0A0A0A0A\\inside.txt"), QByteArray("x"));
        QVERIFY(!m_machine.hostExists("D:\\Names\\report.docx"));
    }

    // A tree is erased file by file and folder by folder, deepest first; on NTFS every folder
    // gets a pattern name before it goes, on FAT32 none.
    void treeErased_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<int>("renames");
        QTest::newRow("NTFS") << "D:" << 4;
        QTest::newRow("FAT32") << "E:" << 0;
    }
    void treeErased()
    {
        QFETCH(QString, drive);
        QFETCH(int, renames);
        const QString t = drive + "\\Tree";
        m_machine.writeFile(t + "\\a.txt", QByteArray(100, 'a'));
        m_machine.writeFile(t + "\\hidden.txt", QByteArray(20, 'h'));
        m_machine.writeFile(t + "\\Sub\\b.txt", QByteArray(30, 'b'));
        m_machine.makeDir(t + "\\Sub\\Deep");
        m_machine.makeDir(t + "\\Empty");
        QVERIFY(fs::setAttributes(t + "\\hidden.txt", fs::kAttrHidden | fs::kAttrSystem));
        QVERIFY(fs::setAttributes(t + "\\Sub", fs::kAttrReadOnly));
        const int32_t counterBefore = internals(*m_thread).m_folderNameCounter;

        QCOMPARE(erase(t), 1);

        QVERIFY(!m_machine.hostExists(t));
        for (const fs::DirEntry &e : fs::listDirectory(drive + "\\"))
            QVERIFY2(e.name.compare("Tree", Qt::CaseInsensitive) != 0 && !e.name.startsWith("A0"), qPrintable(e.name));
        QCOMPARE(m_items, uint64_t(3 + 4));       // three files, four folders
        QCOMPARE(m_bytes, int64_t(150));
        QCOMPARE(internals(*m_thread).m_folderNameCounter - counterBefore, renames);
        const QStringList expected = {"Folder Name: " + t + "\\Empty | Erasing SuccessFul",
                                      "Folder Name: " + t + "\\Sub\\Deep | Erasing SuccessFul",
                                      "Folder Name: " + t + "\\Sub | Erasing SuccessFul",
                                      "Folder Name: " + t + " | Erasing SuccessFul"};
        QCOMPARE(newLogLines(), expected);
    }

    // An empty folder item: counted once, removed, one line.
    void emptyFolderItem()
    {
        m_machine.makeDir("E:\\Nothing");
        QCOMPARE(erase("E:\\Nothing"), 1);
        QVERIFY(!m_machine.hostExists("E:\\Nothing"));
        QCOMPARE(m_items, uint64_t(1));
        QCOMPARE(newLogLines(), QStringList{"Folder Name: E:\\Nothing | Erasing SuccessFul"});
    }

    // On a non-NTFS volume the system's temporary folder is emptied and kept.
    void systemTempFolderOnFat()
    {
        m_machine.writeFile("E:\\WINDOWS\\TEMP\\t.tmp", "temp");
        QCOMPARE(erase("E:\\WINDOWS\\TEMP"), 1);
        QVERIFY(m_machine.hostExists("E:\\WINDOWS\\TEMP"));
        QVERIFY(!m_machine.hostExists("E:\\WINDOWS\\TEMP\\t.tmp"));
        m_machine.writeFile("D:\\WINDOWS\\TEMP\\t.tmp", "temp");
        QCOMPARE(erase("D:\\WINDOWS\\TEMP"), 1);
        QVERIFY(!m_machine.hostExists("D:\\WINDOWS\\TEMP"));
    }

    // Links inside the tree (and a selected link) go themselves; what they point at stays.
    void linksNotFollowed()
    {
        m_machine.writeFile("D:\\Outside\\keep.txt", "keep me");
        m_machine.writeFile("D:\\OutsideDir\\inner.txt", "inner");
        m_machine.writeFile("D:\\LinkTree\\own.txt", "own");
        QVERIFY(QFile::link(m_machine.host("D:\\Outside\\keep.txt"), m_machine.host("D:\\LinkTree\\ln")));
        QVERIFY(QFile::link(m_machine.host("D:\\OutsideDir"), m_machine.host("D:\\LinkTree\\dl")));
        QVERIFY(QFile::link(m_machine.host("D:\\OutsideDir"), m_machine.host("D:\\Selected")));

        QCOMPARE(erase("D:\\LinkTree"), 1);
        QCOMPARE(erase("D:\\Selected"), 1);

        QVERIFY(!m_machine.hostExists("D:\\LinkTree"));
        QVERIFY(!QFileInfo(m_machine.host("D:\\Selected")).isSymLink());
        QCOMPARE(m_machine.readFile("D:\\Outside\\keep.txt"), QByteArray("keep me"));
        QCOMPARE(m_machine.readFile("D:\\OutsideDir\\inner.txt"), QByteArray("inner"));
        QVERIFY(!newLogLines().join('\n').contains("Failed"));
    }

    // A folder item that the rules protect keeps even the files directly inside it (a file met
    // in a walk is only tested for boot-file names), and stays.
    void protectedFolderItemKept_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("origin");
        QTest::newRow("windows temp, shell list") << "C:\\Windows\\Temp" << int(ErasureItem::OriginShellList);
        QTest::newRow("intel, files page") << "C:\\Intel" << int(ErasureItem::OriginFilesPage);
        QTest::newRow("dot-dot into windows") << "C:\\Data\\..\\Windows\\Logs" << int(ErasureItem::OriginFilesPage);
    }
    void protectedFolderItemKept()
    {
        QFETCH(QString, folder);
        QFETCH(int, origin);
        const QString file = folder + "\\stay.txt";
        m_machine.writeFile(file, "system data");
        m_service->erasureList().m_eraseOrigin = origin;
        const int r = erase(folder);
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        QCOMPARE(r, 0);
        QCOMPARE(m_machine.readFile(file), QByteArray("system data"));
        QCOMPARE(newLogLines(), QStringList{"Folder Name: " + folder + " | Erasing Failed"});
    }

    // Excluded entries met in the walk stay, empty folders and links included, and the item
    // shows that something was excluded.
    void excludedEntriesInWalkStay()
    {
        m_machine.makeDir("D:\\Ex\\Empty");
        m_machine.writeFile("D:\\Ex\\go.txt", "go");
        m_machine.writeFile("D:\\ExTarget.txt", "target");
        QVERIFY(QFile::link(m_machine.host("D:\\ExTarget.txt"), m_machine.host("D:\\Ex\\ln")));
        m_service->exclusionList().m_exclusionList = {QStringLiteral("D:\\Ex\\Empty"), QStringLiteral("D:\\Ex\\ln")};
        ErasureItem item;
        internals(*m_thread).m_currentItem = &item;
        const int r = erase("D:\\Ex");
        internals(*m_thread).m_currentItem = nullptr;
        QCOMPARE(r, 0);
        QVERIFY(fs::isDir("D:\\Ex\\Empty"));
        QVERIFY(fs::isLink("D:\\Ex\\ln"));
        QVERIFY(!m_machine.hostExists("D:\\Ex\\go.txt"));
        QVERIFY(internals(*m_thread).m_state.currentItemIgnored);
        QCOMPARE(item.m_status, QStringLiteral("Ignored"));
    }

    // A folder item reached through a linked folder is not walked: the rules judged the path as
    // written, not where the link leads.
    void folderThroughLinkKept()
    {
        m_machine.writeFile("D:\\RealTree\\Inner\\i.txt", "inner");
        QVERIFY(QFile::link(m_machine.host("D:\\RealTree"), m_machine.host("D:\\TreeLink")));
        QCOMPARE(erase("D:\\TreeLink\\Inner"), 0);
        QCOMPARE(m_machine.readFile("D:\\RealTree\\Inner\\i.txt"), QByteArray("inner"));
    }

    // The History folder and the profile's Recent folder are never erased as folder items.
    void shellFoldersRefused_data()
    {
        const QString history = platform::shell::folderPath(platform::Csidl::History);
        const QString recent = platform::shell::folderPath(platform::Csidl::Profile) +
                               "\\AppData\\Roaming\\Microsoft\\Windows\\Recent";
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("asGiven");
        QTest::newRow("History") << history << history;
        QTest::newRow("Recent") << recent << recent;
        QTest::newRow("Recent, other case") << recent << recent.toLower();
        QTest::newRow("History, closing separator") << history << history + "\\";
    }
    void shellFoldersRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, asGiven);
        QVERIFY(!folder.isEmpty());
        m_machine.writeFile(folder + "\\entry.lnk", "entry");
        QCOMPARE(erase(asGiven), 0);
        QCOMPARE(m_machine.readFile(folder + "\\entry.lnk"), QByteArray("entry"));
        QCOMPARE(m_items, uint64_t(0));
        QCOMPARE(newLogLines(), QStringList());
    }

    // Anything below that stays keeps the folder, and the item fails rather than completing.
    void partFailureFailsItem_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("kept");      // still there afterwards
        QTest::addColumn<QString>("gone");      // erased all the same
        QTest::addColumn<bool>("ignored");
        QTest::addColumn<QString>("logged");    // a line the log must hold
        QTest::newRow("excluded file") << "D:\\Mixed" << "D:\\Mixed\\keep.txt" << "D:\\Mixed\\go.txt" << true
                                       << "File Name: D:\\Mixed\\keep.txt | Erasing Failed";
        QTest::newRow("program folder inside") << "D:\\Tools" << "D:\\Tools\\App\\kvf.ini" << "D:\\Tools\\go.txt"
                                               << false << "Folder Name: D:\\Tools\\App | Erasing Failed";
    }
    void partFailureFailsItem()
    {
        QFETCH(QString, root);
        QFETCH(QString, kept);
        QFETCH(QString, gone);
        QFETCH(bool, ignored);
        QFETCH(QString, logged);
        const QString appDir = m_service->m_appDir;
        m_service->m_appDir = QStringLiteral("D:/Tools/App");
        m_service->exclusionList().m_exclusionList = {QStringLiteral("D:\\Mixed\\keep.txt")};
        m_machine.writeFile(kept, "stays");
        m_machine.writeFile(gone, "goes");

        const int r = erase(root);
        m_service->m_appDir = appDir;

        QCOMPARE(r, 0);
        QCOMPARE(m_machine.readFile(kept), QByteArray("stays"));
        QVERIFY(!m_machine.hostExists(gone));
        QVERIFY(m_machine.hostExists(root));
        QCOMPARE(internals(*m_thread).m_state.currentItemIgnored, ignored);
        const QStringList lines = newLogLines();
        QVERIFY2(lines.contains(logged), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains("Folder Name: " + root + " | Erasing Failed"), qPrintable(lines.join('\n')));
    }

    // One file in the middle of many fails its overwrite: it stays with its content, every
    // other file is erased, only the bytes written are counted, and neither its folder nor the
    // item is reported erased.
    void oneFailureAmongMany()
    {
        struct FailSevenByteWrites : DiskIoObserver {
            bool beforeTransfer(bool write, uint64_t, uint64_t length) override { return !(write && length == 7); }
        } observer;
        const QString root = QStringLiteral("D:\\Many");
        for (int i = 0; i < 12; ++i)
            m_machine.writeFile(root + QStringLiteral("\\f%1.txt").arg(i, 2, 10, QChar(u'0')), QByteArray(10, 'm'));
        for (int i = 0; i < 6; ++i)
            m_machine.writeFile(root + QStringLiteral("\\Sub\\s%1.txt").arg(i), QByteArray(10, 's'));
        m_machine.writeFile(root + "\\Sub\\s3.txt", "failing");
        m_thread->setDiskIoObserver(&observer);
        const int r = erase(root);
        m_thread->setDiskIoObserver(nullptr);

        QCOMPARE(r, 0);
        QCOMPARE(m_machine.readFile(root + "\\Sub\\s3.txt"), QByteArray("failing"));
        QCOMPARE(fs::listDirectory(root + "\\Sub").size(), 1);
        QStringList left;
        for (const fs::DirEntry &e : fs::listDirectory(root))
            left << e.name;
        QCOMPARE(left, QStringList{"Sub"});
        QCOMPARE(m_bytes, int64_t(17 * 10));
        QCOMPARE(m_items, uint64_t(18 + 1));   // the files and the sub-folder that stayed
        const QStringList lines = newLogLines();
        QVERIFY2(lines.filter("s3.txt | Erasing Failed").size() == 1, qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains("Folder Name: " + root + "\\Sub | Erasing Failed"), qPrintable(lines.join('\n')));
        QVERIFY2(lines.filter("Erasing SuccessFul").isEmpty(), qPrintable(lines.join('\n')));
    }

    // A folder item's row takes its bytes from the files it erased: bytes counted in a file of
    // an earlier item that did not complete are not carried into an empty folder's row.
    void earlierItemBytesNotCarried()
    {
        m_machine.makeDir("D:\\Quiet");
        internals(*m_thread).m_state.currentFileBytes = 4096;   // left by a file that failed after its passes
        QCOMPARE(erase("D:\\Quiet"), 1);
        QVERIFY(!m_machine.hostExists("D:\\Quiet"));
        QCOMPARE(internals(*m_thread).m_state.currentFileBytes, int64_t(0));
    }

    // A tree deeper than 260 characters with names outside Latin-1 and outside the 16-bit
    // range: every file erased, every folder removed.
    void deepUnicodeTree()
    {
        const QString root = QStringLiteral("D:\\") + QString::fromUtf8("Tiefe Ordner 報告");
        const QString deep = root + u'\\' + QString(100, u'x') + u'\\' + QString::fromUtf8("\xF0\x9F\x94\x91") +
                             QString(100, u'y') + QStringLiteral(" . z\\") + QString(40, u'w');
        m_machine.writeFile(deep + u'\\' + QString(40, u'n') + QStringLiteral(".txt"), QByteArray(10, 'a'));
        m_machine.writeFile(deep + QString::fromUtf8("\\schlüssel.txt"), QByteArray(20, 'b'));
        m_machine.writeFile(root + QString::fromUtf8("\\ä.txt"), QByteArray(30, 'c'));
        QVERIFY(deep.size() > 260);
        QCOMPARE(erase(root), 1);
        QVERIFY(!m_machine.hostExists(root));
        QCOMPARE(m_bytes, int64_t(60));
        QCOMPARE(m_items, uint64_t(3 + 4));
    }

    // Chains of one-letter folders 128 and 130 deep (and one past the host's path limit): every
    // file erased, every folder removed, the item reported erased.
    void deepChainsErasedCompletely_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("127") << 127;
        QTest::newRow("128") << 128;
        QTest::newRow("past the path limit") << 2100;
    }
    void deepChainsErasedCompletely()
    {
        QFETCH(int, depth);
        const QString root = QStringLiteral("D:\\Deep%1").arg(depth);
        m_machine.makeDir(root);
        int fd = ::open(QFile::encodeName(m_machine.host(root)).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(fd >= 0);
        for (int i = 0; i < depth; ++i) {
            QVERIFY(::mkdirat(fd, "d", 0755) == 0);
            const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
            QVERIFY(fd >= 0);
        }
        const int file = ::openat(fd, "f.txt", O_WRONLY | O_CREAT, 0644);
        QVERIFY(file >= 0 && ::write(file, "deep", 4) == 4);
        ::close(file);
        ::close(fd);

        QCOMPARE(erase(root), 1);
        QVERIFY(!m_machine.hostExists(root));
        QCOMPARE(m_items, uint64_t(depth + 2));
        QVERIFY2(newLogLines().filter("Erasing Failed").isEmpty(), qPrintable(newLogLines().join('\n')));
    }

    // A folder of the walk swapped for a link while its files are erased: nothing is opened or
    // entered through the link, whatever list the item came from.
    void folderSwappedForLinkDuringWalk_data()
    {
        QTest::addColumn<int>("origin");
        QTest::newRow("scheduled task") << int(ErasureItem::OriginScheduledTask);
        QTest::newRow("traces page") << int(ErasureItem::OriginTracesPage);
        QTest::newRow("files page") << int(ErasureItem::OriginFilesPage);
    }
    void folderSwappedForLinkDuringWalk()
    {
        QFETCH(int, origin);
        const QString root = "D:\\Swap" + QString::number(origin);
        const QString victim = "D:\\Victim" + QString::number(origin);
        m_machine.writeFile(root + "\\sub\\a.txt", "a");
        m_machine.writeFile(root + "\\sub\\b.txt", "b");
        m_machine.writeFile(root + "\\sub\\c\\x.txt", "x");
        m_machine.writeFile(victim + "\\b.txt", "victim data");
        m_machine.writeFile(victim + "\\c\\x.txt", "victim data");
        bool swapped = false;
        const QMetaObject::Connection c = connect(m_thread, &MainWipeThread::wipingStatusUpdated, this, [&] {
            if (swapped)
                return;
            swapped = QDir().rename(m_machine.host(root + "\\sub"), m_machine.host(root + "\\moved")) &&
                      QFile::link(m_machine.host(victim), m_machine.host(root + "\\sub"));
        });
        m_service->erasureList().m_eraseOrigin = origin;
        const int r = erase(root);
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        disconnect(c);
        QVERIFY(swapped);
        QCOMPARE(r, 0);
        QCOMPARE(m_machine.readFile(victim + "\\b.txt"), QByteArray("victim data"));
        QCOMPARE(m_machine.readFile(victim + "\\c\\x.txt"), QByteArray("victim data"));
    }

    // Host names a Windows name cannot hold: a backslash (also "..\\" and "..\\.." as whole
    // names), the forbidden punctuation, tab, newline, a trailing backslash and bytes that are
    // not UTF-8. Each is erased where it is, nothing beside the folder is touched, and every log
    // line shows the name escaped on one line.
    void hostNamesThatAreNotWindowsNames()
    {
        m_machine.writeFile("D:\\keep\\k.txt", "outside k");
        m_machine.writeFile("D:\\keep\\x.txt", "outside x");
        m_machine.writeFile("D:\\z", "outside z");
        const QByteArray n = QFile::encodeName(m_machine.host("D:\\N"));
        QVERIFY(makeRaw(n, true));
        const QList<QByteArray> files{"..\\keep\\k.txt", "a:b", "c*d?e", "q\"<>|", "tab\there", "new\nline",
                                      "trail\\", "bad\xFF\xFE\xC3(", "\xEF\x80\xBA"};
        for (const QByteArray &f : files)
            QVERIFY2(makeRaw(n + '/' + f, false, "inside " + f), f.constData());
        for (const QByteArray &d : {QByteArray("..\\keep"), QByteArray("..\\"), QByteArray("..\\.."), QByteArray("..")})
            QVERIFY(d == ".." || makeRaw(n + '/' + d, true));
        QVERIFY(makeRaw(n + "/..\\keep/x.txt", false, "inside x"));
        QVERIFY(makeRaw(n + "/..\\/z", false, "inside z"));
        QVERIFY(makeRaw(n + "/..\\../k.txt", false, "inside k"));

        QCOMPARE(erase("D:\\N"), 1);

        QVERIFY(!m_machine.hostExists("D:\\N"));
        QCOMPARE(m_machine.readFile("D:\\keep\\k.txt"), QByteArray("outside k"));
        QCOMPARE(m_machine.readFile("D:\\keep\\x.txt"), QByteArray("outside x"));
        QCOMPARE(m_machine.readFile("D:\\z"), QByteArray("outside z"));
        QCOMPARE(m_items, uint64_t(files.size() + 3 + 3 + 1));   // files, folders and their files, the item
        const QStringList lines = newLogLines();
        QVERIFY2(lines.contains("Folder Name: D:\\N\\..\\x5Ckeep | Erasing SuccessFul"), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains("Folder Name: D:\\N\\..\\x5C.. | Erasing SuccessFul"), qPrintable(lines.join('\n')));
        QVERIFY2(lines.filter("Erasing Failed").isEmpty(), qPrintable(lines.join('\n')));
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("[\\x{F000}-\\x{F0FF}\\t]"))), qPrintable(line));
    }

    // A listed folder whose sub-folder is swapped atomically for a link to an outside folder
    // (rename-exchange), or renamed away and replaced by a link, again and again while its files
    // and then the folder are erased: every outside file stays byte for byte whole. 20 rounds of
    // each racer.
    void racersNeverReachOutside_data()
    {
        QTest::addColumn<bool>("exchange");
        QTest::newRow("rename-exchange") << true;
        QTest::newRow("mv and ln -s loop") << false;
    }
    void racersNeverReachOutside()
    {
        QFETCH(bool, exchange);
        constexpr int kRounds = 20, kOutside = 30;
        // The outside folder holds the names the listed one does, and more.
        const auto outsideFile = [](const QString &folder, int i) {
            return folder + (i < 10 ? QStringLiteral("\\f%1.txt").arg(i)
                                    : i < 20 ? QStringLiteral("\\deep\\g%1.txt").arg(i - 10) : QStringLiteral("\\o%1.txt").arg(i));
        };
        const QString outside = QStringLiteral("D:\\Outside%1").arg(exchange);
        for (int i = 0; i < kOutside; ++i)
            m_machine.writeFile(outsideFile(outside, i), "outside " + QByteArray::number(i));
        const QByteArray outsideHost = QFile::encodeName(m_machine.host(outside));
        int roundsHit = 0, deleted = 0, changed = 0;
        for (int round = 0; round < kRounds; ++round) {
            const QString root = QStringLiteral("D:\\Race%1_%2").arg(exchange).arg(round);
            for (int i = 0; i < 10; ++i)
                m_machine.writeFile(root + QStringLiteral("\\sub\\f%1.txt").arg(i), QByteArray(4096, 'r'));
            for (int i = 0; i < 10; ++i)
                m_machine.writeFile(root + QStringLiteral("\\sub\\deep\\g%1.txt").arg(i), QByteArray(4096, 'r'));
            const QByteArray sub = QFile::encodeName(m_machine.host(root)) + "/sub";
            const QByteArray link = QFile::encodeName(m_machine.host(root)) + "/link";
            const QByteArray aside = QFile::encodeName(m_machine.host(root)) + "/aside";
            QVERIFY(::symlink(outsideHost.constData(), link.constData()) == 0);
            std::atomic<bool> stop{false};
            std::thread racer([&] {
                while (!stop.load()) {
                    if (exchange) {
                        ::renameat2(AT_FDCWD, sub.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
                    } else if (::rename(sub.constData(), aside.constData()) == 0) {
                        ::symlink(outsideHost.constData(), sub.constData());
                        ::unlink(sub.constData());
                        ::rename(aside.constData(), sub.constData());
                    }
                }
            });
            // As a run takes a listed folder: its files as items of their own first, then the folder.
            for (int i = 0; i < 10; ++i)
                internals(*m_thread).EraseFile(root + QStringLiteral("\\sub\\f%1.txt").arg(i), m_bytes, m_items, 1 << 20, 0, 0, 1, 0);
            erase(root);
            stop = true;
            racer.join();
            int roundDeleted = 0, roundChanged = 0;
            for (int i = 0; i < kOutside; ++i) {
                const QString f = outsideFile(outside, i);
                if (!m_machine.hostExists(f))
                    ++roundDeleted;
                else if (m_machine.readFile(f) != "outside " + QByteArray::number(i))
                    ++roundChanged;
            }
            roundsHit += roundDeleted + roundChanged > 0;
            deleted += roundDeleted;
            changed += roundChanged;
            for (int i = 0; i < kOutside; ++i)   // whole again for the next round
                m_machine.writeFile(outsideFile(outside, i), "outside " + QByteArray::number(i));
        }
        qInfo("racer %s: %d of %d rounds reached outside, %d outside files deleted, %d overwritten (of %d)",
              exchange ? "rename-exchange" : "mv/ln -s", roundsHit, kRounds, deleted, changed, kRounds * kOutside);
        QCOMPARE(deleted + changed, 0);
    }

    // A stop before the item leaves the tree alone.
    void stopBeforeItem()
    {
        m_machine.writeFile("D:\\Later\\x.txt", "x");
        m_service->m_stopRequested = true;
        QCOMPARE(erase("D:\\Later"), 0);
        QCOMPARE(m_machine.readFile("D:\\Later\\x.txt"), QByteArray("x"));
        QCOMPARE(newLogLines(), QStringList());
    }

    // A stop during the walk: the entries after the current one and the folder stay, and the
    // item does not complete.
    void stopDuringWalk()
    {
        m_machine.makeDir("D:\\Halt\\A");
        m_machine.writeFile("D:\\Halt\\b.txt", "b");
        m_machine.writeFile("D:\\Halt\\c.txt", "c");
        const QMetaObject::Connection c = connect(m_thread, &MainWipeThread::wipingStatusUpdated, this,
                                                  [this] { m_service->m_stopRequested = true; });
        const int r = erase("D:\\Halt");
        disconnect(c);
        QCOMPARE(r, 0);
        QVERIFY(!m_machine.hostExists("D:\\Halt\\A"));
        QCOMPARE(m_machine.readFile("D:\\Halt\\b.txt"), QByteArray("b"));
        QCOMPARE(m_machine.readFile("D:\\Halt\\c.txt"), QByteArray("c"));
        QCOMPARE(newLogLines(), QStringList{"Folder Name: D:\\Halt\\A | Erasing SuccessFul"});
    }

    // When the pattern name is taken by an entry next to the folder, that entry stays and the
    // folder goes under its own name.
    void takenPatternNameLeftAlone()
    {
        int32_t next = internals(*m_thread).m_folderNameCounter;
        const QString taken = "D:\\Work\\" + MainWipeThread::FolderNamePattern(4, next);
        m_machine.makeDir(taken);
        m_machine.writeFile("D:\\Work\\Proj\\p.txt", "p");
        QCOMPARE(erase("D:\\Work\\Proj"), 1);
        QVERIFY(!m_machine.hostExists("D:\\Work\\Proj"));
        QVERIFY(m_machine.hostExists(taken));
    }
};

QTEST_GUILESS_MAIN(TestFolderErasure)
#include "tst_foldererasure.moc"
