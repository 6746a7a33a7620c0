#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace update {

// One GET from the update server: https only, every redirect https too (at most five), the
// server's certificate verified (the system's authorities plus the configured CA file), the
// body handed on as it arrives and cut off past a maximum. A fresh access manager per fetch.
class HttpsFetch : public QObject {
    Q_OBJECT
public:
    // Receives each piece of the body; false stops the fetch (the reason is the sink's).
    using Sink = std::function<bool(const QByteArray &)>;

    explicit HttpsFetch(QObject *parent = nullptr);
    ~HttpsFetch() override;

    // Starts the fetch; finished() follows once, also for a refused address (queued).
    void start(const QString &address, qint64 maximum, const QString &caFile, Sink sink);
    void abort();

    // Only https addresses with a host are fetched.
    static bool isAcceptedAddress(const QUrl &url);

signals:
    void progress(qint64 received, qint64 total);
    void finished(bool ok, const QString &reason);

private:
    void fail(const QString &reason);
    void onReadyRead();
    void onFinished();

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply *m_reply = nullptr;
    Sink m_sink;
    qint64 m_maximum = 0, m_received = 0;
    int m_redirects = 0;
    QString m_failure;
    bool m_done = false;
};

} // namespace update
