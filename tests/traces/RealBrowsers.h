#pragma once
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <unistd.h>

// The real browsers of this host, run headless without network on pages of 127.0.0.1.
namespace realbrowsers {

constexpr int kBrowserWaitMs = 180000;

// Pages on 127.0.0.1 that set a cookie and local storage; every path asked for is remembered.
class PageServer : public QObject {
public:
    PageServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_request += s->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    const QByteArray body = "<html><head><title>kvf</title></head><body>kvf page<script>"
                                            "localStorage.setItem('kvf','mark');</script></body></html>";
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nSet-Cookie: kvfmark=1; Max-Age=86400\r\n"
                             "Connection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    s->disconnectFromHost();
                    m_request.clear();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString &path) const { return QString("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path); }

private:
    QTcpServer m_server;
    QByteArray m_request;
};

// Runs a browser to its end while the page server answers; true when it ended by itself.
inline bool runBrowser(const QString &home, const QString &program, const QStringList &arguments, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(home);
    env.insert("HOME", home);   // a home of its own: nothing of the user's browsers
    env.remove("DISPLAY");
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForStarted(30000))
        return false;
    QDeadlineTimer deadline(kBrowserWaitMs);
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(50);   // the page server answers meanwhile
    *output = QString::fromLocal8Bit(p.readAll());
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(10000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit;
}

// Chromium's arguments for one headless visit with the user data folder given (host path).
inline QStringList chromiumHeadless(const QString &userData, const QString &url)
{
    QStringList a{"--headless=new", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                  "--disable-sync", "--no-first-run", "--user-data-dir=" + userData, "--dump-dom", url};
    if (::geteuid() == 0)
        a.prepend("--no-sandbox");
    return a;
}

} // namespace realbrowsers
