#pragma once
#include <QString>

namespace platform {

// An flock on a lock file, held for the object's lifetime (or until release()). The file is
// made when missing (mode 0600) and never opened through a link: a link in its place leaves
// the lock not held. Programs started meanwhile do not inherit it. The lock ends with the
// process however the process ends.
class LockFile {
public:
    enum Mode { Shared, Exclusive };
    enum Wait { Block, DontWait };   // DontWait: not held when another process has it

    LockFile() = default;            // holds nothing
    explicit LockFile(const QString &path, Mode mode = Exclusive, Wait wait = Block);
    ~LockFile();
    LockFile(LockFile &&other) noexcept;
    LockFile &operator=(LockFile &&other) noexcept;
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    bool held() const { return m_fd >= 0; }
    // Turns the lock held into the other mode. The system gives the old lock up before it takes
    // the new one: when the new one is not had, the old mode is taken again without waiting
    // (held() tells whether that worked). false when not converted.
    bool convert(Mode mode, Wait wait = Block);
    void release();

private:
    int m_fd = -1;
    Mode m_mode = Exclusive;
};

} // namespace platform
