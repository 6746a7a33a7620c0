#pragma once
#include <cstdint>

// The pass schemes 0..21 as data: each step is one pass, optionally read back and compared.
namespace engine {

enum class PassKind : uint8_t { Byte, Random, Triple };

struct PassStep {
    PassKind kind;
    uint8_t pattern[3];   // Byte: pattern[0]; Triple: the three bytes in order
    bool readBack;        // read the region back from the medium and compare after the pass
    uint8_t group;        // 0: a failed write ends the scheme; n > 0: it only ends group n
};

struct PassScheme {
    const PassStep *steps;
    int count;
};

constexpr int kMaxScheme = 21;

// nullptr for a scheme number above 21 (compared unsigned, so negatives too).
const PassScheme *passScheme(int scheme);

} // namespace engine
