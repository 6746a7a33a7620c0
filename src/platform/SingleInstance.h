#pragma once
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
    bool held() const { return m_fd >= 0; }

private:
    QString m_key;
    int m_fd = -1;
};

} // namespace platform
