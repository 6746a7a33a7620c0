#pragma once
#include <cstdint>

// The two large areas of an erasure process, allocated once: the work buffer every pass is
// filled into (256 MiB and one byte) and the verification area that read-backs land in
// (256 MiB). allocate() reports a failed allocation; nothing is handed out then. Both read zero
// and take memory only as far as they are used.
class WipeBuffers {
public:
    static constexpr uint64_t kWorkBufferSize = (uint64_t(1) << 28) + 1;
    static constexpr uint64_t kVerifyAreaSize = uint64_t(1) << 28;

    WipeBuffers() = default;
    WipeBuffers(const WipeBuffers &) = delete;
    WipeBuffers &operator=(const WipeBuffers &) = delete;

    ~WipeBuffers() { release(); }

    // Allocates both areas (zero-filled) unless they already exist; false when either fails.
    bool allocate(uint64_t workSize = kWorkBufferSize, uint64_t verifySize = kVerifyAreaSize);
    void release();
    bool isAllocated() const { return m_work.data && m_verify.data; }

    uint8_t *workBuffer() const { return m_work.data; }
    uint64_t workSize() const { return m_work.size; }
    uint8_t *verifyArea() const { return m_verify.data; }
    uint64_t verifySize() const { return m_verify.size; }

    // What the work buffer is known to hold from its start: `bytes` bytes of `value` (all of it
    // zero once allocated). The pass engine keeps it up to date, so that a byte pass finding its
    // pattern there already is written without filling the buffer again.
    struct Content {
        uint8_t value = 0;
        uint64_t bytes = 0;
    };
    Content &workContent() const { return m_workContent; }

private:
    struct Area {
        uint8_t *data = nullptr;
        uint64_t size = 0;
        bool allocate(uint64_t n);
        void reset();
    };
    Area m_work, m_verify;
    mutable Content m_workContent;
};
