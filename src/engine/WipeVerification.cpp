/*
 * Decides how often written chunks are read back, and compares a region on the medium with the
 * buffer it was written from.
 */
#include "engine/WipeVerification.h"

#include "engine/DiskIO.h"
#include "engine/WipeBuffers.h"

#include <cstring>

int32_t VerifyInterval(int64_t totalBytes, int32_t verificationMode)
{
    constexpr int64_t kGiB = int64_t(1) << 30;
    const int64_t g = int64_t(float(totalBytes / kGiB));
    int64_t base = 1;
    if (totalBytes >= (int64_t(1) << 40))
        base = g / 100 * 2;
    else if (totalBytes >= 401 * kGiB && g > 399)
        base = g / 100 + 1;
    const int64_t interval = verificationMode == 1 ? 4 * base : base;
    return int32_t(interval < 1 ? 1 : interval);
}

bool VerifyChunk(DiskIO &io, const WipeBuffers &buffers, uint8_t driveCode, uint64_t startSector,
                 const uint8_t *buffer, uint64_t length, platform::File *handle)
{
    uint8_t *area = buffers.verifyArea();
    if (!area || !buffer || length > buffers.verifySize())
        return false;
    // RunPasses may leave the last pass unflushed, so it is flushed before its cached sectors are
    // dropped.
    if (handle && (!io.FlushHandle(handle) || !io.DropCachedSectors(handle, startSector, length)))
        return false;
    if (!io.ReadPhysicalDisk(driveCode, startSector, area, length, handle, false))
        return false;
    return std::memcmp(area, buffer, size_t(length)) == 0;
}
