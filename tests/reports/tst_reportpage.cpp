// The Reports page over the real records database: its list with the date and type filters and
// its pages, saving a process as PDF and XML through the save dialog (an existing file, an
// unwritable folder), the preview, the report settings stored and read back, and the list's
// texts whole in every language.
#include "Catalogues.h"
#include "CellFit.h"
#include "ChooserDriver.h"
#include "FakeMachine.h"
#include "ModalAnswerer.h"
#include "TestDatabase.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "pages/Report.h"
#include "pages/ReportSetting.h"
#include "records/DatabaseManager.h"
#include "ui/MassageBoxDlg.h"
#include "ui/ReportPreviewDlg.h"
#include "ui/ReportSaveDlg.h"
#include "ui/SplashScreenDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace {

// newProcess stores this same start text for each process, so it does not tell them apart in time.
// The list's order and date filter are exercised through the RecordedAt value that newProcess
// writes afterwards.
const QString kStart = QStringLiteral("March 05, 2024  10:11:12");
const QString kEnd = QStringLiteral("March 05, 2024  10:20:00");
const QString kReports = QStringLiteral("C:\\Users\\alice\\Documents\\Kestrova Reports");
// One path with an umlaut, an ampersand, angle brackets and Japanese characters, so a single
// record shows whether the PDF, the XML and the preview keep such text, and whether the XML and
// the HTML escape it.
const QString kOddPath = QStringLiteral("C:\\Users\\alice\\Müller & Söhne <Q3>\\報告書.docx");

// Finds an open dialog by its type alone. The visibility test matters because a hidden dialog, or
// a closed one still waiting for deletion, is also among the top-level widgets. Gives nullptr when
// none is open.
template <class W>
W *shown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<W *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// Looks through the whole subtree by object name. A wrong name or a wrong type gives nullptr, and
// the callers use the result at once, so renaming a widget in the page or a dialog means changing
// the name here too.
template <class W = QWidget>
W *child(QObject *parent, const char *name)
{
    return parent->findChild<W *>(QLatin1String(name));
}

// The order is that of the page's rows, and rowOf relies on it: the position of an id here is used
// as the row number in the table.
QStringList ids(const Report &page)
{
    QStringList out;
    for (const ProcessListRow &r : page.rows())
        out << r.m_processId;
    return out;
}

QString pdfText(const QString &host)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), host, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and they share the page, its
// filters, the stored records, the saved files and the settings. A slot moved elsewhere can break
// others: the PDF test needs the report folder not yet made, and the PDF, XML and preview tests
// need the names set in initTestCase, which reportSettingsRoundTrip replaces.
class TestReportPage : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    // Borrowed from the service singleton, as is m_db, its database manager; this class deletes
    // neither.
    KestrovaFileEraser *m_service = nullptr;
    DatabaseManager *m_db = nullptr;
    MessageLog m_messages;
    // A second connection to the same database, for statements sent as plain SQL: setting
    // RecordedAt and process ids, renaming a table and dropping the database at the end.
    std::unique_ptr<RawConnection> m_raw;
    QString m_databaseName, m_main, m_big;
    std::unique_ptr<Report> m_page;
    // Set once the rows of that day are stored. The language test runs once for each language and
    // theme, and storing them again would break its count of 8 rows.
    bool m_wholeTextsDay = false;   // the processes of the language test stored

    // Stores a process under the next local id, adds its user data, then overwrites RecordedAt so
    // that the test decides the day and hour. The steps are joined by ||, so the first failure
    // skips the rest and gives an empty id, which callers must check. The counts start at 0 and
    // stay so until UpdateProcessInfo is called.
    QString newProcess(int type, const QString &recordedAt)
    {
        QString next;
        m_db->UpdateNextProcessId(&next);
        const QString id = QStringLiteral("Local") + next;
        if (!m_db->InsertProcessInfo(id, 0, 0, 0, kStart, QString(), type, 1, QString(), 1)
            || !m_db->InsertUserData(UserDataValues{
                .m_processId = id,
                .m_wipingAlgorithm = 12,
                .m_verification = 2,
                .m_productId = 0,
                .m_emailId = {},
                .m_userId = {},
                .m_softwareVersion = QStringLiteral("6.0.0.0"),
                .m_macAddress = QStringLiteral("AA:BB"),
                .m_domainProfile = {},
                .m_osName = QStringLiteral("Windows 11 Pro"),
                .m_osVersion = QStringLiteral("10.0"),
                .m_computerName = QStringLiteral("DESK-Ö1"),
                .m_digitalSignature = {},
                .m_erasurePerson = {},
                .m_validatorPerson = {},
                .m_erasureProcess = {},
                .m_departmentName = {},
                .m_departmentAddress = {},
                .m_manufacturer = {},
                .m_computerType = {},
                .m_digitalSignatureBase64 = {}})
            || !m_raw->exec(QStringLiteral("UPDATE ProcessInfo SET RecordedAt = '%1' WHERE ProcessID = '%2'")
                                .arg(recordedAt, id)))
            return {};
        return id;
    }

    // The row counts within the page of the list now shown, as rowOf gives it. The result is null
    // where the cell holds no push button, which the list test uses to check that the buttons
    // exist.
    QPushButton *action(int row, int column)
    {
        return qobject_cast<QPushButton *>(child<QTableWidget>(m_page.get(), "tableView")->cellWidget(row, column));
    }
    // Gives -1 for a process that is not on the page now shown, so the filters and the page must
    // include it before a row action is clicked.
    int rowOf(const QString &id) { return int(ids(*m_page).indexOf(id)); }

    // Clicks a row's save action and the dialog's Save, and waits for `boxes` message boxes
    // (answered by `answer`). Returns the dialog while it stays open (nullptr once it closed).
    QPointer<ReportSaveDlg> save(const QString &id, int column, MessageBoxAnswerer &answer, const QString &folder = {},
                                 int boxes = 1)
    {
        QTest::mouseClick(action(rowOf(id), column), Qt::LeftButton);
        // Looked up right after the click, with no wait, so the row action must open the dialog
        // and return instead of blocking until it closes. The QPointer turns null when the dialog
        // is deleted, which is how callers tell a closed dialog from an open one.
        QPointer<ReportSaveDlg> dlg = shown<ReportSaveDlg>();
        if (!dlg)
            return nullptr;
        if (!folder.isEmpty())
            child<QLineEdit>(dlg, "lineEdit_folder")->setText(folder);
        // The same answerer may serve several saves, so only the boxes answered from here on
        // count. In savesPdfAndXmlFromTheRow the second save starts at 1 and waits for 2.
        const int before = answer.count();
        // The wait ends when the dialog is gone, or when the writing is over, the expected boxes
        // are answered and none is still on the screen. Testing isWriting alone could end it
        // between the question about replacing a file and the write that follows.
        runEventLoop([&] { QTest::mouseClick(child<QPushButton>(dlg, "pushButton_save"), Qt::LeftButton); },
                     [&] {
                         return !dlg || (!dlg->isWriting() && answer.count() >= before + boxes && !shown<MassageBoxDlg>());
                     },
                     60000);
        // A dialog that closes goes with the events of its close: those already posted run now.
        QCoreApplication::processEvents();
        // Outside a running event loop processEvents leaves deleteLater requests pending, so they
        // are delivered by hand. Without this a closed dialog would still exist and callers would
        // take it for one that stayed open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dlg;
    }

private slots:
    void initTestCase()
    {
        const auto server = fixtureServer();
        QVERIFY2(server, "the mariadb fixture did not write its settings");
        m_machine.addDrive(QChar(u'R'), QStringLiteral("NTFS"), QStringLiteral("System"));
        // Puts drive R: on the host's /usr/share, where unwritableFolderTellsWhy expects a save to
        // be refused. R:\doc is therefore /usr/share/doc.
        m_machine.setDriveHost(QChar(u'R'), QStringLiteral("/usr/share"));
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
        m_db = m_service->m_database;
        QVERIFY(m_db);
        // Connected before the database is opened, so a message raised while opening it or storing
        // the records is counted too. The check for 0 messages further down depends on that.
        m_db->setMessageSink(m_messages.sink());
        m_databaseName = uniqueDatabaseName("reportpage");
        QVERIFY(openDatabase(*m_db, *server, m_databaseName));
        m_raw = std::make_unique<RawConnection>(*server, m_databaseName);
        QVERIFY(m_raw->ok());

        // Five traces runs before Christmas, 70 free-space runs in February, one files process
        // in March with odd names, a failed and a stopped file, and a process of 520 files.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!newProcess(0, QStringLiteral("2023-12-2%1 09:00:00").arg(i)).isEmpty());
        // Ten runs a day with distinct times: i = 0 gives 2024-02-01 08:00 and i = 69 gives
        // 2024-02-07 17:00. All 70 lie in February, which the date filter cases count on.
        for (int i = 0; i < 70; ++i)
            QVERIFY(!newProcess(1, QStringLiteral("2024-02-%1 %2:00:00").arg(1 + i / 10, 2, 10, QLatin1Char('0'))
                                       .arg(i % 10 + 8, 2, 10, QLatin1Char('0')))
                         .isEmpty());
        // A day older than m_main, so newest first puts m_main in row 0 and m_big in row 1.
        m_big = newProcess(2, QStringLiteral("2024-03-04 12:00:00"));
        QVERIFY(!m_big.isEmpty());
        // The files run from f0000.bin to f0519.bin, more than the 500 items the preview shows,
        // and enough work that cancelStopsTheWrite can press Cancel while the report is still
        // being written.
        for (int i = 0; i < 520; ++i)
            QVERIFY(m_db->InsertFileData(m_big, QStringLiteral("f%1").arg(i), QStringLiteral("C:\\Big\\f%1.bin").arg(i, 4, 10, QLatin1Char('0')),
                                         QStringLiteral("Completed"), kStart, kEnd, 10, {}));
        QVERIFY(m_db->UpdateProcessInfo(m_big, 520, 520, 0, kEnd, QStringLiteral("Completed"), 0));
        m_main = newProcess(2, QStringLiteral("2024-03-05 10:11:12"));
        QVERIFY(!m_main.isEmpty());
        QVERIFY(m_db->InsertFileData(m_main, QStringLiteral("報告書.docx"), kOddPath, QStringLiteral("Completed"), kStart, kEnd, 1234, {}));
        QVERIFY(m_db->InsertFileData(m_main, QStringLiteral("in-use.db"), QStringLiteral("C:\\Locked\\in-use.db"),
                                     QStringLiteral("Failed"), kStart, kEnd, 4096, QStringLiteral("Access is denied.")));
        QVERIFY(m_db->InsertFileData(m_main, QStringLiteral("big.iso"), QStringLiteral("E:\\Stopped\\big.iso"),
                                     QStringLiteral("Aborted"), kStart, kEnd, 777, {}));
        // Three items, one completed and two not: the failed file and the aborted one both go into
        // the last count. The list shows this as "1 / 3".
        QVERIFY(m_db->UpdateProcessInfo(m_main, 3, 1, 2, kEnd, QStringLiteral("Completed"), 0));
        // Set in memory only. The names mix an apostrophe, an ampersand, angle brackets and
        // Japanese characters, and are looked for in the PDF, the XML and the preview.
        m_service->storedSettings().m_erasurePersonName = QStringLiteral("Zoë O'Neil & <Ops>");
        m_service->storedSettings().m_validatorPersonName = QStringLiteral("山田 太郎");
        m_service->storedSettings().m_reportHeader = QStringLiteral("Müller & Söhne GmbH <Datenschutz>");
        QCOMPARE(m_messages.count(), 0);
        m_page = std::make_unique<Report>();
        m_page->resize(690, 541);
        m_page->show();
    }

    void cleanupTestCase()
    {
        m_page.reset();
        // The connection is missing if initTestCase stopped before making it, and then there is
        // nothing to drop through. The page goes first, so it no longer exists when its database
        // is dropped.
        if (m_raw)
            m_raw->exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_databaseName));
    }

    // Newest first, in pages of 50, over the stored range; the filters narrow the list.
    void listsPagesAndFilters()
    {
        m_page->LoadReports();
        auto *from = child<QDateEdit>(m_page.get(), "dateEdit_from");
        auto *to = child<QDateEdit>(m_page.get(), "dateEdit_to");
        // On the first load the range runs from the day of the oldest record to today, so nothing
        // stored is left out: 5 + 70 + 1 + 1 = 77 processes.
        QCOMPARE(from->date(), QDate(2023, 12, 20));
        QCOMPARE(to->date(), QDate::currentDate());
        QCOMPARE(m_page->totalRows(), qint64(77));
        QCOMPARE(m_page->rows().size(), Report::kPageRows);
        QCOMPARE(m_page->rows().first().m_processId, m_main);
        QCOMPARE(m_page->rows().at(1).m_processId, m_big);
        auto *table = child<QTableWidget>(m_page.get(), "tableView");
        QCOMPARE(table->item(0, Report::ColumnType)->text(), QStringLiteral("Erase Files & Folders"));
        QCOMPARE(table->item(0, Report::ColumnItems)->text(), QStringLiteral("1 / 3"));
        QCOMPARE(table->item(0, Report::ColumnStarted)->text(), QStringLiteral("2024-03-05 10:11"));
        QVERIFY(!table->isColumnHidden(Report::ColumnUpload));   // uploads of processes the cloud lacks
        // Every column within reach beside the vertical scroll bar of a full page: the table
        // does not scroll sideways.
        const int room = table->maximumViewportSize().width() - table->verticalScrollBar()->sizeHint().width();
        QVERIFY2(table->columnViewportPosition(Report::ColumnUpload) + table->columnWidth(Report::ColumnUpload) <= room,
                 qPrintable(QString::number(room)));
        QVERIFY(action(0, Report::ColumnPdf) && action(0, Report::ColumnXml) && action(0, Report::ColumnPreview));

        // Every process once over the pages, and back.
        QStringList seen = ids(*m_page);
        auto *next = child<QPushButton>(m_page.get(), "pushButton_next");
        auto *previous = child<QPushButton>(m_page.get(), "pushButton_previous");
        QVERIFY(next->isEnabled() && !previous->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(m_page->pageIndex(), 1);
        QCOMPARE(m_page->rows().size(), 27);
        QVERIFY(!next->isEnabled() && previous->isEnabled());
        QCOMPARE(child<QLabel>(m_page.get(), "label_pageInfo")->text(), QStringLiteral("51-77 of 77"));
        // The two pages hold 50 and 27 rows. 77 different ids among these 77 rows mean that no
        // process appears twice and none is lost at the page boundary.
        seen += ids(*m_page);
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), 77);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(m_page->rows().first().m_processId, m_main);

        // An empty `first` means the first row is not checked. Index 1 is stored code 0, the five
        // traces runs; index 3 is code 2, which finds m_main and m_big; index 5 is code 4, of
        // which none is stored yet, so the last case leaves the list empty for the checks after
        // the loop.
        struct Case {
            QDate from, to;
            int type;             // combo index: 0 all, 1 + stored code
            qint64 total;
            QString first;
        } cases[] = {
            {QDate(2024, 3, 5), QDate(2024, 3, 5), 0, 1, m_main},
            {QDate(2024, 2, 1), QDate(2024, 2, 29), 0, 70, {}},
            {QDate(2023, 1, 1), QDate(2030, 1, 1), 1, 5, {}},
            {QDate(2024, 2, 1), QDate(2024, 3, 31), 3, 2, m_main},
            {QDate(2024, 2, 1), QDate(2024, 3, 31), 5, 0, {}},
        };
        auto *type = child<QComboBox>(m_page.get(), "comboBox_type");
        // The checks follow the setters with no wait, so a change of date or type has to reload
        // the list before the setter returns.
        for (const Case &c : cases) {
            from->setDate(c.from);
            to->setDate(c.to);
            type->setCurrentIndex(c.type);
            QCOMPARE(m_page->totalRows(), c.total);
            QCOMPARE(m_page->rows().size(), qMin<qint64>(c.total, Report::kPageRows));
            if (!c.first.isEmpty())
                QCOMPARE(m_page->rows().first().m_processId, c.first);
        }
        QVERIFY(child<QLabel>(m_page.get(), "label_empty")->isVisible());
        // The choice holds when the page is shown again.
        m_page->LoadReports();
        // A first load would put the oldest day, 2023-12-20, here. Finding February again shows
        // that LoadReports keeps a range the user has chosen.
        QCOMPARE(from->date(), QDate(2024, 2, 1));
        QCOMPARE(m_page->totalRows(), qint64(0));
        // Widens the list again for the slots that follow. The end date stays at 2024-03-31, which
        // still covers all 77 processes and keeps m_main and m_big on the first page, where later
        // slots click their buttons.
        from->setDate(QDate(2023, 1, 1));
        type->setCurrentIndex(0);
        QCOMPARE(m_page->totalRows(), qint64(77));
    }

    // PDF and XML from the row actions into the default folder, made on the first save.
    void savesPdfAndXmlFromTheRow()
    {
        // Holds only while no earlier slot has saved into the default folder; it shows that the
        // save itself makes the folder.
        QVERIFY(!QFileInfo::exists(m_machine.host(kReports)));
        MessageBoxAnswerer answer(0);
        // A null result means the dialog closed by itself after the report was saved. Answer 0
        // presses the first button of the box.
        QVERIFY(!save(m_main, Report::ColumnPdf, answer));
        QCOMPARE(answer.titles(), QStringList{"Report Saved"});
        const QString pdf = kReports + QStringLiteral("\\Erasure Report ") + m_main + QStringLiteral(".pdf");
        QVERIFY(QFileInfo::exists(m_machine.host(pdf)));
        const QString text = pdfText(m_machine.host(pdf));
        for (const QString &want : {m_main, QStringLiteral("報告書.docx"), QStringLiteral("Zoë O'Neil & <Ops>"),
                                    QStringLiteral("C:\\Locked\\in-use.db"), QStringLiteral("Access is denied.")})
            QVERIFY2(text.contains(want), qPrintable(want));

        QVERIFY(!save(m_main, Report::ColumnXml, answer));
        const QString xml = m_machine.host(kReports + QStringLiteral("\\Erasure Report ") + m_main + QStringLiteral(".xml"));
        QProcess lint;
        // Checks the file against the schema in the source tree, so a change to the XML writer has
        // to be matched there. If xmllint cannot be started, waitForFinished returns false and the
        // test fails.
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                               QStringLiteral(KVF_SOURCE_DIR "/resources/kestrova-report.xsd"), xml});
        QVERIFY(lint.waitForFinished(60000));
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
        QFile f(xml);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Searches the raw bytes, because an XML parser would turn the entities back into
        // characters and hide whether they were written escaped.
        QVERIFY(bytes.contains(QStringLiteral("Müller &amp; Söhne &lt;Q3&gt;").toUtf8()));
        QVERIFY(bytes.contains(QStringLiteral("山田 太郎").toUtf8()));
    }

    // An existing file: No keeps it and the dialog stays; Yes replaces it.
    void existingFileAskedFirst()
    {
        const QString host = m_machine.host(kReports + QStringLiteral("\\Erasure Report ") + m_main + QStringLiteral(".pdf"));
        // Overwrites the PDF saved by the slot before with a known text, so any change to the file
        // after the answer No can be seen.
        m_machine.writeFile(kReports + QStringLiteral("\\Erasure Report ") + m_main + QStringLiteral(".pdf"), "earlier");
        {
            // Answer 1 is No and 0 is Yes. The block ends this answerer's life before the next one
            // is made, so only one is there to answer at a time.
            MessageBoxAnswerer no(1);
            QPointer<ReportSaveDlg> dlg = save(m_main, Report::ColumnPdf, no);
            QVERIFY(dlg);
            QCOMPARE(no.titles(), QStringList{"Replace Report"});
            QVERIFY(no.texts().first().contains(QStringLiteral("exists already")));
            QCOMPARE(child<QLabel>(dlg, "label_status")->text(), QStringLiteral("Not saved: the file exists already."));
            QFile f(host);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("earlier"));
            dlg->close();
            QTRY_VERIFY(!dlg);
        }
        MessageBoxAnswerer yes(0);
        // Two boxes are expected, the question and then the confirmation. Waiting for one could
        // end after the question, before the new file is in place.
        QVERIFY(!save(m_main, Report::ColumnPdf, yes, {}, 2));
        QCOMPARE(yes.titles(), (QStringList{"Replace Report", "Report Saved"}));
        QFile f(host);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
    }

    // A folder that cannot be written: the reason is shown, nothing is left, the dialog stays.
    void unwritableFolderTellsWhy()
    {
        MessageBoxAnswerer answer(0);
        QPointer<ReportSaveDlg> dlg = save(m_main, Report::ColumnXml, answer, QStringLiteral("R:\\doc"));
        QVERIFY(dlg);
        QCOMPARE(answer.titles(), QStringList{"Report Not Saved"});
        QVERIFY2(answer.texts().first().contains(QStringLiteral("Access is denied")), qPrintable(answer.texts().first()));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/usr/share/doc/Erasure Report ") + m_main + QStringLiteral(".xml")));
        // A file name that Windows cannot hold is refused before anything is written.
        child<QLineEdit>(dlg, "lineEdit_fileName")->setText(QStringLiteral("a:b?.xml"));
        // Clicked directly and not through save(), which would wait for a message box: a bad file
        // name is refused at once in the status line, without a box and without starting a write.
        QTest::mouseClick(child<QPushButton>(dlg, "pushButton_save"), Qt::LeftButton);
        QVERIFY(!dlg->isWriting());
        QVERIFY(child<QLabel>(dlg, "label_status")->text().contains(QStringLiteral("without")));
        dlg->close();
        QTRY_VERIFY(!dlg);
    }

    // Cancel while a report is written stops it: the dialog goes and nothing is left.
    void cancelStopsTheWrite()
    {
        const QString folder = QStringLiteral("C:\\Users\\alice\\Documents\\Stopped");
        // Made in advance and empty, so anything found in it at the end was left by the cancelled
        // write. Hidden files are listed as well, to catch a temporary file.
        m_machine.makeDir(folder);
        QTest::mouseClick(action(rowOf(m_big), Report::ColumnPdf), Qt::LeftButton);
        QPointer<ReportSaveDlg> dlg = shown<ReportSaveDlg>();
        QVERIFY(dlg);
        child<QLineEdit>(dlg, "lineEdit_folder")->setText(folder);
        MessageBoxAnswerer answer(0);
        QTest::mouseClick(child<QPushButton>(dlg, "pushButton_save"), Qt::LeftButton);
        // True right after the click, so the click must return while the report is still being
        // written; otherwise Cancel could not be pressed during the write. This is also why
        // save(), which waits for the end, is not used here.
        QVERIFY(dlg->isWriting());
        QTest::mouseClick(child<QPushButton>(dlg, "pushButton_cancel"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg, 30000);
        QCOMPARE(answer.count(), 0);
        QCOMPARE(QDir(m_machine.host(folder)).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The preview shows the report's values escaped, and at most a limited number of items.
    void previewShowsTheSameValues()
    {
        QTest::mouseClick(action(rowOf(m_main), Report::ColumnPreview), Qt::LeftButton);
        QPointer<ReportPreviewDlg> preview = shown<ReportPreviewDlg>();
        QVERIFY(preview);
        const QString html = preview->html();
        QVERIFY(html.contains(QStringLiteral("Müller &amp; Söhne &lt;Q3&gt;")));
        // An apostrophe may stand as it is or as an entity, since both are correct in HTML text;
        // the ampersand and the angle brackets must be escaped.
        QVERIFY(html.contains(QStringLiteral("Zoë O'Neil &amp; &lt;Ops&gt;")) || html.contains(QStringLiteral("Zoë O&#x27;Neil &amp; &lt;Ops&gt;")));
        // The plain text has the entities turned back into characters, so it is compared with the
        // unescaped values, while the HTML above is searched for the escaped ones.
        const QString shownText = child<QTextBrowser>(preview, "textBrowser_report")->toPlainText();
        for (const QString &want : {m_main, kOddPath, QStringLiteral("山田 太郎"), QStringLiteral("Müller & Söhne GmbH <Datenschutz>"),
                                    QStringLiteral("Access is denied.")})
            QVERIFY2(shownText.contains(want), qPrintable(want));
        // Save from the preview opens the save dialog for the same process.
        QTest::mouseClick(child<QPushButton>(preview, "pushButton_saveXml"), Qt::LeftButton);
        // Searched below the preview, which shows that the save dialog belongs to it. The .xml
        // ending of the proposed name shows that the button's format was passed on. Nothing is
        // written here.
        QPointer<ReportSaveDlg> dlg = preview->findChild<ReportSaveDlg *>();
        QVERIFY(dlg);
        QCOMPARE(child<QLineEdit>(dlg, "lineEdit_fileName")->text(), QStringLiteral("Erasure Report %1.xml").arg(m_main));
        dlg->close();
        preview->close();
        QTRY_VERIFY(!preview);

        QTest::mouseClick(action(rowOf(m_big), Report::ColumnPreview), Qt::LeftButton);
        preview = shown<ReportPreviewDlg>();
        QVERIFY(preview);
        const QString big = preview->html();
        // The limit is 500 items, f0000 to f0499, so f0500 is the first one left out and 520 - 500
        // = 20 are announced as remaining.
        QVERIFY(big.contains(QStringLiteral("C:\\Big\\f0499.bin")) && !big.contains(QStringLiteral("C:\\Big\\f0500.bin")));
        QVERIFY(big.contains(QStringLiteral("20 more items are in the saved report.")));
        preview->close();
        QTRY_VERIFY(!preview);
    }

    // The report settings are stored and read back; the logo is chosen with the chooser; a
    // picture that cannot be read is named to the user.
    void reportSettingsRoundTrip()
    {
        auto *stack = child<QStackedWidget>(m_page.get(), "stackedWidget");
        QTest::mouseClick(child<QPushButton>(m_page.get(), "pushButton_ReportSettings"), Qt::LeftButton);
        ReportSetting *settings = m_page->settingsPage();
        QCOMPARE(stack->currentWidget(), settings);
        QCOMPARE(child<QLineEdit>(settings, "lineEdit_erasurePersonName")->text(), m_service->storedSettings().m_erasurePersonName);

        const QString pictures = QStringLiteral("C:\\Users\\alice\\Pictures");
        m_machine.makeDir(pictures);
        QImage logo(120, 40, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(m_machine.host(pictures + QStringLiteral("\\logo.png"))));
        m_machine.writeFile(pictures + QStringLiteral("\\notes.txt"), "not a picture");
        {
            // Made before the click so that it is there when the chooser opens. Its result is read
            // right after the click, so the click returns only once the choice has been made.
            ChooserDriver pick(m_machine.host(pictures), {QStringLiteral("logo.png")});
            QTest::mouseClick(child<QPushButton>(settings, "pushButton_reportTopLogoPath"), Qt::LeftButton);
            QVERIFY2(pick.done(), qPrintable(pick.problem()));
        }
        QCOMPARE(child<QLineEdit>(settings, "lineEdit_reportTopLogoPath")->text(), pictures + QStringLiteral("\\logo.png"));

        // The technician's signature points to a text file on purpose, to bring up the message
        // about an unreadable picture. The logo chosen above is a real PNG and must not be named
        // in it.
        const struct {
            const char *edit;
            QString value;
        } values[] = {
            {"lineEdit_erasurePersonName", QStringLiteral("Ana & <Bo>")},
            {"lineEdit_erasurePersonDepartment", QStringLiteral("IT-Sicherheit")},
            {"lineEdit_validatorPersonName", QStringLiteral("鈴木 一郎")},
            {"lineEdit_validatorPersonDepartment", QStringLiteral("監査部")},
            {"lineEdit_reportHeader", QStringLiteral("Acme \"Data\" Ltd")},
            {"lineEdit_technicianSignaturePath", pictures + QStringLiteral("\\notes.txt")},
            {"lineEdit_validatorSignaturePath", QString()},
            {"lineEdit_reportWatermarkPath", QString()},
        };
        for (const auto &v : values)
            child<QLineEdit>(settings, v.edit)->setText(v.value);
        MessageBoxAnswerer answer(0);
        QTest::mouseClick(child<QPushButton>(settings, "pushButton_save"), Qt::LeftButton);
        QCOMPARE(answer.titles(), QStringList{"Report Settings"});
        QVERIFY(answer.texts().first().contains(QStringLiteral("notes.txt")));
        QVERIFY(!answer.texts().first().contains(QStringLiteral("logo.png")));
        // Index 0 is the list. The page returns to it although one picture could not be read, and
        // the path of that picture is stored all the same, as the comparison of
        // m_technicianSignaturePath shows.
        QCOMPARE(stack->currentIndex(), 0);

        // Read back from the settings store.
        m_service->storedSettings().m_erasurePersonName.clear();
        m_service->storedSettings().m_reportTopLogoPath.clear();
        m_service->storedSettings().m_validatorPersonName.clear();
        m_service->LoadSettings();
        QCOMPARE(m_service->storedSettings().m_erasurePersonName, QStringLiteral("Ana & <Bo>"));
        QCOMPARE(m_service->storedSettings().m_erasurePersonDepartment, QStringLiteral("IT-Sicherheit"));
        QCOMPARE(m_service->storedSettings().m_validatorPersonName, QStringLiteral("鈴木 一郎"));
        QCOMPARE(m_service->storedSettings().m_validatorPersonDepartment, QStringLiteral("監査部"));
        QCOMPARE(m_service->storedSettings().m_reportHeader, QStringLiteral("Acme \"Data\" Ltd"));
        QCOMPARE(m_service->storedSettings().m_reportTopLogoPath, pictures + QStringLiteral("\\logo.png"));
        QCOMPARE(m_service->storedSettings().m_technicianSignaturePath, pictures + QStringLiteral("\\notes.txt"));

        // Back forgets edits.
        QTest::mouseClick(child<QPushButton>(m_page.get(), "pushButton_ReportSettings"), Qt::LeftButton);
        child<QLineEdit>(settings, "lineEdit_reportHeader")->setText(QStringLiteral("changed"));
        QTest::mouseClick(child<QPushButton>(settings, "pushButton_back"), Qt::LeftButton);
        QCOMPARE(m_service->storedSettings().m_reportHeader, QStringLiteral("Acme \"Data\" Ltd"));
        // The field is checked as well as the stored value: Back has to put the old text into it
        // again, or the dropped edit would still stand there and go in with the next save.
        QCOMPARE(child<QLineEdit>(settings, "lineEdit_reportHeader")->text(), QStringLiteral("Acme \"Data\" Ltd"));
    }

    // Records that cannot be read: the page says so in its own place, no box opens.
    void unreadableRecordsToldOnThePage()
    {
        // Renaming the table makes the page's query fail while the connection itself stays up.
        // Later slots need the table under its own name, so it is renamed back before this one
        // ends.
        QVERIFY(m_raw->exec(QStringLiteral("RENAME TABLE ProcessInfo TO ProcessInfoAway")));
        MessageBoxAnswerer answer(0);
        m_page->LoadReports();
        // A modal box would have been answered inside the call; one shown without waiting for
        // it, or posted to come later, is on the screen once the posted events have run.
        QCoreApplication::processEvents();
        QCOMPARE(answer.count(), 0);
        const QWidgetList shown = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(shown.begin(), shown.end(),
                             [](QWidget *w) { return qobject_cast<MassageBoxDlg *>(w) && w->isVisible(); }));
        // The failed read must not reach the message sink either; the page's own line is the one
        // place that reports it.
        QCOMPARE(m_messages.count(), 0);
        QVERIFY(m_page->rows().isEmpty());
        auto *line = child<QLabel>(m_page.get(), "label_empty");
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().contains(QStringLiteral("cannot be read")) && line->text().contains(QStringLiteral("ProcessInfo")),
                 qPrintable(line->text()));
        QVERIFY(m_raw->exec(QStringLiteral("RENAME TABLE ProcessInfoAway TO ProcessInfo")));
        m_page->LoadReports();
        QCOMPARE(m_page->totalRows(), qint64(77));
        QVERIFY(!line->isVisible());
    }

    // In every language and theme, over a day of each erase type (stopped, running, a cloud id,
    // a process of 10001 items): no text or heading of the list is cut, and the buttons, Upload
    // last, are whole beside the vertical scroll bar.
    void listTextsWholeInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("theme");
        // The order is that of the indexes given to installTranslations, and index 0 must stay
        // English, because the test expects the status "Completed" for it alone. Seven languages
        // in two themes make 14 runs.
        const char *const names[] = {"en", "ja", "fr", "de", "es", "it", "du"};
        for (int language = 0; language < 7; ++language)
            for (int theme = 0; theme < 2; ++theme)
                QTest::addRow("%s-%s", names[language], theme ? "dark" : "light") << language << theme;
    }
    void listTextsWholeInEveryLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, theme);
        const QString day = QStringLiteral("2025-06-02 %1:00:00");
        if (!m_wholeTextsDay) {
            // The rows are stored an hour apart from 08:00, and the list is newest first, so the
            // last entry becomes row 0 and 104711 row 1. An empty status skips UpdateProcessInfo,
            // which leaves that process running with "0 / 0" items.
            struct Row {
                QString id;          // empty: the next local id
                int type;
                int items;
                const char *status;
            } rows[] = {
                {{}, 0, 212, "Completed"}, {{}, 1, 1, "Completed"},  {QStringLiteral("Local10001"), 2, 10001, "Completed"},
                {{}, 2, 3, "Aborted"},     {{}, 3, 1, "Completed"},  {{}, 4, 48, "Completed"},
                {QStringLiteral("104711"), 2, 3, "Completed"},        {{}, 2, 0, ""},
            };
            int hour = 8;
            for (const Row &r : rows) {
                const QString id = newProcess(r.type, day.arg(hour++));
                QVERIFY(!id.isEmpty());
                if (*r.status)
                    QVERIFY(m_db->UpdateProcessInfo(id, r.items, r.items, 0, kEnd, QString::fromLatin1(r.status), 0));
                // Comes last because newProcess and UpdateProcessInfo work with the generated id.
                // Only the ProcessInfo record gets the new id, which is enough for the list this
                // test looks at.
                if (!r.id.isEmpty())
                    QVERIFY(m_raw->exec(QStringLiteral("UPDATE ProcessInfo SET ProcessID = '%1', SendData = '1' WHERE ProcessID = '%2'").arg(r.id, id)));
            }
            QVERIFY(installCatalogues(m_machine, QStringLiteral(KVF_CATALOGUE_DIR)));
            m_wholeTextsDay = true;
        }
        // Language and theme are set before the page is built, and each run builds its own page
        // instead of using m_page, so its texts and column widths are made under these settings.
        SplashScreenDlg::installTranslations(language);
        m_service->storedSettings().m_theme = theme;
        Report page;
        page.resize(690, 541);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Both dates on the one day leave just its 8 processes, none of the 77 stored in
        // initTestCase.
        child<QDateEdit>(&page, "dateEdit_from")->setDate(QDate(2025, 6, 2));
        child<QDateEdit>(&page, "dateEdit_to")->setDate(QDate(2025, 6, 2));
        QCOMPARE(page.rows().size(), 8);
        auto *table = child<QTableWidget>(&page, "tableView");
        QCOMPARE(table->item(0, Report::ColumnItems)->text(), QStringLiteral("0 / 0"));
        QVERIFY(table->cellWidget(0, Report::ColumnUpload));
        QCOMPARE(table->item(1, Report::ColumnId)->text(), QStringLiteral("104711"));
        QVERIFY(!table->cellWidget(1, Report::ColumnUpload));   // the cloud has it
        const QStringList cut = cutCells(table);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        // The width inside the frame, less the vertical scroll bar. The Upload column has to end
        // exactly there, which is stricter than the list test, where it may also end earlier.
        const int room = table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
        QCOMPARE(table->columnViewportPosition(Report::ColumnUpload) + table->columnWidth(Report::ColumnUpload), room);
        // In the language: the catalogues are in place.
        QCOMPARE(table->item(1, Report::ColumnStatus)->text() == QLatin1String("Completed"), language == 0);
        SplashScreenDlg::installTranslations(0);
        m_service->storedSettings().m_theme = 0;
    }
};

QTEST_MAIN(TestReportPage)
#include "tst_reportpage.moc"
