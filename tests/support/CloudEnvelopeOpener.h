#pragma once
#include <QByteArray>
#include <QString>

// Opens a cloud record envelope the way the reporting service does. Written apart from the
// client's own code (its own parsing, its own padding check), so that a fault in the client's
// envelope is not mirrored here and passed unseen.
//   {"SendLiveData": "<Base64 of AES-128-CBC(UTF-8 text, PKCS#7), IV of zero bytes>"}
namespace cloudpeer {

struct Opened {
    bool ok = false;
    QByteArray document;   // the UTF-8 text inside
    QString error;         // why it did not open
};

Opened openEnvelope(const QByteArray &body, const QByteArray &key16);

}   // namespace cloudpeer
