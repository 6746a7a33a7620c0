/*
 * Checks opening URLs against an installed fake machine: accepted URLs come back from openedUrls()
 * in call order, and an empty one is refused without leaving an entry.
 */
#include "FakeMachine.h"
#include "platform/Desktop.h"
#include <QTest>

using namespace platform;

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    // With the recording option the URLs are only written down, in order.
    void recordsOpenedUrls()
    {
        FakeMachine m;
        m.install();
        QVERIFY(desktop::openedUrls().isEmpty());
        QVERIFY(desktop::openUrl(QUrl("https://help.example.com/en/manual.html")));
        QVERIFY(desktop::openUrl(QUrl("https://example.com/a b?x=1\ny")));
        QVERIFY(desktop::openUrl(QUrl::fromLocalFile("/tmp/report.pdf")));
        QVERIFY(!desktop::openUrl(QUrl()));
        const QStringList urls = desktop::openedUrls();
        QCOMPARE(urls.size(), 3);
        QCOMPARE(urls[0], QString("https://help.example.com/en/manual.html"));
        QVERIFY(!urls[1].contains(' '));
        // The stored text has its space encoded and so differs from what was passed in; equality
        // is judged after parsing it back.
        QCOMPARE(QUrl(urls[1]), QUrl("https://example.com/a b?x=1\ny"));
        QCOMPARE(urls[2], QString("file:///tmp/report.pdf"));
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
