/*
 * Checks the secret store against a FakeMachine, so the key file lives in that machine's own
 * directory. Values go through protect() to a marked base64 text and back through unprotect(),
 * which also reports whether the input was unmarked plain text. The later cases cover the key
 * file's mode and size, altered values and refusal of a readable key. The machine must be
 * installed before the first secrets call.
 */
#include "FakeMachine.h"
#include "platform/ProtectedData.h"
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace platform;

class TestProtectedData : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("ascii") << "s3cret!";
        QTest::newRow("unicode") << QString::fromUtf8("pässwörd 密码 🔑");
        // Plain text that begins with the marker must still be encrypted; protect() may not take
        // the marker as proof that its input is already done.
        QTest::newRow("marker-like") << "KVFP1:not really";
        QTest::newRow("long") << QString(5000, 'x');
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        FakeMachine m;
        m.install();
        const QString stored = secrets::protect(plain);
        QVERIFY(secrets::isProtected(stored));
        QVERIFY(!stored.contains(plain));
        QString back;
        bool wasPlain = true;
        QVERIFY(secrets::unprotect(stored, &back, &wasPlain));
        QCOMPARE(back, plain);
        QVERIFY(!wasPlain);
        // A fresh nonce every time.
        QVERIFY(secrets::protect(plain) != stored);
    }

    void emptyAndLegacyValues()
    {
        FakeMachine m;
        m.install();
        QCOMPARE(secrets::protect(QString()), QString());
        // Both outputs start with the wrong answer, so the checks below fail if unprotect()
        // returns true without writing them. Empty input counts as neither protected nor legacy.
        QString back = "x";
        bool wasPlain = true;
        QVERIFY(secrets::unprotect(QString(), &back, &wasPlain));
        QCOMPARE(back, QString());
        QVERIFY(!wasPlain);
        QVERIFY(secrets::unprotect("legacy password", &back, &wasPlain));
        QCOMPARE(back, QString("legacy password"));
        QVERIFY(wasPlain);
        QVERIFY(!secrets::isProtected("legacy password"));
    }

    void keyFileIsPrivate()
    {
        FakeMachine m;
        m.install();
        const QString keyFile = m.dir() + "/state/secrets.key";
        QVERIFY(!QFile::exists(keyFile));
        QVERIFY(secrets::unprotect("plain", nullptr));   // reading alone creates no key
        QVERIFY(!QFile::exists(keyFile));
        secrets::protect("x");
        struct stat st;
        // A failed stat() ends the test here, before the unfilled st is read.
        QCOMPARE(::stat(QFile::encodeName(keyFile).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QCOMPARE(qint64(st.st_size), qint64(32));
    }

    void damagedOrForeignValuesFail_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("flipped ciphertext byte") << 0;
        QTest::newRow("flipped tag byte") << 1;
        QTest::newRow("truncated") << 2;
        QTest::newRow("not base64") << 3;
        QTest::newRow("other user's key") << 4;
    }
    void damagedOrForeignValuesFail()
    {
        QFETCH(int, kind);
        // Made under another machine's key. Only kind 4 keeps this value; the other kinds replace
        // it below with one from m's own key.
        QString stored;
        {
            FakeMachine other;
            other.install();
            stored = secrets::protect("top secret");
        }
        FakeMachine m;
        m.install();
        if (kind != 4)
            stored = secrets::protect("top secret");
        // Skips the six characters of "KVFP1:". Kind 4 passes through unaltered, so only the key
        // differs.
        QByteArray blob = QByteArray::fromBase64(stored.mid(6).toLatin1());
        switch (kind) {
        case 0: blob[14] = char(blob[14] ^ 0x01); break;
        case 1: blob[blob.size() - 1] = char(blob[blob.size() - 1] ^ 0x80); break;
        case 2: blob.truncate(20); break;
        default: break;
        }
        QString value = kind == 3 ? QString("KVFP1:@@not base64@@") : "KVFP1:" + QString::fromLatin1(blob.toBase64());
        QString back = "unchanged";
        bool wasPlain = true;
        QVERIFY(!secrets::unprotect(value, &back, &wasPlain));
        QVERIFY(back.isEmpty());
        QVERIFY(!wasPlain);
    }

    // A key file that others could read is not used.
    void openKeyFileRefused()
    {
        FakeMachine m;
        m.install();
        const QString keyFile = m.dir() + "/state/secrets.key";
        // The right length, 32 bytes, leaves the 0644 mode as the reason for refusal. A refusal
        // shows as an empty result.
        QFile f(keyFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(32, 'k'));
        f.close();
        ::chmod(QFile::encodeName(keyFile).constData(), 0644);
        QCOMPARE(secrets::protect("x"), QString());
    }
};

QTEST_GUILESS_MAIN(TestProtectedData)
#include "tst_protecteddata.moc"
