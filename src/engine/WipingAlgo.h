#pragma once
#include "engine/WipeBuffers.h"
#include "engine/WipeGeometry.h"
#include "platform/File.h"

#include <cstdint>
#include <functional>

class DiskIO;
namespace engine { struct PassStep; }

// Runs the passes of one pass scheme over one region. Every pass is filled into the buffer (a
// large one while it is being written), written, and flushed to the medium before the next pass starts; a read-back step reads the
// region from the medium (not the cache) into the verification area and compares it with what
// was written. The last pass is flushed only when it is read back: the writer must flush its
// handle once before it reports the item done (VerifyChunk flushes before it reads).
class WipingAlgo {
public:
    // content, when given, is what the work buffer workBuffer is known to hold (kept up to date
    // by the passes filled into it).
    WipingAlgo(DiskIO &io, uint8_t *verifyArea, uint64_t verifySize, const std::function<bool()> *stopRequested = nullptr,
               WipeBuffers::Content *content = nullptr, const uint8_t *workBuffer = nullptr);
    virtual ~WipingAlgo() = default;

    // True only when every pass of the scheme was written (and read back where it says so).
    // A failed write inside a repeated group ends that group and the passes after it are
    // still written, but the result is false. A scheme above 21 (unsigned), a region longer
    // than the fill size or a missing buffer: false, nothing written. A stop request seen
    // between two passes ends the scheme with false.
    bool RunPasses(uint64_t startSector, uint8_t *buffer, uint64_t length, platform::File *handle,
                   const WipeGeometry &geometry, int scheme, int randomMode, uint8_t driveCode);

    // The first pass of the last RunPasses whose fill, write or read-back failed, counted from
    // 1 (0 when none did), and the number of passes of its scheme.
    int failedPass() const { return m_failedPass; }
    int passCount() const { return m_passCount; }
    // Called after each pass of RunPasses is written (passes done, passes of the scheme).
    void setPassDone(std::function<void(int done, int count)> passDone) { m_passDone = std::move(passDone); }
    // Passes at least this long are filled while they are written.
    static constexpr uint64_t kFillWhileWritingMin = uint64_t(16) << 20;

private:
    bool fillAndWrite(const engine::PassStep &step, uint64_t startSector, uint8_t *buffer, uint64_t length,
                      platform::File *handle, const WipeGeometry &g, int randomMode, uint8_t driveCode, bool flush);
    bool fill(const engine::PassStep &step, uint8_t *buffer, uint64_t length, const WipeGeometry &g, int randomMode);
    bool writePass(uint64_t startSector, uint8_t *buffer, uint64_t length, platform::File *handle, uint8_t driveCode,
                   bool flush, platform::File::Producer *producer = nullptr);
    bool readBack(uint64_t startSector, const uint8_t *buffer, uint64_t length, platform::File *handle);

    DiskIO &m_io;
    uint8_t *m_verifyArea;
    uint64_t m_verifySize;
    const std::function<bool()> *m_stop;
    int m_failedPass = 0;
    int m_passCount = 0;
    std::function<void(int, int)> m_passDone;
    WipeBuffers::Content *m_content;
    const uint8_t *m_workBuffer;
};
