/*
 * Writes the installer to disk and later proves that the file there is the one that was signed.
 * InstallerWriter hashes the pieces as it writes them; VerifiedInstaller reads the file back,
 * compares it with that digest and size, and checks the signature. On success the file stays open,
 * which is what isVerified() reports and stillIntact() builds on.
 */
#include "update/InstallerFile.h"
#include "update/InstallerSignature.h"

#include <openssl/evp.h>

namespace update {

// Defined here to keep OpenSSL out of the header; the destructor of Sha256 therefore has to stay
// in this file too, where the type is complete.
struct Sha256::Context {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : m_ctx(std::make_unique<Context>()) { reset(); }
Sha256::~Sha256() = default;
void Sha256::reset() { EVP_DigestInit_ex(m_ctx->ctx, EVP_sha256(), nullptr); }
void Sha256::add(const char *data, qsizetype length) { EVP_DigestUpdate(m_ctx->ctx, data, size_t(length)); }

QByteArray Sha256::hex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_ctx->ctx, digest, &length);
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

bool InstallerWriter::open(const QString &winPath, qint64 maximum)
{
    m_hash.reset();
    m_digest.clear();
    m_size = 0;
    m_maximum = maximum;
    m_error.clear();
    if (!m_file.open(winPath, platform::File::Write, platform::File::CreateAlways)) {
        m_error = QStringLiteral("the installer file cannot be created");
        return false;
    }
    return true;
}

bool InstallerWriter::write(const QByteArray &data)
{
    if (!m_file.isOpen())
        return false;
    // m_size never exceeds m_maximum, so the subtraction cannot go negative. With a maximum of
    // 1500 and 1000 written, 500 more bytes fit and 501 do not.
    if (data.size() > m_maximum - m_size) {
        m_error = QStringLiteral("the installer is larger than the accepted maximum");
        return false;
    }
    if (!m_file.writeAt(uint64_t(m_size), data.constData(), uint64_t(data.size()))) {
        m_error = QStringLiteral("the installer file cannot be written");
        return false;
    }
    // m_size is also the next write offset. It and the hash advance only after a successful write,
    // so both describe the same bytes.
    m_hash.add(data.constData(), data.size());
    m_size += data.size();
    return true;
}

bool InstallerWriter::close()
{
    if (!m_file.isOpen())
        return false;
    const bool flushed = m_file.flush();
    m_file.close();
    m_digest = m_hash.hex();
    if (!flushed && m_error.isEmpty())
        m_error = QStringLiteral("the installer file cannot be written");
    return flushed;
}

bool VerifiedInstaller::verify(const QString &winPath, const QString &version, const QByteArray &streamedSha256Hex,
                               qint64 size, const QByteArray &signature, const QByteArray &publisherKey, QString *why)
{
    m_file.close();
    m_path = winPath;
    if (!m_file.open(winPath, platform::File::Read, platform::File::OpenExisting)) {
        *why = QStringLiteral("the installer file cannot be opened");
        return false;
    }
    qint64 read = 0;
    const QByteArray digest = digestOfOpenFile(&read);
    QString reason;
    // An empty digest means that the file could not be read. The signature is then checked over
    // the values just read from disk.
    if (digest.isEmpty() || read != size || digest != streamedSha256Hex)
        reason = QStringLiteral("the installer file changed after it was downloaded");
    else
        verifySignature(publisherKey, signedText(version, digest, size), signature, &reason);
    // The reason alone decides, not the result of verifySignature(), so every refusal there must
    // set a text.
    if (!reason.isEmpty()) {
        *why = reason;
        m_file.close();
        return false;
    }
    m_sha256Hex = digest;
    m_size = size;
    return true;
}

bool VerifiedInstaller::stillIntact(QString *why) const
{
    qint64 size = 0;
    if (!m_file.isOpen() || !m_file.isAt(m_path)) {
        *why = QStringLiteral("the installer file was replaced after it was checked");
        return false;
    }
    // A failed read gives an empty digest, which does not match the stored one.
    if (digestOfOpenFile(&size) != m_sha256Hex || size != m_size) {
        *why = QStringLiteral("the installer file changed after it was checked");
        return false;
    }
    return true;
}

QByteArray VerifiedInstaller::digestOfOpenFile(qint64 *size) const
{
    Sha256 hash;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    const int64_t length = m_file.size();
    if (length < 0)
        return {};
    // Reads pieces of up to 1 MiB: a file of 2,500,000 bytes takes two full steps and one of
    // 402,848. *size is set only when all of them succeed.
    for (int64_t at = 0; at < length;) {
        const uint64_t step = uint64_t(std::min<int64_t>(buffer.size(), length - at));
        if (!m_file.readAt(uint64_t(at), buffer.data(), step))
            return {};
        hash.add(buffer.constData(), qsizetype(step));
        at += int64_t(step);
    }
    *size = length;
    return hash.hex();
}

} // namespace update
