#pragma once
// A Dropbox stand-in for the routed HTTPS test peer (install its handle() as the peer's
// handler), and a browser that follows the sign-in address to the program's loopback server.
#include "HttpsTestPeer.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>

namespace dropboxtest {

inline constexpr const char *kAppKey = "appkey123456789";

inline QJsonObject bodyOf(const HttpsTestPeer::Request &r) { return QJsonDocument::fromJson(r.body).object(); }

inline HttpsTestPeer::Reply jsonReply(const QJsonObject &o, int status = 200)
{
    return HttpsTestPeer::Reply::text(QJsonDocument(o).toJson(QJsonDocument::Compact), status)
        .header("Content-Type", "application/json");
}

// The account and tokens the stand-in keeps; the handler runs on the peer's thread.
struct FakeDropbox {
    QMutex lock;
    QString challenge;             // of the authorize address the browser opened
    QString email = "carol@example.test";
    QStringList root;              // entries of the account's root
    QSet<QString> undeletable;     // paths a batch reports as failed and delete_v2 refuses
    int pageSize = 2;
    int checksBeforeDone = 2;      // delete_batch/check answers in_progress this often
    QList<QStringList> batches;    // paths of each delete_batch
    QStringList singles;           // paths of each delete_v2
    int checks = 0;
    bool revoked = false;
    bool batchFails = false;       // delete_batch answers 500
    QMap<QString, QStringList> jobs;

    std::optional<HttpsTestPeer::Reply> handle(const HttpsTestPeer::Request &r)
    {
        QMutexLocker l(&lock);
        const bool bearer = r.headers.value("authorization") == "Bearer access-1";
        if (r.route == "/oauth2/token") {
            const QUrlQuery form(QString::fromUtf8(r.body));
            const QString grant = form.queryItemValue("grant_type");
            if (grant == "authorization_code") {
                const QString verifier = form.queryItemValue("code_verifier");
                const QByteArray s256 = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
                if (form.queryItemValue("code") != "code-1" || QString::fromLatin1(s256) != challenge
                    || form.queryItemValue("client_id") != kAppKey)
                    return jsonReply({{"error", "invalid_grant"}, {"refresh_token", "never"}}, 400);
                return jsonReply({{"refresh_token", "refresh-1"}, {"access_token", "unused"}});
            }
            if (grant == "refresh_token" && form.queryItemValue("refresh_token") == "refresh-1")
                return jsonReply({{"access_token", "access-1"}});
            return jsonReply({{"error", "invalid_grant"}}, 400);
        }
        if (!bearer)
            return jsonReply({{"error", "invalid_access_token"}}, 401);
        if (r.route == "/2/auth/token/revoke") {
            revoked = true;
            return HttpsTestPeer::Reply::text("null");
        }
        if (r.route == "/2/users/get_current_account")
            return jsonReply({{"email", email}});
        if (r.route == "/2/files/list_folder" || r.route == "/2/files/list_folder/continue") {
            const int from = r.route.endsWith("continue") ? bodyOf(r).value("cursor").toString().toInt() : 0;
            QJsonArray entries;
            for (int i = from; i < qMin(from + pageSize, int(root.size())); ++i)
                entries.append(QJsonObject{{"path_display", root.at(i)}, {".tag", "file"}});
            const bool more = from + pageSize < root.size();
            return jsonReply({{"entries", entries}, {"has_more", more}, {"cursor", QString::number(from + pageSize)}});
        }
        if (r.route == "/2/files/delete_batch") {
            if (batchFails)
                return HttpsTestPeer::Reply::text("{\"error\": \"too_many_write_operations\"}", 500);
            QStringList paths;
            for (const QJsonValue &e : bodyOf(r).value("entries").toArray())
                paths << e.toObject().value("path").toString();
            batches << paths;
            const QString job = "job-" + QString::number(batches.size());
            jobs[job] = paths;
            return jsonReply({{".tag", "async_job_id"}, {"async_job_id", job}});
        }
        if (r.route == "/2/files/delete_batch/check") {
            ++checks;
            if (checks % (checksBeforeDone + 1) != 0)
                return jsonReply({{".tag", "in_progress"}});
            QJsonArray outcomes;
            for (const QString &p : jobs.value(bodyOf(r).value("async_job_id").toString())) {
                const bool fails = undeletable.contains(p);
                if (!fails)
                    root.removeAll(p);
                outcomes.append(QJsonObject{{".tag", fails ? "failure" : "success"}});
            }
            return jsonReply({{".tag", "complete"}, {"entries", outcomes}});
        }
        if (r.route == "/2/files/delete_v2") {
            const QString p = bodyOf(r).value("path").toString();
            singles << p;
            if (undeletable.contains(p))
                return jsonReply({{"error_summary", "path_write/disallowed"}}, 409);
            root.removeAll(p);
            return jsonReply({{"metadata", QJsonObject{{"path_display", p}}}});
        }
        return jsonReply({{"error", "unknown"}}, 404);
    }
};

// A browser on its own thread: asks the loopback server what `requests` name, one connection
// each, and keeps the answers' heads and bodies.
struct Browser {
    QStringList answers;
    std::unique_ptr<QThread> thread;
    void visit(quint16 port, const QList<QByteArray> &requests)
    {
        thread.reset(QThread::create([this, port, requests] {
            for (const QByteArray &request : requests) {
                QTcpSocket s;
                s.connectToHost(QHostAddress::LocalHost, port);
                if (!s.waitForConnected(30000))
                    return;
                s.write(request);
                s.waitForBytesWritten(30000);
                QByteArray answer;
                while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(30000))
                    answer += s.readAll();
                answer += s.readAll();
                answers << QString::fromUtf8(answer);
            }
        }));
        thread->start();
    }
};

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The browser's part of a sign-in (for dropbox::setUrlOpener): takes the address, tells the
// stand-in its challenge, asks `before` first, then the redirect with the address's own state
// (or `state`) and `code`. True when the address asks for S256 with the stand-in's app key.
inline std::function<bool(const QString &)> browserFor(FakeDropbox &dropbox, Browser &browser,
                                                      const QList<QByteArray> &before, const QByteArray &code,
                                                      const QByteArray &state = {})
{
    return [&dropbox, &browser, before, code, state](const QString &url) {
        const QUrlQuery q(QUrl(url).query());
        {
            QMutexLocker l(&dropbox.lock);
            dropbox.challenge = q.queryItemValue("code_challenge");
        }
        const QUrl redirect(q.queryItemValue("redirect_uri"));
        const QByteArray ownState = state.isEmpty() ? q.queryItemValue("state").toUtf8() : state;
        QList<QByteArray> requests = before;
        requests << "GET /?code=" + code + "&state=" + ownState + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        browser.visit(quint16(redirect.port()), requests);
        return q.queryItemValue("code_challenge_method") == "S256" && q.queryItemValue("client_id") == kAppKey;
    };
}

} // namespace dropboxtest
