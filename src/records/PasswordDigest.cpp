/*
 * Turns a password into a self-describing salted digest and checks a password against one. The
 * digest carries its own iteration count and salt, so the check repeats the derivation with the
 * stored values and compares the results.
 */
#include "records/PasswordDigest.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace records {

namespace {

// Used for new digests; stored ones are checked with the count they carry, so changing it leaves
// them valid.
constexpr int kPbkdf2Iterations = 100000;

QByteArray pbkdf2(const QString &password, const QByteArray &salt, int iterations, qsizetype bytes)
{
    QByteArray hash(bytes, '\0');
    const QByteArray pw = password.toUtf8();
    PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                      int(salt.size()), iterations, EVP_sha256(), int(hash.size()),
                      reinterpret_cast<unsigned char *>(hash.data()));
    return hash;
}

} // namespace

QString passwordDigest(const QString &password)
{
    if (password.isEmpty())
        return {};
    // A fresh salt gives the same password a different digest each time, so digests cannot be
    // compared with each other as texts.
    QByteArray salt(16, '\0');
    RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size()));
    const QByteArray hash = pbkdf2(password, salt, kPbkdf2Iterations, 32);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kPbkdf2Iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verifyPasswordDigest(const QString &password, const QString &digest)
{
    if (digest.isEmpty())
        return password.isEmpty();
    // Base64 has no '$', so a well-formed digest splits into exactly four parts.
    const QStringList parts = digest.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    const int iterations = parts[1].toInt();
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray want = QByteArray::fromBase64(parts[3].toLatin1());
    // An empty hash must be refused: comparing zero bytes would match every password.
    if (iterations <= 0 || want.isEmpty())
        return false;
    const QByteArray got = pbkdf2(password, salt, iterations, want.size());
    // Compares in constant time; both sides have equal length because got was derived with want's
    // size.
    return CRYPTO_memcmp(got.constData(), want.constData(), size_t(got.size())) == 0;
}

} // namespace records
