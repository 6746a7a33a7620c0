#pragma once
#include <QString>
#include <QStandardPaths>

// Shell special folders, environment and standard locations of the current user, in
// Windows form, from the machine description.
namespace platform {

enum class Csidl {
    Desktop, Programs, Personal, Favorites, Startup, Recent, SendTo, StartMenu, MyMusic, MyVideo,
    DesktopDirectory, NetHood, Fonts, Templates, CommonStartMenu, CommonPrograms, CommonStartup,
    CommonDesktopDirectory, AppData, PrintHood, LocalAppData, InternetCache, Cookies, History,
    CommonAppData, Windows, System, ProgramFiles, MyPictures, Profile, SystemX86, ProgramFilesX86,
    CommonProgramFiles, CommonProgramFilesX86, CommonDocuments, CommonAdminTools, AdminTools,
};

namespace shell {
// "" when the machine has no such folder (the call failed).
QString folderPath(Csidl folder);
QString homePath();                                  // "C:\Users\alice"
QString tempPath();                                  // "C:\Users\alice\AppData\Local\Temp"
// Windows form of the toolkit's writable locations (AppData, Documents, Desktop, Home, ...).
QString writableLocation(QStandardPaths::StandardLocation location);
QString systemDriveRoot();                           // "C:\"
}

namespace env {
QString value(const QString &name);                  // case-insensitive name; "" when unset
bool has(const QString &name);
QString expand(const QString &text);                 // "%SystemRoot%\x" -> "C:\Windows\x"; unknown names stay
}

} // namespace platform
