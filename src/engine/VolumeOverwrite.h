#pragma once
#include "app/DriveRecord.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class DiskIO;
class WipeBuffers;
namespace platform { class File; }

// Overwrites a whole volume (or disk) with the passes of a method, 8 MiB at a time from its first
// sector, under the volume lock. A chunk whose passes or check fail is rewritten sector by sector;
// the overwrite succeeds only when every sector received every pass.
class VolumeOverwrite {
public:
    static constexpr uint32_t kChunkSectors = 0x4000;
    static constexpr uint64_t kChunkBytes = uint64_t(kChunkSectors) * 512;
    static constexpr uint64_t kChunkBufferBytes = uint64_t(kChunkSectors) * 513;
    static constexpr int kFailedChunkLimit = 10;    // failed chunks in a row that end the overwrite
    static constexpr int kFailedSectorLimit = 50;   // failed sectors in a row that end it

    struct Job {
        uint8_t driveCode = 0;        // handed to the pass engine
        QString volumePath;           // "D:\"; reported with every chunk
        int64_t bytesToErase = 0;
        int methodIndex = 17;
        int verificationMode = 0;
        int verifyInterval = 1;
        bool lockVolume = true;       // false for a whole disk, which is not locked
    };

    struct Hooks {
        std::function<bool()> stopRequested;
        // After every chunk: its first sector, its length and the clock when it started.
        std::function<void(uint64_t startSector, uint64_t length, int32_t startClock)> chunkDone;
    };

    enum class Outcome { Completed, Stopped, InvalidHandle, TooSmall, LockFailed, NoBuffer, WriteFailed };

    struct Result {
        Outcome outcome = Outcome::InvalidHandle;
        int64_t totalSectors = 0;     // sectors to erase (bytes / 512)
        int64_t writtenBytes = 0;     // bytes whose passes and checks all succeeded
        int64_t failedSectors = 0;    // sectors that could not be written
        int failedPass = 0;           // the first pass that failed (from 1), of passCount
        int passCount = 0;
        bool ok() const { return outcome == Outcome::Completed; }
    };

    // Erases the volume behind `handle` and closes it on every way out (a closed handle is the
    // invalid one: nothing is written). `byteCounter` grows by the bytes written.
    static Result Run(platform::File &handle, DiskIO &io, const WipeBuffers &buffers, const Job &job,
                      const Hooks &hooks, int64_t &byteCounter);

    // Bytes the overwrite covers: the size of the volume behind the open handle (the size an
    // item carries is a rounded display figure), or `givenBytes` when the handle reports none.
    // A given size below one sector stays as it is (nothing is written then).
    static int64_t RegionBytes(const platform::File &handle, int64_t givenBytes);
    // Chunks of a volume of `bytes`: ceil(sectors / 0x4000).
    static uint64_t ChunkCount(int64_t bytes);
    // Length of chunk k.
    static uint64_t ChunkLength(int64_t bytes, uint64_t k);
    // Whether chunk k (from 0) of `count` is read back: verification on, and k + 1 a multiple of
    // the interval or k the last chunk.
    static bool ChecksChunk(uint64_t k, uint64_t count, int verificationMode, int verifyInterval);

    // Opens the volume of a drive code for reading and writing (through the cache: the pass
    // engine flushes every pass to the medium); closed on failure.
    static platform::File OpenVolumeHandle(uint8_t driveCode);
    // "\\.\X:" for a code below 26 (the letter "A" + code), "\\.\PHYSICALDRIVEn" for 0x80 + n.
    static QString VolumeDevicePath(uint8_t driveCode);
    // True when the list holds a remote drive (type 4) whose root is exactly `volumePath`.
    static bool IsNetworkDrive(const QList<DriveRecord> &drives, const QString &volumePath);
    static const char *OutcomeText(Outcome outcome);
};
