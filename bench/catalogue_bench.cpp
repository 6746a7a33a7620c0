// Traces catalogue benchmark: builds the catalogue on a fake machine with five profiles and
// --classes keys below HKLM\SOFTWARE\Classes (the class-key scans' worst case: nothing found),
// --reps times, and prints the median; then times listing the sub-keys of a key of --keys
// sub-keys in one pass against index by index, and six "find a sub-key containing" scans.
//
//   catalogue_bench [--classes 6000] [--keys 12000] [--reps 10] [--installed]
// --installed: every other application and peer-to-peer client, Office (two versions) and the
// mail and chat clients that the catalogue finds are installed, with their files.
#include "BenchSupport.h"
#include "FakeMachine.h"
#include "app/RegistryFunction.h"
#include "platform/Registry.h"
#include "traces/TraceHost.h"
#include "traces/TracesCatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <vector>

namespace {

// Assembles one registry text from the options, installs it on the fake machine, adds the files it
// points to, and only then creates the host and the catalogue whose builds are timed. The order
// matters: the timed code reads the machine as it stands, so seeding and file writing must be
// finished before the first measurement. The listing and scan timings afterwards use the same
// registry through a separate key, which keeps them independent of the number of class keys. The
// results are only printed and the program ends with 0 whatever the figures are.
QTextStream out(stdout);

// Office 15.0 and 16.0 with Word and Excel, Thunderbird, IncrediMail, Pidgin, Skype, Media Player.
QString officeAndMailSeed()
{
    QString r;
    for (const char *v : {"15.0", "16.0"})
        for (const char *part : {"Common", "Word", "Excel"})
            r += QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Office\\%1\\%2\\InstallRoot]\n\"Path\"=\"C:\\\\Apps\\\\\"\n").arg(v, part);
    // An unfinished section header: each use below adds the program's name and the closing
    // bracket. Being a QString, it also makes the + chains join strings instead of adding
    // pointers.
    const QString paths = "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
    // "@" sets the unnamed default value of a key, while a quoted name sets a named value.
    r += paths + "thunderbird.exe]\n@=\"C:\\\\Apps\\\\thunderbird.exe\"\n" + paths + "IncrediMail.exe]\n@=\"C:\\\\Apps\\\\IncMail.exe\"\n"
         + paths + "pidgin.exe]\n@=\"C:\\\\Apps\\\\pidgin.exe\"\n"
         + "[HKCU\\Software\\Skype\\Phone]\n\"SkypePath\"=\"C:\\\\Apps\\\\Skype.exe\"\n"
         + "[HKLM\\SOFTWARE\\Microsoft\\MediaPlayer]\n\"Installation Directory\"=\"C:\\\\Apps\"\n";
    return r;
}

// Section headers without values, so each key exists but is empty. For a count of 2 the result is
// [parent\Key00000] and [parent\Key00001]; a count of 0 gives an empty text.
QString keys(const QString &parent, int count)
{
    QString text;
    // The number is padded with zeros to five digits, so sorting by name equals sorting by number
    // up to Key99999. The parent is put in first, so it must not itself contain a place marker
    // such as %2.
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("[%1\\Key%2]\n").arg(parent).arg(i, 5, 10, QChar('0'));
    return text;
}

// Drops what the catalogue tells its host, so that console output does not enter the measured
// times. The rest, including userProfiles(), is inherited from MachineTraceHost.
class QuietHost : public MachineTraceHost {
public:
    void tell(const QString &) override {}
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The int fallback selects the overload that converts with toInt(), so text that is not a
    // number becomes 0 and not the fallback. With --reps 0 nothing runs and medianMs returns 0.
    const int classes = bench::option(args, "--classes", 6000);
    const int keyCount = bench::option(args, "--keys", 12000);
    const int reps = bench::option(args, "--reps", 10);

    FakeMachine m;
    QString seed;
    // Profile 0 is the user the fake machine already has, so only 1 to 4 are added, as user1 to
    // user4 with SIDs ending in 1002 to 1005. All five still need a ProfileList entry in the seed.
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("user%1").arg(i);
        const QString sid = QStringLiteral("S-1-5-21-4-4-4-%1").arg(1001 + i);
        if (i > 0)
            m.addProfile(name, sid);
        seed += QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\%1]\n"
                               "\"ProfileImagePath\"=\"C:\\\\Users\\\\%2\"\n").arg(i == 0 ? m.userSid() : sid, i == 0 ? m.userName() : name);
    }
    // The filler class keys are all named KeyNNNNN, so they lengthen a scan of the classes without
    // matching a program's name. The second set lies under its own parent and serves the listing
    // timings below.
    seed += keys("HKLM\\SOFTWARE\\Classes", classes) + keys("HKLM\\SOFTWARE\\BenchKeys", keyCount);
    const bool installed = args.contains("--installed");
    // Every path given here needs its file from the block after install(), so an entry added here
    // needs a matching file name there. The "zz." prefix sorts those class keys behind the
    // KeyNNNNN filler.
    if (installed)
        seed += "[HKLM\\SOFTWARE\\Classes\\WinRAR\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\WinRAR.exe\"\n"
                "[HKCU\\Software\\BST\\bsplayerv1]\n\"AppPath\"=\"C:\\\\Apps\\\\bsplayer.exe\"\n"
                "[HKLM\\SOFTWARE\\FreeDownloadManager.ORG\\Free Download Manager]\n\"Path\"=\"C:\\\\Apps\"\n"
                "[HKCR\\jarfile\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\javaw.exe\"\n"
                "[HKLM\\SOFTWARE\\ACD Systems\\ACDSee Standard\\210]\n\"InstallDir\"=\"C:\\\\Apps\"\n"
                "[HKCR\\Software\\RealNetworks\\RealPlayer\\16.0\\Preferences\\MainApp]\n@=\"C:\\\\Apps\\\\realplay.exe\"\n"
                // The rest of the other applications, the class-key ones found last in the listing.
                "[HKCU\\Software\\e-merge\\WinAce]\n\"Path\"=\"C:\\\\Apps\\\\winace.exe\"\n"
                "[HKLM\\SOFTWARE\\WOW6432Node\\OpenOffice\\UNO\\InstallPath]\n@=\"C:\\\\Apps\"\n"
                "[HKLM\\SOFTWARE\\Nero\\Nero 8\\Vision]\n\"x\"=\"1\"\n"
                "[HKLM\\SOFTWARE\\Classes\\IrfanView\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\i_view32.exe\"\n"
                "[HKLM\\SOFTWARE\\SpeedBit\\Download Accelerator]\n\"EXELOCATION\"=\"C:\\\\Apps\\\\dap.exe\"\n"
                "[HKLM\\SOFTWARE\\Classes\\Audacity.Project\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\audacity.exe\"\n"
                "[HKLM\\SOFTWARE\\TechSmith\\SnagIt\\2024]\n\"GlobalInstallPath\"=\"C:\\\\Apps\"\n"
                "[HKLM\\SOFTWARE\\Classes\\zz.PaintShopPro\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\psp.exe\"\n"
                "[HKLM\\SOFTWARE\\Classes\\zz.SpeedProject.SpeedCommander\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\SpeedCommander.exe\"\n"
                "[HKLM\\SOFTWARE\\Classes\\zz.iTunes\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\iTunes.exe\"\n"
                "[HKCU\\Software\\Winamp]\n@=\"C:\\\\Apps\"\n"
                "[HKLM\\SOFTWARE\\Adobe\\Adobe Acrobat\\DC\\InstallPath]\n@=\"C:\\\\Apps\"\n"
                "[HKLM\\SOFTWARE\\Adobe\\Acrobat Reader\\DC\\InstallPath]\n@=\"C:\\\\Apps\"\n"
                "[HKLM\\SOFTWARE\\Classes\\zz.Photoshop.SHHFile.1\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\Photoshop.exe\"\n"
                // Every peer-to-peer client, Ares and Shareaza by the class-key scan at its end.
                "[HKCU\\Software\\Classes\\uTorrent\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\uTorrent.exe\"\n"
                "[HKLM\\SOFTWARE\\Classes\\zz.ares\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\Ares.exe\"\n"
                "[HKLM\\SOFTWARE\\Classes\\zz.shareaza\\shell\\open\\command]\n@=\"C:\\\\Apps\\\\Shareaza.exe\"\n"
                "[HKCU\\Software\\Azureus]\n\"exec\"=\"C:\\\\Apps\\\\Azureus.exe\"\n"
                "[HKCU\\Software\\BitComet]\n@=\"C:\\\\Apps\"\n"
                "[HKCU\\Software\\ByteLinker\\BitSpirit]\n\"AppPath\"=\"C:\\\\Apps\"\n"
                "[HKLM\\SOFTWARE\\FrostWire\\command]\n@=\"C:\\\\Apps\\\\FrostWire.exe\"\n"
                "[HKLM\\SOFTWARE\\MP3 Rocket]\n@=\"C:\\\\Apps\"\n"
                "[HKCU\\Software\\Soulseek2]\n\"InstallPath\"=\"C:\\\\Apps\"\n"
                "[HKLM\\SOFTWARE\\Blubster]\n\"InstallDir\"=\"C:\\\\Apps\"\n"
                + officeAndMailSeed();
    // The registry goes in as one text, so everything must have been appended to seed by now;
    // later additions to the string would have no effect.
    m.seedRegistry(seed).install();
    if (installed) {
        // Some seed entries name the program itself and others only C:\Apps; for the latter this
        // list supplies the program file inside that folder. The content is a single "x", enough
        // for the file to exist.
        for (const char *f : {"WinRAR.exe", "bsplayer.exe", "fdm.exe", "javaw.exe", "ACDSeeStandard2018.exe", "realplay.exe",
                              "winace.exe", "soffice.exe", "i_view32.exe", "dap.exe", "audacity.exe", "psp.exe",
                              "SpeedCommander.exe", "iTunes.exe", "winamp.exe", "Acrobat.exe", "AcroRd32.exe", "Photoshop.exe",
                              "uTorrent.exe", "Ares.exe", "Shareaza.exe", "Azureus.exe", "BitComet.exe", "BitSpirit.exe",
                              "FrostWire.exe", "MP3Rocket.exe", "slsk.exe", "Blubster.exe"})
            m.writeFile(QStringLiteral("C:\\Apps\\") + QLatin1String(f), "x");
        // These two lie outside C:\Apps: the seed has no entry for the first, and the key that
        // goes with the second holds no path.
        m.writeFile("C:\\Program Files\\DivX\\Player\\DivX Player.exe", "x");
        m.writeFile("C:\\Program Files\\Nero\\Nero 8\\Nero Vision\\NeroVision.exe", "x");
        for (const char *f : {"WINWORD.EXE", "EXCEL.EXE", "thunderbird.exe", "IncMail.exe", "pidgin.exe", "Skype.exe", "wmplayer.exe"})
            m.writeFile(QStringLiteral("C:\\Apps\\") + QLatin1String(f), "x");
        // The names must be built as in the profile loop above, with the machine's own user at 0
        // and user1 to user4 after it, or the files land in folders that belong to no profile.
        for (int i = 0; i < 5; ++i)
            m.writeFile(QStringLiteral("C:\\Users\\%1\\AppData\\Roaming\\Thunderbird\\profiles.ini").arg(i == 0 ? m.userName() : QStringLiteral("user%1").arg(i)),
                        "[Profile0]\nName=default\nPath=Profiles/a.default\n");
    }

    QuietHost host;
    TracesCatalogue catalogue(host);
    // All repetitions call build() on the same object, so the node count printed below is the one
    // after the last build.
    const double build = bench::medianMs(reps, [&] { catalogue.build(); });
    out << "catalogue build, 5 profiles, " << classes << " class keys: median " << QString::number(build, 'f', 2)
        << " ms of " << reps << " (" << catalogue.allItems().size() << " nodes, " << host.userProfiles().size()
        << " profiles)\n";

    // Declared outside the timed lambda so that its size can be printed; it holds the list as the
    // last call left it.
    QStringList names;
    const double onePass = bench::medianMs(reps, [&] {
        RegistryFunction::EnumSubKeys(platform::Hive::LocalMachine, "SOFTWARE\\BenchKeys", names);
    });
    out << "EnumSubKeys over " << names.size() << " keys (one pass): median " << QString::number(onePass, 'f', 2) << " ms\n";
    // Capped at three runs: --reps 10 gives 3, and the median is the middle one. With --reps 2 the
    // median is element 1 of the sorted times, the slower run.
    const double byIndex = bench::medianMs(std::min(reps, 3), [&] {
        // Opening the key is inside the timed part, since the one-pass call is also given just the
        // hive and the path.
        platform::RegKey key;
        key.open(platform::Hive::LocalMachine, "SOFTWARE\\BenchKeys");
        QString name;
        QStringList all;
        // The number of keys is not asked for beforehand; the first code other than success ends
        // the loop, whether it means the end of the keys or an error.
        for (uint32_t i = 0; key.enumKey(i, &name) == platform::kErrorSuccess; ++i)
            all << name;
    });
    out << "the same index by index (the former listing): median " << QString::number(byIndex, 'f', 2) << " ms\n";
    // One sample covers all six scans, so divide by six for a single one. The keys are named
    // KeyNNNNN and cannot contain the text looked for, so no early match shortens a scan.
    const double scans = bench::medianMs(reps, [&] {
        for (int i = 0; i < 6; ++i)
            RegistryFunction::FindSubKeyContaining(platform::Hive::LocalMachine, "SOFTWARE\\BenchKeys", "NoSuchName");
    });
    out << "six FindSubKeyContaining scans over " << keyCount << " keys: median " << QString::number(scans, 'f', 2) << " ms\n";
    return 0;
}
