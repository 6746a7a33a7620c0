#include "engine/WipeBuffers.h"

#include <cstdlib>
#include <cstring>

namespace {
// Page-aligned, so that reads and writes can bypass the cache (direct I/O needs aligned memory).
constexpr size_t kAlign = 4096;

uint8_t *allocZeroed(uint64_t size)
{
    if (size == 0)
        return nullptr;
    void *p = std::aligned_alloc(kAlign, size_t((size + kAlign - 1) / kAlign * kAlign));
    if (p)
        std::memset(p, 0, size_t(size));
    return static_cast<uint8_t *>(p);
}
} // namespace

void WipeBuffers::Free::operator()(uint8_t *p) const { std::free(p); }

bool WipeBuffers::allocate(uint64_t workSize, uint64_t verifySize)
{
    if (isAllocated() && m_workSize >= workSize && m_verifySize >= verifySize)
        return true;
    release();
    m_work.reset(allocZeroed(workSize));
    m_verify.reset(allocZeroed(verifySize));
    if (!isAllocated()) {
        release();
        return false;
    }
    m_workSize = workSize;
    m_verifySize = verifySize;
    return true;
}

void WipeBuffers::release()
{
    m_work.reset();
    m_verify.reset();
    m_workSize = m_verifySize = 0;
}
