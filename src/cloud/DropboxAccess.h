#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// A Dropbox account reached through its HTTP interface: a browser sign-in (authorization code
// with PKCE S256, the answer taken by a one-shot server on the loopback interface), the
// account's address, its top-level entries, and their deletion. Tokens live in memory only and
// are revoked when the session ends; every request is https with the certificate checked (the
// system's authorities, or the installation's "CloudCAFile").
namespace dropbox {

// The installation's values (HKEY_LOCAL_MACHINE installation key):
//   "DropboxAppKey"        the program's app key (public client: no secret); "" = no sign-in
//   "DropboxAuthHost"      host of the sign-in page (default "www.dropbox.com")
//   "DropboxApiHost"       host of the API and the token endpoint (default "api.dropboxapi.com")
//   "DropboxLoopbackPort"  port of the redirect address http://127.0.0.1:<port> (default 8080)
struct Endpoints {
    QString appKey;
    QString authBase;   // "https://<auth host>/"
    QString apiBase;    // "https://<api host>/"
    QString caFile;     // "" = the system's authorities
    int loopbackPort = 8080;
    static Endpoints fromInstallation();
};

// Opens the sign-in address in the user's browser; the default hands it to the desktop.
using UrlOpener = std::function<bool(const QString &url)>;
void setUrlOpener(UrlOpener opener);   // empty: the desktop's handler

// 64 characters of the unreserved alphabet, and its S256 challenge (43 characters).
QString makeVerifier();
QString makeChallenge(const QString &verifier);

class Session {
public:
    explicit Session(Endpoints endpoints);
    ~Session();   // revokes the tokens
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Browser sign-in: waits up to timeoutMs for the redirect (stop looked at meanwhile); then
    // the code is exchanged and the access token taken. False with error() set otherwise.
    bool signIn(int timeoutMs, const std::function<bool()> &stopRequested = {});
    QString error() const { return m_error; }
    bool signedIn() const { return !m_accessToken.isEmpty(); }

    // The account's e-mail address; "" on failure.
    QString accountEmail();
    // The paths of the root folder's direct entries (every page); false on failure.
    bool listRoot(QStringList *paths);

    struct Deletion {
        int deleted = 0;
        QStringList failed;   // paths still in the account
        bool stopped = false;
    };
    // Deletes the paths, 1000 a batch; a batch job is followed with its check call until it
    // completes; what a batch could not delete is tried one by one. pollMs: between checks.
    Deletion deletePaths(const QStringList &paths, const std::function<bool()> &stopRequested = {}, int pollMs = 500);

    // Revokes the tokens (also done by the destructor); true when nothing is left to revoke.
    bool revoke();

    // For tests: the redirect address and state of the last sign-in.
    QString redirectUri() const;

private:
    struct Reply;
    Reply post(const QString &path, const QByteArray &contentType, const QByteArray &body, bool bearer);
    bool deleteOne(const QString &path);
    Endpoints m_endpoints;
    QString m_refreshToken, m_accessToken, m_error;
};

} // namespace dropbox
