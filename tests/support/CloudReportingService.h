#pragma once
#include "HttpsTestPeer.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QMutex>
#include <QString>

// The reporting service spoken by the routed peer: GET of the API base (a ping), GetLicense
// behind an authentication challenge, and the six record endpoints, whose envelopes it opens
// with its own code. Requests without the service credentials get 401; the opened documents
// are kept. Used by the tests' peer program and the benchmarks.
class CloudReportingService {
public:
    struct Received {
        QString endpoint;
        QByteArray document;   // the opened JSON text ("" when the envelope did not open)
    };

    CloudReportingService(HttpsTestPeer &peer, const QByteArray &envelopeKey, const QByteArray &credentials);

    void setLicenceReply(const QByteArray &reply);       // default "Success"
    void setStartReply(const QByteArray &reply);         // default "Success|<next id from 4711>"
    void setResultReply(const QByteArray &reply);        // the other endpoints' reply, default "Success"
    void setKeepDocuments(bool keep);                    // default true (a benchmark counts only)

    QList<Received> received() const;
    qsizetype receivedCount() const;
    qsizetype unopened() const;
    static QString apiPath() { return QStringLiteral("/api/KestrovaFileIn/"); }

private:
    std::optional<HttpsTestPeer::Reply> answer(const HttpsTestPeer::Request &r);

    QByteArray m_key, m_authorization;
    mutable QMutex m_lock;
    QByteArray m_licenceReply = "Success";
    QByteArray m_startReply;
    QByteArray m_resultReply = "Success";
    int m_nextId = 4711;
    bool m_keep = true;
    QList<Received> m_received;
    qsizetype m_count = 0, m_unopened = 0;
};
