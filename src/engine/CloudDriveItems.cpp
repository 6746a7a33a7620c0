#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"

// Volume items whose label names a cloud drive. The erasers of the cloud accounts are not part
// of this build: such an item is never reported erased.

namespace {

void cloudDriveUnavailable(const QString &which, const QString &label)
{
    g_cloudEraseSucceeded = false;
    // Nothing of the account was written: the item's records must not carry the sector counts
    // an earlier volume item left behind.
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    s->m_totalSectorsText = QStringLiteral("0");
    s->m_erasedSectorsText = QStringLiteral("0");
    s->WriteLog(which + QStringLiteral(": ") + label +
                                                QStringLiteral(" | Erasing failed | cloud drive erasure is not available"));
}

} // namespace

QString MainWipeThread::GoogleMailSuffix()
{
    const QString value =
        platform::Settings(settingskeys::userKey()).value(QStringLiteral("Google Mail Suffix")).toString().trimmed();
    return value.isEmpty() ? QStringLiteral("@gmail.com") : value;
}

void MainWipeThread::EraseOneDrive() { cloudDriveUnavailable(QStringLiteral("OneDrive"), m_driveLabel); }

void MainWipeThread::EraseDropbox() { cloudDriveUnavailable(QStringLiteral("Dropbox"), m_driveLabel); }

void MainWipeThread::EraseGoogleDrive()
{
    // The Google Drive eraser reports no outcome of its own; without one nothing counts as erased.
    cloudDriveUnavailable(QStringLiteral("Google Drive"), m_driveLabel);
}
