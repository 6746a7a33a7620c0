#pragma once
#include "FakeMachine.h"

#include <QString>
#include <QStringList>

// Firefox and Chrome installed on a fake machine (their registry values and program files), and
// for each user named a Firefox profile and Chrome's Default profile holding the files their
// items look for, so the browsing tree shows both browsers with a profile per user.
namespace browserprofiles {

inline void install(FakeMachine &m, const QStringList &users)
{
    m.seedRegistry(QStringLiteral(
        "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Mozilla Firefox]\n\"CurrentVersion\"=\"115.0\"\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Mozilla Firefox\\115.0\\Main]\n"
        "\"PathToExe\"=\"C:\\\\Program Files\\\\Mozilla Firefox\\\\firefox.exe\"\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\chrome.exe]\n"
        "@=\"C:\\\\Program Files\\\\Google\\\\Chrome\\\\Application\\\\chrome.exe\"\n"));
    m.writeFile(QStringLiteral("C:\\Program Files\\Mozilla Firefox\\firefox.exe"), "MZ");
    m.writeFile(QStringLiteral("C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe"), "MZ");
    for (const QString &user : users) {
        const QString appData = "C:\\Users\\" + user + "\\AppData\\";
        m.writeFile(appData + "Roaming\\Mozilla\\Firefox\\profiles.ini",
                    "[Profile0]\nName=default-release\nIsRelative=1\nPath=Profiles/kvf.default-release\n");
        for (const char *f : {"prefs.js", "cookies.sqlite", "places.sqlite", "formhistory.sqlite", "logins.json"})
            m.writeFile(appData + "Roaming\\Mozilla\\Firefox\\Profiles\\kvf.default-release\\" + f, "kvf");
        for (const char *f : {"History", "Cookies", "Bookmarks", "Login Data", "Preferences"})
            m.writeFile(appData + "Local\\Google\\Chrome\\User Data\\Default\\" + f, "kvf");
    }
}

} // namespace browserprofiles
