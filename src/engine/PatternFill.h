#pragma once
#include "engine/WipeGeometry.h"

#include <cstdint>

// Pass fills. Every fill covers the geometry's fill size, or `length` bytes when that is shorter
// (the bytes beyond a write's length never reach the medium).

// Random pass: an AES-128-CTR keystream under a fresh key from the OS random source, so the
// stream changes from byte to byte and from fill to fill. Modes 0, 1 and 2 all write the
// stream; other modes leave the region zeroed. False when no key could be drawn (the region is
// then zeroed and must not be written as a random pass).
bool FillRandomPattern(uint8_t *buffer, int mode, const WipeGeometry &geometry, uint64_t length = UINT64_MAX);

// Three-byte pattern at offsets 0, 3, 6, ... while the offset is below fill size - 3; the bytes
// behind the last triple keep what they held. A fill size of 3 or less leaves the buffer alone.
void FillTriplePattern(uint8_t *buffer, const uint8_t pattern[3], const WipeGeometry &geometry, uint64_t length = UINT64_MAX);

// Every byte of the region set to one value.
void FillBytePattern(uint8_t *buffer, uint8_t value, const WipeGeometry &geometry, uint64_t length = UINT64_MAX);
