/*
 * Connects the worker thread to the engines that erase files, folders and registry entries. Each
 * erase method builds a job and a set of hooks, runs the engine with them and reduces its result
 * to success or failure. Through the hooks an engine asks whether to stop and, for files and
 * folders, whether a path may be erased; its reports come back as progress records, and for files
 * and folders also as log lines. A folder walk calls back into EraseFile for its files, so both
 * add to the same caller-owned counters. The path-rule facts are shared through a PathRuleScope,
 * which has to be in place before the walk starts.
 */
#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"
#include "engine/FileErasure.h"
#include "engine/FolderErasure.h"
#include "engine/PathRuleScope.h"
#include "engine/RegistryErasure.h"

#include <QLoggingCategory>
#include <QSet>

// The erasure thread's entry points for file, folder and registry items; the work itself is
// done by FileErasure, FolderErasure and RegistryErasure.

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// Lines of every file the process handles: off unless asked for
// (QT_LOGGING_RULES="kvf.engine.files.debug=true").
Q_LOGGING_CATEGORY(lcFiles, "kvf.engine.files", QtInfoMsg)

} // namespace

namespace engine {

// Gives the facts of the current PathRuleScope when there is one and leaves local empty, which is
// how EraseFolder learns that a scope already exists. Otherwise the facts are gathered into local,
// and the returned reference lives only as long as the caller's optional.
const PathRuleFacts &ruleFacts(std::optional<PathRuleFacts> &local)
{
    if (const PathRuleFacts *facts = PathRuleScope::current())
        return *facts;
    // Gathered anew on every call made without a scope, even when local already holds facts;
    // callers that check many paths should keep the reference or set up a scope.
    local = pathrules::serviceFacts(*service());
    return *local;
}

} // namespace engine

// ---- file erasure ----

QString MainWipeThread::IgnoredText(int languageIndex) { return FileErasure::IgnoredText(languageIndex); }
QString MainWipeThread::RandomFileName(int32_t length) { return FileErasure::RandomFileName(length); }
bool MainWipeThread::RenameToRandomName(QString &path) { return FileErasure::RenameToRandomName(path); }
QString MainWipeThread::RebootRenameTarget(const QString &path) { return FileErasure::RebootRenameTarget(path); }

// With English texts a line reads "File Name: C:\a.txt | Erasing Failed | reason".
void MainWipeThread::LogFileFailure(const QString &path, const QString &reason)
{
    service()->WriteLog(QObject::tr("File Name") + QStringLiteral(": ") + path + QStringLiteral(" | ") +
                        QObject::tr("Erasing Failed") + QStringLiteral(" | ") + reason);
}

int MainWipeThread::EraseFile(const QString &path, int64_t &byteCounter, uint64_t &itemCounter, uint64_t processTotal,
                              int32_t methodIndex, int32_t verificationMode, int32_t verifyInterval,
                              int32_t processStartClock, std::shared_ptr<const platform::fs::OpenFolder> folder,
                              const platform::fs::OpenFolder::Entry &entry)
{
    KestrovaFileEraser *s = service();
    qCDebug(lcFiles).noquote() << "csPathWtUCN" << path;
    std::optional<PathRuleFacts> gathered;
    const bool longMethod = methodIndex == 8 || methodIndex == 9;
    // byteCounter runs on across files, so this file's share is the difference: a start at 1000
    // and a counted chunk of 400 give 400.
    const int64_t counterAtStart = byteCounter;

    FileErasure::Job job{path, methodIndex, verificationMode, verifyInterval, std::move(folder), entry};
    FileErasure::Hooks hooks;
    hooks.stopRequested = [this] { return StopRequested(); };
    // context() is called once, when the hook is built, and the reference is kept; the checks for
    // this file do not call it again.
    hooks.isExcluded = [&c = context()](const QString &p) { return c.isExcluded(p); };
    hooks.isErasable = [&gathered](const QString &p) {
        return pathrules::isErasablePath(engine::ruleFacts(gathered), p, 1);
    };
    // An uncounted chunk still sends its signals, but leaves the byte counters as they are.
    hooks.chunkDone = [&](const QString &shown, uint64_t chunk, uint64_t length, bool counted) {
        if (counted) {
            byteCounter += int64_t(length);
            m_state.erasedBytes += int64_t(length);
            m_state.currentFileBytes = byteCounter - counterAtStart;
        }
        emit WipingStatus(m_state.erasedBytes, shown);
        // The last flag is set at chunks 8192, 16384 and so on; chunk 0 is ruled out separately
        // because 0 % 8192 is also 0.
        ReportStep(uint64_t(byteCounter), itemCounter, processTotal, shown, processStartClock, longMethod,
                   chunk != 0 && chunk % 8192 == 0);
    };
    // The bytes of the unfinished chunk are added only to the value sent. Storing them here would
    // count them twice, since chunkDone adds the whole length later.
    hooks.chunkProgress = [this](const QString &shown, uint64_t done) {
        emit WipingStatus(m_state.erasedBytes + int64_t(done), shown);   // the bar follows every pass
    };
    // The line with the reason is written for every failure, the second entry only when a Windows
    // error code came with it.
    hooks.failed = [this, s](const QString &p, const QString &reason, std::optional<platform::WinError> code) {
        LogFileFailure(p, reason);
        if (code)
            s->LogErasureFailure(*code, p, QObject::tr("File Name"));
    };

    const FileErasure::Result r = FileErasure::Run(m_io, m_wrapper, m_buffers, job, hooks);
    switch (r.outcome) {
    case FileErasure::Outcome::Excluded:
        s->WriteLog(QStringLiteral("File Name: ") + path + QStringLiteral(" | Erasing Failed"));
        MarkIgnored();
        break;
    // Unlike an excluded file, a protected one is only logged; the item is not marked as ignored.
    case FileErasure::Outcome::Protected:
        s->WriteLog(QObject::tr("File Name") + QStringLiteral(": ") + path + QStringLiteral(" | ") +
                    QObject::tr("Erasing Failed"));
        break;
    // The note tells the item's row why the file does not count as erased; falling through keeps
    // the byte reset below in force for this outcome too.
    case FileErasure::Outcome::CopyOnWrite:
        m_itemNote = FileErasure::CopyOnWriteText();
        [[fallthrough]];
    default:
        // The file's own bytes, never those of an earlier one.
        if (r.writtenBytes == 0)
            m_state.currentFileBytes = 0;
        break;
    }
    return r.ok() ? 1 : 0;
}

// ---- folder erasure ----

bool MainWipeThread::IsFolderEmpty(const QString &path) { return FolderErasure::IsFolderEmpty(path); }

QString MainWipeThread::FolderNamePattern(int32_t length, int32_t &counter)
{
    return FolderErasure::FolderNamePattern(length, counter);
}

QString MainWipeThread::FolderNamePattern(int32_t length) { return FolderNamePattern(length, m_folderNameCounter); }

bool MainWipeThread::RenameAndRemove(QString &path, bool isFolder)
{
    return FolderErasure(m_folderNameCounter).RenameAndRemove(path, isFolder);
}

// The checks run in order and stop at the first that keeps the folder, so the link and erasable
// checks are reached only by a path that is not History or Recent, not under a system folder and
// not excluded.
bool MainWipeThread::IsFolderKept(const QString &path) const
{
    std::optional<PathRuleFacts> gathered;
    const PathRuleFacts &facts = engine::ruleFacts(gathered);
    if (FolderErasure::IsHistoryOrRecent(path) || pathrules::isUnderSystemFolder(facts, path) ||
        context().isExcluded(path))
        return true;
    return pathrules::passesThroughLink(path) || !pathrules::isErasablePath(facts, path, 1);
}

int MainWipeThread::EraseFolder(const QString &path, int64_t &byteCounter, uint64_t &itemCounter,
                                uint64_t processTotal, int32_t methodIndex, int32_t verificationMode,
                                int32_t verifyInterval, int32_t processStartClock)
{
    KestrovaFileEraser *svc = service();
    // The item's row counts the bytes of its own files, never those of an earlier item's file.
    if (!StopRequested())
        m_state.currentFileBytes = 0;
    // Outside a process the walk gathers the rules' facts once, for all of it.
    std::optional<PathRuleFacts> gathered;
    const PathRuleFacts &facts = engine::ruleFacts(gathered);
    // Declared after gathered so that it is destroyed first: the scope must not outlive the facts
    // it was given.
    std::optional<engine::PathRuleScope> scope;
    // gathered is filled only when no scope was current. The new scope then serves the EraseFile
    // calls of the walk, which would otherwise gather the facts again for each file.
    if (gathered)
        scope.emplace(facts);

    FolderErasure::Hooks hooks;
    hooks.stopRequested = [this] { return StopRequested(); };
    hooks.isExcluded = [&c = context()](const QString &p) { return c.isExcluded(p); };
    hooks.isErasable = [&facts](const QString &p, int kind) { return pathrules::isErasablePath(facts, p, kind); };
    hooks.isUnderSystemFolder = [&facts](const QString &p) { return pathrules::isUnderSystemFolder(facts, p); };
    // The counters are passed on by reference, so files found by the walk advance the same totals
    // as files listed as items.
    hooks.eraseFile = [&](const QString &p, const std::shared_ptr<const platform::fs::OpenFolder> &folder,
                          const platform::fs::OpenFolder::Entry &entry) {
        return EraseFile(p, byteCounter, itemCounter, processTotal, methodIndex, verificationMode, verifyInterval,
                         processStartClock, folder, entry) != 0;
    };
    // The list holds a folder's files as items before the folder: one that failed is not tried
    // (nor logged) a second time by the walk.
    QSet<QString> failedFiles;
    // Goes through the whole list, not just this folder's files, and takes only file items that
    // failed. Keys are normalised and case-folded, so "C:/Data/A.txt" and "c:\data\a.TXT" become
    // the same entry.
    for (const ErasureItem *i = context().eraseListHead; i; i = i->m_next)
        if (i->m_kind == ErasureItem::KindFile && i->m_outcome == ItemOutcome::Failed)
            failedFiles.insert(RecordedPath(i->m_path).toCaseFolded());
    // The hook stays unset when nothing failed, which spares normalising every path of the walk.
    if (!failedFiles.isEmpty())
        hooks.triedBefore = [&failedFiles](const QString &p) {
            // Must build the key exactly as the set was filled, or a failed file would be tried
            // again.
            return failedFiles.contains(RecordedPath(p).toCaseFolded());
        };
    hooks.counted = [&itemCounter] { itemCounter += 1; };
    hooks.ignored = [this] { MarkIgnored(); };
    hooks.done = [&](const QString &p) {
        ReportStep(itemCounter, uint64_t(byteCounter), processTotal, p, processStartClock);
    };
    hooks.log = [svc](const QString &label, const QString &p, const QString &status) {
        svc->WriteLog(label + QStringLiteral(": ") + p + QStringLiteral(" | ") + status);
    };
    hooks.logErasureFailure = [svc](platform::WinError error, const QString &p, const QString &label) {
        svc->LogErasureFailure(error, p, label);
    };
    // The hooks refer to locals of this call, among them failedFiles and facts, so they may be
    // used only until Run returns.
    return FolderErasure(m_folderNameCounter).Run({path}, hooks).ok() ? 1 : 0;
}

// ---- registry erasure ----

MainWipeThread::RegistryItemTarget MainWipeThread::ParseRegistryItemPath(const QString &path, const QString &valueName)
{
    return RegistryErasure::ParseItemPath(path, valueName);
}

bool MainWipeThread::EraseRegistryItem(ErasureRootKey hKey, const QString &path, int64_t &runningCount,
                                       uint64_t &doneCounter, uint64_t total, int32_t startClock,
                                       const QString &valueName)
{
    QString name = valueName;
    // The current item's value name is borrowed only when the paths match exactly, case included;
    // for another path an empty name stays empty.
    if (name.isEmpty() && m_currentItem && m_currentItem->m_path == path)
        name = m_currentItem->m_valueName;
    RegistryErasure::Hooks hooks;
    hooks.stopRequested = [this] { return StopRequested(); };
    // The counter advances before the record goes out, so the first finished entry is reported as
    // 1 when counting began at 0. runningCount is only passed along, not changed here.
    hooks.done = [&](const QString &fullPath) {
        doneCounter += 1;
        ReportStep(doneCounter, uint64_t(runningCount), total, fullPath, startClock);
    };
    return RegistryErasure::Run({hKey, path, name}, hooks).ok();
}
