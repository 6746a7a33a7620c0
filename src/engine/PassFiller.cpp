#include "engine/PassFiller.h"

#include <algorithm>
#include <system_error>

PassFiller::PassFiller(uint64_t length, FillPiece fill) : m_length(length), m_fill(std::move(fill))
{
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error &) {
        m_done = true;   // no thread: nothing is filled here
    }
}

PassFiller::~PassFiller()
{
    if (m_thread.joinable())
        m_thread.join();
}

void PassFiller::run()
{
    for (uint64_t offset = 0; offset < m_length;) {
        const uint64_t n = std::min(kPiece, m_length - offset);
        if (!m_fill(offset, n))
            break;
        offset += n;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_filled = offset;
        }
        m_ready.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_ready.notify_all();
}

bool PassFiller::waitFor(uint64_t bytes)
{
    const uint64_t wanted = std::min(bytes, m_length);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait(lock, [&] { return m_filled >= wanted || m_done; });
    return m_filled >= wanted;
}
