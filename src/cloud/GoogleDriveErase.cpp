// The two erasures of an account: its free quota filled, or its files deleted, its shares given
// up and then its quota filled. Nothing is deleted or uploaded before the token is known to
// belong to the chosen entry's account.
#include "cloud/GoogleDriveAccess.h"

#include "cloud/CloudDiagnostics.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/WinPath.h"

using namespace googledrive;

namespace {

QString markerFile()
{
    return platform::winpath::join(platform::Machine::current().programDir(), QString::fromLatin1(kMarkerFileName));
}

QStringList markedAccounts()
{
    QByteArray data;
    QStringList accounts;
    if (platform::fs::readAll(markerFile(), &data))
        for (const QByteArray &line : data.split('\n'))
            if (const QString a = QString::fromUtf8(line).trimmed().toLower(); !a.isEmpty())
                accounts << a;
    return accounts;
}

void setMarked(const QString &account, bool marked)
{
    QStringList accounts = markedAccounts();
    const QString a = account.trimmed().toLower();
    if (accounts.contains(a) == marked)
        return;
    if (marked)
        accounts << a;
    else
        accounts.removeAll(a);
    if (accounts.isEmpty()) {
        platform::fs::deleteFile(markerFile());
        return;
    }
    if (!platform::fs::replaceAll(markerFile(), (accounts.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()))
        qCWarning(lcCloud) << "The Google Drive filler record could not be written";
}

// Revokes the erasure's token however the erasure ends.
struct TokenScope {
    CGoogleDriveAPI &api;
    ~TokenScope() { api.RevokeTokens(); }
};

// The steps both erasures begin with; false with the outcome's problem set.
struct ErasureStart {
    CGoogleDriveAPI &api;
    const GoogleDriveJob &job;
    GoogleDriveOutcome &outcome;
    QByteArray permissionId;

    bool stop() const { return job.stopRequested && job.stopRequested(); }

    bool stopped()
    {
        if (!stop())
            return false;
        outcome.stopped = true;
        return true;
    }

    bool fail(const QString &problem)
    {
        outcome.problem = problem;
        return false;
    }

    bool run()
    {
        if (stopped())
            return false;
        const QString first = api.ReadLastDrive();
        const QString tokenFile = platform::winpath::join(platform::Machine::current().programDir(), QStringLiteral("token.json"));
        if (platform::fs::exists(tokenFile))
            platform::fs::deleteFile(tokenFile);
        GenerateTokenJson(job.stopRequested);
        if (stopped())
            return false;
        GoogleDriveCredentials::Values c = GoogleDriveCredentials::get();
        c.accessToken = api.LoadTokenJson();
        if (c.accessToken.isEmpty()) {
            GoogleDriveCredentials::set(c);   // an earlier erasure's token is not used
            return fail(QStringLiteral("no Google Drive token was obtained"));
        }
        if (first.compare(job.label, Qt::CaseInsensitive) != 0)
            api.SaveLastDrive(job.label);
        if (job.accountEmail.trimmed().isEmpty())
            return fail(QStringLiteral("the drive entry names no Google account"));
        QString email;
        if (!api.GetAccountUser(&email, &permissionId, c.accessToken))
            return fail(QStringLiteral("the Google account could not be read"));
        if (email.trimmed().compare(job.accountEmail.trimmed(), Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("the token is for the Google account %1, not for the chosen %2; nothing was changed")
                            .arg(email, job.accountEmail));
        if (stopped())
            return false;
        // Fillers an earlier erasure of this account could not remove go first.
        if (markedAccounts().contains(job.accountEmail.trimmed().toLower()) && api.DeleteTempFiles())
            setMarked(job.accountEmail, false);
        return !stopped();
    }

    // The free quota: limit - usage; false when it cannot be known.
    bool freeQuota(int64_t *free)
    {
        int64_t limit = 0, usage = 0;
        if (!api.GetStorageQuota(limit, usage, GoogleDriveCredentials::accessToken()))
            return fail(QStringLiteral("Failed to get drive storage quota."));
        if (limit < 0)
            return fail(QStringLiteral("the Google Drive account has no storage limit to fill"));
        *free = std::max<int64_t>(0, limit - usage);
        return true;
    }

    void fill(int64_t target)
    {
        outcome.target = target;
        setMarked(job.accountEmail, true);
        const DriveFillResult r = api.FillFreeQuota(target, job.stopRequested);
        if (r.fillersRemoved)
            setMarked(job.accountEmail, false);
        outcome.uploaded = r.uploaded;
        outcome.stopped = r.kind == DriveFillResult::Stopped;
        outcome.erased = r.kind == DriveFillResult::Reached && outcome.problem.isEmpty();
        if (r.kind == DriveFillResult::Failed)
            outcome.problem = r.problem;
    }
};

} // namespace

GoogleDriveOutcome CGoogleDriveAPI::WipeFreeSpace(const GoogleDriveJob &job)
{
    GoogleDriveOutcome outcome;
    TokenScope revoke{*this};
    ErasureStart start{*this, job, outcome, {}};
    int64_t target = 0;
    if (!start.run() || !start.freeQuota(&target))
        return outcome;
    qCDebug(lcCloud) << "Total Drive Size:" << target << "bytes";
    start.fill(target);
    return outcome;
}

GoogleDriveOutcome CGoogleDriveAPI::EraseDrive(const GoogleDriveJob &job)
{
    GoogleDriveOutcome outcome;
    TokenScope revoke{*this};
    ErasureStart start{*this, job, outcome, {}};
    int64_t target = 0;
    // The quota is read before anything is deleted: an account whose quota cannot be known
    // cannot be filled, and is left as it is.
    if (!start.run() || !start.freeQuota(&target))
        return outcome;

    bool ownComplete = false, sharedComplete = false;
    int failed = 0;
    // Each file in list order; false when a stop ended the round.
    const auto each = [&](const QList<DriveFile> &files, const char *done, const char *refused,
                          const std::function<bool(const DriveFile &)> &act) {
        for (const DriveFile &f : files) {
            if (start.stopped())
                return false;
            const bool ok = act(f);
            failed += ok ? 0 : 1;
            qCDebug(lcCloud).noquote() << (ok ? done : refused) << f.id << "| Size:" << f.size << "bytes";
        }
        return true;
    };
    if (!each(ListOwnFiles(&ownComplete), "Deleted file:", "Failed to delete file:",
              [&](const DriveFile &f) { return DeleteFile(f.id); }))
        return outcome;
    // The account gives up its access; the files stay with their owners.
    if (!each(ListSharedFiles(&sharedComplete), "Successfully removed shared file:", "Failed to delete/remove file:",
              [&](const DriveFile &f) {
                  return RemoveSharedPermission(f.id, start.permissionId, GoogleDriveCredentials::accessToken());
              }))
        return outcome;
    if (!ownComplete || !sharedComplete)
        outcome.problem = QStringLiteral("the Google Drive file list could not be read to its end");
    else if (failed)
        outcome.problem = QStringLiteral("%1 Google Drive files or shares could not be removed").arg(failed);
    // What the deletions freed is what the fillers take.
    if (start.stopped() || !start.freeQuota(&target)) {
        outcome.erased = false;
        return outcome;
    }
    start.fill(target);
    return outcome;
}
