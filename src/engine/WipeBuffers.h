#pragma once
#include <cstdint>
#include <memory>

// The two large areas of an erasure process, allocated once: the work buffer every pass is
// filled into (256 MiB and one byte) and the verification area that read-backs land in
// (256 MiB). allocate() reports a failed allocation; nothing is handed out then.
class WipeBuffers {
public:
    static constexpr uint64_t kWorkBufferSize = (uint64_t(1) << 28) + 1;
    static constexpr uint64_t kVerifyAreaSize = uint64_t(1) << 28;

    WipeBuffers() = default;
    WipeBuffers(const WipeBuffers &) = delete;
    WipeBuffers &operator=(const WipeBuffers &) = delete;

    // Allocates both areas (zero-filled) unless they already exist; false when either fails.
    bool allocate(uint64_t workSize = kWorkBufferSize, uint64_t verifySize = kVerifyAreaSize);
    void release();
    bool isAllocated() const { return m_work && m_verify; }

    uint8_t *workBuffer() const { return m_work.get(); }
    uint64_t workSize() const { return m_workSize; }
    uint8_t *verifyArea() const { return m_verify.get(); }
    uint64_t verifySize() const { return m_verifySize; }

private:
    struct Free { void operator()(uint8_t *p) const; };
    std::unique_ptr<uint8_t, Free> m_work, m_verify;
    uint64_t m_workSize = 0, m_verifySize = 0;
};
