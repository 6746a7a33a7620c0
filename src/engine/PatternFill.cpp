#include "engine/PatternFill.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

uint64_t regionSize(const WipeGeometry &g, uint64_t length) { return std::min<uint64_t>(g.fillSize(), length); }

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};

// The keystream is the encryption of zeros, written straight into the buffer from a small
// zero block that stays in cache (no pass over the buffer to clear it first).
constexpr int kBlock = 64 * 1024;
alignas(64) const uint8_t kZeros[kBlock] = {};

bool writeKeystream(uint8_t *out, uint64_t n, int32_t nonceWord)
{
    unsigned char key[16], iv[16] = {};
    if (RAND_bytes(key, sizeof key) != 1 || RAND_bytes(iv, 8) != 1)
        return false;
    const uint32_t w = uint32_t(nonceWord);
    iv[8] = uint8_t(w >> 24); iv[9] = uint8_t(w >> 16); iv[10] = uint8_t(w >> 8); iv[11] = uint8_t(w);
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ctr(), nullptr, key, iv) == 1;
    OPENSSL_cleanse(key, sizeof key);
    for (uint64_t done = 0; ok && done < n;) {
        const int len = int(std::min<uint64_t>(kBlock, n - done));
        int outLen = 0;
        ok = EVP_EncryptUpdate(ctx.get(), out + done, &outLen, kZeros, len) == 1 && outLen == len;
        done += uint64_t(len);
    }
    return ok;
}

} // namespace

bool FillRandomPattern(uint8_t *buffer, int mode, const WipeGeometry &geometry, uint64_t length)
{
    const uint64_t n = regionSize(geometry, length);
    if (mode < 0 || mode > 2) {
        std::memset(buffer, 0, n);
        return true;
    }
    if (writeKeystream(buffer, n, geometry.m_xorValue))
        return true;
    std::memset(buffer, 0, n);
    return false;
}

void FillTriplePattern(uint8_t *buffer, const uint8_t pattern[3], const WipeGeometry &geometry, uint64_t length)
{
    const uint64_t s = geometry.fillSize();
    if (s <= 3)
        return;
    const uint64_t n = std::min(s, length);
    // Whole triples stop below s - 3; within the region cut at n a last triple may be partial.
    const uint64_t end = std::min(((s - 3) + 2) / 3 * 3, (n + 2) / 3 * 3);
    if (end == 0)
        return;
    // Seed one period, then double the filled prefix (memcpy of whole periods).
    uint8_t *const p = buffer;
    const uint64_t limit = std::min(end, n);
    uint64_t filled = std::min<uint64_t>(3, limit);
    std::memcpy(p, pattern, filled);
    while (filled < limit) {
        const uint64_t copy = std::min(filled / 3 * 3, limit - filled);
        std::memcpy(p + filled, p, copy);
        filled += copy;
    }
}

void FillBytePattern(uint8_t *buffer, uint8_t value, const WipeGeometry &geometry, uint64_t length)
{
    std::memset(buffer, value, regionSize(geometry, length));
}
