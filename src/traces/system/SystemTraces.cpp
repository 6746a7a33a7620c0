/*
 * Turns the table of system traces into trace items, one per row. For each row it starts a new
 * path list, resolves the row's steps into locations, then adds the item that goes with them. The
 * OS family is worked out first, because both the step filter and the recycle bin paths depend on
 * it. File searches gather their hits in a shared member list, which is emptied before and after
 * each use.
 */
#include "traces/system/SystemTraces.h"

#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/WinPath.h"
#include "traces/TraceHost.h"
#include "traces/TraceLocations.h"
#include "traces/system/SystemTraceTable.h"

using namespace systemtable;

namespace {

constexpr const char *kProfileListKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";
// The longest expanded path accepted: MAX_PATH (260) less the terminating null.
constexpr qsizetype kExpandChars = 259;

QString text(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

platform::Csidl folderOf(Base base)
{
    switch (base) {
    case Base::Windows: return platform::Csidl::Windows;
    case Base::System: return platform::Csidl::System;
    case Base::CommonAppData: return platform::Csidl::CommonAppData;
    default: return platform::Csidl::LocalAppData;
    }
}

// A folder that another file system (a drive mount) is reached through.
bool isMountedFolder(const QString &path)
{
    const platform::DriveDesc *drive = platform::Machine::current().drive(platform::winpath::driveLetter(path));
    if (!drive)
        return false;
    // Mount prefixes are relative to the drive, so they are joined to the root before comparing:
    // prefix "Data" on C: stands for "C:\Data".
    const QString root = platform::winpath::root(path);
    for (const platform::DriveMount &m : drive->mounts)
        if (platform::winpath::equals(platform::winpath::join(root, m.prefix), path))
            return true;
    return false;
}

} // namespace

// For example 2195 gives 0, 2600 gives 41001 and 7601 gives 41002. With 0, family-bound steps and
// the recycle bin add no locations.
int32_t SystemTraces::FamilyOfBuild(uint32_t build)
{
    if (build > 5999)
        return 41002;
    if (build >= 2196)
        return 41001;
    return 0;
}

int SystemTraces::CollectSystemTraces(int parentId)
{
    m_osFamily = FamilyOfBuild(m_host.windowsBuild());
    for (const Row &row : rows()) {
        const QString name = pick(row.names);
        // Must come before the row's steps, so that locations of the previous row don't end up in
        // this item. The item is added even if no step yields a location.
        NewPathList();
        collectRow(row);
        AddTraceItem(name, parentId, row.id, kFolderIcon);
    }
    NewPathList();
    return 1;
}

void SystemTraces::collectRow(const Row &row)
{
    const auto steps = std::span(row.steps);
    // The index advances in the body, by one step or by a whole run.
    for (std::size_t i = 0; i < steps.size() && steps[i].base != Base::None;) {
        if (!steps[i].perProfile()) {
            addStep(steps[i++], nullptr);
            continue;
        }
        // The run of per-profile steps: all of the first profile, then all of the second, ...
        std::size_t end = i;
        while (end < steps.size() && steps[end].perProfile())
            ++end;
        // With profiles A and B, the Feed Cache row gives A's Feeds, A's Feeds Cache, B's Feeds,
        // B's Feeds Cache.
        for (const UserProfileRecord &p : std::as_const(m_host.userProfiles()))
            for (std::size_t k = i; k < end; ++k)
                addStep(steps[k], &p);
        i = end;
    }
}

// The profile may be null only for steps that are not per-profile; the per-profile cases
// dereference it unchecked.
void SystemTraces::addStep(const Step &step, const UserProfileRecord *profile)
{
    if (step.family != 0 && step.family != m_osFamily)
        return;
    const QString rest = text(step.text);
    switch (step.base) {
    case Base::None:
        return;
    case Base::Local: AddLocation(profile->m_localPath + rest); return;
    case Base::Roaming: AddLocation(profile->m_roamingPath + rest); return;
    case Base::Profile: AddLocation(profile->m_profilePath + rest); return;
    case Base::Sid: AddUserKey(profile->m_sid, rest); return;
    case Base::RecentRebased: {
        const QString recent = m_host.specialFolder(platform::Csidl::Recent);
        const QString location = tracelocations::rebasedContents(recent, profile->m_profilePath);
        if (location.isEmpty())
            m_host.tell(QStringLiteral("Recent documents of ") + profile->m_userName
                        + QStringLiteral(" left out: the recent folder \"") + recent
                        + QStringLiteral("\" names no folder below a profile"));
        else
            AddLocation(location);
        return;
    }
    case Base::HklmValue: {
        const QString value = ReadStringValue(platform::Hive::LocalMachine, rest, text(step.value));
        if (value.isEmpty())
            return;
        // An empty result is treated as too long and reported, not cut short, since a truncated
        // path would name something else. The suffix is added later and doesn't count towards the
        // limit.
        const QString expanded = m_host.expand(value, kExpandChars);
        if (expanded.isEmpty()) {
            m_host.tell(QStringLiteral("Trace location left out (longer than 259 characters): ") + value);
            return;
        }
        AddLocation(expanded + text(step.suffix));
        return;
    }
    case Base::RecycleBin:
        CollectRecycleBin();
        return;
    case Base::Windows:
    case Base::System:
    case Base::CommonAppData:
    case Base::UserLocalAppData: {
        const QString base = m_host.specialFolder(folderOf(step.base));
        if (base.isEmpty())
            return;   // the shell has no such folder: a location without its base would name another
        if (step.find == Find::None) {
            AddLocation(base + rest);
            return;
        }
        // The search appends to the list, so hits of an earlier step must go first.
        ClearFoundFiles();
        if (step.find == Find::Files)
            FindFilesByExtension(base + rest, step.recursive, QStringLiteral(".log"));
        else
            FindFilesByExtensionCaseSensitive(base + rest, step.recursive, QStringLiteral(".db"));
        for (const QString &f : std::as_const(m_foundFiles))
            AddLocation(f, 0);
        ClearFoundFiles();
        return;
    }
    }
}

// Also refreshes the host's drives and sets its current user SID. Only fixed drives count, and
// m_osFamily must already be set.
int SystemTraces::CollectRecycleBin()
{
    const QList<DriveRecord> drives = m_host.refreshDrives();
    findCurrentUserSid();
    for (const DriveRecord &d : drives) {
        if (d.m_driveType != platform::kDriveFixed)
            continue;
        if (m_osFamily == 41001) {
            AddLocation(d.m_root + QStringLiteral("RECYCLER\\*"));
        } else if (m_osFamily == 41002) {
            // The first pattern covers what is in the folder, the second the folder itself. The
            // drive root brings its own backslash, as in "C:\".
            AddLocation(d.m_root + QStringLiteral("$Recycle.Bin\\*"));
            AddLocation(d.m_root + QStringLiteral("$Recycle.Bin*"));
        }
    }
    return 1;
}

// Sub-keys of ProfileList are named by SID, so the one whose expanded ProfileImagePath equals the
// running user's profile folder gives that user's SID. Without a match the SID is set to empty, so
// no earlier value survives.
void SystemTraces::findCurrentUserSid()
{
    const QString own = m_host.ownProfileFolder();
    const QString list = QString::fromLatin1(kProfileListKey);
    QStringList names;
    EnumSubKeys(platform::Hive::LocalMachine, list, names);
    for (const QString &name : std::as_const(names)) {
        const QString path = ReadStringValue(platform::Hive::LocalMachine, list + u'\\' + name, QStringLiteral("ProfileImagePath"));
        if (path.isEmpty())
            continue;
        if (m_host.expand(path, kExpandChars) == own) {
            m_host.setCurrentUserSid(name);
            return;
        }
    }
    m_host.setCurrentUserSid(QString());
}

int SystemTraces::FindFilesByExtension(const QString &folder, bool recursive, const QString &extension)
{
    find(folder, recursive, extension, Qt::CaseInsensitive);
    return 1;
}

int SystemTraces::FindFilesByExtensionCaseSensitive(const QString &folder, bool recursive, const QString &extension)
{
    find(folder, recursive, extension, Qt::CaseSensitive);
    return 1;
}

int SystemTraces::ClearFoundFiles()
{
    m_foundFiles.clear();
    return 1;
}

// Appends matches to m_foundFiles in listing order, entering subfolders as they come up. A folder
// that can't be listed adds nothing, and the search goes on elsewhere.
void SystemTraces::find(const QString &folder, bool recursive, const QString &extension, Qt::CaseSensitivity cs)
{
    bool ok = false;
    const QList<platform::fs::DirEntry> entries = platform::fs::listDirectoryKinds(folder, &ok);
    if (!ok)
        return;
    for (const platform::fs::DirEntry &e : entries) {
        if (e.isLink())
            continue;   // a link is never followed, nor taken for what it points at
        const QString path = folder + u'\\' + e.name;
        if (e.isDir()) {
            // Mounted folders are not entered, which keeps the search on the file system it
            // started in.
            if (recursive && !isMountedFolder(path))
                find(path, recursive, extension, cs);
            continue;
        }
        // Only the part from the last dot counts: "setup.LOG" matches ".log" when case is ignored,
        // "setup.log.1" does not.
        const qsizetype dot = e.name.lastIndexOf(u'.');
        const QString suffix = dot >= 0 ? e.name.mid(dot) : e.name;
        if (suffix.compare(extension, cs) == 0)
            m_foundFiles.append(path);
    }
}
