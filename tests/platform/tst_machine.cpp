#include "FakeMachine.h"
#include "platform/Machine.h"
#include "platform/WinPath.h"
#include <QtTest>

using namespace platform;

class TestMachine : public QObject {
    Q_OBJECT
private slots:
    void mapsPathsWithoutCase()
    {
        FakeMachine m;
        m.addDrive('D', "FAT32", "Data");
        m.install();
        m.writeFile("D:\\Docs\\Report.TXT", "x");
        const auto host = Machine::current().toHost("d:\\DOCS\\report.txt");
        QVERIFY(host);
        QCOMPARE(*host, m.driveHost('D') + "/Docs/Report.TXT");
        QVERIFY(!Machine::current().toHost("Q:\\x"));
        QCOMPARE(Machine::current().fromHost(m.driveHost('D') + "/Docs"), QString("D:\\Docs"));
    }

    void winPathParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << "C:/Users/alice/a.b.txt" << "C:\\Users\\alice\\a.b.txt" << "C:\\Users\\alice" << "a.b.txt";
        QTest::newRow("dots") << "C:\\a\\.\\b\\..\\c\\" << "C:\\a\\c" << "C:\\a" << "c";
        QTest::newRow("root") << "C:\\" << "C:\\" << "" << "";
        QTest::newRow("top") << "D:\\x" << "D:\\x" << "D:\\" << "x";
        QTest::newRow("long") << "\\\\?\\C:\\x\\y" << "\\\\?\\C:\\x\\y" << "C:\\x" << "y";
        QTest::newRow("unc") << "\\\\srv\\share\\d\\f" << "\\\\srv\\share\\d\\f" << "\\\\srv\\share\\d" << "f";
    }
    void winPathParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, clean);
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QCOMPARE(winpath::clean(path), clean);
        QCOMPARE(winpath::parent(path), parent);
        QCOMPARE(winpath::fileName(winpath::clean(path)), name);
    }
};

QTEST_GUILESS_MAIN(TestMachine)
#include "tst_machine.moc"
