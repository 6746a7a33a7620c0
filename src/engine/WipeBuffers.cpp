#include "engine/WipeBuffers.h"

#include "platform/LargeMemory.h"

// Each area comes page-aligned (direct I/O needs aligned memory) and zero from the system:
// nothing is written when it is allocated, and a page takes memory only once a pass or a
// read-back touches it (a run of small files touches a few pages of each area).

void WipeBuffers::Area::reset()
{
    platform::memory::release(data, size);
    data = nullptr;
    size = 0;
}

bool WipeBuffers::Area::allocate(uint64_t n)
{
    reset();
    data = platform::memory::allocateZeroed(n);
    size = data ? n : 0;
    return data != nullptr;
}

bool WipeBuffers::allocate(uint64_t workSize, uint64_t verifySize)
{
    if (isAllocated() && m_work.size >= workSize && m_verify.size >= verifySize)
        return true;
    release();
    if (!m_work.allocate(workSize) || !m_verify.allocate(verifySize)) {
        release();
        return false;
    }
    m_workContent = {0, m_work.size};
    return true;
}

void WipeBuffers::release()
{
    m_work.reset();
    m_verify.reset();
    m_workContent = {};
}
