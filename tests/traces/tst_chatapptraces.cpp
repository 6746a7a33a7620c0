// The chat clients: which are found installed, each user's accounts and their items; account
// names read from files and keys are taken only as plain names.
#include "TraceTestSupport.h"

#include <QtTest>

using namespace tracetest;

namespace {

const QString &kBob = kBobSid;
const QString kRa = "C:\\Users\\alice\\AppData\\Roaming";
const QString kAppPaths = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

// The size is counted in bytes, two for each UTF-16 code unit, and the array copies them, so it
// may outlive the text. No byte order mark is put in front: "user" gives exactly eight bytes, in
// the host's byte order.
QByteArray utf16(const QString &text) { return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2); }

} // namespace

class TestChatAppTraces : public QObject {
    Q_OBJECT

private slots:
    // The range runs past the three client ids on purpose: a user node such as 401100 or an item
    // such as 401101 appearing for a client that is not installed would break the comparison too.
    void nothingInstalled()
    {
        FakeMachine m;
        twoUserMachine(m, {}, {});
        BuiltCatalogue c;
        QCOMPARE(linesBetween(c.catalogue.dump(), 401000, 404999),
                 (QStringList{line(401000, 30, false, "Pidgin"), line(403000, 30, false, "ICQ"), line(404000, 30, false, "Skype")}));
    }

    // Each row pairs registry text with the files on disk, because a client counts as installed
    // only if a registry value leads to a program that exists. The id picks the client whose flag
    // is checked.
    void detection_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("installed");
        const QString skype = "HKEY_CURRENT_USER\\Software\\Classes\\skype\\shell\\open\\command";
        QTest::newRow("Pidgin") << regValue(kAppPaths + "pidgin.exe", {}, "C:\\Pidgin\\pidgin.exe")
                                << QStringList{"C:\\Pidgin\\pidgin.exe"} << 401000 << true;
        // Gluing "\icq.exe" to an empty folder would name a file in the root of the drive. That
        // file is put there, so only a lookup that drops the empty value gives the expected false.
        QTest::newRow("ICQ, empty install path: not the drive root's icq.exe")
            << regValue("HKEY_CURRENT_USER\\Software\\ICQ\\ICQ", "InstallPath", "") << QStringList{"C:\\icq.exe"} << 403000 << false;
        // The empty InstallPath must not end the search: the lookup has to go on to App Paths,
        // whose program exists.
        QTest::newRow("ICQ, empty install path, then App Paths")
            << regValue("HKEY_CURRENT_USER\\Software\\ICQ\\ICQ", "InstallPath", "") + regValue(kAppPaths + "ICQ.exe", {}, "C:\\ICQ\\ICQ.exe")
            << QStringList{"C:\\ICQ\\ICQ.exe"} << 403000 << true;
        QTest::newRow("ICQ, desktop path") << regValue("HKEY_CURRENT_USER\\Software\\icq.desktop", "path", "C:\\ICQ\\icq.exe")
                                           << QStringList{"C:\\ICQ\\icq.exe"} << 403000 << true;
        // The program's path ends at its closing quote. What follows holds quotes of its own and a
        // %1, and must not get into the path that is looked up.
        QTest::newRow("Skype, quoted command with arguments")
            << regValue(skype, {}, "\"C:\\Skype\\Phone\\Skype.exe\" /uri:\"%1\"") << QStringList{"C:\\Skype\\Phone\\Skype.exe"}
            << 404000 << true;
        // The command names no folder. C:\Skype.exe exists, so a lookup that resolved the bare
        // name against the drive's root would wrongly report Skype as installed.
        QTest::newRow("Skype, command starting with the program's name")
            << regValue(skype, {}, "Skype.exe /uri") << QStringList{"C:\\Skype.exe"} << 404000 << false;
        QTest::newRow("Skype, run entry") << regValue("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                                                     "Skype for Desktop", "C:\\Skype\\Skype.exe")
                                          << QStringList{"C:\\Skype\\Skype.exe"} << 404000 << true;
    }
    void detection()
    {
        QFETCH(QString, registry);
        QFETCH(QStringList, files);
        QFETCH(int, id);
        QFETCH(bool, installed);
        FakeMachine m;
        twoUserMachine(m, registry, files);
        BuiltCatalogue c;
        const QStringList app = linesBetween(c.catalogue.dump(), id, id);
        QCOMPARE(app.size(), 1);
        // Three tabs mean four fields: id, parent, installed flag and name. A client's own line
        // therefore carries no locations.
        QCOMPARE(app[0].count('\t'), 3);
        QCOMPARE(app[0].section('\t', 2, 2), installed ? QString("1") : QString("0"));
        // Two children are the user nodes of alice and bob; a client that is not installed gets
        // none, even though both users exist.
        QCOMPARE(childNodes(c.catalogue.allItems().head(), id).size(), installed ? 2 : 0);
    }

    // Pidgin for two profiles: six items each, also without a data folder.
    void pidgin()
    {
        FakeMachine m;
        twoUserMachine(m, regValue(kAppPaths + "pidgin.exe", {}, "C:\\Pidgin\\pidgin.exe"), {"C:\\Pidgin\\pidgin.exe"});
        BuiltCatalogue c, german(3);
        const QString p = kRa + "\\.purple";
        // No .purple folder was created, so these paths are built from the profile's location and
        // not from a search on disk. The item ids are the user node's id plus 1 to 6, and Icon is
        // one item with two patterns.
        QCOMPARE(linesBetween(c.catalogue.dump(), 401101, 401106),
                 (QStringList{line(401101, 401100, true, "Accounts", {p + "\\accounts.xml"}),
                              line(401102, 401100, true, "Status", {p + "\\status.xml"}),
                              line(401103, 401100, true, "Conversation", {p + "\\logs\\*"}),
                              line(401104, 401100, true, "Pounces", {p + "\\pounces.xml"}),
                              line(401105, 401100, true, "Icon", {p + "\\icon\\*", p + "\\icons\\*"}),
                              line(401106, 401100, true, "Certificate", {p + "\\certificates\\*"})}));
        // The second user's node lies 100 above the first, so bob's six items are counted below
        // 401200.
        QCOMPARE(childNodes(c.catalogue.allItems().head(), 401200).size(), 6);
        QCOMPARE(german.name(401201), QString("Konten"));
        QCOMPARE(german.name(401202), QString("Status"));   // German keeps the English text
    }

    // ICQ accounts from the three sources, in that order; names that are empty or no plain
    // name give no account.
    void icq()
    {
        FakeMachine m;
        const QString a = m.userSid();
        const QString logins = "HKEY_USERS\\" + a + "\\Software\\ICQ\\ICQ\\magent_logins3\\";
        // The keys cover three cases: "ICQ#444" gives the part after the '#', "x#" leaves an empty
        // name and is dropped, and "555" has no '#' and is taken whole. Among the files, Owner.qdb
        // marks folder 111 as an account, while Application.qdb lies beside the account folders
        // and makes none.
        twoUserMachine(m,
                    regValue(kAppPaths + "ICQ.exe", {}, "C:\\ICQ\\ICQ.exe") + regValue(logins + "ICQ#444", "x", "1")
                        + regValue(logins + "x#", "x", "1") + regValue(logins + "555", "x", "1"),
                    {"C:\\ICQ\\ICQ.exe", kRa + "\\ICQ\\111\\Owner.qdb", kRa + "\\ICQ\\111\\Owner.qdb-journal",
                     kRa + "\\ICQ\\Application.qdb", kRa + "\\ICQ\\111\\Messages.qdb"});
        // The account's name is the text between "user:" and "&", here 333, and not the folder's
        // name 222. The file is written as UTF-16 because that is how it is read.
        m.writeFile(kRa + "\\ICQ\\222\\key\\fetch", utf16("user:333&rnd=17"));
        m.writeFile(kRa + "\\ICQ\\dots\\key\\fetch", utf16("user:&rnd=1"));   // names nobody
        BuiltCatalogue c, german(3);
        const int u = 403100;
        // Accounts are numbered in steps of 20 from the user node: 403100 + 20 is 111, + 40 is
        // 333. Dropped names use up no number, so "x#" and the dots folder leave no gap. An item's
        // id is its account's id plus its own number, which makes 403122 the second item of 111.
        QCOMPARE(childNodes(c.catalogue.allItems().head(), u),
                 (QStringList{"403120 111", "403140 333", "403160 555", "403180 444"}));   // keys in the registry's order
        const QString icq = kRa + "\\ICQ\\111";
        // Messages.qdb was created but the archive folder was not: the pattern for it is listed
        // all the same.
        QCOMPARE(c.locations(403122), (QStringList{icq + "\\Messages.qdb", icq + "\\archive\\*"}));
        // Only the first path contains the account's name. The Downloads folder is not split by
        // account.
        QCOMPARE(c.locations(403123), (QStringList{"C:\\Users\\alice\\Documents\\ICQ Files\\111\\ReceivedFiles\\*",
                                                   "C:\\Users\\alice\\Downloads\\ICQ\\*"}));
        // Application.qdb comes from the folder above the account's own, so this item reaches
        // beyond folder 111.
        QCOMPARE(c.locations(403124), (QStringList{icq + "\\Owner.qdb", icq + "\\Owner.qdb-journal",
                                                   kRa + "\\ICQ\\Application.qdb", icq + "\\*"}));
        QCOMPARE(c.locations(403141), QStringList{kRa + "\\ICQ\\222\\contacts\\*"});   // named 333, its folder 222
        QCOMPARE(c.locations(403181), QStringList{kRa + "\\ICQ-Profile\\444\\clist6.txt"});
        // The key keeps its full name "ICQ#444" although the account is shown as 444; a path
        // rebuilt from the shown name would miss it. Locations write the hive as HKU, where the
        // registry text above uses HKEY_USERS.
        QCOMPARE(c.locations(403184), QStringList{"HKU\\" + a + "\\Software\\ICQ\\ICQ\\magent_logins3\\ICQ#444\\*"});
        QCOMPARE(c.name(403181), QString("Contact List"));
        QCOMPARE(german.name(403181), QString("Kontaktliste"));
        QVERIFY(c.host.told.join('\n').contains("not a plain name"));
        // The program is found for the whole machine, but bob has neither files nor keys of ICQ,
        // so his node stays without accounts.
        QCOMPARE(childNodes(c.catalogue.allItems().head(), 403200), QStringList{});
    }

    // Skype accounts: the folders holding config.xml; the received files are the profile's.
    void skype()
    {
        FakeMachine m;
        // The path "two\config.xml\x" makes config.xml a folder, and "two" still counts as an
        // account: the name's presence decides, not its kind. The content folder has no config.xml
        // and is left out.
        twoUserMachine(m, regValue("HKEY_CURRENT_USER\\Software\\Skype\\Phone", "SkypePath", "C:\\Skype\\Skype.exe"),
                    {"C:\\Skype\\Skype.exe", kRa + "\\Skype\\one\\config.xml", kRa + "\\Skype\\two\\config.xml\\x",
                     kRa + "\\Skype\\content\\x"});
        BuiltCatalogue c, spanish(4);
        const int u = 404100;
        QCOMPARE(childNodes(c.catalogue.allItems().head(), u), (QStringList{"404120 one", "404140 two"}));
        const QString one = kRa + "\\Skype\\one";
        QCOMPARE(c.locations(404122), (QStringList{one + "\\ecache\\*", one + "\\eascache.db", one + "\\media_messaging\\*"}));
        // Item 5 of both accounts must list the same folder, as the received files lie beside the
        // account folders and not inside them.
        QCOMPARE(c.locations(404125), c.locations(404145));
        QCOMPARE(c.locations(404145), QStringList{kRa + "\\Skype\\My Skype Received Files\\*"});
        QCOMPARE(childNodes(c.catalogue.allItems().head(), 404140).size(), 7);
        // The blank at the end belongs to the expected text; trimming it here or in the
        // translation alone breaks the comparison.
        QCOMPARE(spanish.name(404122), QString("Caché "));
    }
};

// The tests run with a QCoreApplication and need no display. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestChatAppTraces)
#include "tst_chatapptraces.moc"
