/*
 * Checks the helpers for path parts, short paths, attributes, sizes, flushing and profile paths
 * against simulated Windows machines. Tests with a _data method take their rows from it; the
 * others build their files inline. A test that touches files or system folders sets up a
 * FakeMachine and calls install before it uses the helpers, which take Windows paths. Where a
 * helper reports through debug lines, DebugCapture diverts them into a shared list for as long as
 * it lives.
 */
#include "FakeMachine.h"
#include "app/KestrovaFileEraser.h"
#include "app/PathUtilities.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QStringList>
#include <QTest>

namespace fs = platform::fs;

namespace {
// Global because a Qt message handler is a plain function pointer and cannot carry state of its
// own.
QStringList g_debugLines;
QtMessageHandler g_previousHandler = nullptr;

// The service layer's debug lines (its category "kvf.app"); others go on.
void captureDebug(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Type and category must both match, so a warning of the same category still goes to the
    // previous handler. qstrcmp accepts a null category, which strcmp would not.
    if (type == QtDebugMsg && qstrcmp(context.category, "kvf.app") == 0)
        g_debugLines << text;
    else if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Captures messages for one scope. Two captures must not overlap: the second would save
// captureDebug as the previous handler, and a line of another category would then make it call
// itself without end.
struct DebugCapture {
    // The list is emptied first, so the line counts in a test start at 0 for each capture.
    DebugCapture() { g_debugLines.clear(); g_previousHandler = qInstallMessageHandler(captureDebug); }
    // Runs also when a failed check returns early from the test, so the handler never outlasts its
    // scope.
    ~DebugCapture() { qInstallMessageHandler(g_previousHandler); }
};

// A folder path below C:\ of exactly the given length (folders of up to 100 characters).
QString pathOfLength(int length)
{
    // The start is 7 characters long, the shortest result this can give. For 258 the loop adds 101
    // twice and reaches 209; the remaining 49 become a separator and a name of 48.
    QString p = QStringLiteral("C:\\deep");
    // Each pass adds a separator and 100 characters, and runs only while more than 101 are
    // missing. At least one character is therefore left for the steps below.
    while (length - p.size() > 101)
        p += u'\\' + QString(100, u'n');
    qsizetype rest = length - p.size();
    // Length 109 shows the case: one pass gives 108 and leaves 1. Dropping a character gives 107,
    // and a separator with a one-letter name brings it to 109.
    if (rest == 1) {   // no room for a separator and a name: take one from the last name
        p.chop(1);
        rest = 2;
    }
    if (rest > 0)
        p += u'\\' + QString(rest - 1, u'n');
    return p;
}
} // namespace

class TestPathUtilities : public QObject {
    Q_OBJECT
private slots:
    void pathParts_data();
    void pathParts();
    void systemDriveRoot();
    void shortPathIfTooLong_data();
    void shortPathIfTooLong();
    void attributeProbeDebugLines();
    void fileSize();
    void folderSizeSumsAllFilesBelow();
    void folderSizeDoesNotFollowLinks();
    void flushFile();
    void profileRelativePath_data();
    void profileRelativePath();
};

void TestPathUtilities::pathParts_data()
{
    // The kind selects the part: 0 the drive root, 1 the containing folder, 2 the name without its
    // last suffix, 3 the last suffix. Other numbers give an empty text.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("root of a file in the root") << "C:\\file.txt" << 0 << "C:/";
    QTest::newRow("root of a deep file") << "C:\\Data\\a\\b\\c\\file.txt" << 0 << "C:/";
    QTest::newRow("root of the root") << "C:\\" << 0 << "C:/";
    // The drive letter comes back in upper case, and the next row shows that the long-path prefix
    // is dropped.
    QTest::newRow("root, forward slashes") << "d:/x/y.txt" << 0 << "D:/";
    QTest::newRow("root, long-path prefix") << "\\\\?\\E:\\x\\y.txt" << 0 << "E:/";
    QTest::newRow("folder") << "C:\\Data\\file.txt" << 1 << "C:/Data";
    // With a closing separator the path names the folder itself, so the result is that folder and
    // not its parent.
    QTest::newRow("folder of a folder with closing separator") << "C:\\Data\\sub\\" << 1 << "C:/Data/sub";
    QTest::newRow("folder resolves dots") << "C:\\a\\..\\b\\f.txt" << 1 << "C:/b";
    QTest::newRow("folder of a root entry") << "C:\\file.txt" << 1 << "C:/";
    QTest::newRow("complete base name") << "C:\\Data\\file.tar.gz" << 2 << "file.tar";
    QTest::newRow("base name without suffix") << "C:\\Data\\README" << 2 << "README";
    QTest::newRow("suffix") << "C:\\Data\\file.tar.gz" << 3 << "gz";
    QTest::newRow("no suffix") << "C:\\Data\\README" << 3 << "";
    QTest::newRow("kind 4") << "C:\\Data\\file.txt" << 4 << "";
    QTest::newRow("kind -1") << "C:\\Data\\file.txt" << -1 << "";
}

void TestPathUtilities::pathParts()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    QCOMPARE(pathutil::pathPart(path, kind), expected);
}

void TestPathUtilities::systemDriveRoot()
{
    {
        // This machine leaves its scope before the next one is built, so the two never exist
        // together.
        FakeMachine m;
        m.install();
        QCOMPARE(KestrovaFileEraser::GetSystemDriveRoot(), QStringLiteral("C:/"));
    }
    FakeMachine m;
    // The root has to follow the System folder; a fixed C: would pass the first half and fail
    // here.
    m.setShellFolder("System", "E:\\WINNT\\System32");
    m.install();
    QCOMPARE(KestrovaFileEraser::GetSystemDriveRoot(), QStringLiteral("E:/"));
}

void TestPathUtilities::shortPathIfTooLong_data()
{
    QTest::addColumn<QString>("shortNames");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("expectSame");
    QTest::addColumn<bool>("expectEmpty");
    // The rows sit on the boundary: 258 characters come back unchanged whether or not short names
    // exist, and 259 is the first length that is shortened.
    QTest::newRow("258 stays, generate") << "generate" << 258 << true << false;
    QTest::newRow("258 stays, none") << "none" << 258 << true << false;
    QTest::newRow("259 shortened") << "generate" << 259 << false << false;
    QTest::newRow("300 shortened") << "generate" << 300 << false << false;
    // Without a short name the result is empty rather than the long path, so a caller has to test
    // for that.
    QTest::newRow("259 without short names is empty") << "none" << 259 << false << true;
}

void TestPathUtilities::shortPathIfTooLong()
{
    QFETCH(QString, shortNames);
    QFETCH(int, length);
    QFETCH(bool, expectSame);
    QFETCH(bool, expectEmpty);
    FakeMachine m;
    m.setOption("shortNames", shortNames);
    m.install();
    const QString path = pathOfLength(length);
    // Confirms the helper's length first, since one character more or less would change the
    // expected outcome.
    QCOMPARE(path.size(), length);
    // The folder must really exist, because a short path is looked up in the file system and not
    // computed from the text.
    m.makeDir(path);

    const QString result = KestrovaFileEraser::ShortPathIfTooLong(path);
    if (expectSame) {
        QCOMPARE(result, path);
    } else if (expectEmpty) {
        QVERIFY(result.isEmpty());
        // The plain lookup is empty too, which shows that the empty result comes from the missing
        // short names and not from the length test.
        QVERIFY(KestrovaFileEraser::GetShortPath(path).isEmpty());
    } else {
        QVERIFY(!result.isEmpty());
        QVERIFY(result.size() < path.size());
        QVERIFY(result.startsWith(QStringLiteral("C:\\DEEP"), Qt::CaseInsensitive));
        // Skipping the three characters of "C:\" leaves only folder names to measure; the limit of
        // 12 is eight characters, a dot and three more.
        const QStringList names = result.mid(3).split(u'\\');
        for (const QString &name : names)
            QVERIFY2(name.size() <= 12, qPrintable(name));   // 8.3 names
    }
}

void TestPathUtilities::attributeProbeDebugLines()
{
    FakeMachine m;
    m.install();
    m.writeFile("C:\\there.txt", "x");
    {
        DebugCapture capture;
        QVERIFY(!KestrovaFileEraser::CheckPathAttributes("C:\\missing.txt"));
        // The count is checked before the elements are read; a mismatch returns here and keeps the
        // indexes below in range.
        QCOMPARE(g_debugLines.size(), 3);
        QVERIFY(g_debugLines[0].startsWith("Checking INPUT path:"));
        QVERIFY(g_debugLines[0].contains("C:\\missing.txt"));
        QVERIFY(g_debugLines[1].startsWith("Attributes ="));
        QVERIFY(g_debugLines[2].startsWith("GetFileAttributesW FAILED. WIN ERROR ="));
        // The blank before the 2 matters: without it a code such as 32 would pass as well.
        QVERIFY(g_debugLines[2].endsWith(" 2"));   // file not found
    }
    {
        DebugCapture capture;
        QVERIFY(KestrovaFileEraser::CheckPathAttributes("C:\\there.txt"));
        // A successful probe writes the first two lines and no failure line.
        QCOMPARE(g_debugLines.size(), 2);
        QVERIFY(g_debugLines[1].endsWith("Error = 0"));
    }
}

void TestPathUtilities::fileSize()
{
    FakeMachine m;
    m.install();
    m.writeFile("C:\\data\\f.bin", QByteArray(1234, 'a'));
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\data\\f.bin", false), 1234);
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:/data/f.bin", false), 1234);
    // An existing long-path prefix gets no second one.
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("\\\\?\\C:\\data\\f.bin", false), 1234);
    // The folder holds only f.bin at this point, so its total equals the file's size.
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("\\\\?\\C:\\data", true), 1234);
    // A folder asked as a file, a missing file and a file asked as a folder give 0.
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\data", false), 0);
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\data\\nothing.bin", false), 0);
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\data\\f.bin", true), 0);

    // Beyond 4 GiB the size is counted in full (sparse file).
    const qint64 bigSize = (qint64(5) << 30) + 7;
    // The size is 5368709127 bytes. A count kept in 32 bits would give 1073741831, so a lost upper
    // half shows at once.
    QVERIFY(m.writeSparse("C:\\data\\big.bin", bigSize));
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\data\\big.bin", false), bigSize);
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\data", true), bigSize + 1234);
}

void TestPathUtilities::folderSizeSumsAllFilesBelow()
{
    FakeMachine m;
    m.install();
    // Each size fills its own decimal digit: 10 + 200 + 3000 + 40000 = 43210. A zero in the total
    // tells which file was left out.
    m.writeFile("C:\\tree\\a.txt", QByteArray(10, 'a'));
    m.writeFile("C:\\tree\\sub\\b.txt", QByteArray(200, 'b'));
    m.writeFile("C:\\tree\\sub\\deeper\\c.txt", QByteArray(3000, 'c'));
    m.writeFile("C:\\tree\\sub\\hidden.sys", QByteArray(40000, 'h'));
    m.makeDir("C:\\tree\\empty");
    // Hidden and system files have to count like the others.
    QVERIFY(fs::setAttributes("C:\\tree\\sub\\hidden.sys", fs::kAttrHidden | fs::kAttrSystem | fs::kAttrArchive));
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\tree", true), 43210);
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\tree\\empty", true), 0);
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\nowhere", true), 0);
}

void TestPathUtilities::folderSizeDoesNotFollowLinks()
{
    FakeMachine m;
    m.install();
    m.writeFile("C:\\tree\\own.txt", QByteArray(5, 'o'));
    m.writeFile("C:\\outside\\big.bin", QByteArray(100000, 'x'));
    // A link to a folder outside, a link to a file outside, and a link back to the tree itself.
    QVERIFY(QFile::link(m.host("C:\\outside"), m.host("C:\\tree\\toOutside")));
    QVERIFY(QFile::link(m.host("C:\\outside\\big.bin"), m.host("C:\\tree\\bigLink.bin")));
    // Following this link would walk the same tree again and again.
    QVERIFY(QFile::link(m.host("C:\\tree"), m.host("C:\\tree\\loop")));

    // Only own.txt counts. Following toOutside alone would already give 100005.
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\tree", true), 5);
    // A link named directly is not followed either, whether asked as a folder or as a file.
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\tree\\toOutside", true), 0);
    QCOMPARE(KestrovaFileEraser::GetFileOrFolderSize("C:\\tree\\bigLink.bin", false), 0);
}

void TestPathUtilities::flushFile()
{
    FakeMachine m;
    m.install();
    m.writeFile("C:\\filler.bin", QByteArray(4096, 'f'));
    {
        DebugCapture capture;
        // The debug line is the only sign of success or failure that this test takes from the
        // call.
        KestrovaFileEraser::FlushFile("C:\\filler.bin");
        QCOMPARE(g_debugLines.size(), 1);
        QVERIFY(g_debugLines[0].startsWith("File buffers flushed successfully for:"));
    }
    {
        DebugCapture capture;
        KestrovaFileEraser::FlushFile("C:\\gone.bin");
        QCOMPARE(g_debugLines.size(), 1);
        QVERIFY(g_debugLines[0].startsWith("Failed to open file:"));
        QVERIFY(g_debugLines[0].contains("Error:"));
    }
    QCOMPARE(m.readFile("C:\\filler.bin"), QByteArray(4096, 'f'));   // flushing changes nothing
}

void TestPathUtilities::profileRelativePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // For a profile path the result begins after the user's name. Without a "Users" part, in
    // exactly that spelling, it begins at the first separator, so only the drive is dropped.
    QTest::newRow("profile path") << "C:\\Users\\ann\\AppData\\Roaming\\x" << "\\AppData\\Roaming\\x";
    QTest::newRow("no Users") << "C:\\Data\\x" << "\\Data\\x";
    QTest::newRow("lower-case users is not found") << "c:\\users\\ann\\x" << "\\users\\ann\\x";
    QTest::newRow("no separator") << "plain" << "plain";
    // With nothing behind the user's name the result is the bare name, without a leading
    // separator, unlike the longer profile paths.
    QTest::newRow("profile folder itself") << "C:\\Users\\ann" << "ann";
    // Cutting at the last "Users" would leave no "\Users" in the result.
    QTest::newRow("first Users wins") << "D:\\Users\\bob\\Users\\x" << "\\Users\\x";
}

void TestPathUtilities::profileRelativePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(KestrovaFileEraser::GetProfileRelativePath(path), expected);
}

QTEST_GUILESS_MAIN(TestPathUtilities)
#include "tst_pathutilities.moc"
