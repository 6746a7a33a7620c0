#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QThread;
class HttpsPeerServer;

// An HTTPS server on 127.0.0.1 in a thread of its own, with a self-signed certificate made by
// the openssl command line in a temporary folder. It records every request and answers with
// the queued reply bodies in order (then with the default reply).
//   HttpsTestPeer peer;  QVERIFY(peer.start());
//   peer.queueReplies({"Success", "Failed"});
//   ... client posts to peer.baseUrl() + "path" trusting peer.caFile() ...
class HttpsTestPeer {
public:
    struct Request {
        QString method, path;
        QMap<QString, QString> headers;   // names in lower case
        QByteArray body;
    };

    HttpsTestPeer();
    ~HttpsTestPeer();

    bool start();                         // false when no certificate or no port
    QString baseUrl() const;              // "https://127.0.0.1:<port>/"
    QString caFile() const { return m_certFile; }
    quint16 port() const { return m_port; }

    void setDefaultReply(const QByteArray &body);
    void queueReplies(const QList<QByteArray> &bodies);
    QList<Request> requests() const;
    void clear();

    // Used by the server thread.
    QByteArray takeReply(const Request &request);

private:
    QTemporaryDir m_dir;
    QString m_certFile, m_keyFile;
    quint16 m_port = 0;
    QThread *m_thread = nullptr;
    HttpsPeerServer *m_server = nullptr;
    mutable QMutex m_lock;
    QList<Request> m_requests;
    QList<QByteArray> m_replies;
    QByteArray m_defaultReply = "Success";
};
