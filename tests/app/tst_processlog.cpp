/*
 * Checks the process log from the text of a single entry up to the file the service object writes.
 * composeEntry joins message and time, splitLongEntry breaks long entries, encode turns text into
 * bytes, openLogFile chooses and creates the file, and appendEntry splits, encodes and writes. The
 * early tests call these functions with a fixed time and compare exact results. The last three go
 * through StartLog and WriteLog on the service object, whose log path, folder and language are
 * reset by serviceOn before each use.
 */
#include "FakeMachine.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/LaunchDispatch.h"
#include "app/ProcessLog.h"
#include "app/SettingsLocations.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/WinPath.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace fs = platform::fs;

namespace {

// Month, day, minute and second are single digits, so missing zero padding would show in the
// expected "2024-05-01 10:05:07".
const QDateTime kTime(QDate(2024, 5, 1), QTime(10, 5, 7));
const QString kOn = QStringLiteral("on");
// Passed to composeEntry, which compares it with the message to recognise the entry that opens a
// process.
const QString kStart = QStringLiteral("Start Erasing Process");

// The file's bytes for a text, built independently of the writer: CR LF line ends, UTF-16LE.
QByteArray fileBytes(QString text)
{
    // Line ends are widened before the size is taken, so the added CR counts. Two bytes per UTF-16
    // unit are copied without a terminator: "a\n" gives six bytes. The units are in the host's
    // order, which is UTF-16LE on a little-endian machine.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// A message whose English entry (message, " on ", time, line break) has exactly n characters;
// the characters cycle through the alphabet so that misplaced pieces show.
QString messageForEntryOfLength(int n)
{
    QString m;
    // The 24 characters left out are " on " (4), the time (19) and the line break (1). An entry of
    // 258 thus has a message of 234 letters; an n of 24 or less gives an empty message.
    for (int i = 0; i < n - 24; ++i)
        m += QChar(u'a' + i % 26);
    return m;
}

// What a split puts between two pieces: a line break and then 21 characters, 20 blanks and a dash.
const QString kContinuation = QStringLiteral("\n") + QString(20, u' ') + u'-';

} // namespace

// Runs from pure text functions over file handling to the service object. All tests share one
// process, so state left in the service object by one test is visible to the next.
class TestProcessLog : public QObject {
    Q_OBJECT
private slots:
    void entryLayout_data();
    void entryLayout();
    void longEntries_data();
    void longEntries();
    void encoding();
    void failureReasons_data();
    void failureReasons();
    void failureReasonsInEveryLanguage();
    void failureEntry();
    void openLogFile_data();
    void openLogFile();
    void refusedFolderFallsBackToProgramFolder();
    void acceptedFolderIsCreated();
    void existingLogIsAppendedTo();
    void unusableFolderGivesNoLog();
    void wholeFileIsByteExact();
    void entriesFromTwoThreadsStayWhole();
    void serviceWritesEntries();
    void serviceAsksForMissingFolder();
    void serviceDoesNotAskWithoutUser();
};

void TestProcessLog::entryLayout_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");
    const QTime t(10, 5, 7);
    QTest::newRow("english") << 0 << "Algorithm : Zeroes" << t << "Algorithm : Zeroes on 2024-05-01 10:05:07\n";
    // An empty message keeps the blank before "on"; in the Japanese layout the blank after the
    // time stays instead.
    QTest::newRow("english start entry") << 0 << "" << t << " on 2024-05-01 10:05:07\n";
    // The process start is set off by an empty line, so its entry begins with a line break. The
    // Japanese and French rows show the same.
    QTest::newRow("english process start") << 0 << kStart << t << "\nStart Erasing Process on 2024-05-01 10:05:07\n";
    QTest::newRow("24-hour clock") << 0 << "x" << QTime(22, 0, 59) << "x on 2024-05-01 22:00:59\n";
    // Index 1 puts the time in front and drops the word "on". The other indexes tested, including
    // 7, use the English order.
    QTest::newRow("japanese") << 1 << "Algorithm : Zeroes" << t << "2024-05-01 10:05:07 Algorithm : Zeroes\n";
    QTest::newRow("japanese start entry") << 1 << "" << t << "2024-05-01 10:05:07 \n";
    QTest::newRow("japanese process start") << 1 << kStart << t << "\n2024-05-01 10:05:07 Start Erasing Process\n";
    QTest::newRow("french process start") << 2 << kStart << t << "\nStart Erasing Process on 2024-05-01 10:05:07\n";
    QTest::newRow("dutch") << 6 << "x" << t << "x on 2024-05-01 10:05:07\n";
    QTest::newRow("index 7") << 7 << "x" << t << "x on 2024-05-01 10:05:07\n";
    // Only an exact match counts as the process start; one more character and the empty line is
    // gone.
    QTest::newRow("start text inside a longer message") << 0 << "Start Erasing Process!" << t
                                                        << "Start Erasing Process! on 2024-05-01 10:05:07\n";
}

void TestProcessLog::entryLayout()
{
    QFETCH(int, language);
    QFETCH(QString, message);
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(processlog::composeEntry(message, language, QDateTime(QDate(2024, 5, 1), time), kOn, kStart), expected);
}

void TestProcessLog::longEntries_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("lineLengths");   // lengths of the lines without their breaks
    // Line lengths leave out the break, so an entry of 258 gives 257. Entries of up to 512
    // characters stay whole.
    QTest::newRow("258") << 258 << QList<int>{257};
    QTest::newRow("259") << 259 << QList<int>{258};
    QTest::newRow("512") << 512 << QList<int>{511};
    // The first row that splits: 259 characters, then the 254 that remain. Without the final break
    // these are 253, behind a prefix of 21.
    QTest::newRow("513") << 513 << QList<int>{259, 21 + 253};
    // After 259 characters two pieces of 237 follow, which leaves 1000 - 259 - 474 = 267. These
    // stay on one line: 237 + 29 characters and the break. A short remainder is therefore not cut
    // off again.
    QTest::newRow("1000") << 1000 << QList<int>{259, 21 + 237, 21 + 237, 21 + 237 + 29};
}

void TestProcessLog::longEntries()
{
    QFETCH(int, length);
    QFETCH(QList<int>, lineLengths);
    const QString entry = processlog::composeEntry(messageForEntryOfLength(length), 0, kTime, kOn, kStart);
    // Makes sure the helper met the wanted length before the split positions are judged by it.
    QCOMPARE(entry.size(), length);

    const QString out = processlog::splitLongEntry(entry);
    QVERIFY(out.endsWith(u'\n'));
    // The final break is removed first; otherwise split would add an empty last line and the count
    // would be one too high.
    const QStringList lines = out.chopped(1).split(u'\n');
    QCOMPARE(lines.size(), lineLengths.size());
    QString rejoined = lines.first();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].size(), lineLengths[i]);
        if (i > 0) {
            // Each later line must carry the 21-character prefix, which is taken off before the
            // pieces are joined and compared with the entry.
            QVERIFY(lines[i].startsWith(QString(20, u' ') + u'-'));
            rejoined += lines[i].mid(21);
        }
    }
    QCOMPARE(rejoined + u'\n', entry);   // nothing lost, nothing doubled, order kept
}

void TestProcessLog::encoding()
{
    // UTF-16LE, no byte-order mark, every line break as CR LF.
    QCOMPARE(processlog::encode(QStringLiteral("a\n")), QByteArray("a\0\r\0\n\0", 6));
    // The lengths are given explicitly because the data contains zero bytes, at which a plain C
    // string would end.
    QCOMPARE(processlog::encode(QStringLiteral("\n\n")), QByteArray("\r\0\n\0\r\0\n\0", 8));
    // The character is U+30A2, so the low byte A2 comes first.
    QCOMPARE(processlog::encode(QString::fromUtf8("ア")), QByteArray("\xA2\x30", 2));
    QVERIFY(processlog::encode(QString()).isEmpty());
}

void TestProcessLog::failureReasons_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("reason");
    // These four reasons are each shared by two codes. The blanks at both ends are part of the
    // text, and failureMessage adds nothing to make up for them.
    const QString notFound = QStringLiteral(" Due to system cannot find the file specified. ");
    const QString denied = QStringLiteral(" Due to Access is denied. ");
    const QString device = QStringLiteral(" Due to system cannot find the device specified. ");
    const QString inUse = QStringLiteral(" Due to file being used by another process. ");
    QTest::newRow("1") << 1u << notFound;
    QTest::newRow("2") << 2u << notFound;
    QTest::newRow("3") << 3u << " Due to system cannot open the file. ";
    QTest::newRow("4") << 4u << denied;
    QTest::newRow("5") << 5u << denied;
    QTest::newRow("6") << 6u << " Due to storage control blocks were destroyed. ";
    QTest::newRow("12") << 12u << " Due to data is invalid. ";
    QTest::newRow("17") << 17u << " Due to no more files. ";
    // The reason for 18 has no leading blank and no "Due to", nor has the one for 1008; the
    // comparison is exact, so this has to stay.
    QTest::newRow("18") << 18u << "There are no more files. ";
    QTest::newRow("19") << 19u << device;
    QTest::newRow("29") << 29u << device;
    QTest::newRow("31") << 31u << inUse;
    QTest::newRow("32") << 32u << inUse;
    QTest::newRow("36") << 36u << " Due to Reached the end of the file. ";
    QTest::newRow("38") << 38u << " Due to disk is full. ";
    QTest::newRow("123") << 123u << " Due to filename, directory name, or volume label syntax is incorrect. ";
    QTest::newRow("145") << 145u << " The directory is not empty. ";
    QTest::newRow("1008") << 1008u << "An attempt was made to reference a token that does not exist. ";
    // Codes without a reason.
    QTest::newRow("0") << 0u << "";
    // An empty reason decides more than the wording: failureMessage then returns an empty text,
    // and LogErasureFailure writes no entry, as the later tests show with code 87.
    QTest::newRow("7") << 7u << "";
    QTest::newRow("39") << 39u << "";
    QTest::newRow("87") << 87u << "";
    QTest::newRow("112") << 112u << "";
}

void TestProcessLog::failureReasons()
{
    QFETCH(uint, code);
    QFETCH(QString, reason);
    QCOMPARE(processlog::failureReason(code, 0), reason);
    // An index outside the seven languages takes English.
    QCOMPARE(processlog::failureReason(code, 7), reason);
    QCOMPARE(processlog::failureReason(code, -1), reason);
}

void TestProcessLog::failureReasonsInEveryLanguage()
{
    // Ordered by language index, 0 to 6. The Spanish text has no leading blank, unlike the others.
    const QStringList accessDenied = {
        QStringLiteral(" Due to Access is denied. "),       QString::fromUtf8(" アクセスが拒否されました。 "),
        QString::fromUtf8(" En raison de l'accès est refusé. "), QStringLiteral(" Wegen Zugriff verweigert. "),
        QStringLiteral("Debido a Acceso denegado. "),       QStringLiteral(" A causa dell'accesso negato. "),
        QStringLiteral(" Wegens Toegang geweigerd. ")};
    for (int lang = 0; lang < 7; ++lang) {
        QCOMPARE(processlog::failureReason(4, lang), accessDenied[lang]);
        QCOMPARE(processlog::failureReason(5, lang), accessDenied[lang]);
    }
    // Every code has its own text in every language.
    for (uint code : {1u, 3u, 6u, 12u, 17u, 18u, 19u, 31u, 36u, 38u, 123u, 145u, 1008u}) {
        // Begins at 1 because English is the text compared against. A translation that fell back
        // to English would fail here.
        for (int lang = 1; lang < 7; ++lang) {
            const QString text = processlog::failureReason(code, lang);
            // The code and language go into the failure text, since a bare failure inside two
            // loops would not tell which pair it was.
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString("code %1 lang %2").arg(code).arg(lang)));
            QVERIFY2(text != processlog::failureReason(code, 0), qPrintable(QString("code %1 lang %2").arg(code).arg(lang)));
        }
    }
    // Two codes with nearly the same meaning must still have separate German texts.
    QVERIFY(processlog::failureReason(17, 3) != processlog::failureReason(18, 3));
}

void TestProcessLog::failureEntry()
{
    // The reason brings its own blanks, which explains the two blanks after the last bar and
    // before "on" in the expected entry.
    const QString message = processlog::failureMessage(5, QStringLiteral("D:\\a\\b"), QStringLiteral("Folder"), 0);
    QCOMPARE(processlog::composeEntry(message, 0, kTime, kOn, kStart),
             QStringLiteral("Folder: D:\\a\\b | Erasing failed |  Due to Access is denied.  on 2024-05-01 10:05:07\n"));
    // "Erasing failed" stays English in every language.
    QCOMPARE(processlog::failureMessage(5, QStringLiteral("x"), QStringLiteral("File"), 3),
             QStringLiteral("File: x | Erasing failed |  Wegen Zugriff verweigert. "));
    QVERIFY(processlog::failureMessage(0, QStringLiteral("x"), QStringLiteral("File"), 0).isEmpty());
    QVERIFY(processlog::failureMessage(87, QStringLiteral("x"), QStringLiteral("File"), 0).isEmpty());
}

void TestProcessLog::openLogFile_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expectedFile");
    // A bare drive root gets the subfolder KVLOGFILE, created without a question; any other
    // existing folder takes the log file directly.
    QTest::newRow("drive root") << "D:\\" << "D:\\KVLOGFILE\\Kestrova.log";
    QTest::newRow("existing folder") << "D:\\Logs" << "D:\\Logs\\Kestrova.log";
    QTest::newRow("forward slashes") << "D:/Logs" << "D:\\Logs\\Kestrova.log";
    // An empty setting is the current folder: the file lands in the root of the current drive.
    QTest::newRow("empty") << "" << "C:\\Kestrova.log";
}

void TestProcessLog::openLogFile()
{
    QFETCH(QString, setting);
    QFETCH(QString, expectedFile);
    FakeMachine m;
    m.addDrive('D');
    m.install();
    m.makeDir("D:\\Logs");

    // The question is tracked twice, by the callback itself and by the result's own flag, and both
    // must say that nobody was asked.
    bool asked = false;
    const processlog::OpenResult r = processlog::openLogFile(
        {setting, QStringLiteral("C:/Program Files/Kestrova File Eraser"), [&asked] { asked = true; return false; }});
    QVERIFY(!asked);
    QVERIFY(!r.asked);
    QCOMPARE(r.filePath, expectedFile);
    // The folder comes back exactly as it was set. "D:/Logs" keeps its forward slash while the
    // file path is given with backslashes.
    QCOMPARE(r.logFolder, setting);
    QVERIFY(m.hostExists(expectedFile));
    // Opening only creates the file. The first entry is written by StartLog, not here.
    QCOMPARE(m.readFile(expectedFile), QByteArray());   // a new file is empty
}

void TestProcessLog::refusedFolderFallsBackToProgramFolder()
{
    FakeMachine m;
    m.addDrive('D');
    m.install();
    const QString appDir = QStringLiteral("C:/Program Files/Kestrova File Eraser");
    platform::Settings user(settingskeys::userKey());
    // The refused folder is stored first, so that the later check can see the setting change to
    // the program folder.
    user.setValue("Log file path", "D:\\Gone");

    const processlog::OpenResult r = processlog::openLogFile({"D:\\Gone", appDir, [] { return false; }});
    QVERIFY(r.asked);
    QVERIFY(!r.created);
    QCOMPARE(r.filePath, QStringLiteral("C:\\Program Files\\Kestrova File Eraser\\Kestrova.log"));
    QCOMPARE(r.logFolder, appDir);
    // Read through the settings object made before the call, which must see what openLogFile
    // stored.
    QCOMPARE(user.value("Log file path").toString(), appDir);
    QVERIFY(!m.hostExists("D:\\Gone"));
}

void TestProcessLog::acceptedFolderIsCreated()
{
    FakeMachine m;
    m.addDrive('D');
    m.install();
    const processlog::OpenResult r =
        processlog::openLogFile({"D:\\New\\Logs", "C:/Program Files/Kestrova File Eraser", [] { return true; }});
    QVERIFY(r.asked);
    QVERIFY(r.created);
    QCOMPARE(r.filePath, QStringLiteral("D:\\New\\Logs\\Kestrova.log"));
    QCOMPARE(r.logFolder, QStringLiteral("D:\\New\\Logs"));
    // Both levels, New and Logs, are made in one go.
    QVERIFY(fs::isDir("D:\\New\\Logs"));
    // Creating the folder also leaves a stored flag of 1.
    QCOMPARE(platform::Settings("KestrovaApp", "Kestrova").value("KVFSaveLogMsg").toInt(), 1);
}

void TestProcessLog::existingLogIsAppendedTo()
{
    FakeMachine m;
    m.addDrive('D');
    m.install();
    m.writeFile("D:\\KVLOGFILE\\Kestrova.log", fileBytes(" on 2024-04-30 09:00:00\n"));
    // No callback is given, and none is needed: the setting is a drive root, for which nothing is
    // asked.
    const processlog::OpenResult r = processlog::openLogFile({"D:\\", "C:/App", {}});
    QCOMPARE(r.filePath, QStringLiteral("D:\\KVLOGFILE\\Kestrova.log"));
    QVERIFY(processlog::appendEntry(r.filePath, QStringLiteral("x on 2024-05-01 10:05:07\n")));
    // The old entry must still stand in front of the new one, with nothing between them.
    QCOMPARE(m.readFile(r.filePath), fileBytes(" on 2024-04-30 09:00:00\nx on 2024-05-01 10:05:07\n"));
}

void TestProcessLog::unusableFolderGivesNoLog()
{
    FakeMachine m;
    m.install();
    // A drive the machine does not have: the folder can be neither found nor created.
    const processlog::OpenResult r = processlog::openLogFile({"Q:\\Logs", "C:/App", [] { return true; }});
    // The question is asked and accepted, yet no folder can be made. An empty file path is how the
    // result reports that there is no log.
    QVERIFY(r.asked);
    QVERIFY(r.filePath.isEmpty());
}

void TestProcessLog::wholeFileIsByteExact()
{
    FakeMachine m;
    m.addDrive('D');
    m.install();
    const processlog::OpenResult r = processlog::openLogFile({"D:\\", "C:/App", {}});
    QVERIFY(!r.filePath.isEmpty());

    // 513 is the shortest entry that is split, so this message brings a continuation line into the
    // file.
    const QString longMessage = messageForEntryOfLength(513);
    // Raw entries are handed over here; the split and the CR LF line ends in the file show that
    // appendEntry does both itself.
    for (const QString &message : {QString(), kStart, QStringLiteral("Algorithm : Zeroes"), longMessage})
        QVERIFY(processlog::appendEntry(r.filePath, processlog::composeEntry(message, 0, kTime, kOn, kStart)));
    const QString longEntry = longMessage + QStringLiteral(" on 2024-05-01 10:05:07\n");
    // The empty line is the break that precedes the process start. The long entry is cut by hand
    // after 259 characters, without using the splitter under test.
    const QString expected = QStringLiteral(" on 2024-05-01 10:05:07\n"
                                            "\n"
                                            "Start Erasing Process on 2024-05-01 10:05:07\n"
                                            "Algorithm : Zeroes on 2024-05-01 10:05:07\n") +
                             longEntry.left(259) + kContinuation + longEntry.mid(259);
    QCOMPARE(m.readFile(r.filePath), fileBytes(expected));
}

void TestProcessLog::entriesFromTwoThreadsStayWhole()
{
    FakeMachine m;
    m.addDrive('D');
    m.install();
    const QString file = processlog::openLogFile({"D:\\", "C:/App", {}}).filePath;
    QVERIFY(!file.isEmpty());

    constexpr int kEntries = 200;
    // Makes a thread that is not yet started. The mark is copied because the outer lambda's
    // parameter is gone when the thread runs; the file name can be a reference because both
    // threads are waited for in this method.
    auto writer = [&file](QChar mark) {
        return QThread::create([&file, mark] {
            for (int i = 0; i < kEntries; ++i)   // long entries: several pieces each
                processlog::appendEntry(file, QString(600, mark) + QStringLiteral(" on 2024-05-01 10:05:07\n"));
        });
    };
    std::unique_ptr<QThread> a(writer(u'a')), b(writer(u'b'));
    a->start();
    b->start();
    QVERIFY(a->wait(60000));
    QVERIFY(b->wait(60000));

    // Skipping empty parts drops the one behind the last line break, so only real lines are
    // counted.
    const QStringList lines = m.readUtf16(file).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // An entry has 600 + 24 = 624 characters and becomes two lines, so two threads with 200
    // entries each give 800.
    QCOMPARE(lines.size(), 2 * kEntries * 2);   // 259 characters, then the continuation line
    int a1 = 0, b1 = 0;
    // The threads may alternate between entries but not inside one. Going in steps of two, the
    // first line sets the mark and the second must continue with the same one.
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        const QChar mark = lines[i].at(0);
        QVERIFY(mark == u'a' || mark == u'b');
        (mark == u'a' ? a1 : b1)++;
        QCOMPARE(lines[i], QString(259, mark));
        // The first line took 259 of the 600 marks, so 341 and the time remain.
        QCOMPARE(lines[i + 1], QString(20, u' ') + u'-' + QString(600 - 259, mark) +
                                   QStringLiteral(" on 2024-05-01 10:05:07"));
    }
    QCOMPARE(a1, kEntries);
    QCOMPARE(b1, kEntries);
}

namespace {
// The service object on a fresh machine, its log pointed at the machine's D: drive.
KestrovaFileEraser *serviceOn(FakeMachine &m, const QString &logFolder)
{
    // The drive and the install come before getInstance, so that a service object built there
    // finds this machine. The object may have been used by an earlier test; what it remembers is
    // therefore overwritten below.
    m.addDrive('D');
    m.install();
    launch::setUnattendedRun(true);   // the first start would ask for its missing log folder
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    launch::setUnattendedRun(false);
    s->m_appDir = platform::winpath::fromNative(m.programDir());
    // Set after the object exists, so it replaces whatever folder its own start has chosen.
    s->storedSettings().m_logFolder = logFolder;
    // An empty path means that the log is not open: WriteLog refuses until StartLog has run.
    s->processLog().m_logFilePath.clear();
    // serviceWritesEntries leaves the language at 1, which would change the entry layout in the
    // tests after it.
    s->storedSettings().m_languageIndex = 0;
    return s;
}

// Empty parts are kept, so the list is one longer than the number of lines: the last element is
// the empty text behind the final break.
QStringList logLines(const FakeMachine &m, const QString &file)
{
    return m.readUtf16(file).split(QStringLiteral("\r\n"));
}

// The service takes the time from the clock, so these tests can check only its shape, not its
// value.
const QString kTimePattern = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");

// Answers the next modal question with the given button and tells what it asked.
struct QuestionAnswerer {
    // Create it before the call that may ask, because a modal question blocks the caller until it
    // is answered. Title and text stay empty and seen stays false when no box appears.
    QString title, text;
    bool seen = false;
    explicit QuestionAnswerer(QMessageBox::StandardButton answer)
    {
        // The timer fires inside the question's own event loop; the delay gives the box time to
        // open.
        QTimer::singleShot(200, qApp, [this, answer] {
            // The cast gives null both when no modal window is open and when the open one is not a
            // message box.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen = true;
                // Title and text are read before the click, since the click ends the dialog.
                title = box->windowTitle();
                text = box->text();
                // The box must offer the chosen button, as button() returns null for one it does
                // not have.
                box->button(answer)->click();
            }
        });
    }
};
} // namespace

void TestProcessLog::serviceWritesEntries()
{
    FakeMachine m;
    KestrovaFileEraser *s = serviceOn(m, QStringLiteral("D:\\"));
    // serviceOn has cleared the log path, so the write fails and leaves no trace in the line count
    // below.
    QVERIFY(!s->WriteLog(QStringLiteral("before the log is open")));

    s->StartLog();
    const QString file = QStringLiteral("D:\\KVLOGFILE\\Kestrova.log");
    QCOMPARE(s->processLog().m_logFilePath, file);
    QVERIFY(s->WriteLog(QStringLiteral("Start Erasing Process")));
    s->LogErasureFailure(5, QStringLiteral("D:\\a\\b"), QStringLiteral("Folder"));
    s->LogErasureFailure(87, QStringLiteral("D:\\a\\b"), QStringLiteral("Folder"));   // no reason: nothing
    // The new index takes effect with the next entry; the lines already written keep the English
    // order.
    s->storedSettings().m_languageIndex = 1;
    QVERIFY(s->WriteLog(QStringLiteral("Algorithm : Zeroes")));

    const QStringList lines = logLines(m, file);
    // The six parts are the start entry, the empty line before the process start, the process
    // start, the failure of code 5, the entry with the time in front and the empty tail. Code 87
    // adds none.
    QCOMPARE(lines.size(), 6);   // the last "line" is what follows the final line break
    QVERIFY2(QRegularExpression("^ on " + kTimePattern + "$").match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString());
    QVERIFY(QRegularExpression("^Start Erasing Process on " + kTimePattern + "$").match(lines[2]).hasMatch());
    // A backslash of the path is written four times, escaped once for the string and once for the
    // pattern; the bars are escaped because they would otherwise mean a choice.
    QVERIFY2(QRegularExpression(QStringLiteral("^Folder: D:\\\\a\\\\b \\| Erasing failed \\|  Due to Access is denied.  on ") +
                                kTimePattern + "$")
                 .match(lines[3])
                 .hasMatch(),
             qPrintable(lines[3]));
    QVERIFY(QRegularExpression("^" + kTimePattern + " Algorithm : Zeroes$").match(lines[4]).hasMatch());
    QCOMPARE(lines[5], QString());
}

void TestProcessLog::serviceAsksForMissingFolder()
{
    FakeMachine m;
    KestrovaFileEraser *s = serviceOn(m, QStringLiteral("D:\\Missing"));
    launch::setUnattendedRun(false);
    // Armed before StartLog, which does not return until the question has been answered.
    QuestionAnswerer answer(QMessageBox::Cancel);
    s->StartLog();
    QVERIFY(answer.seen);
    QCOMPARE(answer.title, s->m_productTitle);
    QCOMPARE(answer.text, QStringLiteral("Log directory does not exist. Create it?"));
    // Cancel: the log goes to the program folder, which becomes the setting.
    QCOMPARE(s->storedSettings().m_logFolder, s->m_appDir);
    QCOMPARE(s->processLog().m_logFilePath, m.programDir() + QStringLiteral("\\Kestrova.log"));
    // One entry and the empty tail: the refusal itself is not logged.
    QCOMPARE(logLines(m, s->processLog().m_logFilePath).size(), 2);   // the start entry only
    QVERIFY(!m.hostExists("D:\\Missing"));
}

void TestProcessLog::serviceDoesNotAskWithoutUser()
{
    FakeMachine m;
    KestrovaFileEraser *s = serviceOn(m, QStringLiteral("D:\\Missing\\Logs"));
    launch::setUnattendedRun(true);
    // Here it serves as a detector. If a box did appear and was cancelled, the log would go to the
    // program folder and the path check below would fail too.
    QuestionAnswerer answer(QMessageBox::Cancel);
    s->StartLog();
    launch::setUnattendedRun(false);
    QVERIFY(!answer.seen);
    // The question's default answer: the folder is created, and the log says so.
    QCOMPARE(s->processLog().m_logFilePath, QStringLiteral("D:\\Missing\\Logs\\Kestrova.log"));
    QCOMPARE(s->storedSettings().m_logFolder, QStringLiteral("D:\\Missing\\Logs"));
    const QStringList lines = logLines(m, s->processLog().m_logFilePath);
    // The start entry, the note about the missing folder and the empty tail. The note comes second
    // because the file can be written only once its folder exists.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith(QStringLiteral("Log directory does not exist.")), qPrintable(lines[1]));
    // Nothing modal comes later either: a question posted for later is asked (and answered)
    // while the posted events run.
    QCoreApplication::processEvents();
    QVERIFY(!answer.seen);
    QVERIFY(!QApplication::activeModalWidget());
}

// This variant creates a QApplication, which the message boxes and the timer on qApp need.
QTEST_MAIN(TestProcessLog)
#include "tst_processlog.moc"
