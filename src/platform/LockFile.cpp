/*
 * Opens the lock file once and runs flock on that descriptor, so an m_fd of 0 or more is the one
 * sign that the lock is held. A failed open or flock leaves it at -1 and reports nothing, so
 * callers have to ask held(). Moving hands the descriptor over and leaves -1 behind, so one object
 * alone unlocks it.
 */
#include "LockFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

bool lock(int fd, LockFile::Mode mode, LockFile::Wait wait)
{
    const int op = (mode == LockFile::Shared ? LOCK_SH : LOCK_EX) | (wait == LockFile::DontWait ? LOCK_NB : 0);
    while (::flock(fd, op) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

} // namespace

LockFile::LockFile(const QString &path, Mode mode, Wait wait) : m_mode(mode)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (!lock(fd, mode, wait)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

LockFile::~LockFile() { release(); }

LockFile::LockFile(LockFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_mode(other.m_mode)
{
}

LockFile &LockFile::operator=(LockFile &&other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_mode = other.m_mode;
    }
    return *this;
}

bool LockFile::convert(Mode mode, Wait wait)
{
    if (m_fd < 0)
        return false;
    if (mode == m_mode)
        return true;
    if (lock(m_fd, mode, wait)) {
        m_mode = mode;
        return true;
    }
    // m_mode still names the old mode here; if another process got in between, the descriptor is
    // closed and held() turns false.
    if (!lock(m_fd, m_mode, DontWait))
        release();
    return false;
}

void LockFile::release()
{
    if (m_fd < 0)
        return;
    // Unlocked first: a child process between fork and exec shares the descriptor.
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace platform
