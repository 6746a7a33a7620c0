/*
 * Finds out which browsers are installed and builds the nodes for each: application, user, browser
 * profile where the browser has them, and trace item. CollectBrowserTraces goes through kBrowsers,
 * lets detect try the places where a program may be, and hands an installed one to its collector.
 * The collectors put each user's folders into a Folders value, and addItems and addStep resolve
 * the table rows against it. The current path list, m_names and m_applications are shared working
 * state and must be emptied between uses, or one node's entries would end up in the next.
 */
#include "traces/browsers/InternetTraces.h"

#include "platform/FileSystem.h"
#include "platform/HostSystem.h"
#include "platform/ShellFolders.h"
#include "platform/WinPath.h"
#include "traces/TraceHost.h"
#include "traces/TraceLocations.h"
#include "traces/TracesDiagnostics.h"
#include "traces/browsers/BrowserItemTable.h"
#include "traces/browsers/BrowserLocks.h"
#include "traces/browsers/BrowserNames.h"

#include <QRegularExpression>

using namespace browsertable;
namespace fs = platform::fs;
namespace winpath = platform::winpath;
using platform::Hive;

namespace {

// The longest program path that Safari's and Opera's detection accepts: 259 characters pass, 260
// do not.
constexpr qsizetype kProgramChars = 259;

// The id is the application node's id and also what the switches in CollectBrowserTraces and
// detect go by, so a new row needs a case in both.
struct Browser {
    const char16_t *name;
    int32_t id;
    const char16_t *icon;
};

// The nodes are made in this order. detect and candidate take the index of a row, not its id.
const Browser kBrowsers[] = {
    {u"Internet Explorer", 1000, u":/images/Images/Applications/Internet explorer.ico"},
    {u"Mozilla Firefox", 2000, u":/images/Images/Applications/Mozila.ico"},
    {u"Google Chrome", 3000, u":/images/Images/Applications/Chrome.ico"},
    {u"SeaMonkey", 5000, u":/images/Images/Applications/seaMonkey.ico"},
    {u"Safari", 6000, u":/images/Images/Applications/Safari.ico"},
    {u"Opera", 7000, u":/images/Images/Applications/Opera.ico"},
    {u"Microsoft Edge", 8000, u":/images/Images/Applications/Microsoft Edge.ico"},
};

// Null gives an empty string, so the optional text, pattern and except of a Step can be passed
// without a test.
QString str(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

// An empty value name asks for the key's default value, which is where the shell "open" commands
// stand.
QString twoStep(Hive root, const QString &key, const QString &value)
{
    QString v = RegistryFunction::ReadStringValue(root, key, value);
    // A browser that is not installed has no key: asked again only where it is, without a warning.
    if (v.isEmpty() && RegistryFunction::KeyExists64(root, key))
        v = RegistryFunction::GetStringValue(root, key, value);
    return v;
}

// A command line up to and including its first ".exe" (the whole text when it has none).
QString cutAtExe(const QString &command, bool addExe)
{
    // The search goes by case. For "C:\X\app.exe" -- "%1" in quotes the result is "C:\X\app.exe
    // with its opening quote still there: arguments and closing quote are gone, and unquoted
    // removes the rest.
    const qsizetype at = command.indexOf(QStringLiteral(".exe"));
    if (at < 0)
        return addExe ? command + QStringLiteral(".exe") : command;
    return command.left(at + 4);
}

QString unquoted(QString text)
{
    if (text.startsWith(u'"'))
        text.remove(0, 1);
    return text;
}

// Must see the path as it was read, before it is cleaned. Only a whole component counts:
// "Profiles\..\x" is true, "a..b" is false. Callers use it to find relative paths that may lead
// out of the browser's own folder.
bool hasDotDot(const QString &path)
{
    for (const QString &c : winpath::toNative(path).split(u'\\'))
        if (c == QStringLiteral(".."))
            return true;
    return false;
}

// Whether something is at a location ("folder\*": the folder holds an entry).
bool present(const TracePath &p)
{
    // Registry locations count as there without being looked up, so one of them in a list is
    // enough to keep the "none of its files" message back.
    if (p.m_root != kTraceFileSystem)
        return true;
    if (p.m_path.endsWith(QStringLiteral("\\*")))
        return !fs::listDirectory(p.m_path.chopped(2)).isEmpty();
    return fs::exists(p.m_path);
}

} // namespace

// The return value is 1 whatever was found; what is installed shows only in the nodes.
int InternetTraces::CollectBrowserTraces(int parentId)
{
    for (int i = 0; i < int(std::size(kBrowsers)); ++i) {
        const Browser &b = kBrowsers[i];
        NewPathList();
        if (!detect(i, parentId)) {
            // A refused candidate may have left a path in the list, so it is emptied before the
            // node for a browser that was not found is added.
            NewPathList();
            AddAppNode(str(b.name), parentId, b.id, false, str(b.icon));
            continue;
        }
        // Has to come before the collector, which hangs its items below each record's
        // m_userNodeId.
        AddUserNodes(b.id, b.id == 6000 ? str(b.icon) : kUserIcon);
        switch (b.id) {
        case 1000: CollectInternetExplorer(); break;
        case 2000: CollectFirefox(); break;
        case 3000: CollectChrome(); break;
        case 5000: CollectSeaMonkey(); break;
        case 6000: CollectSafari(); break;
        case 7000: CollectOpera(); break;
        case 8000: CollectEdge(); break;
        }
        NewPathList();
    }
    return 1;
}

// Tries one pair of program and key. AddPath decides whether it counts: the list is emptied first,
// so an m_current that is still empty afterwards means the pair was not taken. On success the list
// holds just this pair when the application node is made.
bool InternetTraces::candidate(uint64_t root, const QString &program, const QString &key, int index, int parentId)
{
    NewPathList();
    AddPath(root, program, key, false);
    if (m_current.isEmpty())
        return false;
    const Browser &b = kBrowsers[index];
    return AddInstalledAppNode(root, str(b.name), parentId, b.id, str(b.icon));
}

// Tries a browser's known places in order and stops at the first that candidate accepts, which
// also adds the application node. A false result means that no node has been made yet, and the
// caller adds one.
bool InternetTraces::detect(int index, int parentId)
{
    using platform::env::value;
    const auto fits = [](const QString &p) { return p.size() <= kProgramChars; };
    switch (kBrowsers[index].id) {
    case 1000: {
        QString pf = value(QStringLiteral("ProgramFiles"));
        if (pf.isEmpty())
            pf = value(QStringLiteral("ProgramFiles(x86)"));
        return candidate(kTraceHklm, pf + QStringLiteral("\\Internet Explorer\\iexplore.exe"),
                         QStringLiteral("Software\\Microsoft\\Internet Explorer"), index, parentId);
    }
    case 2000: {
        const QString k = QStringLiteral("Software\\Mozilla\\Mozilla Firefox");
        // The version is part of the next key's name: "1.0" leads to "...\Mozilla
        // Firefox\1.0\Main", whose PathToExe names the program.
        const QString v = twoStep(Hive::LocalMachine, k, QStringLiteral("CurrentVersion"));
        const QString main = QStringLiteral("%1\\%2\\Main").arg(k, v);
        const QString p = twoStep(Hive::LocalMachine, main, QStringLiteral("PathToExe"));
        if (!p.isEmpty() && candidate(kTraceHklm, p, main, index, parentId))
            return true;
        // Second way, when the version keys lead nowhere: the command registered for opening
        // FirefoxHTML documents. It is a command line, so it is cut after ".exe" first and then
        // freed of its opening quote.
        const QString command = QStringLiteral("SOFTWARE\\Classes\\FirefoxHTML\\shell\\open\\command");
        const QString t = twoStep(Hive::LocalMachine, command, QString());
        if (t.isEmpty())
            return false;
        return candidate(kTraceHklm, unquoted(cutAtExe(t, false)), command, index, parentId);
    }
    case 3000: {
        const QString k = QStringLiteral("Software\\Google\\Chrome");
        const QString s = QStringLiteral("\\Google\\Chrome\\Application\\chrome.exe");
        QString apps = platform::shell::writableLocation(QStandardPaths::ApplicationsLocation);
        if (apps.isEmpty())
            apps = value(QStringLiteral("ProgramFiles"));
        if (fs::isFile(apps + s) && candidate(kTraceHkcu, apps + s, k, index, parentId))
            return true;
        // The location is an application's own folder below the local data folder; its parent is
        // where a per-user Chrome lies.
        const QString local = winpath::parent(platform::shell::writableLocation(QStandardPaths::AppLocalDataLocation));
        if (!local.isEmpty() && fs::isFile(local + s) && candidate(kTraceHkcu, local + s, k, index, parentId))
            return true;
        const QString appPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\chrome.exe");
        QString p = ReadStringValue(Hive::LocalMachine, appPaths, QString());
        // Asked second: the place where 32-bit programs' entries are kept on 64-bit Windows.
        if (p.isEmpty())
            p = ReadStringValue(Hive::LocalMachine,
                                QStringLiteral("SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\chrome.exe"), QString());
        // An App Paths entry can outlive the program, so the file itself has to be there.
        if (p.isEmpty() || !fs::isFile(p))
            return false;
        return candidate(kTraceHklm, p, appPaths, index, parentId);
    }
    case 5000: {
        const QString k = QStringLiteral("Software\\Mozilla\\SeaMonkey");
        const QString v = twoStep(Hive::LocalMachine, k, QStringLiteral("CurrentVersion"));
        // Without a version the key below would have an empty component, so the search ends here.
        if (v.isEmpty())
            return false;
        const QString main = QStringLiteral("%1\\%2\\Main").arg(k, v);
        return candidate(kTraceHklm, twoStep(Hive::LocalMachine, main, QStringLiteral("PathToExe")), main, index, parentId);
    }
    case 6000: {
        const QString k = QStringLiteral("SOFTWARE\\Apple Computer, Inc.\\Safari");
        const QString p = twoStep(Hive::LocalMachine, k, QStringLiteral("BrowserExe"));
        return fits(p) && candidate(kTraceHklm, p, k, index, parentId);
    }
    case 7000: {
        const QString k = QStringLiteral("SOFTWARE\\Opera Software");
        // File names are joined to this value without a separator, so it names them only when it
        // ends in a backslash: "C:\Opera\" gives "C:\Opera\launcher.exe".
        const QString install = twoStep(Hive::CurrentUser, k, QStringLiteral("Last Stable Install Path"));
        const auto tryOne = [&](uint64_t root, const QString &p, const QString &key) {
            return fits(p) && candidate(root, p, key, index, parentId);
        };
        // The order matters: || stops at the first hit, so the later registry values are not even
        // read then. The command lines lose their arguments in cutAtExe, and one without ".exe"
        // gets it added.
        if (tryOne(kTraceHkcu, install + QStringLiteral("launcher.exe"), k) || tryOne(kTraceHkcu, install + QStringLiteral("opera.exe"), k)
            || tryOne(kTraceHkcu, cutAtExe(twoStep(Hive::CurrentUser, k, QStringLiteral("Last CommandLine v2")), true), k)
            || tryOne(kTraceHkcu, cutAtExe(twoStep(Hive::CurrentUser, k, QStringLiteral("Last CommandLine")), true), k)
            || tryOne(kTraceHklm, cutAtExe(twoStep(Hive::LocalMachine, k, QStringLiteral("Last CommandLine")), true), k))
            return true;
        const QString command = QStringLiteral("SOFTWARE\\Classes\\OperaStable\\shell\\open\\command");
        return tryOne(kTraceHklm, unquoted(cutAtExe(twoStep(Hive::LocalMachine, command, QString()), true)), command);
    }
    case 8000: {
        const QString s = QStringLiteral("\\Microsoft\\Edge\\Application\\msedge.exe");
        QString p;
        // Three places are tried, per-user first, and p is replaced only while it names no file. A
        // missing ProgramFiles variable is made up for by the usual folder on drive C.
        if (!value(QStringLiteral("LOCALAPPDATA")).isEmpty()) {
            p = value(QStringLiteral("LOCALAPPDATA")) + s;
            qCDebug(lcTraces) << "Checking per-user Edge path:" << p;
        }
        if (!fs::isFile(p)) {
            const QString pf = value(QStringLiteral("ProgramFiles"));
            p = (pf.isEmpty() ? QStringLiteral("C:\\Program Files") : pf) + s;
            qCDebug(lcTraces) << "Checking system-wide 64-bit Edge path:" << p;
        }
        if (!fs::isFile(p)) {
            const QString pf = value(QStringLiteral("ProgramFiles(x86)"));
            p = (pf.isEmpty() ? QStringLiteral("C:\\Program Files (x86)") : pf) + s;
            qCDebug(lcTraces) << "Checking 32-bit Edge path:" << p;
        }
        if (!fs::isFile(p))
            return false;
        qCDebug(lcTraces) << "✅ Microsoft Edge found at:" << p;
        return candidate(kTraceHkcu, p, QStringLiteral("Software\\Microsoft\\Edge"), index, parentId);
    }
    }
    // Reached only for an id that has no case above.
    return false;
}

// Adds what lies in the pattern's folder and begins with its last name. Mode 0 takes files, mode 1
// folders, another value both. Example: "D:\p\Cache*" with mode 1 turns the folder "D:\p\Cache2"
// into "D:\p\Cache2\*". What follows the first star is ignored, and a pattern without a backslash
// adds nothing.
int InternetTraces::ExpandWildcardPath(const QString &pattern, int mode, const QString &except)
{
    const qsizetype cut = pattern.lastIndexOf(u'\\');
    if (cut < 0)
        return 1;
    const QString folder = pattern.left(cut);
    const QString last = pattern.mid(cut + 1);
    const QString prefix = last.left(last.indexOf(u'*')).toLower();   // all of it without "*"
    bool ok = false;
    const QList<fs::DirEntry> entries = fs::listDirectory(folder, &ok);
    for (const fs::DirEntry &e : entries) {
        if (e.isLink() || !e.name.toLower().startsWith(prefix))
            continue;   // a link is never followed nor taken
        // A folder the machine maps from the host (a browser's cache kept apart) counts as the
        // browser's; any other mount point below a profile is another file system.
        if (!except.isEmpty() && e.name.startsWith(except, Qt::CaseInsensitive))
            continue;
        // A folder left out for being a mount point is told to the host, so that the gap in the
        // list can be explained.
        if (e.isDir() && mode != 0) {
            if (e.mountPoint && !e.described)
                m_host.tell(QStringLiteral("Trace location left out (another file system begins there): ") + folder + u'\\' + e.name);
            else
                m_names << folder + u'\\' + e.name + QStringLiteral("\\*");
        } else if (!e.isDir() && mode != 1) {
            m_names << folder + u'\\' + e.name;
        }
    }
    // Names are gathered first and added afterwards. m_names is a member, so it has to be empty on
    // entry; the clearing below sees to that for the next call.
    for (const QString &n : std::as_const(m_names))
        AddLocation(n);
    ClearNames();
    return 1;
}

// The registry counterpart of ExpandWildcardPath, for sub-keys directly below the pattern's key.
// Unlike there, the prefix goes by case. A root other than the three listed enumerates nothing.
int InternetTraces::ExpandWildcardKey(uint64_t root, const QString &pattern)
{
    const qsizetype cut = pattern.lastIndexOf(u'\\');
    const QString key = pattern.left(qMax<qsizetype>(cut, 0));
    const QString last = pattern.mid(cut + 1);
    const QString prefix = last.left(last.indexOf(u'*'));
    QStringList subKeys;
    if (root == kTraceHku)
        EnumSubKeys(Hive::Users, key, subKeys);
    else if (root == kTraceHkcu)
        EnumSubKeys(Hive::CurrentUser, key, subKeys);
    else if (root == kTraceHklm)
        EnumSubKeys(Hive::LocalMachine, key, subKeys);
    for (const QString &name : std::as_const(subKeys))
        if (name.startsWith(prefix))
            m_names << key + u'\\' + name + QStringLiteral("\\*");
    for (const QString &n : std::as_const(m_names))
        AddPath(root, QString(), n, true);
    ClearNames();
    return 1;
}

// k counts from 1; 0 would give the user node's own id. With user node 3100, the second profile
// gets 3140 and its items 3141 and up. Twenty ids per profile is the limit for the offsets in the
// item tables, in the reserved blocks too.
int32_t InternetTraces::profileNodeId(int32_t userNode, int k)
{
    // Four browser profiles fit in the user node's range; later ones take ids of their own.
    return k <= 4 ? userNode + 20 * k : m_ids.reserve(20);
}

// Adds a browser profile's node, and returns true only when the profile was taken as an
// application whose items should follow. An empty runningPid means that the browser does not have
// it open.
bool InternetTraces::addProfile(const QString &name, const QString &folder, int32_t userNode, int k, int32_t value,
                                const QString &runningPid)
{
    const int32_t id = profileNodeId(userNode, k);
    if (runningPid.isEmpty())
        return AddApplication(name, folder, userNode, id, value);
    const QString reason = pick(browsernames::kRunning);
    m_host.tell(QStringLiteral("Browser profile %1 (%2) left out: the browser is running (process %3)").arg(name, folder, runningPid));
    // The node still appears, with the reason in its name, but nothing goes into m_applications,
    // so the collectors add no items below it.
    AddAppNode(name.toUpper() + QStringLiteral(" (") + reason + u')', userNode, id, false, kDefaultIcon);
    return false;
}

void InternetTraces::addItems(std::span<const Item> items, const Folders &f, int32_t parentId)
{
    for (const Item &item : items) {
        // Each item starts with an empty list, so that m_current holds its own locations only; the
        // login test below depends on that too.
        NewPathList();
        for (const Step &step : item.steps)
            addStep(step, f);
        // An empty list counts as "none there" as well. The message names the profile folder, or
        // Roaming for a browser such as Opera that has no profile folder filled in.
        if (item.logins && std::none_of(m_current.cbegin(), m_current.cend(), present))
            m_host.tell(QStringLiteral("%1 of %2: none of its files is there").arg(item.names->pick(0), f.profile.isEmpty() ? f.roaming : f.profile));
        AddTraceItem(pick(*item.names), parentId, parentId + item.offset, kFolderIcon);
    }
    NewPathList();
}

// Turns one table step into locations on the current list. What a step needs beyond its base, such
// as the SID or the profile root, comes from the same Folders value.
void InternetTraces::addStep(const Step &step, const Folders &f)
{
    const QString text = str(step.text);
    QString base;
    switch (step.base) {
    case Base::Profile: base = f.profile; break;
    case Base::Second: base = f.second; break;
    case Base::Roaming: base = f.roaming; break;
    case Base::Local: base = f.local; break;
    case Base::None: break;
    }
    if (step.base != Base::None && base.isEmpty())
        return;   // no folder: the sub-path alone would name a place below a drive root
    switch (step.kind) {
    case Kind::Files: ExpandWildcardPath(base + text, 0, str(step.except)); return;
    case Kind::Folders: ExpandWildcardPath(base + text, 1); return;
    case Kind::Add: AddLocation(base + text); return;
    case Kind::SpecialFolder: {
        // The shell only knows the running user's folder, so it is moved onto the profile at hand:
        // "C:\Users\A\Favorites" becomes "C:\Users\B\Favorites\*" for profile root "C:\Users\B".
        const QString own = m_host.specialFolder(step.folder);
        const QString location = tracelocations::rebasedContents(own, f.profileRoot);
        if (location.isEmpty())
            m_host.tell(QStringLiteral("Browser trace location left out: the shell folder \"%1\" names no folder below a profile").arg(own));
        else
            AddLocation(location);
        return;
    }
    case Kind::ProgramData: {
        const QString data = m_host.expand(QStringLiteral("%PROGRAMDATA%"), tracelocations::kMaxLocation);
        // A "%" left in the result means that the variable was not filled in, and the text is then
        // no usable path.
        if (!data.isEmpty() && !data.contains(u'%'))
            ExpandWildcardPath(data + text, 0);
        return;
    }
    case Kind::UserKey: AddUserKey(f.sid, text.mid(1)); return;
    case Kind::ValuePattern:
        // Without a real SID the text would name a key directly below HKEY_USERS instead of one in
        // the user's hive.
        if (f.sid.startsWith(QStringLiteral("S-1-")))
            AddValuePatternItems(kTraceHku, f.sid + text, str(step.pattern));
        return;
    case Kind::SubKeyPattern: {
        if (!f.sid.startsWith(QStringLiteral("S-1-")))
            return;
        QStringList names;
        EnumSubKeys(Hive::Users, f.sid + text, names);
        // Both sides are lowered, so "Protected" finds a sub-key of any case with the word
        // anywhere in its name.
        const QString part = str(step.pattern).toLower();
        for (const QString &name : std::as_const(names))
            if (name.toLower().contains(part))
                AddUserKey(f.sid, text.mid(1) + u'\\' + name + QStringLiteral("\\*"));
        return;
    }
    // The steps of a group run with the same folders. Nested groups would work, but one that
    // contained itself would never end.
    case Kind::Group:
        for (const Step &s : step.group)
            addStep(s, f);
        return;
    }
}

// ---- flat collectors: items directly below the user node ----

bool InternetTraces::CollectInternetExplorer()
{
    // Fills in the SID and the profile path as well, which the registry and shell folder steps of
    // this table cannot do without.
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles()))
        addItems(internetExplorer(), Folders{{}, {}, p.m_roamingPath, p.m_localPath, p.m_sid, p.m_profilePath}, p.m_userNodeId);
    return true;
}

int InternetTraces::CollectSafari()
{
    // Folders is filled by position: profile, second, Roaming, Local, SID, profile root. With the
    // last two empty, Safari's table cannot use registry or shell folder steps.
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles()))
        addItems(safari(), Folders{{}, {}, p.m_roamingPath, p.m_localPath, {}, {}}, p.m_userNodeId);
    ClearNames();
    return 1;
}

bool InternetTraces::CollectOpera()
{
    // Only Roaming and Local are given, so a step of Opera's table with another folder base would
    // add nothing.
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles()))
        addItems(opera(), Folders{{}, {}, p.m_roamingPath, p.m_localPath, {}, {}}, p.m_userNodeId);
    return true;
}

// ---- Chromium family: "User Data" with Default and "Profile …" folders ----

bool InternetTraces::CollectChrome()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles()))
        collectChromium(p.m_localPath + QStringLiteral("\\Google\\Chrome\\User Data"), chrome());
    return true;
}

bool InternetTraces::CollectEdge()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles()))
        collectChromium(p.m_localPath + QStringLiteral("\\Microsoft\\Edge\\User Data"), edge());
    return true;
}

// Handles one user's "User Data" folder: finds its owner, adds a node per profile folder, then the
// items below each. Both Chromium callers build the path from a record's m_localPath, and the
// search relies on that.
void InternetTraces::collectChromium(const QString &userData, std::span<const Item> items)
{
    ClearApplications();
    const UserProfileRecord *record = nullptr;
    // The added backslash makes sure that a whole folder name matches: "...\Local" does not claim
    // "...\Local2\x".
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles()))
        if (userData.startsWith(p.m_localPath + u'\\'))
            record = &p;
    if (!record)
        return;
    // There is one lock for the whole "User Data" folder, so a running browser leaves out every
    // profile in it.
    const QString running = browserlocks::runningChromium(userData);
    int k = 0;
    // Default goes first and gets k = 1; the loop below does not meet it again, because it takes
    // only names beginning with "profile".
    const QString def = userData + QStringLiteral("\\Default");
    if (fs::isDir(def))
        addProfile(pick(browsernames::kDefault), def, record->m_userNodeId, ++k, 0, running);
    for (const fs::DirEntry &e : fs::listDirectory(userData)) {
        if (!e.isDir() || !e.name.toLower().startsWith(QStringLiteral("profile")))
            continue;
        addProfile(e.name, userData + u'\\' + e.name, record->m_userNodeId, ++k, 0, running);
    }
    // Looping over a copy keeps the loop valid whatever happens to m_applications meanwhile.
    const QList<TraceApp> apps = m_applications;
    for (const TraceApp &app : apps)
        addItems(items, Folders{app.m_path, {}, {}, {}, {}, {}}, app.m_id);
    ClearApplications();
}

// ---- Mozilla family: profiles.ini ----

// A profile folder read from an ini file outside the browser's own folder must look like a
// profile (prefs.js or times.json in it) and be none of the folders whose contents belong to
// others: a drive root, the Users folder, a profile folder, its application-data folders or a
// folder holding one of them, the machine's Windows, program and program-data folders, and the
// running user's shell data folders.
QString InternetTraces::profileFolderRefusal(const QString &folder) const
{
    // The result is the reason as text for the host's message, and an empty string means the
    // folder is accepted. The tests run from general rules to the look inside the folder.
    const QString rule = tracelocations::refusal(folder);
    if (!rule.isEmpty())
        return rule;
    const QStringList names = winpath::components(folder);
    if (names.size() == 2 && names.at(1).compare(QStringLiteral("Users"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the Users folder");
    // True when the folder is the other one or holds it. "C:\Users\A\AppData" covers
    // "C:\Users\A\AppData\Roaming", but a folder inside Roaming does not. An unknown, empty path
    // covers nothing.
    const auto covers = [&](const QString &other) {
        return !other.isEmpty() && (winpath::equals(folder, other) || winpath::startsWith(other, folder));
    };
    for (const QList<UserProfileRecord> *list : {&m_host.userProfiles(), &m_host.allUserProfiles()})
        for (const UserProfileRecord &p : *list)
            for (const QString &f : {p.m_profilePath, p.m_roamingPath, p.m_localPath})
                if (covers(f))
                    return QStringLiteral("a profile folder or a folder holding one");
    using platform::Csidl;
    for (Csidl c : {Csidl::Windows, Csidl::System, Csidl::ProgramFiles, Csidl::ProgramFilesX86, Csidl::CommonProgramFiles,
                    Csidl::CommonAppData, Csidl::CommonDocuments, Csidl::AppData, Csidl::LocalAppData, Csidl::Profile,
                    Csidl::Personal, Csidl::DesktopDirectory, Csidl::MyPictures, Csidl::MyMusic, Csidl::MyVideo,
                    Csidl::Favorites, Csidl::Recent, Csidl::StartMenu, Csidl::Templates})
        if (covers(m_host.specialFolder(c)))
            return QStringLiteral("a system or shell data folder");
    // Either file is enough; the folder is refused only when both are missing.
    if (!fs::isFile(folder + QStringLiteral("\\prefs.js")) && !fs::isFile(folder + QStringLiteral("\\times.json")))
        return QStringLiteral("it holds neither prefs.js nor times.json");
    return {};
}

// Reads each user's profiles.ini line by line, collects the values of one section and closes it
// when the next begins. The items follow only after the whole file is read, from the applications
// gathered on the way.
int InternetTraces::CollectFirefox()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        const QString base = p.m_roamingPath + QStringLiteral("\\Mozilla\\Firefox");
        QString ini = winpath::clean(base + QStringLiteral("\\profiles.ini"));
        if (!fs::isFile(ini))
            ini = winpath::clean(p.m_localPath + QStringLiteral("\\Mozilla\\Firefox\\profiles.ini"));
        QByteArray data;
        if (!fs::isFile(ini) || !fs::readAll(ini, &data))
            continue;
        QString name, path;
        // A section without an IsRelative line counts as relative.
        bool relative = true;
        int k = 0;
        // One [Profile…] section ends: its browser profile, when its folder is there.
        const auto addFirefoxProfile = [&] {
            // This also catches the first section header, which is met before any value has been
            // read.
            if (name.isEmpty() || path.isEmpty())
                return;
            const QString folder = relative ? winpath::clean(base + u'\\' + winpath::toNative(path)) : winpath::clean(winpath::toNative(path));
            // A plain relative path stays below the browser's own folder and needs no check; a
            // full one, or one with "..", may lead anywhere.
            if (!relative || hasDotDot(path)) {
                const QString why = !relative && !winpath::isAbsolute(winpath::toNative(path))
                                        ? QStringLiteral("not a full path") : profileFolderRefusal(folder);
                if (!why.isEmpty()) {
                    m_host.tell(QStringLiteral("Firefox profile %1 of %2 left out (%3): %4").arg(name, p.m_userName, why, path));
                    return;
                }
            }
            if (!fs::isDir(folder)) {
                qCDebug(lcTraces) << "Firefox profile not found:" << folder;
                return;
            }
            qCDebug(lcTraces) << "Firefox Profile Name:" << name << "Firefox Profile Path:" << folder;
            // k grows only here, so profiles left out above use up no ids.
            addProfile(name, folder, p.m_userNodeId, ++k, 1, browserlocks::runningMozilla(folder));
            // The values belong to the section just closed and must not carry over into the next.
            name.clear();
            path.clear();
            relative = true;
        };
        for (const QString &raw : QString::fromUtf8(data).split(QRegularExpression(QStringLiteral("\\R")), Qt::SkipEmptyParts)) {
            const QString line = raw.trimmed();
            if (line.startsWith(QStringLiteral("[Profile"), Qt::CaseInsensitive))
                addFirefoxProfile();
            else if (line.startsWith(QStringLiteral("Name="), Qt::CaseInsensitive))
                name = line.mid(5).trimmed();
            else if (line.startsWith(QStringLiteral("Path="), Qt::CaseInsensitive))
                path = line.mid(5).trimmed();
            else if (line.startsWith(QStringLiteral("IsRelative="), Qt::CaseInsensitive))
                relative = line.mid(11).trimmed() == u'1';
        }
        // No header follows the last section, so it has to be closed by hand or its profile would
        // be lost.
        addFirefoxProfile();
        const QList<TraceApp> apps = m_applications;
        for (const TraceApp &app : apps)
            qCDebug(lcTraces) << "Added Profile:" << app.m_name << app.m_path;
        for (const TraceApp &app : apps)
            addItems(firefox(), Folders{app.m_path, {}, {}, {}, {}, {}}, app.m_id);
        // Emptied for each user, or the next one would get these profiles' items again.
        ClearApplications();
        ClearNames();
    }
    return 1;
}

// Unlike the Firefox reader, this one acts on each "Path=" line at once, so "Name=" has to stand
// before it in the section. Lines are not trimmed, and the keys go by case.
int InternetTraces::CollectSeaMonkey()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        QString roaming = p.m_roamingPath;
        if (!roaming.endsWith(u'\\'))
            roaming += u'\\';
        const QString ini = roaming + QStringLiteral("\\Mozilla\\SeaMonkey") + QStringLiteral("\\profiles.ini");
        qCDebug(lcTraces) << "Final Path:" << ini << "Exists:" << (fs::exists(ini) ? "true" : "false");
        QByteArray data;
        if (!fs::readAll(ini, &data)) {
            qCDebug(lcTraces) << "Open failed! Error:" << platform::systemMessage(platform::lastError());
            continue;
        }
        const QString ownRoaming = p.m_roamingPath + QStringLiteral("\\Mozilla\\SeaMonkey");
        const QString ownLocal = p.m_localPath + QStringLiteral("\\Mozilla\\SeaMonkey");
        QString name;
        int k = 0;
        QList<Folders> folders;
        for (const QString &line : QString::fromUtf8(data).split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)) {
            if (line.startsWith(QStringLiteral("Name="))) {
                // Takes everything after the first "=", so a name may contain the sign itself.
                name = line.section(u'=', 1);
                continue;
            }
            if (!line.startsWith(QStringLiteral("Path=")))
                continue;
            // Counts each path line, even one left out below, so the ids of later profiles may
            // have gaps.
            ++k;
            const QString v = line.section(u'=', 1);
            Folders f;
            int32_t value = 1;
            QString path = v;
            QString why;
            // "Profiles/x.default" becomes "\Profiles\x.default", which is put behind both the
            // Roaming and the Local SeaMonkey folder: the first is the profile, the second its
            // cache.
            if (v.startsWith(QStringLiteral("Profiles/"))) {
                value = 0;
                path = QStringLiteral("\\Profiles\\") + v.section(u'/', 1);
                f.profile = winpath::clean(ownRoaming + winpath::toNative(path));
                f.second = winpath::clean(ownLocal + winpath::toNative(path));
                if (hasDotDot(path))
                    why = profileFolderRefusal(f.profile);
            } else if (v.isEmpty()) {
                why = QStringLiteral("an empty path");
            } else {
                // A full path: the local twin for the cache only when it lies in the roaming folder.
                f.profile = winpath::clean(winpath::toNative(v));
                why = winpath::isAbsolute(f.profile) ? profileFolderRefusal(f.profile) : QStringLiteral("not a full path");
                // The part behind Roaming is put behind Local: "...\Roaming\X\p1" gives
                // "...\Local\X\p1". Elsewhere the second folder stays empty and the cache step
                // adds nothing.
                if (winpath::startsWith(f.profile, p.m_roamingPath))
                    f.second = p.m_localPath + f.profile.mid(p.m_roamingPath.size());
            }
            if (!why.isEmpty()) {
                m_host.tell(QStringLiteral("SeaMonkey profile %1 of %2 left out (%3): %4").arg(name, p.m_userName, why, v));
                continue;
            }
            // Only a profile that was taken adds its folders, which keeps this list in step with
            // m_applications.
            if (addProfile(name, path, p.m_userNodeId, k, value, browserlocks::runningMozilla(f.profile)))
                folders << f;
        }
        // Pairs the two lists by position. The folders come from the list and not from m_path,
        // which for a relative profile holds only the "\Profiles\..." part.
        for (qsizetype i = 0; i < folders.size() && i < m_applications.size(); ++i)
            addItems(seaMonkey(), folders.at(i), m_applications.at(i).m_id);
        ClearApplications();
        ClearNames();
    }
    return 1;
}
