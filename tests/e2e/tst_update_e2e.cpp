// The update road of the real program under Xvfb, with the pointer: the update button finds
// 7.0.0.0 on an HTTPS peer, Install downloads the signed installer, OK ends the program with
// exit code 0 and hands on exactly the signed file: on this host its folder is shown (here
// recorded), nothing is run.
#include "FakeMachine.h"
#include "HttpsTestPeer.h"
#include "ScreenDriver.h"
#include "../update/UpdateSigning.h"

#include "platform/Desktop.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QTest>

namespace {
const QPoint kUpdateButton(110, 63);   // the header's update button (home view)
const QPoint kInstall(332, 322);       // the offer's Install
const QPoint kOk(422, 335);            // the download window's OK
// The offer and the download window share this size, so a lookup by size cannot tell them apart;
// the program's logged events show which stage has been reached.
const QSize kUpdateWindow(490, 384);
} // namespace

class TestUpdateEndToEnd : public QObject {
    Q_OBJECT

private slots:
    // The peer, key and settings are ready before the program starts, because its automatic check
    // already asks the peer. Locals are destroyed in reverse order, so the data folder, machine
    // and peer outlive the driver.
    void mainRoad()
    {
        ProgramDataHome data;
        QVERIFY(data.isValid());
        FakeMachine m;
        m.setOption("privateDatabase", true);
        m.install();
        m.makeDir(m.programDir() + "\\KVLOGFILE");

        HttpsTestPeer peer;
        QVERIFY(peer.start());
        TestSigningKey key;
        QByteArray file(2 * 1048576 + 12345, Qt::Uninitialized);
        // Fills every byte, since the array starts uninitialized. The low byte of the shifted
        // product is kept: i = 1 gives 7919 >> 5 = 247, i = 2 gives 494, stored as 238.
        for (qsizetype i = 0; i < file.size(); ++i)
            file[i] = char((i * 7919) >> 5);
        const QByteArray digest = QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex();
        // The signature covers four lines, each ended by a newline: name, version, lowercase hex
        // digest and decimal size, here 2097152 + 12345 = 2109497.
        const QByteArray signedText = "kvf.exe\n7.0.0.0\n" + digest + '\n' + QByteArray::number(file.size()) + '\n';
        using Reply = HttpsTestPeer::Reply;
        peer.queueRoute("/kvf.txt", {Reply::text("6.0.0.0\n"), Reply::text("7.0.0.0\n")});   // at start, then the button
        peer.setRoute("/kvf.exe.sig", Reply::text(key.sign(signedText)));
        peer.setRoute("/kvf.exe", Reply::text(file));
        platform::Settings install("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File");
        // The base URL loses its last character; the routes above bring their own leading slash.
        install.setValue("UpdateLink", peer.baseUrl().chopped(1));
        install.setValue("Update CA File", peer.caFile());
        install.setValue("Update Publisher Key", QString::fromLatin1(key.publicPem()));

        ScreenDriver kvf(m);
        kvf.setEnvironment("XDG_DATA_HOME", data.path());
        kvf.step("start: the automatic check finds nothing newer");
        QVERIFY(kvf.start());
        const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 300000);
        QVERIFY2(main && kvf.waitForEvent("first paint", 60000), kvf.why());
        // The first queued reply must be used up before the button is clicked, or the click could
        // be answered with 6.0.0.0.
        QVERIFY2(kvf.waitForEvent("update check: server 6.0.0.0", 60000), kvf.why());

        kvf.step("the update button: the offer");
        // Counted before the click, so that a quick event is not missed and the main window's
        // earlier ones do not match.
        qsizetype from = kvf.events().size();
        QVERIFY(kvf.click(*main, kUpdateButton));
        const auto offer = kvf.waitForWindow(ScreenDriver::sized(kUpdateWindow), 60000);
        QVERIFY2(offer && kvf.waitForEvent("update check: server 7.0.0.0", 30000, from), kvf.why());
        QVERIFY2(kvf.waitForEvent("window shown", 30000, from), kvf.why());   // the offer is drawn
        kvf.step("install: the download and its check");
        // Counted afresh, or the offer's own "window shown" would satisfy the wait for the
        // download window.
        from = kvf.events().size();
        QVERIFY(kvf.click(*offer, kInstall));
        QVERIFY2(kvf.waitForEvent("installer verified", 60000, from), kvf.why());
        const auto download = kvf.waitForWindow(ScreenDriver::sized(kUpdateWindow), 30000);
        QVERIFY2(download && kvf.waitForEvent("window shown", 30000, from), kvf.why());
        kvf.step("OK: the installer's folder is opened and the program ends");
        // Taken before the click, so that only addresses added by OK are judged below.
        const QStringList before = platform::desktop::openedUrls();
        QVERIFY(kvf.click(*download, kOk));
        QVERIFY2(kvf.waitForExit(60000), kvf.why());
        QCOMPARE(kvf.exitCode(), 0);

        const QStringList opened = platform::desktop::openedUrls().mid(before.size());
        // Checked before first(), which needs a list that is not empty.
        QCOMPARE(opened.size(), 1);
        // The address carries the folder's space as %20, while the path on disk below has a plain
        // space.
        QVERIFY2(opened.first().endsWith("/Kestrova%20Update"), qPrintable(opened.first()));
        const QString installer = m.host("C:\\Users\\" + m.userName() + "\\AppData\\Local\\Temp\\Kestrova Update\\kvf.exe");
        QFile f(installer);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(installer));
        QCOMPARE(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex(), digest);
    }
};

QTEST_MAIN(TestUpdateEndToEnd)
#include "tst_update_e2e.moc"
