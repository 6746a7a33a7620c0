#pragma once
#include "platform/File.h"

#include <QByteArray>
#include <memory>
#include <QString>

// The downloaded installer on disk.
namespace update {

// A SHA-256 computed piece by piece (OpenSSL's, which uses the processor's SHA instructions).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    void reset();
    void add(const char *data, qsizetype length);
    QByteArray hex();   // ends the digest; reset() before the next

private:
    struct Context;
    std::unique_ptr<Context> m_ctx;
};

// Writes a download into a file as it arrives while its SHA-256 is computed, so the file is
// never held in memory. Sizes are 64-bit; a write past the maximum fails.
class InstallerWriter {
public:
    bool open(const QString &winPath, qint64 maximum);   // creates or truncates
    bool write(const QByteArray &data);                  // false on a failed write or past the maximum
    bool close();
    qint64 size() const { return m_size; }
    QByteArray sha256Hex() const { return m_digest; }
    QString error() const { return m_error; }

private:
    platform::File m_file;
    Sha256 m_hash;
    QByteArray m_digest;
    qint64 m_size = 0, m_maximum = 0;
    QString m_error;
};

// An installer whose signature passed, held open from the check on. handOff gives the file to
// the launcher only while the path still names the very file that was checked and that file
// still has the signed digest and size.
class VerifiedInstaller {
public:
    // Opens the written file, reads it through and checks its digest and size against the
    // streamed ones and the signature against the publisher key. *why gets a refusal's reason.
    bool verify(const QString &winPath, const QString &version, const QByteArray &streamedSha256Hex, qint64 size,
                const QByteArray &signature, const QByteArray &publisherKey, QString *why);
    bool isVerified() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    QByteArray sha256Hex() const { return m_sha256Hex; }
    qint64 size() const { return m_size; }
    // The open file is still at the path and unchanged.
    bool stillIntact(QString *why) const;
    void release() { m_file.close(); }

private:
    QByteArray digestOfOpenFile(qint64 *size) const;
    mutable platform::File m_file;
    QString m_path;
    QByteArray m_sha256Hex;
    qint64 m_size = 0;
};

} // namespace update
