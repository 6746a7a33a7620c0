#pragma once
#include "platform/OpenFolder.h"
#include "platform/WinError.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class DiskIO;
class WipeBuffers;
class WipingWrapper;

// Erases one file: what it holds on the medium is overwritten with the passes of a method,
// chunk by chunk of 256 MiB, then it is emptied, renamed to a random name and deleted. A link is
// removed itself, never what it points to. A file the rules keep (excluded, protected, reached
// through a linked folder) is not touched; one whose erasure fails stays under its name (with
// another name registered for the next restart), so that nothing is deleted unerased.
class FileErasure {
public:
    struct Job {
        QString path;
        int methodIndex = 17;
        int verificationMode = 0;
        int verifyInterval = 1;
        // A file met in a folder walk: opened, renamed and deleted in its open folder, and only
        // while it is the file the listing saw; path is then for the rules and the log only.
        std::shared_ptr<const platform::fs::OpenFolder> folder;
        platform::fs::OpenFolder::Entry entry;
    };

    struct Hooks {
        std::function<bool()> stopRequested;
        std::function<bool(const QString &path)> isExcluded;   // the exclusion list keeps it
        std::function<bool(const QString &path)> isErasable;   // the protected-path rules let it go
        // After every chunk: its index, its length, and whether all its passes and its check
        // succeeded (only then its bytes count as erased).
        std::function<void(const QString &path, uint64_t chunk, uint64_t length, bool counted)> chunkDone;
        // While a chunk is worked on: the share of its bytes done so far, its passes and its
        // verification counted alike (0 < done < length; chunkDone follows with the whole).
        std::function<void(const QString &path, uint64_t done)> chunkProgress;
        // Each step that fails, when it fails: the path it concerns, why, and the system's
        // error code when one caused it.
        std::function<void(const QString &path, const QString &reason, std::optional<platform::WinError> code)> failed;
    };

    // CopyOnWrite: overwritten and deleted, but on a file system that writes new blocks, so the
    // old content may remain on the medium; not an erasure.
    enum class Outcome { Erased, LinkRemoved, Excluded, Protected, ThroughLink, Stopped, Failed, CopyOnWrite };

    struct Result {
        Outcome outcome = Outcome::Failed;
        int64_t writtenBytes = 0;     // bytes of the chunks that were counted
        bool ok() const { return outcome == Outcome::Erased || outcome == Outcome::LinkRemoved; }
    };

    static Result Run(DiskIO &io, WipingWrapper &wrapper, const WipeBuffers &buffers, const Job &job,
                      const Hooks &hooks);

    // "KV" and random letters and digits, 12 to 80 characters.
    static QString RandomFileName(int32_t length);
    // Renames to a free random name in the same folder (at most 64 tries); path gets the new name.
    static bool RenameToRandomName(QString &path);
    // The same for an entry of an open folder; entry.name gets the new name.
    static bool RenameToRandomName(const platform::fs::OpenFolder &folder, platform::fs::OpenFolder::Entry &entry);
    // The reason shown for an item on a copy-on-write file system.
    static QString CopyOnWriteText();
    // The name a file whose erasure failed gets at the next restart (base name reversed).
    static QString RebootRenameTarget(const QString &path);
    // The "Ignored" text of a language index (English outside 0..6).
    static QString IgnoredText(int languageIndex);
};
