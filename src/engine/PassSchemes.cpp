/*
 * Holds the overwrite schemes as constant step tables and looks them up by number. Small builders
 * make the steps, each table becomes a pointer with its length, and several scheme numbers share
 * one table. The returned pointer refers to static data, so callers neither free nor change it.
 */
#include "engine/PassSchemes.h"

#include <iterator>

namespace engine {
namespace {

// The value fills all three pattern bytes, though a Byte step needs only the first.
constexpr PassStep B(uint8_t v, bool rb = false, uint8_t group = 0) { return {PassKind::Byte, {v, v, v}, rb, group}; }
constexpr PassStep R(bool rb = false, uint8_t group = 0) { return {PassKind::Random, {0, 0, 0}, rb, group}; }
constexpr PassStep T(uint8_t a, uint8_t b, uint8_t c) { return {PassKind::Triple, {a, b, c}, false, 0}; }
constexpr bool RB = true;

const PassStep s0[] = {B(0x00)};
const PassStep s1[] = {R()};
const PassStep s2[] = {B(0x00, RB), B(0xFF, RB), R(RB)};
const PassStep s3[] = {R(), B(0x00)};
// Groups let a scheme outlive a failed write: if the first random pass fails, the second is
// dropped as well, but the zero pass after them still runs.
const PassStep s4[] = {R(false, 1), R(false, 1), B(0x00), R(false, 2), R(false, 2), B(0x00)};
const PassStep s5[] = {B(0x00, RB), B(0xFF, RB), R(RB), R(), B(0x00, RB), B(0xFF, RB), R(RB)};
// The 0 in second place is the read-back flag, so these steps are not compared; the 1 is their
// group.
const PassStep s6[] = {B(0x56, 0, 1), B(0xAA, 0, 1), B(0x56, 0, 1), B(0xAA, 0, 1), B(0x56, 0, 1), B(0xAA, 0, 1), R()};
const PassStep s7[] = {B(0x00), R()};
const PassStep s8[] = {B(0x01), B(0x00), R(), R(), R(), R(), R()};
const PassStep s9[] = {B(0x00, 0, 1), B(0x01, 0, 1), B(0x00, 0, 1), B(0x01, 0, 1), B(0x00, 0, 1), B(0x01, 0, 1), R()};
// The steps add up to 35: 4 random, 2 byte, 3 triple, 16 byte from 0x00 to 0xFF, 6 triple and 4
// random.
const PassStep s10[] = {
    R(false, 1), R(false, 1), R(false, 1), R(false, 1),
    B(0x55), B(0xAA),
    T(0x92, 0x49, 0x24), T(0x49, 0x24, 0x92), T(0x24, 0x92, 0x49),
    B(0x00), B(0x11), B(0x22), B(0x33), B(0x44), B(0x55), B(0x66), B(0x77),
    B(0x88), B(0x99), B(0xAA), B(0xBB), B(0xCC), B(0xDD), B(0xEE), B(0xFF),
    T(0x92, 0x49, 0x24), T(0x49, 0x24, 0x92), T(0x24, 0x92, 0x49),
    T(0x6D, 0xB6, 0xDB), T(0xB6, 0xDB, 0x6D), T(0xDB, 0x6D, 0xB6),
    R(), R(), R(), R(),
};
const PassStep s11[] = {B(0x21), B(0xDE), R(RB)};
const PassStep s12[] = {B(0x00, 0, 1), B(0xFF, 0, 1), B(0x00, 0, 1), B(0xFF, 0, 1), B(0x00, 0, 1), B(0xFF, 0, 1), R()};
const PassStep s13[] = {B(0x00), B(0xFF), R(RB)};
const PassStep s14[] = {R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(),
                        R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R()};
const PassStep s15[] = {B(0x00), B(0x01), B(0x00), B(0x01)};
const PassStep s16[] = {R(RB)};

#define KVF_SCHEME(s) PassScheme{s, int(std::size(s))}
// The position is the scheme number, so entries must not be reordered. Editing s2 changes schemes
// 2, 17, 19 and 21 together.
const PassScheme kSchemes[kMaxScheme + 1] = {
    KVF_SCHEME(s0), KVF_SCHEME(s1), KVF_SCHEME(s2), KVF_SCHEME(s3), KVF_SCHEME(s4),
    KVF_SCHEME(s5), KVF_SCHEME(s6), KVF_SCHEME(s7), KVF_SCHEME(s8), KVF_SCHEME(s9),
    KVF_SCHEME(s10), KVF_SCHEME(s11), KVF_SCHEME(s12), KVF_SCHEME(s13), KVF_SCHEME(s14),
    KVF_SCHEME(s15), KVF_SCHEME(s16),
    KVF_SCHEME(s2),   // 17
    KVF_SCHEME(s11),  // 18
    KVF_SCHEME(s2),   // 19
    KVF_SCHEME(s1),   // 20
    KVF_SCHEME(s2),   // 21
};
#undef KVF_SCHEME

} // namespace

const PassScheme *passScheme(int scheme)
{
    // The cast turns -1 into 4294967295, so one comparison rejects both ends of the range.
    return uint32_t(scheme) <= uint32_t(kMaxScheme) ? &kSchemes[scheme] : nullptr;
}

} // namespace engine
