// Which trace selection lines may be erased: only locations of enabled trace items of the
// catalogue built on the machine.
#include "TraceTestSupport.h"
#include "traces/TraceLineJudge.h"

#include <QTest>

using namespace tracetest;

class TestTraceLineJudge : public QObject {
    Q_OBJECT

private slots:
    void judge_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("disabled");   // id of a node greyed before judging, 0 for none
        QTest::addColumn<QString>("refusal"); // part of the reason, "" when the line is taken

        // The rows are built before a FakeMachine exists, so the SID is written out; judge()
        // compares it with the machine's own and fails if the two drift apart.
        const QString sid = "S-1-5-21-1111111111-2222222222-3333333333-1001";   // FakeMachine's alice
        // A selection line for a user key starts at the SID, without the "HKU\" that the
        // catalogue's locations carry.
        const QString runMru = sid + "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU\\*";
        QTest::newRow("machine location") << "C:\\Windows\\Temp\\*" << 0 << "";
        QTest::newRow("profile location") << "C:\\Users\\alice\\Searches\\*" << 0 << "";
        QTest::newRow("other letter case") << "c:\\WINDOWS\\temp\\*" << 0 << "";
        QTest::newRow("forward slashes") << "C:/Windows/Temp/*" << 0 << "";
        QTest::newRow("user key") << runMru << 0 << "";
        QTest::newRow("user key, other case") << runMru.toLower() << 0 << "";
        QTest::newRow("disabled node") << "C:\\Windows\\Temp\\*" << 616000 << "disabled";
        // Node 616000 itself stays enabled here; a disabled node above it is enough to refuse the
        // line.
        QTest::newRow("disabled top node") << "C:\\Windows\\Temp\\*" << 3 << "disabled";
        QTest::newRow("profile root with *") << "C:\\Users\\alice\\*" << 0 << "not a location";
        QTest::newRow("profile root") << "C:\\Users\\alice" << 0 << "not a location";
        QTest::newRow("drive root") << "C:\\" << 0 << "a drive root";
        QTest::newRow("drive root with *") << "C:\\*" << 0 << "a drive root";
        QTest::newRow("foreign path") << "D:\\Data\\a.txt" << 0 << "not a location";
        // The location is "C:\Windows\Temp\*", the contents. The folder itself is a different line
        // and is refused.
        QTest::newRow("folder of a location") << "C:\\Windows\\Temp" << 0 << "not a location";
        QTest::newRow("dot-dot out of a location") << "C:\\Windows\\Temp\\..\\..\\Users\\alice\\*" << 0 << "\"..\"";
        // Resolved, this is exactly the location C:\Windows\Temp\*, yet it is refused: ".." rules
        // a line out wherever it leads.
        QTest::newRow("dot-dot back into a location") << "C:\\Windows\\System32\\..\\Temp\\*" << 0 << "\"..\"";
        QTest::newRow("doubled separator") << "C:\\Windows\\\\Temp\\*" << 0 << "empty name";
        QTest::newRow("relative") << "Windows\\Temp\\*" << 0 << "not an absolute drive path";
        QTest::newRow("whole hive") << sid << 0 << "not a location";
        QTest::newRow("hive, empty key name") << sid + "\\\\Software" << 0 << "empty name";
        QTest::newRow("key, dot-dot") << sid + "\\Software\\..\\*" << 0 << "\"..\"";
    }
    void judge()
    {
        QFETCH(QString, line);
        QFETCH(int, disabled);
        QFETCH(QString, refusal);
        FakeMachine m;
        QCOMPARE(m.userSid(), QString("S-1-5-21-1111111111-2222222222-3333333333-1001"));
        m.seedRegistry(profileEntry(m.userSid(), "C:\\Users\\alice")).install();
        BuiltCatalogue c;
        // If the item had no locations, the rows that expect a refusal could pass for the wrong
        // reason.
        QVERIFY(!c.locations(616000).isEmpty());
        TraceNodeList nodes;
        // Works on copies, so the catalogue stays as built. An item that was already disabled
        // stays disabled.
        for (const TraceItem *n = c.catalogue.allItems().head(); n; n = n->m_next)
            nodes.append(*n)->m_enabled = n->m_enabled && n->m_id != disabled;

        const QString why = traces::TraceLineJudge(nodes.head()).refusal(line);
        // The taken case needs its own branch: contains("") is true for every string, so the check
        // below would accept a refusal.
        if (refusal.isEmpty())
            QVERIFY2(why.isEmpty(), qPrintable(why));
        else
            QVERIFY2(why.contains(refusal), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestTraceLineJudge)
#include "tst_tracelinejudge.moc"
