/*
 * Builds the text that a publisher signs for an installer and checks an Ed25519 signature over it.
 * The text ties file name, version, digest and size together, so a signature made for one version
 * does not pass for another.
 */
#include "update/InstallerSignature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace update {

QByteArray signedText(const QString &version, const QByteArray &sha256Hex, qint64 size)
{
    // Must match the signed bytes exactly, final newline included. Version 1.2.3 with 2048 bytes
    // gives the lines kvf.exe, 1.2.3, the digest in lower case, and 2048.
    return "kvf.exe\n" + version.toUtf8() + '\n' + sha256Hex.toLower() + '\n' + QByteArray::number(size) + '\n';
}

bool verifySignature(const QByteArray &publicKeyPem, const QByteArray &message, const QByteArray &signature,
                     QString *why)
{
    auto refuse = [why](const char *reason) {
        if (why)
            *why = QString::fromLatin1(reason);
        return false;
    };
    if (publicKeyPem.trimmed().isEmpty())
        return refuse("no publisher key is configured");
    if (signature.size() != kSignatureSize)
        return refuse("the signature is not 64 bytes long");
    // The BIO reads the key's bytes in place, so publicKeyPem has to outlive it.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.constData(), int(publicKeyPem.size())),
                                                  &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return refuse("the publisher key is not an Ed25519 public key");
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named, because Ed25519 does its own hashing and OpenSSL accepts none here.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return refuse("the signature check could not start");
    const int ok = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                    size_t(signature.size()),
                                    reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()));
    // Compared with 1 because OpenSSL can also return a negative value for an error, which must
    // not count as a match.
    return ok == 1 || refuse("the signature does not match the publisher key");
}

} // namespace update
