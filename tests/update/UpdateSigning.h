/*
 * Supplies the Ed25519 key pair that signs installers in the tests. The public half leaves as PEM
 * text, to be configured as the publisher key, while sign() makes the signatures to go with it; a
 * second object stands for a foreign publisher.
 */
#pragma once
// Test keys and signatures for installers (OpenSSL, made in memory per test run).
#include <QByteArray>

#include <openssl/evp.h>
#include <openssl/pem.h>

class TestSigningKey {
public:
    TestSigningKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~TestSigningKey() { EVP_PKEY_free(m_key); }
    // The object owns m_key, so a copy would free the same key twice.
    TestSigningKey(const TestSigningKey &) = delete;
    TestSigningKey &operator=(const TestSigningKey &) = delete;

    QByteArray publicPem() const
    {
        BIO *bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, m_key);
        char *data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        // Copies the bytes, since data points into memory that BIO_free releases.
        QByteArray pem(data, int(n));
        BIO_free(bio);
        return pem;
    }

    QByteArray sign(const QByteArray &message) const
    {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        QByteArray sig(64, '\0');
        size_t len = size_t(sig.size());
        // Ed25519 takes no separate digest, hence the null type and the one-shot call below.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                       reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()));
        EVP_MD_CTX_free(ctx);
        return sig.left(qsizetype(len));
    }

private:
    EVP_PKEY *m_key;
};
