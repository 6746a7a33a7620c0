/*
 * Turns a method index into a pass scheme and runs it with a WipingAlgo made for each call,
 * keeping the failed pass and pass count after that object is gone.
 */
#include "engine/WipingWrapper.h"

#include "app/ErasureMethods.h"
#include "engine/WipeBuffers.h"
#include "engine/WipingAlgo.h"

WipingWrapper::WipingWrapper(DiskIO &io, const WipeBuffers &buffers) : m_io(io), m_buffers(buffers) {}

bool WipingWrapper::Wipe(uint64_t startSector, uint8_t *buffer, uint64_t length, platform::File *handle,
                         const WipeGeometry &geometry, int methodIndex, uint8_t driveCode)
{
    // Cleared first, so a refused method does not show the previous chunk's figures.
    m_lastFailedPass = m_lastPassCount = 0;
    const int scheme = SchemeForMethod(methodIndex);
    if (scheme < 0)
        return false;
    WipingAlgo algo(m_io, m_buffers.verifyArea(), m_buffers.verifySize(), m_stop ? &m_stop : nullptr,
                    &m_buffers.workContent(), m_buffers.workBuffer());
    algo.setPassDone(m_passDone);
    const bool ok = algo.RunPasses(startSector, buffer, length, handle, geometry, scheme, 0, driveCode);
    m_lastFailedPass = algo.failedPass();
    m_lastPassCount = algo.passCount();
    return ok;
}
