/*
 * Splits a pass into pieces that worker threads claim in ascending order and fill outside the
 * lock. The mutex guards the progress they share. A waiting caller wakes when the unbroken filled
 * prefix grows or a worker exits.
 */
#include "engine/PassFiller.h"

#include <algorithm>
#include <system_error>

PassFiller::PassFiller(uint64_t length, FillPiece fill)
    : m_length(length), m_fill(std::move(fill)), m_done(size_t((length + kPiece - 1) / kPiece), false)
{
    const int threads = int(std::min<uint64_t>(kThreads, m_done.size()));
    // Held until the loop ends, so no new thread can lower m_running before it has been counted.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < threads; ++i) {
        try {
            m_threads.emplace_back([this] { run(); });
            ++m_running;
        } catch (const std::system_error &) {
            break;   // the threads started so far do all the pieces
        }
    }
}

PassFiller::~PassFiller()
{
    // The fill callback may run until these joins return, so the buffer it writes must outlive
    // this object.
    for (std::thread &t : m_threads)
        t.join();
}

void PassFiller::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_failed && m_nextPiece < m_done.size()) {
        const uint64_t piece = m_nextPiece++;
        lock.unlock();
        const uint64_t offset = piece * kPiece;
        const bool ok = m_fill(offset, std::min(kPiece, m_length - offset));
        lock.lock();
        if (!ok) {
            m_failed = true;
            break;
        }
        m_done[size_t(piece)] = true;
        const uint64_t before = m_filled;
        // Pieces can finish out of order: if piece 1 is done first, m_filled stays 0, then jumps
        // to 16 MiB once piece 0 is done.
        for (size_t i = size_t(m_filled / kPiece); i < m_done.size() && m_done[i]; ++i)
            m_filled = std::min(m_length, (uint64_t(i) + 1) * kPiece);
        if (m_filled != before)
            m_ready.notify_all();
    }
    --m_running;
    m_ready.notify_all();
}

bool PassFiller::waitFor(uint64_t bytes)
{
    const uint64_t wanted = std::min(bytes, m_length);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait(lock, [&] { return m_filled >= wanted || m_running == 0; });
    return m_filled >= wanted;
}
