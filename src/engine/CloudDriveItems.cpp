#include "engine/MainWipeThread.h"

#include "app/DropboxAccount.h"
#include "app/KestrovaFileEraser.h"
#include "cloud/DropboxAccess.h"
#include "cloud/GoogleDriveAccess.h"
#include "engine/CloudFolderErasure.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"

#include <algorithm>

// Volume items of cloud accounts, chosen by the kind of the drive list's entry. OneDrive and
// Dropbox are erased through the local folder their client keeps (a whole Dropbox account also
// through its API after a sign-in); a Google Drive account through its API, by the Google Drive
// object the progress window made for the process.

namespace engine::clouditems {

struct ThreadParts {
    static engine::ProcessState &state(MainWipeThread &thread) { return thread.m_state; }
    static ErasureItem *item(MainWipeThread &thread) { return thread.m_currentItem; }
    // What a free-space row records: the bytes the fillers covered, and what they left.
    static void setFilled(MainWipeThread &thread, int64_t covered, int64_t unreached)
    {
        thread.m_fillerBytes = covered;
        thread.m_unreachedBytes = unreached;
    }
};

constexpr int kCategoryVolume = 3;
constexpr int kSignInWaitMs = 120000;   // the user's time in the browser

void logNote(const QString &which, const QString &label, const QString &note)
{
    KestrovaFileEraser::getInstance()->WriteLog(which + QStringLiteral(": ") + label + QStringLiteral(" | ") + note);
}

void logFailure(const QString &which, const QString &label, const QString &reason)
{
    logNote(which, label, QStringLiteral("Erasing failed | ") + reason);
}

void cloudDriveUnavailable(engine::ProcessState &state, const QString &which, const QString &reason)
{
    state.cloudEraseSucceeded = false;
    // Nothing of the account was written: the item's records must not carry the sector counts
    // an earlier volume item left behind.
    state.totalSectorsText = QStringLiteral("0");
    state.erasedSectorsText = QStringLiteral("0");
    logFailure(which, state.driveLabel, reason);
}

// The account's own folder, as the drive list found it for the chosen entry; never a folder of
// another account or a fallback.
QString accountFolder(const engine::ProcessContext &context, const QString &root)
{
    const DriveRecord *entry = context.driveOf(root);
    return entry ? entry->m_cloudFolder : QString();
}

// What differs between the two clients' folders.
struct FolderAccount {
    const char *which;
    cloudfolder::Provider provider;
    const char *workingFolder;   // the client's copies of what it had not sent yet
    bool workingRecursive;
};

const FolderAccount kOneDrive{"OneDrive", cloudfolder::Provider::OneDrive, ".tmp.driveupload", false};
const FolderAccount kDropbox{"Dropbox", cloudfolder::Provider::Dropbox, ".dropbox.cache", true};

// The Dropbox client ended before its folder is touched, and the log told what became of it.
cloudfolder::ClientStop stopDropboxClient(MainWipeThread &thread)
{
    cloudfolder::Hooks hooks;
    hooks.stopRequested = [&thread] { return thread.StopRequested(); };
    const cloudfolder::ClientStopResult r = cloudfolder::stopDropboxClient(hooks);
    const QString label = ThreadParts::state(thread).driveLabel;
    switch (r.state) {
    case cloudfolder::ClientStop::Stopped:
        logNote(QStringLiteral("Dropbox"), label, QStringLiteral("The Dropbox client was stopped; it is not started again"));
        break;
    case cloudfolder::ClientStop::NotRunning:
        logNote(QStringLiteral("Dropbox"), label, QStringLiteral("The Dropbox client was not running"));
        break;
    default:
        logNote(QStringLiteral("Dropbox"), label, QStringLiteral("The Dropbox client could not be stopped: ") + r.problem);
        break;
    }
    return r.state;
}

// Logged after a completed fill of the Dropbox folder: the fillers reach the account only
// through its client.
QString dropboxFilledNote(cloudfolder::ClientStop client)
{
    return client == cloudfolder::ClientStop::Failed
        ? QStringLiteral("Free space filled and cleared in the local folder; the Dropbox client that could not be "
                         "stopped may have sent the fillers to the account")
        : QStringLiteral("Free space filled and cleared in the local folder only: the Dropbox client is not "
                         "running, so nothing of it reached the account");
}

// The account's folder of the chosen entry: emptied for a whole account (when `empty`), then
// filled and cleared; the outcome goes to the state's cloudEraseSucceeded. A client (Dropbox:
// `client`) not stopped yet is stopped once the folder is found, before it is filled.
void eraseThroughFolder(MainWipeThread &thread, const FolderAccount &account, bool empty,
                        cloudfolder::ClientStop *client = nullptr)
{
    engine::ProcessState &state = ThreadParts::state(thread);
    ErasureItem *item = ThreadParts::item(thread);
    const QString which = QString::fromLatin1(account.which);
    state.cloudEraseSucceeded = false;
    state.totalSectorsText = state.erasedSectorsText = QStringLiteral("0");
    const QString root = item->m_path;
    const QString folder = accountFolder(thread.context(), root);
    if (folder.isEmpty() || !platform::fs::isDir(folder)) {
        cloudDriveUnavailable(state, which, QStringLiteral("the account's folder was not found"));
        return;
    }
    cloudfolder::removeLeftFillers();
    const auto stop = [&thread] { return thread.StopRequested(); };
    if (client && *client == cloudfolder::ClientStop::NotTried)
        *client = stopDropboxClient(thread);
    if (stop())
        return;
    if (empty) {
        const cloudfolder::EmptyResult emptied = cloudfolder::emptyFolder(folder, account.provider, stop);
        if (emptied.stopped)
            return;
        if (emptied.failed > 0) {
            logFailure(which, state.driveLabel,
                       QStringLiteral("%1 entries of the account's folder could not be removed").arg(emptied.failed));
            return;
        }
    }
    const int64_t total = item->m_size;
    cloudfolder::Hooks hooks;
    hooks.stopRequested = stop;
    hooks.progress = [&thread, root](int64_t bytes) { emit thread.WipingStatus(bytes, root); };
    const cloudfolder::FillResult fill = cloudfolder::fillFolder(folder, account.provider, total, hooks);
    cloudfolder::clearWorkingFiles(platform::winpath::join(folder, QString::fromLatin1(account.workingFolder)),
                                   account.workingRecursive);
    state.totalSectorsText = QString::number(total / 512);
    state.erasedSectorsText = QString::number(fill.written / 512);
    ThreadParts::setFilled(thread, fill.written,
                           fill.outcome == cloudfolder::Outcome::Completed ? 0 : std::max<int64_t>(0, total - fill.written));
    if (fill.outcome == cloudfolder::Outcome::Failed)
        logFailure(which, state.driveLabel, fill.problem);
    else if (fill.outcome == cloudfolder::Outcome::Completed && client)
        logNote(which, state.driveLabel, dropboxFilledNote(*client));
    state.cloudEraseSucceeded = fill.outcome == cloudfolder::Outcome::Completed;
}

// A whole Dropbox account, before its folder is emptied and filled: signed in through the
// browser, the account reached must be the entry's own (else nothing is deleted), its local
// copies zeroed (the "PC" folder kept), and its top-level entries deleted in the account.
// False (the item ends there) on any failure or a stop.
bool eraseDropboxAccount(MainWipeThread &thread, cloudfolder::ClientStop *client)
{
    engine::ProcessState &state = ThreadParts::state(thread);
    const QString which = QStringLiteral("Dropbox");
    const DriveRecord *entry = thread.context().driveOf(ThreadParts::item(thread)->m_path);
    const QString folder = entry ? entry->m_cloudFolder : QString();
    const QString account = entry ? entry->m_cloudAccount : QString();
    if (folder.isEmpty() || !platform::fs::isDir(folder)) {
        cloudDriveUnavailable(state, which, QStringLiteral("the account's folder was not found"));
        return false;
    }
    if (account.isEmpty()) {
        cloudDriveUnavailable(state, which, QStringLiteral("the drive's account is not known"));
        return false;
    }
    const auto stop = [&thread] { return thread.StopRequested(); };
    dropbox::Session session(dropbox::Endpoints::fromInstallation());
    if (!session.signIn(kSignInWaitMs, stop)) {
        if (!thread.StopRequested())
            cloudDriveUnavailable(state, which, QStringLiteral("signing in failed: ") + session.error());
        return false;
    }
    const QString reached = session.accountEmail();
    if (reached.isEmpty() || reached.compare(account, Qt::CaseInsensitive) != 0) {
        cloudDriveUnavailable(state, which, QStringLiteral("signed in to %1, not to this drive's account")
                                                .arg(reached.isEmpty() ? QStringLiteral("an unknown account") : reached));
        return false;
    }
    SetDropboxAccountAddress(reached);
    *client = stopDropboxClient(thread);
    if (stop())
        return false;

    // The account's top-level entries, as the folder and the account list them.
    QStringList paths;
    const auto add = [&paths](const QString &name) {
        if (name.isEmpty() || cloudfolder::isKeptEntry(cloudfolder::Provider::Dropbox, name)
            || name.compare(QLatin1String(".dropbox.cache"), Qt::CaseInsensitive) == 0)
            return;
        const QString path = u'/' + name;
        if (!paths.contains(path, Qt::CaseInsensitive))
            paths << path;
    };
    for (const platform::fs::DirEntry &e : platform::fs::listDirectory(folder))
        if (!(e.attributes & platform::fs::kAttrHidden))
            add(e.name);
    QStringList listed;
    if (!session.listRoot(&listed)) {
        cloudDriveUnavailable(state, which, QStringLiteral("the account's entries could not be listed"));
        return false;
    }
    for (const QString &p : listed)
        add(p.mid(1));
    if (stop())
        return false;
    if (!cloudfolder::zeroFiles(folder, cloudfolder::Provider::Dropbox, stop)) {
        if (!stop())
            cloudDriveUnavailable(state, which, QStringLiteral("a file of the account's folder could not be overwritten"));
        return false;
    }
    const dropbox::Session::Deletion deleted = session.deletePaths(paths, stop);
    if (deleted.stopped)
        return false;
    if (!deleted.failed.isEmpty()) {
        cloudDriveUnavailable(state, which, QStringLiteral("%1 entries could not be deleted in the account").arg(deleted.failed.size()));
        return false;
    }
    return true;
}

} // namespace engine::clouditems
using namespace engine::clouditems;

void MainWipeThread::EraseOneDrive() { eraseThroughFolder(*this, kOneDrive, context().eraseCategory == kCategoryVolume); }

void MainWipeThread::EraseDropbox()
{
    cloudfolder::ClientStop client = cloudfolder::ClientStop::NotTried;
    if (context().eraseCategory != kCategoryVolume) {
        eraseThroughFolder(*this, kDropbox, false, &client);
        return;
    }
    m_state.cloudEraseSucceeded = false;
    m_state.totalSectorsText = m_state.erasedSectorsText = QStringLiteral("0");
    if (eraseDropboxAccount(*this, &client))
        eraseThroughFolder(*this, kDropbox, true, &client);
}

void MainWipeThread::EraseGoogleDrive()
{
    const QString which = QStringLiteral("Google Drive");
    m_state.cloudEraseSucceeded = false;
    m_state.totalSectorsText = m_state.erasedSectorsText = QStringLiteral("0");
    if (!m_googleDrive) {
        cloudDriveUnavailable(m_state, which, QStringLiteral("the Google Drive eraser was not set up"));
        return;
    }
    // The account is the entry's own, as its client recorded it; the eraser refuses any other.
    const DriveRecord *entry = context().driveOf(m_currentItem->m_path);
    GoogleDriveJob job;
    job.label = entry ? entry->m_label : m_state.driveLabel;
    job.accountEmail = entry ? entry->m_cloudAccount : QString();
    job.stopRequested = [this] { return StopRequested(); };
    const GoogleDriveOutcome outcome = context().eraseCategory == kCategoryVolume ? m_googleDrive->EraseDrive(job)
                                                                                 : m_googleDrive->WipeFreeSpace(job);
    m_state.totalSectorsText = QString::number(outcome.target / 512);
    m_state.erasedSectorsText = QString::number(outcome.uploaded / 512);
    // A free-space row tells the free quota the account reported and what the fillers covered.
    m_fillerBytes = outcome.uploaded;
    m_unreachedBytes = std::max<int64_t>(0, outcome.target - outcome.uploaded);
    if (!outcome.erased && !outcome.stopped)
        logFailure(which, m_state.driveLabel,
                   outcome.problem.isEmpty() ? QStringLiteral("the account was not erased") : outcome.problem);
    // A stop ends the item "Aborted" (the run looks at the stop request), never "Completed".
    m_state.cloudEraseSucceeded = outcome.erased && !outcome.stopped;
}
