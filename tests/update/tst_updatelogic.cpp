// The update's logic, mostly without a server: versions and their comparison, the installer's
// signature over the offered version, the streaming writer, the verified file's swap check
// and the private update folder; then what a server on 127.0.0.1 answers to the check.
#include "FakeMachine.h"
#include "HttpsTestPeer.h"
#include "UpdateSigning.h"

#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/ShellFolders.h"
#include "update/HttpsFetch.h"
#include "update/InstallerFile.h"
#include "update/InstallerHandOff.h"
#include "update/InstallerSignature.h"
#include "update/UpdateCheck.h"
#include "update/UpdateOptions.h"
#include "update/UpdateVersion.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

// Lets an Offer travel in a QVariant, which the test table's column and QFETCH need.
Q_DECLARE_METATYPE(update::Offer)

class TestUpdateLogic : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    // Both keys are sound. The public half of m_otherKey is not given to the verifier here, so
    // what it signs is well formed but foreign.
    TestSigningKey m_key, m_otherKey;

    // A Windows-style path, as the code under test uses it; m_machine.host() turns it into the
    // real path when a test has to touch the file directly.
    QString installerPath() const { return update::privateFolder() + "\\kvf.exe"; }

private slots:
    // Runs once before the other slots, because their paths and settings are to land in the fake
    // machine.
    void initTestCase() { m_machine.install(); }

    void versions_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("running");
        QTest::addColumn<update::Offer>("offer");
        using update::Offer;
        QTest::newRow("equal") << QByteArray("6.0.0.0\n") << "6.0.0.0" << Offer::None;
        QTest::newRow("major") << QByteArray("7.0.0.0") << "6.0.0.0" << Offer::Major;
        // The first part decides: 7 is above 6, so the three nines after it no longer count.
        QTest::newRow("major, lower rest") << QByteArray("7.0.0.0") << "6.9.9.9" << Offer::Major;
        QTest::newRow("minor, last part") << QByteArray("6.0.0.1") << "6.0.0.0" << Offer::Minor;
        QTest::newRow("minor, third part") << QByteArray("6.0.10.0") << "6.0.0.0" << Offer::Minor;
        QTest::newRow("older first part") << QByteArray("5.9.9.9") << "6.0.0.0" << Offer::None;
        // Parts compare one by one: 6.0.11.0 is older than 6.1.0.0, though "weighed" heavier.
        QTest::newRow("no carry between parts") << QByteArray("6.0.11.0") << "6.1.0.0" << Offer::None;
        QTest::newRow("blanks, tab, notes, further lines")
            << QByteArray("  7.0.0.0\tnotes\tmore\n6.0.0.0\n") << "6.0.0.0" << Offer::Major;
        QTest::newRow("empty parts dropped") << QByteArray("6..1\r\n") << "6.0.0.0" << Offer::Minor;
        QTest::newRow("fewer parts count as 0") << QByteArray("6.0") << "6.0.0.0" << Offer::None;
    }
    void versions()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, running);
        QFETCH(update::Offer, offer);
        const QString version = update::versionField(file);
        QVERIFY2(update::isVersionText(version), qPrintable(version));
        // The running version comes first; the result says what the second one is to it. Swapping
        // the arguments would turn every offer into None.
        QCOMPARE(update::compareVersions(running, version), offer);
    }

    // What the server writes goes into rich text: only digits and dots are taken.
    void versionPatternRefuses()
    {
        // Each text passes through versionField first, just as in versions(). Among the refused
        // are a fifth part, a part of ten digits and a minus sign. "7.0 beta" shows that a blank
        // inside the text does not end the field: cut there, it would leave the valid 7.0.
        for (const char *text : {"", "<b>7.0.0.0</b>", "7.0.0.0.1", "7.a.0.0", "1234567890.0", "7.0 beta", "-7.0"})
            QVERIFY2(!update::isVersionText(update::versionField(text)), text);
        QCOMPARE(update::builtInVersion(), QString("6.0.0.0"));
    }

    void signature_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason");
        // Signed over the digest in small letters, while signature() verifies with "AB12". The
        // "signed" row passes because signedText lowers the digest, so the letter case a caller
        // happens to use does not matter.
        const QByteArray signedFor7 = m_key.sign(update::signedText("7.0.0.0", "ab12", 4096));
        QTest::newRow("signed") << m_key.publicPem() << signedFor7 << "7.0.0.0" << true << "";
        QTest::newRow("another key") << m_key.publicPem()
                                     << m_otherKey.sign(update::signedText("7.0.0.0", "ab12", 4096)) << "7.0.0.0"
                                     << false << "does not match";
        QTest::newRow("63 bytes") << m_key.publicPem() << signedFor7.left(63) << "7.0.0.0" << false << "64 bytes";
        QTest::newRow("missing") << m_key.publicPem() << QByteArray() << "7.0.0.0" << false << "64 bytes";
        // This signature is genuine for its own text. It fails because the version is part of what
        // is signed, which keeps an old signed installer from being passed off as 7.0.0.0.
        QTest::newRow("signed for a lower version")
            << m_key.publicPem() << m_key.sign(update::signedText("5.0.0.0", "ab12", 4096)) << "7.0.0.0" << false
            << "does not match";
        QTest::newRow("no key configured") << QByteArray() << signedFor7 << "7.0.0.0" << false << "no publisher key";
        // Has the PEM frame but holds no usable key, so the reason must speak of the key and not
        // of the signature.
        QTest::newRow("not a key") << QByteArray("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n")
                                   << signedFor7 << "7.0.0.0" << false << "not an Ed25519";
    }
    void signature()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, signature);
        QFETCH(QString, offered);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        QString why;
        QCOMPARE(update::verifySignature(key, update::signedText(offered, "AB12", 4096), signature, &why), accepted);
        // The column holds a fragment of the reason, so the wording around it may change without
        // breaking the row.
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    void canonicalText()
    {
        // Each of the four fields ends in a line feed, the last one too. A signature covers these
        // exact bytes, so a change of order, case or line ends would void the signatures already
        // made. The size lies above 4294967295 to show that it is not cut to 32 bits.
        QCOMPARE(update::signedText("7.0.0.0", "ABCDEF", 5000000000LL),
                 QByteArray("kvf.exe\n7.0.0.0\nabcdef\n5000000000\n"));
        QVERIFY(update::builtInPublisherKey().startsWith("-----BEGIN PUBLIC KEY-----"));
    }

    // Pieces of any size make one file and one digest; a piece past the maximum is refused.
    void streamingWriter()
    {
        const QString path = installerPath();
        update::InstallerWriter writer;
        QVERIFY(writer.open(path, 100000));
        QByteArray whole;
        for (int i = 0; i < 7; ++i) {
            // The pieces are 1, 701, 1401 and so on up to 4201 bytes, 14707 in all, well under the
            // maximum of 100000. Each has its own letter, so a lost or misplaced piece alters the
            // digest.
            const QByteArray piece(1 + i * 700, char('a' + i));
            QVERIFY(writer.write(piece));
            whole += piece;
        }
        // Closed before the comparisons, so that the file read back below is complete on disk.
        QVERIFY(writer.close());
        QCOMPARE(writer.size(), qint64(whole.size()));
        QCOMPARE(writer.sha256Hex(), QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex());
        QCOMPARE(m_machine.readFile(path), whole);

        // The same writer starts over on the same path, and its count must start over with it:
        // with the earlier 14707 bytes still counted, the next write would already be refused.
        QVERIFY(writer.open(path, 100));
        // Exactly the maximum is still allowed; the single byte after it is the one that goes too
        // far.
        QVERIFY(writer.write(QByteArray(100, 'x')));
        QVERIFY(!writer.write(QByteArray(1, 'y')));
        QVERIFY(writer.error().contains("maximum"));
        writer.close();
    }

    // The verified file goes to the launcher only while the path still names it, unchanged.
    void verifiedFileSwapped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("intact");
        QTest::newRow("untouched") << "" << true;
        QTest::newRow("another file renamed over it") << "rename" << false;
        QTest::newRow("rewritten in place") << "rewrite" << false;
    }
    void verifiedFileSwapped()
    {
        QFETCH(QString, change);
        QFETCH(bool, intact);
        const QString path = installerPath();
        const QByteArray body(300000, 'k');
        const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
        m_machine.writeFile(path, body);
        update::VerifiedInstaller installer;
        QString why;
        // The verification must succeed first, in every row, because stillIntact judges the file
        // against what was verified here.
        QVERIFY2(installer.verify(path, "7.0.0.0", digest, body.size(), m_key.sign(update::signedText("7.0.0.0", digest, body.size())),
                                  m_key.publicPem(), &why),
                 qPrintable(why));
        QByteArray other = body;
        // One byte differs and the length stays at 300000, so comparing sizes would not reveal the
        // swap.
        other[5] = 'x';
        if (change == "rename") {
            m_machine.writeFile(path + ".new", other);
            // QFile::rename does not replace an existing file and returns false, so the second
            // half removes the old file and renames again. Either way the path ends up naming
            // another file.
            QVERIFY(QFile::rename(m_machine.host(path + ".new"), m_machine.host(path)) || (QFile::remove(m_machine.host(path)) && QFile::rename(m_machine.host(path + ".new"), m_machine.host(path))));
        } else if (change == "rewrite") {
            QFile f(m_machine.host(path));
            // ReadWrite does not truncate, so the file keeps its identity and its length and
            // differs in byte 5 alone. Leaving the block closes f, which brings the byte to disk
            // before stillIntact looks.
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(5);
            f.write("x");
        }
        QCOMPARE(installer.stillIntact(&why), intact);
        // A file that changed between the download and the check is refused as well.
        QVERIFY(!installer.verify(path, "7.0.0.0", QByteArray(64, '0'), body.size(), QByteArray(64, 's'), m_key.publicPem(), &why));
        QVERIFY(why.contains("changed"));
    }

    // Missing temporary folders are made; the update folder is the user's alone; a link in
    // its place is not followed.
    void privateFolder()
    {
        const QString temp = platform::shell::tempPath();
        QVERIFY(!temp.isEmpty());
        const QString host = m_machine.host(temp);
        // Takes away the whole temporary folder, so privateFolder() has to make the parent as well
        // as its own folder.
        QDir(host).removeRecursively();
        const QString folder = update::privateFolder();
        QCOMPARE(folder, temp + "\\Kestrova Update");
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(m_machine.host(folder)).constData(), &st), 0);
        // Read with stat from the host: 0700 gives the owner full access and group and others
        // none.
        QCOMPARE(int(st.st_mode & 0777), 0700);

        QDir(m_machine.host(folder)).removeRecursively();
        // The link points to an existing, writable folder, so following it would work. The empty
        // result shows that the link itself was noticed.
        QVERIFY(QFile::link(m_machine.dir(), m_machine.host(folder)));
        QCOMPARE(update::privateFolder(), QString());
        // Removes the link and not the folder it points to. After that the place is free, and the
        // same call must succeed again.
        QFile::remove(m_machine.host(folder));
        QCOMPARE(update::privateFolder(), folder);
    }

    // Only https addresses are fetched; a refused one ends the fetch with a reason.
    void onlyHttps()
    {
        for (const char *address : {"http://127.0.0.1:1/kvf.txt", "/kvf.txt", "file:///etc/passwd", "ftp://x/kvf.txt"}) {
            update::HttpsFetch fetch;
            QSignalSpy done(&fetch, &update::HttpsFetch::finished);
            fetch.start(address, 100, {}, {});
            // wait() counts signals that arrive after it has begun, so even an address refused at
            // once must be reported from the event loop and not from within start().
            QVERIFY(done.wait(10000));
            // The first argument of finished tells success, the second gives the reason.
            QCOMPARE(done.first().at(0).toBool(), false);
            QVERIFY(done.first().at(1).toString().contains("https"));
        }
    }

    // An unreachable server or a missing link says the check failed, never "no updates".
    void unreachableServer_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("no link") << "";
        QTest::newRow("nobody listens") << "https://127.0.0.1:9";
    }
    void unreachableServer()
    {
        QFETCH(QString, link);
        platform::Settings("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File").setValue("UpdateLink", link);
        update::UpdateCheck check;
        QSignalSpy failed(&check, &update::UpdateCheck::failed), none(&check, &update::UpdateCheck::noUpdates);
        check.start();
        // As in onlyHttps, the signal has to come after start() has returned; this holds for the
        // empty link too, where there is nothing to connect to.
        QVERIFY(failed.wait(30000));
        QCOMPARE(none.size(), 0);
        // A failed check must leave no version file behind, or a later reader would take it for an
        // answer from the server.
        QVERIFY(!platform::fs::exists(update::UpdateCheck::versionFilePath()));
    }

    // What the server answers: a version, nothing newer, or a failure of the check.
    void serverAnswers_data()
    {
        QTest::addColumn<int>("kind");   // 0 offered, 1 no updates, 2 failed
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("row");   // the reply below
        QTest::newRow("newer") << 0 << "7.0.0.0" << 0;
        QTest::newRow("same") << 1 << "" << 1;
        // The body of this reply is a valid newer version, so the status 500 alone must make the
        // check fail.
        QTest::newRow("server error") << 2 << "" << 2;
        QTest::newRow("connection dropped") << 2 << "" << 3;
        QTest::newRow("over 64 KiB") << 2 << "" << 4;
        QTest::newRow("markup, not a version") << 2 << "" << 5;
        QTest::newRow("redirect to http") << 2 << "" << 6;
        QTest::newRow("https redirect followed") << 0 << "7.0.0.0" << 7;
    }
    void serverAnswers()
    {
        QFETCH(int, kind);
        QFETCH(QString, version);
        QFETCH(int, row);
        using Reply = HttpsTestPeer::Reply;
        HttpsTestPeer peer;
        // Must come before the replies are built, because the redirects among them contain the
        // peer's port and address.
        QVERIFY(peer.start());
        // The row column is the index into this array, so a reply inserted in the middle shifts
        // every row after it.
        const Reply replies[] = {Reply::text("7.0.0.0\tnotes\n"),
                                 Reply::text("6.0.0.0"),
                                 Reply::text("7.0.0.0", 500),
                                 Reply::with(HttpsTestPeer::Drop),
                                 Reply::text("7.0.0.0" + QByteArray(70000, ' ')),
                                 Reply::text("<img src=x onerror=alert(1)>7.0.0.0"),
                                 Reply::redirect("http://127.0.0.1:" + QString::number(peer.port()) + "/kvf.txt"),
                                 Reply::redirect(peer.baseUrl() + "v/kvf.txt")};
        peer.setRoute("/kvf.txt", replies[row]);
        peer.setRoute("/v/kvf.txt", Reply::text("7.0.0.0"));
        platform::Settings s("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File");
        s.setValue("UpdateLink", peer.baseUrl());   // ends in "/": still kvf.txt
        // Names the certificate file against which the peer is checked; without it the https
        // connection to the test peer could not be trusted.
        s.setValue("Update CA File", peer.caFile());
        update::UpdateCheck check;
        QSignalSpy offered(&check, &update::UpdateCheck::offered), none(&check, &update::UpdateCheck::noUpdates),
            failed(&check, &update::UpdateCheck::failed);
        check.start();
        // Waits for the first of the three signals, whichever it is. The three comparisons below
        // then show that it was the expected one and that the others stayed silent.
        QTRY_COMPARE_WITH_TIMEOUT(offered.size() + none.size() + failed.size(), 1, 30000);
        QCOMPARE(offered.size(), kind == 0 ? 1 : 0);
        QCOMPARE(none.size(), kind == 1 ? 1 : 0);
        QCOMPARE(failed.size(), kind == 2 ? 1 : 0);
        if (kind == 0) {
            QCOMPARE(offered.first().at(1).toString(), version);
            // The offered version must also be readable from what the check stored locally, not
            // just from the signal.
            QCOMPARE(update::UpdateCheck::ReadVersionText(), version);
        }
        QVERIFY(peer.requests().first().path.endsWith("/kvf.txt"));
        s.remove("Update CA File");
    }
};

// Needs an event loop for signals and network but no windows, so it runs without a display.
QTEST_GUILESS_MAIN(TestUpdateLogic)
#include "tst_updatelogic.moc"
