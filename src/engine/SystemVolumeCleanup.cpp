#include "engine/SystemVolumeCleanup.h"

#include "app/ProtectedPaths.h"
#include "engine/DiskIO.h"
#include "engine/EngineDiagnostics.h"
#include "platform/FileSystem.h"
#include "platform/WinError.h"


namespace fs = platform::fs;

namespace {
bool stopped(const SystemVolumeCleanup::Rules &rules) { return rules.stopRequested && rules.stopRequested(); }

bool isDriveRoot(const QString &p)
{
    return p.size() == 3 && p.at(0).isLetter() && p.at(1) == u':' && (p.at(2) == u'\\' || p.at(2) == u'/');
}

void walk(const QString &folder, const SystemVolumeCleanup::Rules &rules, SystemVolumeCleanup::Stats &stats)
{
    if (folder.isEmpty() || fs::attributes(folder) == fs::kInvalidAttributes)
        return;
    const QString shortForm = fs::shortPathName(folder);
    if ((shortForm.isEmpty() ? folder : shortForm).size() + 1 > SystemVolumeCleanup::kShortPathLimit)
        return;
    const QString base = SystemVolumeCleanup::WalkBase(folder);
    bool ok = false;
    const QList<fs::DirEntry> entries = fs::listDirectory(folder, &ok);
    DiskTrace::write("HFile get6");
    if (!ok)
        return;
    for (const fs::DirEntry &e : entries) {
        if (stopped(rules))
            return;
        const QString child = SystemVolumeCleanup::ChildPath(base, e.name);
        // The walk never enters a link, so a link above the entry means that a folder was swapped
        // for one since it was listed: the rest of this level lies elsewhere.
        if (pathrules::passesThroughLink(child)) {
            qCDebug(lcEngine).noquote() << "Folder became a link, left: " + folder;
            ++stats.failures;
            return;
        }
        const uint32_t attrs = fs::attributes(child);
        if (attrs == fs::kInvalidAttributes || attrs == SystemVolumeCleanup::kSkippedAttributes)
            continue;
        // An excluded file or folder is neither entered nor deleted; its folders are then not
        // empty and stay with it.
        if (rules.isExcluded && rules.isExcluded(child))
            continue;
        // A link or junction to a folder is judged by its own path too: the profile and system
        // junctions (such as C:\Documents and Settings) stay with the folders they stand for.
        if ((e.attributes & fs::kAttrDirectory) && rules.isProtectedFolder && rules.isProtectedFolder(child))
            continue;
        if (e.isDir()) {
            walk(child, rules, stats);
            if (rules.isSpecialFolder && rules.isSpecialFolder(child))
                continue;
            // Only an emptied folder goes: whatever the rules kept inside keeps its parent too.
            if (fs::removeDirectory(child)) {
                ++stats.foldersRemoved;
            } else {
                if (platform::lastError() != platform::kErrorDirNotEmpty)
                    ++stats.failures;
                qCDebug(lcEngine).noquote() << "Failed to remove dir: " + child + "\n";
            }
            continue;
        }
        // A link is never followed: it is removed like a file.
        if (rules.isSpecialFolder && rules.isSpecialFolder(child))
            continue;
        if (fs::deleteFile(child)) {
            ++stats.filesDeleted;
        } else {
            ++stats.failures;
            qCDebug(lcEngine).noquote() << "delete failed" << child;
        }
    }
}
} // namespace

QString SystemVolumeCleanup::WalkBase(const QString &folder)
{
    return isDriveRoot(folder) ? folder.left(2) : folder;
}

QString SystemVolumeCleanup::ChildPath(const QString &base, const QString &name)
{
    return base + u'\\' + name;
}

void SystemVolumeCleanup::Run(const QString &folder, const Rules &rules, Stats *stats)
{
    DiskTrace::write("Log file created.3");
    Stats local;
    walk(folder, rules, stats ? *stats : local);
}
