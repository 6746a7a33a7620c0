// The Reports page of the real program, used with the pointer: a process stored in its records
// database is listed, saved as PDF and as XML through the save dialog into the default reports
// folder, and previewed; then the program ends normally.
#include "FakeMachine.h"
#include "ScreenDriver.h"
#include "platform/LocalDatabaseServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Points of the windows' forms (window coordinates).
const QPoint kReportsTile(490, 610);           // the Reports tile, off its picture
// The table's first row (the page area at (219, 95), the table at (10, 52) in it, a header
// row of 30): the PDF, XML and Preview buttons of its action columns, which end with Upload
// beside the room of the vertical scroll bar (their widths those of the English words).
const QPoint kRowPdf(721, 195), kRowXml(757, 195), kRowPreview(804, 195);
const QPoint kSave(447, 273);                  // the save dialog's Save
const QPoint kOk(353, 170);                    // a message box's single OK
const QPoint kPreviewClose(708, 592);
const QString kReports = QStringLiteral("C:\\Users\\alice\\Documents\\Kestrova Reports\\");

// Test-owned rows, through the server's own client.
bool runSql(const platform::LocalDatabaseServer::Info &server, const QString &sql, QString *out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("mariadb"), {QStringLiteral("--socket=") + server.socket, QStringLiteral("-u"), server.user,
                                        QStringLiteral("--password=") + server.password, QStringLiteral("-N"),
                                        QStringLiteral("KestrovaFileDB"), QStringLiteral("-e"), sql});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning().noquote() << "mariadb:" << p.readAllStandardError();
        return false;
    }
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

bool hasContent(const QImage &shot, const QRect &area)
{
    const QColor first = shot.pixelColor(area.topLeft());
    for (int y = area.top(); y < area.bottom(); y += 3)
        for (int x = area.left(); x < area.right(); x += 3)
            if (shot.pixelColor(x, y) != first)
                return true;
    return false;
}
} // namespace

class TestReportsEndToEnd : public QObject {
    Q_OBJECT

    // Clicks OK in the message box that says the report was saved, once it is there.
    bool confirmSaved(ScreenDriver &kvf, qsizetype from)
    {
        kvf.step("OK in \"Report Saved\"");
        const auto box = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 60000);
        if (!box || !kvf.waitForEvent("window shown: MassageBoxDlg", 30000, from)
            || !kvf.eventDetails("message box", from).join(u'\n').contains("Report Saved"))
            return false;
        return kvf.click(*box, kOk) && kvf.waitForNoWindow(ScreenDriver::sized({410, 200}), 30000);
    }

    bool saveFromRow(ScreenDriver &kvf, const ScreenDriver::Window &main, const QPoint &action, const QString &what)
    {
        kvf.step("save the report as " + what);
        const qsizetype from = kvf.events().size();
        if (!kvf.click(main, action))
            return false;
        const auto dialog = kvf.waitForWindow(ScreenDriver::sized({520, 300}), 30000);
        if (!dialog || !kvf.waitForEvent("window shown: ReportSaveDlg", 30000, from))
            return false;
        return kvf.click(*dialog, kSave) && confirmSaved(kvf, from)
               && kvf.waitForNoWindow(ScreenDriver::sized({520, 300}), 30000);
    }

private slots:
    void saveAndPreviewFromTheWindow()
    {
        const QString scratch = qEnvironmentVariable("KVF_TEST_TMP") + "/records";
        QVERIFY(QDir().mkpath(scratch));
        QTemporaryDir data(scratch + "/e2e-XXXXXX");
        QVERIFY(data.isValid());
        FakeMachine m;
        m.setOption("privateDatabase", true);
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        struct ServerStop {
            QString dir;
            ~ServerStop() { platform::LocalDatabaseServer::stop(dir); }
        } serverStop{data.path() + "/KestrovaFileEraser/mariadb"};
        ScreenDriver kvf(m);
        kvf.setEnvironment("XDG_DATA_HOME", data.path());
        kvf.step("start");
        QVERIFY(kvf.start());
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 300000);
        QVERIFY2(main && kvf.waitForEvent("first paint", 60000), kvf.why());

        // A stored process with a file erased and one that failed.
        const auto server = platform::LocalDatabaseServer::running(serverStop.dir);
        QVERIFY(server);
        QVERIFY(runSql(*server,
                       "INSERT INTO ProcessInfo (ProcessID, TotalFiles, SuccesfullErased, FailedToErase, ProcessStartTime,"
                       " ProcessEndTime, ProcessType, EraserType, Status, SendData) VALUES ('Local41', '2', '1', '1',"
                       " 'March 05, 2024  10:11:12', 'March 05, 2024  10:12:00', '2', '1', 'Completed', '0');"
                       "INSERT INTO KestrovaFileData (ProcessID, FileName, FilePath, FileStatus, FileStartTime,"
                       " FileEndTime, FileSize, Error) VALUES"
                       " ('Local41', 'Plan.docx', 'C:\\\\Users\\\\alice\\\\Documents\\\\Plan & Budget.docx', 'Completed',"
                       " 'March 05, 2024  10:11:12', 'March 05, 2024  10:11:30', 52000, ''),"
                       " ('Local41', 'mail.db', 'C:\\\\Users\\\\alice\\\\mail.db', 'Failed',"
                       " 'March 05, 2024  10:11:30', 'March 05, 2024  10:12:00', 4096, 'Access is denied.');"));

        kvf.step("open the Reports page");
        qsizetype from = kvf.events().size();
        QVERIFY(kvf.click(*main, kReportsTile));
        QVERIFY2(kvf.waitForEvent("page shown: m_report", 30000, from), kvf.why());

        QVERIFY2(saveFromRow(kvf, *main, kRowPdf, "PDF"), kvf.why());
        const QString pdf = m.host(kReports + "Erasure Report Local41.pdf");
        QVERIFY(QFile::exists(pdf));
        QFile pdfFile(pdf);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly) && pdfFile.read(5) == "%PDF-");
        QProcess text;
        text.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString pdfText = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(pdfText.contains("Local41") && pdfText.contains("Access is denied."));

        QVERIFY2(saveFromRow(kvf, *main, kRowXml, "XML"), kvf.why());
        QFile xml(m.host(kReports + "Erasure Report Local41.xml"));
        QVERIFY(xml.open(QIODevice::ReadOnly));
        const QByteArray xmlText = xml.readAll();
        QVERIFY(xmlText.contains("Plan &amp; Budget.docx") && xmlText.contains("Local41"));

        kvf.step("the preview");
        from = kvf.events().size();
        QVERIFY(kvf.click(*main, kRowPreview));
        const auto preview = kvf.waitForWindow(ScreenDriver::sized({780, 620}), 30000);
        QVERIFY2(preview && kvf.waitForEvent("window shown: ReportPreviewDlg", 30000, from), kvf.why());
        QTRY_VERIFY_WITH_TIMEOUT(hasContent(kvf.capture(*preview), QRect(20, 40, 740, 500)), scaledDeadline(30000));
        QVERIFY(kvf.click(*preview, kPreviewClose));
        QVERIFY2(kvf.waitForNoWindow(ScreenDriver::sized({780, 620}), 30000), kvf.why());

        QVERIFY2(kvf.quitThroughExitQuestion(*main), kvf.why());
    }
};

QTEST_MAIN(TestReportsEndToEnd)
#include "tst_reports_e2e.moc"
