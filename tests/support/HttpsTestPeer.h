#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>

class QThread;
class HttpsPeerServer;

// An HTTPS server on 127.0.0.1 in a thread of its own, with a self-signed certificate made by
// the openssl command line in a temporary folder. It records every request and answers it, in
// this order of choice:
//   1. the handler, when one is set and it returns a reply;
//   2. the next reply queued for the request's route (its path without the query);
//   3. the route's standing reply;
//   4. the next reply queued with queueReplies / queueAnswers (any route);
//   5. the default reply (200 "Success" unless set).
//   HttpsTestPeer peer;  QVERIFY(peer.start());
//   peer.queueReplies({"Success", "Failed"});
//   peer.setRoute("/api/Ping", HttpsTestPeer::Reply::text("pong"));
//   peer.queueRoute("/api/Login", {HttpsTestPeer::Reply::unauthorized("Kestrova")});
//   peer.queueRoute("/old", {HttpsTestPeer::Reply::redirect(peer.baseUrl() + "new")});
//   peer.queueRoute("/slow", {HttpsTestPeer::Reply::with(HttpsTestPeer::Stall)});
//   ... client posts to peer.baseUrl() + "path" trusting peer.caFile() ...
//   QVERIFY(peer.waitForRequests(3));
class HttpsTestPeer {
public:
    struct Request {
        QString method;
        QString path;                     // the request target as sent, query included
        QString route;                    // the path without the query
        QString query;                    // after '?', still percent-encoded ("" when none)
        QMap<QString, QString> headers;   // names in lower case
        QByteArray body;
    };

    // How the answer goes out.
    enum Behaviour {
        Answer,   // the whole answer at once, then the connection closes
        Drop,     // the connection is reset without a byte of answer
        Stall,    // nothing is sent and the connection stays open until the peer ends
        Drip,     // the answer goes out a few bytes at a time (dripBytes every dripMs)
        Abort     // the head and half the body are sent, then the connection is reset
    };

    struct Reply {
        int status = 200;
        QByteArray reason;                             // "" gives the usual phrase
        QList<QPair<QByteArray, QByteArray>> headers;  // besides Content-Length / Connection
        QByteArray body;
        Behaviour behaviour = Answer;
        int dripBytes = 1;
        int dripMs = 20;

        static Reply text(const QByteArray &body, int status = 200);
        static Reply with(Behaviour behaviour, const QByteArray &body = "Success");
        static Reply redirect(const QString &location, int status = 302);
        static Reply unauthorized(const QByteArray &realm, const QByteArray &scheme = "Basic");
        Reply &header(const QByteArray &name, const QByteArray &value);
    };

    // Returns a reply for the request, or nothing to fall through to the routes and queues.
    // Runs on the server's thread.
    using Handler = std::function<std::optional<Reply>(const Request &)>;

    HttpsTestPeer();
    ~HttpsTestPeer();

    bool start(quint16 port = 0);         // false when no certificate or no port; 0 picks one
    QString baseUrl() const;              // "https://127.0.0.1:<port>/"
    QString caFile() const { return m_certFile; }
    quint16 port() const { return m_port; }

    void setDefaultReply(const QByteArray &body);
    void setDefaultReply(const Reply &reply);
    void queueReplies(const QList<QByteArray> &bodies);
    void queueAnswers(const QList<Reply> &replies);           // whole replies, any route
    void setRoute(const QString &route, const Reply &reply);   // route: "/a/b", no query
    void queueRoute(const QString &route, const QList<Reply> &replies);
    void setHandler(Handler handler);
    QList<Request> requests() const;
    qsizetype requestCount() const;
    // Waits (the calling thread's events keep running) until at least count requests came.
    bool waitForRequests(qsizetype count, int timeoutMs = 60000) const;
    void clear();                         // requests, queues and routes; not the handler
    // Recorded requests keep at most this many body bytes (the handler sees the whole body);
    // for peers that take large uploads. Negative: no limit (the default).
    void setRecordedBodyLimit(qsizetype bytes);

    // Used by the server thread.
    QByteArray takeReply(const Request &request);
    Reply takeRoutedReply(const Request &request);

private:
    QTemporaryDir m_dir;
    QString m_certFile, m_keyFile;
    quint16 m_port = 0;
    QThread *m_thread = nullptr;
    HttpsPeerServer *m_server = nullptr;
    mutable QMutex m_lock;
    mutable QWaitCondition m_arrived;
    QList<Request> m_requests;
    QList<Reply> m_replies;
    QMap<QString, QList<Reply>> m_routeQueues;
    QMap<QString, Reply> m_routes;
    Handler m_handler;
    Reply m_defaultReply = Reply::text("Success");
    qsizetype m_recordedBodyLimit = -1;
};
