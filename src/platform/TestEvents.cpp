/*
 * Appends named events, one per line, to the file named by the environment variable
 * KVF_TEST_EVENTS, and does nothing while that is unset or empty.
 */
#include "platform/TestEvents.h"

#include <QMutex>

#include <fcntl.h>
#include <unistd.h>

namespace testevents {

namespace {
const QByteArray &channelPath()
{
    // Read once, at first use; later changes to the variable have no effect.
    static const QByteArray path = qgetenv("KVF_TEST_EVENTS");
    return path;
}
} // namespace

bool enabled() { return !channelPath().isEmpty(); }

void emitEvent(const QString &name, const QString &detail)
{
    if (!enabled())
        return;
    QString line = name;
    if (!detail.isEmpty())
        line += QStringLiteral(": ") + detail;
    // One line per event: a line break inside the detail would split it.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = line.toUtf8() + '\n';
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const int fd = ::open(channelPath().constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // write may take only part of the bytes, so the loop carries on from there, with the mutex
    // keeping other threads' lines out.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
}

} // namespace testevents
