#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class KestrovaFileEraser;

// What the protected-path rules know about the machine, gathered at each call.
struct PathRuleFacts {
    uint32_t buildNumber = 0;     // Windows build number
    QString windowsFolder;        // C:\Windows
    QString systemFolder;         // C:\Windows\System32
    QString profileFolder;        // the current user's profile folder
    QString homeFolder;           // the writable home location
    QStringList profiles;         // every user profile folder, in list order
    QStringList specialFolders;   // whole paths that always stay (shell folders, system files)
    QStringList systemFolders;    // folders that folder erasure never removes
    QStringList keptFolders;      // never erased: database server, program and log folders
    int eraseOrigin = 0;          // 0 shell list, 2 scheduled task, 6 files page, 7 traces page
};

namespace pathrules {

enum class BuildClass { None, Legacy, Current };
BuildClass buildClass(uint32_t buildNumber);

// Facts of the current machine: build, shell folders, locations, environment, the database
// server folders. The caller adds profiles, origin and its own kept folders.
PathRuleFacts machineFacts();
// machineFacts with the service's profiles, erasure origin, program folder and log folder.
PathRuleFacts serviceFacts(const KestrovaFileEraser &service);

// True when the path may be chosen for erasure.
bool isSelectablePath(const PathRuleFacts &facts, const QString &path);
// True when the path may be erased; checkKind 0 a file met in a folder walk, 1 a selected item
// or a sub-folder.
bool isErasablePath(const PathRuleFacts &facts, const QString &path, int checkKind);
// An entry a folder walk has just listed (so it exists), judged as the erasure judges it: a
// folder as a sub-folder of a walk (kind 1), a file both as a file met in a walk (kind 0) and
// as the file erasure judges every file (kind 1). bootVolume: isBootVolume of the walk's volume.
bool isErasableWalkEntry(const PathRuleFacts &facts, const QString &path, bool folder, bool bootVolume);
// isErasableWalkEntry for a whole walk, fast: a folder is judged by the rules themselves; a file
// only when its name can change the verdict its folder got (a rule's text that reaches into the
// name, a boot-file name within the home folder's depth, a short-name or trimmed spelling),
// otherwise it shares its folder's. Read-only once made: one judge serves several threads.
class WalkJudge {
public:
    WalkJudge(const PathRuleFacts &facts, const QString &walkRoot);
    // What a folder's files need: made once per folder the walk enters.
    struct Folder {
        QString path;
        QStringList namePrefixes;   // rule texts that go on into a file name with these starts
        bool judgeEveryFile = false;
    };
    bool folderErasable(const QString &path) const;
    Folder enter(const QString &folderPath) const;
    bool fileErasable(const Folder &folder, const QString &path, const QString &name) const;

private:
    PathRuleFacts m_facts;
    bool m_bootVolume = false;
    bool m_systemRoot = false;          // the walk's volume is the system volume
    QStringList m_withSeparator;        // case-folded rule texts holding ""
    QStringList m_plain;                // case-folded rule texts without ""
};
// True when the lower-cased path lies outside the system and profile folders.
bool isOutsideSystemFolders(const PathRuleFacts &facts, const QString &lowerPath);
// True when the volume of the path holds the boot configuration.
bool isBootVolume(const QString &path);
// True when the folder is neither entered nor removed by the system-volume clean-up.
bool isProtectedFolder(const PathRuleFacts &facts, const QString &path);
// True when the path stays after the system-volume clean-up handled its contents.
bool isSpecialFolder(const PathRuleFacts &facts, const QString &path);
// True when folder erasure must not remove the emptied folder.
bool isUnderSystemFolder(const PathRuleFacts &facts, const QString &path);

// At or below a kept folder / an ancestor of one.
bool isInKeptFolder(const PathRuleFacts &facts, const QString &path);
bool holdsKeptFolder(const PathRuleFacts &facts, const QString &path);
// The path as the rules must judge it: "\" separators, no long-path prefix, "." and ".."
// resolved, and every 8.3 short name replaced by the entry's long name, so that no spelling of
// a folder reaches past the rules written for its long name.
QString longForm(const QString &path);
// True when a folder above the last name of the (cleaned) path is a link or junction: opening
// or walking the path would reach whatever the link points at.
bool passesThroughLink(const QString &path);

} // namespace pathrules
