// The other desktop applications: which are found installed, and each profile's categories.
#include "TraceTestSupport.h"
#include "traces/TraceLineJudge.h"

#include <QtTest>

using namespace tracetest;

namespace {

const QString kBob = "S-1-5-21-1111111111-2222222222-3333333333-1002";
const QString kWinRarKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\WinRAR\\shell\\open\\command";

QString esc(QString s) { return s.replace("\\", "\\\\").replace("\"", "\\\""); }
QString keyText(const QString &key, const QString &name, const QString &value)
{
    return "[" + key + "]\n" + (name.isEmpty() ? QString("@") : "\"" + name + "\"") + "=\"" + esc(value) + "\"\n";
}

// alice (running user) and bob; the registry text and the files given.
void makeMachine(FakeMachine &m, const QString &registry, const QStringList &files, int build = 6000)
{
    m.addProfile("bob", kBob);
    m.setFact("buildNumber", build);
    m.seedRegistry(profileEntry(m.userSid(), "C:\\Users\\alice") + profileEntry(kBob, "C:\\Users\\bob") + registry);
    m.install();
    for (const QString &f : files)
        m.writeFile(f, "x");
}

} // namespace

class TestOtherAppTraces : public QObject {
    Q_OBJECT

private slots:
    // Nothing installed: every application greyed, in tree order, without children.
    void nothingInstalled()
    {
        FakeMachine m;
        makeMachine(m, {}, {});
        BuiltCatalogue c;
        const QStringList lines = linesBetween(c.catalogue.dump(), 9500, 9500) + linesBetween(c.catalogue.dump(), 501000, 526999);
        const int ids[] = {501000, 502000, 504000, 505000, 506000, 507000, 508000, 509000, 510000, 9500, 512000,
                           513000, 515000, 516000, 518000, 519000, 521000, 522000, 524000, 525000, 526000};
        QStringList order;
        for (const QString &l : c.catalogue.dump().split('\n'))
            if (l.section('\t', 1, 1) == "40")
                order << l.section('\t', 0, 0);
        QStringList expected;
        for (int id : ids)
            expected << QString::number(id);
        QCOMPARE(order, expected);
        QCOMPARE(lines.size(), 21);
        for (const QString &l : lines)
            QVERIFY2(l.section('\t', 2, 2) == "0" && l.count('\t') == 3, qPrintable(l));
    }

    // Installed applications with two profiles: the application node carries no locations (its
    // program file and key are never erased), then the user nodes, then each profile's
    // categories of its own folders and hive only.
    void installedTwoProfiles()
    {
        FakeMachine m;
        makeMachine(m,
                    keyText(kWinRarKey, {}, "\"C:\\Apps\\WinRAR\\WinRAR.exe\" \"%1\"")
                        + keyText("HKEY_CURRENT_USER\\Software\\BST\\bsplayerv1", "AppPath", "C:\\Apps\\BS\\bsplayer.exe")
                        + keyText("HKEY_CURRENT_USER\\SOFTWARE\\Classes\\fdm\\shell\\open\\command", {},
                                  "\"C:\\Apps\\FDM\\fdm.exe\" \"%1\"")
                        + keyText("HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Runtime Environment", "CurrentVersion", "1.8")
                        + keyText("HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.8", "RuntimeLib",
                                  "C:\\Apps\\Java\\bin\\server\\jvm.dll"),
                    {"C:\\Apps\\WinRAR\\WinRAR.exe", "C:\\Apps\\BS\\bsplayer.exe", "C:\\Apps\\FDM\\fdm.exe",
                     "C:\\Apps\\Java\\bin\\server\\jvm.dll", "C:\\Program Files (x86)\\DivX\\Player\\DivX Player.exe"});
        BuiltCatalogue c;
        const QString a = m.userSid();
        const QString ra = "C:\\Users\\alice\\AppData\\Roaming", rb = "C:\\Users\\bob\\AppData\\Roaming";
        const QString la = "C:\\Users\\alice\\AppData\\Local", lb = "C:\\Users\\bob\\AppData\\Local";
        const QString rar = "\\Software\\WinRAR\\";
        QStringList expected{line(501000, 40, true, "WinRar"), line(501100, 501000, true, "alice"),
                             line(501200, 501000, true, "bob")};
        for (const auto &[sid, user] : {std::pair{a, 501100}, std::pair{kBob, 501200}})
            expected << line(user + 1, user, true, "Recent File List", {"HKU\\" + sid + rar + "ArcHistory\\*"})
                     << line(user + 2, user, true, "Recent Archive List", {"HKU\\" + sid + rar + "DialogEditHistory\\ArcName\\*"})
                     << line(user + 3, user, true, "Recent Extraction Path", {"HKU\\" + sid + rar + "DialogEditHistory\\ExtrPath\\*"});
        expected << line(502000, 40, false, "WinAce") << line(504000, 40, false, "Open Office Org")
                 << line(505000, 40, false, "Nero Vision") << line(506000, 40, true, "FDM")
                 << line(506100, 506000, true, "alice") << line(506200, 506000, true, "bob")
                 << line(506101, 506100, true, "Download Information", {la + "\\Softdeluxe\\Free Download Manager\\*"})
                 << line(506201, 506200, true, "Download Information", {lb + "\\Softdeluxe\\Free Download Manager\\*"})
                 << line(507000, 40, false, "Irfan View") << line(508000, 40, true, "JavaRunTime")
                 << line(508100, 508000, true, "alice") << line(508200, 508000, true, "bob")
                 << line(508101, 508100, true, "Cache", {la + "Low\\Sun\\Java\\Deployment\\*"})
                 << line(508201, 508200, true, "Cache", {lb + "Low\\Sun\\Java\\Deployment\\*"})
                 << line(509000, 40, false, "DAP") << line(510000, 40, false, "Audacity")
                 << line(512000, 40, true, "BS Player") << line(512100, 512000, true, "alice")
                 << line(512200, 512000, true, "bob");
        for (const auto &[r, user] : {std::pair{ra, 512100}, std::pair{rb, 512200}})
            expected << line(user + 1, user, true, "PlayList", {r + "\\BSplayer\\bsplist.bsl"})
                     << line(user + 2, user, true, "Recent File", {r + "\\BSplayer\\BSplayer.xml"})
                     << line(user + 3, user, true, "BookMarks", {r + "\\BSplayer\\bsplay.bkf"})
                     << line(user + 4, user, true, "Cache", {r + "\\BSplayer\\cache\\*"});
        expected << line(513000, 40, false, "AcdSee") << line(515000, 40, false, "Corel PSP")
                 << line(516000, 40, false, "Speed Commander") << line(518000, 40, false, "iTunes")
                 << line(519000, 40, true, "Divx player") << line(519100, 519000, true, "alice")
                 << line(519200, 519000, true, "bob")
                 << line(519101, 519100, true, "Media Information", {ra + "\\DivX\\Player\\*"})
                 << line(519201, 519200, true, "Media Information", {rb + "\\DivX\\Player\\*"});
        QStringList got = linesBetween(c.catalogue.dump(), 501000, 519999);
        QCOMPARE(got, expected);
        QCOMPARE(linesBetween(c.catalogue.dump(), 9500, 9500), QStringList{line(9500, 40, false, "Snagit")});

        // Only the categories' own locations may be erased: never the program file, its key, the
        // application's folder or the profile around it.
        const traces::TraceLineJudge judge(c.catalogue.allItems().head());
        QVERIFY(judge.refusal(rb + "\\BSplayer\\cache\\*").isEmpty());
        QVERIFY(judge.refusal(kBob + rar + "ArcHistory\\*").isEmpty());
        for (const QString &l : QStringList{"C:\\Apps\\WinRAR\\WinRAR.exe", "C:\\Apps\\Java\\bin\\server\\jvm.dll",
                                            rb + "\\BSplayer", rb + "\\BSplayer\\*", rb + "\\*", "C:\\Users\\bob\\*",
                                            kBob + "\\Software\\WinRAR\\*"})
            QVERIFY2(!judge.refusal(l).isEmpty(), qPrintable(l));
    }

    // How each application is found, or not: one machine per case.
    void detection_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("installed");

        const QString fdmOrg = "HKEY_LOCAL_MACHINE\\SOFTWARE\\FreeDownloadManager.ORG\\Free Download Manager";
        const QString fdm32 = "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\FreeDownloadManager.ORG\\Free Download Manager";
        const QString bs = "HKEY_CURRENT_USER\\Software\\BST\\bsplayerv1";
        const QString java = "HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Runtime Environment";
        const QString jar = "HKEY_CLASSES_ROOT\\jarfile\\shell\\open\\command";
        const QString acd = "HKEY_LOCAL_MACHINE\\SOFTWARE\\ACD Systems\\ACDSee Standard\\210";
        const QStringList rarExe{"C:\\Apps\\WinRAR\\WinRAR.exe"};
        QTest::newRow("WinRAR, other case") << keyText(kWinRarKey, {}, "c:\\apps\\winrar\\winrar.EXE %1") << rarExe << 501000 << true;
        QTest::newRow("WinRAR, no name in command") << keyText(kWinRarKey, {}, "\"C:\\Apps\\WinRAR\\Rar.exe\"")
                                                    << QStringList{"C:\\Apps\\WinRAR\\Rar.exe"} << 501000 << false;
        QTest::newRow("WinRAR, program missing") << keyText(kWinRarKey, {}, "C:\\Apps\\WinRAR\\WinRAR.exe") << QStringList{}
                                                 << 501000 << false;
        QTest::newRow("WinRAR, bare name") << keyText(kWinRarKey, {}, "WinRAR.exe \"%1\"") << rarExe << 501000 << false;
        QTest::newRow("FDM, install path") << keyText(fdmOrg, "Path", "C:\\Apps\\FDM") << QStringList{"C:\\Apps\\FDM\\fdm.exe"}
                                           << 506000 << true;
        QTest::newRow("FDM, 32-bit view only") << keyText(fdm32, "Path", "C:/Apps/FDM") << QStringList{"C:\\Apps\\FDM\\fdm.exe"}
                                               << 506000 << true;
        QTest::newRow("FDM, folder without program") << keyText(fdmOrg, "Path", "C:\\Apps\\FDM")
                                                     << QStringList{"C:\\Apps\\FDM\\readme.txt"} << 506000 << false;
        QTest::newRow("FDM, empty path") << keyText(fdmOrg, "Path", "") << QStringList{"C:\\fdm.exe"} << 506000 << false;
        QTest::newRow("BS Player, missing file") << keyText(bs, "AppPath", "C:\\Apps\\BS\\bsplayer.exe") << QStringList{}
                                                 << 512000 << false;
        QTest::newRow("Java, runtime library missing, jar command")
            << keyText(java, "CurrentVersion", "1.8") + keyText(java + "\\1.8", "RuntimeLib", "C:\\Java\\jvm.dll")
                   + keyText(jar, {}, "\"C:\\Java\\bin\\javaw.exe\" -jar \"%1\" %*")
            << QStringList{"C:\\Java\\bin\\javaw.exe"} << 508000 << true;
        QTest::newRow("Java, no version") << keyText(java, "RuntimeLib", "C:\\Java\\jvm.dll") << QStringList{"C:\\Java\\jvm.dll"}
                                          << 508000 << false;
        QTest::newRow("AcdSee, install folder") << keyText(acd, "InstallDir", "C:\\Apps\\ACDSee")
                                                << QStringList{"C:\\Apps\\ACDSee\\ACDSeeStandard2018.exe"} << 513000 << true;
        const QString real = "HKEY_CLASSES_ROOT\\Software\\RealNetworks\\RealPlayer\\";
        QTest::newRow("RealPlayer, second version's program")
            << keyText(real + "15.0\\Preferences\\MainApp", {}, "") + keyText(real + "16.0\\Preferences\\MainApp", {}, "C:\\Real\\realplay.exe")
            << QStringList{"C:\\Real\\realplay.exe"} << 521000 << true;
        QTest::newRow("RealPlayer, program gone, folder there")
            << keyText(real + "16.0\\Preferences\\MainApp", {}, "C:\\Real\\realplay.exe") << QStringList{"C:\\Real\\other.dll"}
            << 521000 << true;
        QTest::newRow("RealPlayer, folder gone") << keyText(real + "16.0\\Preferences\\MainApp", {}, "C:\\Real\\realplay.exe")
                                                 << QStringList{} << 521000 << false;
        QTest::newRow("DivX, second fixed file") << QString() << QStringList{"C:\\Program Files (x86)\\DivX\\DivX Player\\DivX Player.exe"}
                                                 << 519000 << true;
        QTest::newRow("DivX, a folder of the program's name")
            << QString() << QStringList{"C:\\Program Files\\DivX\\Player\\DivX Player.exe\\x"} << 519000 << false;
    }
    void detection()
    {
        QFETCH(QString, registry);
        QFETCH(QStringList, files);
        QFETCH(int, id);
        QFETCH(bool, installed);
        FakeMachine m;
        makeMachine(m, registry, files);
        BuiltCatalogue c;
        const QString dump = c.catalogue.dump();
        const QStringList app = linesBetween(dump, id, id);
        const int categories = id == 501000 ? 3 : id == 513000 || id == 521000 ? 5 : 1;   // per profile with ids of its range, two profiles
        QCOMPARE(app.size(), 1);
        QCOMPARE(app[0].section('\t', 2, 2), installed ? QString("1") : QString("0"));
        QCOMPARE(app[0].count('\t'), 3);   // no locations on the application node
        QCOMPARE(linesBetween(dump, id + 1, id + 999).size(), installed ? 2 + 2 * categories : 0);
    }

    // RealPlayer's categories of two profiles, 20 apart from +10 to +150: the last three of the
    // first profile would take the second profile's first three ids; they take ids of their own.
    void realPlayerIds()
    {
        FakeMachine m;
        makeMachine(m, keyText("HKEY_CLASSES_ROOT\\Software\\RealNetworks\\RealPlayer\\16.0\\Preferences\\MainApp", {},
                               "C:\\Real\\realplay.exe"),
                    {"C:\\Real\\realplay.exe"});
        BuiltCatalogue c(1);   // English names in every language
        QStringList names;
        QSet<int> ids;
        for (const TraceItem *n = c.catalogue.allItems().head(); n; n = n->m_next) {
            if (n->m_parentId != 521100 && n->m_parentId != 521200)
                continue;
            names << n->m_name;
            ids << n->m_id;
            QCOMPARE(n->locationCount(), 1);
        }
        const QStringList one{"DataBase", "History", "Temporary Files", "Thumbnails", "Cookies", "Watch Folder", "Log", "Favorites"};
        QCOMPARE(names, one + one);
        QCOMPARE(ids.size(), 16);
        for (int id : {521110, 521130, 521150, 521170, 521190, 521210, 521230, 521250, 521270, 521290})
            QVERIFY2(ids.contains(id), qPrintable(QString::number(id)));
        QCOMPARE(c.locations(521290), QStringList{"C:\\Users\\bob\\AppData\\Roaming\\Real\\RealPlayer\\cookies.txt"});
    }

    // Names by language (translated categories only), and Java's folder by Windows layout.
    void namesAndLayout_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("divx");
        QTest::addColumn<QString>("java");
        QTest::addColumn<QString>("javaFolder");
        QTest::newRow("English") << 0 << 6000 << "Media Information" << "Cache" << "AppData\\LocalLow\\Sun";
        QTest::newRow("German") << 3 << 7601 << "Media Information" << "Zwischenspeicher" << "AppData\\LocalLow\\Sun";
        QTest::newRow("Japanese, older layout") << 1 << 5999 << "メディア情報" << "キャッシュ" << "AppData\\Local\\Sun";
        QTest::newRow("Spanish, oldest layout") << 4 << 2196 << "Información sobre los medios" << "Caché" << "AppData\\Local\\Sun";
        QTest::newRow("index out of range") << 7 << 6000 << "Media Information" << "Cache" << "AppData\\LocalLow\\Sun";
    }
    void namesAndLayout()
    {
        QFETCH(int, language);
        QFETCH(int, build);
        QFETCH(QString, divx);
        QFETCH(QString, java);
        QFETCH(QString, javaFolder);
        FakeMachine m;
        makeMachine(m,
                    keyText("HKEY_CLASSES_ROOT\\jarfile\\shell\\open\\command", {}, "C:\\Java\\javaw.exe"),
                    {"C:\\Java\\javaw.exe", "C:\\Program Files\\DivX\\DivX Player\\DivX Player.exe"}, build);
        BuiltCatalogue c(language);
        QCOMPARE(c.name(519101), divx);
        QCOMPARE(c.name(508101), java);
        QCOMPARE(c.locations(508101), QStringList{"C:\\Users\\alice\\" + javaFolder + "\\Java\\Deployment\\*"});
    }
};

QTEST_GUILESS_MAIN(TestOtherAppTraces)
#include "tst_otherapptraces.moc"
