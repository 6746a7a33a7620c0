// The erasure confirmation: its results, keys that do nothing, the free-space sentence of each
// language on Erase Unused Space and the general sentence elsewhere, the labels' places by
// language, its place on the screen and the selection lists emptied at its end.
#include "FakeMachine.h"
#include "LoopMount.h"

#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "ui/ErasureSummary.h"
#include "ui_ErasureSummary.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QTest>

namespace {
// The ways a run of the dialog can be ended. They pass through the data table as int and are cast
// back in results(), which spares registering the enum as a metatype.
enum Answer { Proceed, Cancel, HiddenClose, WindowClose, EscapeThenCancel, EnterThenCancel };

// Runs the dialog modally and returns its result, or -1 if a key that should do nothing closed it.
// The answer is queued before exec(), because exec() blocks until the dialog ends.
int runAndAnswer(Answer answer)
{
    ErasureSummary dlg;
    // The dialog is the timer's context object, so the call is dropped if the dialog is destroyed
    // first, and the captured reference can't dangle.
    QTimer::singleShot(0, &dlg, [&dlg, answer] {
        Ui::ErasureSummary *f = dlg.form();
        switch (answer) {
        case Proceed: f->next_btn->click(); break;
        case Cancel: f->pushButton_Cancel_2->click(); break;
        // click() works on a hidden button as long as it is enabled, so this path can be driven
        // although the user doesn't see the button.
        case HiddenClose: f->pushButton_close->click(); break;
        case WindowClose: dlg.close(); break;
        case EscapeThenCancel:
        case EnterThenCancel:
            QTest::keyClick(&dlg, answer == EscapeThenCancel ? Qt::Key_Escape : Qt::Key_Return);
            // Still open: the key did nothing; then Cancel.
            QTimer::singleShot(20, &dlg, [&dlg] {
                // Visibility is noted before Cancel hides the dialog. A dynamic property is used
                // because it stays with the dialog and can still be read after exec() returns,
                // when this lambda is gone.
                dlg.setProperty("stillOpen", dlg.isVisible());
                dlg.form()->pushButton_Cancel_2->click();
            });
            break;
        }
    });
    const int result = dlg.exec();
    // If the key had closed the dialog, exec() would return before the 20 ms timer fired, the
    // property would be unset and toBool() would give false. The -1 then matches no expected
    // result, whereas the plain 0 of a closed dialog would look just like Cancel.
    if (answer == EscapeThenCancel || answer == EnterThenCancel)
        return dlg.property("stillOpen").toBool() ? result : -1;
    return result;
}
} // namespace

class TestErasureSummary : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    // The one service instance shared by all slots. The dialog reads its page, language and lists
    // from it, so a test prepares the service first and builds the dialog afterwards.
    KestrovaFileEraser *m_service = nullptr;

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");   // the log asks no question
        m_service = KestrovaFileEraser::getInstance();
    }
    // Qt Test calls this before each test function and each data row. A row that sets language 9
    // or page 3 therefore doesn't affect the next one; the erasure list isn't reset here and has
    // to be cleared by the tests that fill it.
    void init()
    {
        m_service->navigation().m_currentPage = PageFilesFolders;
        m_service->storedSettings().m_languageIndex = 0;
        m_service->storedSettings().m_theme = 0;
    }

    void results_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        // Proceed is the only row with result 1; each other way out must give 0, so that closing
        // the dialog in some unusual way never counts as consent.
        QTest::newRow("Proceed") << int(Proceed) << 1;
        QTest::newRow("Cancel") << int(Cancel) << 0;
        QTest::newRow("hidden close button") << int(HiddenClose) << 0;
        QTest::newRow("closed by the window system") << int(WindowClose) << 0;
        QTest::newRow("Escape does nothing") << int(EscapeThenCancel) << 0;
        QTest::newRow("Enter presses nothing") << int(EnterThenCancel) << 0;
    }
    void results()
    {
        QFETCH(int, answer);
        QFETCH(int, result);
        QCOMPARE(runAndAnswer(Answer(answer)), result);
    }

    void selectionListsEmptiedAtTheEnd()
    {
        // The three lists live in two objects: the paths in the erasure list, the volumes and
        // traces in the navigation state. All are filled at once, though real pages use one each,
        // so a single run covers them.
        m_service->erasureList().m_selectedPaths = {"D:\\a.txt"};
        m_service->navigation().m_selectedVolumes = {"D:\\"};
        m_service->navigation().m_selectedTraces = {"C:\\t"};
        // The dialog is built and destroyed without being shown, so the emptying can't depend on
        // exec() or on which answer was given.
        delete new ErasureSummary;
        QVERIFY(m_service->erasureList().m_selectedPaths.isEmpty() && m_service->navigation().m_selectedVolumes.isEmpty()
                && m_service->navigation().m_selectedTraces.isEmpty());
    }

    void freeSpaceSentence_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("English") << 0 << "This action will erase the free space of the selected volume.";
        QTest::newRow("Japanese") << 1 << "この操作により、選択したボリュームの空き領域が消去されます。";
        QTest::newRow("French") << 2 << "Cette action efface l'espace libre du volume sélectionné.";
        QTest::newRow("German") << 3 << "Bei dieser Aktion wird der freie Speicherplatz auf dem ausgewählten Volume gelöscht.";
        QTest::newRow("Spanish") << 4 << "Esta acción borrará el espacio libre del volumen seleccionado.";
        QTest::newRow("Italian") << 5 << "Questa azione cancellerà lo spazio libero del volume selezionato.";
        QTest::newRow("Dutch") << 6 << "Deze actie wist de vrije ruimte van het geselecteerde volume.";
        // An index beyond the known languages falls back to English instead of giving an empty
        // sentence.
        QTest::newRow("out of range") << 9 << "This action will erase the free space of the selected volume.";
    }
    void freeSpaceSentence()
    {
        QFETCH(int, language);
        QFETCH(QString, firstLine);
        m_service->storedSettings().m_languageIndex = language;
        // Page and language are both read while the dialog is built, so they have to be in place
        // before the next line.
        m_service->navigation().m_currentPage = PageFreeSpace;
        ErasureSummary dlg;
        const QString text = dlg.form()->label_2->text();
        // Only the first line is compared by language. The count of one line break below shows
        // that the label holds exactly two lines, the statement and the question, which is why
        // label_3 has nothing to show and is hidden.
        QCOMPARE(text.section(u'\n', 0, 0), firstLine);
        QCOMPARE(text.count(u'\n'), 1);
        QVERIFY(dlg.form()->label_3->isHidden());
        QCOMPARE(dlg.form()->label->text(), QStringLiteral("Confirm Erasure"));
        // The four lines of the two sentences have room in every language, above the buttons.
        QCOMPARE(dlg.form()->label_2->geometry(), QRect(45, 52, 350, 70));
        // The geometry alone would pass with cut text. heightForWidth() gives the height the
        // wrapped text needs at 350 pixels, and it must fit the 70 the label has, so a longer
        // translation fails here.
        QVERIFY(dlg.form()->label_2->heightForWidth(350) <= 70);
    }

    // The place of label_3 depends on the language and, for French, on the page too: 339 by 21 at
    // y 84 on page 0, but 300 by 20 at y 94 on page 1. The two French rows keep these cases apart.
    void generalSentenceOnOtherPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("language");
        QTest::addColumn<QRect>("label3");
        QTest::newRow("files, English") << 0 << 0 << QRect(45, 84, 300, 30);
        QTest::newRow("volume, German") << 2 << 3 << QRect(45, 94, 300, 20);
        QTest::newRow("files, French: the form's places") << 0 << 2 << QRect(45, 84, 339, 21);
        QTest::newRow("traces, French") << 1 << 2 << QRect(45, 94, 300, 20);
    }
    void generalSentenceOnOtherPages()
    {
        QFETCH(int, page);
        QFETCH(int, language);
        QFETCH(QRect, label3);
        m_service->navigation().m_currentPage = page;
        m_service->storedSettings().m_languageIndex = language;
        ErasureSummary dlg;
        // The texts are expected in English for the German and French rows as well: on these pages
        // the language index moves the label but does not change the sentence set here.
        QCOMPARE(dlg.form()->label_2->text(), QStringLiteral("This action will erase selected data permanently."));
        QCOMPARE(dlg.form()->label_3->text(), QStringLiteral("Are you sure you want to proceed?"));
        QVERIFY(!dlg.form()->label_3->isHidden());
        QCOMPARE(dlg.form()->label_3->geometry(), label3);
    }

    // The note under the sentences has room for all its lines, and the buttons go below it,
    // inside the grown dialog, still centred on the screen.
    void copyOnWriteNoteLayout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("language");
        QTest::newRow("files, English") << 0 << 0;
        QTest::newRow("traces, German places") << 1 << 3;
        QTest::newRow("files, French: the form's places") << 0 << 2;
        QTest::newRow("unused space: one sentence label") << 3 << 0;
    }
    // Calls ShowCopyOnWriteNote() directly, so the layout is tested without a real copy-on-write
    // file system; when the note appears by itself is checked in copyOnWriteNoteForItemsThere().
    void copyOnWriteNoteLayout()
    {
        QFETCH(int, page);
        QFETCH(int, language);
        m_service->navigation().m_currentPage = page;
        m_service->storedSettings().m_languageIndex = language;
        ErasureSummary dlg;
        Ui::ErasureSummary *f = dlg.form();
        QVERIFY(f->label_copyOnWrite->isHidden());
        dlg.ShowCopyOnWriteNote();
        const QLabel *note = f->label_copyOnWrite;
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), ErasureSummary::CopyOnWriteNote());
        // On the unused space page label_3 is hidden and label_2 carries both sentences, so the
        // note must clear whichever label is the lowest. isHidden() is used because isVisible() is
        // false for every child of a dialog that was never shown.
        const QLabel *above = f->label_3->isHidden() ? f->label_2 : f->label_3;
        // QRect::bottom() is y + height - 1. With label_3 at y 84 and 30 high it is 113, so the
        // note may start at 114, directly below, but not higher.
        QVERIFY(note->y() > above->geometry().bottom());
        QVERIFY(note->heightForWidth(note->width()) <= note->height());
        QVERIFY(note->geometry().right() < dlg.width());
        // Both buttons have to move together, below the note yet still inside the dialog; one left
        // behind would cover the note or be cut off.
        for (const QPushButton *b : {f->next_btn, f->pushButton_Cancel_2}) {
            QVERIFY(b->y() > note->geometry().bottom());
            QVERIFY(b->geometry().bottom() < dlg.height());
        }
        // The frame has to grow along with the dialog, or the added part would lie outside it. The
        // width stays 400, so the dialog grows only downwards.
        QCOMPARE(f->frame->size(), dlg.size());
        QCOMPARE(dlg.width(), 400);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Checked after the note is shown: the position has to be computed again from the new
        // height, as the one from construction would leave the grown dialog too low.
        QCOMPARE(dlg.pos(), QPoint((screen.width() - dlg.width()) / 2, (screen.height() - dlg.height()) / 2));
    }

    // Items on a copy-on-write file system (a btrfs image, root only) bring the note; items
    // elsewhere do not.
    void copyOnWriteNoteForItemsThere()
    {
        if (!loopmount::isRoot())
            QSKIP("needs root to loop-mount a btrfs image (label root)");
        const QString image = m_machine.dir() + "/cow.img";
        // Declared before the mount, so at scope end the mount object is destroyed first and the
        // image file removed last. It is also set before the image is made, so a skip further down
        // still removes a partly written file.
        auto removeImage = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        if (!loopmount::makeImage(image, 160 << 20, "btrfs", &error))
            QSKIP(qPrintable(error));
        m_machine.makeDir("C:\\Cow");
        loopmount::Mount mount;
        if (!mount.mount(image, m_machine.host("C:\\Cow"), &error))
            QSKIP(qPrintable("loop mount not available: " + error));
        // Written after mounting, so that the file lands on the btrfs image. Written earlier, it
        // would lie in the directory underneath and be hidden by the mount.
        m_machine.writeFile("C:\\Cow\\Sub\\f.txt", "on btrfs");
        m_machine.writeFile("C:\\Plain\\g.txt", "in place");
        // A failed check returns early from the test, and the guard empties the list in that case
        // too, so later tests don't inherit its items.
        auto clearList = qScopeGuard([this] { m_service->ClearErasureList(); });

        // The second case has its file elsewhere and only its folder on btrfs: one such item is
        // enough for the note. The third has no folder, shown by nullptr. Both btrfs paths lie
        // below the mount point, so the file system has to be found for a nested path.
        const struct { const char *file, *folder; bool note; } cases[] = {
            {"C:\\Plain\\g.txt", "C:\\Plain", false},
            {"C:\\Plain\\g.txt", "C:\\Cow\\Sub", true},
            {"C:\\Cow\\Sub\\f.txt", nullptr, true},
        };
        for (const auto &c : cases) {
            // Without this the items of one case would stay for the next, and a note could come
            // from an earlier case.
            m_service->ClearErasureList();
            // The size 8 is the length of both file texts, "in place" and "on btrfs".
            m_service->AddErasureItem("File", std::nullopt, QString::fromLatin1(c.file), 8, ErasureItem::KindFile,
                                      ErasureItem::OriginFilesPage);
            if (c.folder)
                m_service->AddErasureItem("Folder", std::nullopt, QString::fromLatin1(c.folder), 0,
                                          ErasureItem::KindFolder, ErasureItem::OriginFilesPage);
            ErasureSummary dlg;
            // Hidden must be the opposite of the expected note, hence the comparison with !=.
            QVERIFY2(dlg.form()->label_copyOnWrite->isHidden() != c.note, c.file);
            // The note sits under the statement of what will be erased, the buttons under both.
            if (c.note) {
                const auto *statement = dlg.findChild<QLabel *>(QStringLiteral("label_selection"));
                QVERIFY(statement);
                QVERIFY(dlg.form()->label_copyOnWrite->geometry().top() > statement->geometry().bottom());
                QVERIFY(dlg.form()->next_btn->geometry().top() > dlg.form()->label_copyOnWrite->geometry().bottom());
            }
        }
    }

    // Runs with an empty erasure list, so it sees the basic size, before a statement or note makes
    // the dialog taller. On a 1920 by 1080 screen the expected position is (760, 455).
    void placement()
    {
        ErasureSummary dlg;
        QCOMPARE(dlg.size(), QSize(400, 170));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(dlg.pos(), QPoint((screen.width() - 400) / 2, (screen.height() - 170) / 2));
        QVERIFY(dlg.form()->pushButton_close->isHidden());
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dlg.windowModality(), Qt::ApplicationModal);
    }

    // The dialog states what the confirmed process erases: the items of the list that will be
    // erased and their bytes (a refused path is not counted, a folder adds no bytes), or the
    // volume and its size. The statement sits above the buttons of the grown dialog.
    void statesWhatWillBeErased_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("statement");
        // Four entries are added but three are counted: 1024 + 512 + 0 for the folder = 1536
        // bytes, which is 1.50 KB. The refused 4096 bytes are left out. An underscore stands for a
        // non-breaking space, put in before comparing.
        QTest::newRow("files, a folder, a refused path") << 0 << "To be erased: 3 items, 1.50_KB.";
        // The test picks its input by this row's name, so renaming the row here means renaming it
        // in the comparison below too. It also covers the singular "item".
        QTest::newRow("one file") << 0 << "To be erased: 1 item, 11_bytes.";
        QTest::newRow("traces") << 1 << "To be erased: 3 items, 1.50_KB.";
        QTest::newRow("whole volume") << 2 << "To be erased: everything on volume D: (Data), 500.00_GB.";
        QTest::newRow("free space") << 3 << "To be erased: the free space of D: (Data), 120.00_GB of 500.00_GB.";
    }
    void statesWhatWillBeErased()
    {
        QFETCH(int, page);
        QFETCH(QString, statement);
        KestrovaFileEraser *s = m_service;
        // Cleared at the start as well as at the end, because a failed check leaves the function
        // before the cleanup on its last lines.
        s->ClearErasureList();
        s->navigation().m_currentPage = page;
        constexpr int64_t GiB = int64_t(1) << 30;
        // Pages 2 and 3 work on a volume, pages 0 and 1 on a list of paths.
        if (page >= 2) {
            s->navigation().m_selectedVolumes = {"D:\\"};
            s->navigation().m_selectedVolumeLabel = "Data";
            s->navigation().m_volumeTotalBytes = 500 * GiB;
            // On page 2 the bytes to erase equal the whole size, so the statement names one
            // figure; on page 3 they are the free 120 of 500, and both are named. Units are powers
            // of 1024, so 500 * GiB reads 500.00 GB.
            s->navigation().m_volumeEraseBytes = page == 2 ? 500 * GiB : 120 * GiB;
            s->AddErasureItem(page == 2 ? "Erase Volume" : "Unused Space", std::nullopt, "D:\\", s->navigation().m_volumeEraseBytes,
                              page == 2 ? ErasureItem::KindVolume : ErasureItem::KindFreeSpace, 0);
        } else if (QString(QTest::currentDataTag()) == "one file") {
            s->erasureList().m_selectedPaths = {"D:\\a.txt"};
            s->AddErasureItem("Adding File/Folder...", std::nullopt, "D:\\a.txt", 11, ErasureItem::KindFile, 6);
        } else {
            (page == 0 ? s->erasureList().m_selectedPaths : s->navigation().m_selectedTraces) = {"D:\\Docs"};
            // Files found on the traces page carry another kind than those on the files page, and
            // the statement has to count both alike.
            const int file = page == 0 ? ErasureItem::KindFile : ErasureItem::KindTraceFile;
            s->AddErasureItem("x", std::nullopt, "D:\\Docs\\a", 1024, file, 6);
            s->AddErasureItem("x", std::nullopt, "D:\\Docs\\b", 512, file, 6);
            s->AddErasureItem("x", std::nullopt, "D:\\Docs", 0, ErasureItem::KindFolder, 6);
            // AddErasureItem() returns the new item, so the refusal can be set on it directly. The
            // item stays in the list and is left out only when the statement is made.
            s->AddErasureItem("x", std::nullopt, "C:\\Windows\\c", 4096, file, 6)->m_refusal = "protected";
        }
        statement.replace(QStringLiteral("_"), QChar(QChar::Nbsp));   // a size stays on one line
        // The static function is checked first and the label after it, so a failure tells whether
        // the wording or its display is wrong.
        QCOMPARE(ErasureSummary::SelectionStatement(*s), statement);

        ErasureSummary dlg;
        const auto *label = dlg.findChild<QLabel *>("label_selection");
        QVERIFY(label);
        QCOMPARE(label->text(), statement);
        const QRect text = label->geometry();
        // The label must be high enough for its wrapped text; the whole volume and free space
        // statements are the longest ones here.
        QVERIFY(label->heightForWidth(text.width()) <= text.height());
        QVERIFY(text.bottom() < dlg.form()->next_btn->y());
        // Both buttons must be moved by the same amount, or they would no longer stand in one row.
        QCOMPARE(dlg.form()->pushButton_Cancel_2->y(), dlg.form()->next_btn->y());
        QVERIFY(dlg.form()->next_btn->geometry().bottom() < dlg.height());
        QVERIFY(dlg.rect().contains(text));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(dlg.pos(), QPoint((screen.width() - dlg.width()) / 2, (screen.height() - dlg.height()) / 2));
        s->ClearErasureList();
        s->ClearSelectionLists();
    }
};

QTEST_MAIN(TestErasureSummary)
#include "tst_erasuresummary.moc"
