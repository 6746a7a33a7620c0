#include "app/ProtectedPaths.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/PathUtilities.h"
#include "app/ProcessLog.h"

#include "platform/FileSystem.h"
#include "platform/HostSystem.h"
#include "platform/ShellFolders.h"
#include "platform/WinPath.h"

#include <QStandardPaths>
#include <initializer_list>

namespace wp = platform::winpath;
namespace fs = platform::fs;
using platform::Csidl;

namespace pathrules {

namespace {

using Names = std::initializer_list<const char *>;

// Root folders that can never be chosen (joined to "c:\").
const Names kSelectRoots = {
    "$recycle.bin", "boot", "system volume information", "documents and settings", "intel", "msocache",
    "program files", "program files (x86)", "programdata", "windows", "recovery", "mariadb5.2", "mariadb",
    "inetpub"};

// Profile sub-folders that can never be chosen (joined to each profile folder with "\").
const Names kSelectProfileFolders = {
    "my pictures", "my documents", "my music", "my videos", "appdata", "application data", "contacts",
    "cookies", "favorites", "links", "local settings", "nethood", "printhood", "recent", "start menu",
    "sendto", "templates", "all users"};

// Boot and profile-root file names kept on the system or boot volume (searched anywhere).
const Names kBootFileNames = {
    "bootmgr", "boot.ini", "autoexec.bat", "io.sys", "config.sys", "msdos.sys", "ntdetect.com",
    "pagefile.sys", "ntldr", "bootsect.bak", "bootnxt", "pvsae", "wedaolu", "ntuser", "aslfh", "documents",
    "hinfo", "boot.bak"};

// System root folders per build class (joined directly to the Windows root).
const Names kSystemRootsCurrent = {
    "$recycle.bin", "boot", "system volume information", "documents and settings", "intel", "msocache",
    "program files", "programdata", "windows", "recovery", "mariadb5.2", "mariadb", "inetpub"};
const Names kSystemRootsLegacy = {
    "$recycle.bin", "boot", "system volume information", "intel", "msocache", "program files", "mariadb5.2",
    "mariadb", "programdata", "windows", "recycler"};

// Profile fragments per build class (joined directly to each profile folder), with the gate
// text a path must hold before they are searched.
const char *const kProfileGateCurrent = "users";
const char *const kProfileGateLegacy = "documents and settings";
const Names kProfileFragmentsCurrent = {
    "\\my pictures", "\\my documents", "\\my music", "\\my videos", "\\appdata", "\\application data",
    "\\contacts", "\\cookies", "\\favorites", "\\links", "\\local settings", "\\nethood", "\\printhood",
    "\\recent", "\\start menu", "\\sendto"};
const Names kProfileFragmentsLegacy = {
    "\\appdata", "\\application data", "\\contacts", "\\cookies", "\\favorites", "\\links",
    "\\local settings", "\\nethood", "\\printhood", "\\recent", "\\start menu", "\\sendto"};

// Root folders the system-volume clean-up never enters (joined directly to the Windows root).
// "mariadb" is here too: the database server must survive the clean-up that it records.
const Names kProtectedRoots = {
    "boot", "system volume information", "documents and settings", "intel", "msocache", "programdata",
    "program files", "program files(x86)", "recovery", "windows", "inetpub", "mariadb5.2", "mariadb",
    "preflogs", "qt"};

// Fragments the system-volume clean-up never enters (searched anywhere); each profile folder
// followed by "\templates" joins them.
const Names kProtectedFragments = {
    "\\appdata", "\\application data", "\\cookies", "\\my documents", "\\local settings", "\\nethood",
    "\\printhood", "\\recent", "\\start menu", "all users", "\\sendto"};

// Fixed system files and folders that always stay (after the resolved shell folders).
const Names kFixedSpecialPaths = {
    "C:\\Preflogs", "C:\\hiberfil.sys", "C:\\pagefile.sys", "C:\\swapfile.sys", "C:\\$RECYCLE.BIN",
    "C:\\mariadb.msi", "C:\\mariadb5.2", "C:\\mariadb"};

// Shell folders that always stay, in order; the profile's Downloads folder follows them.
const Csidl kSpecialShellFolders[] = {
    Csidl::ProgramFiles, Csidl::ProgramFilesX86, Csidl::Windows, Csidl::Profile, Csidl::Desktop,
    Csidl::Personal, Csidl::CommonPrograms, Csidl::CommonDesktopDirectory, Csidl::System,
    Csidl::CommonDocuments, Csidl::MyPictures, Csidl::MyMusic, Csidl::MyVideo};

// Locations and environment folders that folder erasure never removes.
const QStandardPaths::StandardLocation kSystemLocations[] = {
    QStandardPaths::HomeLocation, QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
    QStandardPaths::MusicLocation, QStandardPaths::MoviesLocation, QStandardPaths::PicturesLocation,
    QStandardPaths::DownloadLocation};
const Names kSystemEnvironmentFolders = {"ProgramFiles", "ProgramFiles(x86)", "WINDIR", "SystemRoot",
                                         "CommonProgramFiles"};

// Database server folders below the Windows root that are never erased.
const Names kDatabaseServerFolders = {"mariadb", "mariadb5.2"};

// Paths and entries are compared case-folded, as the file layer matches names: lower-casing
// keeps U+017F (long s) apart from "s", while the layer opens "Windows" for that spelling.
QString lower(const char *s) { return QString::fromLatin1(s).toCaseFolded(); }

bool containsAny(const QString &l, const QString &base, const Names &names)
{
    for (const char *n : names)
        if (l.contains(base + lower(n)))
            return true;
    return false;
}

// The erasure-side rules compare "\" paths without a long-path prefix, whatever form the
// caller used, so that "C:/Windows" or "\\?\C:\Windows" cannot slip past them.
QString erasureForm(const QString &path) { return wp::stripLongPrefix(wp::toNative(path)); }

// The first three characters of the Windows folder, lower-cased ("c:\").
QString windowsRoot(const PathRuleFacts &f)
{
    const QString w = f.windowsFolder.toCaseFolded();
    return w.size() > 3 ? w.left(3) : w;
}

// True unless the path holds a boot file name within the home folder's depth.
bool passesBootFileNames(const PathRuleFacts &f, const QString &l)
{
    const qsizetype h = f.homeFolder.size();
    const qsizetype k = l.lastIndexOf(u'\\');
    if (k > h)
        return true;
    return !containsAny(l, QString(), kBootFileNames);
}

} // namespace

BuildClass buildClass(uint32_t buildNumber)
{
    if (buildNumber >= 6000)
        return BuildClass::Current;
    if (buildNumber >= 2196)
        return BuildClass::Legacy;
    return BuildClass::None;
}

PathRuleFacts machineFacts()
{
    namespace shell = platform::shell;
    PathRuleFacts f;
    f.buildNumber = platform::host::windowsBuildNumber();
    f.windowsFolder = shell::folderPath(Csidl::Windows);
    f.systemFolder = shell::folderPath(Csidl::System);
    f.profileFolder = shell::folderPath(Csidl::Profile);
    f.homeFolder = shell::writableLocation(QStandardPaths::HomeLocation);

    for (Csidl c : kSpecialShellFolders)
        f.specialFolders << shell::folderPath(c);
    f.specialFolders << (f.profileFolder.isEmpty() ? QString() : f.profileFolder + QStringLiteral("\\Downloads"));
    for (const char *p : kFixedSpecialPaths)
        f.specialFolders << QString::fromLatin1(p);

    for (QStandardPaths::StandardLocation l : kSystemLocations)
        f.systemFolders << shell::writableLocation(l);
    for (const char *name : kSystemEnvironmentFolders)
        f.systemFolders << platform::env::value(QString::fromLatin1(name));

    if (!f.windowsFolder.isEmpty())
        for (const char *d : kDatabaseServerFolders)
            f.keptFolders << wp::join(wp::root(f.windowsFolder), QString::fromLatin1(d));
    return f;
}

namespace {
// Whether an absolute path and one of the absolute kept folders stand in relation.
template <typename Relation>
bool anyKeptFolder(const PathRuleFacts &f, const QString &path, Relation related)
{
    if (!wp::isAbsolute(path))
        return false;
    for (const QString &k : f.keptFolders)
        if (wp::isAbsolute(k) && related(k))
            return true;
    return false;
}
} // namespace

bool isInKeptFolder(const PathRuleFacts &f, const QString &path)
{
    return anyKeptFolder(f, path, [&](const QString &k) { return wp::startsWith(path, k); });
}

bool holdsKeptFolder(const PathRuleFacts &f, const QString &path)
{
    return anyKeptFolder(f, path, [&](const QString &k) { return wp::startsWith(k, path); });
}

QString longForm(const QString &path)
{
    const QString p = wp::clean(wp::stripLongPrefix(wp::toNative(path)));
    if (!p.contains(u'~') || !wp::isAbsolute(p))
        return p;
    const QStringList parts = wp::components(p);
    QString out = parts.value(0);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &name = parts.at(i);
        QString found = name;
        if (name.contains(u'~')) {
            bool ok = false;
            for (const fs::DirEntry &e : fs::listDirectory(out, &ok)) {
                if (e.name.compare(name, Qt::CaseInsensitive) == 0)
                    break;   // a long name that holds "~" itself
                const QString shortName = wp::fileName(fs::shortPathName(wp::join(out, e.name)));
                if (!shortName.isEmpty() && shortName.compare(name, Qt::CaseInsensitive) == 0) {
                    found = e.name;
                    break;
                }
            }
        }
        out = wp::join(out, found);
    }
    return out;
}

bool passesThroughLink(const QString &path)
{
    const QStringList parts = wp::components(wp::clean(wp::stripLongPrefix(wp::toNative(path))));
    QString prefix = parts.value(0);
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        prefix = wp::join(prefix, parts.at(i));
        if (fs::isLink(prefix))
            return true;
    }
    return false;
}

bool isSelectablePath(const PathRuleFacts &f, const QString &path)
{
    if (path.trimmed().isEmpty())
        return true;
    const QString n = wp::toNative(wp::clean(wp::stripLongPrefix(path))).toCaseFolded();
    if (isInKeptFolder(f, n))
        return false;
    const QString drive = QStringLiteral("c:\\");
    if (!n.startsWith(drive))
        return true;
    auto refuses = [&n](const QString &c) { return n == c || n.startsWith(c + u'\\'); };
    for (const char *r : kSelectRoots)
        if (refuses(drive + lower(r)))
            return false;
    if (n.startsWith(QStringLiteral("c:\\users\\"))) {
        for (const QString &profile : f.profiles) {
            if (profile.isEmpty())
                continue;
            const QString p = wp::toNative(wp::clean(profile)).toCaseFolded();
            for (const char *folder : kSelectProfileFolders)
                if (refuses(p + u'\\' + lower(folder)))
                    return false;
        }
    }
    return true;
}

namespace {

// The erasure-side verdict on the long form p. bootVolume and exists are asked only where the
// rules need them (a walk knows both already).
template <typename BootVolume, typename Exists>
bool erasableAs(const PathRuleFacts &f, const QString &p, int checkKind, BootVolume bootVolume, Exists exists)
{
    if (isInKeptFolder(f, p))
        return false;
    if (f.eraseOrigin != 0 && f.eraseOrigin != 6)
        return true;

    const QString l = p.toCaseFolded();
    const QString root = pathutil::pathPart(p, pathutil::kPartRoot).toCaseFolded();
    const QString system = pathutil::pathPart(f.systemFolder, pathutil::kPartRoot).toCaseFolded();

    if (root == system) {
        if (checkKind == 1)
            return isOutsideSystemFolders(f, l);
        if (checkKind == 0 && !passesBootFileNames(f, l))
            return false;
        return exists();
    }

    if (checkKind == 1) {
        if (l.contains(u"$recycle.bin") || l.contains(u"system volume information"))
            return false;
        return bootVolume() ? isOutsideSystemFolders(f, l) : true;
    }
    if (!bootVolume())
        return true;
    if (checkKind == 0 && !passesBootFileNames(f, l))
        return false;
    return exists();
}

} // namespace

bool isErasablePath(const PathRuleFacts &f, const QString &path, int checkKind)
{
    const QString p = longForm(path);
    return erasableAs(f, p, checkKind, [&] { return isBootVolume(p); }, [&] { return fs::exists(p); });
}

bool isErasableWalkEntry(const PathRuleFacts &f, const QString &path, bool folder, bool bootVolume)
{
    const QString p = longForm(path);
    const auto boot = [bootVolume] { return bootVolume; };
    const auto listed = [] { return true; };
    if (folder)
        return erasableAs(f, p, 1, boot, listed);
    return erasableAs(f, p, 0, boot, listed) && erasableAs(f, p, 1, boot, listed);
}

WalkJudge::WalkJudge(const PathRuleFacts &facts, const QString &walkRoot)
    : m_facts(facts), m_bootVolume(isBootVolume(walkRoot))
{
    const QString root = pathutil::pathPart(longForm(walkRoot), pathutil::kPartRoot).toCaseFolded();
    m_systemRoot = root == pathutil::pathPart(facts.systemFolder, pathutil::kPartRoot).toCaseFolded();
    // Every text a rule searches a path for (contains) or compares whole (the kept folders).
    QStringList texts{QStringLiteral("$recycle.bin"), QStringLiteral("system volume information"), QStringLiteral("all users"),
                      lower(kProfileGateCurrent), lower(kProfileGateLegacy)};
    const QString r = windowsRoot(facts);
    for (const Names *names : {&kSystemRootsCurrent, &kSystemRootsLegacy})
        for (const char *n : *names)
            texts << r + lower(n);
    const QString q = facts.profileFolder.toCaseFolded();
    if (!q.isEmpty())
        texts << q + QStringLiteral("\\templates");
    for (const QString &profile : facts.profiles)
        if (!profile.isEmpty())
            for (const Names *names : {&kProfileFragmentsCurrent, &kProfileFragmentsLegacy})
                for (const char *n : *names)
                    texts << profile.toCaseFolded() + lower(n);
    for (const QString &k : facts.keptFolders)
        if (!k.isEmpty())
            texts << wp::clean(wp::stripLongPrefix(wp::toNative(k))).toCaseFolded();
    for (const QString &t : std::as_const(texts))
        (t.contains(u'\\') ? m_withSeparator : m_plain) << t;
}

bool WalkJudge::folderErasable(const QString &path) const
{
    return isErasableWalkEntry(m_facts, path, true, m_bootVolume);
}

WalkJudge::Folder WalkJudge::enter(const QString &folderPath) const
{
    Folder f;
    f.path = folderPath;
    const QString l = folderPath.toCaseFolded();
    // A rule text matches across the separator before a name only when the folder ends with its
    // part before its last "\" (the part after it holds no "\" and must begin the name).
    for (const QString &t : m_withSeparator) {
        const qsizetype cut = t.lastIndexOf(u'\\');
        if (l.endsWith(QStringView(t).left(cut)) || (l.endsWith(u'\\') && l.endsWith(QStringView(t).left(cut + 1))))
            f.namePrefixes << t.mid(cut + 1);
    }
    // Boot-file names are searched in the whole path of a file whose folder is no longer than
    // the home folder, on the system volume and on boot volumes.
    const bool bootNames = (m_facts.eraseOrigin == 0 || m_facts.eraseOrigin == 6) && (m_systemRoot || m_bootVolume);
    f.judgeEveryFile = (bootNames && l.size() <= m_facts.homeFolder.size() + 1) || l.contains(u'~');
    return f;
}

bool WalkJudge::fileErasable(const Folder &folder, const QString &path, const QString &name) const
{
    const bool exact = folder.judgeEveryFile || name.contains(u'~') || name.endsWith(u'.') || name.endsWith(u' ');
    if (!exact) {
        const QString n = name.toCaseFolded();
        bool reaches = false;
        for (const QString &t : m_plain)
            if (n.contains(t)) {
                reaches = true;
                break;
            }
        for (qsizetype i = 0; !reaches && i < folder.namePrefixes.size(); ++i)
            reaches = n.startsWith(folder.namePrefixes.at(i));
        if (!reaches)
            return true;   // nothing of the name takes part in a rule: the folder's verdict holds
    }
    return isErasableWalkEntry(m_facts, path, false, m_bootVolume);
}

bool isOutsideSystemFolders(const PathRuleFacts &f, const QString &lowerPath)
{
    const QString l = lowerPath.toCaseFolded();
    const BuildClass cls = buildClass(f.buildNumber);
    if (cls == BuildClass::None)
        return true;
    const bool current = cls == BuildClass::Current;

    const QString r = windowsRoot(f);
    if (!r.isEmpty() && containsAny(l, r, current ? kSystemRootsCurrent : kSystemRootsLegacy))
        return false;

    if (!l.contains(lower(current ? kProfileGateCurrent : kProfileGateLegacy)))
        return true;

    const QString q = f.profileFolder.toCaseFolded();
    const QString t = q + QStringLiteral("\\templates");
    for (const QString &profile : f.profiles) {
        if (profile.isEmpty())
            continue;
        if (containsAny(l, profile.toCaseFolded(), current ? kProfileFragmentsCurrent : kProfileFragmentsLegacy))
            return false;
        if (l.contains(u"all users") || (!q.isEmpty() && l.contains(t)))
            return false;
    }
    return true;
}

bool isBootVolume(const QString &path)
{
    const QString root = pathutil::pathPart(erasureForm(path), pathutil::kPartRoot);
    if (root.isEmpty())
        return false;
    pathutil::probeAttributes(wp::join(root, QStringLiteral("Boot\\BCD")));
    const uint32_t a = pathutil::probeAttributes(wp::join(root, QStringLiteral("Boot\\BCD.LOG")));
    return a == (fs::kAttrArchive | fs::kAttrSystem | fs::kAttrHidden);
}

bool isProtectedFolder(const PathRuleFacts &f, const QString &path)
{
    const QString p = longForm(path);
    if (isInKeptFolder(f, p))
        return true;
    if (buildClass(f.buildNumber) != BuildClass::Current)
        return false;

    const QString l = p.toCaseFolded();
    const QString r = windowsRoot(f);
    if (!r.isEmpty() && containsAny(l, r, kProtectedRoots))
        return true;

    if (!l.contains(u"\\users") || f.profiles.isEmpty())
        return false;
    if (containsAny(l, QString(), kProtectedFragments))
        return true;
    for (const QString &profile : f.profiles)
        if (!profile.isEmpty() && l.contains(profile.toCaseFolded() + QStringLiteral("\\templates")))
            return true;
    return false;
}

bool isSpecialFolder(const PathRuleFacts &f, const QString &path)
{
    const QString p = erasureForm(path);
    if (isInKeptFolder(f, p) || holdsKeptFolder(f, p))
        return true;
    const QString l = p.toCaseFolded();
    for (const QString &entry : f.specialFolders)
        if (!entry.isEmpty() && l == entry.toCaseFolded())
            return true;
    return false;
}

bool isUnderSystemFolder(const PathRuleFacts &f, const QString &path)
{
    const QString n = wp::clean(wp::stripLongPrefix(path));
    if (isInKeptFolder(f, n) || holdsKeptFolder(f, n))
        return true;
    const QString l = n.toCaseFolded();
    for (const QString &folder : f.systemFolders)
        if (!folder.isEmpty() && l == wp::clean(folder).toCaseFolded())
            return true;
    return false;
}

} // namespace pathrules

// ---- members of the service object ----

PathRuleFacts pathrules::serviceFacts(const KestrovaFileEraser &service)
{
    PathRuleFacts f = machineFacts();
    for (const UserProfileRecord &p : service.m_allUserProfiles)
        f.profiles << p.profilePath();
    f.eraseOrigin = service.erasureList().m_eraseOrigin;

    // The program folder and the log (its folder, or the file itself at a drive root).
    QStringList kept{wp::toNative(service.m_appDir), processlog::logFolderFor(service.storedSettings().m_logFolder)};
    if (!service.processLog().m_logFilePath.isEmpty()) {
        const QString folder = wp::parent(service.processLog().m_logFilePath);
        kept << (wp::equals(folder, wp::root(folder)) ? service.processLog().m_logFilePath : folder);
    }
    for (const QString &k : std::as_const(kept))
        if (wp::isAbsolute(k) && !wp::equals(k, wp::root(k)))
            f.keptFolders << wp::clean(k);
    return f;
}

bool KestrovaFileEraser::IsSelectablePath(const QString &path) const
{
    return pathrules::isSelectablePath(pathrules::serviceFacts(*this), path);
}

bool KestrovaFileEraser::IsErasablePath(const QString &path, int checkKind) const
{
    return pathrules::isErasablePath(pathrules::serviceFacts(*this), path, checkKind);
}

bool KestrovaFileEraser::IsOutsideSystemFolders(const QString &lowerPath) const
{
    return pathrules::isOutsideSystemFolders(pathrules::serviceFacts(*this), lowerPath);
}

bool KestrovaFileEraser::IsBootVolume(const QString &path) { return pathrules::isBootVolume(path); }

bool KestrovaFileEraser::IsProtectedFolder(const QString &path) const
{
    return pathrules::isProtectedFolder(pathrules::serviceFacts(*this), path);
}

bool KestrovaFileEraser::IsSpecialFolder(const QString &path) const
{
    return pathrules::isSpecialFolder(pathrules::serviceFacts(*this), path);
}

bool KestrovaFileEraser::IsUnderSystemFolder(const QString &path) const
{
    return pathrules::isUnderSystemFolder(pathrules::serviceFacts(*this), path);
}
