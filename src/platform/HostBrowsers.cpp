/*
 * Looks on the host's disk for known browser and mail program folders and describes them in
 * Windows terms. profileMounts walks the table of places and pairs a Windows folder with the first
 * suitable host folder, then lets addCaches look for Chromium-style caches that live elsewhere on
 * the host. registrySeed works separately: it tests fixed program paths, turns those found into C:
 * paths and writes them as registry text. Nothing is kept between calls, so the results reflect
 * the disk at the time of the call.
 */
#include "HostBrowsers.h"

#include <QDir>
#include <QFileInfo>

namespace platform::hostbrowsers {

namespace {

// Windows folder below the profile, then the host folders below the home it may be (the
// first that is there; a Mozilla folder only when it holds profiles.ini).
struct Place {
    // Relative to the profile folder and joined to it with a backslash, so it starts without one.
    const char *windows;
    // Candidates relative to the home folder, in order of preference; a null slot is skipped.
    const char *host[2];
    bool needsIni = false;
};

const Place kPlaces[] = {
    {"AppData\\Roaming\\Mozilla\\Firefox", {".mozilla/firefox", ".config/mozilla/firefox"}, true},
    {"AppData\\Local\\Mozilla\\Firefox", {".cache/mozilla/firefox", nullptr}},
    {"AppData\\Local\\Google\\Chrome\\User Data", {".config/google-chrome", ".config/chromium"}},
    {"AppData\\Local\\Microsoft\\Edge\\User Data", {".config/microsoft-edge", nullptr}},
    {"AppData\\Roaming\\Opera Software\\Opera Stable", {".config/opera", nullptr}},
    {"AppData\\Roaming\\Thunderbird", {".thunderbird", nullptr}},
    {"AppData\\Roaming\\Mozilla\\SeaMonkey", {".mozilla/seamonkey", nullptr}},
};

// A real folder (not a link: a link could lead the erasure anywhere).
bool realDir(const QString &path)
{
    // isDir follows links and is also true for a link to a folder, so the link test has to be made
    // separately.
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// Chromium keeps a profile's cache below ~/.cache (the same name as its ~/.config folder): it
// shows up where the profile's own Cache folder would be, unless the profile has one.
void addCaches(const DriveMount &userData, const QString &home, QList<DriveMount> *out)
{
    // The trailing slash stays in the string, so cutting this prefix from
    // "/home/u/.config/chromium" leaves "chromium", ready to be put below ".cache/".
    const QString config = QDir(home).filePath(QStringLiteral(".config/"));
    // Of the table's places only the Chrome and Edge ones end in "User Data"; the others have no
    // cache looked up here.
    if (!userData.prefix.endsWith(QStringLiteral("\\User Data")) || !userData.hostPath.startsWith(config))
        return;
    const QDir cache(QDir(home).filePath(QStringLiteral(".cache/")) + userData.hostPath.mid(config.size()));
    for (const QString &profile : cache.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString own = cache.filePath(profile + QStringLiteral("/Cache"));
        // The profile folder must exist as well, so a cache left over from a removed profile is
        // not shown. An existing Cache entry in the profile takes precedence over the one below
        // ".cache".
        if (realDir(own) && realDir(userData.hostPath + u'/' + profile) && !QFileInfo::exists(userData.hostPath + u'/' + profile + QStringLiteral("/Cache")))
            out->append({userData.prefix + u'\\' + profile + QStringLiteral("\\Cache"), own});
    }
}

// Backslashes are doubled first; in the other order the backslash put before a quote would itself
// be doubled and the quote would end the registry string early.
QString escaped(QString text) { return text.replace("\\", "\\\\").replace("\"", "\\\""); }

// The Windows form of a host program below drive C:'s host folder, "" when it is not there.
QString windowsProgram(const QString &hostRoot, const QString &hostPath)
{
    const QFileInfo info(hostPath);
    if (hostRoot.isEmpty() || !info.isFile() || !info.isExecutable())
        return {};
    // cleanPath drops a trailing slash, which the prefix test below relies on. That test includes
    // the separator, so a root of "/usr/lib" does not match "/usr/lib64". The root "/" needs its
    // own branch because adding a slash would give "//". With the root "/usr",
    // "/usr/lib/firefox/firefox" becomes "C:\lib\firefox\firefox".
    const QString root = QDir::cleanPath(hostRoot);
    const QString path = QDir::cleanPath(hostPath);
    QString rest;
    if (root == u"/")
        rest = path.mid(1);
    else if (path.startsWith(root + u'/'))
        rest = path.mid(root.size() + 1);
    else
        return {};
    return "C:\\" + rest.replace(u'/', u'\\');
}

} // namespace

QList<DriveMount> profileMounts(const QString &profilePrefix, const QString &home)
{
    QList<DriveMount> out;
    // Without a home the relative host paths would be looked up in the current folder.
    if (home.isEmpty() || profilePrefix.isEmpty())
        return out;
    for (const Place &p : kPlaces) {
        for (const char *h : p.host) {
            if (!h)
                continue;
            const QString folder = QDir(home).filePath(QString::fromLatin1(h));
            if (!realDir(folder) || (p.needsIni && !QFileInfo(folder + "/profiles.ini").isFile()))
                continue;
            out.append({profilePrefix + u'\\' + QString::fromLatin1(p.windows), folder});
            addCaches(out.last(), home, &out);
            // One host folder per Windows folder: when Google Chrome's folder is there, Chromium's
            // is not mounted.
            break;
        }
    }
    return out;
}

QStringList registrySeed(const QString &hostRoot)
{
    QStringList seed;
    // The ESR build is preferred; the other Firefox path is tried only when this one gives
    // nothing.
    const QString firefox = windowsProgram(hostRoot, "/usr/lib/firefox-esr/firefox-esr");
    const QString firefoxOwn = firefox.isEmpty() ? windowsProgram(hostRoot, "/usr/lib/firefox/firefox") : firefox;
    // The data of CurrentVersion is also the name of the subkey that holds PathToExe, so both must
    // stay "host".
    if (!firefoxOwn.isEmpty())
        seed << "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Mozilla Firefox]\n\"CurrentVersion\"=\"host\"\n"
                "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\Mozilla Firefox\\host\\Main]\n\"PathToExe\"=\"" + escaped(firefoxOwn) + "\"\n";
    // Chrome and Chromium share the same registry key, so only the first one found is written.
    QString chrome = windowsProgram(hostRoot, "/opt/google/chrome/chrome");
    if (chrome.isEmpty())
        chrome = windowsProgram(hostRoot, "/usr/lib/chromium/chromium");
    if (!chrome.isEmpty())
        seed << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\chrome.exe]\n@=\"" + escaped(chrome) + "\"\n";
    const QString seaMonkey = windowsProgram(hostRoot, "/usr/lib/seamonkey/seamonkey");
    if (!seaMonkey.isEmpty())
        seed << "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\SeaMonkey]\n\"CurrentVersion\"=\"host\"\n"
                "[HKEY_LOCAL_MACHINE\\Software\\Mozilla\\SeaMonkey\\host\\Main]\n\"PathToExe\"=\"" + escaped(seaMonkey) + "\"\n";
    const QString thunderbird = windowsProgram(hostRoot, "/usr/lib/thunderbird/thunderbird");
    if (!thunderbird.isEmpty())
        seed << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\thunderbird.exe]\n@=\"" + escaped(thunderbird) + "\"\n";
    return seed;
}

} // namespace platform::hostbrowsers
