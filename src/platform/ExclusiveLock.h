#pragma once
#include <QString>

namespace platform {

// Holds an exclusive lock on a lock file (made when missing, mode 0600, never through a link)
// for its lifetime; other processes that take the same lock wait. Programs started meanwhile
// do not inherit it.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString &lockFile);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock &) = delete;
    ExclusiveLock &operator=(const ExclusiveLock &) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace platform
