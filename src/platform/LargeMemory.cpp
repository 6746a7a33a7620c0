#include "LargeMemory.h"

#include <sys/mman.h>

namespace platform::memory {

namespace {
constexpr uint64_t kLargePage = uint64_t(2) << 20;

// Whole large pages, plus one so that the area can start on a large-page boundary.
uint64_t mappedSize(uint64_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage + kLargePage; }
} // namespace

uint8_t *allocateZeroed(uint64_t bytes)
{
    if (bytes == 0 || bytes > (uint64_t(1) << 46))
        return nullptr;
    const uint64_t size = mappedSize(bytes);
    void *p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    const uintptr_t base = reinterpret_cast<uintptr_t>(p);
    const uintptr_t start = (base + kLargePage - 1) / kLargePage * kLargePage;
    // Give back the slack before and after the aligned area; what stays is exactly the area.
    if (start > base)
        ::munmap(p, start - base);
    const uint64_t used = size - kLargePage;
    const uintptr_t end = start + used;
    if (base + size > end)
        ::munmap(reinterpret_cast<void *>(end), base + size - end);
    // First touches fault in 2 MiB at a time instead of 4 KiB: far fewer faults for a pass over
    // the whole area. Only advice: without large pages the area works the same.
    ::madvise(reinterpret_cast<void *>(start), used, MADV_HUGEPAGE);
    return reinterpret_cast<uint8_t *>(start);
}

void release(uint8_t *area, uint64_t bytes)
{
    if (area && bytes)
        ::munmap(area, mappedSize(bytes) - kLargePage);
}

} // namespace platform::memory
