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
    };

    struct Hooks {
        std::function<bool()> stopRequested;
        // Free bytes of the volume now (0 when it cannot be read).
        std::function<int64_t(const QString &root)> freeSpace;
        // After every chunk written: filler file, first sector in it, length, clock at its start.
        std::function<void(const QString &fillerPath, uint64_t startSector, uint64_t length, int32_t startClock)> chunkDone;
    };

    enum class Outcome { Completed, Stopped, InvalidHandle, NoBuffer, FolderFailed, FileFailed, WriteFailed };

    struct Result {
        Outcome outcome = Outcome::InvalidHandle;
        int64_t erasedBytes = 0;      // bytes of completed chunks in every filler file
        int levels = 0;               // filler files written
        int64_t freeAfterFill = 0;    // free bytes measured while the fillers were present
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
    // reuses one that exists.
    static bool CreateFillerFolder(const QString &volumePath, QString *folder);
    // Creates a new "$$VELQTEMP<n>" file in the folder (create-new: never an existing one).
    static bool CreateFillerFile(const QString &folder, platform::File *file, QString *path);
    // Deletes everything inside the folder, depth first; the folder itself stays.
    static void RemoveFillerFolder(const QString &folder);
    // RemoveFillerFolder, then the emptied folder; true when it is gone.
    static bool DeleteFillerFolder(const QString &folder);

    static const char *OutcomeText(Outcome outcome);
};
