#include "TraceTestSupport.h"
#include "traces/TraceCollector.h"

#include <QTest>

using namespace tracetest;

namespace {

QString sidOf(int n) { return QString("S-1-5-21-7-7-7-%1").arg(1000 + n); }

// A collector of a made-up family (ids 900000 to 909000) to drive the shared helpers.
class ProbeCollector : public TraceCollector {
public:
    ProbeCollector(TraceHost &host, TraceIdPool &ids) : TraceCollector(host, ids, TraceFamilyPolicy{900000, 909000}) {}
    QString dump() const { return dumpTraceNodes(nodes().head()); }
};

} // namespace

class TestTracesCatalogue : public QObject {
    Q_OBJECT

private slots:
    // ProfileList in enumeration order: the service profiles (8 characters), names of 50 or
    // more characters, a missing value, a missing folder, a file in place of a folder, a
    // hive name that is no SID and folders that would not fit or name a drive are left out;
    // the first five of the rest get traces, the others are told in the log.
    void profilesFromProfileList()
    {
        FakeMachine m;
        const QString sid49 = "S-1-5-21-" + QString(40, '4');
        const QString sid50 = "S-1-5-21-" + QString(41, '5');
        QString seed = profileEntry("S-1-5-18", "C:\\Windows\\system32\\config\\systemprofile")
                       + profileEntry(sid50, "C:\\Users\\fifty") + profileEntry(sid49, "C:\\Users\\forty9")
                       + profileEntry(sidOf(1), "%SystemDrive%\\Users\\alice", true)
                       + profileEntry(sidOf(2), "C:/Users/bob")
                       + profileEntry(sidOf(3), "C:\\Users\\gone")
                       + profileEntry(sidOf(4), "C:\\Users\\afile")
                       + profileEntry("NOT-A-SID-AT-ALL", "C:\\Users\\carol")
                       + profileEntry(sidOf(5), "C:\\Users\\..\\Windows")
                       + profileEntry(sidOf(6), "C:\\")
                       + "[" + QString(kProfileList) + sidOf(7) + "]\n\"Other\"=\"x\"\n";
        const QString longFolder = "C:\\Users\\" + QString(240, 'l');
        seed += profileEntry(sidOf(8), longFolder);
        for (int i = 10; i < 15; ++i)
            seed += profileEntry(sidOf(i), "C:\\Users\\u" + QString::number(i));
        m.seedRegistry(seed).install();
        for (const char *dir : {"C:\\Users\\fifty", "C:\\Users\\forty9", "C:\\Users\\bob", "C:\\Users\\carol", "C:\\Windows"})
            m.makeDir(dir);
        m.makeDir(longFolder);
        m.writeFile("C:\\Users\\afile", "x");
        for (int i = 10; i < 15; ++i)
            m.makeDir("C:\\Users\\u" + QString::number(i));

        RecordingHost host;
        TracesCatalogue catalogue(host);
        catalogue.build();

        QStringList all;
        for (const UserProfileRecord &p : host.allUserProfiles())
            all << p.m_sid + " " + p.m_profilePath;
        QCOMPARE(all, (QStringList{sid49 + " C:\\Users\\forty9", sidOf(1) + " C:\\Users\\alice",
                                   sidOf(2) + " C:\\Users\\bob", sidOf(10) + " C:\\Users\\u10",
                                   sidOf(11) + " C:\\Users\\u11", sidOf(12) + " C:\\Users\\u12",
                                   sidOf(13) + " C:\\Users\\u13", sidOf(14) + " C:\\Users\\u14"}));
        QCOMPARE(host.userProfiles().size(), 5);
        QCOMPARE(host.userProfiles().at(4).m_sid, sidOf(11));
        const UserProfileRecord &alice = host.userProfiles().at(1);
        QCOMPARE(alice.m_userName, QString("alice"));
        QCOMPARE(alice.m_roamingPath, QString("C:\\Users\\alice\\AppData\\Roaming"));
        QCOMPARE(alice.m_localPath, QString("C:\\Users\\alice\\AppData\\Local"));

        const QString told = host.told.join('\n');
        QVERIFY2(told.contains(sidOf(8) + " left out of the traces (its folders are longer than 259 characters)"), qPrintable(told));
        QVERIFY(told.contains(sidOf(5) + " left out of the traces (holds \".\" or \"..\")"));
        QVERIFY(told.contains(sidOf(6) + " left out of the traces (a drive root)"));
        for (const QString &sid : {sidOf(12), sidOf(13), sidOf(14)})
            QVERIFY(told.contains("User profile " + sid + " (C:\\Users\\"));
        QVERIFY(!told.contains(sidOf(11) + " ("));
    }

    // The fixed top nodes and categories in the builder's order, texts by language; the
    // family collectors that find nothing leave their category alone.
    void topNodesAndHeaders_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("English") << 0
            << QStringList{line(7, 0, true, "Erase Now"), line(4, 0, true, "Application Traces"),
                           line(50, 4, true, "Email And News Applications"), line(10, 4, true, "Peer To Peer Applications"),
                           line(20, 4, true, "Microsoft Applications"), line(30, 4, true, "Chat Application"),
                           line(40, 4, true, "Other Application"), line(5, 0, true, "Internet Activity"),
                           line(3, 0, true, "System Traces")}
            << QStringList{"4 Application Traces", "5 Internet Activity", "3 System Traces"};
        QTest::newRow("German") << 3
            << QStringList{line(7, 0, true, "Erase Now"), line(4, 0, true, "Anwendungsspuren"),
                           line(50, 4, true, "E-Mail- und News-Anwendungen"), line(10, 4, true, "Peer-to-Peer-Anwendungen"),
                           line(20, 4, true, "Microsoft-Anwendungen"), line(30, 4, true, "Chat-Anwendung"),
                           line(40, 4, true, "Andere Anwendung"), line(5, 0, true, "Internetaktivität"),
                           line(3, 0, true, "Spuren löschen")}
            << QStringList{"4 Anwendungsspuren", "5 Internetaktivität", "3 Spuren löschen"};
        QTest::newRow("Italian root node") << 5
            << QStringList{line(7, 0, true, "Erase Now"), line(4, 0, true, "Tracce applicazionine"),
                           line(50, 4, true, "Applicazioni di posta e notizie"), line(10, 4, true, "Applicazioni peer-to-peer"),
                           line(20, 4, true, "Applicazioni Microsoft"), line(30, 4, true, "Applicazione di chat"),
                           line(40, 4, true, "Altra applicazione"), line(5, 0, true, "Attività Internet"),
                           line(3, 0, true, "Tracce di sistema")}
            << QStringList{"4 Tracce applicazioni", "5 Attività Internet", "3 Tracce di sistema"};
        QTest::newRow("out of range") << 7 << QStringList{} << QStringList{"4 Application Traces", "5 Internet Activity", "3 System Traces"};
    }
    void topNodesAndHeaders()
    {
        QFETCH(int, language);
        QFETCH(QStringList, top);
        QFETCH(QStringList, headers);
        FakeMachine m;
        m.install();
        MachineTraceHost host(language);
        TracesCatalogue catalogue(host);
        catalogue.build();

        if (!top.isEmpty())
            QCOMPARE(linesBetween(catalogue.dump(), 0, 999), top);
        QStringList got;
        for (const TraceCategoryHeader *h = catalogue.categories(); h; h = h->m_next)
            got << QString::number(h->m_type) + " " + h->m_name;
        QCOMPARE(got, headers);

        // The pages' lists: categories first in the application list, no root in any.
        QCOMPARE(catalogue.applicationItems().head()->m_id, 50);
        QCOMPARE(catalogue.applicationItems().size(), 5 + 10 + 21 + 17 + 3 + 3);   // peer-to-peer, other, Microsoft, e-mail, chat: greyed
        QCOMPARE(catalogue.internetItems().size(), 7);   // the seven browsers, greyed
        QCOMPARE(catalogue.systemItems().size(), 25);
        QCOMPARE(catalogue.systemItems().head()->m_id, 601000);
        QCOMPARE(catalogue.allItems().size(), 9 + 7 + 25 + 10 + 21 + 23);

        // A second build starts afresh.
        catalogue.build();
        QCOMPARE(catalogue.allItems().size(), 9 + 7 + 25 + 10 + 21 + 23);
    }

    // Ids are unique across the whole catalogue and parents come first: a node with a taken
    // id (a fifth browser profile at the next user's id) or without its parent is left out, so
    // it can never take another node's place.
    void placement_data()
    {
        QTest::addColumn<QList<int>>("nodes");   // id, parent pairs
        QTest::addColumn<QStringList>("refusals");
        QTest::newRow("tree") << QList<int>{5, 0, 3000, 5, 3100, 3000, 3120, 3100} << QStringList{"", "", "", ""};
        QTest::newRow("taken id") << QList<int>{5, 0, 3100, 5, 3200, 5, 3200, 3100}
                                  << QStringList{"", "", "", "its id is taken"};
        QTest::newRow("child before parent") << QList<int>{5, 0, 3120, 3100, 3100, 5}
                                             << QStringList{"", "no parent 3100 before it", ""};
        QTest::newRow("below a refused node") << QList<int>{5, 0, 5, 0, 7, 5} << QStringList{"", "its id is taken", ""};
    }
    void placement()
    {
        QFETCH(QList<int>, nodes);
        QFETCH(QStringList, refusals);
        TracePlacement placed;
        QStringList got;
        for (qsizetype i = 0; i + 1 < nodes.size(); i += 2) {
            TraceItem n;
            n.m_id = nodes[i];
            n.m_parentId = nodes[i + 1];
            got << placed.place(n);
        }
        QCOMPARE(got, refusals);
    }

    // Detection: the first entry's key must open in either view and the last entry's file
    // exist; an application node of the family keeps none of its detection entries.
    void installedAppNode_data()
    {
        QTest::addColumn<QStringList>("entries");   // "key|file"
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");      // "" for nothing appended
        const QString app = "SOFTWARE\\Vendor\\App";
        QTest::newRow("no entries") << QStringList{} << 901000 << "";
        QTest::newRow("key missing") << QStringList{"SOFTWARE\\Vendor\\Nope|C:\\App\\app.exe"} << 901000 << "";
        QTest::newRow("only in the 32-bit view") << QStringList{"SOFTWARE\\Old|C:\\App\\app.exe"} << 901000
                                                 << line(901000, 900, true, "App");
        QTest::newRow("file missing") << QStringList{app + "|C:\\App\\none.exe"} << 901000 << "";
        QTest::newRow("last entry decides, found") << QStringList{app + "|C:\\App\\none.exe", app + "|C:\\App\\app.exe"}
                                                   << 901000 << line(901000, 900, true, "App");
        QTest::newRow("last entry decides, missing") << QStringList{app + "|C:\\App\\app.exe", app + "|C:\\App\\none.exe"}
                                                     << 901000 << "";
        QTest::newRow("id outside the family keeps its entries")
            << QStringList{app + "|C:\\App\\app.exe"} << 950000
            << line(950000, 900, true, "App", {"HKLM\\" + app + " | C:\\App\\app.exe"});
    }
    void installedAppNode()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, id);
        QFETCH(QString, expected);
        FakeMachine m;
        m.seedRegistry("[HKLM\\SOFTWARE\\Vendor\\App]\n[HKLM\\SOFTWARE\\WOW6432Node\\Old]\n").install();
        m.writeFile("C:\\App\\app.exe", "x");
        MachineTraceHost host;
        TraceIdPool ids;
        ProbeCollector c(host, ids);
        // Forced, so that a missing file stays an entry (an unforced add leaves it out).
        for (const QString &e : entries)
            c.AddPath(kTraceHklm, e.section('|', 1), e.section('|', 0, 0), true);
        QCOMPARE(c.AddInstalledAppNode(kTraceHklm, "App", 900, id, QString()), !expected.isEmpty());
        QCOMPARE(c.dump(), expected.isEmpty() ? QString() : expected + "\n");
    }

    // Unforced entries need both texts and something at the path; forced ones are taken as given.
    void pathsAndNodes()
    {
        FakeMachine m;
        m.addProfile("bob").install();
        m.writeFile("C:\\App\\app.exe", "x");
        MachineTraceHost host;
        host.userProfiles().append(UserProfileRecord());
        host.userProfiles()[0].m_sid = m.userSid();
        host.userProfiles()[0].setProfilePath("C:\\Users\\alice");
        host.userProfiles().append(host.userProfiles()[0]);
        host.userProfiles()[1].setProfilePath("C:\\Users\\bob");
        TraceIdPool ids;
        ProbeCollector c(host, ids);
        QVERIFY(!c.AddPath(kTraceHklm, "C:\\App\\app.exe", "", false));
        QVERIFY(!c.AddPath(kTraceHklm, "", "SOFTWARE\\X", false));
        QVERIFY(!c.AddPath(kTraceHklm, "C:\\App\\none.exe", "SOFTWARE\\X", false));
        QVERIFY(c.AddTraceItem("Empty", 900, 900001, "icon"));   // a node without locations
        QVERIFY(c.AddLocation("C:\\Missing\\file.txt"));          // never tested for existence
        QVERIFY(c.AddUserKey(m.userSid(), "Software\\X\\*"));
        QVERIFY(c.AddTraceItem("Two", 900, 900002, "icon"));
        c.AddUserNodes(901000);
        QCOMPARE(c.dump(), line(900001, 900, true, "Empty") + "\n"
                               + line(900002, 900, true, "Two", {"C:\\Missing\\file.txt", "HKU\\" + m.userSid() + "\\Software\\X\\*"}) + "\n"
                               + line(901100, 901000, true, "alice") + "\n" + line(901200, 901000, true, "bob") + "\n");
        QCOMPARE(host.userProfiles()[1].m_parentNodeId, 901000);
        QCOMPARE(host.userProfiles()[1].m_userNodeId, 901200);

        QVERIFY(c.AddApplication("Profile One", "C:\\P1", 901100, 901120, 1));
        QCOMPARE(c.applications().last().m_name, QString("PROFILE ONE"));
        QCOMPARE(c.nodes().size(), 5);
        QVERIFY(c.FreeTraceNodes());
        QVERIFY(c.nodes().isEmpty());
    }

    // A value-pattern category: the names of string and 4-byte number values that contain the
    // pattern (without "*", any case), in enumeration order; a missing key still gives the node.
    void valuePatternItems_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("File*") << "Software\\Viewer" << "File*" << QStringList{"File1", "File2"};
        QTest::newRow("no star") << "Software\\Viewer" << "Start Page" << QStringList{"Start Page", "start page Redirect Cache"};
        QTest::newRow("missing key") << "Software\\Nope" << "File*" << QStringList{};
    }
    void valuePatternItems()
    {
        QFETCH(QString, key);
        QFETCH(QString, pattern);
        QFETCH(QStringList, values);
        FakeMachine m;
        m.seedRegistry("[HKCU\\Software\\Viewer]\n\"File1\"=\"a\"\n\"Max Display\"=dword:4\n\"File2\"=dword:1\n"
                       "\"File3\"=hex:01\n\"Start Page\"=\"x\"\n\"start page Redirect Cache\"=\"y\"\n").install();
        MachineTraceHost host;
        TraceIdPool ids;
        ProbeCollector c(host, ids);
        if (values.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "RegOpenKeyEx failed with code: 2");
        const QString full = m.userSid() + "\\" + key;
        QVERIFY(c.AddValuePatternItems(kTraceHku, full, pattern));
        QVERIFY(c.AddTraceItem("Recent", 900, 900001, QString()));
        QStringList locations;
        for (const QString &v : values)
            locations << "HKU\\" + full + "\\" + v;
        QCOMPARE(c.dump(), line(900001, 900, true, "Recent", locations) + "\n");
    }
};

QTEST_GUILESS_MAIN(TestTracesCatalogue)
#include "tst_tracescatalogue.moc"
