// The file and folder chooser: the "Select Folder" switch, several folders chosen with Control,
// a plain click keeping one row, the size texts, the Windows theme it follows, its placement
// and the refusal message in the program's theme.
#include "ChooserDriver.h"
#include "FakeMachine.h"
#include "ModalAnswerer.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "platform/Settings.h"
#include "records/DatabaseManager.h"
#include "ui/FileFolderChooser.h"
#include "ui/LanguageLocale.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QTreeView>
#include <QTest>

#include <memory>

namespace {

// The registry key of the user's Windows theme choice. The tests write its value AppsUseLightTheme
// through platform::Settings, just where IsWindowsDarkTheme() has to find it.
const char *const kPersonalize = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// The list view is looked up by name because Qt's file dialog has a second QListView, the sidebar.
// The tree view is the detail view. Both have to behave alike, as the user can switch between
// them.
QList<QAbstractItemView *> views(QFileDialog *d)
{
    return {d->findChild<QListView *>(QStringLiteral("listView")), d->findChild<QTreeView *>()};
}

} // namespace

class TestFileFolderChooser : public QObject {
    Q_OBJECT
    FakeMachine m_machine;

    // An invalid QVariant removes the value, which is a state of its own: the "missing" row needs
    // it, and tests that set a theme pass {} at their end to restore it.
    void setWindowsTheme(const QVariant &appsUseLightTheme)
    {
        platform::Settings personalize(QString::fromLatin1(kPersonalize));
        if (appsUseLightTheme.isValid())
            personalize.setValue(QStringLiteral("AppsUseLightTheme"), appsUseLightTheme);
        else
            personalize.remove(QStringLiteral("AppsUseLightTheme"));
    }

private slots:
    void initTestCase()
    {
        m_machine.addDrive('D');
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        KestrovaFileEraser::getInstance()->m_database->setMessageSink([](const DatabaseMessage &) {});
        // Several tests pick these names from the folder, so a renamed entry has to be renamed
        // there too; the one file is needed to tell file mode from folder mode.
        for (const char *p : {"D:\\Pick\\One", "D:\\Pick\\Two", "D:\\Pick\\Three"})
            m_machine.makeDir(QString::fromLatin1(p));
        m_machine.writeFile("D:\\Pick\\file.txt", "x");
    }

    // Ticked: folders only, several at once; unticked again: existing files under "All files (*)".
    void folderSwitch()
    {
        // Build() hands over a plain pointer, and the unique_ptr takes ownership of the dialog,
        // its check box and its views.
        std::unique_ptr<QFileDialog> d(FileFolderChooser::Build("Setting", FileFolderChooser::Size::Fixed));
        QCheckBox *folders = FileFolderChooser::FolderCheckBox(d.get());
        QVERIFY(folders && !folders->isChecked());
        QCOMPARE(folders->text(), QStringLiteral("Select Folder"));
        QCOMPARE(d->fileMode(), QFileDialog::ExistingFiles);
        // The native dialog has no Qt child widgets, so the check box, the view settings and each
        // findChild() in these tests depend on this option.
        QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(d->nameFilters(), QStringList{"All files (*)"});
        QCOMPARE(d->labelText(QFileDialog::Accept), QStringLiteral("Add"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Select File or Folder"));
        QCOMPARE(d->size(), QSize(700, 450));
        QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));

        folders->setChecked(true);
        // Qt's Directory mode means a single folder, and setFileMode() sets the views to single
        // selection with it. The extended selection checked below therefore has to be set again
        // after each change of mode.
        QCOMPARE(d->fileMode(), QFileDialog::Directory);
        QVERIFY(d->testOption(QFileDialog::ShowDirsOnly));
        for (QAbstractItemView *v : views(d.get()))
            QCOMPARE(v->selectionMode(), QAbstractItemView::ExtendedSelection);

        folders->setChecked(false);
        QCOMPARE(d->fileMode(), QFileDialog::ExistingFiles);
        // Unticking has to undo the folder-only option as well as the mode, or the files would
        // stay out of the list.
        QVERIFY(!d->testOption(QFileDialog::ShowDirsOnly));
        QCOMPARE(d->nameFilters(), QStringList{"All files (*)"});
        for (QAbstractItemView *v : views(d.get()))
            QCOMPARE(v->selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    // Two folders chosen with Control held come back, in the program's form, with the folder mode.
    void twoFoldersWithControl()
    {
        // The driver must exist before Run(), which returns only when the chooser has closed;
        // done() and problem() then tell whether the driver got through its steps.
        ChooserDriver pick(m_machine.host("D:\\Pick"), {"One", "Two"}, true);
        const FileFolderChooser::Result r = FileFolderChooser::Run("Setting", FileFolderChooser::Size::Natural);
        QVERIFY2(pick.done(), qPrintable(pick.problem()));
        QVERIFY(r.folderMode);
        // Sorted first, since the order of the chosen paths isn't part of what is tested and the
        // list comparison would depend on it.
        QStringList paths = r.paths;
        paths.sort();
        QCOMPARE(paths, (QStringList{"D:\\Pick\\One", "D:\\Pick\\Two"}));

        // With no names to pick, the run ends without a choice, and the caller sees that as an
        // empty path list.
        ChooserDriver cancel(m_machine.host("D:\\Pick"), {});
        QVERIFY(FileFolderChooser::Run("Setting", FileFolderChooser::Size::Fixed).paths.isEmpty());
        QVERIFY(cancel.done());
    }

    // After a Control-click, a plain click (also with Shift) leaves only the clicked row.
    void plainClickKeepsOneRow()
    {
        std::unique_ptr<QFileDialog> d(FileFolderChooser::Build("Setting", FileFolderChooser::Size::Fixed));
        d->setDirectory(m_machine.host("D:\\Pick"));
        d->show();
        auto *list = d->findChild<QListView *>(QStringLiteral("listView"));
        // Searches the rows on each call instead of keeping an index, because the file model fills
        // while the dialog is open and its rows can move. It returns an invalid index if the name
        // isn't there yet, which the wait below uses.
        auto indexOf = [list](const QString &name) {
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                if (list->model()->index(row, 0, list->rootIndex()).data().toString() == name)
                    return list->model()->index(row, 0, list->rootIndex());
            return QModelIndex();
        };
        // QFileSystemModel reads the folder in the background, so right after show() the rows may
        // be missing; a click at that moment would hit nothing.
        QTRY_VERIFY(indexOf("Three").isValid() && indexOf("file.txt").isValid());
        // visualRect() gives viewport coordinates, so the click goes to the viewport and not to
        // the list view itself.
        auto clickOn = [list, &indexOf](const char *name, Qt::KeyboardModifiers modifiers) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(indexOf(name)).center());
        };
        auto selected = [list] { return list->selectionModel()->selectedRows().size(); };
        clickOn("One", Qt::NoModifier);
        clickOn("Two", Qt::ControlModifier);
        QCOMPARE(selected(), 2);
        clickOn("Three", Qt::NoModifier);
        QCOMPARE(selected(), 1);
        clickOn("One", Qt::ControlModifier);
        // An ordinary extended selection would take a range from the last clicked row with Shift.
        // Here the count has to fall from two rows to one.
        clickOn("file.txt", Qt::ShiftModifier);
        QCOMPARE(selected(), 1);
        // The count alone would also pass if the wrong row had stayed.
        QVERIFY(list->selectionModel()->isSelected(indexOf("file.txt")));
        d->hide();   // the toolkit's file dialog fails when it is deleted while it is shown
    }

    // A path typed into the file-name field is what is taken, even while the views still select
    // a row the typed path went through or one typed before: never that folder instead (in
    // folder mode it would be the parent of the folder typed).
    void typedPathOverAStaleSelection_data()
    {
        QTest::addColumn<bool>("folders");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("file under its selected folder") << false << "Pick" << "D:\\Pick\\file.txt"
                                                        << QStringList{"D:\\Pick\\file.txt"};
        QTest::newRow("folder beside the selected one") << true << "Pick\\One" << "D:\\Pick\\Two"
                                                        << QStringList{"D:\\Pick\\Two"};
        QTest::newRow("subfolder of the selected folder") << true << "Pick" << "D:\\Pick\\Three"
                                                          << QStringList{"D:\\Pick\\Three"};
        // A bare name is resolved against the folder on display, so "One" gives D:\Pick\One and
        // not a folder One below the selected One.
        QTest::newRow("the selection's own name") << true << "Pick\\One" << "One" << QStringList{"D:\\Pick\\One"};
    }
    void typedPathOverAStaleSelection()
    {
        QFETCH(bool, folders);
        QFETCH(QString, selected);
        QFETCH(QString, typed);
        QFETCH(QStringList, chosen);
        std::unique_ptr<QFileDialog> d(FileFolderChooser::Build("Setting", FileFolderChooser::Size::Fixed));
        FileFolderChooser::FolderCheckBox(d.get())->setChecked(folders);
        const QString shown = m_machine.host(selected.contains(u'\\') ? "D:\\Pick" : "D:\\");
        d->setDirectory(shown);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        auto *list = d->findChild<QListView *>(QStringLiteral("listView"));
        auto *model = d->findChild<QFileSystemModel *>();
        const QString stale = m_machine.host("D:\\" + selected);
        // Waits until the model knows the entry and has rows for the folder shown, because a
        // selection made earlier could be lost while the folder is still loading.
        QTRY_VERIFY_WITH_TIMEOUT(model->index(stale).isValid() && model->rowCount(model->index(shown)) > 0, 30000);
        auto *field = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // The field belongs to Qt's dialog, which works with host paths, so a full path is
        // translated first; a bare name goes in as typed.
        field->setText(typed.contains(u'\\') ? m_machine.host(typed) : typed);
        // Selected after the text is set, through the selection model and not by a click, so that
        // the typed text and the row are both there when Return is pressed.
        list->selectionModel()->select(model->index(stale), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), 30000);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(FileFolderChooser::TakeResult(d.get(), true).paths, chosen);
    }

    // The detail view's texts with the units rewritten, names included.
    void sizeTexts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("MiB") << "1.50 MiB" << "1.50 MB";
        QTest::newRow("KiB") << "12 KiB" << "12 KB";
        QTest::newRow("GiB") << "3.20 GiB" << "3.20 GB";
        QTest::newRow("TiB") << "1.00 TiB" << "1.00 TB";
        QTest::newRow("in a name") << "notes MiB KiB.txt" << "notes MB KB.txt";
        // The units are matched by exact letter case, so only the spelling that Qt itself writes
        // is changed.
        QTest::newRow("letter case kept") << "4 KIB 5 mib" << "4 KIB 5 mib";
        QTest::newRow("bytes") << "700 bytes" << "700 bytes";
    }
    void sizeTexts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, rewritten);
        std::unique_ptr<QFileDialog> d(FileFolderChooser::Build("Setting", FileFolderChooser::Size::Fixed));
        // The cast gives null if the detail view has some other delegate, so this also checks that
        // Build() installed the right one.
        auto *delegate = qobject_cast<SizeDelegate *>(d->findChild<QTreeView *>()->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(shown, QLocale::c()), rewritten);
    }

    // Sizes, dates and file types in the interface language, not the host's: German here.
    void detailsInTheInterfaceLanguage()
    {
        // 1536 bytes are 1.5 times 1024, which German writes as 1,50 KB: the decimal comma shows
        // the locale, the KB the rewritten unit.
        m_machine.writeFile("D:\\Pick\\sizes.txt", QByteArray(1536, 'x'));
        // Set before Build(), so that the dialog and its views are created under the German
        // locale.
        ui::applyLanguageLocale(3);
        std::unique_ptr<QFileDialog> d(FileFolderChooser::Build("Setting", FileFolderChooser::Size::Fixed));
        QTreeView *details = d->findChild<QTreeView *>();
        auto *model = qobject_cast<QFileSystemModel *>(details->model());
        QVERIFY(model);
        const QString host = m_machine.host("D:\\Pick\\sizes.txt");
        d->setDirectory(QFileInfo(host).absolutePath());
        QModelIndex name;
        // The model can know the name before it has read the file's details, so the wait also asks
        // for the size; otherwise the size text could be compared too early.
        QTRY_VERIFY_WITH_TIMEOUT((name = model->index(host)).isValid() && model->size(name) == 1536, 30000);
        const QLocale german(QLocale::German);
        QCOMPARE(details->locale().language(), QLocale::German);
        QCOMPARE(SizeDelegate::LocalText(name.siblingAtColumn(SizeDelegate::kSizeColumn), details->locale()),
                 QStringLiteral("1,50 KB"));
        QCOMPARE(SizeDelegate::LocalText(name.siblingAtColumn(SizeDelegate::kDateColumn), details->locale()),
                 german.toString(QFileInfo(host).lastModified(), QLocale::ShortFormat));
        // Column 2 of the file model is the type. This text comes from the model itself and not
        // from LocalText(), so it shows that the default locale reaches Qt's file type names too.
        QCOMPARE(model->data(name.siblingAtColumn(2)).toString(), QStringLiteral("Einfaches Textdokument"));
        // A folder has no size; other columns and models keep the view's own text.
        QVERIFY(SizeDelegate::LocalText(model->index(QFileInfo(host).absolutePath()).siblingAtColumn(1), german).isEmpty());
        // A null string says that LocalText() has no text of its own for this column, here the
        // name. A caller has to tell this from an empty text, which would blank the cell.
        QVERIFY(SizeDelegate::LocalText(name, german).isNull());
        // The default locale holds for the whole process, so it is set back to English for the
        // tests that follow.
        ui::applyLanguageLocale(0);
        QCOMPARE(QLocale().language(), QLocale::English);
        d->hide();
    }

    // The chooser follows the Windows application theme; its refusal the program's.
    void windowsTheme_data()
    {
        QTest::addColumn<QVariant>("appsUseLightTheme");
        QTest::addColumn<bool>("dark");
        // Only a stored number 0 means dark. A missing value, any other number in the table and a
        // text all count as light, so text must not be converted to 0 and taken for dark.
        QTest::newRow("missing") << QVariant() << false;
        QTest::newRow("0") << QVariant(0) << true;
        QTest::newRow("1") << QVariant(1) << false;
        QTest::newRow("2") << QVariant(2) << false;
        QTest::newRow("text") << QVariant(QStringLiteral("dark")) << false;
    }
    void windowsTheme()
    {
        QFETCH(QVariant, appsUseLightTheme);
        QFETCH(bool, dark);
        setWindowsTheme(appsUseLightTheme);
        QCOMPARE(IsWindowsDarkTheme(), dark);
        std::unique_ptr<QFileDialog> d(FileFolderChooser::Build("Setting", FileFolderChooser::Size::Fixed));
        QCOMPARE(d->styleSheet(), theme::styleSheet("FileFolderChooser", dark));

        // The program's theme stays light in each row, so in the row "0" Windows is dark and the
        // program light. The light colour expected in the message then shows that it follows the
        // program and not Windows.
        KestrovaFileEraser::getInstance()->storedSettings().m_theme = 0;   // the program light
        // Created before the message is shown, because the message is modal and blocks until it is
        // answered.
        MessageBoxAnswerer answer;
        ShowInvalidSelectionMessage();
        QCOMPARE(answer.titles(), QStringList{"Search Files"});
        QVERIFY(answer.texts().value(0).contains("color:#175C9F"));
        setWindowsTheme({});
    }

    // A long translation of the accept button: the file-name field gives way (at most 477 wide)
    // instead of running under the button, in both looks.
    void fileNameFieldBesideItsButton_data()
    {
        QTest::addColumn<QVariant>("appsUseLightTheme");
        QTest::newRow("light") << QVariant(1);
        QTest::newRow("dark") << QVariant(0);
    }
    void fileNameFieldBesideItsButton()
    {
        QFETCH(QVariant, appsUseLightTheme);
        setWindowsTheme(appsUseLightTheme);
        std::unique_ptr<QFileDialog> d(FileFolderChooser::Build("Setting", FileFolderChooser::Size::Fixed));
        // Set after Build(), so the field's width can't be fixed for the short "Add"; it has to
        // give way when the button grows.
        d->setLabelText(QFileDialog::Accept, QStringLiteral("Hinzufügen und schließen"));
        d->show();
        // The geometry is final only once the window is shown and laid out; before that the
        // rectangles would say nothing.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        auto *field = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(field && buttons);
        // Qt's dialog uses the Open or the Save button for accepting, depending on its mode, so
        // either one will do.
        QTRY_VERIFY(buttons->button(QDialogButtonBox::Open) || buttons->button(QDialogButtonBox::Save));
        // The field and the buttons have different parents, so both rectangles are mapped to the
        // dialog before they are compared.
        const QRect fieldRect(field->mapTo(d.get(), QPoint()), field->size());
        for (QAbstractButton *b : buttons->buttons()) {
            const QRect buttonRect(b->mapTo(d.get(), QPoint()), b->size());
            QVERIFY2(!fieldRect.intersects(buttonRect), qPrintable(b->text()));
        }
        QVERIFY(field->width() <= 477);
        d->hide();
        setWindowsTheme({});
    }

    void placement_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("fixed, centred") << QSize(1920, 1040) << QSize(700, 450) << QPoint() << QPoint(610, 295);
        // (1365 - 700) / 2 is 332.5 and (767 - 450) / 2 is 158.5; both are cut to whole pixels,
        // not rounded up.
        QTest::newRow("odd halves truncated") << QSize(1365, 767) << QSize(700, 450) << QPoint() << QPoint(332, 158);
        // The offset is added after centring: (1920 - 500) / 2 + 52 = 762 and (1040 - 216) / 2 +
        // 30 = 442.
        QTest::newRow("Search & Erase") << QSize(1920, 1040) << QSize(500, 216) << QPoint(52, 30) << QPoint(762, 442);
        QTest::newRow("Search & Erase, low area") << QSize(800, 600) << QSize(500, 450) << QPoint(52, 30) << QPoint(202, 105);
    }
    void placement()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, offset);
        QFETCH(QPoint, position);
        // Position() gets the area and the sizes as arguments, so the placement can be checked for
        // any screen without showing a dialog.
        QCOMPARE(FileFolderChooser::Position(area, dialog, offset), position);
    }
};

QTEST_MAIN(TestFileFolderChooser)
#include "tst_filefolderchooser.moc"
