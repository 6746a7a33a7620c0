// The account-level requests: listings, quota, the signed-in user, deletions, shares, tokens.
#include "cloud/GoogleDriveAccess.h"

#include "cloud/CloudDiagnostics.h"
#include "cloud/GoogleDriveTransfer.h"

using namespace googledrive;
namespace tx = googledrive::transfer;

namespace {

// Every page of a files search (one handle for all pages), each file handed to take; true
// when the last page came.
bool eachFile(const QByteArray &query, const QByteArray &fields, const std::function<void(const Json::Value &)> &take)
{
    // Reported as an incomplete listing, so a caller cannot mistake a missing token for an empty
    // account.
    if (GoogleDriveCredentials::accessToken().isEmpty())
        return false;
    // Sharing the handle lets libcurl keep its connection open from page to page; perform() resets
    // the options but not the connection.
    tx::Handle handle;
    QByteArray pageToken;
    for (;;) {
        // The fields must name nextPageToken: Drive returns only what is asked for, and without it
        // the loop would end after the first page.
        QByteArray path = "/drive/v3/files?q=" + UrlEncode(query) + "&fields=" + UrlEncode(fields) + "&pageSize=1000";
        if (!pageToken.isEmpty())
            path += "&pageToken=" + UrlEncode(pageToken);
        tx::Request request;
        request.url = tx::apiUrl(path);
        // Read again for each page, so a token renewed in the meantime is picked up.
        request.bearer = GoogleDriveCredentials::accessToken();
        const tx::Reply reply = tx::perform(request, handle.get());
        Json::Value root;
        QString error;
        if (!reply.completed()) {
            qCWarning(lcCloud).noquote() << "CURL Error:" << reply.error;
            return false;
        }
        if (reply.status < 200 || reply.status > 299) {
            qCWarning(lcCloud).noquote() << "HTTP error:" << reply.status;
            return false;
        }
        // A reply without a files array counts as a failure, not as an empty page. In that case
        // the JSON itself was readable, so the logged error text is empty.
        if (!tx::parse(reply.body, &root, &error) || !root.isObject() || !root["files"].isArray()) {
            qCWarning(lcCloud).noquote() << "JSON Parse error:" << error;
            return false;
        }
        for (const Json::Value &f : root["files"])
            take(f);
        // member() gives an empty value when the field is absent, which is how the last page is
        // known. On a later page's failure, the files already handed to take are not called back.
        pageToken = tx::member(root, "nextPageToken");
        if (pageToken.isEmpty())
            return true;
    }
}

// On a failure the files read so far are still returned and complete is set to false, so a caller
// that needs the whole list must pass complete and check it.
QList<DriveFile> listFiles(const QByteArray &query, bool *complete)
{
    QList<DriveFile> files;
    // Drive sends sizes as decimal strings and leaves them out for some items, such as folders;
    // those get 0.
    const bool whole = eachFile(query, "nextPageToken,files(id,size)",
                                [&](const Json::Value &f) { files.append({tx::member(f, "id"), tx::decimal(f, "size", 0)}); });
    if (complete)
        *complete = whole;
    return files;
}

// The token is a parameter because RemoveSharedPermission() works with the one its caller gives,
// not with the stored one.
tx::Reply deleteRequest(const QByteArray &path, const QByteArray &token)
{
    tx::Request request;
    request.method = "DELETE";
    request.url = tx::apiUrl(path);
    request.bearer = token;
    return tx::perform(request);
}

// Sends no bearer token: what identifies the request is in the form. The values in the form must
// already be URL-encoded.
tx::Reply postForm(const QByteArray &path, const QByteArray &form)
{
    tx::Request request;
    request.method = "POST";
    request.url = tx::tokenUrl(path);
    request.form = form;
    return tx::perform(request);
}

} // namespace

QList<DriveFile> CGoogleDriveAPI::ListOwnFiles(bool *complete)
{
    // Only what the account owns: a listing without a search also holds the files shared with it.
    return listFiles("'me' in owners", complete);
}

// Unlike ListOwnFiles(), whose query does not mention the trash and so also returns trashed files,
// this one leaves them out.
QList<DriveFile> CGoogleDriveAPI::ListSharedFiles(bool *complete)
{
    return listFiles("sharedWithMe = true and trashed = false", complete);
}

// Asks with the token it is given, not with the stored one. Both results are set to 0 first, so
// after a failure they hold 0 and not old values.
bool CGoogleDriveAPI::GetStorageQuota(int64_t &limit, int64_t &usage, const QByteArray &accessToken)
{
    limit = usage = 0;
    tx::Request request;
    request.url = tx::apiUrl("/drive/v3/about?fields=storageQuota");
    request.bearer = accessToken;
    const tx::Reply reply = tx::perform(request);
    if (!reply.completed()) {
        qCDebug(lcCloud).noquote() << "CURL perform failed:" << reply.error;
        return false;
    }
    Json::Value root;
    QString error;
    if (!tx::parse(reply.body, &root, &error) || !root.isObject()) {
        qCDebug(lcCloud).noquote() << "JSON parse error:" << error;
        return false;
    }
    // Looked at before the status, so that Drive's own message gets into the log when there is
    // one.
    if (root.isMember("error")) {
        qCDebug(lcCloud).noquote() << "Google Drive API error:" << QString::fromUtf8(tx::member(root["error"], "message"));
        return false;
    }
    if (reply.status != 200 || !root["storageQuota"].isObject()) {
        qCDebug(lcCloud) << "No storageQuota field found in response";
        return false;
    }
    // A limit of -1 means that the answer held no readable limit, as for an account without one.
    // Callers must test for it before they subtract usage from it.
    limit = tx::decimal(root["storageQuota"], "limit", -1);
    usage = tx::decimal(root["storageQuota"], "usage", 0);
    qCDebug(lcCloud) << "Drive quota: total =" << limit << ", used =" << usage;
    return true;
}

// Either pointer may be null, and neither target is touched on failure. Success means that a user
// object came; a field missing from it gives an empty value.
bool CGoogleDriveAPI::GetAccountUser(QString *email, QByteArray *permissionId, const QByteArray &accessToken)
{
    if (accessToken.isEmpty())
        return false;
    tx::Request request;
    request.url = tx::apiUrl("/drive/v3/about?fields=" + UrlEncode("user(emailAddress,permissionId)"));
    request.bearer = accessToken;
    const tx::Reply reply = tx::perform(request);
    Json::Value root;
    QString error;
    if (!reply.completed()) {
        qCWarning(lcCloud).noquote() << "Curl about.get failed:" << reply.error;
        return false;
    }
    // The body is parsed only after a 200, so for another status the log line shows the status
    // with an empty error text.
    if (reply.status != 200 || !tx::parse(reply.body, &root, &error) || !root.isObject() || !root["user"].isObject()) {
        qCWarning(lcCloud).noquote() << "Google Drive account answered" << reply.status << error;
        return false;
    }
    if (email)
        *email = QString::fromUtf8(tx::member(root["user"], "emailAddress"));
    if (permissionId)
        *permissionId = tx::member(root["user"], "permissionId");
    return true;
}

// Empty both when the request failed and when the answer held no id.
QByteArray CGoogleDriveAPI::GetPermissionId(const QByteArray &accessToken)
{
    QByteArray id;
    return GetAccountUser(nullptr, &id, accessToken) ? id : QByteArray();
}

// Drive deletes the file at once, without a stay in the trash. An empty id is refused here, since
// the path would then name no file. The id is encoded so that it stays one path segment.
bool CGoogleDriveAPI::DeleteFile(const QByteArray &id)
{
    const QByteArray token = GoogleDriveCredentials::accessToken();
    if (token.isEmpty() || id.isEmpty())
        return false;
    const tx::Reply reply = deleteRequest("/drive/v3/files/" + UrlEncode(id), token);
    if (!reply.completed())
        qCWarning(lcCloud).noquote() << "Curl DELETE error:" << reply.error;
    // 404: the file is gone already.
    return reply.statusIn({200, 204, 404});
}

// The same route as a file deletion with the word trash in place of the id, but here a 404 counts
// as a failure.
bool CGoogleDriveAPI::EmptyTrash()
{
    const QByteArray token = GoogleDriveCredentials::accessToken();
    if (token.isEmpty())
        return false;
    const tx::Reply reply = deleteRequest("/drive/v3/files/trash", token);
    if (!reply.completed())
        qCWarning(lcCloud).noquote() << "Curl EmptyTrash error:" << reply.error;
    return reply.statusIn({200, 204});
}

// A permission that is already gone answers 404 and gives false, unlike in DeleteFile().
bool CGoogleDriveAPI::RemoveSharedPermission(const QByteArray &fileId, const QByteArray &permissionId,
                                             const QByteArray &accessToken)
{
    if (fileId.isEmpty() || permissionId.isEmpty() || accessToken.isEmpty())
        return false;
    return deleteRequest("/drive/v3/files/" + UrlEncode(fileId) + "/permissions/" + UrlEncode(permissionId), accessToken)
        .statusIn({200, 204});
}

// Trades the stored refresh token for a new access token. The new token is stored only after every
// check, so a failure leaves the stored credentials as they were. True means that the next call of
// GoogleDriveCredentials::accessToken() can be used for a new try.
bool CGoogleDriveAPI::RefreshAccessToken()
{
    const GoogleDriveCredentials::Values c = GoogleDriveCredentials::get();
    if (c.refreshToken.isEmpty())
        return false;
    const tx::Reply reply = postForm("/token", "client_id=" + UrlEncode(c.clientId) + "&client_secret=" + UrlEncode(c.clientSecret)
                                                   + "&refresh_token=" + UrlEncode(c.refreshToken)
                                                   + "&grant_type=refresh_token");
    Json::Value root;
    if (reply.status != 200 || !reply.completed() || !tx::parse(reply.body, &root))
        return false;
    const QByteArray token = tx::member(root, "access_token");
    if (token.isEmpty())
        return false;
    // The time goes in with the token, because IsTokenExpiring() measures the age from it.
    GoogleDriveCredentials::setAccessToken(token, googledrive::now());
    return true;
}

void CGoogleDriveAPI::RevokeTokens()
{
    const GoogleDriveCredentials::Values c = GoogleDriveCredentials::get();
    // Revoking the refresh token ends the grant, its access tokens with it.
    const QByteArray token = c.refreshToken.isEmpty() ? c.accessToken : c.refreshToken;
    if (!token.isEmpty() && !postForm("/revoke", "token=" + UrlEncode(token)).statusIn({200}))
        qCWarning(lcCloud) << "Google Drive: the token could not be revoked";
    // Cleared even if the revocation failed, so that this program stops using the grant in either
    // case.
    GoogleDriveCredentials::clear();
}

// Lists the fillers first and then deletes them one by one. True means that the listing was
// complete and each filler in it was deleted or already gone, which also holds when there were
// none. After an incomplete listing nothing is deleted and the count is 0.
bool CGoogleDriveAPI::DeleteTempFiles(int *deleted)
{
    int count = 0;
    QList<QByteArray> fillers;
    // The search matches more loosely than a plain prefix test, so each name is compared again
    // below before its id is taken. Without that test, a user's own file with a similar name could
    // be deleted.
    const QByteArray query = "name contains '" + QByteArray(kFillerPrefix) + "' and 'me' in owners";
    bool clean = eachFile(query, "nextPageToken,files(id,name)", [&](const Json::Value &f) {
        if (tx::member(f, "name").startsWith(kFillerPrefix))
            fillers << tx::member(f, "id");
    });
    // Deleted once the whole list is known, so that no page shifts under the listing.
    if (clean)
        for (const QByteArray &id : fillers) {
            // One failed deletion clears the result but does not keep the remaining fillers from
            // being tried.
            if (DeleteFile(id))
                ++count;
            else
                clean = false;
        }
    if (deleted)
        *deleted = count;
    return clean;
}
