// The windows no path opens, as far as they do anything: the agreement dialog's text by
// language, its results and stored values, and the dashboard's exit question.
#include "FakeMachine.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/ShellFolders.h"
#include "ui/KestrovaDashBoardDlg.h"
#include "ui/LicenseAgreement.h"
#include "ui/MassageBoxDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTest>

namespace {
// Answers the next message box with the button of the given result.
void answerNextBox(int result)
{
    // The timer fires only when an event loop runs, and here that is the loop of the box opened by
    // the next click. So call this function before that click; after it, the click would wait for
    // an answer nobody queued.
    QTimer::singleShot(0, [result] {
        auto *box = qobject_cast<MassageBoxDlg *>(QApplication::activeModalWidget());
        // A failed check returns from the lambda only: the failure is recorded, no button is
        // pressed, and the calling test goes on from where it is.
        QVERIFY(box);
        for (QPushButton *b : box->buttons())
            if (b->property("result").toInt() == result)
                b->click();
    });
}
} // namespace

// The slots run in the order they are declared and share one service and one fake machine, so the
// settings left by a slot are still there for the next.
class TestDormantWindows : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    // Fetched once the fake machine is installed and never deleted here. In a full run the
    // language index stays at 3 after the last text row, so the later slots find buttons by object
    // name or result and not by their caption.
    KestrovaFileEraser *m_service = nullptr;

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
        // Each file holds its own name, so the text in the dialog tells which file was read. No
        // file for index 3 is written, which the last row of the language data depends on.
        for (const char *name : {"Eula.txt", "Eula_JP.txt", "Eula_DU.txt"})
            m_machine.writeFile(m_machine.programDir() + "\\" + name, QByteArray("text of ") + name);
    }

    void agreementTextByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 0 << "text of Eula.txt";
        QTest::newRow("Japanese") << 1 << "text of Eula_JP.txt";
        QTest::newRow("Dutch") << 6 << "text of Eula_DU.txt";
        QTest::newRow("9 as English") << 9 << "text of Eula.txt";
        QTest::newRow("German file missing: empty") << 3 << "";
    }
    void agreementTextByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        // The index must be set before the dialog is built, because the text is compared straight
        // after construction with no event loop in between.
        m_service->storedSettings().m_languageIndex = language;
        LicenseAgreement dialog;
        QCOMPARE(dialog.findChild<QTextEdit *>("AgreementTextEdit")->toPlainText(), text);
    }

    // "I Agree": 1, stored as a number, the user's own folder made; "Disagree": 0, stored as text.
    void agreementResults()
    {
        // This object is opened before either dialog runs and read after both, so it has to see
        // values written in the meantime.
        platform::Settings user(settingskeys::userKey());
        const QString folder = LicenseAgreement::agreementFolder();
        QVERIFY2(folder.startsWith(platform::shell::homePath() + "\\", Qt::CaseInsensitive), qPrintable(folder));
        // The folder must be absent first, or finding it after the agreement would prove nothing.
        QVERIFY(!platform::fs::isDir(folder));
        {
            LicenseAgreement dialog;
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton *>("Agree_Btn")->click(); });
            QCOMPARE(dialog.exec(), 1);
        }
        // The type is checked besides the value because toInt() would also turn a stored text "1"
        // into 1.
        QCOMPARE(user.value("KVF_AgreeMent").typeId(), QMetaType::Int);
        QCOMPARE(user.value("KVF_AgreeMent").toInt(), 1);
        QVERIFY(platform::fs::isDir(folder));
        {
            LicenseAgreement dialog;
            QTimer::singleShot(0, &dialog, [&dialog] {
                QTest::keyClick(&dialog, Qt::Key_Escape);   // no key closes it
                dialog.findChild<QPushButton *>("Disagree_Btn")->click();
            });
            QCOMPARE(dialog.exec(), 0);
        }
        QCOMPARE(user.value("KVF_AgreeMent").typeId(), QMetaType::QString);
        QCOMPARE(user.value("KVF_AgreeMent").toString(), QString("0"));
    }

    void dashboardExitQuestion()
    {
        KestrovaDashBoardDlg *dashboard = KestrovaDashBoardDlg::instance();
        QCOMPARE(KestrovaDashBoardDlg::instance(), dashboard);
        dashboard->show();
        answerNextBox(MassageBoxDlg::ResultNo);
        dashboard->findChild<QPushButton *>("pushButton_close_2")->click();
        // click() returns only after the box has been answered, so the outcome can be checked on
        // the next line without waiting. A No must leave the same dashboard open for the second
        // question.
        QVERIFY(dashboard->isVisible());
        answerNextBox(MassageBoxDlg::ResultYes);
        dashboard->findChild<QPushButton *>("pushButton_close_2")->click();
        QVERIFY(!dashboard->isVisible());
    }
};

// The class with Q_OBJECT stands in this .cpp, so the moc output is included below it; without it
// the meta-object code would be missing at link time.
QTEST_MAIN(TestDormantWindows)
#include "tst_dormantwindows.moc"
