// The other desktop applications: which are found installed, and each profile's categories.
#include "TraceTestSupport.h"
#include "traces/TraceLineJudge.h"

#include <QtTest>

using namespace tracetest;

namespace {

// The tests write the command as this key's default value, by passing {} as the value name.
const QString kWinRarKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\WinRAR\\shell\\open\\command";

} // namespace

// Checks the applications under tree node 40 on fake machines. twoProfiles fills a FakeMachine
// with registry text and files, a test may add more files, folders or links, and BuiltCatalogue is
// constructed last, since it gets no machine passed in and must find everything in place. A greyed
// application has no children; an installed one has alice at +100, bob at +200 and their
// categories numbered from there. The tests then compare the found state, names, ids or exact
// locations, the last being what may be erased.
class TestOtherAppTraces : public QObject {
    Q_OBJECT

private slots:
    // Nothing installed: every application greyed, in tree order, without children.
    void nothingInstalled()
    {
        FakeMachine m;
        twoProfiles(m, {}, {});
        BuiltCatalogue c;
        // 9500 lies outside the six-digit range, so its line is fetched separately; without it the
        // count below would be 20.
        const QStringList lines = linesBetween(c.catalogue.dump(), 9500, 9500) + linesBetween(c.catalogue.dump(), 501000, 526999);
        // Tree order is not numeric order: 9500 stands between 510000 and 512000.
        const int ids[] = {501000, 502000, 504000, 505000, 506000, 507000, 508000, 509000, 510000, 9500, 512000,
                           513000, 515000, 516000, 518000, 519000, 521000, 522000, 524000, 525000, 526000};
        // The applications are picked out by their parent, 40, as the dump lists them. Joining two
        // id ranges, as for lines, would lose the place of 9500.
        QStringList order;
        for (const QString &l : c.catalogue.dump().split('\n'))
            if (l.section('\t', 1, 1) == "40")
                order << l.section('\t', 0, 0);
        QStringList expected;
        for (int id : ids)
            expected << QString::number(id);
        QCOMPARE(order, expected);
        // One line per application over the whole of 501000 to 526999, so a user node or category
        // below a greyed application there would raise the count.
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
        // Five ways of being found: a machine-wide class command, a value with the full program
        // path, a class command in the running user's hive, a version key leading to a library,
        // and, for 519000, no registry entry but a file at a fixed path. The applications between
        // them must stay greyed.
        twoProfiles(m,
                    regValue(kWinRarKey, {}, "\"C:\\Apps\\WinRAR\\WinRAR.exe\" \"%1\"")
                        + regValue("HKEY_CURRENT_USER\\Software\\BST\\bsplayerv1", "AppPath", "C:\\Apps\\BS\\bsplayer.exe")
                        + regValue("HKEY_CURRENT_USER\\SOFTWARE\\Classes\\fdm\\shell\\open\\command", {},
                                  "\"C:\\Apps\\FDM\\fdm.exe\" \"%1\"")
                        + regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Runtime Environment", "CurrentVersion", "1.8")
                        + regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.8", "RuntimeLib",
                                  "C:\\Apps\\Java\\bin\\server\\jvm.dll"),
                    {"C:\\Apps\\WinRAR\\WinRAR.exe", "C:\\Apps\\BS\\bsplayer.exe", "C:\\Apps\\FDM\\fdm.exe",
                     "C:\\Apps\\Java\\bin\\server\\jvm.dll", "C:\\Program Files (x86)\\DivX\\Player\\DivX Player.exe"});
        BuiltCatalogue c;
        const QString a = m.userSid();
        const QString ra = "C:\\Users\\alice\\AppData\\Roaming", rb = "C:\\Users\\bob\\AppData\\Roaming";
        const QString la = "C:\\Users\\alice\\AppData\\Local", lb = "C:\\Users\\bob\\AppData\\Local";
        const QString rar = "\\Software\\WinRAR\\";
        // Written in the dump's own order, since the two lists are compared element by element:
        // the application, both user nodes, then alice's categories and bob's.
        QStringList expected{line(501000, 40, true, "WinRar"), line(501100, 501000, true, "alice"),
                             line(501200, 501000, true, "bob")};
        for (const auto &[sid, user] : {std::pair{a, 501100}, std::pair{kBobSid, 501200}})
            expected << line(user + 1, user, true, "Recent File List", {"HKU\\" + sid + rar + "ArcHistory\\*"})
                     << line(user + 2, user, true, "Recent Archive List", {"HKU\\" + sid + rar + "DialogEditHistory\\ArcName\\*"})
                     << line(user + 3, user, true, "Recent Extraction Path", {"HKU\\" + sid + rar + "DialogEditHistory\\ExtrPath\\*"});
        // Joining la with "Low\\Sun" gives AppData\LocalLow\Sun, a folder beside Local and not
        // inside it.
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
        // These categories are files of the Roaming folder, so the user node is paired with a path
        // here, where the loop for 501000 pairs it with a SID.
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
        // The range ends at 519999, so the applications from 521000 on are not compared in this
        // test.
        QStringList got = linesBetween(c.catalogue.dump(), 501000, 519999);
        QCOMPARE(got, expected);
        QCOMPARE(linesBetween(c.catalogue.dump(), 9500, 9500), QStringList{line(9500, 40, false, "Snagit")});

        // Only the categories' own locations may be erased: never the program file, its key, the
        // application's folder or the profile around it.
        const traces::TraceLineJudge judge(c.catalogue.allItems().head());
        // refusal returns an empty text for a line that may be erased. A category's own location
        // has to pass exactly as the catalogue holds it, final \* included.
        QVERIFY(judge.refusal(rb + "\\BSplayer\\cache\\*").isEmpty());
        QVERIFY(judge.refusal(kBobSid + rar + "ArcHistory\\*").isEmpty());
        // The first two are program files that detection found. The others lie above allowed
        // lines, such as BSplayer\* above BSplayer\cache\*, and containing an allowed location
        // must not make a wider line allowed.
        for (const QString &l : QStringList{"C:\\Apps\\WinRAR\\WinRAR.exe", "C:\\Apps\\Java\\bin\\server\\jvm.dll",
                                            rb + "\\BSplayer", rb + "\\BSplayer\\*", rb + "\\*", "C:\\Users\\bob\\*",
                                            kBobSid + "\\Software\\WinRAR\\*"})
            QVERIFY2(!judge.refusal(l).isEmpty(), qPrintable(l));
    }

    // How each application is found, or not: one machine per case.
    void detection_data()
    {
        // Qt Test looks columns up by name and type at run time, so these have to match the QFETCH
        // calls in detection.
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QStringList>("files");
        // A row looks at one application by its id; what its registry text and files do to the
        // others goes unchecked.
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("installed");

        // Two views of one key: WOW6432Node holds what 32-bit programs write on 64-bit Windows.
        const QString fdmOrg = "HKEY_LOCAL_MACHINE\\SOFTWARE\\FreeDownloadManager.ORG\\Free Download Manager";
        const QString fdm32 = "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\FreeDownloadManager.ORG\\Free Download Manager";
        const QString bs = "HKEY_CURRENT_USER\\Software\\BST\\bsplayerv1";
        const QString java = "HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Runtime Environment";
        const QString jar = "HKEY_CLASSES_ROOT\\jarfile\\shell\\open\\command";
        const QString acd = "HKEY_LOCAL_MACHINE\\SOFTWARE\\ACD Systems\\ACDSee Standard\\210";
        const QStringList rarExe{"C:\\Apps\\WinRAR\\WinRAR.exe"};
        // The registry and the disk differ in case, and the unquoted command ends in a %1
        // argument; the file must be found all the same.
        QTest::newRow("WinRAR, other case") << regValue(kWinRarKey, {}, "c:\\apps\\winrar\\winrar.EXE %1") << rarExe << 501000 << true;
        // The program exists and its folder is called WinRAR, but the command's file is Rar.exe.
        // The name in the folder part must not count.
        QTest::newRow("WinRAR, no name in command") << regValue(kWinRarKey, {}, "\"C:\\Apps\\WinRAR\\Rar.exe\"")
                                                    << QStringList{"C:\\Apps\\WinRAR\\Rar.exe"} << 501000 << false;
        QTest::newRow("WinRAR, program missing") << regValue(kWinRarKey, {}, "C:\\Apps\\WinRAR\\WinRAR.exe") << QStringList{}
                                                 << 501000 << false;
        // The command gives no folder, and the copy under C:\Apps is not searched for, so the bare
        // name finds nothing.
        QTest::newRow("WinRAR, bare name") << regValue(kWinRarKey, {}, "WinRAR.exe \"%1\"") << rarExe << 501000 << false;
        QTest::newRow("FDM, install path") << regValue(fdmOrg, "Path", "C:\\Apps\\FDM") << QStringList{"C:\\Apps\\FDM\\fdm.exe"}
                                           << 506000 << true;
        // Besides the other registry view, this row has forward slashes in the value, which must
        // still lead to the file written with backslashes.
        QTest::newRow("FDM, 32-bit view only") << regValue(fdm32, "Path", "C:/Apps/FDM") << QStringList{"C:\\Apps\\FDM\\fdm.exe"}
                                               << 506000 << true;
        // readme.txt makes the folder exist, which shows that the folder without fdm.exe in it is
        // not enough.
        QTest::newRow("FDM, folder without program") << regValue(fdmOrg, "Path", "C:\\Apps\\FDM")
                                                     << QStringList{"C:\\Apps\\FDM\\readme.txt"} << 506000 << false;
        // C:\fdm.exe is planted where an empty folder joined with the program name would point.
        QTest::newRow("FDM, empty path") << regValue(fdmOrg, "Path", "") << QStringList{"C:\\fdm.exe"} << 506000 << false;
        QTest::newRow("BS Player, missing file") << regValue(bs, "AppPath", "C:\\Apps\\BS\\bsplayer.exe") << QStringList{}
                                                 << 512000 << false;
        // CurrentVersion 1.8 leads to a RuntimeLib whose jvm.dll does not exist. The jar file
        // command is then the second way in, and its quoted javaw.exe is there.
        QTest::newRow("Java, runtime library missing, jar command")
            << regValue(java, "CurrentVersion", "1.8") + regValue(java + "\\1.8", "RuntimeLib", "C:\\Java\\jvm.dll")
                   + regValue(jar, {}, "\"C:\\Java\\bin\\javaw.exe\" -jar \"%1\" %*")
            << QStringList{"C:\\Java\\bin\\javaw.exe"} << 508000 << true;
        // The library exists, but RuntimeLib stands directly in the base key. Without
        // CurrentVersion there is no sub-key to read it from.
        QTest::newRow("Java, no version") << regValue(java, "RuntimeLib", "C:\\Java\\jvm.dll") << QStringList{"C:\\Java\\jvm.dll"}
                                          << 508000 << false;
        QTest::newRow("AcdSee, install folder") << regValue(acd, "InstallDir", "C:\\Apps\\ACDSee")
                                                << QStringList{"C:\\Apps\\ACDSee\\ACDSeeStandard2018.exe"} << 513000 << true;
        const QString real = "HKEY_CLASSES_ROOT\\Software\\RealNetworks\\RealPlayer\\";
        // The empty value under 15.0 must be passed over and not end the search; 16.0 then
        // supplies the program.
        QTest::newRow("RealPlayer, second version's program")
            << regValue(real + "15.0\\Preferences\\MainApp", {}, "") + regValue(real + "16.0\\Preferences\\MainApp", {}, "C:\\Real\\realplay.exe")
            << QStringList{"C:\\Real\\realplay.exe"} << 521000 << true;
        // For 521000 the program's folder is enough: other.dll makes C:\Real exist although
        // realplay.exe is gone. The row after this leaves the folder out as well, and the answer
        // turns to false.
        QTest::newRow("RealPlayer, program gone, folder there")
            << regValue(real + "16.0\\Preferences\\MainApp", {}, "C:\\Real\\realplay.exe") << QStringList{"C:\\Real\\other.dll"}
            << 521000 << true;
        QTest::newRow("RealPlayer, folder gone") << regValue(real + "16.0\\Preferences\\MainApp", {}, "C:\\Real\\realplay.exe")
                                                 << QStringList{} << 521000 << false;
        QTest::newRow("DivX, second fixed file") << QString() << QStringList{"C:\\Program Files (x86)\\DivX\\DivX Player\\DivX Player.exe"}
                                                 << 519000 << true;
        // The planted file x turns DivX Player.exe into a folder, so a check for mere existence
        // would succeed. The path has to be a file.
        QTest::newRow("DivX, a folder of the program's name")
            << QString() << QStringList{"C:\\Program Files\\DivX\\Player\\DivX Player.exe\\x"} << 519000 << false;

        const QString hklm = "HKEY_LOCAL_MACHINE\\SOFTWARE\\", classes = hklm + "Classes\\";
        const QString winAce = "HKEY_CURRENT_USER\\Software\\e-merge\\WinAce";
        QTest::newRow("WinAce, program there") << regValue(winAce, "Path", "C:\\WinAce\\winace.exe")
                                               << QStringList{"C:\\WinAce\\winace.exe"} << 502000 << true;
        QTest::newRow("WinAce, folder gone") << regValue(winAce, "Path", "C:\\WinAce\\winace.exe") << QStringList{} << 502000 << false;
        const QString office = hklm + "WOW6432Node\\";
        // Other has a soffice.exe too, but the row after this shows that such a key does not
        // count. The hit has to come from the key with OpenOffice in its name, whose quoted folder
        // is joined with soffice.exe.
        QTest::newRow("OpenOffice, second product key")
            << regValue(office + "Other\\UNO\\InstallPath", {}, "C:\\Other") + regValue(office + "Apache OpenOffice 4\\UNO\\InstallPath", {}, "\"C:\\OO\\program\"")
            << QStringList{"C:\\Other\\soffice.exe", "C:\\OO\\program\\soffice.exe"} << 504000 << true;
        QTest::newRow("OpenOffice, no product key holds its name")
            << regValue(office + "Other\\UNO\\InstallPath", {}, "C:\\Other") << QStringList{"C:\\Other\\soffice.exe"} << 504000 << false;
        // The key Burning has a Vision sub-key, and the program lies where that version would have
        // it. The key's name sorts before "Nero", though, and so it is not taken as a version.
        QTest::newRow("Nero, a version key sorting before the name")
            << regValue(hklm + "Nero\\Burning\\Vision", "x", "1") << QStringList{"C:\\Program Files\\Nero\\Burning\\Nero Vision\\NeroVision.exe"}
            << 505000 << false;
        // Two sub-keys stand below the version; Vision has to be found although Audio comes before
        // it.
        QTest::newRow("Nero, version and Vision keys")
            << regValue(hklm + "Nero\\Nero 8\\Audio", "x", "1") + regValue(hklm + "Nero\\Nero 8\\Vision", "x", "1")
            << QStringList{"C:\\Program Files\\Nero\\Nero 8\\Nero Vision\\NeroVision.exe"} << 505000 << true;
        const QString irfan = classes + "IrfanView\\shell\\open\\command";
        // Either program name will do: this row has i_view64.exe, and irfanViewFolders uses
        // i_view32.exe.
        QTest::newRow("IrfanView, 64-bit program") << regValue(irfan, {}, "\"C:\\Irfan\\i_view64.exe\" \"%1\"")
                                                   << QStringList{"C:\\Irfan\\i_view64.exe"} << 507000 << true;
        QTest::newRow("DAP, quoted location") << regValue(hklm + "SpeedBit\\Download Accelerator", "EXELOCATION", "\"C:\\DAP\\dap.exe\"")
                                              << QStringList{"C:\\DAP\\dap.exe"} << 509000 << true;
        QTest::newRow("Audacity") << regValue(classes + "Audacity.Project\\shell\\open\\command", {}, "\"C:\\Aud\\Audacity.exe\" \"%1\"")
                                  << QStringList{"C:\\Aud\\Audacity.exe"} << 510000 << true;
        // With no registry entry, detection falls back on a list of fixed paths. This is the last
        // of them, so the list must be tried to its end.
        QTest::newRow("Snagit, last fixed file") << QString() << QStringList{"C:\\Program Files\\TechSmith\\Snagit 2026\\Snagit64.exe"}
                                                 << 9500 << true;
        // GlobalInstallPath is taken as a folder. Joined with the program name it gives
        // C:\Snag\snagit.exe\snagit.exe, which does not exist, although the value itself names a
        // real file.
        QTest::newRow("Snagit, install path names a file")
            << regValue(hklm + "TechSmith\\SnagIt\\2024", "GlobalInstallPath", "C:\\Snag\\snagit.exe")
            << QStringList{"C:\\Snag\\snagit.exe"} << 9500 << false;
        QTest::newRow("Snagit, install folder") << regValue(hklm + "TechSmith\\SnagIt\\2024", "GlobalInstallPath", "C:\\Snag")
                                                << QStringList{"C:\\Snag\\snagit.exe"} << 9500 << true;
        const QString acdCaps = hklm + "ACD Systems\\ACDSee\\2023\\Capabilities";
        // The at sign and the resource number have to go, and the path left between them is quoted
        // as well.
        QTest::newRow("AcdSee, capabilities") << regValue(acdCaps, "ApplicationDescription", "@\"C:\\ACD\\ACDSee.exe.dll\",-101")
                                              << QStringList{"C:\\ACD\\ACDSee.exe.dll"} << 513000 << true;
        // The file exists and the value has the same form, but the ending is .EXE.DLL in capitals.
        // It is matched by case here, unlike the command for 501000.
        QTest::newRow("AcdSee, capabilities in other case") << regValue(acdCaps, "ApplicationDescription", "@C:\\ACD\\ACDSee.EXE.DLL,-101")
                                                            << QStringList{"C:\\ACD\\ACDSee.EXE.DLL"} << 513000 << false;
        QTest::newRow("PaintShop Pro, class command")
            << regValue(classes + "PspImage.PaintShopPro.22\\shell\\open\\command", {}, "\"C:\\PSP\\Paint Shop Pro.exe\" \"%1\"")
            << QStringList{"C:\\PSP\\Paint Shop Pro.exe"} << 515000 << true;
        // The folder is recognised by CorePreferences.dll, without a program file in it.
        QTest::newRow("PaintShop Pro, installer folder")
            << regValue(hklm + "Corel\\PaintShop Pro\\2023\\Installer", "InstallDirectory", "C:\\PSP")
            << QStringList{"C:\\PSP\\CorePreferences.dll"} << 515000 << true;
        // The command's file is sc16.exe, without the application's name, and it still counts. For
        // 501000 a command like that is refused.
        QTest::newRow("SpeedCommander, command without the program name")
            << regValue(classes + "SpeedProject.SpeedCommander.Folder\\shell\\open\\command", {}, "\"C:\\SC\\sc16.exe\"")
            << QStringList{"C:\\SC\\sc16.exe"} << 516000 << true;
        QTest::newRow("iTunes") << regValue(classes + "iTunes.m4a\\shell\\open\\command", {}, "\"C:\\iTunes\\iTunes.exe\" /play \"%1\"")
                                << QStringList{"C:\\iTunes\\iTunes.exe"} << 518000 << true;
        QTest::newRow("DivX, install folder") << regValue(hklm + "WOW6432Node\\DivX\\Player\\InstallDir", {}, "C:/DivX")
                                              << QStringList{"C:\\DivX\\DivX Player 11.exe"} << 519000 << true;
        QTest::newRow("DivX, class command") << regValue(classes + "DivX.avi\\shell\\open\\command", {}, "\"C:\\DX\\play.EXE\" %1")
                                             << QStringList{"C:\\DX\\play.EXE"} << 519000 << true;
        // readme.txt makes C:\Winamp exist, but unlike 521000 this application needs its program
        // file.
        QTest::newRow("Winamp, value names a missing program")
            << regValue("HKEY_CURRENT_USER\\Software\\Winamp", {}, "C:\\Winamp") << QStringList{"C:\\Winamp\\readme.txt"}
            << 522000 << false;
        QTest::newRow("Winamp, fixed 32-bit program") << QString() << QStringList{"C:\\Program Files (x86)\\Winamp\\winamp.exe"}
                                                      << 522000 << true;
        QTest::newRow("Adobe Acrobat") << regValue(hklm + "Adobe\\Adobe Acrobat\\DC\\InstallPath", {}, "C:/Acrobat")
                                       << QStringList{"C:\\Acrobat\\Acrobat.exe"} << 524000 << true;
        // The value ends in a backslash, which must not get in the way when Reader\AcroRd32.exe is
        // joined to it.
        QTest::newRow("Acrobat Reader, Reader below the install path")
            << regValue(hklm + "WOW6432Node\\Adobe\\Acrobat Reader\\DC\\InstallPath", {}, "C:\\AR\\")
            << QStringList{"C:\\AR\\Reader\\AcroRd32.exe"} << 525000 << true;
        QTest::newRow("Acrobat Reader, fixed fallback") << QString()
                                                        << QStringList{"C:\\Program Files\\Adobe\\Acrobat Reader DC\\Reader\\AcroRd32.exe"}
                                                        << 525000 << true;
        // The spaces on both sides of the quoted command must not become part of the path.
        QTest::newRow("Photoshop, command trimmed")
            << regValue(classes + "Photoshop.SHHFile.130\\shell\\open\\command", {}, "  \"C:\\PS\\Photoshop.exe\" ")
            << QStringList{"C:\\PS\\Photoshop.exe"} << 526000 << true;
    }
    void detection()
    {
        QFETCH(QString, registry);
        QFETCH(QStringList, files);
        QFETCH(int, id);
        QFETCH(bool, installed);
        FakeMachine m;
        twoProfiles(m, registry, files);
        BuiltCatalogue c;
        const QString dump = c.catalogue.dump();
        const QStringList app = linesBetween(dump, id, id);
        // Categories per profile with ids of the application's range (RealPlayer's last three take
        // ids of their own; Adobe Acrobat has none without version keys), two profiles.
        static const QMap<int, int> categories{{501000, 3}, {502000, 1}, {504000, 5}, {505000, 5}, {506000, 1},
                                               {507000, 3}, {508000, 1}, {509000, 4}, {510000, 3}, {9500, 4},
                                               {512000, 4}, {513000, 5}, {515000, 5}, {516000, 1}, {518000, 6},
                                               {519000, 1}, {521000, 5}, {522000, 5}, {524000, 0}, {525000, 2},
                                               {526000, 2}};
        // QCOMPARE leaves the test on a mismatch, so the checks on app[0] run only with exactly
        // one line.
        QCOMPARE(app.size(), 1);
        QCOMPARE(app[0].section('\t', 2, 2), installed ? QString("1") : QString("0"));
        QCOMPARE(app[0].count('\t'), 3);   // no locations on the application node
        // Counts two user nodes plus the categories of both profiles: 501000 gives 2 + 2 * 3 = 8,
        // and 524000 gives just 2. For 9500 the users sit at 9600 and 9700, so the narrower range
        // up to 9999 holds its 2 + 2 * 4 = 10 lines. 521000 gives 12, because the categories with
        // ids of their own fall outside the range.
        QCOMPARE(linesBetween(dump, id + 1, id + (id == 9500 ? 499 : 999)).size(),
                 installed ? 2 + 2 * categories.value(id) : 0);
    }

    // The applications whose categories need the profile's own version keys, folders or install
    // folder: alice (running user) and bob, each location as the tables give it. Paths that a
    // profile's registry names are taken only as files inside that profile.
    void preparedCategories()
    {
        FakeMachine m;
        const QString a = m.userSid();
        const QString hku = "HKEY_USERS\\", hkuA = hku + a + "\\Software\\", hkuB = hku + kBobSid + "\\Software\\";
        const QString hklm = "HKEY_LOCAL_MACHINE\\SOFTWARE\\", classes = hklm + "Classes\\";
        const QString ra = "C:\\Users\\alice\\AppData\\Roaming", rb = "C:\\Users\\bob\\AppData\\Roaming";
        const QString la = "C:\\Users\\alice\\AppData\\Local", lb = "C:\\Users\\bob\\AppData\\Local";
        const QString mru = "e-merge\\WinAce\\2.0\\MRU Items";
        // Raw strings after a regValue are further values of the same key, with backslashes
        // escaped for C++ and again for the registry text. In alice's list File1 alone may be
        // taken: File2 lies outside the profile, File3 is a folder, File4 is relative, File5 is a
        // number, File6 climbs out through two dots, File7 lies in alicex, which merely begins
        // like alice, and File8 passes through a link. Bob's value b names a file of alice and is
        // dropped for him.
        QString reg = regValue("HKEY_CURRENT_USER\\Software\\e-merge\\WinAce", "Path", "C:\\Program Files\\WinAce\\winace.exe")
                      + regValue(hkuA + mru, "File1", ra + "\\docs\\a.txt") + "\"File2\"=\"C:\\\\Windows\\\\win.ini\"\n"
                      + "\"File3\"=\"C:\\\\Users\\\\alice\\\\AppData\\\\Roaming\\\\docs\"\n\"File4\"=\"a.txt\"\n\"File5\"=dword:00000001\n"
                      + "\"File6\"=\"C:\\\\Users\\\\alice\\\\..\\\\bob\\\\b.txt\"\n\"File7\"=\"C:\\\\Users\\\\alicex\\\\c.txt\"\n"
                      + "\"File8\"=\"C:\\\\Users\\\\alice\\\\lnk\\\\win.ini\"\n"
                      + regValue(hkuB + mru, "a", "C:\\Users\\bob\\b.txt") + "\"b\"=\"" + regEscaped(ra + "\\docs\\a.txt") + "\"\n"
                      // Bob's own hive naming a file of Alice's as WinAce's program: no action log there.
                      + regValue(hkuB + "e-merge\\WinAce", "Path", ra + "\\docs\\a.txt")
                      + regValue(hklm + "WOW6432Node\\OpenOffice\\UNO\\InstallPath", {}, "C:\\OO\\program")
                      + regValue(hklm + "Nero\\Nero 8\\Vision", "x", "1")
                      + regValue(hkuA + "Nero\\Burning ROM\\Vision\\Application", "Dir0", "x")
                      + regValue(hkuA + "Nero\\Nero 8\\Audio\\Application", "Dir1", "x")
                      + regValue(hkuA + "Nero\\Nero 8\\Vision\\Application", "DirLast", "x") + "\"Other\"=\"y\"\n\"RecentDIR\"=\"z\"\n"
                      + regValue(hkuA + "Nero\\Nero 8\\Vision/..\\Application", "Dir2", "x")
                      + regValue(classes + "IrfanView\\shell\\open\\command", {}, "\"C:\\Program Files\\IrfanView\\i_view64.exe\" \"%1\"")
                      + regValue(hklm + "TechSmith\\SnagIt\\2024", "GlobalInstallPath", "C:\\Snagit")
                      + regValue(hkuA + "TechSmith\\SnagIt\\8.0", "x", "1") + regValue(hkuA + "TechSmith\\SnagIt\\2024", "x", "1")
                      + regValue(classes + "PspImage.PaintShopPro.22\\shell\\open\\command", {}, "C:\\PSP\\psp.exe %1")
                      + regValue(hkuA + "Corel\\PaintShop Pro\\22", "x", "1")
                      + regValue(classes + "SpeedProject.SpeedCommander.16\\shell\\open\\command", {}, "\"C:\\SC\\SpeedCommander.exe\" \"%1\"")
                      + regValue(hklm + "Adobe\\Adobe Acrobat\\DC\\InstallPath", {}, "C:/Acrobat")
                      + regValue(hkuA + "Adobe\\Adobe Acrobat\\DC", "x", "1") + regValue(hkuA + "Adobe\\Adobe Acrobat\\11.0", "x", "1")
                      + regValue(classes + "Photoshop.SHHFile.130\\shell\\open\\command", {}, "\"C:\\PS\\Photoshop.exe\" %1")
                      + regValue(hklm + "SpeedBit\\Download Accelerator", "EXELOCATION", "C:\\DAP\\dap.exe")
                      + regValue("HKEY_CURRENT_USER\\Software\\Winamp", {}, "C:\\Winamp");
        // win.ini, bob's b.txt and the c.txt of alicex are planted, so those paths are refused for
        // where they lie and not for being absent. Other files are near misses for the name
        // filters: b.dat beside a.bin, b.txt beside a.log, other.dat beside Tray.bin.
        twoProfiles(m, reg,
                    {"C:\\Program Files\\WinAce\\winace.exe", ra + "\\docs\\a.txt", "C:\\Windows\\win.ini", "C:\\Users\\bob\\b.txt",
                     "C:\\Users\\alicex\\c.txt", "C:\\OO\\program\\soffice.exe", ra + "\\OpenOffice\\notes.txt",
                     "C:\\Program Files\\Nero\\Nero 8\\Nero Vision\\NeroVision.exe", ra + "\\Nero\\Nero 8\\Vision\\a.bin",
                     ra + "\\Nero\\Nero 8\\Vision\\log.txt", ra + "\\Nero\\Nero 8\\Vision\\LOG.txt.1", ra + "\\Nero\\Nero 8\\Vision\\b.dat",
                     "C:\\Program Files\\IrfanView\\i_view64.exe", ra + "\\IrfanView\\IrfanView_Wallpaper.bmp",
                     "C:\\Snagit\\snagit.exe", la + "\\TechSmith\\Snagit\\DataStore\\a.snag", la + "\\TechSmith\\Snagit\\Tray.bin",
                     la + "\\TechSmith\\Snagit\\other.dat", "C:\\PSP\\psp.exe", la + "\\Corel PaintShop Pro\\22\\Database\\main.db",
                     "C:\\SC\\SpeedCommander.exe", "C:\\Acrobat\\Acrobat.exe", "C:\\PS\\Photoshop.exe", "C:\\DAP\\dap.exe",
                     "C:\\ProgramData\\SpeedBit\\DAP\\Log\\a.log", "C:\\ProgramData\\SpeedBit\\DAP\\Log\\b.txt",
                     "C:\\Winamp\\winamp.exe", ra + "\\Winamp\\Winamp.m3u", ra + "\\Winamp\\Winamp.ini",
                     ra + "\\Winamp\\Plugins\\ml\\main.dat",
                     "C:\\Program Files\\Adobe\\Acrobat Reader DC\\Reader\\AcroRd32.exe"});
        // The ini file lies beside the program and bears its base name. %APPDATA% stands for the
        // running user's folder, yet bob's entries below must come out under his own Roaming
        // folder.
        m.writeFile("C:\\Program Files\\IrfanView\\i_view64.ini", "[Others]\r\nINI_Folder=%APPDATA%\\IrfanView\r\n");
        // These folders stay empty or nearly so: a version folder counts by existing, not by the
        // settings files expected in it.
        for (const QString &d : {ra + "\\OpenOffice\\4", ra + "\\OpenOffice.org\\3", ra + "\\SpeedProject\\SpeedCommander 15",
                                 ra + "\\SpeedProject\\SpeedCommander 16"})
            m.makeDir(d);
        // Links inside the profile to a system folder: never followed to a file, never a profile folder.
        QVERIFY(QFile::link(m.host("C:\\Windows"), m.host("C:\\Users\\alice\\lnk")));
        // Taken as a version folder, this link would add a 5 beside the 4 in the lists for 504101
        // to 504109 and point them into the Windows folder.
        QVERIFY(QFile::link(m.host("C:\\Windows"), m.host(ra + "\\OpenOffice\\5")));
        BuiltCatalogue c;

        // Locations carry the short HKU, where the registry text above has HKEY_USERS for the same
        // hives.
        const QString k = "HKU\\" + a + "\\Software\\", kb = "HKU\\" + kBobSid + "\\Software\\";
        // The path with OpenOffice.org2 is expected although no such folder is made; the other two
        // come from the folders created above.
        const QString oo = ra + "\\OpenOffice.org2\\user", oo4 = ra + "\\OpenOffice\\4\\user", oo3 = ra + "\\OpenOffice.org\\3\\user";
        const QString nero = k + "Nero\\Nero 8\\Vision", neroR = ra + "\\Nero\\Nero 8\\Vision";
        const QString snag = k + "TechSmith\\SnagIt\\", tray = la + "\\TechSmith\\Snagit\\Tray.bin";
        // Cut before the last digit, so that adding 5 or 6 gives the folders 15 and 16.
        const QString sc = ra + "\\SpeedProject\\SpeedCommander 1";
        const QString reader = k + "Adobe\\Acrobat Reader\\";
        // Lists are compared whole and in order. For 505101 two values remain, DirLast and
        // RecentDIR: Other does not match, Dir0 lies under Burning ROM, Dir1 under Audio, and Dir2
        // under a key whose name holds a slash and two dots. For 502101 the action log appears
        // twice, in the program folder and in the VirtualStore copy that Windows keeps for each
        // user.
        const struct {
            // A row with an empty list still demands the node: 505202 must exist for bob although
            // his hive has nothing for it.
            int id;
            // The order follows key names and not the registry text: 11.0 comes before DC though
            // DC is written first. Repeats stay in, so 9610 names Tray.bin twice, once for 2024
            // and once for 8.0.
            QStringList locations;
        } expected[] = {
            {502101, {k + mru, ra + "\\docs\\a.txt", "C:\\Program Files\\WinAce\\action.log",
                      la + "\\VirtualStore\\Program Files\\WinAce\\action.log"}},
            {502201, {kb + mru, "C:\\Users\\bob\\b.txt"}},
            {504101, {oo + "\\registrymodifications.xcu", oo4 + "\\registrymodifications.xcu", oo3 + "\\registrymodifications.xcu"}},
            {504103, {oo + "\\registrymodifications.xcu", oo + "\\config\\*", oo4 + "\\registrymodifications.xcu",
                      oo4 + "\\config\\*", oo3 + "\\registrymodifications.xcu", oo3 + "\\config\\*"}},
            {504109, {oo + "\\temp\\*", oo4 + "\\temp\\*", oo3 + "\\temp\\*"}},
            {504208, {rb + "\\OpenOffice.org2\\user\\template\\*"}},
            {505101, {nero + "\\Application\\DirLast", nero + "\\Application\\RecentDIR"}},
            {505102, {neroR + "\\NVFACache\\*", la + "\\Nero\\Nero 8\\Vision\\Cache\\*"}},
            {505103, {neroR + "\\a.bin"}},
            {505104, {neroR + "\\log.txt", neroR + "\\LOG.txt.1"}},
            {505105, {neroR + "\\Projects.xml"}},
            {505202, {}},
            {507101, {ra + "\\IrfanView\\i_view32.ini", ra + "\\IrfanView\\i_view64.ini"}},
            {507201, {rb + "\\IrfanView\\i_view32.ini", rb + "\\IrfanView\\i_view64.ini"}},
            {507202, {rb + "\\IrfanView\\Slideshow.lst"}},
            {507103, {ra + "\\IrfanView\\IrfanView_Wallpaper.bmp", ra + "\\Microsoft\\Windows\\Themes\\*",
                      ra + "\\IrfanView\\IrfanView_Wallpaper.png"}},
            {507203, {rb + "\\IrfanView\\IrfanView_Wallpaper.bmp", rb + "\\IrfanView\\IrfanView_Wallpaper.png"}},
            {509102, {"C:\\ProgramData\\SpeedBit\\DAP\\Log\\a.log"}},
            {509202, {"C:\\ProgramData\\SpeedBit\\DAP\\Log\\a.log"}},
            {509204, {"C:\\Users\\bob\\Documents\\My DAP Downloads\\*"}},
            {9610, {snag + "2024\\SnagItEditor\\Recent File List\\*", snag + "2024\\Catalog\\Recent Editor Files\\*", tray,
                    snag + "8.0\\SnagItEditor\\Recent File List\\*", snag + "8.0\\Catalog\\Recent Editor Files\\*", tray}},
            {9630, {"C:\\Users\\alice\\Documents\\Snagit\\*"}},
            {9650, {la + "\\TechSmith\\Snagit\\DataStore\\a.snag", tray}},
            {9670, {snag + "2024\\Profiles\\*", snag + "8.0\\Profiles\\*"}},
            {9710, {}},
            {9730, {"C:\\Users\\bob\\Documents\\Snagit\\*"}},
            {9770, {}},
            {515101, {la + "\\Corel PaintShop Pro\\22\\Cache\\*", la + "\\Corel PaintShop Pro\\22\\HDRCache\\*"}},
            {515102, {la + "\\Corel PaintShop Pro\\22\\Database\\main.db"}},
            {515104, {k + "Corel\\PaintShop Pro\\22\\ScriptMRU\\*"}},
            {515204, {}},
            {516101, {sc + "5\\SpeedCommander.xml", sc + "5\\SpeedCommander-backup.xml", sc + "6\\SpeedCommander.xml",
                      sc + "6\\SpeedCommander-backup.xml"}},
            {516201, {}},
            {522105, {ra + "\\Winamp\\Winamp.ini", ra + "\\Winamp\\Winamp.m3u"}},
            {524110, {k + "Adobe\\Adobe Acrobat\\11.0\\AVGeneral\\cRecentFiles\\*", k + "Adobe\\Adobe Acrobat\\DC\\AVGeneral\\cRecentFiles\\*"}},
            {524130, {k + "Adobe\\Adobe Acrobat\\11.0\\AVGeneral\\cRecentFolders\\*", k + "Adobe\\Adobe Acrobat\\DC\\AVGeneral\\cRecentFolders\\*"}},
            {525101, {reader + "DC\\AVGeneral\\cRecentFiles", reader + "2020\\AVGeneral\\cRecentFiles",
                      reader + "2017\\AVGeneral\\cRecentFiles", reader + "11.0\\AVGeneral\\cRecentFiles"}},
            {526101, {ra + "\\Adobe\\Adobe Photoshop 2023\\Adobe Photoshop 2023 Settings\\MachinePrefs.psp"}},
            {526102, {}},
        };
        const QString dump = c.catalogue.dump();
        for (const auto &e : expected) {
            // Tells a node without locations from no node at all, and prints the id, which the
            // comparison after it would not show.
            QVERIFY2(linesBetween(dump, e.id, e.id).size() == 1, qPrintable(QString::number(e.id)));
            QCOMPARE(c.locations(e.id), e.locations);
        }
        // Adobe Acrobat without version keys: bob's user node has no category.
        QCOMPARE(linesBetween(dump, 524200, 524299), QStringList{line(524200, 524000, true, "bob")});
        // Ids of the prepared categories as the tables give them.
        for (int id : {504101, 504102, 504103, 504108, 504109, 505101, 505105, 507101, 507103, 9610, 9630, 9650, 9670, 515105})
            QCOMPARE(linesBetween(dump, id, id).size(), 1);
    }

    // IrfanView's ini folder: named by the ini file (carried over to each profile when it lies
    // below a user's folder), or the program's folder and its VirtualStore copy.
    void irfanViewFolders_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QStringList>("settings");
        const QString rb = "C:\\Users\\bob\\AppData\\Roaming", store = "C:\\Users\\bob\\AppData\\Local\\VirtualStore\\Program Files\\IrfanView";
        // %APPDATA% expands to alice's Roaming folder, and the part below her profile is then
        // carried over to bob's.
        QTest::newRow("running user's folder") << "INI_Folder=%APPDATA%\\IrfanView\n"
                                               << QStringList{rb + "\\IrfanView\\i_view32.ini", rb + "\\IrfanView\\i_view64.ini"};
        // The name ini_folder in lower case is not recognised, so D:\x is ignored. What remains is
        // the program's folder and, below bob's profile, the place where Windows redirects writes
        // to it.
        QTest::newRow("no line: program folder and store")
            << "[Others]\nini_folder=D:\\x\n"
            << QStringList{"C:\\Program Files\\IrfanView\\i_view32.ini", "C:\\Program Files\\IrfanView\\i_view64.ini",
                           store + "\\i_view32.ini", store + "\\i_view64.ini"};
        // This folder lies below no user, so nothing is carried over and the path is taken as it
        // stands.
        QTest::newRow("a machine folder") << "INI_Folder=C:\\Irfan\n" << QStringList{"C:\\Irfan\\i_view32.ini", "C:\\Irfan\\i_view64.ini"};
        // A variable that cannot be expanded leaves no folder to use. The list is then empty, with
        // no fallback to the program's folder.
        QTest::newRow("an unknown variable") << "INI_Folder=%NoSuchVariable%\\Irfan\n" << QStringList{};
    }
    void irfanViewFolders()
    {
        QFETCH(QString, ini);
        QFETCH(QStringList, settings);
        FakeMachine m;
        twoProfiles(m, regValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\IrfanView\\shell\\open\\command", {},
                               "\"C:\\Program Files\\IrfanView\\i_view32.exe\" \"%1\""),
                    {"C:\\Program Files\\IrfanView\\i_view32.exe"});
        // The file bears the base name of the program in the command: i_view32.ini for
        // i_view32.exe here, i_view64.ini for i_view64.exe in preparedCategories.
        m.writeFile("C:\\Program Files\\IrfanView\\i_view32.ini", ini.toUtf8());
        BuiltCatalogue c;
        // 507201 is bob's. His folders differ from the running user's, so a path left pointing at
        // alice would show up.
        QCOMPARE(c.locations(507201), settings);
    }

    // RealPlayer's categories of two profiles, 20 apart from +10 to +150: the last three of the
    // first profile would take the second profile's first three ids; they take ids of their own.
    void realPlayerIds()
    {
        FakeMachine m;
        twoProfiles(m, regValue("HKEY_CLASSES_ROOT\\Software\\RealNetworks\\RealPlayer\\16.0\\Preferences\\MainApp", {},
                               "C:\\Real\\realplay.exe"),
                    {"C:\\Real\\realplay.exe"});
        BuiltCatalogue c(1);   // English names in every language
        QStringList names;
        QSet<int> ids;
        // The items are walked as a linked list and chosen by parent, because three categories of
        // each profile have ids outside the application's range and linesBetween would not return
        // them.
        for (const TraceItem *n = c.catalogue.allItems().head(); n; n = n->m_next) {
            if (n->m_parentId != 521100 && n->m_parentId != 521200)
                continue;
            names << n->m_name;
            ids << n->m_id;
            QCOMPARE(n->locationCount(), 1);
        }
        const QStringList one{"DataBase", "History", "Temporary Files", "Thumbnails", "Cookies", "Watch Folder", "Log", "Favorites"};
        // Two full runs in the same order mean that alice's eight categories are added before
        // bob's and that none is lost to an id clash.
        QCOMPARE(names, one + one);
        // Sixteen categories need sixteen different ids; a clash would shrink the set.
        QCOMPARE(ids.size(), 16);
        // The fixed ids, five for each profile, run from +10 to +90 in steps of 20. alice's sixth
        // would be 521100 + 110 = 521210, which is bob's first, so her fixed ids end at 521190.
        for (int id : {521110, 521130, 521150, 521170, 521190, 521210, 521230, 521250, 521270, 521290})
            QVERIFY2(ids.contains(id), qPrintable(QString::number(id)));
        // +90 is 10 + 4 * 20, which makes it the fifth category, Cookies. It must still be bob's
        // after alice's last three were moved aside.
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
        // Build 6000 gives LocalLow and 5999, two rows down, gives Local, so the two rows pin the
        // boundary from both sides.
        QTest::newRow("English") << 0 << 6000 << "Media Information" << "Cache" << "AppData\\LocalLow\\Sun";
        // Under index 3 the name of 519101 stays English while that of 508101 is German, so a name
        // without a translation falls back on its own and not with the whole language.
        QTest::newRow("German") << 3 << 7601 << "Media Information" << "Zwischenspeicher" << "AppData\\LocalLow\\Sun";
        // Qt decodes these literals as UTF-8, so the source has to stay saved in that encoding or
        // the names will not match.
        QTest::newRow("Japanese, older layout") << 1 << 5999 << "メディア情報" << "キャッシュ" << "AppData\\Local\\Sun";
        QTest::newRow("Spanish, oldest layout") << 4 << 2196 << "Información sobre los medios" << "Caché" << "AppData\\Local\\Sun";
        // An index past the known languages must give the English names, just as index 0 does.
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
        // build is the fourth argument, which the other tests leave at its default. The jar file
        // command turns on 508000 and the fixed path turns on 519000, so both names are there to
        // be read.
        twoProfiles(m,
                    regValue("HKEY_CLASSES_ROOT\\jarfile\\shell\\open\\command", {}, "C:\\Java\\javaw.exe"),
                    {"C:\\Java\\javaw.exe", "C:\\Program Files\\DivX\\DivX Player\\DivX Player.exe"}, build);
        BuiltCatalogue c(language);
        QCOMPARE(c.name(519101), divx);
        QCOMPARE(c.name(508101), java);
        // 508101 belongs to alice, so javaFolder is inserted below her profile; the rest of the
        // path is the same for every build.
        QCOMPARE(c.locations(508101), QStringList{"C:\\Users\\alice\\" + javaFolder + "\\Java\\Deployment\\*"});
    }
};

// As the class is declared in this source file, its moc output has to be included here, after the
// generated main, for the test slots to be known to Qt.
QTEST_GUILESS_MAIN(TestOtherAppTraces)
#include "tst_otherapptraces.moc"
