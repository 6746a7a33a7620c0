// The update windows against an HTTPS peer on 127.0.0.1: the main window's update button
// finds 7.0.0.0, Install downloads and checks the signed installer, OK asks the program to
// quit and hands exactly the signed file to the launcher, once. Every refused download (a
// changed byte, a foreign or short signature, a lower signed version, an http:// link, a file
// over the maximum, no key, a file swapped after the check) starts nothing and the program
// keeps running. The peer answers by route: /kvf.txt, /kvf.exe.sig, /kvf.exe.
#include "FakeMachine.h"
#include "HttpsTestPeer.h"
#include "ModalAnswerer.h"
#include "UpdateSigning.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "pages/KestrovaMain.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "ui/ProgramFlags.h"
#include "ui/QCheckUpdate.h"
#include "ui/QDownloadApp.h"
#include "ui/QMajorUpdate.h"
#include "ui/QMinorUpdate.h"
#include "ui/UpdateWizard.h"
#include "update/UpdateCheck.h"
#include "ui_KestrovaMain.h"
#include "update/InstallerHandOff.h"
#include "update/InstallerSignature.h"
#include "update/UpdateOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {
// Milliseconds; generous, because these waits cover TLS connections and whole downloads. A QTRY
// wait ends as soon as its condition holds.
constexpr int kWait = 30000;

// What the launcher found at the moment it was called: the path, the digest of the file's content
// just then, and whether the quit request had already come.
struct Launch {
    QString path;
    QByteArray sha256Hex;
    bool afterQuit = false;
};
} // namespace

class TestUpdateWindows : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    HttpsTestPeer m_peer;
    TestSigningKey m_key, m_otherKey;
    // This list and m_quitRequests run on through all the tests; init() does not reset them. The
    // slots run in the order of their declaration, so refused() can demand no quit request at all
    // and mainRoad() after it exactly one. A test that hands an installer on must not be put
    // before them.
    QList<Launch> m_launches;
    int m_quitRequests = 0;

    platform::Settings install() const { return platform::Settings(settingskeys::installKey()); }
    // Without the slash at the end, the other form of the link; serverAnswers in
    // tst_updatelogic.cpp sets it with the slash.
    QString link() const { return m_peer.baseUrl().chopped(1); }
    // Makes the same bytes for the same size on every run, so a test can sign them and compare
    // digests. The values are cut to one byte: positions 0 to 3 give 0, 16, 32 and 49.
    static QByteArray body(qint64 size)
    {
        QByteArray b(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            b[i] = char((i * 131) >> 3);
        return b;
    }
    // Signs version, digest and size of the bytes passed in. To get a signature that no longer
    // fits, change the file after this call.
    QByteArray signatureFor(const QString &version, const QByteArray &file, const TestSigningKey &key) const
    {
        return key.sign(update::signedText(version, QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex(),
                                           file.size()));
    }
    QString installerFile() const { return update::privateFolder() + "\\kvf.exe"; }

    // Finds windows that the program opened by itself and to which the test holds no pointer.
    // Gives null while there is none, which is what the waiting macros poll for.
    template <class T> static T *visible()
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
                return t;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        QVERIFY(m_peer.start());
        // Takes the place of starting a process. It reads the file at once, because only its
        // content at this moment shows what would have been run, and returns true for a successful
        // start.
        update::setLauncher([this](const QString &path) {
            QByteArray data;
            platform::fs::readAll(path, &data);
            m_launches << Launch{path, QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(), m_quitRequests > 0};
            return true;
        });
        // The request is only counted, so the test program goes on after OK.
        update::setQuitRequest([this] { ++m_quitRequests; });
    }

    void init()
    {
        // Runs before each test and each data row, so routes, link, key and maximum changed by one
        // row do not reach the next.
        m_peer.clear();
        install().setValue("UpdateLink", link());
        install().setValue("Update CA File", m_peer.caFile());
        install().setValue("Update Publisher Key", QString::fromLatin1(m_key.publicPem()));
        // No value means the program's own maximum; the "over the maximum" row sets one again.
        install().remove("Update Installer Maximum");
        // Elapsed time stands still at 2.5 s, so the progress texts do not depend on the speed of
        // the machine.
        QDownloadApp::setClock([] { return qint64(2500); });
    }

    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // deleteLater only posts an event. Delivering it here makes the windows go now; otherwise
        // visible() could return a leftover of the previous row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("fault");
        // The row's name is also the value refused() branches on, so both places must be changed
        // together. A name that no branch knows would leave a sound installer, and the row would
        // fail where Close is expected.
        for (const char *f : {"byte flipped after signing", "another key's signature", "63-byte signature",
                              "missing signature", "signature not found", "signed for a lower version", "http link",
                              "redirect to http", "long error page", "over the maximum", "aborted transfer", "no key configured",
                              "swapped after the check"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void refused()
    {
        QFETCH(QString, fault);
        QByteArray file = body(300000);
        // Signed before any fault is applied. The flipped byte thus meets a signature for the
        // intact file, with the size still right.
        QByteArray signature = signatureFor("7.0.0.0", file, m_key);
        if (fault == "byte flipped after signing")
            file[1234] = char(file[1234] ^ 1);
        else if (fault == "another key's signature")
            signature = signatureFor("7.0.0.0", file, m_otherKey);
        else if (fault == "63-byte signature")
            signature.chop(1);
        else if (fault == "missing signature")
            signature.clear();
        else if (fault == "signed for a lower version")
            signature = signatureFor("5.0.0.0", file, m_key);
        else if (fault == "over the maximum")
            install().setValue("Update Installer Maximum", 299999);
        else if (fault == "no key configured")
            install().setValue("Update Publisher Key", QString());
        using Reply = HttpsTestPeer::Reply;
        // Built after the faults above, since the replies take file and signature as they are at
        // this point.
        Reply installer = Reply::text(file);
        Reply signatureReply = Reply::text(signature);
        if (fault == "signature not found")
            signatureReply = Reply::text("Not Found", 404);
        else if (fault == "redirect to http")
            installer = Reply::redirect("http://127.0.0.1:" + QString::number(m_peer.port()) + "/kvf.exe");
        else if (fault == "long error page")
            installer = Reply::text(QByteArray(3 * 1048576, 'e'), 404);
        else if (fault == "aborted transfer")
            installer = Reply::with(HttpsTestPeer::Abort, file);
        m_peer.setRoute("/kvf.txt", Reply::text("7.0.0.0\n"));
        m_peer.setRoute("/kvf.exe.sig", signatureReply);
        m_peer.setRoute("/kvf.exe", installer);
        const qsizetype launchesBefore = m_launches.size();

        // Nothing else starts the check; constructing the object is enough. The new version
        // differs in its first part, so the window to expect is QMajorUpdate.
        auto *check = new QCheckUpdate;
        QSignalSpy ended(check, &QCheckUpdate::CheckEnded);
        QTRY_VERIFY_WITH_TIMEOUT(visible<QMajorUpdate>(), kWait);
        // Changed only once the offer is up. The version was still fetched over https, so the
        // refusal has to come from the download, which reads the link anew.
        if (fault == "http link")
            install().setValue("UpdateLink", "http://127.0.0.1:" + QString::number(m_peer.port()));
        QTest::mouseClick(visible<QMajorUpdate>()->findChild<QPushButton *>("UpdateButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(visible<QDownloadApp>(), kWait);
        QDownloadApp *download = visible<QDownloadApp>();
        auto *ok = download->findChild<QPushButton *>("OkButton");
        auto *close = download->findChild<QPushButton *>("CloseButton");
        // Waits for either button, so an unexpected success or failure shows at once and not after
        // the full wait.
        QTRY_VERIFY_WITH_TIMEOUT(ok->isVisible() || close->isVisible(), kWait);
        // Here the download and all its checks have passed and OK is offered. The file is replaced
        // between that moment and the click, so the refusal depends on a second look at the click.
        if (fault == "swapped after the check") {
            QVERIFY(ok->isVisible());
            QByteArray other = file;
            other[7] = char(other[7] ^ 1);
            m_machine.writeFile(installerFile() + ".x", other);
            QVERIFY(QFile::remove(m_machine.host(installerFile())));
            // The path is the same and so is the size, but it names another file that differs in
            // byte 7.
            QVERIFY(QFile::rename(m_machine.host(installerFile() + ".x"), m_machine.host(installerFile())));
            // Must exist before the click, since the message box can open while the click is still
            // being handled.
            MessageBoxAnswerer boxes;
            QTest::mouseClick(ok, Qt::LeftButton);
            QTRY_COMPARE(boxes.count(), 1);
            QVERIFY(boxes.texts().first().contains("failed verification"));
        } else {
            QVERIFY2(close->isVisible(), "the failed download offers Close");
            QVERIFY(!ok->isVisible());
            // A refused download must not leave an installer at the path from which one would be
            // launched.
            QVERIFY(!platform::fs::exists(installerFile()));
            QTest::mouseClick(close, Qt::LeftButton);
        }
        QTRY_VERIFY(!download->isVisible());
        // CheckEnded comes once for the whole course, offer and download included, also when it
        // ends in a refusal.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(m_launches.size(), launchesBefore);
        // The program must not be asked to quit when there is nothing to launch, or the user would
        // lose the running program for no update.
        QCOMPARE(m_quitRequests, 0);
        QVERIFY(!update::handedOff());
        delete check;
    }

    // The main window's update button, real clicks throughout; the installer behind an https
    // redirect, sent in pieces; the progress texts at the clock's 2.5 s; OK hands the signed
    // file on once, after the quit request.
    void mainRoad()
    {
        const QByteArray file = body(3 * 1048576 + 524288);   // 3.5 MiB
        using Reply = HttpsTestPeer::Reply;
        m_peer.queueRoute("/kvf.txt", {Reply::text("6.0.0.0\n"), Reply::text("  7.0.0.0\tnotes\n6.0.0.0\n")});
        m_peer.setRoute("/kvf.exe.sig", Reply::text(signatureFor("7.0.0.0", file, m_key)));
        m_peer.setRoute("/kvf.exe", Reply::redirect(m_peer.baseUrl() + "files/kvf-7.exe"));
        Reply pieces = Reply::with(HttpsTestPeer::Drip, file);
        // 3670016 bytes in pieces of 262144 make 14 pieces, so the progress is updated while the
        // transfer is still under way.
        pieces.dripBytes = 256 * 1024;
        pieces.dripMs = 5;
        m_peer.setRoute("/files/kvf-7.exe", pieces);
        KestrovaFileEraser::getInstance()->storedSettings().m_theme = 0;
        g_manualUpdateCheck = false;
        auto *window = new KestrovaMain;
        // The window brings its own QCheckUpdate. The spy is attached before show(), so that the
        // end of the check at start cannot be missed.
        QSignalSpy startCheck(window->findChild<QCheckUpdate *>(), &QCheckUpdate::CheckEnded);
        window->show();
        QTRY_COMPARE_WITH_TIMEOUT(startCheck.size(), 1, kWait);   // the check at start: nothing newer
        QPushButton *button = window->form()->pushButton_update_2;
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(visible<QMajorUpdate>(), kWait);
        QMajorUpdate *offer = visible<QMajorUpdate>();
        QVERIFY(offer->findChild<QTextEdit *>("textEdit")->toPlainText().contains("Update: Kestrova File Eraser 7.0.0.0"));
        // Request 0 belongs to the check at the start, request 1 to the button.
        QCOMPARE(m_peer.requests().at(1).path, QString("/kvf.txt"));

        QTest::mouseClick(offer->findChild<QPushButton *>("UpdateButton"), Qt::LeftButton);
        // No waiting here: by the time the click returns, the offer must be hidden and the
        // download window visible.
        QVERIFY(!offer->isVisible());
        QDownloadApp *download = visible<QDownloadApp>();
        QVERIFY(download);
        auto *ok = download->findChild<QPushButton *>("OkButton");
        QTRY_VERIFY_WITH_TIMEOUT(ok->isVisible(), kWait);
        QCOMPARE(download->findChild<QLabel *>("TimeElapsedLabel")->text(),
                 QString("Time Elapsed: 2 sec (3.50 MB of  3.50 MB copied) "));
        // Worked out from whole units: 3.5 MB counts as 3 and 2.5 s as 2, so 3 * 1024 / 2 = 1536.
        QCOMPARE(download->findChild<QLabel *>("TransferRateLabel")->text(), QString("Transfer Rate: 1536 KB/sec "));
        // The small signature is fetched first, then the installer, then the address the redirect
        // leads to. The indexes go on from the two version requests.
        QCOMPARE(m_peer.requests().at(2).path, QString("/kvf.exe.sig"));
        QCOMPARE(m_peer.requests().at(3).path, QString("/kvf.exe"));
        QCOMPARE(m_peer.requests().at(4).path, QString("/files/kvf-7.exe"));
        // A finished and checked download alone does nothing; quitting and launching wait for OK.
        QCOMPARE(m_quitRequests, 0);
        QVERIFY(m_launches.isEmpty());

        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(m_launches.size(), 1);
        // Compared without a waiting macro, so the hand-off has to happen within the click. Path
        // and digest together show that the launcher got the signed bytes from the private folder.
        QCOMPARE(m_launches.first().path, installerFile());
        QCOMPARE(m_launches.first().sha256Hex, QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex());
        QVERIFY(m_launches.first().afterQuit);
        QCOMPARE(m_quitRequests, 1);
        QTRY_VERIFY(!download->isVisible());
        // The update button ignores the mouse while an update is under way and must take clicks
        // again once it has ended.
        QTRY_VERIFY(!button->testAttribute(Qt::WA_TransparentForMouseEvents));
        delete window;
    }

    // The offers: Escape closes nothing, only the header strip drags, Cancel removes the local
    // version file; the details are escaped and, dark, in the language's words.
    void offerDialog()
    {
        // Stands for the file a check leaves behind, so that Cancel has something to remove.
        m_machine.writeFile(update::UpdateCheck::versionFilePath(), "6.0.1.0\n");
        QMinorUpdate offer("6.0.1.0", nullptr);
        offer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&offer));
        QTest::keyClick(&offer, Qt::Key_Escape);
        QVERIFY(offer.isVisible());
        const QPoint start = offer.pos();
        QTest::mousePress(&offer, Qt::LeftButton, {}, QPoint(200, 40));   // below the strip
        // Built by hand to look like a drag: no button changes state in this event, but the left
        // one is held down.
        QMouseEvent moved(QEvent::MouseMove, QPointF(240, 80), offer.mapToGlobal(QPointF(240, 80)), Qt::NoButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(&offer, &moved);
        QTest::mouseRelease(&offer, Qt::LeftButton, {}, QPoint(240, 80));
        QCOMPARE(offer.pos(), start);
        QTest::mousePress(&offer, Qt::LeftButton, {}, QPoint(200, 10));   // in the strip
        QMouseEvent dragged(QEvent::MouseMove, QPointF(230, 30), offer.mapToGlobal(QPointF(230, 30)), Qt::NoButton,
                            Qt::LeftButton, {});
        QApplication::sendEvent(&offer, &dragged);
        QTest::mouseRelease(&offer, Qt::LeftButton, {}, QPoint(230, 30));
        // From (200, 10) to (230, 30) the pointer moved by 30 and 20, and the window must follow
        // by exactly that.
        QCOMPARE(offer.pos(), start + QPoint(30, 20));

        QSignalSpy ended(&offer, &UpdateOfferDialog::ended);
        QTest::mouseClick(offer.findChild<QPushButton *>("CancelButton"), Qt::LeftButton);
        QVERIFY(!offer.isVisible());
        QCOMPARE(ended.size(), 1);
        QVERIFY(!platform::fs::exists(update::UpdateCheck::versionFilePath()));

        // The version is shown as rich text, so angle brackets must arrive as entities and not as
        // markup.
        QCOMPARE(UpdateOfferDialog::detailsHtml("", "<b>7</b>", false), QString("Update: Kestrova File Eraser &lt;b&gt;7&lt;/b&gt;"));
        QCOMPARE(UpdateOfferDialog::darkHeader(6), QString("Nieuwe versiedetails:<br>"));
        QCOMPARE(UpdateOfferDialog::darkHeader(9), QString("New version details:<br>"));
    }

    // The update page: its two choices start as the run's values and Close keeps them; a check
    // against no server says it failed, not that everything is up to date.
    void updatePage()
    {
        // Replaces the link that init() has set; without an address the check further down must
        // fail.
        install().setValue("UpdateLink", QString());
        UpdateWizard page;
        QCOMPARE(page.findChild<QComboBox *>("UpdateSch_Combo")->currentText(), QString("Daily"));
        QVERIFY(!page.findChild<QCheckBox *>("checkBox")->isChecked());
        page.findChild<QComboBox *>("UpdateSch_Combo")->setCurrentIndex(2);
        page.findChild<QCheckBox *>("checkBox")->setChecked(true);
        page.show();
        QTest::mouseClick(page.findChild<QPushButton *>("Close_Btn"), Qt::LeftButton);
        QVERIFY(!page.isVisible());
        // The choices are kept in static members, so they outlive the page; closing it is what
        // stores them.
        QCOMPARE(UpdateWizard::s_updateSchedule, 2);
        QVERIFY(UpdateWizard::s_autoUpdateCheck);

        page.show();
        MessageBoxAnswerer boxes;
        QTest::mouseClick(page.findChild<QPushButton *>("update_Btn"), Qt::LeftButton);
        // The page hides within the click, while the message arrives later from the event loop,
        // hence the wait after it.
        QVERIFY(!page.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.count(), 1, kWait);
        QVERIFY(boxes.texts().first().contains("Could not check for updates"));
        // Puts the statics back to the values this test expects at its start, because cleanup()
        // does not touch them.
        UpdateWizard::s_updateSchedule = 0;
        UpdateWizard::s_autoUpdateCheck = false;
    }

    // Progress texts at chosen clock points, and a bar that holds sizes past 2 GiB.
    void progressTexts_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("rate");
        const qint64 M = 1048576;
        // 900 ms are 0 whole seconds, so there is no rate to give and no division by zero.
        QTest::newRow("first second") << qint64(900) << 5 * M << 10 * M << "Time Elapsed: 0 sec (5.00 MB of  10.00 MB copied) " << "";
        // The two texts treat the same size differently: one byte under 1 MB is rounded to 1.00 in
        // the time text, but is 0 whole megabytes for the rate, which stays empty.
        QTest::newRow("under 1 MB") << qint64(3000) << M - 1 << 10 * M << "Time Elapsed: 3 sec (1.00 MB of  10.00 MB copied) " << "";
        QTest::newRow("3.5 MB after 2.5 s") << qint64(2500) << 7 * M / 2 << 10 * M << "Time Elapsed: 2 sec (3.50 MB of  10.00 MB copied) " << "Transfer Rate: 1536 KB/sec ";
        // Again whole units: 1.99 MB counts as 1 and 1.2 s as 1, which gives 1024 KB/sec.
        QTest::newRow("1.99 MB after 1.2 s") << qint64(1200) << 199 * M / 100 << 2 * M << "Time Elapsed: 1 sec (1.99 MB of  2.00 MB copied) " << "Transfer Rate: 1024 KB/sec ";
        // 5368709120 bytes do not fit a 32-bit int. The rate is 5120 * 1024 / 10 = 524288.
        QTest::newRow("5 GiB") << qint64(10000) << 5 * 1024 * M << 5 * 1024 * M << "Time Elapsed: 10 sec (5120.00 MB of  5120.00 MB copied) " << "Transfer Rate: 524288 KB/sec ";
    }
    void progressTexts()
    {
        QFETCH(qint64, ms);
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, time);
        QFETCH(QString, rate);
        QCOMPARE(QDownloadApp::timeText(ms, received, total), time);
        QCOMPARE(QDownloadApp::rateText(ms, received), rate);
        const auto [maximum, value] = QDownloadApp::barRange(received, total);
        QVERIFY(maximum > 0 && value >= 0 && value <= maximum);
        // Whatever scaling barRange uses, the filled share must stay the same. QCOMPARE on doubles
        // forgives only tiny rounding differences, so coarse steps would fail here.
        QCOMPARE(double(value) / maximum, double(received) / total);
    }
};

// Makes a QApplication, which the widgets need.
QTEST_MAIN(TestUpdateWindows)
#include "tst_updatewindows.moc"
