#include "engine/FolderErasure.h"

#include "app/ErasureItemList.h"
#include "app/ProtectedPaths.h"
#include "engine/EngineDiagnostics.h"
#include "engine/FreeSpaceErasure.h"
#include "platform/FileSystem.h"
#include "platform/ShellFolders.h"
#include "platform/WinPath.h"

#include <QCoreApplication>

namespace fs = platform::fs;
namespace wp = platform::winpath;

namespace {

bool isNtfs(const QString &path)
{
    return FreeSpaceErasure::GetFileSystemName(wp::stripLongPrefix(wp::toNative(path))) == u"NTFS";
}

// A link met in a walk: only the link goes, never what it points to.
bool removeLink(const QString &path, bool toFolder)
{
    if (toFolder)
        return fs::removeDirectory(path) || fs::deleteFile(path);
    return fs::deleteFile(path) || fs::removeDirectory(path);
}

} // namespace

QString FolderErasure::FailedText() { return QCoreApplication::translate("QObject", "Erasing Failed"); }

void FolderErasure::log(const QString &label, const QString &path, const QString &status) const
{
    m_hooks->log(label, path, status);
}

bool FolderErasure::IsHistoryOrRecent(const QString &path)
{
    // Compared as Windows compares paths (without case, closing separator ignored), so that no
    // spelling of the two folders gets through.
    const QString history = platform::shell::folderPath(platform::Csidl::History);
    if (!history.isEmpty() && wp::equals(path, history))
        return true;
    const QString profile = platform::shell::folderPath(platform::Csidl::Profile);
    return !profile.isEmpty() &&
           wp::equals(path, profile + QStringLiteral("\\AppData\\Roaming\\Microsoft\\Windows\\Recent"));
}

QString FolderErasure::FolderNamePattern(int32_t length, int32_t &counter)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const char kDigits[] = "0123456789";
    const int32_t e = (counter < 0 || counter > 259) ? 0 : counter;
    counter = e >= 259 ? 0 : e + 1;
    if (length < 1)
        return {};
    const QChar pair[2] = {QChar(kLetters[e / 10]), QChar(kDigits[e % 10])};
    QString out(length, Qt::Uninitialized);
    for (int32_t i = 0; i < length; ++i)
        out[i] = pair[i % 2];
    return out;
}

bool FolderErasure::IsFolderEmpty(const QString &path)
{
    // A missing path reads as the invalid-attributes value, which has the folder bit too; its
    // listing then fails and the answer is false.
    if (!(fs::attributes(path) & fs::kAttrDirectory))
        return true;
    bool ok = false;
    const QList<fs::DirEntry> entries = fs::listDirectory(path, &ok);
    return ok && entries.isEmpty();
}

bool FolderErasure::RemovePathEntry(const QString &path)
{
    const uint32_t a = fs::attributes(path);
    if (a == fs::kInvalidAttributes)
        return false;
    if ((a & fs::kAttrDirectory) && !(a & fs::kAttrReparsePoint)) {
        if (fs::removeDirectory(path))
            return true;
        // The failure log has no entry for this code.
        m_lastEraseError = -1;
        m_folderEraseFailed = 1;
        return false;
    }
    if (fs::deleteFile(path))
        return true;
    m_folderEraseFailed = 1;
    return false;
}

bool FolderErasure::RemoveErasedFolder(const QString &folder)
{
    if (isNtfs(folder))
        return fs::removeDirectory(folder);
    const QString rest = wp::toNative(folder).mid(folder.size() > 260 ? 4 : 2).toUpper();
    if (rest == u"\\WINNT\\TEMP" || rest == u"\\WINDOWS\\TEMP")
        return true;   // the system's temporary folder stays
    return RemovePathEntry(folder);
}

bool FolderErasure::RenameAndRemove(QString &path, bool isFolder)
{
    const QString native = wp::toNative(path);
    const qsizetype sep = native.lastIndexOf(u'\\');
    QString prefix;   // drive and folder part, up to and including the last separator
    if (sep >= 0)
        prefix = native.left(sep + 1);
    else if (native.size() >= 2 && native.at(1) == u':')
        prefix = native.left(2);
    const QString name = native.mid(prefix.size());
    const QString renamed = prefix + FolderNamePattern(int32_t(name.size()), m_nameCounter);
    // Only a rename that worked moves the path: a failed one (the name taken by another entry)
    // must not aim the removal at that other entry.
    if (!name.isEmpty() && fs::moveFile(native, renamed, false))
        path = renamed;
    if (isFolder)
        return RemoveErasedFolder(path);
    return fs::deleteFile(path);
}

// Removal of an emptied folder: attribute, pattern rename on NTFS, removal. True when gone.
bool FolderErasure::RemoveEmptied(const QString &folder, uint32_t attribute)
{
    if (!fs::setAttributes(folder, attribute))
        qCDebug(lcEngine) << "Failed to set attributes:" << platform::lastError();
    bool removed = false;
    if (isNtfs(folder)) {
        QString renamed = folder;
        removed = RenameAndRemove(renamed, true);
    }
    if (IsFolderEmpty(folder))   // still there (not renamed) and empty
        removed = RemoveErasedFolder(folder);
    return removed;
}

FolderErasure::Result FolderErasure::Run(const Job &job, const Hooks &hooks)
{
    m_hooks = &hooks;
    m_folderEraseFailed = 0;
    const QString &path = job.path;
    Result r;
    if (hooks.stopRequested()) {
        r.outcome = Outcome::Stopped;
        return r;
    }
    if (hooks.isExcluded(path)) {
        hooks.ignored();
        r.outcome = Outcome::Excluded;
        return r;
    }
    if (IsHistoryOrRecent(path)) {
        r.outcome = Outcome::ShellFolder;
        return r;
    }
    // The item itself faces the rules its sub-folders face: a protected folder (a selection from
    // the shell's list is not checked when it is chosen) keeps every file directly inside it.
    // A folder reached through a link is not walked, whatever list it came from; for lists other
    // than the shell's and the Files page the rules keep only the program's own folders.
    if (pathrules::passesThroughLink(path) || !hooks.isErasable(path, 1)) {
        log(kFolderLabel, path, FailedText());
        r.outcome = Outcome::Protected;
        return r;
    }

    // A selected link is removed itself; what it points to is not part of the selection.
    if (fs::isLink(path)) {
        hooks.counted();
        const bool removed = removeLink(path, fs::attributes(path) & fs::kAttrDirectory);
        log(kFolderLabel, path, removed ? kErasedText : FailedText());
        hooks.done(path);
        r.outcome = removed ? Outcome::Erased : Outcome::Stayed;
        return r;
    }

    if (fs::exists(path) && !(fs::attributes(path) & fs::kAttrDirectory)) {
        // Not a folder (any more): a folder item never deletes a file unerased.
        log(kFolderLabel, path, FailedText());
        r.outcome = Outcome::NotAFolder;
        return r;
    }

    bool contentsErased = true;
    uint32_t attribute = fs::kAttrNormal;
    const std::shared_ptr<const fs::OpenFolder> top = fs::OpenFolder::open(path);
    if (!top) {
        hooks.logErasureFailure(platform::lastError(), path, kFolderLabel);
        log(kFolderLabel, path, FailedText());
        return r;
    }
    if (!top->isEmpty()) {
        contentsErased = EraseContents(top);
        if (!top->isEmpty()) {
            // Something below stayed (failed, protected, excluded or stopped): the folder stays too.
            if (m_folderEraseFailed != 1 && !hooks.stopRequested())
                log(kFolderLabel, path, FailedText());
            m_folderEraseFailed = 1;
            return r;
        }
        attribute = fs::kAttrSystem;
    }

    hooks.counted();
    bool removed = false;
    if (hooks.isUnderSystemFolder(path)) {
        log(kFolderLabel, path, FailedText());
    } else {
        const bool logIt = m_folderEraseFailed != 1;
        removed = RemoveEmptied(path, attribute);
        if (logIt)
            log(kFolderLabel, path, removed ? kErasedText : FailedText());
        if (!removed)
            m_folderEraseFailed = 1;
    }
    hooks.done(path);
    if (contentsErased && removed)
        r.outcome = Outcome::Erased;
    return r;
}

bool FolderErasure::RemoveEmptiedAt(const fs::OpenFolder &parent, fs::OpenFolder::Entry entry, const QString &path)
{
    if (!parent.setAttributes(entry, fs::kAttrNormal))
        qCDebug(lcEngine) << "Failed to set attributes:" << platform::lastError();
    const bool ntfs = isNtfs(path);
    if (ntfs) {
        // Hidden behind a pattern name of the same length first; only a rename that worked moves on.
        const QString renamed = FolderNamePattern(int32_t(entry.name.size()), m_nameCounter);
        if (parent.rename(entry.name, renamed))
            entry.name = renamed;
    } else {
        const QString rest = path.mid(2).toUpper();
        if (rest == u"\\WINNT\\TEMP" || rest == u"\\WINDOWS\\TEMP")
            return true;   // the system's temporary folder stays
    }
    if (parent.remove(entry))
        return true;
    m_lastEraseError = -1;
    m_folderEraseFailed = 1;
    return false;
}

bool FolderErasure::EraseContents(const std::shared_ptr<const fs::OpenFolder> &open)
{
    const Hooks &hooks = *m_hooks;
    const fs::OpenFolder &folder = *open;
    // A folder the owner may only read: its entries can be looked at, renamed and removed once
    // the owner may write and search it, as clearing its read-only attribute; given back should
    // anything stay.
    uint32_t mode = 0;
    const bool granted = folder.grantOwnerWriteHere(&mode);
    bool listed = false;
    const QList<fs::OpenFolder::Entry> entries = folder.list(&listed);
    if (!listed) {
        m_lastEraseError = int32_t(platform::lastError());
        if (granted)
            folder.restoreModeHere(mode);
        hooks.logErasureFailure(uint32_t(m_lastEraseError), folder.path(), kFolderLabel);
        return false;
    }

    bool allErased = true;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const fs::OpenFolder::Entry &entry = entries.at(i);
        const QString sub = wp::child(folder.path(), entry.name);
        if (sub.isEmpty())
            continue;   // a listing gives one name, never a path
        const bool isLink = entry.kind == fs::OpenFolder::Kind::Link;
        const bool isDir = entry.kind == fs::OpenFolder::Kind::Folder;
        const bool toFolder = isDir || (isLink && entry.linkToFolder);
        if ((isLink || isDir) && hooks.isExcluded(sub)) {
            // An excluded entry stays, and the item shows it (as an excluded file does).
            hooks.ignored();
            allErased = false;
        } else if (isLink && !hooks.isErasable(sub, toFolder ? 1 : 0)) {
            log(toFolder ? kFolderLabel : kFileLabel, sub, FailedText());
            allErased = false;
        } else if (isLink) {
            hooks.counted();
            const bool removed = folder.remove(entry);
            if (toFolder || !removed)
                log(toFolder ? kFolderLabel : kFileLabel, sub, removed ? kErasedText : FailedText());
            hooks.done(sub);
            allErased = allErased && removed;
        } else if (isDir && entry.mountPoint) {
            // Another file system, or a folder mounted here: not part of what was chosen.
            log(kFolderLabel, sub, FailedText() + QStringLiteral(" | ") + kMountPointText);
            allErased = false;
        } else if (isDir) {
            std::shared_ptr<const fs::OpenFolder> child;
            if (!hooks.isErasable(sub, 1)) {
                log(kFolderLabel, sub, FailedText());
                allErased = false;
            } else if (!(child = folder.openChild(entry))) {
                // Swapped for a link or another folder since it was listed: never followed.
                log(kFolderLabel, sub, FailedText() + QStringLiteral(" | ") + kReplacedText);
                allErased = false;
            } else {
                const bool below = EraseContents(child);
                bool removed = false;
                if (!hooks.isUnderSystemFolder(sub)) {
                    hooks.counted();
                    const bool logIt = m_folderEraseFailed != 1;
                    if (child->isEmpty())
                        removed = RemoveEmptiedAt(folder, entry, sub);
                    if (logIt)
                        log(kFolderLabel, sub, removed ? kErasedText : FailedText());
                    if (!removed)
                        m_folderEraseFailed = 1;
                    hooks.done(sub);
                }
                allErased = allErased && below && removed;
            }
        } else if (hooks.triedBefore && hooks.triedBefore(sub)) {
            allErased = false;   // its own item failed and told why
        } else if (!hooks.isErasable(sub, 0)) {
            log(kFileLabel, sub, FailedText());
            allErased = false;
        } else if (erasurelist::acceptsFile(sub)) {
            hooks.counted();
            if (!hooks.eraseFile(sub, open, entry))
                allErased = false;
        }
        if (hooks.stopRequested() && i + 1 < entries.size()) {
            allErased = false;   // the rest of this level stays
            break;
        }
    }
    if (granted && !allErased)
        folder.restoreModeHere(mode);
    return allErased;
}
