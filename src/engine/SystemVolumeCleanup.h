#pragma once
#include <QString>
#include <functional>

// Deletes the user data of the system volume before its free space is erased: every file and
// folder below a folder that the protected-path rules let go. Folders are removed only once
// they are empty, so nothing the rules keep ever goes with its parent.
class SystemVolumeCleanup {
public:
    static constexpr int kShortPathLimit = 258;     // characters of the short form, with its end
    static constexpr unsigned kSkippedAttributes = 0x27;   // read-only, hidden, system, archive

    struct Rules {
        std::function<bool(const QString &)> isProtectedFolder;   // neither entered nor removed
        std::function<bool(const QString &)> isSpecialFolder;     // stays (its contents are handled)
        std::function<bool(const QString &)> isExcluded;          // the user's exclusions: left whole
        std::function<bool()> stopRequested;
    };

    struct Stats {
        int filesDeleted = 0;
        int foldersRemoved = 0;
        int failures = 0;         // deletions that failed (in use, read-only, access denied)
    };

    static void Run(const QString &folder, const Rules &rules, Stats *stats = nullptr);

    // The folder the children are joined to: a drive root loses its separator ("C:\" -> "C:").
    static QString WalkBase(const QString &folder);
    // "C:" + "x" -> "C:\x", "C:\a" + "x" -> "C:\a\x".
    static QString ChildPath(const QString &base, const QString &name);
};
