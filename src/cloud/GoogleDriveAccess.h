#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

// A Google account's drive reached through the Drive v3 HTTP interface: tokens from an outside
// token program ("generate_token_json.exe" in the program folder, which leaves "token.json"),
// the account's files, quota and shares, and the filler uploads that use up its free quota.
// Every request is a libcurl easy transfer over https with the peer and its host name verified,
// a connect time-out and a low-speed abort. Tokens live in memory only and are revoked at the
// end of each erasure; no log line carries a token or the client secret.
namespace googledrive {

// The installation's values (HKEY_LOCAL_MACHINE installation key):
//   "GoogleDriveApiHost"  host of the Drive API (default "www.googleapis.com")
//   "GoogleTokenHost"     host of the token endpoints POST /token, POST /revoke
//                         (default "oauth2.googleapis.com")
// The authorities: "CloudCAFile" when set, else "cacert.pem" in the program folder when it is
// there, else the system's.
struct Endpoints {
    QString apiBase;     // "https://<api host>"  (no closing slash)
    QString tokenBase;   // "https://<token host>"
    QString caFile;      // host path; "" = the system's authorities
    static Endpoints fromInstallation();
};

// Waits, the token program's limit and the token age; tests shorten them.
struct Timing {
    int tokenProgramWaitMs = 60000;
    int tokenFileLooks = 10;
    int tokenFileLookMs = 500;
    int transportRetryMs = 5000;
    int busyRetryMs = 10000;
    int afterUploadMs = 200;
    int busyRetries = 10;                 // bound on 403 (other than quota exceeded) / 5xx repeats
    std::chrono::seconds tokenLifetime{58 * 60};
    int64_t chunkBytes = 104857600;       // one filler upload
    long connectSeconds = 30;             // every transfer
    long lowSpeedSeconds = 120;           // a transfer below 1 byte/s this long is abandoned
};
Timing timing();
void setTiming(const Timing &);           // tests
void setClock(std::function<std::chrono::steady_clock::time_point()>);   // tests; empty = steady_clock
std::chrono::steady_clock::time_point now();

// The filler name prefix, and the file in the program folder that names an account whose
// fillers may not all be removed yet (one e-mail address a line).
inline constexpr const char *kFillerPrefix = "$$VELQTEMP";
inline constexpr const char *kMarkerFileName = "gdrive_fillers.txt";

} // namespace googledrive

struct DriveFile {
    QByteArray id;
    int64_t size = 0;
};

// The program-wide credentials, in memory only; every read and replacement holds the lock (the
// GUI thread's clean-up reads them while the worker may refresh them).
class GoogleDriveCredentials {
public:
    struct Values {
        QByteArray accessToken, refreshToken, clientId, clientSecret;
        std::chrono::steady_clock::time_point tokenTime{};
        bool tokenTimeSet = false;
    };
    static Values get();
    static void set(const Values &values);
    static QByteArray accessToken();
    // A refreshed access token and the time it was obtained.
    static void setAccessToken(const QByteArray &token, std::chrono::steady_clock::time_point when);
    static void clear();
};

// What the erasure thread hands in and gets back.
struct GoogleDriveJob {
    QString label;            // the chosen entry's label (for last_drive.txt)
    QString accountEmail;     // the drive entry's account; "" = unknown -> fails
    std::function<bool()> stopRequested;
};
struct GoogleDriveOutcome {
    bool erased = false;      // the account's free quota (and for a whole account its files) done
    bool stopped = false;
    int64_t target = 0, uploaded = 0;   // bytes; sector texts = bytes / 512
    QString problem;          // one line for the process log when !erased && !stopped
};

// The filler stage's result.
struct DriveFillResult {
    enum Kind { Reached, Failed, Stopped };
    Kind kind = Failed;
    int64_t uploaded = 0;
    QString problem;
    bool fillersRemoved = false;   // the clean-up at its end left no filler in the account
};

class CGoogleDriveAPI : public QObject {
    Q_OBJECT
public:
    explicit CGoogleDriveAPI(QObject *parent = nullptr);
    ~CGoogleDriveAPI() override;

    // Free-space erasure (fill the account's free quota) and whole-account erasure (delete the
    // owned files, give up the shares, then fill). Both get a new token first, check that it
    // belongs to job.accountEmail, and revoke it at the end.
    GoogleDriveOutcome WipeFreeSpace(const GoogleDriveJob &job);
    GoogleDriveOutcome EraseDrive(const GoogleDriveJob &job);

    // The access token of "token.json" in the program folder (the four credentials stored, the
    // file then deleted); "" with a message on failure, the credentials unchanged.
    QByteArray LoadTokenJson();
    QString ReadLastDrive();
    void SaveLastDrive(const QString &label);
    bool IsTokenExpiring();

    // Listings, page after page; *complete (when given) tells whether every page was read.
    QList<DriveFile> ListOwnFiles(bool *complete = nullptr);
    QList<DriveFile> ListSharedFiles(bool *complete = nullptr);
    // limit -1 when the reply gave none.
    bool GetStorageQuota(int64_t &limit, int64_t &usage, const QByteArray &accessToken);
    // The signed-in account's address and permission id; false when not read.
    bool GetAccountUser(QString *email, QByteArray *permissionId, const QByteArray &accessToken);
    QByteArray GetPermissionId(const QByteArray &accessToken);
    // True on 200/204, and on 404 (already gone).
    bool DeleteFile(const QByteArray &id);
    // Empties the account's trash. No erasure calls it: Drive deletions are permanent, and the
    // user's trash is the user's.
    bool EmptyTrash();
    bool RemoveSharedPermission(const QByteArray &fileId, const QByteArray &permissionId, const QByteArray &accessToken);
    DriveFillResult FillFreeQuota(int64_t target, const std::function<bool()> &stopRequested = {});
    bool RefreshAccessToken();
    // Deletes every file whose name begins with the filler prefix; true when the listing was
    // read to its end and every filler found is gone. *deleted: how many were deleted.
    bool DeleteTempFiles(int *deleted = nullptr);
    // Revokes the refresh and access tokens and clears the credentials.
    void RevokeTokens();

    // Whether a fill of this object is running (the clean-up slot acts only then).
    bool fillRunning() const { return m_fillRunning.load(); }
    // The target of the fill that runs or ran last (bytes; 0 before any): set before its first
    // DriveUploadProgress, so a receiver of that signal reads the right figure.
    int64_t fillTarget() const { return m_fillTarget.load(); }

signals:
    void DriveUploadProgress(qint64 currentTotalSize, QString filePath);   // at most every 40 ms

public slots:
    void onDeleteTempFiles();   // GUI thread; does nothing unless this object's fill runs

private:
    std::atomic<bool> m_fillRunning{false};
    std::atomic<int64_t> m_fillTarget{0};
};

// Runs the token program; true when "token.json" is in the program folder at the end.
// The wait looks at stopRequested.
bool GenerateTokenJson(const std::function<bool()> &stopRequested = {});
// Whether the program folder holds the token program (without it nothing can be erased).
bool TokenProgramInstalled();
QByteArray UrlEncode(const QByteArray &text);
size_t CurlWriteToString(void *data, size_t size, size_t count, void *target);
