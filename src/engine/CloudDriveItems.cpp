#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"
#include "engine/CloudFolderErasure.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"

// Volume items of cloud accounts, chosen by the kind of the drive list's entry. OneDrive and
// Dropbox are erased through the local folder their client keeps; the Google Drive eraser and
// the Dropbox sign-in are not part of this build, so those items are never reported erased.

namespace {

constexpr int kCategoryVolume = 3;

void logFailure(const QString &which, const QString &label, const QString &reason)
{
    KestrovaFileEraser::getInstance()->WriteLog(which + QStringLiteral(": ") + label +
                                                QStringLiteral(" | Erasing failed | ") + reason);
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
    const char *filledNote;      // logged after a completed fill; nullptr for none
};

const FolderAccount kOneDrive{"OneDrive", cloudfolder::Provider::OneDrive, ".tmp.driveupload", false, nullptr};
// Without the account's sign-in the fillers reach the account only through its client.
const FolderAccount kDropbox{"Dropbox", cloudfolder::Provider::Dropbox, ".dropbox.cache", true,
                             "Free space filled in the local folder only; the account is reached only through its running client"};

// The account's folder of the chosen entry: emptied for a whole account (when `empty`), then
// filled and cleared; the outcome goes to the state's cloudEraseSucceeded.
void eraseThroughFolder(MainWipeThread &thread, const FolderAccount &account, bool empty)
{
    engine::ProcessState &state = thread.m_state;
    ErasureItem *item = thread.m_currentItem;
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
    if (fill.outcome == cloudfolder::Outcome::Failed)
        logFailure(which, state.driveLabel, fill.problem);
    else if (fill.outcome == cloudfolder::Outcome::Completed && account.filledNote)
        KestrovaFileEraser::getInstance()->WriteLog(which + QStringLiteral(": ") + state.driveLabel +
                                                    QStringLiteral(" | ") + QString::fromLatin1(account.filledNote));
    state.cloudEraseSucceeded = fill.outcome == cloudfolder::Outcome::Completed;
}

} // namespace

void MainWipeThread::EraseOneDrive() { eraseThroughFolder(*this, kOneDrive, context().eraseCategory == kCategoryVolume); }

void MainWipeThread::EraseDropbox()
{
    // Deleting the account's entries needs its sign-in, which this build does not use: nothing
    // of the folder is touched for a whole-account erasure.
    if (context().eraseCategory == kCategoryVolume) {
        m_state.totalSectorsText = m_state.erasedSectorsText = QStringLiteral("0");
        cloudDriveUnavailable(m_state, QStringLiteral("Dropbox"), QStringLiteral("erasing the whole account is not available"));
        return;
    }
    eraseThroughFolder(*this, kDropbox, false);
}

void MainWipeThread::EraseGoogleDrive()
{
    // The Google Drive eraser reports no outcome of its own; without one nothing counts as erased.
    cloudDriveUnavailable(m_state, QStringLiteral("Google Drive"), QStringLiteral("cloud drive erasure is not available"));
}
