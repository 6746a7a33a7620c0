#pragma once
#include "LockFile.h"

#include <QString>

// One-instance guard: an exclusive lock named after a key, released by the kernel when
// the holding process ends, however it ends.
namespace platform {

class SingleInstance {
public:
    explicit SingleInstance(const QString &key);
    ~SingleInstance();
    bool tryAcquire();           // false when another live process holds it
    void release();
    bool held() const { return m_lock.held(); }

private:
    QString m_key;
    LockFile m_lock;
};

} // namespace platform
