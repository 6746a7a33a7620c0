#pragma once
#include <QByteArray>
#include <QString>

// The publisher's signature over a downloaded installer. The server signs (Ed25519) the text
//   "kvf.exe\n<offered version>\n<sha256 hex>\n<size>\n"
// so a signature binds the file's digest and size to the version it is offered as: an older
// signed installer cannot be offered as a newer version.
namespace update {

inline constexpr int kSignatureSize = 64;

QByteArray signedText(const QString &version, const QByteArray &sha256Hex, qint64 size);

// True when signature (64 bytes) is the Ed25519 signature of message by the key in publicKeyPem.
// *why gets the reason of a refusal.
bool verifySignature(const QByteArray &publicKeyPem, const QByteArray &message, const QByteArray &signature,
                     QString *why = nullptr);

} // namespace update
