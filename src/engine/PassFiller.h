#pragma once
#include "platform/File.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Fills one pass into the work buffer on threads of its own, piece by piece, while the pass is
// written: the writer waits only for the piece it hands on next, so the medium never waits for
// the whole fill (a keystream, or the first touch of the buffer's pages) before it gets data.
class PassFiller final : public platform::File::Producer {
public:
    // Fills [offset, offset + n) of the pass; false when that piece cannot be filled (it must
    // then not be written). Called from several threads at once, for different pieces.
    using FillPiece = std::function<bool(uint64_t offset, uint64_t n)>;

    static constexpr uint64_t kPiece = uint64_t(8) << 20;
    static constexpr int kThreads = 2;

    // Starts filling `length` bytes; started() is false when no thread could be had (the caller
    // then fills the pass itself).
    PassFiller(uint64_t length, FillPiece fill);
    ~PassFiller() override;
    PassFiller(const PassFiller &) = delete;
    PassFiller &operator=(const PassFiller &) = delete;

    bool started() const { return !m_threads.empty(); }
    // Returns once the first `bytes` are filled, or once no thread fills any more (a piece
    // failed): from then on nothing writes below `bytes`.
    bool waitFor(uint64_t bytes) override;
    // Waits for the whole pass; true when every piece was filled.
    bool finish() { return waitFor(m_length); }

private:
    void run();

    const uint64_t m_length;
    const FillPiece m_fill;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    uint64_t m_nextPiece = 0;          // the next piece a thread takes
    std::vector<bool> m_done;          // per piece
    uint64_t m_filled = 0;             // bytes from the start whose pieces are all done
    bool m_failed = false;
    int m_running = 0;
    std::vector<std::thread> m_threads;
};
