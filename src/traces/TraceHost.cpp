/*
 * Supplies the catalogue with profiles, drives, folders and the interface language. The base class
 * takes its platform facts from the platform layer. ServiceTraceHost hands out references to the
 * service object's own lists, so what a collector writes into a profile record lands in the
 * service. MachineTraceHost keeps its own lists and builds a fresh drive list on each call.
 */
#include "traces/TraceHost.h"

#include "app/DriveList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "platform/HostSystem.h"
#include "platform/Machine.h"
#include "traces/TracesDiagnostics.h"

void TraceHost::tell(const QString &line) { qCInfo(lcTraces).noquote() << line; }

uint32_t TraceHost::windowsBuild() const { return platform::host::windowsBuildNumber(); }

QString TraceHost::specialFolder(platform::Csidl folder) const { return platform::shell::folderPath(folder); }

QString TraceHost::expand(const QString &text, qsizetype maxChars) const
{
    const QString out = platform::env::expand(text);
    // A text of exactly maxChars characters still fits; one more gives "", not a cut path that
    // could name another folder.
    return out.size() > maxChars ? QString() : out;
}

QString TraceHost::ownProfileFolder() const { return platform::shell::folderPath(platform::Csidl::Profile); }

int ServiceTraceHost::languageIndex() const { return m_service.storedSettings().m_languageIndex; }
QList<UserProfileRecord> &ServiceTraceHost::userProfiles() { return m_service.m_userProfiles; }
QList<UserProfileRecord> &ServiceTraceHost::allUserProfiles() { return m_service.m_allUserProfiles; }

QList<DriveRecord> ServiceTraceHost::refreshDrives()
{
    m_service.RefreshDriveList();
    return m_service.driveList().m_drives;
}

void ServiceTraceHost::setCurrentUserSid(const QString &sid) { m_service.m_currentUserSid = sid; }

void ServiceTraceHost::tell(const QString &line)
{
    // The base call keeps the line in the traces diagnostics too; the service's log gets it in
    // addition.
    TraceHost::tell(line);
    m_service.WriteLog(line);
}

QList<DriveRecord> MachineTraceHost::refreshDrives()
{
    QList<DriveRecord> drives;
    for (const platform::DriveDesc &d : platform::Machine::current().drives()) {
        if (d.notReady || d.fileSystem.isEmpty())
            continue;
        if (d.type != platform::kDriveRemovable && d.type != platform::kDriveFixed && d.type != platform::kDriveRemote)
            continue;
        DriveRecord r;
        // Letter C becomes the root "C:\".
        r.m_root = QString(d.letter) + QStringLiteral(":\\");
        r.m_driveType = d.type;
        r.m_fileSystem = d.fileSystem;
        r.m_label = d.label;
        drives.append(r);
    }
    return drives;
}
