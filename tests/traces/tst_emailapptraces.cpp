// The e-mail clients: which are found installed, each user's mail profiles or identities and
// their items; folders named by ini files or the registry are taken only inside the profile.
#include "TraceTestSupport.h"

#include <QFile>
#include <QtTest>

using namespace tracetest;

namespace {

const QString &kBob = kBobSid;
const QString kRa = "C:\\Users\\alice\\AppData\\Roaming";
const QString kAppPaths = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

// These texts hold registry values only; the programs they point to must be listed as files by
// each test. They have to stay below kAppPaths, since objects at namespace scope in one source
// file are initialised in the order they are defined.
const QString kThunderbird = regValue(kAppPaths + "thunderbird.exe", {}, "C:\\TB\\thunderbird.exe");
const QString kEudoraClassic = regValue(kAppPaths + "eudora.exe", {}, "C:\\Eudora\\Eudora.exe");
// The lookup takes two steps: CurrentVersion gives "8.0", which is the name of the subkey whose
// Main key holds the program's path. Changing the version means changing both places.
const QString kEudoraMozilla = regValue("HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Eudora", "CurrentVersion", "8.0")
                               + regValue("HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Eudora\\8.0\\Main", "PathToExe",
                                         "C:\\Eudora8\\eudora.exe");

} // namespace

class TestEmailAppTraces : public QObject {
    Q_OBJECT

private slots:
    // The wide range also proves that no user node, profile or item is made for a client that is
    // not installed, while the three clients themselves stay listed with their flag off.
    void nothingInstalled()
    {
        FakeMachine m;
        twoUserMachine(m, {}, {});
        BuiltCatalogue c;
        QCOMPARE(linesBetween(c.catalogue.dump(), 101000, 103999),
                 (QStringList{line(101000, 50, false, "Thunderbird"), line(102000, 50, false, "IncrediMail"),
                              line(103000, 50, false, "Eudora")}));
    }

    // How each client is found: one machine per case; Eudora's layouts by its user node's children.
    void detection_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("eudoraProfiles");   // below alice's Eudora user node 103100
        QTest::addColumn<QByteArray>("ini");                // alice's profiles.ini, "" for one profile "tb"

        const QString mozTb = "HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Mozilla Thunderbird";
        QTest::newRow("Thunderbird, App Paths") << kThunderbird << QStringList{"C:\\TB\\thunderbird.exe"} << 101000 << true
                                               << QStringList{} << QByteArray();
        // The version is used as a key name exactly as it stands, with its blank and brackets:
        // "115.0 (en-US)" leads to the subkey "115.0 (en-US)\Main".
        QTest::newRow("Thunderbird, version key")
            << regValue(mozTb, "CurrentVersion", "115.0 (en-US)") + regValue(mozTb + "\\115.0 (en-US)\\Main", "PathToExe", "C:\\T\\tb.exe")
            << QStringList{"C:\\T\\tb.exe"} << 101000 << true << QStringList{} << QByteArray();
        // Resolved like a path, "Mozilla Thunderbird\..\Main" would be "Mozilla\Main", and that
        // key exists here with a program that exists too. Only refusing ".." as a version gives
        // the expected false.
        QTest::newRow("Thunderbird, version \"..\"")
            << regValue(mozTb, "CurrentVersion", "..") + regValue("HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Main", "PathToExe", "C:\\T\\tb.exe")
            << QStringList{"C:\\T\\tb.exe"} << 101000 << false << QStringList{} << QByteArray();
        // The folder and the rest are joined as they are: "C:\IM" + "Bin\IncMail.exe" gives
        // "C:\IMBin\IncMail.exe". Adding a separator would look for a file this machine does not
        // have.
        QTest::newRow("IncrediMail, folder glued without separator")
            << regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\IncrediMail", "InstallationPath", "C:\\IM")
            << QStringList{"C:\\IMBin\\IncMail.exe"} << 102000 << true << QStringList{} << QByteArray();
        // The glued path C:\IMBin\IncMail.exe does not exist here, and the search has to go on to
        // App Paths instead of stopping at the first value that is set.
        QTest::newRow("IncrediMail, glued missing, App Paths")
            << regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\IncrediMail", "InstallationPath", "C:\\IM")
                   + regValue(kAppPaths + "IncrediMail.exe", {}, "C:\\IM\\Bin\\IncMail.exe")
            << QStringList{"C:\\IM\\Bin\\IncMail.exe"} << 102000 << true << QStringList{} << QByteArray();
        // The quotes separate the program from the data folder given after it. No deudora.ini
        // exists, and the classic layout still shows its one profile.
        QTest::newRow("Eudora, quoted command line")
            << regValue("HKEY_CURRENT_USER\\Software\\Qualcomm\\Eudora\\CommandLine", "current",
                       "\"C:\\Eudora\\Eudora.exe\" C:\\Eudora\\")
            << QStringList{"C:\\Eudora\\Eudora.exe"} << 103000 << true << QStringList{"103120 Profile 1"} << QByteArray();
        // With both layouts the classic profile takes the first number, 103120, and the
        // Thunderbird-based ones follow in steps of 20.
        QTest::newRow("Eudora, classic and Thunderbird-based")
            << kEudoraClassic + kEudoraMozilla << QStringList{"C:\\Eudora\\Eudora.exe", "C:\\Eudora8\\eudora.exe"} << 103000
            << true << QStringList{"103120 Profile 1", "103140 tb"} << QByteArray();
        // Without the classic program nothing is kept free for it: the first Thunderbird-based
        // profile moves up to 103120.
        QTest::newRow("Eudora, Thunderbird-based alone") << kEudoraMozilla << QStringList{"C:\\Eudora8\\eudora.exe"} << 103000
                                                        << true << QStringList{"103120 tb"} << QByteArray();
        // Eudora stays installed but shows no profile, because its reading of profiles.ini relies
        // on lines ending in carriage return and line feed. The Thunderbird test below feeds lone
        // line feeds and does get its profiles, so the two readings must not be merged without
        // thought.
        QTest::newRow("Eudora, Thunderbird-based, lines ending in a lone line feed")
            << kEudoraMozilla << QStringList{"C:\\Eudora8\\eudora.exe"} << 103000 << true << QStringList{}
            << QByteArray("[Profile0]\nName=tb\nPath=Profiles/tb.default\n");
        // The registry names both programs but only the classic one is on disk. A leftover key
        // alone must not bring up the Thunderbird-based profiles, although the ini file for them
        // is there.
        QTest::newRow("Eudora, classic alone, other program missing")
            << kEudoraClassic + kEudoraMozilla << QStringList{"C:\\Eudora\\Eudora.exe"} << 103000 << true
            << QStringList{"103120 Profile 1"} << QByteArray();
    }
    void detection()
    {
        QFETCH(QString, registry);
        QFETCH(QStringList, files);
        QFETCH(int, id);
        QFETCH(bool, installed);
        QFETCH(QStringList, eudoraProfiles);
        QFETCH(QByteArray, ini);
        FakeMachine m;
        twoUserMachine(m, registry, files);
        // The file is written for every row, as the Thunderbird-based Eudora takes its profiles
        // from Thunderbird's folder. An empty column stands for the usual single profile, so a row
        // cannot ask for an empty file this way. It has to be written before the catalogue is
        // built.
        m.writeFile(kRa + "\\Thunderbird\\profiles.ini",
                    ini.isEmpty() ? QByteArray("[Profile0]\r\nName=tb\r\nPath=Profiles/tb.default\r\n") : ini);
        BuiltCatalogue c;
        const QStringList app = linesBetween(c.catalogue.dump(), id, id);
        QCOMPARE(app.size(), 1);
        QCOMPARE(app[0].count('\t'), 3);   // never its program file or key
        QCOMPARE(app[0].section('\t', 2, 2), installed ? QString("1") : QString("0"));
        QCOMPARE(childNodes(c.catalogue.allItems().head(), id).size(), installed ? 2 : 0);
        // The client's node keeps its icon, found or not (the family's trace items have none).
        for (const TraceItem *n = c.catalogue.allItems().head(); n; n = n->m_next)
            if (n->m_id == id)
                QVERIFY(n->m_iconPath.endsWith(".ico"));
        // The other clients' rows leave the profile column empty without meaning that they have
        // none, so it is compared for Eudora only.
        if (id == 103000)
            QCOMPARE(childNodes(c.catalogue.allItems().head(), 103100), eudoraProfiles);
    }

    // Thunderbird: each mail profile's items, only for the files that are there; profile folders
    // outside the user's own profile, with "..", empty or through a link are left out.
    void thunderbird()
    {
        FakeMachine m;
        twoUserMachine(m, kThunderbird, {"C:\\TB\\thunderbird.exe"});
        const QString tb = kRa + "\\Thunderbird";
        const QString own = tb + "\\Profiles\\abc.default-esr";
        // Of the six profiles two survive. "default" is relative with forward slashes; "abs" is
        // absolute, lies inside alice's profile and loses the two blanks at its end. The rest are
        // refused: "up" climbs out with "..", "other" lies in bob's profile, "empty" has no path
        // and "link" leads elsewhere.
        m.writeFile(tb + "\\profiles.ini",
                    "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\nPath=Profiles/abc.default-esr\n"
                    "[Profile1]\nName=up\nPath=Profiles/../../../../..\n[Profile2]\nName=other\nIsRelative=0\nPath=C:\\Users\\bob\\tb\n"
                    "[Profile3]\nName=empty\nPath=\n[Profile4]\nName=abs\nIsRelative=0\nPath=C:/Users/alice/Mail/tb  \n"
                    "[Profile5]\nName=link\nPath=Profiles/link\n");
        // These files feed all four items: abook.sqlite the address book, key4.db and logins.db
        // the passwords, prefs.js the account settings and the Mail folder the inbox.
        for (const char *f : {"\\prefs.js", "\\logins.db", "\\key4.db", "\\abook.sqlite", "\\Mail\\Local Folders\\Inbox"})
            m.writeFile(own + f, "x");
        // The folder of "abs" gets prefs.js alone, so that profile must show a single item. The
        // same file is also put into bob's folder and behind the link: those profiles are then
        // missing because they were refused, not because they were empty.
        m.writeFile("C:\\Users\\alice\\Mail\\tb\\prefs.js", "x");
        m.writeFile("C:\\Users\\bob\\tb\\prefs.js", "x");
        m.writeFile("C:\\Elsewhere\\prefs.js", "x");
        // The first argument is the existing target and the second the link to create. Both are
        // turned into host paths, since Qt works on the real file system and not on the fake
        // drive.
        QVERIFY(QFile::link(m.host("C:\\Elsewhere"), m.host(tb + "\\Profiles\\link")));
        BuiltCatalogue c;
        // Profiles count in steps of 20, and refused ones take no number: "abs" is the fifth
        // section of the ini file yet becomes 101140.
        const int u = 101100, p1 = u + 20, p2 = u + 40;
        // Items of a mail profile have ids of ten times the profile's id plus a number, for
        // example 10 * 101120 + 2 = 1011202. They lie outside this range, which therefore holds
        // only users and profiles.
        QCOMPARE(linesBetween(c.catalogue.dump(), 101100, 101999), (QStringList{
            line(101100, 101000, true, "alice"), line(101200, 101000, true, "bob"), line(p1, u, true, "default"),
            line(p2, u, true, "abs")}));
        QCOMPARE(childNodes(c.catalogue.allItems().head(), p1),
                 (QStringList{QString::number(10 * p1 + 1) + " Address Book", QString::number(10 * p1 + 2) + " Save Password",
                              QString::number(10 * p1 + 3) + " Account Setting", QString::number(10 * p1 + 4) + " Inbox Mail"}));
        // key4.db comes first although logins.db was written first, so the order does not follow
        // the order of creation.
        QCOMPARE(c.locations(10 * p1 + 2), (QStringList{own + "\\key4.db", own + "\\logins.db"}));
        // The mail item names the folder itself, without the "\*" that many other items end in.
        QCOMPARE(c.locations(10 * p1 + 4), QStringList{own + "\\Mail"});
        for (const TraceItem *n = c.catalogue.allItems().head(); n; n = n->m_next)
            if (n->m_parentId == p1)
                QVERIFY(n->m_iconPath.isEmpty());
        // The number belongs to the kind of item and not to its position: the account settings
        // stay number 3 even where they are the only item.
        QCOMPARE(childNodes(c.catalogue.allItems().head(), p2), QStringList{QString::number(10 * p2 + 3) + " Account Setting"});
        QCOMPARE(c.locations(10 * p2 + 3), QStringList{"C:\\Users\\alice\\Mail\\tb\\prefs.js"});
        QCOMPARE(childNodes(c.catalogue.allItems().head(), 101200), QStringList{});
        // Refusing a folder is not silent: its path must appear among the messages the host was
        // given.
        QVERIFY(c.host.told.join('\n').contains("C:\\Users\\bob\\tb"));
    }

    // IncrediMail: identities from the profile's hive, twelve items each; the identity folder
    // from the hive is taken only inside that profile.
    void incrediMail()
    {
        FakeMachine m;
        const QString a = m.userSid();
        const QString ka = "HKEY_USERS\\" + a + "\\Software\\IncrediMail";
        const QString kb = "HKEY_USERS\\" + kBob + "\\Software\\IncrediMail";
        const QString app = kRa + "\\IM";
        // Identity {A} carries a name, while {B} has only a filler value that makes its key exist.
        // Alice's ApplicationPath lies inside her profile and bob's does not, which decides below
        // whether paths to files are listed.
        twoUserMachine(m,
                    regValue(kAppPaths + "IncrediMail.exe", {}, "C:\\IM\\IncMail.exe") + regValue(ka, "ApplicationPath", app)
                        + regValue(ka + "\\Identities\\{A}", "Identity", "Work") + regValue(ka + "\\Identities\\{B}", "x", "1")
                        + regValue(ka + "\\Identities\\{A}\\Signatures\\Sig1", "x", "1")
                        + regValue(ka + "\\Identities\\{A}\\Rules\\R1", "x", "1")
                        + regValue(kb, "ApplicationPath", "C:\\Program Files\\IM") + regValue(kb + "\\Identities\\{C}", "x", "1"),
                    {"C:\\IM\\IncMail.exe", app + "\\Identities\\{A}\\Message Store\\Messages\\m1\\1.eml",
                     app + "\\Identities\\{A}\\Message Store\\Messages\\m2\\2.eml"});
        BuiltCatalogue c, german(3);
        // Identities count in steps of 20, leaving room for their twelve items, whose ids are the
        // identity's id plus 1 to 12. So 102122 is the second item of "Work".
        const int u = 102100, i1 = u + 20, i2 = u + 40;
        // {B} has no Identity value and is shown under the fallback name. That name is translated,
        // as the German catalogue shows, whereas "Work" is the user's own text.
        QCOMPARE(childNodes(c.catalogue.allItems().head(), u), (QStringList{QString::number(i1) + " Work", QString::number(i2) + " Default"}));
        QCOMPARE(german.name(i2), QString("Standard"));
        QCOMPARE(german.name(i1 + 2), QString("Junk-Mail"));
        QCOMPARE(childNodes(c.catalogue.allItems().head(), i2).size(), 12);
        const QString f = app + "\\Identities\\{A}";
        const QString k = "HKU\\" + a + "\\Software\\IncrediMail\\Identities\\{A}";
        // JunkMail.imm is listed without being on disk, but the folders after it come from a
        // search: m1 and m2 each give one pattern because they exist below Messages.
        QCOMPARE(c.locations(i1 + 2), (QStringList{f + "\\Message Store\\JunkMail.imm", f + "\\Message Store\\Messages\\m1\\*",
                                                   f + "\\Message Store\\Messages\\m2\\*"}));
        // The same pattern is expected twice, so removing duplicates from the locations would fail
        // here.
        QCOMPARE(c.locations(i1 + 4), (QStringList{f + "\\Message Store\\Messages\\*", f + "\\Message Store\\Messages\\*"}));
        // The signature's folder is named after the registry subkey Sig1 and was never created on
        // disk. Note the two spellings: the folder is "Signature", the key "Signatures".
        QCOMPARE(c.locations(i1 + 6), (QStringList{f + "\\Signature\\Sig1\\*", k + "\\Signatures\\*"}));
        QCOMPARE(c.locations(i1 + 7), QStringList{k + "\\*"});
        // Each subkey of Rules gives a location of its own, instead of one pattern for the whole
        // Rules key.
        QCOMPARE(c.locations(i1 + 11), QStringList{k + "\\Rules\\R1\\*"});
        QCOMPARE(c.locations(i2 + 11), QStringList{});   // no rules: still shown
        // bob's identity folder lies in Program Files: only the keys of his own hive.
        const int b1 = 102200 + 20;
        // Items that consist of files stay empty for bob, since his ApplicationPath is refused.
        // His registry items do not depend on that folder and remain.
        QCOMPARE(c.locations(b1 + 1), QStringList{});
        QCOMPARE(c.locations(b1 + 7), QStringList{"HKU\\" + kBob + "\\Software\\IncrediMail\\Identities\\{C}\\*"});
    }

    // Eudora: the classic data folder (default, named, or the machine's Program Files with the
    // user's VirtualStore copy) and the Thunderbird-based profiles with their ImapMail folders.
    void eudora()
    {
        FakeMachine m;
        twoUserMachine(m, kEudoraClassic + kEudoraMozilla, {"C:\\Eudora\\Eudora.exe", "C:\\Eudora8\\eudora.exe"});
        // Without deudora.ini: the profile's own data folder, matching files found there.
        const QString rb = "C:\\Users\\bob\\AppData\\Roaming\\Qualcomm\\Eudora";
        m.writeFile(rb + "\\Sigs\\Standard.txt", "x");
        // The .doc beside the .txt must not be listed: the signature item takes only files with
        // the matching ending.
        m.writeFile(rb + "\\Sigs\\Standard.doc", "x");
        {
            // This catalogue has to be built before deudora.ini is written, as it checks the
            // folder used when no ini file names another. The mailbox files are listed without
            // existing, while the signature is listed because it was found.
            BuiltCatalogue before;
            QCOMPARE(before.locations(103221), (QStringList{rb + "\\In.mbx", rb + "\\In.toc"}));
            QCOMPARE(before.locations(103225), QStringList{rb + "\\Sigs\\Standard.txt"});
        }
        const QString pf = "C:\\Program Files";
        // The ini file lies beside the program and sets DataFolder twice. The last line wins: the
        // first names a folder in alice's own profile, yet the locations below follow Program
        // Files.
        m.writeFile("C:\\Eudora\\deudora.ini", ("[Settings]\r\nDataFolder=C:\\Users\\alice\\Mail\r\nDataFolder=" + pf + "\r\n").toUtf8());
        const QString tb = kRa + "\\Thunderbird";
        // The lines end in carriage return and line feed because Eudora finds no profiles with
        // lone line feeds, as a row of detection_data shows. Neither folder has to exist for its
        // profile to be listed.
        m.writeFile(tb + "\\profiles.ini", "[Profile0]\r\nName=one\r\nPath=Profiles/one\r\n[Profile1]\r\nName=two\r\nPath=Profiles/two\r\n");
        const QString one = tb + "\\Profiles\\one";
        for (const char *f : {"\\ImapMail\\srv\\INBOX", "\\ImapMail\\srv\\INBOX.msf", "\\ImapMail\\srv\\Sub\\Trash",
                              "\\ImapMail\\srv\\msgFilterRules.dat"})
            m.writeFile(one + f, "x");
        m.writeFile("C:\\Elsewhere\\INBOX", "x");
        // The link sits among the mail folders and its target holds an INBOX. If the search
        // followed it, the inbox item would gain a third file and the folder item a third pattern.
        QVERIFY(QFile::link(m.host("C:\\Elsewhere"), m.host(one + "\\ImapMail\\srv\\away")));
        BuiltCatalogue c;
        const int u = 103100;
        QCOMPARE(childNodes(c.catalogue.allItems().head(), u),
                 (QStringList{"103120 Profile 1", "103140 one", "103160 two"}));
        // The data folder is the machine's Program Files: the VirtualStore copy only.
        const QString vs = "C:\\Users\\alice\\AppData\\Local\\VirtualStore\\Program Files\\Eudora";
        // Writes to Program Files are redirected by Windows into the user's VirtualStore. The path
        // drops the drive and gains the Eudora folder: "C:\Program Files" becomes
        // "VirtualStore\Program Files\Eudora" below alice's local data.
        QCOMPARE(c.locations(103121), (QStringList{vs + "\\In.mbx", vs + "\\In.toc"}));
        QCOMPARE(childNodes(c.catalogue.allItems().head(), 103120).size(), 13);
        // Items 4 and 6 sort the files by mailbox name at any depth used here: INBOX with its .msf
        // index lies directly below srv, Trash one folder further down.
        QCOMPARE(c.locations(103144), (QStringList{one + "\\ImapMail\\srv\\INBOX", one + "\\ImapMail\\srv\\INBOX.msf"}));
        QCOMPARE(c.locations(103146), QStringList{one + "\\ImapMail\\srv\\Sub\\Trash"});
        // Item 8 gives one pattern for each folder found below ImapMail, so Sub gets its own
        // beside that of srv.
        QCOMPARE(c.locations(103148), (QStringList{one + "\\ImapMail\\srv\\*", one + "\\ImapMail\\srv\\Sub\\*"}));
        QCOMPARE(c.locations(103164), QStringList{});   // no ImapMail folder: still shown
    }
};

QTEST_GUILESS_MAIN(TestEmailAppTraces)
#include "tst_emailapptraces.moc"
