// The Erase Files & Folders page over a tree on a fake machine: the figures of each row (hidden
// and system files, nested folders, a link), sizes, duplicates, row numbers after a reset, ticks,
// the hand-over of exactly the ticked rows (and that a row's figures are what is handed over),
// the two "No File or Folder" messages, a protected path refused between two chosen ones,
// protected content left out of a chosen folder, drops and Search & Erase, and the page while
// it counts a folder.
#include "ChooserDriver.h"
#include "FakeMachine.h"

#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "pages/EraseFileFolderDlg.h"
#include "pages/Search_erase.h"
#include "platform/FileSystem.h"
#include "records/DatabaseManager.h"
#include "ui/MassageBoxDlg.h"
#include "ui_EraseFileFolderDlg.h"
#include "ui_Search_erase.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QSignalSpy>
#include <QVariantList>
#include <QTest>

#include <memory>

namespace fs = platform::fs;

namespace {

// Answers every message box with its first button; keeps each box's text and the number of
// table rows there were when it opened.
class Boxes {
public:
    explicit Boxes(const QTableWidget *table = nullptr) : m_table(table)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<MassageBoxDlg *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            texts << box->text();
            rowsAt << (m_table ? m_table->rowCount() : -1);
            QTimer::singleShot(0, box->buttons().first(), &QPushButton::click);
        });
        m_timer.start();
    }
    QStringList texts;
    QList<int> rowsAt;
    // The bold headline of each box.
    QStringList headlines() const
    {
        QStringList out;
        for (const QString &t : texts) {
            const qsizetype a = t.indexOf(u'>') + 1, b = t.indexOf(QStringLiteral("</span>"));
            out << (b > a ? t.mid(a, b - a) : t);
        }
        return out;
    }

private:
    const QTableWidget *m_table;
    QTimer m_timer;
};

struct Row {
    QString number, name, folders, files, size;
    bool ticked;
};

} // namespace

class TestEraseFileFolderDlg : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    std::unique_ptr<EraseFileFolderDlg> m_page;

    QTableWidget *table() { return m_page->form()->tableWidget_FilesFolders; }
    Row row(int r)
    {
        QTableWidget *t = table();
        return {t->item(r, 0)->text(), t->item(r, 1)->text(), t->item(r, 2)->text(), t->item(r, 3)->text(),
                t->item(r, 4)->text(), t->item(r, 0)->data(Qt::UserRole).toBool()};
    }
    QStringList names()
    {
        QStringList out;
        for (int r = 0; r < table()->rowCount(); ++r)
            out << table()->item(r, 1)->text();
        return out;
    }
    void clickCell(int r, int c)
    {
        const QRect cell = table()->visualItemRect(table()->item(r, c));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // Erase Now's part: empty lists, the page's origin, the page's hand-over.
    bool handOver()
    {
        m_service->ClearSelectionLists();
        m_service->ClearErasureList();
        m_service->erasureList().m_eraseOrigin = 6;
        return m_page->AddSelectedToEraseList();
    }
    // The file items handed over below a folder: their count and bytes.
    std::pair<int64_t, int64_t> itemsBelow(const QString &folder)
    {
        int64_t files = 0, bytes = 0;
        for (const ErasureItem *i = m_service->erasureList().m_eraseListHead; i; i = i->m_next)
            if (i->m_kind == ErasureItem::KindFile && i->m_path.startsWith(folder + u'\\')) {
                ++files;
                bytes += i->m_size;
            }
        return {files, bytes};
    }
    QUrl url(const QString &winPath) { return QUrl::fromLocalFile(m_machine.host(winPath)); }
    // A drop as a file manager sends it: a text/uri-list, and the same as plain text.
    bool drop(const QList<QUrl> &urls, const QString &text = {})
    {
        QMimeData data;
        QByteArray list;
        for (const QUrl &u : urls)
            list += u.toEncoded() + "\r\n";
        if (!urls.isEmpty())
            data.setData(QStringLiteral("text/uri-list"), list);
        data.setText(text.isEmpty() ? QString::fromUtf8(list) : text);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_page.get(), &enter);
        QDropEvent event(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_page.get(), &event);
        return enter.isAccepted() && event.isAccepted();
    }

private slots:
    void initTestCase()
    {
        m_machine.addDrive('D', "NTFS", "Data");
        // The profile list the protected-path rules read (made into the service's profiles).
        m_machine.seedRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\" +
                               m_machine.userSid() + "]\n\"ProfileImagePath\"=\"C:\\\\Users\\\\" + m_machine.userName() + "\"\n");
        m_machine.install();
        m_machine.makeDir("C:\\Users\\" + m_machine.userName());
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
        if (m_service->m_database)
            m_service->m_database->setMessageSink([](const DatabaseMessage &) {});
        FakeMachine &m = m_machine;
        m.writeFile("D:\\Tree\\a.txt", "abc");
        m.writeFile("D:\\Tree\\.hid", "hidden");
        m.writeFile("D:\\Tree\\Sub\\sys.dat", "syst.");
        m.writeFile("D:\\Tree\\Sub\\Deep\\c.txt", QByteArray(7, 'c'));
        m.writeFile("D:\\Outside\\big.txt", QByteArray(100, 'x'));
        QVERIFY(QFile::link(m.host("D:\\Outside\\big.txt"), m.host("D:\\Tree\\link")));
        QVERIFY(fs::setAttributes("D:\\Tree\\.hid", fs::kAttrHidden));
        QVERIFY(fs::setAttributes("D:\\Tree\\Sub\\sys.dat", fs::kAttrSystem | fs::kAttrHidden));
        m.writeFile("D:\\Single\\one.bin", QByteArray(1536, 'o'));
        m.writeFile("D:\\Single\\with blank.txt", "b");
        m.writeFile("D:\\Other\\z.txt", "zz");
        m.makeDir("D:\\Empty");
        const QString profile = "C:\\Users\\" + m.userName();
        m.writeFile(profile + "\\Docs\\x.txt", QByteArray(10, 'x'));
        m.writeFile(profile + "\\Docs\\report.txt", "r");
        m.writeFile(profile + "\\AppData\\Local\\y.txt", QByteArray(20, 'y'));
        m.writeFile(profile + "\\AppData\\Local\\report.txt", "r");
        for (const char *d : {"C:\\Alpha", "C:\\Zulu", "C:\\Program Files"})
            m.makeDir(QString::fromLatin1(d));
        // Search & Erase's tree.
        for (const char *f : {"annual_report.docx", "REPORT.TXT", "report\\inner.bin", "a.doc", "b.xls", "c.docx",
                              "Hid\\report_in_hidden.txt", "report_hidden.txt"})
            m.writeFile(QStringLiteral("D:\\Search\\") + QString::fromLatin1(f), "s");
        QVERIFY(fs::setAttributes("D:\\Search\\Hid", fs::kAttrHidden));
        QVERIFY(fs::setAttributes("D:\\Search\\report_hidden.txt", fs::kAttrHidden));
    }
    void init()
    {
        m_service->storedSettings().m_theme = 0;
        m_page = std::make_unique<EraseFileFolderDlg>();
        m_page->resize(738, 540);
        m_page->ResetAndShow();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void cleanup() { m_page.reset(); }

    // A file counts as one; a folder counts everything its erasure takes: hidden and system
    // files, nested folders, and a link as one entry of no size (never followed).
    void rowFigures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("file") << "D:\\Single\\one.bin" << QStringList{"0", "1", "1.50 KB"};
        QTest::newRow("folder") << "D:\\Tree" << QStringList{"2", "5", "21 bytes"};
        QTest::newRow("empty folder") << "D:\\Empty" << QStringList{"0", "0", "0 bytes"};
        QTest::newRow("link") << "D:\\Tree\\link" << QStringList{"0", "1", "0 bytes"};
    }
    void rowFigures()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, figures);
        QVERIFY(!table()->isVisible() && m_page->form()->groupBox_DragDrop->isVisible());
        m_page->AddItem(path);
        QCOMPARE(table()->rowCount(), 1);
        const Row r = row(0);
        QCOMPARE((QStringList{r.number, r.name, r.folders, r.files, r.size}), (QStringList{"1.", path} + figures));
        QVERIFY(r.ticked);
        QVERIFY(table()->isVisible() && !m_page->form()->groupBox_DragDrop->isVisible());
        QVERIFY(m_page->form()->pushButton_AddItems_2->isVisible());
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("0") << qint64(0) << "0 bytes" << "0 Byte";
        QTest::newRow("1023") << qint64(1023) << "1023 bytes" << "1023 Byte";
        QTest::newRow("1536") << qint64(1536) << "1.50 KB" << "1,50 KB";
        QTest::newRow("1 MiB") << qint64(1048576) << "1.00 MB" << "1,00 MB";
        QTest::newRow("5 TiB") << qint64(5) * (qint64(1) << 40) << "5.00 TB" << "5,00 TB";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QCOMPARE(EraseFileFolderDlg::SizeText(bytes, QLocale(QLocale::English)), english);
        QCOMPARE(EraseFileFolderDlg::SizeText(bytes, QLocale(QLocale::German)).replace(u'\u00a0', u' ').section(u' ', 0, 0),
                 german.section(u' ', 0, 0));
    }

    // The same path twice gives one row, another spelling a row of its own; each visit of the
    // page numbers from "1." again.
    void duplicatesAndNumbers()
    {
        for (const char *p : {"D:\\Tree", "D:\\Tree", "d:\\tree", "D:\\Single\\one.bin", "D:\\Single\\one.bin"})
            m_page->AddItem(QString::fromLatin1(p));
        QCOMPARE(names(), (QStringList{"D:\\Tree", "d:\\tree", "D:\\Single\\one.bin"}));
        QCOMPARE((QStringList{row(0).number, row(1).number, row(2).number}), (QStringList{"1.", "2.", "3."}));
        m_page->ResetAndShow();
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(!table()->isVisible() && m_page->form()->groupBox_DragDrop->isVisible());
        QVERIFY(!m_page->form()->pushButton_AddItems_2->isVisible());
        m_page->AddItem("D:\\Tree");
        QCOMPARE(row(0).number, QString("1."));
    }

    // Only the first column ticks; two clicks restore the tick; the icon follows the flag.
    void tickToggling()
    {
        m_page->AddItem("D:\\Tree");
        m_page->AddItem("D:\\Single\\one.bin");
        const QImage ticked = table()->item(0, 0)->icon().pixmap(16, 16).toImage();
        clickCell(0, 0);
        QVERIFY(!row(0).ticked && row(1).ticked);
        QVERIFY(table()->item(0, 0)->icon().pixmap(16, 16).toImage() != ticked);
        for (int c = 1; c < 5; ++c)
            clickCell(0, c);
        QVERIFY(!row(0).ticked);
        clickCell(0, 0);
        QVERIFY(row(0).ticked);
        QCOMPARE(table()->item(0, 0)->icon().pixmap(16, 16).toImage(), ticked);
    }

    // Exactly the ticked rows reach the service, in table order; a folder row's figures are the
    // file items handed over for it.
    void handOverTickedRows()
    {
        for (const char *p : {"D:\\Single\\one.bin", "D:\\Tree", "D:\\Other\\z.txt"})
            m_page->AddItem(QString::fromLatin1(p));
        clickCell(1, 0);
        Boxes boxes;
        QVERIFY(handOver());
        QCOMPARE(m_service->erasureList().m_selectedPaths, (QStringList{"D:\\Single\\one.bin", "D:\\Other\\z.txt"}));

        clickCell(1, 0);
        clickCell(0, 0);
        clickCell(2, 0);
        QVERIFY(handOver());
        QCOMPARE(itemsBelow("D:\\Tree"), std::make_pair(int64_t(row(1).files.toLongLong()), int64_t(21)));
        QCOMPARE(m_service->erasureList().m_totalItemBytes, int64_t(21));
        QCOMPARE(m_service->erasureList().m_eraseListTail->m_path, QString("D:\\Tree"));
        QVERIFY(boxes.texts.isEmpty());
    }

    // Nothing to hand over: the page says why and hands nothing over.
    void noFileOrFolder()
    {
        Boxes boxes;
        QVERIFY(!handOver());
        m_page->AddItem("D:\\Tree");
        clickCell(0, 0);
        QVERIFY(!handOver());
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.headlines(), (QStringList{"No File or Folder", "No File or Folder"}));
        QVERIFY(boxes.texts[0].endsWith("Add the files and folders that are to be erased."));
        QVERIFY(boxes.texts[1].endsWith("Select the files and folders that are to be erased."));
        QVERIFY(m_service->erasureList().m_selectedPaths.isEmpty() && !m_service->erasureList().m_eraseListHead);
    }

    // Three folders chosen, the middle one protected: the refusal comes between the two rows.
    void protectedChoiceRefused()
    {
        Boxes boxes(table());
        ChooserDriver pick(m_machine.host("C:\\"), {"Alpha", "Program Files", "Zulu"}, true);
        QTest::mouseClick(m_page->form()->groupBox_DragDrop, Qt::LeftButton);
        QVERIFY2(pick.done(), qPrintable(pick.problem()));
        QCOMPARE(names(), (QStringList{"C:\\Alpha", "C:\\Zulu"}));
        QCOMPARE(boxes.headlines(), QStringList{"Invalid Selection"});
        QCOMPARE(boxes.rowsAt, QList<int>{1});
    }

    // A profile folder holds AppData: it is left out of the row and of the hand-over alike, and
    // the row says so.
    void protectedContentLeftOut()
    {
        const QString profile = "C:\\Users\\" + m_machine.userName();
        m_page->AddItem(profile);
        QVERIFY(!table()->item(0, 1)->icon().isNull());
        QVERIFY(table()->item(0, 1)->toolTip().contains("left out"));
        QVERIFY(m_page->form()->label_FileFolder3->isVisible());
        QVERIFY(handOver());
        QVERIFY(m_service->erasureList().m_selectedPaths.contains(profile + "\\Docs\\x.txt"));
        for (const QString &p : std::as_const(m_service->erasureList().m_selectedPaths))
            QVERIFY2(!p.contains("\\AppData"), qPrintable(p));
        const auto [files, bytes] = itemsBelow(profile);
        QCOMPARE(files, int64_t(row(0).files.toLongLong()));
        QCOMPARE(EraseFileFolderDlg::SizeText(bytes, m_page->locale()), row(0).size);

        m_page->ResetAndShow();
        m_page->AddItem("D:\\Tree");
        QVERIFY(table()->item(0, 1)->icon().isNull());
        QVERIFY(!m_page->form()->label_FileFolder3->isVisible());
    }

    // Drops take the local files of the drop's URL list, each as a chosen path.
    void drops_data()
    {
        QTest::addColumn<QStringList>("dropped");   // Windows paths, or "text:" for a plain-text drop
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("headlines");
        QTest::newRow("folder and file") << QStringList{"D:\\Tree", "D:\\Single\\one.bin"}
                                         << QStringList{"D:\\Tree", "D:\\Single\\one.bin"} << QStringList();
        QTest::newRow("plain text") << QStringList{"text:D:\\Tree"} << QStringList() << QStringList();
        QTest::newRow("user key") << QStringList{"text:S-1-5-21-1\\Software"} << QStringList() << QStringList();
        QTest::newRow("protected middle") << QStringList{"D:\\Single\\one.bin", "C:\\Program Files", "D:\\Tree"}
                                          << QStringList{"D:\\Single\\one.bin", "D:\\Tree"} << QStringList{"Invalid Selection"};
        QTest::newRow("missing") << QStringList{"D:\\Nowhere.txt", "D:\\Tree"} << QStringList{"D:\\Tree"}
                                 << QStringList{"File or Folder Not Found"};
        QTest::newRow("duplicate") << QStringList{"D:\\Tree", "D:\\Tree"} << QStringList{"D:\\Tree"} << QStringList();
        QTest::newRow("blank in the name") << QStringList{"D:\\Single\\with blank.txt"}
                                           << QStringList{"D:\\Single\\with blank.txt"} << QStringList();
        QTest::newRow("host system folder") << QStringList{"host:/usr/share"} << QStringList() << QStringList{"Invalid Selection"};
    }
    void drops()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, headlines);
        Boxes boxes;
        QList<QUrl> urls;
        QString text;
        for (const QString &d : std::as_const(dropped)) {
            if (d.startsWith("text:"))
                text = d.mid(5).replace("D:\\Tree", m_machine.host("D:\\Tree"));
            else if (d.startsWith("host:"))
                urls << QUrl::fromLocalFile(d.mid(5));
            else
                urls << url(d);
        }
        const bool accepted = drop(urls, text);
        QCOMPARE(accepted, !urls.isEmpty());
        QCOMPARE(names(), rows);
        QTRY_COMPARE(boxes.headlines(), headlines);
    }

    // The host's system folders by exact case and textual prefix.
    void hostSystemFolders()
    {
        for (const char *p : {"/usr/share/x", "/usrdata/x", "/etc/hosts", "/private/var/db/x"})
            QVERIFY2(EraseFileFolderDlg::IsProtectedSystemPath(QString::fromLatin1(p)), p);
        for (const char *p : {"/Users/x", "/system/x", "/home/alice/usr"})
            QVERIFY2(!EraseFileFolderDlg::IsProtectedSystemPath(QString::fromLatin1(p)), p);
    }

    // The dialog's checks, in their order, before anything is searched.
    void searchChecks_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << "" << "" << "No File Name";
        QTest::newRow("no location") << "report" << "" << "Select the location path to perform search.";
        QTest::newRow("three stars") << "a*b*c*" << "D:\\Search" << "Invalid search criteria.";
        QTest::newRow("third term") << "a;b;c*d*e*" << "D:\\Search" << "Invalid search criteria.";
        QTest::newRow("two stars") << "a*b*" << "D:\\Search" << "";
    }
    void searchChecks()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, location);
        QFETCH(QString, message);
        Search_erase dialog;
        QSignalSpy asked(&dialog, &Search_erase::ProcessFileFolderPathForSearchErase);
        dialog.show();
        dialog.form()->textEdit->setText(pattern);
        dialog.form()->lineEdit->setText(location);
        Boxes boxes;
        QTest::mouseClick(dialog.form()->ok_searchbtn, Qt::LeftButton);
        QCOMPARE(boxes.headlines(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(asked.size(), message.isEmpty() ? 1 : 0);
        QCOMPARE(dialog.isVisible(), !message.isEmpty());
        if (message.isEmpty())
            QCOMPARE(asked.first(), (QVariantList{location, pattern}));
    }

    // Names containing a term (without case) or matching a wildcard term, hidden entries neither
    // listed nor entered, folders never matched, empty terms matching nothing.
    void searchResults_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("contains") << "Report" << QStringList{"annual_report.docx", "REPORT.TXT"};
        QTest::newRow("two terms") << "doc;xls" << QStringList{"a.doc", "annual_report.docx", "c.docx", "b.xls"};
        QTest::newRow("empty term") << "x;" << QStringList{"annual_report.docx", "b.xls", "c.docx", "REPORT.TXT"};
        QTest::newRow("star") << "*.doc" << QStringList{"a.doc"};
        QTest::newRow("question mark") << "?.doc*" << QStringList{"a.doc", "c.docx"};
        QTest::newRow("nothing") << "zzz" << QStringList();
    }
    void searchResults()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, found);
        Boxes boxes;
        m_page->ProcessFileSearchErasePath("D:\\Search", pattern);
        QStringList rows;
        for (const QString &n : names())
            rows << n.section(u'\\', -1);
        QCOMPARE(rows, found);
        QTRY_COMPARE(boxes.headlines(), found.isEmpty() ? QStringList{"No Records Found"} : QStringList());
        // The same search again adds nothing and says nothing.
        m_page->ProcessFileSearchErasePath("D:\\Search", pattern);
        QCOMPARE(table()->rowCount(), found.size());
        // Every box of the search is modal inside the call: what it showed is known on return.
        QCOMPARE(boxes.texts.size(), found.isEmpty() ? 2 : 0);
    }

    // Matches face the erasure's rules: AppData content found below a profile is not queued.
    void searchProtectedMatches()
    {
        const QString profile = "C:\\Users\\" + m_machine.userName();
        Boxes boxes;
        m_page->ProcessFileSearchErasePath(profile, "report");
        QCOMPARE(names(), QStringList{profile + "\\Docs\\report.txt"});
        m_page->ProcessFileSearchErasePath(profile, "y.txt");
        QCOMPARE(table()->rowCount(), 1);
        QTRY_COMPARE(boxes.headlines(), QStringList{"Invalid Selection"});
        // No match at all: the protected folders left unentered are no refusal.
        boxes.texts.clear();
        m_page->ProcessFileSearchErasePath(profile, "matches-nothing");
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(boxes.headlines(), QStringList{"No Records Found"});
    }

    // Browse: a chosen file gives its folder, a cancelled chooser no location, a protected folder
    // the refusal and no location.
    void searchBrowse_data()
    {
        QTest::addColumn<QString>("hostFolder");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("headlines");
        QTest::newRow("file") << "D:\\Search" << QStringList{"a.doc"} << false << "D:\\Search" << QStringList();
        QTest::newRow("folder") << "D:\\" << QStringList{"Search"} << true << "D:\\Search" << QStringList();
        QTest::newRow("cancelled") << "D:\\Search" << QStringList() << false << "" << QStringList();
        QTest::newRow("protected") << "C:\\" << QStringList{"Program Files"} << true << "" << QStringList{"Invalid Selection"};
    }
    void searchBrowse()
    {
        QFETCH(QString, hostFolder);
        QFETCH(QStringList, names);
        QFETCH(bool, folders);
        QFETCH(QString, location);
        QFETCH(QStringList, headlines);
        Search_erase dialog;
        dialog.show();
        Boxes boxes;
        ChooserDriver pick(m_machine.host(hostFolder), names, folders);
        QTest::mouseClick(dialog.form()->Log_Browse_Btn, Qt::LeftButton);
        QVERIFY2(pick.done(), qPrintable(pick.problem()));
        QCOMPARE(dialog.form()->lineEdit->text(), location);
        QCOMPARE(boxes.headlines(), headlines);
        QVERIFY(dialog.form()->Log_Browse_Btn->isEnabled());
    }

    // Enter in the terms field neither searches nor closes; the page's button opens the dialog
    // with empty fields.
    void searchDialogKeys()
    {
        Search_erase *dialog = m_page->searchErase();
        dialog->form()->textEdit->setText("old");
        QTest::mouseClick(m_page->form()->pushButton_SearchErase, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->form()->textEdit->text().isEmpty() && dialog->form()->lineEdit->text().isEmpty());
        QSignalSpy asked(dialog, &Search_erase::ProcessFileFolderPathForSearchErase);
        dialog->form()->textEdit->setText("report");
        dialog->form()->lineEdit->setText("D:\\Search");
        QTest::keyClick(dialog->form()->textEdit, Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(asked.size(), 0);
        QVERIFY(dialog->isVisible());
        dialog->hide();
    }

    // While a folder is counted the page takes no other add, no drop and no hand-over, and the
    // path is marked already; a reset meanwhile drops the row being counted.
    void whileCounting()
    {
        Boxes boxes;
        QStringList seen;
        QObject::connect(m_page.get(), &EraseFileFolderDlg::busyChanged, m_page.get(), [&](bool busy) {
            if (!busy)
                return;
            const Ui::EraseFileFolderDlg *f = m_page->form();
            seen << QString("buttons %1 %2").arg(f->pushButton_AddItems_2->isEnabled()).arg(f->pushButton_SearchErase->isEnabled());
            m_page->AddItem("D:\\Tree");
            m_page->AddItem("D:\\Single\\one.bin");
            seen << QString("drop %1").arg(drop({url("D:\\Other\\z.txt")}));
            seen << QString("hand-over %1").arg(handOver());
        });
        m_page->AddItem("D:\\Tree");
        QCOMPARE(seen, (QStringList{"buttons 0 0", "drop 0", "hand-over 0"}));
        QCOMPARE(names(), QStringList{"D:\\Tree"});
        QVERIFY(m_page->form()->pushButton_AddItems_2->isEnabled() && !m_page->isBusy());
        // A refusal would have been a modal box inside the calls above.
        QVERIFY(boxes.texts.isEmpty());

        m_page->disconnect(m_page.get());
        m_page->ResetAndShow();
        QObject::connect(m_page.get(), &EraseFileFolderDlg::busyChanged, m_page.get(), [&](bool busy) {
            if (busy)
                m_page->ResetPage();
        });
        m_page->AddItem("D:\\Tree");
        QCOMPARE(table()->rowCount(), 0);
        QCOMPARE(m_service->m_nextRowNumber, 1);
    }
};

QTEST_MAIN(TestEraseFileFolderDlg)
#include "tst_erasefilefolderdlg.moc"
