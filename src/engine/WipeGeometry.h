#pragma once
#include <cstdint>

// Buffer layout handed to the pass engine: every fill covers bytesPerSector x sectorsPerBuffer
// bytes (or the write length when that is shorter); the low byte of m_xorValue feeds the
// random stream's nonce.
struct WipeGeometry {
    int32_t m_bytesPerSector = 512;
    int32_t m_sectorsPerBuffer = 0x80000;
    int32_t m_xorValue = 0x4000;

    // 32-bit product, as the writers compute it.
    uint32_t fillSize() const { return uint32_t(m_bytesPerSector) * uint32_t(m_sectorsPerBuffer); }
};

namespace engine {
constexpr uint32_t kSectorSize = 512;
constexpr int32_t kFileChunkSectors = 0x80000;     // 256 MiB file chunks
constexpr int32_t kVolumeChunkSectors = 0x4000;    // 8 MiB raw volume chunks
constexpr int32_t kXorValue = 0x4000;
constexpr uint64_t kFileChunkBytes = uint64_t(kSectorSize) * kFileChunkSectors;
} // namespace engine
