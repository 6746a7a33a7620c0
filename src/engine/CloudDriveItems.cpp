#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"

// Volume items whose label names a cloud drive. The erasers of the cloud accounts are not part
// of this build: such an item is never reported erased.

namespace {

void cloudDriveUnavailable(engine::ProcessState &state, const QString &which)
{
    state.cloudEraseSucceeded = false;
    // Nothing of the account was written: the item's records must not carry the sector counts
    // an earlier volume item left behind.
    state.totalSectorsText = QStringLiteral("0");
    state.erasedSectorsText = QStringLiteral("0");
    KestrovaFileEraser::getInstance()->WriteLog(which + QStringLiteral(": ") + state.driveLabel +
                                                QStringLiteral(" | Erasing failed | cloud drive erasure is not available"));
}

} // namespace

void MainWipeThread::EraseOneDrive() { cloudDriveUnavailable(m_state, QStringLiteral("OneDrive")); }

void MainWipeThread::EraseDropbox() { cloudDriveUnavailable(m_state, QStringLiteral("Dropbox")); }

void MainWipeThread::EraseGoogleDrive()
{
    // The Google Drive eraser reports no outcome of its own; without one nothing counts as erased.
    cloudDriveUnavailable(m_state, QStringLiteral("Google Drive"));
}
