/*
 * Answers HTTP requests as a small cloud drive would, from the state held in one FakeDrive, and
 * records what was asked so that a test can compare. A request enters at handle(), which tries a
 * scripted reply first, then the token and revoke routes, then checks the bearer token and passes
 * the request on to the listing, quota, deletion or upload code. These share the file list, the
 * usage count and the current tokens under one mutex, so an accepted upload shows in the next
 * listing and quota reply.
 */
#pragma once
// A Drive v3 and token host stand-in for the routed HTTPS test peer (install its handle() as
// the peer's handler): one in-memory account with owned and shared files, a storage quota, an
// address and a permission id. Every Drive request must carry the current access token; a
// filler upload must be the exact multipart body. Replies can be scripted per method and route.
#include "HttpsTestPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <optional>

namespace gdrivetest {

inline constexpr const char *kBoundary = "-------314159265358979323846";

// The type is set here because the peer sends text/plain for a reply that names no content type.
inline HttpsTestPeer::Reply jsonReply(const QJsonObject &o, int status = 200)
{
    return HttpsTestPeer::Reply::text(QJsonDocument(o).toJson(QJsonDocument::Compact), status)
        .header("Content-Type", "application/json");
}

// A Drive error answer with its reason ("storageQuotaExceeded", "userRateLimitExceeded", ...).
inline HttpsTestPeer::Reply driveError(int status, const QString &reason)
{
    // The reason goes in twice, as the message and as errors[0].reason, so a client can read it
    // from either place.
    const QJsonObject error{{"code", status}, {"message", reason},
                            {"errors", QJsonArray{QJsonObject{{"reason", reason}, {"message", reason}}}}};
    return jsonReply({{"error", error}}, status);
}

// The exact multipart body of one filler upload (what the stand-in expects byte for byte).
inline QByteArray multipartHead(const QByteArray &name)
{
    const QByteArray b = kBoundary;
    // The name goes in as it is, without JSON escaping, so it must hold no quote, backslash or
    // control character. The two dashes that mark a part come on top of the boundary's own.
    return "--" + b + "\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n{ \"name\": \"" + name + "\" }\r\n--" + b
         + "\r\nContent-Type: application/octet-stream\r\n\r\n";
}
// The leading line break belongs to the closing delimiter, not to the content, so an empty upload
// is exactly head plus tail.
inline QByteArray multipartTail() { return "\r\n--" + QByteArray(kBoundary) + "--"; }

struct DriveEntry {
    QByteArray id;
    QString name;
    int64_t size = 0;
    bool owned = true;      // false: shared with the account (another owner)
    bool hasSize = true;    // false: the listing gives no "size"
};

// How the quota reply gives the limit.
enum class LimitForm { Number, Absent, Null, Empty };

struct FakeDrive {
    // Taken by handle() on the peer's thread and by the public helpers, and not recursive. Code
    // that touches the fields directly while requests can arrive has to hold it, and must not call
    // a locking helper meanwhile.
    QMutex lock;
    // The account.
    QString email = "erin@example.test";
    QByteArray permissionId = "perm-erin-77";
    int64_t limit = 64 * 1024 * 1024;
    int64_t usage = 0;            // grows with uploads, shrinks with deletions of owned files
    // Shapes the quota reply and also decides enforcement: uploads are held to the limit only
    // while this is Number.
    LimitForm limitForm = LimitForm::Number;
    bool usageAbsent = false;
    QList<DriveEntry> files;
    int pageSize = 1000;          // at most this many per listing page (the request's own pageSize also bounds it)
    // Only counts up, so the id of a deleted file is not given out again.
    int nextId = 1;

    // The grant: what the token program writes and the token host accepts.
    QByteArray accessToken = "ya29.access/1+a";
    QByteArray refreshToken = "1//refresh+tok/1";
    QByteArray clientId = "client-7.apps.example.test";
    QByteArray clientSecret = "sec+ret/7=";
    int refreshes = 0;
    QList<QByteArray> revoked;    // tokens posted to /revoke

    // What came: upload names and content sizes in order, deletions, permission removals,
    // problems found in requests (a wrong header or multipart byte).
    QStringList uploads;
    QList<int64_t> uploadSizes;
    // Ids asked to be deleted, noted even when the answer is 403 or 404.
    QList<QByteArray> deletes;
    // File ids, not permission ids, also noted before the request is checked.
    QList<QByteArray> permissionRemovals;
    int trashEmptied = 0;
    QStringList faults;
    int uploadsInFlight = 0;

    // Scripted answers, taken in order before the account answers: key "METHOD route", e.g.
    // "POST /upload/drive/v3/files", "GET /drive/v3/files", "DELETE /drive/v3/files/f3",
    // "GET /drive/v3/about", "POST /token". An empty optional lets the account answer that one.
    QMap<QString, QList<std::optional<HttpsTestPeer::Reply>>> script;
    // Called with each request (on the peer's thread) before it is answered.
    std::function<void(const HttpsTestPeer::Request &)> onRequest;

    // Adds behind the replies still waiting under the key, so repeated calls extend one sequence.
    void addScript(const QString &key, const QList<std::optional<HttpsTestPeer::Reply>> &replies)
    {
        QMutexLocker l(&lock);
        script[key] += replies;
    }

    // Seeds a file without checking the quota, so a test can start with a full account. The
    // reference points into the list and holds only until files next changes; a size changed
    // through it does not alter usage.
    DriveEntry &add(const QString &name, int64_t size, bool owned = true)
    {
        QMutexLocker l(&lock);
        DriveEntry e;
        e.id = "f" + QByteArray::number(nextId++);
        e.name = name;
        e.size = size;
        e.owned = owned;
        files.append(e);
        // Files shared by another owner take nothing from this account's quota.
        if (owned)
            usage += size;
        return files.last();
    }

    QStringList names()
    {
        QMutexLocker l(&lock);
        QStringList out;
        for (const DriveEntry &e : files)
            out << e.name;
        return out;
    }
    QList<DriveEntry> ownedFiles()
    {
        QMutexLocker l(&lock);
        QList<DriveEntry> out;
        for (const DriveEntry &e : files)
            if (e.owned)
                out << e;
        return out;
    }
    QList<DriveEntry> sharedFiles()
    {
        QMutexLocker l(&lock);
        QList<DriveEntry> out;
        for (const DriveEntry &e : files)
            if (!e.owned)
                out << e;
        return out;
    }
    // Takes no lock itself because names() does, and locking twice would hang.
    QStringList fillerNames()
    {
        QStringList out;
        for (const QString &n : names())
            if (n.startsWith(QLatin1String("$$VELQTEMP")))
                out << n;
        return out;
    }

    std::optional<HttpsTestPeer::Reply> handle(const HttpsTestPeer::Request &r)
    {
        // Runs before the lock is taken, so the callback may use add(), names() and the other
        // locking helpers.
        if (onRequest)
            onRequest(r);
        // Held until the reply is built. The private methods rely on it and must not call the
        // locking helpers.
        QMutexLocker l(&lock);
        // The key has no query, so every page of a listing draws from the same script.
        const QString key = r.method + u' ' + r.route;
        auto scripted = script.find(key);
        if (scripted != script.end() && !scripted->isEmpty()) {
            // A scripted reply skips everything below: no token check, no fault noted, no change
            // to the account. An empty optional is used up too, but the account then answers this
            // request.
            std::optional<HttpsTestPeer::Reply> reply = scripted->takeFirst();
            if (reply)
                return reply;
        }
        if (r.route == u"/token")
            return token(r);
        if (r.route == u"/revoke") {
            const QUrlQuery form(QString::fromUtf8(r.body));
            const QByteArray t = form.queryItemValue("token", QUrl::FullyDecoded).toUtf8();
            // Noted before the check, so refused tokens appear here as well.
            revoked << t;
            // Either token ends the grant.
            if (t.isEmpty() || (t != accessToken && t != refreshToken))
                return jsonReply({{"error", "invalid_token"}}, 400);
            // Changing both values makes the old ones fail from now on: Drive requests get 401, a
            // refresh gets invalid_grant, and a second revoke gets 400.
            accessToken = "revoked-" + accessToken;
            refreshToken = "revoked-" + refreshToken;
            return jsonReply({});
        }
        if (r.headers.value("authorization") != QStringLiteral("Bearer ") + QString::fromUtf8(accessToken))
            return driveError(401, "authError");
        // Only noted, not refused, so the client carries on and the test finds the slip in faults.
        if (r.headers.value("accept") != u"application/json")
            faults << "no Accept: application/json on " + key;
        if (r.method == u"GET" && r.route == u"/drive/v3/files")
            return list(r);
        if (r.method == u"GET" && r.route == u"/drive/v3/about")
            return about(r);
        // Must come before the general deletion below, which would take "trash" for a file id.
        if (r.method == u"DELETE" && r.route == u"/drive/v3/files/trash") {
            ++trashEmptied;
            return HttpsTestPeer::Reply::text("", 204);
        }
        if (r.method == u"DELETE" && r.route.startsWith(u"/drive/v3/files/"))
            return remove(r);
        if (r.method == u"POST" && r.route == u"/upload/drive/v3/files")
            return upload(r);
        return driveError(404, "notFound");
    }

private:
    HttpsTestPeer::Reply token(const HttpsTestPeer::Request &r)
    {
        const QUrlQuery form(QString::fromUtf8(r.body));
        const auto value = [&](const char *name) { return form.queryItemValue(name, QUrl::FullyDecoded).toUtf8(); };
        // All four fields must match the grant; any mismatch gives the same error and leaves the
        // current access token working.
        if (value("grant_type") != "refresh_token" || value("client_id") != clientId
            || value("client_secret") != clientSecret || value("refresh_token") != refreshToken)
            return jsonReply({{"error", "invalid_grant"}}, 400);
        ++refreshes;
        // The first refresh makes refreshes 1 and the number in the token 2, so it differs from
        // the initial token with 1. The token before it stops working at once.
        accessToken = "ya29.access/" + QByteArray::number(refreshes + 1) + "+a";
        return jsonReply({{"access_token", QString::fromUtf8(accessToken)}, {"expires_in", 3599}});
    }

    static QString decodedQuery(const HttpsTestPeer::Request &r, const char *name)
    {
        return QUrlQuery(r.query).queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    }

    HttpsTestPeer::Reply list(const HttpsTestPeer::Request &r)
    {
        // The search: terms joined by " and ".
        const QString q = decodedQuery(r, "q");
        const QStringList terms = q.isEmpty() ? QStringList() : q.split(QStringLiteral(" and "));
        // Pointers into files, sound because the lock is held and nothing here changes the list.
        QList<const DriveEntry *> chosen;
        for (const DriveEntry &e : files) {
            bool take = true;   // no search: everything the account reaches, shared files included
            for (const QString &term : terms) {
                // The terms all have to hold for a file to be taken. Trash is not modelled, so
                // "trashed = false" excludes nothing. The text before a searched name is 15
                // characters long: "name contains 'abc'" leaves abc' after mid(15) and abc after
                // chopped(1). The size test demands at least one character between the quotes.
                if (term == u"'me' in owners")
                    take = take && e.owned;
                else if (term == u"sharedWithMe = true")
                    take = take && !e.owned;
                else if (term == u"trashed = false")
                    continue;
                else if (term.startsWith(u"name contains '") && term.endsWith(u'\'') && term.size() > 16)
                    take = take && e.name.contains(term.mid(15).chopped(1));
                else
                    return driveError(400, "invalidQuery");
            }
            if (take)
                chosen << &e;
        }
        const int asked = decodedQuery(r, "pageSize").toInt();
        // A missing, zero or unreadable pageSize counts as 100. At least one entry per page keeps
        // the paging moving even if the field pageSize is set to 0.
        const int size = qMax(1, qMin(pageSize, asked > 0 ? asked : 100));
        // The token is "page" and the index of the next entry. With five files and pages of two,
        // the replies carry page2, then page4, then no token, as 4 + 2 is not below 5.
        const int from = decodedQuery(r, "pageToken").isEmpty() ? 0 : decodedQuery(r, "pageToken").mid(4).toInt();
        QJsonArray out;
        for (int i = from; i < qMin(from + size, int(chosen.size())); ++i) {
            QJsonObject f{{"id", QString::fromUtf8(chosen[i]->id)}, {"name", chosen[i]->name}};
            if (chosen[i]->hasSize)
                f.insert("size", QString::number(chosen[i]->size));
            out.append(f);
        }
        QJsonObject page{{"files", out}};
        if (from + size < chosen.size())
            page.insert("nextPageToken", QStringLiteral("page%1").arg(from + size));
        return jsonReply(page);
    }

    HttpsTestPeer::Reply about(const HttpsTestPeer::Request &r)
    {
        const QString fields = decodedQuery(r, "fields");
        // The field list is compared as a whole, so another order or an extra field gets 400.
        if (fields == u"storageQuota") {
            QJsonObject quota;
            switch (limitForm) {
            // Numbers travel as decimal strings, the default limit as "67108864".
            case LimitForm::Number: quota.insert("limit", QString::number(limit)); break;
            case LimitForm::Absent: break;
            case LimitForm::Null: quota.insert("limit", QJsonValue::Null); break;
            case LimitForm::Empty: quota.insert("limit", ""); break;
            }
            if (!usageAbsent)
                quota.insert("usage", QString::number(usage));
            return jsonReply({{"storageQuota", quota}});
        }
        if (fields == u"user(emailAddress,permissionId)")
            return jsonReply({{"user", QJsonObject{{"emailAddress", email}, {"permissionId", QString::fromUtf8(permissionId)}}}});
        if (fields == u"user(permissionId)")
            return jsonReply({{"user", QJsonObject{{"permissionId", QString::fromUtf8(permissionId)}}}});
        return driveError(400, "invalidFields");
    }

    HttpsTestPeer::Reply remove(const HttpsTestPeer::Request &r)
    {
        // What follows "/drive/v3/files/", 16 characters: "f3" gives one part and deletes the
        // file, "f3/permissions/p" gives three and removes a permission.
        const QStringList parts = r.route.mid(16).split(u'/');
        const QByteArray id = parts.value(0).toUtf8();
        const auto it = std::find_if(files.begin(), files.end(), [&](const DriveEntry &e) { return e.id == id; });
        if (parts.size() == 3 && parts[1] == u"permissions") {
            permissionRemovals << id;
            // Only a shared file can be left this way, and only by the account's own permission
            // id. Usage stays as it was, since shared files were never counted.
            if (it == files.end() || it->owned || parts[2].toUtf8() != permissionId)
                return driveError(404, "permissionNotFound");
            files.erase(it);   // the account no longer reaches it
            return HttpsTestPeer::Reply::text("", 204);
        }
        if (parts.size() != 1)
            return driveError(404, "notFound");
        deletes << id;
        if (it == files.end())
            return driveError(404, "notFound");
        if (!it->owned)
            return driveError(403, "insufficientFilePermissions");
        // Gives the room back, so an upload refused for quota can succeed after a deletion.
        usage -= it->size;
        files.erase(it);
        return HttpsTestPeer::Reply::text("", 204);
    }

    HttpsTestPeer::Reply upload(const HttpsTestPeer::Request &r)
    {
        // A wrong query or content type is noted but the upload still goes on; only a malformed
        // body is refused.
        if (r.query != u"uploadType=multipart")
            faults << "upload query " + r.query;
        if (r.headers.value("content-type") != QStringLiteral("multipart/related; boundary=") + QLatin1String(kBoundary))
            faults << "upload content type " + r.headers.value("content-type");
        const QByteArray &body = r.body;
        const QByteArray start = "--" + QByteArray(kBoundary) + "\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n{ \"name\": \"";
        // The name is read back out of the body, then the head is rebuilt from it and compared, so
        // every byte around the name is checked. If the end of the name is not found, it stays
        // empty and the comparison fails.
        const qsizetype nameEnd = body.indexOf("\" }\r\n", start.size());
        const QByteArray name = nameEnd > 0 ? body.mid(start.size(), nameEnd - start.size()) : QByteArray();
        const QByteArray head = multipartHead(name);
        const QByteArray tail = multipartTail();
        // The size test stops head and tail from sharing bytes. The head ends in a line break and
        // the tail begins with one, so an empty upload lacking one of them would pass both
        // comparisons while two bytes short.
        if (!body.startsWith(start) || !body.startsWith(head) || !body.endsWith(tail) || body.size() < head.size() + tail.size()) {
            faults << "multipart body of " + QString::fromUtf8(name);
            return driveError(400, "badContent");
        }
        const int64_t size = body.size() - head.size() - tail.size();
        // Filling the limit exactly is allowed: with limit 100 and usage 90, 10 bytes go in and 11
        // are refused. A refused upload uses no id and is not added to uploads.
        if (limitForm == LimitForm::Number && usage + size > limit)
            return driveError(403, "storageQuotaExceeded");
        DriveEntry e;
        e.id = "f" + QByteArray::number(nextId++);
        e.name = QString::fromUtf8(name);
        e.size = size;
        files.append(e);
        usage += size;
        uploads << e.name;
        uploadSizes << size;
        return jsonReply({{"id", QString::fromUtf8(e.id)}, {"name", e.name}});
    }
};

} // namespace gdrivetest
