/*
 * Overwrites an open volume from its first sector, one chunk at a time. Run settles the region
 * size, takes the lock and allocates one buffer, then sends each chunk through WipingWrapper::Wipe
 * and, where ChecksChunk picks it, VerifyChunk. A chunk that fails is repeated sector by sector,
 * and runs of failures are counted so that a dying medium ends the loop early. Once the handle is
 * known to be open, every return closes it, and after the loop has begun it is flushed first.
 */
#include "engine/VolumeOverwrite.h"

#include "engine/DiskIO.h"
#include "engine/EngineDiagnostics.h"
#include "engine/WipeBuffers.h"
#include "engine/WipeGeometry.h"
#include "engine/WipeVerification.h"
#include "engine/WipingWrapper.h"
#include "platform/File.h"
#include "platform/HostSystem.h"
#include "platform/Machine.h"
#include "platform/Volumes.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
constexpr uint64_t kSector = engine::kSectorSize;

// Memory from std::aligned_alloc must go back through std::free; the default deleter of unique_ptr
// would use delete.
struct AlignedFree {
    void operator()(uint8_t *p) const { std::free(p); }
};

std::unique_ptr<uint8_t, AlignedFree> allocChunkBuffer()
{
    constexpr size_t kAlign = 4096;
    // aligned_alloc wants a size that is a multiple of the alignment. The present 16384 * 513 =
    // 8404992 bytes are exactly 2052 pages, so rounding up only matters if the constant changes.
    const size_t size = size_t((VolumeOverwrite::kChunkBufferBytes + kAlign - 1) / kAlign * kAlign);
    auto *p = static_cast<uint8_t *>(std::aligned_alloc(kAlign, size));
    if (p)
        std::memset(p, 0, size);
    return std::unique_ptr<uint8_t, AlignedFree>(p);
}

// An empty std::function throws when called, so a missing hook has to be tested first and counts
// as no stop.
bool stopped(const VolumeOverwrite::Hooks &hooks) { return hooks.stopRequested && hooks.stopRequested(); }
} // namespace

int64_t VolumeOverwrite::RegionBytes(const platform::File &handle, int64_t givenBytes)
{
    if (givenBytes < int64_t(kSector) || !handle.isOpen() || !handle.isVolume())
        return givenBytes;
    // A negative size means the handle reports none, and the given figure stands in. Zero is taken
    // as it is and ends in TooSmall.
    const int64_t volumeBytes = handle.size();
    return volumeBytes >= 0 ? volumeBytes : givenBytes;
}

uint64_t VolumeOverwrite::ChunkCount(int64_t bytes)
{
    if (bytes < int64_t(kSector))
        return 0;
    const uint64_t sectors = uint64_t(bytes) / kSector;
    // Rounds up so that a partial last chunk counts: 16385 sectors give (16385 + 16383) / 16384 =
    // 2.
    return (sectors + kChunkSectors - 1) / kChunkSectors;
}

uint64_t VolumeOverwrite::ChunkLength(int64_t bytes, uint64_t k)
{
    // Whole sectors only: a volume's tail below one sector cannot be addressed.
    const uint64_t usable = uint64_t(bytes) / kSector * kSector;
    const uint64_t offset = k * kChunkBytes;
    // For 8 MiB + 1000 bytes, usable is 8 MiB + 512, so chunk 1 is 512 bytes long and chunk 2 is
    // 0. Testing the offset first keeps the unsigned subtraction from wrapping.
    return offset >= usable ? 0 : qMin(kChunkBytes, usable - offset);
}

bool VolumeOverwrite::ChecksChunk(uint64_t k, uint64_t count, int verificationMode, int verifyInterval)
{
    if (verificationMode == 0)
        return false;
    // An interval below 1 becomes 1, which also keeps the modulo from dividing by zero. With
    // interval 4 and 10 chunks, k = 3, 7 and 9 are checked.
    const uint64_t interval = verifyInterval < 1 ? 1 : uint64_t(verifyInterval);
    return (k + 1) % interval == 0 || k + 1 == count;
}

platform::File VolumeOverwrite::OpenVolumeHandle(uint8_t driveCode)
{
    platform::File f;
    // Codes 26 to 0x7F name neither a letter nor a disk; the file stays closed and Run answers
    // InvalidHandle.
    if (driveCode < 26 || driveCode >= 0x80)
        f.open(VolumeDevicePath(driveCode), platform::File::ReadWrite, platform::File::OpenExisting);
    return f;
}

QString VolumeOverwrite::VolumeDevicePath(uint8_t driveCode) { return platform::volumes::devicePathForCode(driveCode); }

bool VolumeOverwrite::IsNetworkDrive(const QList<DriveRecord> &drives, const QString &volumePath)
{
    for (const DriveRecord &d : drives)
        if (d.m_root == volumePath && d.m_driveType == platform::kDriveRemote)
            return true;
    return false;
}

const char *VolumeOverwrite::OutcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Completed: return "completed";
    case Outcome::Stopped: return "stopped";
    case Outcome::InvalidHandle: return "the volume could not be opened";
    case Outcome::TooSmall: return "the volume is smaller than one sector";
    case Outcome::LockFailed: return "the volume could not be locked (in use)";
    case Outcome::NoBuffer: return "no memory for the chunk buffer";
    case Outcome::WriteFailed: return "sectors could not be written";
    }
    return "";
}

VolumeOverwrite::Result VolumeOverwrite::Run(platform::File &handle, DiskIO &io, const WipeBuffers &buffers,
                                             const Job &job, const Hooks &hooks, int64_t &byteCounter)
{
    Result r;
    // Every sector of the volume, whatever size the item was given.
    const int64_t bytesToErase = RegionBytes(handle, job.bytesToErase);
    // Set before the first return, so even a failed run reports how many sectors it was meant to
    // cover.
    r.totalSectors = bytesToErase > 0 ? bytesToErase / int64_t(kSector) : 0;
    if (!handle.isOpen()) {
        r.outcome = Outcome::InvalidHandle;
        return r;
    }
    auto finish = [&](Outcome o) {
        handle.close();   // also ends the lock
        r.outcome = o;
        return r;
    };

    // Writing to a volume that something else holds open would race with it: the lock must hold.
    if (job.lockVolume && !handle.lockVolume()) {
        qCDebug(lcEngine).noquote() << "Volume lock failed:" << job.volumePath << "Error:" << handle.error();
        return finish(Outcome::LockFailed);
    }
    if (bytesToErase < int64_t(kSector))
        return finish(Outcome::TooSmall);
    auto chunk = allocChunkBuffer();
    if (!chunk)
        return finish(Outcome::NoBuffer);
    if (stopped(hooks))
        return finish(Outcome::Stopped);

    // One wrapper serves all chunks. The chunk buffer is not the work buffer of WipeBuffers, so
    // WipingAlgo does not use or update the known content and fills the buffer for each pass.
    WipingWrapper wrapper(io, buffers);
    if (hooks.stopRequested)
        wrapper.setStopCheck(hooks.stopRequested);
    // The fill size is 512 * 16384 bytes, exactly kChunkBytes. RunPasses refuses a region longer
    // than that, so the two must change together.
    const WipeGeometry geometry{int32_t(kSector), int32_t(kChunkSectors), engine::kXorValue};
    uint8_t *buffer = chunk.get();
    // Once writing began: the last pass of each chunk reaches the medium here, and a volume
    // whose writes cannot be flushed is not done.
    auto done = [&](Outcome o) {
        // The flush has to come before finish closes the handle. A failed flush only downgrades
        // Completed; Stopped keeps its meaning.
        if (!io.FlushHandle(&handle)) {
            qCDebug(lcEngine).noquote() << "Volume flush failed:" << job.volumePath << "Error:" << handle.error();
            if (o == Outcome::Completed)
                o = Outcome::WriteFailed;
        }
        return finish(o);
    };

    auto writeRegion = [&](uint64_t sector, uint64_t length, bool check) {
        if (!wrapper.Wipe(sector, buffer, length, &handle, geometry, job.methodIndex, job.driveCode)) {
            // Keeps the first failing pass of the whole run. lastFailedPass is 0 when a stop ended
            // the scheme before a pass failed, and then nothing is recorded.
            if (r.failedPass == 0 && wrapper.lastFailedPass() > 0) {
                r.failedPass = wrapper.lastFailedPass();
                r.passCount = wrapper.lastPassCount();
            }
            return false;
        }
        // After a successful Wipe the buffer still holds the last pass, which is what the medium
        // is compared with.
        return !check || VerifyChunk(io, buffers, job.driveCode, sector, buffer, length, &handle);
    };

    const uint64_t count = ChunkCount(bytesToErase);
    int failedChunksInRow = 0;
    int failedSectorsInRow = 0;
    for (uint64_t k = 0; k < count; ++k) {
        const int32_t startClock = platform::host::clockMs();
        const uint64_t length = ChunkLength(bytesToErase, k);
        const uint64_t start = k * kChunkSectors;
        const bool check = ChecksChunk(k, count, job.verificationMode, job.verifyInterval);

        uint64_t good = 0;
        if (writeRegion(start, length, check)) {
            good = length;
        } else {
            // Wipe also returns false on a stop request, so this must be ruled out before the
            // chunk is treated as unwritable.
            if (stopped(hooks))
                return done(Outcome::Stopped);
            // Isolate the sectors that refuse the passes; everything else is still overwritten.
            bool chunkFailed = false;
            for (uint64_t s = 0; s < length / kSector; ++s) {
                // Each retried sector gets all passes again and is checked whenever verification
                // is on, even in a chunk the interval skips.
                if (writeRegion(start + s, kSector, job.verificationMode != 0)) {
                    good += kSector;
                    failedSectorsInRow = 0;
                    continue;
                }
                if (stopped(hooks))
                    return done(Outcome::Stopped);
                chunkFailed = true;
                ++r.failedSectors;
                // The run carries over from one failing chunk to the next: 30 bad sectors ending
                // one and 20 opening the next reach the limit of 50.
                if (++failedSectorsInRow >= kFailedSectorLimit) {
                    // This exit skips the totals below, so the sectors already rewritten in this
                    // chunk are added here.
                    byteCounter += int64_t(good);
                    r.writtenBytes += int64_t(good);
                    return done(Outcome::WriteFailed);
                }
            }
            // A chunk whose sectors all succeed on the retry ends the run of failed chunks.
            failedChunksInRow = chunkFailed ? failedChunksInRow + 1 : 0;
        }
        if (good == length)
            failedChunksInRow = 0;
        byteCounter += int64_t(good);
        r.writtenBytes += int64_t(good);
        // Reports the full chunk length even if sectors failed; only the byte counters leave them
        // out. It runs before the limit check, so the chunk that reaches the limit is reported
        // too.
        if (hooks.chunkDone)
            hooks.chunkDone(start, length, startClock);
        if (failedChunksInRow >= kFailedChunkLimit)
            return done(Outcome::WriteFailed);
        if (stopped(hooks))
            return done(Outcome::Stopped);
    }
    // A single failed sector is enough to deny Completed, although the loop reached the end.
    return done(r.failedSectors ? Outcome::WriteFailed : Outcome::Completed);
}
