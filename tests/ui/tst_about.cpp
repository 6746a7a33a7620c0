// The About box: the system name, the support link (only https: and mailto: addresses,
// escaped, opened through the desktop), the licence page and the link colour by theme.
#include "FakeMachine.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SystemFacts.h"
#include "app/SettingsLocations.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "ui/About.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The tests put a value into the shared service object or the fake registry, build a new About box
// on the stack and read the outcome from child widgets found by object name. Settings and system
// facts live in the one service instance and carry over from test to test, so a test that depends
// on one writes it before constructing the box. Clicks are judged by the platform layer's running
// list of opened addresses: a test notes its length, acts, and compares only what was added.
class TestAbout : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

    // The list keeps growing during the run, so mid(before) cuts off earlier entries: with two
    // recorded before a click that opens one, mid(2) holds just the new one, and it is empty if
    // nothing opened.
    QStringList openedSince(qsizetype before) const { return platform::desktop::openedUrls().mid(before); }

private slots:
    void initTestCase()
    {
        // Installed before the folder is made and the service is fetched, so that both work on the
        // fake machine.
        m_machine.install();   // opened URLs are recorded, not opened
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
    }

    void osName_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("shown");
        QTest::newRow("prefix removed") << "Microsoft Windows 11 Pro" << "Windows 11 Pro";
        QTest::newRow("lower case stays") << "microsoft Windows 11 Pro" << "microsoft Windows 11 Pro";
        // Each occurrence goes together with its following space; otherwise two spaces would
        // remain between the words.
        QTest::newRow("every occurrence") << "Microsoft Windows Microsoft Edition" << "Windows Edition";
        QTest::newRow("line end of the command") << "Microsoft Windows 10 Pro\r\n" << "Windows 10 Pro";
        QTest::newRow("none") << "Windows 10 Pro" << "Windows 10 Pro";
    }
    void osName()
    {
        QFETCH(QString, reported);
        QFETCH(QString, shown);
        // Must precede the constructor, because the label is read straight after it with no
        // refresh in between.
        m_service->systemFacts().m_osName = reported;
        About box;
        QCOMPARE(box.findChild<QLabel *>("os_name_lbl")->text(), shown);
        QCOMPARE(box.findChild<QLabel *>("product_versionto_lbl")->text(), QString("6.0.0.0"));
        QCOMPARE(box.findChild<QLabel *>("Company_name_lbl")->text(), QString("Kestrova File Eraser"));
    }

    // The address of the language's sub-key: shown as the link target (escaped) and opened
    // once on a click, or refused: an empty target, and nothing opened, whatever is clicked.
    void supportLink_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("href");   // "" refused
        QTest::newRow("https") << 0 << "EN" << "https://support.kestrova.com/help" << "https://support.kestrova.com/help";
        // The sub-key code has to be the one the box looks up for that language index, or the
        // stored address would not be found.
        QTest::newRow("mailto, Japanese sub-key JP") << 1 << "JP" << "mailto:support@kestrova.com"
                                                     << "mailto:support@kestrova.com";
        QTest::newRow("Dutch sub-key DU, & escaped") << 6 << "DU" << "https://kestrova.com/nl?a=1&b=2"
                                                     << "https://kestrova.com/nl?a=1&amp;b=2";
        QTest::newRow("javascript") << 0 << "EN" << "javascript:alert(document.cookie)" << "";
        QTest::newRow("file") << 0 << "EN" << "file:///etc/passwd" << "";
        QTest::newRow("plain http") << 0 << "EN" << "http://support.kestrova.com" << "";
        QTest::newRow("program path") << 0 << "EN" << "C:\\Windows\\System32\\cmd.exe" << "";
        QTest::newRow("quote breaking out of the attribute") << 0 << "EN"
                                                             << "https://kestrova.com/\"><img src=x onerror=alert(1)>" << "";
        // The third slash already starts the path, which leaves the host part empty.
        QTest::newRow("https without host") << 0 << "EN" << "https:///path" << "";
        QTest::newRow("missing") << 0 << "EN" << "" << "";
    }
    void supportLink()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QString, stored);
        QFETCH(QString, href);
        platform::Settings sub(settingskeys::installKey() + "\\" + code);
        // The code appears twice: for Japanese the value SupportLink_JP lies in the sub-key JP.
        sub.setValue("SupportLink_" + code, stored);
        m_service->storedSettings().m_languageIndex = language;
        m_service->storedSettings().m_theme = 0;
        About box;
        auto *link = box.findChild<QLabel *>("Contactus_lbl");
        // With openExternalLinks on, the label would open its target itself and bypass the box's
        // own handler.
        QVERIFY(!link->openExternalLinks());
        // The pattern includes the closing quote, so a refused row matches only a truly empty
        // target.
        QVERIFY(link->text().startsWith(QString("<a href=\"%1\" ").arg(href)));
        QVERIFY(link->text().contains("color:#175C9F;"));
        QVERIFY(link->text().endsWith(">Contact Support</a>"));
        const qsizetype before = platform::desktop::openedUrls().size();
        // The raw stored address is sent, not the shown target, so refused rows also prove that
        // the handler turns the address down by itself.
        emit link->linkActivated(stored);
        // The click must open the unescaped form: a=1&amp;b=2 in the link becomes a=1&b=2 here.
        QCOMPARE(openedSince(before), href.isEmpty() ? QStringList() : QStringList{QString(href).replace("&amp;", "&")});
        sub.remove("SupportLink_" + code);
    }

    void linkFollowsTheTheme()
    {
        m_service->storedSettings().m_theme = 1;
        About box;
        auto *link = box.findChild<QLabel *>("Contactus_lbl");
        QVERIFY(link->text().contains("color:#ffffff;"));
        m_service->storedSettings().m_theme = 0;
        // The same box is recoloured in place, from the white of theme 1 to the blue of theme 0,
        // without being rebuilt.
        box.ApplyTheme();
        QVERIFY(link->text().contains("color:#175C9F;"));
    }

    // "View  License" opens the web page, never a file.
    void licencePage()
    {
        About box;
        const qsizetype before = platform::desktop::openedUrls().size();
        box.findChild<QPushButton *>("m_eula_btn")->click();
        const QStringList opened = openedSince(before);
        // Checked first, since first() needs a list that is not empty.
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().startsWith("https://"));
        QVERIFY(opened.first().endsWith("/eula.php"));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
