/*
 * Answers queries for shell folders, standard locations and environment variables by looking in
 * the machine description first and then computing a default. Folder defaults are chained:
 * folderPath() resolves the base folder through itself, so a folder given in the description also
 * moves the default folders below it. Variable defaults are built mostly from folderPath(), and
 * tempPath() goes the other way, through env::value(). These chains must stay free of loops, which
 * is why systemDrive() reads the description directly. Results are not cached here, so each call
 * follows the current Machine.
 */
#include "ShellFolders.h"
#include "HostSystem.h"
#include "Machine.h"
#include "WinPath.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// Shell folders and environment of the current user. Every value may be given in the machine
// description ("shellFolders" by Csidl enumerator name, "environment" by variable name); what
// is not given follows the layout of a Windows 10 installation on the system drive.
namespace platform {

namespace {

struct FolderName {
    Csidl id;
    const char *name;
};

// Description keys, one per enumerator.
constexpr FolderName kFolderNames[] = {
    {Csidl::Desktop, "Desktop"}, {Csidl::Programs, "Programs"}, {Csidl::Personal, "Personal"},
    {Csidl::Favorites, "Favorites"}, {Csidl::Startup, "Startup"}, {Csidl::Recent, "Recent"},
    {Csidl::SendTo, "SendTo"}, {Csidl::StartMenu, "StartMenu"}, {Csidl::MyMusic, "MyMusic"},
    {Csidl::MyVideo, "MyVideo"}, {Csidl::DesktopDirectory, "DesktopDirectory"}, {Csidl::NetHood, "NetHood"},
    {Csidl::Fonts, "Fonts"}, {Csidl::Templates, "Templates"}, {Csidl::CommonStartMenu, "CommonStartMenu"},
    {Csidl::CommonPrograms, "CommonPrograms"}, {Csidl::CommonStartup, "CommonStartup"},
    {Csidl::CommonDesktopDirectory, "CommonDesktopDirectory"}, {Csidl::AppData, "AppData"},
    {Csidl::PrintHood, "PrintHood"}, {Csidl::LocalAppData, "LocalAppData"}, {Csidl::InternetCache, "InternetCache"},
    {Csidl::Cookies, "Cookies"}, {Csidl::History, "History"}, {Csidl::CommonAppData, "CommonAppData"},
    {Csidl::Windows, "Windows"}, {Csidl::System, "System"}, {Csidl::ProgramFiles, "ProgramFiles"},
    {Csidl::MyPictures, "MyPictures"}, {Csidl::Profile, "Profile"}, {Csidl::SystemX86, "SystemX86"},
    {Csidl::ProgramFilesX86, "ProgramFilesX86"}, {Csidl::CommonProgramFiles, "CommonProgramFiles"},
    {Csidl::CommonProgramFilesX86, "CommonProgramFilesX86"}, {Csidl::CommonDocuments, "CommonDocuments"},
    {Csidl::CommonAdminTools, "CommonAdminTools"}, {Csidl::AdminTools, "AdminTools"},
};

// Default layout: a folder below another folder (or below the system drive root when base is
// none).
struct FolderDefault {
    // Each enumerator except Profile has one row, and folderPath() uses the first row that
    // matches.
    Csidl id;
    std::optional<Csidl> base;   // nullopt: below the system drive root
    const char *rest;
};

// Row order carries no meaning, but every chain of bases has to end at the drive root or at
// Profile, because folderPath() follows it without a loop check. Startup, for example, goes
// through Programs, StartMenu and AppData to Profile, giving
// "C:\Users\alice\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Startup".
constexpr FolderDefault kFolderDefaults[] = {
    {Csidl::Windows, std::nullopt, "Windows"},
    {Csidl::System, Csidl::Windows, "System32"},
    {Csidl::SystemX86, Csidl::Windows, "SysWOW64"},
    {Csidl::Fonts, Csidl::Windows, "Fonts"},
    {Csidl::ProgramFiles, std::nullopt, "Program Files"},
    {Csidl::ProgramFilesX86, std::nullopt, "Program Files (x86)"},
    {Csidl::CommonProgramFiles, Csidl::ProgramFiles, "Common Files"},
    {Csidl::CommonProgramFilesX86, Csidl::ProgramFilesX86, "Common Files"},
    {Csidl::CommonAppData, std::nullopt, "ProgramData"},
    {Csidl::CommonStartMenu, Csidl::CommonAppData, "Microsoft\\Windows\\Start Menu"},
    {Csidl::CommonPrograms, Csidl::CommonStartMenu, "Programs"},
    {Csidl::CommonStartup, Csidl::CommonPrograms, "Startup"},
    {Csidl::CommonAdminTools, Csidl::CommonPrograms, "Administrative Tools"},
    {Csidl::CommonDesktopDirectory, std::nullopt, "Users\\Public\\Desktop"},
    {Csidl::CommonDocuments, std::nullopt, "Users\\Public\\Documents"},
    {Csidl::Desktop, Csidl::Profile, "Desktop"},
    {Csidl::DesktopDirectory, Csidl::Profile, "Desktop"},
    {Csidl::Personal, Csidl::Profile, "Documents"},
    {Csidl::Favorites, Csidl::Profile, "Favorites"},
    {Csidl::MyMusic, Csidl::Profile, "Music"},
    {Csidl::MyVideo, Csidl::Profile, "Videos"},
    {Csidl::MyPictures, Csidl::Profile, "Pictures"},
    {Csidl::AppData, Csidl::Profile, "AppData\\Roaming"},
    {Csidl::LocalAppData, Csidl::Profile, "AppData\\Local"},
    {Csidl::StartMenu, Csidl::AppData, "Microsoft\\Windows\\Start Menu"},
    {Csidl::Programs, Csidl::StartMenu, "Programs"},
    {Csidl::Startup, Csidl::Programs, "Startup"},
    {Csidl::AdminTools, Csidl::Programs, "Administrative Tools"},
    {Csidl::Recent, Csidl::AppData, "Microsoft\\Windows\\Recent"},
    {Csidl::SendTo, Csidl::AppData, "Microsoft\\Windows\\SendTo"},
    {Csidl::NetHood, Csidl::AppData, "Microsoft\\Windows\\Network Shortcuts"},
    {Csidl::PrintHood, Csidl::AppData, "Microsoft\\Windows\\Printer Shortcuts"},
    {Csidl::Templates, Csidl::AppData, "Microsoft\\Windows\\Templates"},
    {Csidl::InternetCache, Csidl::LocalAppData, "Microsoft\\Windows\\INetCache"},
    {Csidl::Cookies, Csidl::LocalAppData, "Microsoft\\Windows\\INetCookies"},
    {Csidl::History, Csidl::LocalAppData, "Microsoft\\Windows\\History"},
};

QString folderKey(Csidl id)
{
    for (const FolderName &f : kFolderNames)
        if (f.id == id)
            return QString::fromLatin1(f.name);
    return {};
}

// Value of a description section by name without case; nullopt when not given.
std::optional<QJsonValue> lookup(const QJsonObject &section, const QString &name)
{
    // The exact spelling wins; only without it are the keys scanned ignoring case, so "PATH" finds
    // "Path". An entry given as null is still returned, which lets callers tell "given as nothing"
    // from "not given" and withhold the default.
    const auto exact = section.constFind(name);
    if (exact != section.constEnd())
        return exact.value();
    for (auto it = section.constBegin(); it != section.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return std::nullopt;
}

// Gives the drive without a backslash, such as "D:" for a described "D:\". Anything that is not
// text with a drive letter falls back to "C:". Calling env::value() here instead would recurse
// without end, since its default for SystemDrive is this function.
QString systemDrive()
{
    const auto v = lookup(Machine::current().environment(), QStringLiteral("SystemDrive"));
    if (v && v->isString() && !v->toString().isEmpty()) {
        const QChar letter = winpath::driveLetter(v->toString());
        if (!letter.isNull())
            return QString(letter) + u':';
    }
    return QStringLiteral("C:");
}

QString defaultProfile()
{
    const Machine &m = Machine::current();
    // Two separate passes make a matching SID win over a matching user name, wherever they stand
    // in the list. An empty SID must not match, or a user without one would get the first profile
    // that also lacks it. Profiles without a path are passed over in both passes.
    for (const ProfileDesc &p : m.profiles())
        if (!p.sid.isEmpty() && p.sid == m.userSid() && !p.profilePath.isEmpty())
            return p.profilePath;
    for (const ProfileDesc &p : m.profiles())
        if (p.userName.compare(m.userName(), Qt::CaseInsensitive) == 0 && !p.profilePath.isEmpty())
            return p.profilePath;
    return systemDrive() + QStringLiteral("\\Users\\") + m.userName();
}

// Windows writes a drive letter followed by a colon as the bare drive ("C:"); the profile
// variables split the profile folder into both parts.
QString drivePart(const QString &path)
{
    const QChar letter = winpath::driveLetter(path);
    return letter.isNull() ? QString() : QString(letter) + u':';
}

QString pathPart(const QString &path)
{
    // Cuts off exactly what drivePart() returns, so "C:\Users\alice" gives "\Users\alice". Without
    // a drive letter nothing is cut, and a bare "C:" gives "\".
    const QString d = drivePart(path);
    QString rest = winpath::stripLongPrefix(path).mid(d.size());
    return rest.isEmpty() ? QStringLiteral("\\") : rest;
}

// Each name brings its own leading backslash, so the result is appended directly to a folder:
// "\Org\App", "\App" without an organisation, or "" when neither is set.
QString orgAppSuffix()
{
    QString s;
    const QString org = QCoreApplication::organizationName();
    const QString app = QCoreApplication::applicationName();
    if (!org.isEmpty())
        s += u'\\' + org;
    if (!app.isEmpty())
        s += u'\\' + app;
    return s;
}

// The default is a function rather than a text, so it is worked out at each query and follows the
// current machine description.
struct EnvDefault {
    const char *name;
    QString (*value)();
};

QString folder(Csidl c) { return shell::folderPath(c); }

// Defaults are taken from folders, not from other variables: a described LOCALAPPDATA leaves the
// default of TEMP alone, while a described LocalAppData folder moves both.
const EnvDefault kEnvDefaults[] = {
    {"SystemDrive", [] { return systemDrive(); }},
    {"SystemRoot", [] { return folder(Csidl::Windows); }},
    {"windir", [] { return folder(Csidl::Windows); }},
    {"ProgramFiles", [] { return folder(Csidl::ProgramFiles); }},
    {"ProgramW6432", [] { return folder(Csidl::ProgramFiles); }},
    {"ProgramFiles(x86)", [] { return folder(Csidl::ProgramFilesX86); }},
    {"CommonProgramFiles", [] { return folder(Csidl::CommonProgramFiles); }},
    {"CommonProgramW6432", [] { return folder(Csidl::CommonProgramFiles); }},
    {"CommonProgramFiles(x86)", [] { return folder(Csidl::CommonProgramFilesX86); }},
    {"ProgramData", [] { return folder(Csidl::CommonAppData); }},
    {"ALLUSERSPROFILE", [] { return folder(Csidl::CommonAppData); }},
    {"PUBLIC", [] { return systemDrive() + QStringLiteral("\\Users\\Public"); }},
    {"USERPROFILE", [] { return folder(Csidl::Profile); }},
    {"HOMEDRIVE", [] { return drivePart(folder(Csidl::Profile)); }},
    {"HOMEPATH", [] { return pathPart(folder(Csidl::Profile)); }},
    {"APPDATA", [] { return folder(Csidl::AppData); }},
    {"LOCALAPPDATA", [] { return folder(Csidl::LocalAppData); }},
    {"TEMP", [] { return winpath::join(folder(Csidl::LocalAppData), QStringLiteral("Temp")); }},
    {"TMP", [] { return winpath::join(folder(Csidl::LocalAppData), QStringLiteral("Temp")); }},
    {"USERNAME", [] { return Machine::current().userName(); }},
    {"USERDOMAIN", [] { return Machine::current().computerName(); }},
    {"COMPUTERNAME", [] { return Machine::current().computerName(); }},
    {"ComSpec", [] { return winpath::join(folder(Csidl::System), QStringLiteral("cmd.exe")); }},
    {"OS", [] { return QStringLiteral("Windows_NT"); }},
    {"PROCESSOR_ARCHITECTURE", [] {
         // A code without a case of its own is reported as AMD64.
         switch (host::processorArchitecture()) {
         case 0: return QStringLiteral("x86");
         case 5: return QStringLiteral("ARM");
         case 6: return QStringLiteral("IA64");
         case 12: return QStringLiteral("ARM64");
         default: return QStringLiteral("AMD64");
         }
     }},
    {"PATHEXT", [] { return QStringLiteral(".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC"); }},
};

} // namespace

namespace shell {

QString folderPath(Csidl id)
{
    // A folder given in the description wins, also when it is given empty (no such folder).
    if (const auto v = lookup(Machine::current().shellFolders(), folderKey(id))) {
        // Null means the machine has no such folder, so the default layout is not consulted. An
        // entry that is not text ends the same way, as toString() gives "" for it.
        if (v->isNull() || v->isUndefined())
            return {};
        return v->toString();
    }
    // Profile has no row in the table; it comes from the profile list and is the base on which the
    // per-user folders rest.
    if (id == Csidl::Profile)
        return defaultProfile();
    for (const FolderDefault &d : kFolderDefaults) {
        if (d.id != id)
            continue;
        // The base goes through the description as well: with AppData given as "D:\Roaming",
        // SendTo becomes "D:\Roaming\Microsoft\Windows\SendTo".
        const QString base = d.base ? folderPath(*d.base) : systemDrive() + u'\\';
        // A missing base makes the folders below it missing too; joining would turn them into
        // paths without a root.
        if (base.isEmpty())
            return {};
        return winpath::join(base, QString::fromLatin1(d.rest));
    }
    return {};
}

QString homePath() { return folderPath(Csidl::Profile); }

// Goes through the environment, so a TEMP given in the description takes precedence over the Temp
// folder below LocalAppData.
QString tempPath() { return env::value(QStringLiteral("TEMP")); }

// The backslash is needed: on Windows "C:" alone means the current directory of that drive, not
// its root.
QString systemDriveRoot() { return systemDrive() + u'\\'; }

QString writableLocation(QStandardPaths::StandardLocation location)
{
    const QString local = folderPath(Csidl::LocalAppData);
    // Keeps a missing base empty; plain appending would give a path such as "\cache" on whatever
    // drive is current.
    auto below = [](const QString &base, const QString &rest) {
        return base.isEmpty() ? QString() : base + rest;
    };
    switch (location) {
    case QStandardPaths::DesktopLocation: return folderPath(Csidl::Desktop);
    case QStandardPaths::DocumentsLocation: return folderPath(Csidl::Personal);
    case QStandardPaths::FontsLocation: return folderPath(Csidl::Fonts);
    case QStandardPaths::ApplicationsLocation: return folderPath(Csidl::Programs);
    case QStandardPaths::MusicLocation: return folderPath(Csidl::MyMusic);
    case QStandardPaths::MoviesLocation: return folderPath(Csidl::MyVideo);
    case QStandardPaths::PicturesLocation: return folderPath(Csidl::MyPictures);
    case QStandardPaths::TempLocation: return tempPath();
    case QStandardPaths::HomeLocation: return homePath();
    case QStandardPaths::RuntimeLocation: return homePath();
    // There is no Csidl for downloads, so this follows the profile folder and cannot be described
    // separately.
    case QStandardPaths::DownloadLocation: return below(homePath(), QStringLiteral("\\Downloads"));
    case QStandardPaths::PublicShareLocation: return systemDrive() + QStringLiteral("\\Users\\Public");
    case QStandardPaths::TemplatesLocation: return folderPath(Csidl::Templates);
    case QStandardPaths::GenericDataLocation: return local;
    case QStandardPaths::GenericConfigLocation: return local;
    case QStandardPaths::GenericCacheLocation: return below(local, QStringLiteral("\\cache"));
    // These three share one folder below the local, non-roaming data; only AppDataLocation uses
    // the roaming one. With names "Org" and "App" this gives
    // "C:\Users\alice\AppData\Local\Org\App", and CacheLocation adds "\cache" to it.
    case QStandardPaths::AppLocalDataLocation:
    case QStandardPaths::AppConfigLocation:
    case QStandardPaths::ConfigLocation:
        return below(local, orgAppSuffix());
    case QStandardPaths::CacheLocation: return below(local, orgAppSuffix() + QStringLiteral("\\cache"));
    case QStandardPaths::AppDataLocation: return below(folderPath(Csidl::AppData), orgAppSuffix());
    }
    // Reached by locations that have no case above; they yield "".
    return {};
}

} // namespace shell

namespace env {

QString value(const QString &name)
{
    if (name.isEmpty())
        return {};
    // A described variable settles the matter even when it is null or not text: the result is then
    // "" and no default is tried.
    if (const auto v = lookup(Machine::current().environment(), name))
        return v->isString() ? v->toString() : QString();
    for (const EnvDefault &d : kEnvDefaults)
        if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0)
            return d.value();
    return {};
}

// True exactly when value() would return a text that is not empty. Both functions search in the
// same order, and a change to one has to be made in the other, since expand() asks here before it
// inserts the value.
bool has(const QString &name)
{
    if (name.isEmpty())
        return false;
    if (const auto v = lookup(Machine::current().environment(), name))
        return !v->toString().isEmpty();   // given empty (or null): not set, as on Windows
    for (const EnvDefault &d : kEnvDefaults)
        if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0)
            return !d.value().isEmpty();
    return false;
}

// Replaces %name% in a single pass from left to right. Inserted values are not scanned again, so a
// "%" inside one stays as it is.
QString expand(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'%', i);
        if (open < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, open - i);
        const qsizetype close = text.indexOf(u'%', open + 1);
        // A "%" without a partner is ordinary text and is copied with everything after it.
        if (close < 0) {
            out += text.mid(open);
            break;
        }
        const QString name = text.mid(open + 1, close - open - 1);
        // With x unset, "%x%OS%" first copies "%x" and resumes at the second "%", which then opens
        // "%OS%", giving "%xWindows_NT". An empty name is never looked up, so "%%" stays "%%".
        if (!name.isEmpty() && has(name)) {
            out += value(name);
            i = close + 1;
        } else {
            // An unknown name stays; its closing "%" may open the next name.
            out += text.mid(open, close - open);
            // Since close lies beyond open, the position moves forward even when nothing is
            // replaced, and the loop ends.
            i = close;
        }
    }
    return out;
}

} // namespace env

} // namespace platform
