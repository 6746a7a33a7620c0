/*
 * Gives a FakeMachine the registry keys and program files by which browsers are found, and the
 * lock links that mark a profile as in use. A test joins the seeds it wants, hands them to install
 * (or takes the full set through installAll), writes profile files and lock links, and then builds
 * its catalogue.
 */
#pragma once
#include "TraceTestSupport.h"

#include <QFile>
#include <QTest>
#include <unistd.h>

// Machines with browsers installed and profiles laid out as the browsers lay them out.
namespace browserfixtures {

constexpr const char *kAliceLocal = "C:\\Users\\alice\\AppData\\Local";
constexpr const char *kAliceRoaming = "C:\\Users\\alice\\AppData\\Roaming";
inline const QString kBob = "S-1-5-21-1111111111-2222222222-3333333333-1002";

// Registry text that makes each browser present (its program files are made by installAll).
inline QString firefoxSeed(const QString &exe = "C:\\\\Program Files\\\\Mozilla Firefox\\\\firefox.exe")
{
    // exe goes into the registry text unescaped, so the caller doubles each backslash: the text
    // C:\\nowhere stands for C:\nowhere. CurrentVersion must equal the name of the sub-key holding
    // Main.
    return "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Mozilla Firefox]\n\"CurrentVersion\"=\"115.0 (x64 en-US)\"\n"
           "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Mozilla Firefox\\115.0 (x64 en-US)\\Main]\n\"PathToExe\"=\"" + exe + "\"\n";
}
inline const QString kChromeSeed = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\chrome.exe]\n"
                                   "@=\"C:\\\\Program Files\\\\Google\\\\Chrome\\\\Application\\\\chrome.exe\"\n";
inline const QString kSeaMonkeySeed = "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\SeaMonkey]\n\"CurrentVersion\"=\"2.53\"\n"
                                      "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\SeaMonkey\\2.53\\Main]\n"
                                      "\"PathToExe\"=\"C:\\\\Program Files\\\\SeaMonkey\\\\seamonkey.exe\"\n";
inline const QString kSafariSeed = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apple Computer, Inc.\\Safari]\n"
                                   "\"BrowserExe\"=\"C:\\\\Program Files\\\\Safari\\\\Safari.exe\"\n";
// Names a folder, not a program; the tests find Opera there through launcher.exe or opera.exe.
inline const QString kOperaSeed = "[HKEY_CURRENT_USER\\SOFTWARE\\Opera Software]\n"
                                  "\"Last Stable Install Path\"=\"C:\\\\Users\\\\alice\\\\AppData\\\\Local\\\\Programs\\\\Opera\\\\\"\n";
inline const QString kEdgeSeed = "[HKEY_CURRENT_USER\\Software\\Microsoft\\Edge]\n\"x\"=\"1\"\n";
inline const QString kIeSeed = "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer]\n\"x\"=\"1\"\n";

// Tests pick entries by position (0 Internet Explorer, 6 Edge), so the order must stay.
inline const QStringList kPrograms = {
    "C:\\Program Files\\Internet Explorer\\iexplore.exe", "C:\\Program Files\\Mozilla Firefox\\firefox.exe",
    "C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe", "C:\\Program Files\\SeaMonkey\\seamonkey.exe",
    "C:\\Program Files\\Safari\\Safari.exe", "C:\\Users\\alice\\AppData\\Local\\Programs\\Opera\\launcher.exe",
    "C:\\Users\\alice\\AppData\\Local\\Microsoft\\Edge\\Application\\msedge.exe"};

// alice (and bob when asked) in ProfileList, the registry seed and the program files.
inline void install(FakeMachine &m, const QString &seed, const QStringList &programs, bool withBob = false)
{
    // profileEntry escapes the path itself, so it takes single backslashes, unlike the seeds.
    QString s = tracetest::profileEntry(m.userSid(), "C:\\Users\\alice") + seed;
    if (withBob) {
        m.addProfile("bob", kBob);
        s += tracetest::profileEntry(kBob, "C:\\Users\\bob");
    }
    m.seedRegistry(s).install();
    for (const QString &p : programs)
        m.writeFile(p, "MZ");
}

inline void installAll(FakeMachine &m, bool withBob = false)
{
    // Each seed ends with a line break, so the next one's key header starts on its own line.
    install(m, kIeSeed + firefoxSeed() + kChromeSeed + kSeaMonkeySeed + kSafariSeed + kOperaSeed + kEdgeSeed, kPrograms, withBob);
}

// A lock link as a browser leaves it, naming this test's own process (running) or none.
inline void lockLink(const FakeMachine &m, const QString &winPath, const QString &text)
{
    const QByteArray link = QFile::encodeName(m.host(winPath));
    ::unlink(link.constData());
    // The link's target is plain text such as "myhost-1234" and need not exist. symlink fails on
    // an existing name, so the old link goes first, which lets a test swap a running process for a
    // dead one.
    QCOMPARE(::symlink(text.toUtf8().constData(), link.constData()), 0);
}
inline QString ownPid() { return QString::number(::getpid()); }

} // namespace browserfixtures
