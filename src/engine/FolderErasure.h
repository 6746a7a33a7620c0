#pragma once
#include "platform/OpenFolder.h"
#include "platform/WinError.h"

#include <QString>
#include <cstdint>
#include <functional>

// Erases a folder item: every file below it through the file erasure (links are removed
// themselves, never followed), then every folder the walk emptied, hidden behind a pattern name
// first on NTFS. The walk works in open folders: an entry swapped for a link or another folder
// since it was listed is refused, and a mount point below the item (another file system, a bind
// mount) is left, logged and counted as not erased. A folder the rules keep (excluded, protected, the user's History or Recent
// folder, reached through a link) is left alone; so is every folder above something that stayed.
class FolderErasure {
public:
    struct Job {
        QString path;
    };

    struct Hooks {
        std::function<bool()> stopRequested;
        std::function<bool(const QString &path)> isExcluded;
        // checkKind 0 a file met in the walk, 1 the item or a sub-folder.
        std::function<bool(const QString &path, int checkKind)> isErasable;
        std::function<bool(const QString &path)> isUnderSystemFolder;   // an emptied folder that stays
        // A file of the walk, counted already, with its open folder and listing entry; true when
        // it was erased.
        std::function<bool(const QString &path, const std::shared_ptr<const platform::fs::OpenFolder> &folder,
                           const platform::fs::OpenFolder::Entry &entry)> eraseFile;
        // A file of the walk the process already tried as an item of its own, which failed (and
        // said why): it is not tried and logged again. May be empty.
        std::function<bool(const QString &path)> triedBefore;
        std::function<void()> counted;                   // a file, link or folder was met for removal
        std::function<void()> ignored;                   // an excluded entry stays: the item is "Ignored"
        std::function<void(const QString &path)> done;   // a folder or link was handled (progress)
        // Log lines: "label: path | status".
        std::function<void(const QString &label, const QString &path, const QString &status)> log;
        // A folder that could not be listed.
        std::function<void(platform::WinError error, const QString &path, const QString &label)> logErasureFailure;
    };

    enum class Outcome { Erased, Stopped, Excluded, ShellFolder, Protected, NotAFolder, Stayed };

    struct Result {
        Outcome outcome = Outcome::Stayed;
        bool ok() const { return outcome == Outcome::Erased; }
    };

    // `nameCounter`: the counter of the pattern names, kept by the caller across items.
    explicit FolderErasure(int32_t &nameCounter) : m_nameCounter(nameCounter) {}

    Result Run(const Job &job, const Hooks &hooks);

    // True for an existing folder without entries and for an existing entry that is not a
    // folder; false for a missing path.
    static bool IsFolderEmpty(const QString &path);
    // The user's History folder or the profile's Recent folder, compared as Windows compares paths.
    static bool IsHistoryOrRecent(const QString &path);
    // n characters alternating a letter and a digit chosen by the counter, which advances
    // (0..259, then 0 again): counter 13 and n 6 give "B3B3B3".
    static QString FolderNamePattern(int32_t length, int32_t &counter);

    // True when the folder is gone (or is the system's temporary folder on a non-NTFS volume).
    bool RemoveErasedFolder(const QString &folder);
    // Renames the entry to a pattern name of the same length (path follows when that worked),
    // then removes it.
    bool RenameAndRemove(QString &path, bool isFolder);
    bool RemovePathEntry(const QString &path);

    static inline const QString kFolderLabel = QStringLiteral("Folder Name");
    static inline const QString kFileLabel = QStringLiteral("File Name");
    static inline const QString kErasedText = QStringLiteral("Erasing SuccessFul");
    static QString FailedText();   // "Erasing Failed", translated
    static inline const QString kMountPointText =
        QStringLiteral("a mount point (another file system or a mounted folder begins here): it is not erased");
    static inline const QString kReplacedText = QStringLiteral("the folder was replaced since it was listed");

private:
    // The recursive walk: true when every entry below folder was erased and removed.
    bool EraseContents(const std::shared_ptr<const platform::fs::OpenFolder> &folder);
    bool RemoveEmptied(const QString &folder, uint32_t attribute);
    // The same for an emptied sub-folder of an open folder.
    bool RemoveEmptiedAt(const platform::fs::OpenFolder &parent, platform::fs::OpenFolder::Entry entry,
                         const QString &path);
    void log(const QString &label, const QString &path, const QString &status) const;

    int32_t &m_nameCounter;
    const Hooks *m_hooks = nullptr;
    int32_t m_lastEraseError = 0;     // code of the last folder that could not be listed, -1 after a failed removal
    int32_t m_folderEraseFailed = 0;  // 1 once a folder of the item stayed (later ones are not logged)
};
