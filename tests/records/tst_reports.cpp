// Erasure reports of processes written through the real database writers: the PDF (its text as
// pdftotext reads it), the XML (against the schema, with xmllint) and the preview HTML; missing
// pictures, unwritable and full folders, and an existing report file.
#include "TestDatabase.h"

#include "FakeMachine.h"
#include "platform/FileSystem.h"
#include "records/report/ReportContent.h"
#include "records/report/ReportFolders.h"
#include "records/report/ReportHtml.h"
#include "records/report/ReportModel.h"
#include "records/report/ReportPdfWriter.h"
#include "records/report/ReportXmlWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QTest>

using namespace records::report;

namespace {

// The start and end of every stored item and process. They lie 1 hour, 2 minutes and 3 seconds
// apart, so the model must give 3723 seconds and the PDF must print 1:02:03. Both names of the
// month and the two blanks before the time belong to the stored form, and later checks look for it
// letter by letter.
const QString kStart = QStringLiteral("March 05, 2024  10:11:12");
const QString kEnd = QStringLiteral("March 05, 2024  11:13:15");
const QString kDigest = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
// A path as the program sees it. The tests pass it to the writers unchanged, and go through the
// fake machine's host() when an outside tool or a Qt file class has to open the same file.
const QString kReports = QStringLiteral("C:\\Users\\alice\\Documents\\Kestrova Reports");

// One row of the main process, used twice: initTestCase stores it, and the PDF and XML tests read
// it back as the expected value. The error stays empty where no reason was stored, as for the
// aborted file.
struct StoredFile {
    QString path;
    QString status;
    quint64 size;
    QString error;
};

// A path far wider than the path column, without a blank to break at.
QString longPath()
{
    QString p = QStringLiteral("C:\\Archive");
    for (int i = 0; i < 14; ++i)
        p += QStringLiteral("\\Sub_folder_number_%1_of_a_deep_tree").arg(i);
    // The result has 519 characters: 10 for the start, 494 for the fourteen folders and 15 for the
    // file name. With no blank in it, a layout that breaks only at blanks could not show it in
    // full.
    return p + QStringLiteral("\\final-file.bin");
}

QString hugePath()
{
    // Each piece has 13 characters, its number padded to five digits, so no piece is the beginning
    // of another. The loop starts at 3 characters and stops after 1154 pieces (segment00000_ to
    // segment01153_) at 15005, before the file name is added.
    QString p = QStringLiteral("C:\\");
    for (int i = 0; p.size() < 15000; ++i)
        p += QStringLiteral("segment%1_").arg(i, 5, 10, QLatin1Char('0'));
    return p + QStringLiteral("\\end.bin");
}

const QList<StoredFile> &mainFiles()
{
    // The order matters: the XML test compares paths, statuses and outcomes as lists. The rows
    // cover markup characters, umlauts, Japanese text, a size above the 32-bit limit of
    // 4294967295, a control character in an error, and a path that must wrap. Three are completed
    // and two are not; the totals stored in initTestCase count on that, so a new row changes them
    // too.
    static const QList<StoredFile> files{
        {QStringLiteral("C:\\Users\\alice\\Müller & Söhne <Q3>\\Bericht für Jürgen.docx"), QStringLiteral("Completed"), 1234, {}},
        {QStringLiteral("D:\\データ\\報告書.xlsx"), QStringLiteral("Completed"), Q_UINT64_C(5000000000), {}},
        {QStringLiteral("C:\\Locked\\in-use.db"), QStringLiteral("Failed"), 4096,
         QStringLiteral("Access is denied. <locked> & busy\x01")},
        {QStringLiteral("E:\\Stopped\\big.iso"), QStringLiteral("Aborted"), 777, {}},
        {longPath(), QStringLiteral("Completed"), 10, {}},
    };
    return files;
}

// Takes out all white space, line and page breaks included, so that a value wrapped in a narrow
// column can be found in one piece. Both sides of a search have to go through it: "Access is
// denied" becomes "Accessisdenied". It follows that such a search cannot tell whether a blank is
// missing.
QString squeeze(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// The text of a PDF in drawing order (pages first..last; 0: all).
QString pdfText(const QString &hostPath, int first = 0, int last = 0)
{
    QStringList args{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // A page range needs both numbers, as they are passed together; pdfText(host, 3, 3) reads page
    // 3 alone. With the default of 0 neither option is given and the tool reads the whole
    // document.
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    args << hostPath << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // A tool that does not start, runs longer than 60 seconds or ends with an error gives a text
    // that says so. The searches of the callers then fail, and those that print the text show the
    // reason.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfInfo(const QString &hostPath)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {hostPath});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A missing or unreadable file gives no "Pages:" line and so -1, which fails the lower limits the
// tests set for the number of pages.
int pdfPages(const QString &hostPath)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo(hostPath));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Every file and folder name in a folder (temporary files included).
QStringList folderNames(const FakeMachine &machine, const QString &winFolder)
{
    // Hidden entries and folders are listed as well, so a leftover of a write shows up whatever
    // its form. A folder that does not exist gives an empty list, which lets the failed-write test
    // compare before and after there too.
    return QDir(machine.host(winFolder)).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Draws a zigzag on a transparent ground, its line an eighth of the height thick (22.5 for the 180
// high logo). The folder is made first because QImage::save creates none. QVERIFY leaves only this
// function when the save fails: the test counts as failed, but the caller runs on.
void writePicture(const FakeMachine &machine, const QString &winPath, const QColor &color, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(color, size.height() / 8.0));
    p.drawLine(QPointF(size.width() * 0.05, size.height() * 0.7), QPointF(size.width() * 0.35, size.height() * 0.2));
    p.drawLine(QPointF(size.width() * 0.35, size.height() * 0.2), QPointF(size.width() * 0.6, size.height() * 0.8));
    p.drawLine(QPointF(size.width() * 0.6, size.height() * 0.8), QPointF(size.width() * 0.95, size.height() * 0.3));
    // The painter has to let go of the image before it is saved.
    p.end();
    QDir().mkpath(QFileInfo(machine.host(winPath)).absolutePath());
    QVERIFY(image.save(machine.host(winPath), "PNG"));
}

} // namespace

// initTestCase writes four processes once, and the later slots only load them, so a changed record
// there touches several tests. The slots also share the reports folder, where each uses file names
// of its own. Every test builds its model afresh from settings(), which it may alter without
// effect on the others.
class TestReports : public QObject {
    Q_OBJECT
    TestServer m_server;
    std::unique_ptr<FakeMachine> m_machine;
    std::unique_ptr<DatabaseManager> m_db;
    // Takes what the database manager reports through its sink. initTestCase expects it to be
    // empty after all the writes, so a writer that returns true but reports a problem is caught as
    // well.
    MessageLog m_messages;
    // Ids of the stored processes: one with every kind of item, one with 150 files, one whose
    // process row and item rows differ, and one with the 15013 character path.
    QString m_main, m_many, m_disagree, m_huge;
    // Lines written through the log function of settings(). They pile up over the slots, so a test
    // that counts them clears the list before it loads a model.
    QStringList m_log;

    // The persons and the header mix quotes, markup characters, umlauts and Japanese, so each
    // writer has to escape them and find glyphs for them. The names differ from those in
    // userData(), which shows which source won. The fake machine must exist before the first call,
    // as the program folder is asked from it.
    ReportSettings settings()
    {
        ReportSettings s;
        s.erasurePersonName = QStringLiteral("Zoë O'Neil & <Ops>");
        s.erasurePersonDepartment = QStringLiteral("IT-Sicherheit Straße 5");
        s.validatorPersonName = QStringLiteral("山田 太郎");
        s.validatorPersonDepartment = QStringLiteral("監査部 <Audit>");
        s.header = QStringLiteral("Müller & Söhne GmbH <Datenschutz> 東京支店");
        s.technicianSignaturePath = QStringLiteral("C:\\Users\\alice\\Pictures\\tech-sign.png");
        s.validatorSignaturePath = QStringLiteral("C:\\Users\\alice\\Pictures\\validator-sign.png");
        s.topLogoPath = QStringLiteral("C:\\Users\\alice\\Pictures\\logo.png");
        s.watermarkPath = QStringLiteral("C:\\Users\\alice\\Pictures\\watermark.png");
        s.programDir = m_machine->programDir();
        s.log = [this](const QString &line) { m_log << line; };
        return s;
    }

    // A failed load is only warned about and the model is returned as it is; the checks of the
    // caller then fail, with the reason in the output above them. The vocabulary has no translator
    // added, so statuses are read without any catalogue.
    ReportModel model(const QString &id, const ReportSettings &s)
    {
        ReportModel m;
        QString why;
        if (!m.load(m_db.get(), id, s, StatusVocabulary(), &why))
            qWarning().noquote() << "model:" << why;
        return m;
    }

    // Puts in a process as it stands at its start: counts of zero and no end time. The caller
    // stores the items and then closes it with UpdateProcessInfo. A failed insert gives an empty
    // id, which each caller checks before it goes on.
    QString newProcess(int eraseType)
    {
        QString next;
        m_db->UpdateNextProcessId(&next);
        const QString id = QStringLiteral("Local") + next;
        if (!m_db->InsertProcessInfo(id, 0, 0, 0, kStart, QString(), eraseType, 1, QString(), 1))
            return {};
        return id;
    }

    // The digest is set by a second call, after the insert, because it updates the row of this
    // process. The line break at the end of the system name is there on purpose: the model must
    // give "Windows 11 Pro" without it. The initializers have to keep the order in which the
    // fields are declared.
    bool userData(const QString &id)
    {
        return m_db->InsertUserData(UserDataValues{
            .m_processId = id,
            .m_wipingAlgorithm = 12,
            .m_verification = 2,
            .m_productId = 0,
            .m_emailId = QString(),
            .m_userId = QStringLiteral("cloud-user"),
            .m_softwareVersion = QStringLiteral("Kestrova File Eraser 6.0.0.0"),
            .m_macAddress = QStringLiteral("AA:BB:CC:DD:EE:FF"),
            .m_domainProfile = QString(),
            .m_osName = QStringLiteral("Windows 11 Pro\r\n"),
            .m_osVersion = QStringLiteral("10.0.22631"),
            .m_computerName = QStringLiteral("DESK-Ö1"),
            .m_digitalSignature = QString(),
            .m_erasurePerson = QStringLiteral("Stored Person"),
            .m_validatorPerson = QStringLiteral("Stored Validator"),
            .m_erasureProcess = QString(),
            .m_departmentName = QStringLiteral("Stored Dept"),
            .m_departmentAddress = QStringLiteral("Stored Validator Dept"),
            .m_manufacturer = QStringLiteral("Acme & Co"),
            .m_computerType = QString(),
            .m_digitalSignatureBase64 = QString()})
               && m_db->UpdateDigitalSignature(kDigest, id, QStringLiteral("UHJvY2Vzcw=="));
    }

private slots:
    void initTestCase()
    {
        // Checked before anything else: when initTestCase fails, Qt Test runs none of the test
        // functions, so a missing tool gives one clear message instead of many odd failures.
        for (const char *tool : {"pdftotext", "pdfinfo", "xmllint", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing: scripts/install-deps.sh installs it").arg(tool)));
        auto s = fixtureServer();
        QVERIFY2(s, "the mariadb fixture did not write its settings");
        m_server = *s;
        m_machine = std::make_unique<FakeMachine>();
        FakeMachine::Drive tiny;
        tiny.letter = u'Q';
        // A drive of 24576 bytes. The failed-write test counts on the reports of the 150 files
        // being larger than this in both formats; a bigger quota or fewer files would let that
        // write succeed.
        tiny.quota = 24 * 1024;
        m_machine->addDrive(tiny);
        m_machine->addDrive(QChar(u'R'), QStringLiteral("NTFS"), QStringLiteral("System"));
        // The drive leads to a real folder of the host that an ordinary user may not write to,
        // which gives a true refusal by the system. The test therefore needs to run without root
        // rights.
        m_machine->setDriveHost(QChar(u'R'), QStringLiteral("/usr/share"));
        m_machine->install();
        m_machine->makeDir(kReports);
        // The paths are taken from settings() and not repeated here, so the files are where the
        // models will look for them.
        writePicture(*m_machine, settings().topLogoPath, QColor(0x1D, 0x67, 0xB1), QSize(600, 180));
        writePicture(*m_machine, settings().watermarkPath, QColor(0x40, 0x40, 0x40), QSize(800, 800));
        writePicture(*m_machine, settings().technicianSignaturePath, QColor(0x10, 0x20, 0x80), QSize(400, 120));
        writePicture(*m_machine, settings().validatorSignaturePath, QColor(0x10, 0x50, 0x20), QSize(400, 120));

        m_db = std::make_unique<DatabaseManager>();
        m_db->setMessageSink(m_messages.sink());
        QVERIFY(openDatabase(*m_db, m_server, uniqueDatabaseName("reports")));

        // Files, a failed item, a stopped item, a volume and unused space in one process.
        m_main = newProcess(2);
        QVERIFY(!m_main.isEmpty() && userData(m_main));
        // The file name is the part after the last backslash, "in-use.db" for the third row. The
        // reports are searched for the whole path only.
        for (const StoredFile &f : mainFiles())
            QVERIFY(m_db->InsertFileData(m_main, f.path.section(u'\\', -1), f.path, f.status, kStart, kEnd, f.size, f.error));
        QVERIFY(m_db->InsertEraseVolume(m_main, QStringLiteral("F"), QStringLiteral("Completed"), kStart, kEnd,
                                        QStringLiteral("Backup & <Archive>"), QStringLiteral("NTFS"),
                                        QStringLiteral("2048"), QStringLiteral("2048")));
        // The two amounts differ so that a mix-up shows: the XML must give 900 as erased bytes,
        // and the total of the model counts 900, not 1000.
        QVERIFY(m_db->InsertDeletedData(m_main, QStringLiteral("G:\\"), QStringLiteral("Scratch"), 1000, 900,
                                        QStringLiteral("Completed"), kStart, kEnd));
        // The totals match the rows above: five files, a volume and a run over unused space make
        // 7; three files, the volume and the run succeeded, which is 5; the failed and the aborted
        // file are the other 2. If they did not match, the report would carry the note that its
        // counts do not agree.
        QVERIFY(m_db->UpdateProcessInfo(m_main, 7, 5, 2, kEnd, QStringLiteral("Completed"), 0));

        // Enough files for several pages.
        m_many = newProcess(2);
        QVERIFY(!m_many.isEmpty() && userData(m_many));
        // Numbers padded to four digits, file-0000 to file-0149, keep one name from being found
        // inside another.
        for (int i = 0; i < 150; ++i)
            QVERIFY(m_db->InsertFileData(m_many, QStringLiteral("f%1.txt").arg(i),
                                         QStringLiteral("C:\\Data\\batch\\file-%1.txt").arg(i, 4, 10, QLatin1Char('0')),
                                         QStringLiteral("Completed"), kStart, kEnd, quint64(i), QString()));
        QVERIFY(m_db->UpdateProcessInfo(m_many, 150, 150, 0, kEnd, QStringLiteral("Completed"), 0));

        // A process row that claims more than its item rows show.
        m_disagree = newProcess(2);
        QVERIFY(!m_disagree.isEmpty() && userData(m_disagree));
        for (int i = 0; i < 2; ++i)
            QVERIFY(m_db->InsertFileData(m_disagree, QStringLiteral("x%1").arg(i), QStringLiteral("C:\\x%1").arg(i),
                                         QStringLiteral("Completed"), kStart, kEnd, 1, QString()));
        // The row claims 5 items and 5 successes while only 2 were stored. No item failed on
        // either side, so the difference lies in the counts alone.
        QVERIFY(m_db->UpdateProcessInfo(m_disagree, 5, 5, 0, kEnd, QStringLiteral("Completed"), 0));
        // A path far longer than a page holds.
        m_huge = newProcess(2);
        QVERIFY(!m_huge.isEmpty() && userData(m_huge));
        QVERIFY(m_db->InsertFileData(m_huge, QStringLiteral("x"), hugePath(), QStringLiteral("Failed"), kStart, kEnd, 1,
                                     QStringLiteral("Path too long")));
        // A short row after the huge one, to show that the table goes on properly once the tall
        // row has ended.
        QVERIFY(m_db->InsertFileData(m_huge, QStringLiteral("after.txt"), QStringLiteral("C:\\after.txt"),
                                     QStringLiteral("Completed"), kStart, kEnd, 2, QString()));
        QVERIFY(m_db->UpdateProcessInfo(m_huge, 2, 1, 1, kEnd, QStringLiteral("Completed"), 0));
        QCOMPARE(m_messages.count(), 0);
    }

    // Checks the numbers worked out while loading, before any writer is involved. The erased bytes
    // come to 1234 + 5000000000 + 10 + 1048576 + 900 = 5001050720; the failed file's 4096 and the
    // aborted file's 777 are not in it.
    void modelTotalsFromTheRecords()
    {
        m_log.clear();
        const ReportModel m = model(m_main, settings());
        QCOMPARE(m.processId, m_main);
        QVERIFY(m.countsAgree());
        QCOMPARE(m.fromItems.items, qint64(7));
        QCOMPARE(m.fromItems.succeeded, qint64(5));
        // An aborted item counts as failed in this total, and the outcome counts below keep the
        // two apart.
        QCOMPARE(m.fromItems.failed, qint64(2));
        QCOMPARE(m.outcomeCounts[size_t(ItemOutcome::Failed)], qint64(1));
        QCOMPARE(m.outcomeCounts[size_t(ItemOutcome::Aborted)], qint64(1));
        // Completed items only: two files and the long path, 2048 sectors, 900 free-space bytes.
        QCOMPARE(m.bytesErased, quint64(1234) + Q_UINT64_C(5000000000) + 10 + 2048 * 512 + 900);
        QCOMPARE(m.durationSeconds, qint64(3723));
        QCOMPARE(m.digest, kDigest);
        QCOMPARE(m.osName, QStringLiteral("Windows 11 Pro"));
        QCOMPARE(m.passCount, 3);
        // The persons of the settings win over the process's own.
        QCOMPARE(m.validator.name, QStringLiteral("山田 太郎"));
        QVERIFY(!m.topLogo.isNull() && !m.watermark.isNull() && !m.erasurePerson.signature.isNull()
                && !m.validator.signature.isNull());
        // With all four pictures in place the load has nothing to log.
        QVERIFY2(m_log.isEmpty(), qPrintable(m_log.join(u'\n')));

        // An empty name in the settings means that none was given, and the name stored with the
        // process is used in its place.
        ReportSettings none = settings();
        none.erasurePersonName.clear();
        QCOMPARE(model(m_main, none).erasurePerson.name, QStringLiteral("Stored Person"));

        // Neither count is corrected by the other: the model keeps 5 as recorded and 2 as found,
        // and it is the writers that tell the reader.
        const ReportModel off = model(m_disagree, settings());
        QVERIFY(!off.countsAgree());
        QCOMPARE(off.recorded.items, qint64(5));
        QCOMPARE(off.fromItems.items, qint64(2));

        // An unknown process is a failed load whose reason names the id, not an empty report.
        ReportModel missing;
        QString why;
        QVERIFY(!missing.load(m_db.get(), QStringLiteral("Local999999"), settings(), StatusVocabulary(), &why));
        QVERIFY(why.contains(QStringLiteral("Local999999")));
    }

    // Times in the language of the program: English keeps the records' own form, other
    // languages their long date; a stored text that is no time stays as it is.
    void timesInTheProgramsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The time is kept as stored in every language, with both blanks before it; only the date
        // changes its form. The German and Japanese texts also name the day of the week, which the
        // stored text does not hold and which has to be worked out from the date.
        const QString at = QStringLiteral("December 28, 2026  06:12:31");
        QTest::newRow("English") << int(QLocale::English) << at << at;
        QTest::newRow("German") << int(QLocale::German) << at << QString::fromUtf8("Montag, 28. Dezember 2026  06:12:31");
        QTest::newRow("Japanese") << int(QLocale::Japanese) << at << QString::fromUtf8("2026年12月28日月曜日  06:12:31");
        QTest::newRow("not a time") << int(QLocale::German) << "unknown" << "unknown";
    }
    void timesInTheProgramsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // A QLocale made without arguments is a copy of the default at this moment. It is put back
        // before the comparison, because QCOMPARE leaves the function when it fails and the German
        // or Japanese default would then stay for the tests that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Language(language)));
        const QString text = content::storedTimeText(stored);
        QLocale::setDefault(before);
        QCOMPARE(text, shown);
    }

    // A stored status in another language reads as erased only when its catalogue knows it.
    void translatedStatusNeedsItsCatalogue()
    {
        // The translator is only loaded, not installed in the application, so the vocabulary can
        // know the German words from addTranslator() alone.
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(KVF_CATALOGUE_DIR "/DE/LANG_DE.qm")));
        StatusVocabulary plain, withGerman;
        withGerman.addTranslator(german);
        const QString done = german.translate("MainWipeThread", "Completed");
        // Without a real translation the two classifications below would compare the English word
        // and prove nothing.
        QVERIFY(!done.isEmpty() && done != QLatin1String("Completed"));
        QCOMPARE(plain.classify(done), ItemOutcome::Unknown);
        QCOMPARE(withGerman.classify(done), ItemOutcome::Completed);
        // Blanks around a status do not matter. An empty status is Unknown and so is not taken for
        // a success.
        QCOMPARE(plain.classify(QStringLiteral(" Failed ")), ItemOutcome::Failed);
        QCOMPARE(plain.classify(QString()), ItemOutcome::Unknown);
    }

    void pdfHoldsTheFieldsAndEveryItem()
    {
        const ReportModel m = model(m_main, settings());
        const QString target = kReports + QStringLiteral("\\main.pdf");
        const ReportResult r = ReportPdfWriter::write(m, target);
        QVERIFY2(r.ok, qPrintable(r.reason));
        const QString host = m_machine->host(target);
        // The report and the look of its first page, for a person to judge.
        const QString shots = QStringLiteral(KVF_BUILD_ROOT "/screenshots");
        QDir().mkpath(shots);
        // QFile::copy does not overwrite, so the sample of an earlier run has to go first.
        QFile::remove(shots + QStringLiteral("/report-sample.pdf"));
        QFile::copy(host, shots + QStringLiteral("/report-sample.pdf"));
        // With -singlefile the tool adds no page number to the name, which gives exactly the file
        // that is opened next.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                       QStringLiteral("1"), QStringLiteral("-singlefile"), host,
                                                       shots + QStringLiteral("/report-sample-page1")});
        QVERIFY(!QImage(shots + QStringLiteral("/report-sample-page1.png")).isNull());
        QVERIFY(folderNames(*m_machine, kReports).contains(QStringLiteral("main.pdf")));
        QCOMPARE(folderNames(*m_machine, kReports).filter(QStringLiteral(".part")), QStringList());
        // The text is kept in two forms: the squeezed one for values that may wrap in the layout,
        // the plain one for short phrases.
        const QString text = pdfText(host);
        const QString flat = squeeze(text);
        const int pages = pdfPages(host);
        QVERIFY(pages >= 1);
        // Each value is squeezed like the text it is looked for in. One arg() call fills both
        // places of "Page %1 of %1", so a report of 2 pages must hold "Page 2 of 2" as well as
        // "Page 1 of 2".
        for (const QString &want :
             {m_main, QStringLiteral("Erasure Report"), m.methodName, m.passCountText, m.verificationName, kStart, kEnd,
              QStringLiteral("1:02:03"), QStringLiteral("DESK-Ö1"), QStringLiteral("Windows 11 Pro"),
              QStringLiteral("10.0.22631"), QStringLiteral("Acme & Co"), QStringLiteral("AA:BB:CC:DD:EE:FF"),
              QStringLiteral("Kestrova File Eraser 6.0.0.0"), kDigest, settings().header,
              settings().erasurePersonName, settings().erasurePersonDepartment, settings().validatorPersonName,
              settings().validatorPersonDepartment, QStringLiteral("Backup & <Archive>"), QStringLiteral("Scratch"),
              QStringLiteral("Access is denied. <locked> & busy"), QStringLiteral("Erase Files & Folders"),
              QStringLiteral("Page 1 of %1").arg(pages), QStringLiteral("Page %1 of %1").arg(pages)})
            QVERIFY2(flat.contains(squeeze(want)), qPrintable(QStringLiteral("missing: ") + want));
        QVERIFY(text.contains(QStringLiteral("Not every item was erased")));
        QVERIFY(!text.contains(QStringLiteral("do not agree")));
        // Every file in full (the long path wrapped, not cut), each followed by its own status.
        for (const StoredFile &f : mainFiles()) {
            const qsizetype at = flat.indexOf(squeeze(f.path));
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("item missing: ") + f.path));
            static const QRegularExpression status(QStringLiteral("Completed|Failed|Aborted"));
            // The search starts behind the path, so the first status word found is the one of the
            // same row. For C:\Locked\in-use.db it must be "Failed"; a row with its status missing
            // would pick up the word of a later row.
            const auto next = status.match(flat, at + squeeze(f.path).size());
            QVERIFY(next.hasMatch());
            QCOMPARE(next.captured(), f.status);
        }
        // No options were passed, so this is the default paper size.
        QVERIFY(pdfInfo(host).contains(QStringLiteral("(A4)")));

    }

    void pdfTableBreaksAcrossPages()
    {
        const ReportModel m = model(m_many, settings());
        const QString target = kReports + QStringLiteral("\\many-letter.pdf");
        PdfOptions letter;
        letter.paper = PaperSize::Letter;
        QList<int> progress;
        // Returning true lets the writer go on. The percentages are kept to see that the last one
        // is 100.
        letter.progress = [&](int percent) {
            progress << percent;
            return true;
        };
        const ReportResult r = ReportPdfWriter::write(m, target, letter);
        QVERIFY2(r.ok, qPrintable(r.reason));
        const QString host = m_machine->host(target);
        // Letter paper in points, 72 to the inch: 8.5 x 11 inches give 612 x 792.
        QVERIFY(pdfInfo(host).contains(QStringLiteral("612 x 792")));
        const int pages = pdfPages(host);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QVERIFY(!progress.isEmpty() && progress.last() == 100);
        // Every page after the first that holds items starts the table with its header row.
        for (int page = 2; page <= pages; ++page) {
            const QString text = pdfText(host, page, page);
            QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(text.left(300)));
            // The condition leaves out pages without items, for instance a last page that holds
            // only the end of the report.
            if (text.contains(QStringLiteral("file-")))
                QVERIFY2(text.contains(QStringLiteral("Size (bytes)")), qPrintable(QString::number(page)));
        }
        // Stopped by the caller: nothing under the name.
        PdfOptions stop;
        // Refuses at the first call, so the write ends early and has to remove what it had begun,
        // the temporary file included.
        stop.progress = [](int) { return false; };
        const QString stopped = kReports + QStringLiteral("\\stopped.pdf");
        const ReportResult s = ReportPdfWriter::write(m, stopped, stop);
        QVERIFY(!s.ok && s.reason.contains(QStringLiteral("stopped")));
        QVERIFY(!platform::fs::exists(stopped));
        QCOMPARE(folderNames(*m_machine, kReports).filter(QStringLiteral(".part")), QStringList());

        const QString flat = squeeze(pdfText(host));
        // Looks for each of the 150 paths, so a row lost or cut at a page break is noticed.
        for (int i = 0; i < 150; ++i)
            QVERIFY(flat.contains(QStringLiteral("C:\\Data\\batch\\file-%1.txt").arg(i, 4, 10, QLatin1Char('0'))));
    }

    // A row taller than a page goes on over the next pages, under the repeated header row.
    void rowTallerThanAPageGoesOn()
    {
        const QString target = kReports + QStringLiteral("\\huge.pdf");
        const ReportResult r = ReportPdfWriter::write(model(m_huge, settings()), target);
        QVERIFY2(r.ok, qPrintable(r.reason));
        const QString host = m_machine->host(target);
        const int pages = pdfPages(host);
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        // Starts at page 3, where the table is expected to be in progress already; the title of
        // the size column stands for the header row.
        for (int page = 3; page <= pages; ++page)
            QVERIFY(pdfText(host, page, page).contains(QStringLiteral("Size (bytes)")));
        // The path in full and in order; only where a page breaks it does other text stand
        // between two of its pieces.
        const QString flat = squeeze(pdfText(host));
        const int segments = int(hugePath().count(QStringLiteral("segment")));
        int found = 0;
        qsizetype at = 0;
        for (int i = 0; i < segments; ++i) {
            // Searching from the last hit also checks the order. A piece cut in two by a page
            // break is not found; the position then stays where it is and the next piece is looked
            // for from there.
            const qsizetype next = flat.indexOf(QStringLiteral("segment%1_").arg(i, 5, 10, QLatin1Char('0')), at);
            if (next >= 0) {
                ++found;
                at = next;
            }
        }
        // Allows two lost pieces for each page. With 5 pages, 1144 of the 1154 must be found, so a
        // path that was cut short or lost a line on each page fails.
        QVERIFY2(found >= segments - 2 * pages, qPrintable(QStringLiteral("%1 of %2").arg(found).arg(segments)));
        const qsizetype end = flat.indexOf(QStringLiteral("\\end.bin"), at);
        QVERIFY(end > 0);
        // The status of the huge row must come before the row that follows it, and that row must
        // have its own status behind it. The search for the second path starts at the end of the
        // first one.
        QVERIFY(flat.indexOf(QStringLiteral("Failed")) < flat.indexOf(QStringLiteral("C:\\after.txt"), end));
        QVERIFY(flat.indexOf(QStringLiteral("Completed"), flat.indexOf(QStringLiteral("C:\\after.txt"), end)) > 0);
    }

    void disagreeingCountsAreToldNotHidden()
    {
        const ReportModel m = model(m_disagree, settings());
        const QString pdf = kReports + QStringLiteral("\\disagree.pdf"), xml = kReports + QStringLiteral("\\disagree.xml");
        QVERIFY(ReportPdfWriter::write(m, pdf).ok);
        QVERIFY(ReportXmlWriter::write(m, xml).ok);
        const QString text = pdfText(m_machine->host(pdf));
        QVERIFY(text.contains(QStringLiteral("do not agree")));
        // The sentence may wrap in the PDF, so both sides are squeezed before the search.
        QVERIFY(squeeze(text).contains(squeeze(QStringLiteral("process record 5, item records 2"))));
        const QByteArray doc = m_machine->readFile(xml);
        QVERIFY(doc.contains("<totals agree=\"false\">"));
        QVERIFY(doc.contains("<processRecord items=\"5\" succeeded=\"5\" failed=\"0\"/>"));
        // The search text ends before the end of the tag, so this element may carry further
        // attributes; the process record above is compared with its closing.
        QVERIFY(doc.contains("<itemRecords items=\"2\" succeeded=\"2\" failed=\"0\""));
    }

    void xmlValidatesAndRoundTrips()
    {
        const ReportModel m = model(m_main, settings());
        const QString target = kReports + QStringLiteral("\\main.xml");
        const ReportResult r = ReportXmlWriter::write(m, target);
        QVERIFY2(r.ok, qPrintable(r.reason));
        const QString host = m_machine->host(target);
        QProcess lint;
        // xmllint ends with a code other than 0 when the document breaks the schema, and its
        // messages become the text of the failure.
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                               QStringLiteral(KVF_SOURCE_DIR "/resources/kestrova-report.xsd"), host});
        QVERIFY(lint.waitForFinished(60000));
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());

        QFile f(host);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader x(&f);
        QStringList path;
        // Text by element path, such as "erasureReport/process/id". Pieces are added up, as a
        // reader may deliver one text in several parts. Elements that repeat run together under
        // one key, so only those that occur once can be compared this way; paths and statuses of
        // the files go to lists. The error of a file can be read here because just one file has an
        // error.
        QHash<QString, QString> leaf;
        QStringList filePaths, fileStatus, outcomes;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                path << x.name().toString();
                // The list is asked for a whole entry, so "file" does not match "files". Statuses
                // of the process and of the volume are left out, and the outcomes line up with the
                // rows of mainFiles().
                if (x.name() == u"status" && path.contains(QStringLiteral("file")))
                    outcomes << x.attributes().value(QStringLiteral("outcome")).toString();
            } else if (x.isEndElement()) {
                path.removeLast();
            } else if (x.isCharacters() && !x.isWhitespace()) {
                const QString key = path.join(u'/');
                if (key.endsWith(QStringLiteral("files/file/path")))
                    filePaths << x.text().toString();
                else if (key.endsWith(QStringLiteral("files/file/status")))
                    fileStatus << x.text().toString();
                else
                    leaf[key] += x.text();
            }
        }
        QVERIFY2(!x.hasError(), qPrintable(x.errorString()));
        const QString root = QStringLiteral("erasureReport/");
        QCOMPARE(leaf[root + "header"], settings().header);
        QCOMPARE(leaf[root + "process/id"], m_main);
        QCOMPARE(leaf[root + "process/start"], kStart);
        QCOMPARE(leaf[root + "process/status"], QStringLiteral("Completed"));
        QCOMPARE(leaf[root + "erasurePerson/name"], settings().erasurePersonName);
        QCOMPARE(leaf[root + "erasurePerson/department"], settings().erasurePersonDepartment);
        QCOMPARE(leaf[root + "validator/name"], settings().validatorPersonName);
        QCOMPARE(leaf[root + "validator/department"], settings().validatorPersonDepartment);
        QCOMPARE(leaf[root + "computer/name"], QStringLiteral("DESK-Ö1"));
        QCOMPARE(leaf[root + "computer/manufacturer"], QStringLiteral("Acme & Co"));
        QCOMPARE(leaf[root + "digest"], kDigest);
        QCOMPARE(leaf[root + "volumes/volume/label"], QStringLiteral("Backup & <Archive>"));
        QCOMPARE(leaf[root + "unusedSpace/run/erasedBytes"], QStringLiteral("900"));
        // The control character of the stored error cannot be XML: it reads U+FFFD.
        QCOMPARE(leaf[root + "files/file/error"], QStringLiteral("Access is denied. <locked> & busy\uFFFD"));
        QStringList wantPaths, wantStatus;
        for (const StoredFile &s : mainFiles()) {
            wantPaths << s.path;
            wantStatus << s.status;
        }
        QCOMPARE(filePaths, wantPaths);
        QCOMPARE(fileStatus, wantStatus);
        // The status keeps the stored word, while the outcome is a fixed word in small letters
        // that a program can rely on.
        QCOMPARE(outcomes, (QStringList{"completed", "completed", "failed", "aborted", "completed"}));
        // A parser hides how the file is written, so the declaration, the attribute and the
        // encoding are checked in the raw bytes.
        const QByteArray raw = m_machine->readFile(target);
        QVERIFY(raw.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(raw.contains("<totals agree=\"true\">"));
        // The size must come as plain digits without separators, and in full although it does not
        // fit into 32 bits.
        QVERIFY(raw.contains(QStringLiteral("<sizeBytes>5000000000</sizeBytes>").toUtf8()));
        QVERIFY(raw.contains(QStringLiteral("D:\\データ\\報告書.xlsx").toUtf8()));
    }

    void previewHoldsTheSameValuesEscaped()
    {
        const ReportModel m = model(m_main, settings());
        QString why;
        const QString html = ReportHtml::build(m, {}, &why);
        QVERIFY2(!html.isEmpty(), qPrintable(why));
        for (const QString &want : {m_main, kDigest, kStart, m.methodName, settings().validatorPersonName,
                                    QStringLiteral("DESK-Ö1"), QStringLiteral("Not every item was erased")})
            QVERIFY2(html.contains(want.toHtmlEscaped()), qPrintable(want));
        for (const QString &escaped : {settings().header, settings().erasurePersonName, mainFiles()[0].path,
                                       QStringLiteral("Backup & <Archive>")}) {
            QVERIFY2(html.contains(escaped.toHtmlEscaped()), qPrintable(escaped));
            // The escaped form being there is not enough: the same text unescaped in a second
            // place would still be read as markup.
            QVERIFY(!html.contains(escaped));
        }
        QVERIFY(html.contains(QStringLiteral("D:\\データ\\報告書.xlsx")));
        // The failed and the stopped file read as such, with the reason of the failure.
        for (const QString &status : {QStringLiteral("Failed"), QStringLiteral("Aborted")})
            QVERIFY(html.contains(QStringLiteral("<span class=\"bad\">") + status + QStringLiteral("</span>")));
        QVERIFY(html.contains(QStringLiteral("Access is denied. &lt;locked&gt; &amp; busy")));
        // Nothing from outside: every picture is embedded.
        static const QRegularExpression refs(QStringLiteral("(src|background|href)=\"([^\"]*)\""));
        int pictures = 0;
        // Goes over every src, background and href value, so a link or a picture loaded from a
        // file or the network fails the test. The count then shows that no picture was left out
        // either.
        for (auto it = refs.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            QVERIFY2(match.captured(2).startsWith(QStringLiteral("data:image/png;base64,")), qPrintable(match.captured(2).left(80)));
            ++pictures;
        }
        QCOMPARE(pictures, 4);   // logo, watermark, two signatures

        // The preview as a text browser lays it out, for a person to judge.
        QTextDocument doc;
        doc.setHtml(html);
        doc.setTextWidth(760);
        // The height follows the text up to 2400, which keeps the sample small for long reports.
        QImage shot(760, int(qMin<qreal>(doc.size().height(), 2400)), QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        doc.drawContents(&painter);
        painter.end();
        QDir().mkpath(QStringLiteral(KVF_BUILD_ROOT "/screenshots"));
        QVERIFY(shot.save(QStringLiteral(KVF_BUILD_ROOT "/screenshots/report-preview-sample.png")));

        HtmlOptions few;
        // Rows count from 0, so ten items end with file-0009, and 150 - 10 = 140 are left for the
        // note.
        few.itemLimit = 10;
        const QString limited = ReportHtml::build(model(m_many, settings()), few);
        QVERIFY(limited.contains(QStringLiteral("file-0009")) && !limited.contains(QStringLiteral("file-0010")));
        QVERIFY(limited.contains(QStringLiteral("140 more items are in the saved report.")));
    }

    // Missing, unreadable and broken pictures give a report without them, told in the log.
    void missingPicturesStillGiveAReport()
    {
        // Each of the four pictures fails in another way: a missing file, a file that is no image,
        // a folder with the name of a picture, and a drive that does not exist.
        m_machine->writeFile(QStringLiteral("C:\\Users\\alice\\Pictures\\broken.png"), "not a picture");
        m_machine->makeDir(QStringLiteral("C:\\Users\\alice\\Pictures\\folder.png"));
        ReportSettings s = settings();
        s.topLogoPath = QStringLiteral("C:\\Users\\alice\\Pictures\\gone.png");
        s.watermarkPath = QStringLiteral("C:\\Users\\alice\\Pictures\\broken.png");
        s.technicianSignaturePath = QStringLiteral("C:\\Users\\alice\\Pictures\\folder.png");
        s.validatorSignaturePath = QStringLiteral("Z:\\no-drive\\sign.png");
        m_log.clear();
        const ReportModel m = model(m_main, s);
        QVERIFY(m.topLogo.isNull() && m.watermark.isNull() && m.erasurePerson.signature.isNull()
                && m.validator.signature.isNull());
        // One line for each picture, and each must name its setting, so the user can tell which
        // path to correct. The double blanks below belong to those names.
        QCOMPARE(m_log.size(), 4);
        for (const char *setting : {"Report Top Logo  Image Path", "Report Watermark  Image Path",
                                    "Technician Signature Path", "Validator Signature Path"})
            QVERIFY2(m_log.filter(QString::fromLatin1(setting)).size() == 1, qPrintable(m_log.join(u'\n')));
        const QString pdf = kReports + QStringLiteral("\\no-pictures.pdf");
        const ReportResult r = ReportPdfWriter::write(m, pdf);
        QVERIFY2(r.ok, qPrintable(r.reason));
        QVERIFY(squeeze(pdfText(m_machine->host(pdf))).contains(squeeze(longPath())));
        QVERIFY(ReportXmlWriter::write(m, kReports + QStringLiteral("\\no-pictures.xml")).ok);
        // No picture means no tag at all, since an empty one would show as a broken image.
        QVERIFY(!ReportHtml::build(m).contains(QStringLiteral("<img")));
        // Only read: the pictures are as they were.
        QCOMPARE(m_machine->readFile(QStringLiteral("C:\\Users\\alice\\Pictures\\broken.png")), QByteArray("not a picture"));

        // The first-run logo in the program folder comes from the program's own pictures.
        s.topLogoPath = m_machine->programDir() + QStringLiteral("/Images/left-logo.png");
        m_log.clear();
        QVERIFY(!model(m_main, s).topLogo.isNull());
        // The other three paths still point to unusable pictures and may log lines of their own,
        // so only those about the top logo are counted.
        QCOMPARE(m_log.filter(QStringLiteral("Report Top Logo")).size(), 0);
    }

    void existingReportIsReplacedOnlyWhenAsked()
    {
        const ReportModel m = model(m_main, settings());
        for (const QString &name : {QStringLiteral("taken.pdf"), QStringLiteral("taken.xml")}) {
            const QString target = kReports + u'\\' + name;
            m_machine->writeFile(target, "an earlier report");
            const bool pdf = name.endsWith(QStringLiteral(".pdf"));
            // Gives both writers one form, as each has its own options type, so the steps below
            // run the same for PDF and XML.
            const auto write = [&](ExistingFile existing) {
                if (pdf) {
                    PdfOptions o;
                    o.existing = existing;
                    return ReportPdfWriter::write(m, target, o);
                }
                XmlOptions o;
                o.existing = existing;
                return ReportXmlWriter::write(m, target, o);
            };
            // Taken with the earlier report already in place. The list must be the same after the
            // refusal and after the replacement, which rules out a leftover file as well as a
            // second one in another spelling.
            const QStringList before = folderNames(*m_machine, kReports);
            ReportResult r = write(ExistingFile::Keep);
            QVERIFY(!r.ok && r.exists);
            QVERIFY(r.reason.contains(target));
            QCOMPARE(m_machine->readFile(target), QByteArray("an earlier report"));
            QCOMPARE(folderNames(*m_machine, kReports), before);
            // Another case of the same name is the same file.
            r = ReportXmlWriter::write(m, kReports + u'\\' + name.toUpper());
            // No options are passed here: refusing an existing file is the default. The XML writer
            // also meets the name TAKEN.PDF, so the check goes by the file that is there, not by
            // its ending.
            QVERIFY(!r.ok && r.exists);
            r = write(ExistingFile::Replace);
            QVERIFY2(r.ok, qPrintable(r.reason));
            // The first bytes show that the new report stands in place of the old text.
            QVERIFY(m_machine->readFile(target).startsWith(pdf ? "%PDF" : "<?xml"));
            QCOMPARE(folderNames(*m_machine, kReports), before);
        }
    }

    // A folder that cannot be written, a missing one and a full drive: a failure with its
    // reason, and nothing left under the name (nor a temporary file).
    void failedWritesLeaveNoFile()
    {
        // The small report serves where the folder is at fault, the large one where space runs
        // out.
        const ReportModel small = model(m_main, settings());
        const ReportModel many = model(m_many, settings());
        struct Case {
            const char *what;
            QString folder;
            // Points to one of the two models above, which live until the end of the test.
            const ReportModel *model;
            QString reason;
        };
        m_machine->makeDir(QStringLiteral("Q:\\Reports"));
        const QList<Case> cases{
            {"system folder", QStringLiteral("R:\\doc"), &small, QStringLiteral("Access is denied")},
            {"missing folder", kReports + QStringLiteral("\\not\\there"), &small, QStringLiteral("does not exist")},
            {"full drive", QStringLiteral("Q:\\Reports"), &many, QStringLiteral("not enough space")},
        };
        for (const Case &c : cases) {
            for (const bool pdf : {true, false}) {
                const QString target = c.folder + (pdf ? QStringLiteral("\\report.pdf") : QStringLiteral("\\report.xml"));
                // For the missing folder this list is empty, and it must still be empty after the
                // attempt.
                const QStringList before = folderNames(*m_machine, c.folder);
                const ReportResult r = pdf ? ReportPdfWriter::write(*c.model, target)
                                           : ReportXmlWriter::write(*c.model, target);
                QVERIFY2(!r.ok, c.what);
                QVERIFY2(r.reason.contains(c.reason, Qt::CaseInsensitive), qPrintable(r.reason));
                // Tells these failures from a name already taken, where a caller could offer to
                // replace the file.
                QVERIFY(!r.exists);
                QVERIFY(!platform::fs::exists(target));
                QCOMPARE(folderNames(*m_machine, c.folder), before);
            }
        }
    }

    void defaultFolderAndName()
    {
        QCOMPARE(defaultReportFolder(), kReports);
        // The folder was already made in initTestCase, so this also shows that an existing folder
        // counts as success.
        QVERIFY(ensureDefaultReportFolder());
        QVERIFY(platform::fs::isDir(kReports));
        QCOMPARE(defaultReportFileName(QStringLiteral("Local12"), ReportFormat::Pdf), QStringLiteral("Erasure Report Local12.pdf"));
        // Blanks at the ends are dropped and each character that Windows forbids in a file name
        // becomes an underscore: " a/b:c*d? " gives "a_b_c_d_".
        QCOMPARE(defaultReportFileName(QStringLiteral(" a/b:c*d? "), ReportFormat::Xml), QStringLiteral("Erasure Report a_b_c_d_.xml"));
    }
};

// Drawing text and laying out the preview need a GUI application object, which the variant without
// a GUI would not create.
QTEST_MAIN(TestReports)
#include "tst_reports.moc"
