/*
 * Runs an HTTPS server on the loopback address with a freshly made certificate, so a client under
 * test goes through real TLS. The server lives on its own thread: it collects each request, asks
 * the peer for a reply and sends it whole, cut short, slowly or not at all, one request per
 * connection. The test thread scripts replies and reads recorded requests through HttpsTestPeer,
 * and the two threads meet only in the members guarded by m_lock. start() must succeed before
 * clients connect, and the destructor takes the server down on its own thread.
 */
#include "HttpsTestPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <memory>

// Lives on the peer's thread, as do its sockets and timers, so handlers run there too.
class HttpsPeerServer : public QTcpServer {
public:
    HttpsPeerServer(HttpsTestPeer *peer, const QSslConfiguration &config) : m_peer(peer), m_config(config) {}

protected:
    // Replaces the default, which would make a plain QTcpSocket, with one that speaks TLS.
    void incomingConnection(qintptr descriptor) override
    {
        // The server is the parent, so connections still open, stalled ones included, go when it
        // is deleted.
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setSslConfiguration(m_config);
        // The buffer lives as long as the connection that holds it (a stalled socket ends with
        // the server).
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            handle(socket, buffer.get());
        });
        // deleteLater, since the socket is still emitting the signal at this point.
        connect(socket, &QSslSocket::disconnected, socket, [socket] { socket->deleteLater(); });
        connect(socket, &QSslSocket::sslErrors, socket, [socket](const QList<QSslError> &) { socket->abort(); });
        socket->startServerEncryption();
    }

private:
    // Called for each arriving piece and parses from the start again; until the request is
    // complete it returns and leaves the buffer as it is.
    void handle(QSslSocket *socket, QByteArray *buffer)
    {
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        HttpsTestPeer::Request request;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = QString::fromLatin1(first.value(0));
        request.path = QString::fromLatin1(first.value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(QString::fromLatin1(lines[i].left(colon)).trimmed().toLower(),
                                       QString::fromLatin1(lines[i].mid(colon + 1)).trimmed());
        }
        // A missing length reads as 0, so such a request is complete at the end of its headers.
        const qsizetype length = request.headers.value(QStringLiteral("content-length")).toLongLong();
        // The client is holding its body back until told to go on. The property makes sure this is
        // said once per connection, and it is skipped if body bytes have already come.
        if (request.headers.value(QStringLiteral("expect")).compare(QLatin1String("100-continue"), Qt::CaseInsensitive) == 0
            && buffer->size() == end + 4 && length > 0 && !socket->property("continued").toBool()) {
            socket->setProperty("continued", true);
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            return;
        }
        // The 4 is the blank line's "\r\n\r\n": with end at 120 and a length of 10, 134 bytes are
        // needed.
        if (buffer->size() < end + 4 + length)
            return;
        request.body = buffer->mid(end + 4, length);
        // Emptied so that data arriving later does not answer the same request again.
        buffer->clear();
        const qsizetype question = request.path.indexOf(u'?');
        request.route = question < 0 ? request.path : request.path.left(question);
        request.query = question < 0 ? QString() : request.path.mid(question + 1);
        // Runs the test's handler on this thread, so a slow handler holds up all connections.
        send(socket, m_peer->takeRoutedReply(request));
    }

    // Used when a reply gives no reason of its own; a status not listed, such as 204, goes out as
    // "Status".
    static QByteArray reasonFor(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 307: return "Temporary Redirect";
        case 308: return "Permanent Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
        }
    }

    static QByteArray encode(const HttpsTestPeer::Reply &reply)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
                        + (reply.reason.isEmpty() ? reasonFor(reply.status) : reply.reason) + "\r\n";
        bool typed = false;
        for (const auto &[name, value] : reply.headers) {
            typed = typed || name.compare("content-type", Qt::CaseInsensitive) == 0;
            head += name + ": " + value + "\r\n";
        }
        if (!typed)
            head += "Content-Type: text/plain\r\n";
        // States the full body length even when Abort will cut the body, which is how a client can
        // tell that the reply is incomplete.
        head += "Connection: close\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
        return head + reply.body;
    }

    void send(QSslSocket *socket, const HttpsTestPeer::Reply &reply)
    {
        switch (reply.behaviour) {
        case HttpsTestPeer::Answer:
            socket->write(encode(reply));
            // Closes only after the pending bytes have been written, unlike abort().
            socket->disconnectFromHost();
            return;
        case HttpsTestPeer::Drop:
            // The client sees the connection end without a single byte of reply.
            socket->abort();
            return;
        case HttpsTestPeer::Stall:
            return;   // the socket lives until the client gives up or the peer ends
        case HttpsTestPeer::Abort: {
            const QByteArray whole = encode(reply);
            // Leaves off half the body and one byte more: of a 10-byte body 4 bytes are sent. With
            // an empty body the last byte of the headers is missing, so the reply is cut short in
            // any case.
            socket->write(whole.left(whole.size() - reply.body.size() / 2 - 1));
            // abort() throws away unsent data, so it waits until both the plain and the encrypted
            // buffers are empty.
            connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket](qint64) {
                if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0)
                    socket->abort();
            });
            return;
        }
        case HttpsTestPeer::Drip: {
            auto rest = std::make_shared<QByteArray>(encode(reply));   // gone with the timer
            auto *timer = new QTimer(socket);
            const int bytes = qMax(1, reply.dripBytes);
            // Sends a piece per tick: 100 bytes at 30 a time go as 30, 30, 30 and 10, and the last
            // tick closes the connection.
            connect(timer, &QTimer::timeout, socket, [socket, timer, rest, bytes] {
                socket->write(rest->left(bytes));
                rest->remove(0, bytes);
                if (rest->isEmpty()) {
                    timer->stop();
                    socket->disconnectFromHost();
                }
            });
            // Ends the ticks when the client leaves early, so nothing more is written to a closed
            // socket.
            connect(socket, &QSslSocket::disconnected, timer, &QTimer::stop);
            timer->start(qMax(1, reply.dripMs));
            return;
        }
        }
    }

    // Not owned; the peer deletes this server before it goes itself.
    HttpsTestPeer *m_peer;
    QSslConfiguration m_config;
};

HttpsTestPeer::HttpsTestPeer() = default;

HttpsTestPeer::~HttpsTestPeer()
{
    if (m_thread) {
        // Sockets and timers must be destroyed on the thread they belong to. The blocking call
        // finishes that before the thread's event loop is told to quit.
        QMetaObject::invokeMethod(m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

// Needs the openssl command on the path. Port 0 lets the system choose a free one, which baseUrl()
// then reports. After a failed listen the thread keeps running until the destructor ends it.
bool HttpsTestPeer::start(quint16 port)
{
    if (!m_dir.isValid())
        return false;
    m_certFile = m_dir.filePath(QStringLiteral("peer-cert.pem"));
    m_keyFile = m_dir.filePath(QStringLiteral("peer-key.pem"));
    QProcess openssl;
    // The address is also given as a subjectAltName, because clients that check the host look for
    // an IP address there.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", m_keyFile, "-out", m_certFile});
    // Also false when openssl could not be started or took longer than a minute.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        return false;

    QFile certFile(m_certFile), keyFile(m_keyFile);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
    config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);   // clients need no certificate

    m_thread = new QThread;
    m_thread->start();
    m_server = new HttpsPeerServer(this, config);
    // Possible only because the server was made without a parent.
    m_server->moveToThread(m_thread);
    bool listening = false;
    // listen() has to run on the server's thread for its connections to be handled there. Blocking
    // keeps the captured local alive and has m_port set before start() returns.
    QMetaObject::invokeMethod(m_server, [this, &listening, port] {
        listening = m_server->listen(QHostAddress::LocalHost, port);
        m_port = m_server->serverPort();
    }, Qt::BlockingQueuedConnection);
    return listening;
}

QString HttpsTestPeer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_port);
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::text(const QByteArray &body, int status)
{
    Reply r;
    r.status = status;
    r.body = body;
    return r;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::with(Behaviour behaviour, const QByteArray &body)
{
    Reply r = text(body);
    r.behaviour = behaviour;
    return r;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::redirect(const QString &location, int status)
{
    Reply r = text(QByteArray(), status);
    return r.header("Location", location.toUtf8());
}

// Scheme Basic and realm test give the header value Basic realm="test".
HttpsTestPeer::Reply HttpsTestPeer::Reply::unauthorized(const QByteArray &realm, const QByteArray &scheme)
{
    Reply r = text("Unauthorized", 401);
    return r.header("WWW-Authenticate", scheme + " realm=\"" + realm + '"');
}

// Appends without replacing, so a name given twice is sent twice. Returns the reply itself for
// chaining.
HttpsTestPeer::Reply &HttpsTestPeer::Reply::header(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

void HttpsTestPeer::setDefaultReply(const QByteArray &body)
{
    setDefaultReply(Reply::text(body));
}

void HttpsTestPeer::setDefaultReply(const Reply &reply)
{
    QMutexLocker l(&m_lock);
    m_defaultReply = reply;
}

void HttpsTestPeer::queueReplies(const QList<QByteArray> &bodies)
{
    QMutexLocker l(&m_lock);
    for (const QByteArray &body : bodies)
        m_replies.append(Reply::text(body));
}

void HttpsTestPeer::queueAnswers(const QList<Reply> &replies)
{
    QMutexLocker l(&m_lock);
    m_replies += replies;
}

// A standing reply, given again for each request to the route once its queue from queueRoute() is
// used up.
void HttpsTestPeer::setRoute(const QString &route, const Reply &reply)
{
    QMutexLocker l(&m_lock);
    m_routes.insert(route, reply);
}

void HttpsTestPeer::queueRoute(const QString &route, const QList<Reply> &replies)
{
    QMutexLocker l(&m_lock);
    m_routeQueues[route] += replies;
}

void HttpsTestPeer::setHandler(Handler handler)
{
    QMutexLocker l(&m_lock);
    m_handler = std::move(handler);
}

QList<HttpsTestPeer::Request> HttpsTestPeer::requests() const
{
    QMutexLocker l(&m_lock);
    return m_requests;
}

qsizetype HttpsTestPeer::requestCount() const
{
    QMutexLocker l(&m_lock);
    return m_requests.size();
}

// Counts requests as they arrive, before they are answered. The count is checked before the
// deadline, so a timeout of 0 still succeeds when enough have come.
bool HttpsTestPeer::waitForRequests(qsizetype count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        {
            QMutexLocker l(&m_lock);
            if (m_requests.size() >= count)
                return true;
            if (deadline.hasExpired())
                return false;
            // Releases the lock while waiting. The wait is short so that the event loop below gets
            // its turn.
            m_arrived.wait(&m_lock, 20);
        }
        // Lets a client living on the calling thread make progress, without which its request
        // might never be sent. Done outside the lock, as the events may run code that calls the
        // peer.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Shortens only the recorded copy; handlers still get the whole body. A negative limit records
// everything.
void HttpsTestPeer::setRecordedBodyLimit(qsizetype bytes)
{
    QMutexLocker l(&m_lock);
    m_recordedBodyLimit = bytes;
}

// The default reply, the handler and the body limit stay in force.
void HttpsTestPeer::clear()
{
    QMutexLocker l(&m_lock);
    m_requests.clear();
    m_replies.clear();
    m_routeQueues.clear();
    m_routes.clear();
}

// Records the request and uses up a queued reply just as the full form does, but gives back the
// body alone.
QByteArray HttpsTestPeer::takeReply(const Request &request)
{
    return takeRoutedReply(request).body;
}

// The order of precedence is the handler, the route's queue, the route's standing reply, the
// general queue, then the default. The request is recorded first, so it is counted whichever of
// them answers.
HttpsTestPeer::Reply HttpsTestPeer::takeRoutedReply(const Request &request)
{
    Handler handler;
    {
        QMutexLocker l(&m_lock);
        m_requests.append(request);
        if (m_recordedBodyLimit >= 0 && request.body.size() > m_recordedBodyLimit)
            m_requests.last().body = request.body.left(m_recordedBodyLimit);
        m_arrived.wakeAll();
        // Copied so that it can be called without the lock: it may then call requests() or queue
        // replies, and setHandler() can replace it meanwhile.
        handler = m_handler;
    }
    if (handler)
        if (std::optional<Reply> answer = handler(request))
            return *answer;
    QMutexLocker l(&m_lock);
    // The server fills in route; a request built by hand with only a path has its query cut off
    // here.
    const QString route = request.route.isEmpty() ? request.path.section(u'?', 0, 0) : request.route;
    auto queued = m_routeQueues.find(route);
    if (queued != m_routeQueues.end() && !queued->isEmpty())
        return queued->takeFirst();
    auto standing = m_routes.constFind(route);
    if (standing != m_routes.constEnd())
        return *standing;
    return m_replies.isEmpty() ? m_defaultReply : m_replies.takeFirst();
}
