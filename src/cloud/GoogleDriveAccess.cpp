#include "cloud/GoogleDriveAccess.h"

#include <QMutex>

namespace googledrive {

namespace {
QMutex g_timingLock;
Timing g_timing;
std::function<std::chrono::steady_clock::time_point()> g_clock;
} // namespace

Endpoints Endpoints::fromInstallation() { return {}; }

Timing timing()
{
    QMutexLocker lock(&g_timingLock);
    return g_timing;
}

void setTiming(const Timing &t)
{
    QMutexLocker lock(&g_timingLock);
    g_timing = t;
}

void setClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    QMutexLocker lock(&g_timingLock);
    g_clock = std::move(clock);
}

std::chrono::steady_clock::time_point now()
{
    std::function<std::chrono::steady_clock::time_point()> clock;
    {
        QMutexLocker lock(&g_timingLock);
        clock = g_clock;
    }
    return clock ? clock() : std::chrono::steady_clock::now();
}

} // namespace googledrive

namespace {
QMutex g_credentialsLock;
GoogleDriveCredentials::Values g_credentials;
} // namespace

GoogleDriveCredentials::Values GoogleDriveCredentials::get()
{
    QMutexLocker lock(&g_credentialsLock);
    return g_credentials;
}

void GoogleDriveCredentials::set(const Values &values)
{
    QMutexLocker lock(&g_credentialsLock);
    g_credentials = values;
}

QByteArray GoogleDriveCredentials::accessToken()
{
    QMutexLocker lock(&g_credentialsLock);
    return g_credentials.accessToken;
}

void GoogleDriveCredentials::setAccessToken(const QByteArray &token, std::chrono::steady_clock::time_point when)
{
    QMutexLocker lock(&g_credentialsLock);
    g_credentials.accessToken = token;
    g_credentials.tokenTime = when;
    g_credentials.tokenTimeSet = true;
}

void GoogleDriveCredentials::clear()
{
    QMutexLocker lock(&g_credentialsLock);
    g_credentials = Values();
}

CGoogleDriveAPI::CGoogleDriveAPI(QObject *parent) : QObject(parent) {}
CGoogleDriveAPI::~CGoogleDriveAPI() = default;

GoogleDriveOutcome CGoogleDriveAPI::WipeFreeSpace(const GoogleDriveJob &)
{
    GoogleDriveOutcome o;
    o.problem = QStringLiteral("Google Drive erasure is not built yet");
    return o;
}
GoogleDriveOutcome CGoogleDriveAPI::EraseDrive(const GoogleDriveJob &job) { return WipeFreeSpace(job); }
QByteArray CGoogleDriveAPI::LoadTokenJson() { return {}; }
QString CGoogleDriveAPI::ReadLastDrive() { return {}; }
void CGoogleDriveAPI::SaveLastDrive(const QString &) {}
bool CGoogleDriveAPI::IsTokenExpiring() { return false; }
QList<DriveFile> CGoogleDriveAPI::ListOwnFiles(bool *complete) { if (complete) *complete = false; return {}; }
QList<DriveFile> CGoogleDriveAPI::ListSharedFiles(bool *complete) { if (complete) *complete = false; return {}; }
bool CGoogleDriveAPI::GetStorageQuota(int64_t &limit, int64_t &usage, const QByteArray &) { limit = usage = 0; return false; }
bool CGoogleDriveAPI::GetAccountUser(QString *, QByteArray *, const QByteArray &) { return false; }
QByteArray CGoogleDriveAPI::GetPermissionId(const QByteArray &) { return {}; }
bool CGoogleDriveAPI::DeleteFile(const QByteArray &) { return false; }
bool CGoogleDriveAPI::EmptyTrash() { return false; }
bool CGoogleDriveAPI::RemoveSharedPermission(const QByteArray &, const QByteArray &, const QByteArray &) { return false; }
DriveFillResult CGoogleDriveAPI::FillFreeQuota(int64_t, const std::function<bool()> &) { return {}; }
bool CGoogleDriveAPI::RefreshAccessToken() { return false; }
bool CGoogleDriveAPI::DeleteTempFiles(int *deleted) { if (deleted) *deleted = 0; return false; }
void CGoogleDriveAPI::RevokeTokens() { GoogleDriveCredentials::clear(); }
void CGoogleDriveAPI::onDeleteTempFiles() {}

bool GenerateTokenJson() { return false; }
QByteArray UrlEncode(const QByteArray &) { return {}; }
size_t CurlWriteToString(void *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(static_cast<const char *>(data), qsizetype(size * count));
    return size * count;
}
