#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"
#include "app/ProtectedPaths.h"
#include "engine/EngineDiagnostics.h"
#include "engine/WalkRules.h"
#include "platform/FileSystem.h"
#include "platform/ShellFolders.h"
#include "platform/WinPath.h"

#include <QCoreApplication>

namespace fs = platform::fs;
namespace wp = platform::winpath;

namespace {

const QString kFolderLabel = QStringLiteral("Folder Name");
const QString kFileLabel = QStringLiteral("File Name");
const QString kErasedText = QStringLiteral("Erasing SuccessFul");

QString failedText() { return QCoreApplication::translate("QObject", "Erasing Failed"); }

void logEntry(const QString &label, const QString &path, const QString &status)
{
    KestrovaFileEraser::getInstance()->WriteLog(label + QStringLiteral(": ") + path + QStringLiteral(" | ") + status);
}

bool isNtfs(const QString &path)
{
    return MainWipeThread::GetFileSystemName(wp::stripLongPrefix(wp::toNative(path))) == u"NTFS";
}

// A walk entry's path: the short form when it is too long, else the long-path form.
QString walkPath(const QString &folder, const QString &name)
{
    const QString full = wp::join(folder, name);
    QString sub = KestrovaFileEraser::ShortPathIfTooLong(full);
    if (sub.isEmpty())
        sub = full;   // no short form: the long-path prefix reaches it as well
    if (sub.size() > 256 && !sub.startsWith(QStringLiteral("\\\\?\\")))
        sub = wp::addLongPrefix(sub);
    return sub;
}

// A link met in a walk: only the link goes, never what it points to.
bool removeLink(const QString &path, bool toFolder)
{
    if (toFolder)
        return fs::removeDirectory(path) || fs::deleteFile(path);
    return fs::deleteFile(path) || fs::removeDirectory(path);
}

// Compared as Windows compares paths (without case, closing separator ignored), so that no
// spelling of the two folders gets through.
bool isHistoryOrRecent(const QString &path)
{
    const QString history = platform::shell::folderPath(platform::Csidl::History);
    if (!history.isEmpty() && wp::equals(path, history))
        return true;
    const QString profile = platform::shell::folderPath(platform::Csidl::Profile);
    return !profile.isEmpty() &&
           wp::equals(path, profile + QStringLiteral("\\AppData\\Roaming\\Microsoft\\Windows\\Recent"));
}

} // namespace

bool MainWipeThread::IsFolderKept(const QString &path) const
{
    KestrovaFileEraser *svc = KestrovaFileEraser::getInstance();
    if (isHistoryOrRecent(path) || svc->IsUnderSystemFolder(path) || svc->IsExcludedPath(path))
        return true;
    return pathrules::passesThroughLink(path) || !svc->IsErasablePath(path, 1);
}

QString MainWipeThread::FolderNamePattern(int32_t length, int32_t &counter)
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

QString MainWipeThread::FolderNamePattern(int32_t length) { return FolderNamePattern(length, m_folderNameCounter); }

bool MainWipeThread::IsFolderEmpty(const QString &path)
{
    // A missing path reads as the invalid-attributes value, which has the folder bit too; its
    // listing then fails and the answer is false.
    if (!(fs::attributes(path) & fs::kAttrDirectory))
        return true;
    bool ok = false;
    const QList<fs::DirEntry> entries = fs::listDirectory(path, &ok);
    return ok && entries.isEmpty();
}

bool MainWipeThread::RemovePathEntry(const QString &path)
{
    const uint32_t a = fs::attributes(path);
    if (a == fs::kInvalidAttributes)
        return false;
    if ((a & fs::kAttrDirectory) && !(a & fs::kAttrReparsePoint)) {
        if (fs::removeDirectory(path))
            return true;
        m_lastEraseError = -1;
        KestrovaFileEraser::getInstance()->LogErasureFailure(uint32_t(-1), path,
                                                              QCoreApplication::translate("QObject", "Folder"));
        m_folderEraseFailed = 1;
        return false;
    }
    if (fs::deleteFile(path))
        return true;
    m_folderEraseFailed = 1;
    return false;
}

bool MainWipeThread::RemoveErasedFolder(const QString &folder)
{
    if (isNtfs(folder))
        return fs::removeDirectory(folder);
    const QString rest = wp::toNative(folder).mid(folder.size() > 260 ? 4 : 2).toUpper();
    if (rest == u"\\WINNT\\TEMP" || rest == u"\\WINDOWS\\TEMP")
        return true;   // the system's temporary folder stays
    return RemovePathEntry(folder);
}

bool MainWipeThread::RenameAndRemove(QString &path, bool isFolder)
{
    const QString native = wp::toNative(path);
    const qsizetype sep = native.lastIndexOf(u'\\');
    QString prefix;   // drive and folder part, up to and including the last separator
    if (sep >= 0)
        prefix = native.left(sep + 1);
    else if (native.size() >= 2 && native.at(1) == u':')
        prefix = native.left(2);
    const QString name = native.mid(prefix.size());
    const QString renamed = prefix + FolderNamePattern(int32_t(name.size()));
    // Only a rename that worked moves the path: a failed one (the name taken by another entry)
    // must not aim the removal at that other entry.
    if (!name.isEmpty() && fs::moveFile(native, renamed, false))
        path = renamed;
    if (isFolder)
        return RemoveErasedFolder(path);
    return fs::deleteFile(path);
}

namespace {

// Removal of an emptied folder: attribute, pattern rename on NTFS, removal. True when gone.
bool removeEmptiedFolder(MainWipeThread *t, const QString &folder, uint32_t attribute)
{
    if (!fs::setAttributes(folder, attribute))
        qCDebug(lcEngine) << "Failed to set attributes:" << platform::lastError();
    bool removed = false;
    if (isNtfs(folder)) {
        QString renamed = folder;
        removed = t->RenameAndRemove(renamed, true);
    }
    if (MainWipeThread::IsFolderEmpty(folder))   // still there (not renamed) and empty
        removed = t->RemoveErasedFolder(folder);
    return removed;
}

} // namespace

int MainWipeThread::EraseFolder(const QString &path, int64_t &byteCounter, uint64_t &itemCounter,
                                uint64_t processTotal, int32_t methodIndex, int32_t verificationMode,
                                int32_t verifyInterval, int32_t processStartClock)
{
    KestrovaFileEraser *svc = KestrovaFileEraser::getInstance();
    m_folderEraseFailed = 0;
    if (StopRequested())
        return 0;
    // The item's row counts the bytes of its own files, never those of an earlier item's file.
    svc->m_currentFileBytes = 0;
    const int32_t startClock = ProcessClock();

    if (svc->IsExcludedPath(path)) {
        if (m_currentItem)
            m_currentItem->m_status = IgnoredText(svc->m_languageIndex);
        svc->m_currentItemIgnored = true;
        return 0;
    }
    if (isHistoryOrRecent(path))
        return 0;
    // The item itself faces the rules its sub-folders face: a protected folder (a selection from
    // the shell's list is not checked when it is chosen) keeps every file directly inside it.
    // A folder reached through a link is not walked, whatever list it came from; for lists other
    // than the shell's and the Files page the rules keep only the program's own folders.
    if (pathrules::passesThroughLink(path) || !svc->IsErasablePath(path, 1)) {
        logEntry(kFolderLabel, path, failedText());
        return 0;
    }

    const auto report = [&](const QString &shown) {
        const int32_t now = ProcessClock();
        ReportStatus(itemCounter, uint64_t(byteCounter), processTotal, shown, FormatThroughput(startClock, now, 0),
                     processStartClock, now, false, false);
    };

    // A selected link is removed itself; what it points to is not part of the selection.
    if (fs::isLink(path)) {
        itemCounter += 1;
        const bool removed = removeLink(path, fs::attributes(path) & fs::kAttrDirectory);
        logEntry(kFolderLabel, path, removed ? kErasedText : failedText());
        report(path);
        return removed ? 1 : 0;
    }

    if (fs::exists(path) && !(fs::attributes(path) & fs::kAttrDirectory)) {
        // Not a folder (any more): a folder item never deletes a file unerased.
        logEntry(kFolderLabel, path, failedText());
        return 0;
    }

    bool contentsErased = true;
    uint32_t attribute = fs::kAttrNormal;
    if (!IsFolderEmpty(path)) {
        contentsErased = EraseFolderContents(path, byteCounter, itemCounter, processTotal, methodIndex,
                                             verificationMode, verifyInterval, processStartClock);
        if (!IsFolderEmpty(path)) {
            // Something below stayed (failed, protected, excluded or stopped): the folder stays too.
            if (m_folderEraseFailed != 1 && !StopRequested())
                logEntry(kFolderLabel, path, failedText());
            m_folderEraseFailed = 1;
            return 0;
        }
        attribute = fs::kAttrSystem;
    }

    itemCounter += 1;
    bool removed = false;
    if (svc->IsUnderSystemFolder(path)) {
        logEntry(kFolderLabel, path, failedText());
    } else {
        const bool logIt = m_folderEraseFailed != 1;
        removed = removeEmptiedFolder(this, path, attribute);
        if (logIt)
            logEntry(kFolderLabel, path, removed ? kErasedText : failedText());
        if (!removed)
            m_folderEraseFailed = 1;
    }
    report(path);
    return contentsErased && removed ? 1 : 0;
}

bool MainWipeThread::EraseFolderContents(const QString &folderIn, int64_t &byteCounter, uint64_t &itemCounter,
                                         uint64_t processTotal, int32_t methodIndex, int32_t verificationMode,
                                         int32_t verifyInterval, int32_t processStartClock)
{
    KestrovaFileEraser *svc = KestrovaFileEraser::getInstance();
    const int32_t startClock = ProcessClock();
    const QString folder = KestrovaFileEraser::ShortPathIfTooLong(folderIn);
    if (folder.isEmpty())
        return false;

    bool listed = false;
    const QList<fs::DirEntry> entries = fs::listDirectory(folder, &listed);
    if (!listed) {
        m_lastEraseError = int32_t(platform::lastError());
        svc->LogErasureFailure(uint32_t(m_lastEraseError), folder, kFolderLabel);
        return false;
    }

    const auto report = [&](const QString &shown) {
        const int32_t now = ProcessClock();
        ReportStatus(itemCounter, uint64_t(byteCounter), processTotal, shown, FormatThroughput(startClock, now, 0),
                     processStartClock, now, false, false);
    };

    // An excluded entry stays, and the item shows it (as an excluded file does).
    const auto ignore = [&] {
        if (m_currentItem)
            m_currentItem->m_status = IgnoredText(svc->m_languageIndex);
        svc->m_currentItemIgnored = true;
    };

    // The rules' facts (shell folders, the program's own folders) hold for the whole listing.
    const PathRuleFacts facts = pathrules::serviceFacts(*svc);
    const engine::WalkRules walkRules(facts);
    bool allErased = true;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const fs::DirEntry &entry = entries.at(i);
        const QString sub = walkPath(folder, entry.name);
        if ((entry.isLink() || entry.isDir()) && svc->IsExcludedPath(sub)) {
            ignore();
            allErased = false;
        } else if (entry.isLink() && !svc->IsErasablePath(sub, (entry.attributes & fs::kAttrDirectory) ? 1 : 0)) {
            logEntry((entry.attributes & fs::kAttrDirectory) ? kFolderLabel : kFileLabel, sub, failedText());
            allErased = false;
        } else if (entry.isLink()) {
            itemCounter += 1;
            const bool toFolder = entry.attributes & fs::kAttrDirectory;
            const bool removed = removeLink(sub, toFolder);
            if (toFolder || !removed)
                logEntry(toFolder ? kFolderLabel : kFileLabel, sub, removed ? kErasedText : failedText());
            report(sub);
            allErased = allErased && removed;
        } else if (entry.isDir()) {
            // A folder above may have been swapped for a link since it was listed.
            if (!svc->IsErasablePath(sub, 1) || pathrules::passesThroughLink(sub)) {
                logEntry(kFolderLabel, sub, failedText());
                allErased = false;
            } else {
                const bool below = EraseFolderContents(sub, byteCounter, itemCounter, processTotal, methodIndex,
                                                       verificationMode, verifyInterval, processStartClock);
                bool removed = false;
                if (!svc->IsUnderSystemFolder(sub)) {
                    itemCounter += 1;
                    const bool logIt = m_folderEraseFailed != 1;
                    if (IsFolderEmpty(sub))
                        removed = removeEmptiedFolder(this, sub, fs::kAttrNormal);
                    if (logIt)
                        logEntry(kFolderLabel, sub, removed ? kErasedText : failedText());
                    if (!removed)
                        m_folderEraseFailed = 1;
                    report(sub);
                }
                allErased = allErased && below && removed;
            }
        } else if (!pathrules::isErasablePath(facts, sub, 0)) {
            logEntry(kFileLabel, sub, failedText());
            allErased = false;
        } else if (KestrovaFileEraser::AcceptsFile(sub)) {
            itemCounter += 1;
            if (!EraseFile(sub, byteCounter, itemCounter, processTotal, methodIndex, verificationMode, verifyInterval,
                           processStartClock))
                allErased = false;
        }
        if (StopRequested() && i + 1 < entries.size())
            return false;   // the rest of this level stays
    }
    return allErased;
}
