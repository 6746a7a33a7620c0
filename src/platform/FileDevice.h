#pragma once
#include "File.h"

#include <QByteArray>
#include <QIODevice>

// A file of the layer as a QIODevice for the toolkit's writers (PDF, XML): writes are
// gathered in a buffer and go to the file in large pieces. The first failed write is kept
// (error()); every write after it fails at once, so a writer that does not check each write
// still ends with the failure known.
namespace platform {

class FileDevice : public QIODevice {
public:
    FileDevice() = default;
    ~FileDevice() override;

    // Creates a new file (never replaces one: kErrorFileExists) and opens it for writing.
    bool create(const QString &path);
    // Writes out what is buffered and the file's data to the medium; false on failure.
    bool finish();
    void close() override;
    bool isSequential() const override { return true; }

    WinError error() const { return m_error; }
    QString path() const { return m_file.path(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool flushBuffer();
    File m_file;
    QByteArray m_buffer;
    uint64_t m_written = 0;
    WinError m_error = kErrorSuccess;
};

} // namespace platform
