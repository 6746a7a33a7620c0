#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class DiskIO;
class WipeBuffers;
namespace platform { class File; }

// Erases the free space of a volume without raw access: filler files in a folder of their own
// in the volume's root are written with the passes of a method until the volume is full, level
// by level with smaller chunks for what is still free, and the folder is removed again.
class FreeSpaceErasure {
public:
    static constexpr uint64_t kLargeChunk = uint64_t(1) << 28;    // 256 MiB
    static constexpr uint64_t kNetworkChunk = uint64_t(1) << 25;  // 32 MiB
    static constexpr uint64_t kSmallChunk = 16384;
    static constexpr uint64_t kSectorChunk = 512;
    // Filler files of one erasure at most: enough for a FAT32 volume of 4 TiB filled in files
    // of 4 GiB; it only stops a volume that goes on reporting free space whatever is written.
    static constexpr int kMaxLevels = 1024;
    static constexpr int kNameAttempts = 1000;       // names tried for a folder or filler file

    struct Job {
        uint8_t driveIndex = 0;       // letter - "A"; the pass engine's drive code
        QString volumePath;           // "D:\"
        int64_t freeBytes = 0;        // as the caller measured it
        int methodIndex = 17;
        int verificationMode = 0;
        int verifyInterval = 1;
        bool networkDrive = false;
        // The free blocks the filler files could not take may be overwritten through the raw
        // volume while its file system is frozen (a volume of its own, ext2/3/4, raw access).
        bool rawTail = false;
        // Where the filler folder goes when the volume's root cannot take it (the user's own
        // folder on that volume); "" for none.
        QString fallbackFolder;
    };

    struct Hooks {
        std::function<bool()> stopRequested;
        // Free bytes of the volume now, for the user's writes (0 when it cannot be read); `path`
        // is the filler folder, or the root before it exists.
        std::function<int64_t(const QString &path)> freeSpace;
        // Every free byte of the file system now, its reserves included (-1 when unknown).
        std::function<int64_t(const QString &path)> totalFree;
        // The file system's buffered writes to its medium; freed blocks come back with them.
        std::function<void(const QString &path)> sync;
        // Whether the volume is still the one the erasure started on (not unmounted since).
        std::function<bool(const QString &root)> volumeThere;
        // After every chunk written: filler file, first sector in it, length, clock at its start.
        std::function<void(const QString &fillerPath, uint64_t startSector, uint64_t length, int32_t startClock)> chunkDone;
    };

    enum class Outcome { Completed, Stopped, InvalidHandle, NoBuffer, FolderFailed, FileFailed, WriteFailed,
                         NotReached, VolumeGone };

    struct Result {
        Outcome outcome = Outcome::InvalidHandle;
        int64_t erasedBytes = 0;      // bytes of completed chunks in every filler file
        int levels = 0;               // filler files written
        int64_t freeAfterFill = 0;    // free bytes measured while the fillers were present
        // Free bytes that neither a filler file nor the raw overwrite reached (the file system's
        // reserves, blocks it did not hand out); -1 when the volume does not tell. Above 0 the
        // erasure is not completed.
        int64_t unreachedBytes = -1;
        int64_t rawTailBytes = 0;     // free blocks overwritten through the raw volume
        bool rawTailRan = false;
        QString rawTailError;         // why the raw overwrite did not run or ended early
        int64_t freeAfterRemoval = -1;   // every free byte once the filler folder is gone
        QString fillerFolder;         // "" when none was created
        int failedPass = 0;           // WriteFailed: the pass that failed (from 1), of passCount
        int passCount = 0;
        bool ok() const { return outcome == Outcome::Completed; }
    };

    // `volumeHandleValid`: the volume could be opened (an erasure without that right reports a
    // failure rather than success). `byteCounter` grows by the bytes written.
    static Result Run(bool volumeHandleValid, DiskIO &io, const WipeBuffers &buffers, const Job &job,
                      const Hooks &hooks, int64_t &byteCounter);

    // Chunk size of the first level and of the later ones.
    static uint64_t FirstChunkBytes(int64_t freeBytes, bool networkDrive);
    static uint64_t NextChunkBytes(int64_t freeBytes);
    // Level limit for a file-system name and the free bytes then left.
    static int64_t FillerDepthLimit(const QString &fileSystem, int64_t freeBytes);
    // Depth of the next level after one of `depth`, or -1 when no further level runs.
    static int NextDepth(int64_t limit, int depth, int64_t freeAfter);
    // Whether chunk i (from 0) of length `length` with chunk size `chunk` is read back.
    static bool ChecksChunk(uint64_t i, uint64_t length, uint64_t chunk, int verificationMode, int verifyInterval);

    // File-system name of the volume holding `path` ("" when unreadable); a leading "\\" is
    // dropped and the root is the first three characters.
    static QString GetFileSystemName(const QString &path);
    // The name the level limit goes by: "RAW" when the volume reports none.
    static QString VolumeFileSystem(const QString &root);

    // Creates a new, empty "$$VELQ<n>" folder in the volume's root, for its owner only; never
    // reuses one that exists. When the root refuses it (not writable, a system folder), in
    // `fallback` when that is a folder on the same volume.
    static bool CreateFillerFolder(const QString &volumePath, QString *folder, const QString &fallback = {});
    // Creates a new "$$VELQTEMP<n>" file in the folder (create-new: never an existing one).
    static bool CreateFillerFile(const QString &folder, platform::File *file, QString *path);
    // Deletes everything inside the folder, depth first; the folder itself stays.
    static void RemoveFillerFolder(const QString &folder);
    // RemoveFillerFolder, then the emptied folder; true when it is gone.
    static bool DeleteFillerFolder(const QString &folder);

    static const char *OutcomeText(Outcome outcome);
};
