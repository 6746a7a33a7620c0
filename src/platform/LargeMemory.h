#pragma once
#include <cstdint>

// Large work areas taken straight from the system: zero-filled, committed page by page as they
// are first touched (in large pages where the system offers them), so an area that is only
// partly used costs only what is used, and nothing is written when it is allocated.
namespace platform::memory {

// Page-aligned area of at least `bytes`; nullptr when the address space cannot be had.
uint8_t *allocateZeroed(uint64_t bytes);
// Gives back an area of allocateZeroed with the same size.
void release(uint8_t *area, uint64_t bytes);

} // namespace platform::memory
