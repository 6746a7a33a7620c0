#include "engine/WipingAlgo.h"

#include "engine/DiskIO.h"
#include "engine/PassFiller.h"
#include "engine/PassSchemes.h"
#include "engine/PatternFill.h"
#include "platform/File.h"

#include <cstring>
#include <optional>

using engine::PassKind;
using engine::PassStep;

WipingAlgo::WipingAlgo(DiskIO &io, uint8_t *verifyArea, uint64_t verifySize, const std::function<bool()> *stopRequested,
                       WipeBuffers::Content *content, const uint8_t *workBuffer)
    : m_io(io), m_verifyArea(verifyArea), m_verifySize(verifySize), m_stop(stopRequested), m_content(content),
      m_workBuffer(workBuffer)
{
}

bool WipingAlgo::fill(const PassStep &step, uint8_t *buffer, uint64_t length, const WipeGeometry &g, int randomMode)
{
    switch (step.kind) {
    case PassKind::Byte:
        FillBytePattern(buffer, step.pattern[0], g, length);
        return true;
    case PassKind::Triple:
        FillTriplePattern(buffer, step.pattern, g, length);
        return true;
    case PassKind::Random:
        return FillRandomPattern(buffer, randomMode, g, length);
    }
    return false;
}

bool WipingAlgo::fillAndWrite(const PassStep &step, uint64_t startSector, uint8_t *buffer, uint64_t length,
                              platform::File *handle, const WipeGeometry &g, int randomMode, uint8_t driveCode, bool flush)
{
    WipeBuffers::Content *known = m_content && buffer == m_workBuffer ? m_content : nullptr;
    const bool bytePass = step.kind == PassKind::Byte;
    // The buffer holds this byte pass already (a fresh buffer holds zeroes): nothing to fill.
    if (known && bytePass && known->value == step.pattern[0] && known->bytes >= length)
        return writePass(startSector, buffer, length, handle, driveCode, flush);
    if (known)
        *known = {};   // until the fill below is complete
    bool filled = false, written = false;
    // A large byte or random pass is filled while it is written. A triple pass keeps its one
    // fill over the region (its pattern runs on from the region's start).
    std::optional<PassFiller> filler;
    if (step.kind != PassKind::Triple && length >= kFillWhileWritingMin)
        filler.emplace(length, [&](uint64_t offset, uint64_t n) { return fill(step, buffer + offset, n, g, randomMode); });
    if (filler && filler->started()) {
        written = writePass(startSector, buffer, length, handle, driveCode, flush, &*filler);
        filled = filler->finish();
    } else {
        filled = fill(step, buffer, length, g, randomMode);
        written = filled && writePass(startSector, buffer, length, handle, driveCode, flush);
    }
    if (known && filled && bytePass)
        *known = {step.pattern[0], length};
    return filled && written;
}

bool WipingAlgo::writePass(uint64_t startSector, uint8_t *buffer, uint64_t length, platform::File *handle, uint8_t driveCode,
                           bool flush, platform::File::Producer *producer)
{
    if (!m_io.OnReadDisk(startSector, buffer, length, handle, true, driveCode, producer))
        return false;
    // The pass must be on the medium before the next one overwrites it in the cache or before it
    // is read back. Without a handle the transfer opened the drive itself and flushed before
    // closing it.
    return !handle || !flush || m_io.FlushHandle(handle);
}

bool WipingAlgo::readBack(uint64_t startSector, const uint8_t *buffer, uint64_t length, platform::File *handle)
{
    if (!m_verifyArea || m_verifySize < length)
        return false;
    if (handle && !m_io.DropCachedSectors(handle, startSector, length))
        return false;
    if (!m_io.ReadBackSectors(startSector, m_verifyArea, length, handle))
        return false;
    return std::memcmp(m_verifyArea, buffer, size_t(length)) == 0;
}

bool WipingAlgo::RunPasses(uint64_t startSector, uint8_t *buffer, uint64_t length, platform::File *handle,
                           const WipeGeometry &geometry, int scheme, int randomMode, uint8_t driveCode)
{
    m_failedPass = m_passCount = 0;
    const engine::PassScheme *s = engine::passScheme(scheme);
    if (!s || !buffer || length > geometry.fillSize())
        return false;
    m_passCount = s->count;
    for (int i = 0; i < s->count;) {
        if (m_stop && *m_stop && (*m_stop)())
            return false;
        const PassStep &step = s->steps[i];
        // Nothing overwrites or reads the last pass here: the writer flushes once when its item ends.
        const bool flush = step.readBack || i + 1 < s->count;
        if (!fillAndWrite(step, startSector, buffer, length, handle, geometry, randomMode, driveCode, flush)) {
            if (m_failedPass == 0)
                m_failedPass = i + 1;
            if (step.group == 0)
                return false;
            // A failed write inside a repeated group only ends that group: the passes after it
            // still reach the region, but the region did not get every pass of its method.
            while (i < s->count && s->steps[i].group == step.group)
                ++i;
            continue;
        }
        if (step.readBack && !readBack(startSector, buffer, length, handle)) {
            if (m_failedPass == 0)
                m_failedPass = i + 1;
            return false;
        }
        ++i;
        if (m_passDone)
            m_passDone(i, s->count);
    }
    return m_failedPass == 0;
}
