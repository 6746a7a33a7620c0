/*
 * Gathers small writes in memory and passes them to a File in pieces of about 1 MiB. create() must
 * come first; writeData() then fills m_buffer, flushBuffer() moves it to the offset m_written, and
 * finish() writes the rest and flushes the file. close() drops bytes still in the buffer, so
 * finish() has to precede it. The first error stays in m_error and blocks later writes until the
 * next create().
 */
#include "FileDevice.h"

namespace platform {

namespace {
constexpr qsizetype kBufferBytes = qsizetype(1) << 20;
}

FileDevice::~FileDevice() { close(); }

bool FileDevice::create(const QString &path)
{
    close();
    m_error = kErrorSuccess;
    m_written = 0;
    m_buffer.clear();
    if (!m_file.open(path, File::Write, File::CreateNew)) {
        m_error = m_file.error() ? m_file.error() : lastError();
        setErrorString(systemMessage(m_error));
        return false;
    }
    m_buffer.reserve(kBufferBytes);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool FileDevice::flushBuffer()
{
    if (m_error != kErrorSuccess)
        return false;
    if (m_buffer.isEmpty())
        return true;
    if (!m_file.writeAt(m_written, m_buffer.constData(), uint64_t(m_buffer.size()))) {
        m_error = m_file.error() ? m_file.error() : kErrorGenFailure;
        setErrorString(systemMessage(m_error));
        return false;
    }
    m_written += uint64_t(m_buffer.size());
    m_buffer.clear();
    return true;
}

qint64 FileDevice::writeData(const char *data, qint64 size)
{
    if (m_error != kErrorSuccess || !m_file.isOpen())
        return -1;
    m_buffer.append(data, size);
    // The buffer goes out whole once it reaches the limit, so one 3 MiB write leaves as a single
    // piece.
    if (m_buffer.size() >= kBufferBytes && !flushBuffer())
        return -1;
    return size;
}

qint64 FileDevice::readData(char *, qint64) { return -1; }

bool FileDevice::finish()
{
    if (!m_file.isOpen())
        return false;
    if (!flushBuffer())
        return false;
    if (!m_file.flush()) {
        m_error = m_file.error() ? m_file.error() : kErrorGenFailure;
        setErrorString(systemMessage(m_error));
        return false;
    }
    return true;
}

void FileDevice::close()
{
    if (isOpen())
        QIODevice::close();
    m_file.close();
    m_buffer.clear();
    m_buffer.squeeze();
}

} // namespace platform
