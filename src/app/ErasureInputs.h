#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The files that feed unattended erasures (task files, the trace selection, the shell's list)
// and the exclusion list. Each path taken goes to an AddPath callback, in file order.
namespace erasureinputs {

using AddPath = std::function<void(const QString &path)>;

// A listed path that a reader does not take, and why. A refused one (too long, relative,
// unreachable, a link or device where a file or folder is needed, unreadable) counts as not
// erased; one that names nothing (not found) has nothing to erase and is only told.
struct SkippedPath {
    QString path;
    QString reason;
    bool refused = true;
};
using SkipPath = std::function<void(const SkippedPath &skipped)>;

// What a reader does with one listed path: take it, or skip it (*skipped tells why).
enum class ListedPath { Take, Skip };
ListedPath judgeListedPath(const QString &path, SkippedPath *skipped);
// The same for a line of the shell's list, which takes only existing, readable files and folders.
ListedPath judgeShellListPath(const QString &path, SkippedPath *skipped);
// A line that holds no path: empty, "." or "..".
bool isNoPath(const QString &line);

inline constexpr const char *kTracesTaskName = "EraseTraces";

// The text of a list file: UTF-16 (little or big endian) when a byte-order mark says so, else
// UTF-8; the mark itself dropped.
QString decodeText(const QByteArray &data);
// decodeText of a small file; false when unreadable.
bool readText(const QString &path, QString *text);

// ---- exclusion list: lines "flag|path", flag "1" active ----

// The path of an active line (trimmed first; blanks beside "|" stay); "" for any other line,
// with *reason telling why (empty for a blank or an inactive line).
QString exclusionEntry(const QString &line, QString *reason = nullptr);
// Replaces *entries with the active paths of the file (decodeText); false, and *entries
// unchanged, when the file is missing or cannot be read.
bool readExclusionList(const QString &filePath, QStringList *entries);
// The entry that stands for a list that exists but could not be read: it covers every path
// (no line of a list can yield it, a path from a list is longer than 3 characters).
inline constexpr const char *kUnreadableListEntry = "*";
// readExclusionList for the service: a list that exists but cannot be read adds
// kUnreadableListEntry to the earlier entries, so that nothing counts as free to erase.
void loadExclusionList(const QString &filePath, QStringList *entries);
// True when the entries stand for a list that exists but could not be read.
bool isUnreadableList(const QStringList &entries);
// True when an entry names the path or a folder above it, or is kUnreadableListEntry. Entries
// whose path does not exist (any more) exclude nothing; one leading "|" of an entry is ignored.
bool isExcluded(const QString &path, const QStringList &entries);
// Why the entries keep the path ("" when they do not): the list cannot be read, or an entry
// covers the path.
QString exclusionReason(const QString &path, const QStringList &entries);

// ---- scheduled tasks ----

// The name of the first argument that begins with "$KVFST-"; false when there is none.
bool findTaskArgument(const QStringList &arguments, QString *taskName);
// Names that may name a task file: the task-name rule (app/TaskNameRule.h).
bool isAcceptedTaskName(const QString &name);
// appDir + "/KVFTask/" + name, or "" when the name is refused or would leave the task folder.
QString taskFilePath(const QString &appDir, const QString &name);
// Hands each existing path (or wildcard form) of a task file to add and every other path line
// to skip; false when the file cannot be read or is not a plain file.
bool loadTaskPaths(const QString &taskFile, const AddPath &add, const SkipPath &skip = {});
// loadTaskPaths on the task file of name; false for a refused name or an unreadable file.
bool loadTaskByName(const QString &appDir, const QString &name, const AddPath &add, const SkipPath &skip = {});
// The trace selection, "/" turned into "\"; empty when the file is missing or unreadable
// (*read false when it is there but cannot be read).
QStringList readTracePaths(const QString &traceFile, bool *read = nullptr);
QString traceSelectionPath(const QString &appDir);
// The trace selection's lines judged and handed on (the scheduled run and the Erase Traces page):
// a line is taken only when the protected-path rules and the traces catalogue both take it;
// every other line goes to skip with its reason. The Recycle Bin's line of a drive ("X:\$Recycle.Bin\*")
// becomes the entries lying in that drive's per-user bin folders now, each once.
void takeTraceLines(const QStringList &paths, const AddPath &add, const SkipPath &skip = {});
inline constexpr const char *kRecycleBinFolder = "$Recycle.Bin";
// A drive's Recycle Bin line: "X:\$Recycle.Bin" (or the older "X:\RECYCLER") with or without
// "\*" or "*" (any case).
bool isRecycleBinLine(const QString &line);
// The direct entries of every per-user folder of that drive's bin, in listing order.
QStringList recycleBinEntries(const QString &line);
// The file a task argument's name stands for: the trace selection or the task file ("" for a
// refused name).
QString taskInputPath(const QString &appDir, const QString &name);
// A "$KVFST-" argument: its task file (or the trace selection for "EraseTraces") goes to add,
// *origin becomes 2 and *category 2 (0 for traces). False, with nothing changed, when there is
// no such argument. *taskRead tells whether the task file could be read (a missing trace
// selection reads as empty).
bool handleTaskArgument(const QStringList &arguments, const QString &appDir, const AddPath &add, int32_t *origin,
                        int32_t *category, bool *taskRead = nullptr, const SkipPath &skip = {});

// ---- shell hand-over list ----

// The name a list is moved to when this run takes it over (one name per process).
QString takenListPath(const QString &listPath);
// False when the list is not a file. Otherwise the list is taken over (moved aside, then
// read and removed) so that it serves one hand-over only, and each absolute, existing,
// readable file or folder line goes to add, every other path line to skip. A list that cannot
// be taken over gives nothing (*taken false).
bool loadShellList(const QString &listPath, const AddPath &add, const SkipPath &skip = {}, bool *taken = nullptr);
// *origin 0 and *category 2 when the list is a file (before its paths are handed on), then
// loadShellList.
bool loadExplorerList(const QString &listPath, const AddPath &add, int32_t *origin, int32_t *category,
                      const SkipPath &skip = {}, bool *taken = nullptr);

} // namespace erasureinputs
