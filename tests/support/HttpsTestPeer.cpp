#include "HttpsTestPeer.h"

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

class HttpsPeerServer : public QTcpServer {
public:
    HttpsPeerServer(HttpsTestPeer *peer, const QSslConfiguration &config) : m_peer(peer), m_config(config) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setSslConfiguration(m_config);
        auto *buffer = new QByteArray;
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            handle(socket, buffer);
        });
        connect(socket, &QSslSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QSslSocket::sslErrors, socket, [socket](const QList<QSslError> &) { socket->abort(); });
        socket->startServerEncryption();
    }

private:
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
        const qsizetype length = request.headers.value(QStringLiteral("content-length")).toLongLong();
        if (request.headers.value(QStringLiteral("expect")).compare(QLatin1String("100-continue"), Qt::CaseInsensitive) == 0
            && buffer->size() == end + 4 && length > 0 && !socket->property("continued").toBool()) {
            socket->setProperty("continued", true);
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            return;
        }
        if (buffer->size() < end + 4 + length)
            return;
        request.body = buffer->mid(end + 4, length);
        buffer->clear();
        const QByteArray reply = m_peer->takeReply(request);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(reply.size()) + "\r\n\r\n" + reply);
        socket->disconnectFromHost();
    }

    HttpsTestPeer *m_peer;
    QSslConfiguration m_config;
};

HttpsTestPeer::HttpsTestPeer() = default;

HttpsTestPeer::~HttpsTestPeer()
{
    if (m_thread) {
        QMetaObject::invokeMethod(m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

bool HttpsTestPeer::start()
{
    if (!m_dir.isValid())
        return false;
    m_certFile = m_dir.filePath(QStringLiteral("peer-cert.pem"));
    m_keyFile = m_dir.filePath(QStringLiteral("peer-key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", m_keyFile, "-out", m_certFile});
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
    m_server->moveToThread(m_thread);
    bool listening = false;
    QMetaObject::invokeMethod(m_server, [this, &listening] {
        listening = m_server->listen(QHostAddress::LocalHost, 0);
        m_port = m_server->serverPort();
    }, Qt::BlockingQueuedConnection);
    return listening;
}

QString HttpsTestPeer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_port);
}

void HttpsTestPeer::setDefaultReply(const QByteArray &body)
{
    QMutexLocker l(&m_lock);
    m_defaultReply = body;
}

void HttpsTestPeer::queueReplies(const QList<QByteArray> &bodies)
{
    QMutexLocker l(&m_lock);
    m_replies += bodies;
}

QList<HttpsTestPeer::Request> HttpsTestPeer::requests() const
{
    QMutexLocker l(&m_lock);
    return m_requests;
}

void HttpsTestPeer::clear()
{
    QMutexLocker l(&m_lock);
    m_requests.clear();
    m_replies.clear();
}

QByteArray HttpsTestPeer::takeReply(const Request &request)
{
    QMutexLocker l(&m_lock);
    m_requests.append(request);
    return m_replies.isEmpty() ? m_defaultReply : m_replies.takeFirst();
}
