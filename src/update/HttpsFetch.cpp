/*
 * Runs one https GET and streams its body to the caller's sink. start() checks the address, sends
 * the request and wires the reply; from then on the event loop drives the redirects, the size
 * checks and onReadyRead(), until onFinished() settles the outcome. To end a transfer with a
 * reason, the code sets m_failure first and then aborts the reply, so that onFinished() finds the
 * reason. start() does not reset the counters, m_failure or m_done, so an object serves one fetch.
 */
#include "update/HttpsFetch.h"
#include "update/UpdateDiagnostics.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace update {

namespace {
constexpr int kMaximumRedirects = 5;
constexpr qint64 kReadBuffer = 1 << 20;
}

HttpsFetch::HttpsFetch(QObject *parent) : QObject(parent) {}

HttpsFetch::~HttpsFetch()
{
    // Disconnected first, because abort() makes the reply emit finished, which would otherwise
    // call into an object that is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool HttpsFetch::isAcceptedAddress(const QUrl &url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
           && !url.host().isEmpty();
}

void HttpsFetch::start(const QString &address, qint64 maximum, const QString &caFile, Sink sink)
{
    m_sink = std::move(sink);
    m_maximum = maximum;
    const QUrl url(address, QUrl::TolerantMode);
    if (!isAcceptedAddress(url)) {
        qCWarning(lcUpdate).noquote() << "update address refused (not https):" << address;
        // Queued, so that finished() comes from the event loop and not from inside start().
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("the update address is not an https address")); });
        return;
    }
    m_manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaximumRedirects);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // The CA file is the host's own (as the cloud client hands its CA file to libcurl).
    if (!caFile.isEmpty())
        tls.addCaCertificates(QSslCertificate::fromPath(caFile, QSsl::Pem));
    request.setSslConfiguration(tls);
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(kReadBuffer);   // the transfer waits while the file is written
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &to) {
        // The reply waits for redirectAllowed before it follows. The fifth redirect brings the
        // count to 5 and passes; a sixth is refused.
        if (isAcceptedAddress(to) && ++m_redirects <= kMaximumRedirects) {
            emit m_reply->redirectAllowed();
            return;
        }
        qCWarning(lcUpdate).noquote() << "update redirect refused:" << to.toString();
        m_failure = QStringLiteral("the server redirected to an address that is not https");
        m_reply->abort();
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // Stops an oversized file before its body is taken. Without a Content-Length the running
        // count in onReadyRead() is the limit.
        if (length.isValid() && length.toLongLong() > m_maximum) {
            m_failure = QStringLiteral("the file is larger than the accepted maximum");
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpsFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpsFetch::progress);
    connect(m_reply, &QNetworkReply::finished, this, &HttpsFetch::onFinished);
}

void HttpsFetch::abort()
{
    if (m_reply && !m_done) {
        m_failure = QStringLiteral("the transfer was stopped");
        m_reply->abort();
    }
}

void HttpsFetch::onReadyRead()
{
    if (!m_failure.isEmpty())
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        m_reply->readAll();   // an error page or a redirect's body is not the file
        return;
    }
    const QByteArray data = m_reply->readAll();
    // Compared with the room left: with a maximum of 64 and 60 received, a piece of 4 bytes
    // passes, and one of 5 ends the fetch before the sink sees it.
    if (data.size() > m_maximum - m_received) {
        m_failure = QStringLiteral("the file is larger than the accepted maximum");
        m_reply->abort();
        // m_reply must not be used after abort(): onFinished() can run inside that call and set it
        // to null.
        return;
    }
    m_received += data.size();
    if (m_sink && !m_sink(data)) {
        m_failure = QStringLiteral("the file cannot be stored");
        m_reply->abort();
    }
}

void HttpsFetch::onFinished()
{
    if (m_done)
        return;
    // Takes what is still buffered. This can set m_failure, so the reason is read only afterwards.
    if (m_failure.isEmpty() && m_reply->error() == QNetworkReply::NoError)
        onReadyRead();
    QString reason = m_failure;
    if (reason.isEmpty() && m_reply->error() != QNetworkReply::NoError)
        reason = m_reply->errorString();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Stricter than onReadyRead(): the body of a 206 reaches the sink, yet the fetch still ends as
    // failed.
    if (reason.isEmpty() && status != 200)
        reason = QStringLiteral("the server answered %1").arg(status);
    m_reply->deleteLater();
    m_reply = nullptr;
    if (!reason.isEmpty()) {
        fail(reason);
        return;
    }
    m_done = true;
    emit finished(true, {});
}

void HttpsFetch::fail(const QString &reason)
{
    if (m_done)
        return;
    m_done = true;
    // A machine without a network fails every automatic check: nothing for the terminal.
    qCDebug(lcUpdate).noquote() << "update fetch failed:" << reason;
    emit finished(false, reason);
}

} // namespace update
