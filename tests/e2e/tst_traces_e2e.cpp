// The Erase Traces road in the real program, used with the pointer as a user would: the Traces
// tile, the System Traces tab, a trace ticked (and another ticked and unticked again), Erase Now,
// Proceed, the progress window to its end, the result page. The trace's files are gone, its
// folders and everything beside them stay; after a restart the same ticks come back.
#include "FakeMachine.h"
#include "FilesPageRoad.h"
#include "ScreenDriver.h"
#include "platform/LocalDatabaseServer.h"

#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Points of the main window (window coordinates, English, light look).
const QPoint kTracesTile(730, 290);
const QPoint kSystemTab(808, 240);
// The tick boxes of the system tree's rows: the first (Recycle Bin), then 18 pixels a row.
QPoint systemTick(int row) { return {286, 290 + 18 * row}; }
constexpr int kRecycleBinRow = 0, kMemoryDumpsRow = 1, kFeedCacheRow = 2, kErrorReportRow = 4;
const QPoint kEraseNow(849, 607);
// The confirmation (400 wide, grown by its statement): Proceed, from the bottom. Message boxes
// (410 x 200): OK.
const QPoint kConfirmProceed(345, -29);
const QPoint kBoxOk(353, 169);

const QString kLocalWer = QStringLiteral("C:\\Users\\alice\\AppData\\Local\\Microsoft\\Windows\\WER");
const QString kCommonWer = QStringLiteral("C:\\ProgramData\\Microsoft\\Windows\\WER");

QImage box(const QImage &shot, const QPoint &centre) { return shot.copy(QRect(centre - QPoint(6, 6), QSize(13, 13))); }

} // namespace

class TestTracesEndToEnd : public QObject {
    Q_OBJECT

    // The Traces tile, then the System Traces tab of the page, its trees built from the file.
    bool openSystemTab(ScreenDriver &kvf, const ScreenDriver::Window &main, int ticked)
    {
        const qsizetype from = kvf.events().size();
        if (!kvf.click(main, kTracesTile) ||
            !kvf.waitForEvent(QStringLiteral("trace tree built: 3 ticked %1").arg(ticked), 30000, from))
            return false;
        return kvf.click(main, kSystemTab);
    }

    bool tick(ScreenDriver &kvf, const ScreenDriver::Window &main, int row)
    {
        const qsizetype from = kvf.events().size();
        return kvf.click(main, systemTick(row)) && kvf.waitForEvent("trace selection saved", 30000, from);
    }

private slots:
    void tickEraseRestart()
    {
        ProgramDataHome data;
        QVERIFY(data.isValid());
        FakeMachine m;
        m.setOption("privateDatabase", true);
        m.seedRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\" + m.userSid() +
                       "]\n\"ProfileImagePath\"=\"C:\\\\Users\\\\alice\"\n");
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");
        m.makeDir(m.programDir() + "\\KVFTask");
        m.writeFile(kLocalWer + "\\ReportArchive\\AppCrash_1\\Report.wer", "crash report one");
        m.writeFile(kLocalWer + "\\ReportQueue\\q.wer", "queued report");
        m.writeFile(kCommonWer + "\\ReportArchive\\sys.wer", "system report");
        m.writeFile("C:\\Users\\alice\\AppData\\Local\\Microsoft\\Windows\\keep.dat", "BESIDE-MARK");
        m.writeFile("C:\\Users\\alice\\Documents\\letter.txt", "LETTER-MARK");
        const QString selection = m.programDir() + "\\KVFTask\\EraseTraces";

        {
            ScreenDriver kvf(m);
            kvf.setEnvironment("XDG_DATA_HOME", data.path());
            const auto main = filespage::startMainWindow(kvf);
            QVERIFY2(main, qPrintable(kvf.output().right(3000)));
            QVERIFY(openSystemTab(kvf, *main, 0));
            QVERIFY(tick(kvf, *main, kFeedCacheRow));
            QVERIFY(tick(kvf, *main, kErrorReportRow));
            QVERIFY(tick(kvf, *main, kFeedCacheRow));   // and off again
            const QByteArray chosen = (kCommonWer + "\\*\r\n" + kLocalWer + "\\*\r\n").toUtf8();   // sorted
            QCOMPARE(m.readFile(selection), chosen);

            kvf.step("Erase Now, the confirmation");
            qsizetype from = kvf.events().size();
            QVERIFY(kvf.click(*main, kEraseNow));
            const auto confirmation = kvf.waitForWindow(filespage::confirmationWindow(), 30000);
            QVERIFY2(confirmation && kvf.waitForEvent("window shown: ErasureSummary", 30000, from), kvf.why());
            from = kvf.events().size();
            QVERIFY(kvf.click(*confirmation, filespage::fromBottom(*confirmation, kConfirmProceed)));
            kvf.step("the erasure, its completion message and the result page");
            QVERIFY2(kvf.waitForEvent("erasure ended", 300000, from), kvf.why());
            const auto done = kvf.waitForWindow(ScreenDriver::sized({410, 200}), 30000);
            QVERIFY2(done && kvf.waitForEvent("window shown: MassageBoxDlg", 30000, from), kvf.why());
            QVERIFY(kvf.click(*done, kBoxOk));
            QVERIFY2(kvf.waitForEvent("result: Process Completed", 30000, from), kvf.why());

            // The result rows are the trace's three files, each completed.
            static const QRegularExpression row(QStringLiteral("(.*) \\| .* \\| (.*)"));
            QStringList rows;
            for (const QString &l : kvf.eventDetails("result row", from))
                if (const QRegularExpressionMatch r = row.match(l); r.hasMatch())
                    rows << r.captured(1) + " | " + r.captured(2).trimmed();
            rows.sort();
            QCOMPARE(rows, (QStringList{kCommonWer + "\\ReportArchive | Completed",
                                        kCommonWer + "\\ReportArchive\\sys.wer | Completed",
                                        kLocalWer + "\\ReportArchive | Completed",
                                        kLocalWer + "\\ReportArchive\\AppCrash_1\\Report.wer | Completed",
                                        kLocalWer + "\\ReportQueue | Completed",
                                        kLocalWer + "\\ReportQueue\\q.wer | Completed"}));

            QVERIFY(!m.hostExists(kLocalWer + "\\ReportArchive") && !m.hostExists(kLocalWer + "\\ReportQueue"));
            QVERIFY(!m.hostExists(kCommonWer + "\\ReportArchive"));
            QVERIFY(m.hostExists(kLocalWer) && m.hostExists(kCommonWer));   // "\\*": what the folder holds
            QCOMPARE(m.readFile("C:\\Users\\alice\\AppData\\Local\\Microsoft\\Windows\\keep.dat"), QByteArray("BESIDE-MARK"));
            QCOMPARE(m.readFile("C:\\Users\\alice\\Documents\\letter.txt"), QByteArray("LETTER-MARK"));
            QCOMPARE(m.readFile(selection), chosen);   // the choice stays for the next time

            QVERIFY2(kvf.quitThroughExitQuestion(*main), kvf.why());
        }

        // After a restart the page shows the same ticks: the Error Report box as it was ticked,
        // the other boxes as an unticked one.
        ScreenDriver kvf(m);
        kvf.setEnvironment("XDG_DATA_HOME", data.path());
        const auto main = filespage::startMainWindow(kvf);
        QVERIFY2(main, qPrintable(kvf.output().right(3000)));
        QVERIFY(openSystemTab(kvf, *main, 1));
        QTRY_VERIFY_WITH_TIMEOUT(box(kvf.capture(*main), systemTick(kErrorReportRow)) !=
                                     box(kvf.capture(*main), systemTick(kRecycleBinRow)),
                                 20000);
        const QImage shot = kvf.capture(*main);
        QCOMPARE(box(shot, systemTick(kFeedCacheRow)), box(shot, systemTick(kRecycleBinRow)));
        QCOMPARE(box(shot, systemTick(kMemoryDumpsRow)), box(shot, systemTick(kRecycleBinRow)));
        QVERIFY(::kill(pid_t(kvf.pid()), SIGKILL) == 0);
        QVERIFY(kvf.waitForExit(60000));
        QVERIFY(platform::LocalDatabaseServer::stop(data.serverDir()));
    }
};

QTEST_MAIN(TestTracesEndToEnd)
#include "tst_traces_e2e.moc"
