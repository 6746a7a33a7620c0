/*
 * Builds the snapshot an erasure process reads instead of the live service, and answers drive and
 * exclusion questions from it. Values are copied once in of(), and the query methods then search
 * the copied lists. The signed-in Dropbox address is the exception, as it is fetched at each label
 * lookup.
 */
#include "engine/ProcessContext.h"

#include "app/CloudDriveKind.h"
#include "app/DropboxAccount.h"
#include "app/ErasureInputs.h"
#include "app/DriveList.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/SystemFacts.h"
#include "app/Navigation.h"

namespace engine {

// Must run while nothing else changes the service, since its fields are read one by one without a
// lock here. ruleFacts and cloudPersons keep their defaults and have to be filled separately.
ProcessContext ProcessContext::of(const KestrovaFileEraser &s)
{
    ProcessContext c;
    c.algorithmIndex = s.storedSettings().m_algorithmIndex;
    c.verificationMode = s.storedSettings().m_verificationMode;
    c.languageIndex = s.storedSettings().m_languageIndex;
    c.eraseCategory = s.navigation().m_eraseCategory;
    c.processMode = s.m_processMode;
    // Only the value 1 counts as connected; any other state becomes false.
    c.cloudConnected = s.m_cloudConnected == 1;
    c.productTitle = s.m_productTitle;
    c.nextProcessNumber = s.m_nextProcessNumber;
    c.hostName = s.systemFacts().m_hostName;
    c.macAddress = s.systemFacts().m_macAddress;
    c.osName = s.systemFacts().m_osName;
    c.osVersion = s.systemFacts().m_osVersion;
    c.systemManufacturer = s.storedSettings().m_systemManufacturer;
    c.computerType = s.systemFacts().m_computerType;
    c.erasurePersonName = s.storedSettings().m_erasurePersonName;
    c.erasurePersonDepartment = s.storedSettings().m_erasurePersonDepartment;
    c.validatorPersonName = s.storedSettings().m_validatorPersonName;
    c.validatorPersonDepartment = s.storedSettings().m_validatorPersonDepartment;
    c.cloudUserId = s.storedSettings().m_cloudUserId;
    c.cloudPassword = s.storedSettings().m_cloudPassword;
    c.scrambledCloudPassword = s.EncodeXorHex(s.storedSettings().m_cloudPassword);
    c.exclusionList = s.exclusionList().m_exclusionList;
    c.logFilePath = s.processLog().m_logFilePath;
    c.drives = s.driveList().m_drives;
    c.dropboxRoot = DropboxVolumeRoot();
    // Only the pointer is copied, here and for the database, so the items and the database object
    // must outlive this context's use of them.
    c.eraseListHead = s.erasureList().m_eraseListHead;
    c.database = s.m_database;
    return c;
}

QString ProcessContext::driveLabel(const QString &root) const
{
    const QString placeholder = QString::fromLatin1(kDropboxPlaceholderAddress);
    const QString address = DropboxAccountAddress();
    for (const DriveRecord &d : drives) {
        // The comparison is exact and case-sensitive: "c:\" does not find a drive listed as "C:\".
        // The first match decides.
        if (d.m_root != root)
            continue;
        // With no account address the stored label is returned with its placeholder. Otherwise a
        // root of "X:\" contributes "X:" to the new label. Passing both values to one arg call
        // keeps a percent sign in the address from being taken for a place marker.
        if (!address.isEmpty() && d.m_label.contains(placeholder))
            return QStringLiteral("%1 - Dropbox (%2)").arg(address, dropboxRoot.left(2));
        return d.m_label;
    }
    return QString();
}

bool ProcessContext::isExcluded(const QString &path) const { return erasureinputs::isExcluded(path, exclusionList); }

QString ProcessContext::exclusionReason(const QString &path) const
{
    return erasureinputs::exclusionReason(path, exclusionList);
}

CloudDrive ProcessContext::cloudDriveOf(const QString &root) const { return clouddrive::kindOf(drives, root); }

// The result comes from this context's own drive list, so do not keep it after the context is gone
// or its list has changed.
const DriveRecord *ProcessContext::driveOf(const QString &root) const { return clouddrive::entryOf(drives, root); }

} // namespace engine
