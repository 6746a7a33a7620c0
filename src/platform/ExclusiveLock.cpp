/*
 * Waits in the constructor for an exclusive flock and releases it by closing the descriptor in the
 * destructor.
 */
#include "ExclusiveLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

ExclusiveLock::ExclusiveLock(const QString &lockFile)
    : m_fd(::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
{
    if (m_fd < 0)
        return;
    // A signal may interrupt the wait, which then starts again; other errors leave held() false.
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
    }
}

ExclusiveLock::~ExclusiveLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace platform
