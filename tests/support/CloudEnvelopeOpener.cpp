/*
 * Opens one envelope through a chain of checks: key length, JSON shape, Base64, block length,
 * decryption and padding. The first check that fails returns its own reason through refused(), and
 * a document is handed out only when all have passed. Later steps rely on earlier ones, so their
 * order matters.
 */
#include "CloudEnvelopeOpener.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <openssl/evp.h>

namespace cloudpeer {

namespace {

Opened refused(const QString &why)
{
    Opened o;
    o.error = why;
    return o;
}

// Raw AES-128-CBC without the library's padding; the padding is checked below by hand.
bool decryptBlocks(const QByteArray &cipher, const QByteArray &key, QByteArray *plain)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return false;
    const unsigned char zeroIv[16] = {};
    plain->resize(cipher.size());
    int written = 0, last = 0;
    // The chain stops at the first call that fails, leaving the lengths at what was written so
    // far, and the context is freed either way. With padding off, OpenSSL leaves the padding bytes
    // in the output, so the plain text is as long as the cipher text.
    const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr,
                                       reinterpret_cast<const unsigned char *>(key.constData()), zeroIv) == 1
                 && EVP_CIPHER_CTX_set_padding(ctx, 0) == 1
                 && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(plain->data()), &written,
                                      reinterpret_cast<const unsigned char *>(cipher.constData()),
                                      int(cipher.size())) == 1
                 && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(plain->data()) + written, &last) == 1;
    EVP_CIPHER_CTX_free(ctx);
    plain->resize(written + last);
    return ok;
}

}   // namespace

Opened openEnvelope(const QByteArray &body, const QByteArray &key16)
{
    // OpenSSL reads 16 bytes through a bare pointer and cannot see the array's length, so a
    // shorter key would be read past its end.
    if (key16.size() != 16)
        return refused(QStringLiteral("key is not 16 bytes"));
    QJsonParseError parse;
    const QJsonDocument outer = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError || !outer.isObject())
        return refused(QStringLiteral("body is not a JSON object: ") + parse.errorString());
    const QJsonObject object = outer.object();
    if (object.size() != 1 || !object.value(QLatin1String("SendLiveData")).isString())
        return refused(QStringLiteral("body is not {\"SendLiveData\": text}"));
    const QByteArray text = object.value(QLatin1String("SendLiveData")).toString().toLatin1();
    // Checked apart from the decoding, so that wrapped Base64 text is reported with a reason of
    // its own.
    if (text.contains('\n') || text.contains('\r'))
        return refused(QStringLiteral("Base64 text has a line break"));
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return refused(QStringLiteral("not Base64"));
    const QByteArray cipher = *decoded;
    // Refusing empty input here is what lets plain.back() below count on a last byte; whole blocks
    // also mean a padding of up to 16 never reaches before the start.
    if (cipher.isEmpty() || cipher.size() % 16 != 0)
        return refused(QStringLiteral("cipher text is not whole blocks"));
    QByteArray plain;
    if (!decryptBlocks(cipher, key16, &plain) || plain.size() != cipher.size())
        return refused(QStringLiteral("does not decrypt"));
    // The last byte tells how many padding bytes there are, each holding that count. A 20-byte
    // text comes as 32 bytes ending in twelve bytes of 12: pad is 12, bytes 20 to 31 are checked
    // and chop leaves 20. A text of exactly 16 bytes carries a whole extra block of 16s.
    const int pad = static_cast<unsigned char>(plain.back());
    if (pad < 1 || pad > 16)
        return refused(QStringLiteral("bad padding length"));
    for (qsizetype i = plain.size() - pad; i < plain.size(); ++i)
        if (static_cast<unsigned char>(plain[i]) != pad)
            return refused(QStringLiteral("bad padding bytes"));
    plain.chop(pad);
    Opened o;
    o.ok = true;
    o.document = plain;
    return o;
}

}   // namespace cloudpeer
