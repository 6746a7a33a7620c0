/*
 * Holds the host name mapping to three demands: fromHost turns raw host bytes into a name without
 * characters Windows refuses, toHost gives back exactly those bytes, and printable spells the
 * mapped characters as \xNN for display. A table of hand-picked names fixes the exact result of
 * each direction. A sweep over one- and two-byte names then checks the round trip and the refused
 * characters, without expected values.
 */
#include "platform/HostNames.h"

#include <QTest>

namespace hn = platform::hostnames;

// Host names that are not Windows names: each class of character, both directions.
class TestHostNames : public QObject {
    Q_OBJECT

private slots:
    void mapping_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // A byte that can't stand in a name as itself becomes one character at 0xF000 plus its
        // value: ':' (0x3A) becomes U+F03A, and printable shows it as \x3A.
        const auto pua = [](char16_t c) { return QString(QChar(char16_t(0xF000 + c))); };
        QTest::newRow("plain ASCII") << QByteArray("report 2024.txt") << "report 2024.txt" << "report 2024.txt";
        QTest::newRow("UTF-8 stays") << QByteArray("r\xC3\xA9sum\xC3\xA9 \xE6\x97\xA5.txt") << QString::fromUtf8("résumé 日.txt")
                                     << QString::fromUtf8("résumé 日.txt");
        QTest::newRow("four-byte UTF-8") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUtf8("\xF0\x9F\x98\x80")
                                         << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("backslash and dots") << QByteArray("..\\keep\\k.txt") << ".." + pua('\\') + "keep" + pua('\\') + "k.txt"
                                            << "..\\x5Ckeep\\x5Ck.txt";
        QTest::newRow("trailing backslash") << QByteArray("..\\") << ".." + pua('\\') << "..\\x5C";
        QTest::newRow("forbidden punctuation") << QByteArray("a:b*c?d\"e<f>g|h")
                                               << "a" + pua(':') + "b" + pua('*') + "c" + pua('?') + "d" + pua('"') + "e"
                                                      + pua('<') + "f" + pua('>') + "g" + pua('|') + "h"
                                               << "a\\x3Ab\\x2Ac\\x3Fd\\x22e\\x3Cf\\x3Eg\\x7Ch";
        QTest::newRow("tab and newline") << QByteArray("a\tb\nc\x01") << "a" + pua('\t') + "b" + pua('\n') + "c" + pua(1)
                                         << "a\\x09b\\x0Ac\\x01";
        // 0xC3 opens a two-byte sequence, but '(' can't continue it, so 0xC3 is mapped alone and
        // '(' stays as it is.
        QTest::newRow("invalid UTF-8 bytes") << QByteArray("x\xFF\xC3(") << "x" + pua(0xFF) + pua(0xC3) + "("
                                             << "x\\xFF\\xC3(";
        // C0 AF is an overlong '/' and ED A0 80 encodes a surrogate. Strict UTF-8 refuses both, so
        // each byte is mapped singly; decoding C0 AF would put a separator into the name.
        QTest::newRow("overlong and surrogate forms") << QByteArray("\xC0\xAF\xED\xA0\x80")
                                                      << pua(0xC0) + pua(0xAF) + pua(0xED) + pua(0xA0) + pua(0x80)
                                                      << "\\xC0\\xAF\\xED\\xA0\\x80";
        // A host name that itself spells a mapped code point in UTF-8 keeps its bytes apart.
        QTest::newRow("spelled mapped code point") << QByteArray("\xEF\x80\xBA") << pua(0xEF) + pua(0x80) + pua(0xBA)
                                                   << "\\xEF\\x80\\xBA";
        // C1 is never a continuation byte, so these three bytes are not valid UTF-8 and are mapped
        // one by one.
        QTest::newRow("other private use stays") << QByteArray("\xEF\x80\xC1") << pua(0xEF) + pua(0x80) + pua(0xC1)
                                                 << "\\xEF\\x80\\xC1";
        // These bytes decode to U+F041. 'A' (0x41) is never mapped, so the character can stay
        // whole and still lead back to three bytes, not to an 'A'.
        QTest::newRow("unmapped private use") << QByteArray("\xEF\x81\x81") << pua(0x41) << pua(0x41);
        QTest::newRow("whole path keeps slashes") << QByteArray("/tmp/a:b/c") << "/tmp/a" + pua(':') + "b/c"
                                                  << "/tmp/a\\x3Ab/c";
    }
    void mapping()
    {
        QFETCH(QByteArray, host);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(hn::fromHost(host), name);
        QCOMPARE(hn::toHost(name), host);   // every host name round-trips exactly
        QCOMPARE(hn::printable(name), shown);
        QVERIFY(!hn::fromHost(host).contains(u'\\'));
        QVERIFY(!hn::printable(name).contains(u'\n'));
    }

    // Every single byte and every pair of bytes round-trips, and no mapped name holds a
    // character a Windows name refuses.
    void everyByteRoundTrips()
    {
        for (int a = 1; a < 256; ++a) {
            if (a == '/')
                continue;
            // Zero can't occur in a host name, so b == 0 stands for the one-byte name. '/' is left
            // out in both places because it separates folders and is kept unmapped.
            for (int b = 0; b < 256; ++b) {
                if (b == '/')
                    continue;
                QByteArray host(1, char(a));
                if (b)
                    host += char(b);
                const QString name = hn::fromHost(host);
                QCOMPARE(hn::toHost(name), host);
                for (QChar c : name)
                    QVERIFY2(c.unicode() >= 0x20 && !QStringView(u"\\:*?\"<>|").contains(c), qPrintable(host.toHex()));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestHostNames)
#include "tst_hostnames.moc"
