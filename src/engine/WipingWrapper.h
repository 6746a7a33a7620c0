#pragma once
#include "engine/WipeGeometry.h"

#include <cstdint>
#include <functional>

class DiskIO;
class WipeBuffers;
namespace platform { class File; }

// One per item of a writer: runs the passes of the item's method over each chunk it is given.
// The last pass of a chunk is left unflushed unless read back: flush the handle before the item ends.
class WipingWrapper {
public:
    WipingWrapper(DiskIO &io, const WipeBuffers &buffers);
    virtual ~WipingWrapper() = default;

    // Polled between passes; a stop ends the chunk's scheme with false.
    void setStopCheck(std::function<bool()> stopRequested) { m_stop = std::move(stopRequested); }
    // Told after each pass of a chunk is written (passes done, passes of the method).
    void setPassDone(std::function<void(int done, int count)> passDone) { m_passDone = std::move(passDone); }

    // False, with nothing written, for a method index outside the table.
    bool Wipe(uint64_t startSector, uint8_t *buffer, uint64_t length, platform::File *handle,
              const WipeGeometry &geometry, int methodIndex, uint8_t driveCode);
    // The pass of the last Wipe that failed, counted from 1 (0 when none did), and the passes
    // of its method: for the writer's log line.
    int lastFailedPass() const { return m_lastFailedPass; }
    int lastPassCount() const { return m_lastPassCount; }

private:
    DiskIO &m_io;
    const WipeBuffers &m_buffers;
    std::function<bool()> m_stop;
    std::function<void(int, int)> m_passDone;
    int m_lastFailedPass = 0;
    int m_lastPassCount = 0;
};
