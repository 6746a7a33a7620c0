// The erasure confirmation: its results, keys that do nothing, the free-space sentence of each
// language on Erase Unused Space and the general sentence elsewhere, the labels' places by
// language, its place on the screen and the selection lists emptied at its end.
#include "FakeMachine.h"

#include "app/KestrovaFileEraser.h"
#include "ui/ErasureSummary.h"
#include "ui_ErasureSummary.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTest>

namespace {
enum Answer { Proceed, Cancel, HiddenClose, WindowClose, EscapeThenCancel, EnterThenCancel };

int runAndAnswer(Answer answer)
{
    ErasureSummary dlg;
    QTimer::singleShot(0, &dlg, [&dlg, answer] {
        Ui::ErasureSummary *f = dlg.form();
        switch (answer) {
        case Proceed: f->next_btn->click(); break;
        case Cancel: f->pushButton_Cancel_2->click(); break;
        case HiddenClose: f->pushButton_close->click(); break;
        case WindowClose: dlg.close(); break;
        case EscapeThenCancel:
        case EnterThenCancel:
            QTest::keyClick(&dlg, answer == EscapeThenCancel ? Qt::Key_Escape : Qt::Key_Return);
            // Still open: the key did nothing; then Cancel.
            QTimer::singleShot(20, &dlg, [&dlg] {
                dlg.setProperty("stillOpen", dlg.isVisible());
                dlg.form()->pushButton_Cancel_2->click();
            });
            break;
        }
    });
    const int result = dlg.exec();
    if (answer == EscapeThenCancel || answer == EnterThenCancel)
        return dlg.property("stillOpen").toBool() ? result : -1;
    return result;
}
} // namespace

class TestErasureSummary : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");   // the log asks no question
        m_service = KestrovaFileEraser::getInstance();
    }
    void init()
    {
        m_service->m_currentPage = 0;
        m_service->m_languageIndex = 0;
        m_service->m_theme = 0;
    }

    void results_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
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
        m_service->m_selectedPaths = {"D:\\a.txt"};
        m_service->m_selectedVolumes = {"D:\\"};
        m_service->m_selectedTraces = {"C:\\t"};
        delete new ErasureSummary;
        QVERIFY(m_service->m_selectedPaths.isEmpty() && m_service->m_selectedVolumes.isEmpty()
                && m_service->m_selectedTraces.isEmpty());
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
        QTest::newRow("out of range") << 9 << "This action will erase the free space of the selected volume.";
    }
    void freeSpaceSentence()
    {
        QFETCH(int, language);
        QFETCH(QString, firstLine);
        m_service->m_languageIndex = language;
        m_service->m_currentPage = 3;
        ErasureSummary dlg;
        const QString text = dlg.form()->label_2->text();
        QCOMPARE(text.section(u'\n', 0, 0), firstLine);
        QCOMPARE(text.count(u'\n'), 1);
        QVERIFY(dlg.form()->label_3->isHidden());
        QCOMPARE(dlg.form()->label->text(), QStringLiteral("Confirm Erasure"));
        // The four lines of the two sentences have room in every language, above the buttons.
        QCOMPARE(dlg.form()->label_2->geometry(), QRect(45, 52, 350, 70));
        QVERIFY(dlg.form()->label_2->heightForWidth(350) <= 70);
    }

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
        m_service->m_currentPage = page;
        m_service->m_languageIndex = language;
        ErasureSummary dlg;
        QCOMPARE(dlg.form()->label_2->text(), QStringLiteral("This action will erase selected data permanently."));
        QCOMPARE(dlg.form()->label_3->text(), QStringLiteral("Are you sure you want to proceed?"));
        QVERIFY(!dlg.form()->label_3->isHidden());
        QCOMPARE(dlg.form()->label_3->geometry(), label3);
    }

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
};

QTEST_MAIN(TestErasureSummary)
#include "tst_erasuresummary.moc"
