#include "app/ErasureInputs.h"
#include "app/TaskNameRule.h"
#include "app/AppDiagnostics.h"
#include "app/ErasureItemList.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "app/LaunchDispatch.h"
#include "app/ProtectedPaths.h"
#include "app/ServiceHooks.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/HostSystemFolders.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

namespace erasureinputs {
namespace {

namespace fs = platform::fs;
namespace winpath = platform::winpath;

QStringList linesOf(const QString &text)
{
    return text.split(u'\n');
}

bool pathExists(const QString &path)
{
    return fs::attributes(path) != fs::kInvalidAttributes;
}

// Clean long form of a path that exists (short names expanded, so that the walk's short forms of
// long paths meet their entries), "" for one that does not.
QString existingPath(const QString &path)
{
    const QString p = pathrules::longForm(path);
    if (p.isEmpty() || !winpath::isAbsolute(p) || !pathExists(p))
        return {};
    return p;
}

bool isReadable(const QString &path)
{
    if (fs::isFile(path)) {
        platform::File f;
        return f.open(path, platform::File::Read, platform::File::OpenExisting);
    }
    if (fs::isDir(path)) {
        bool ok = false;
        fs::listDirectory(path, &ok);
        return ok;
    }
    return false;
}

// A trace line names what one application leaves, never a whole drive, a user's profile, the
// system's or the user's shell folders, a folder the rules keep, nor any folder above one of
// them: "\*" of such a folder would take everything in it. The rules of the traces page keep
// nothing else, so the reader guards it.
QString tooWideTracePath(const QString &bare)
{
    const KestrovaFileEraser *service = KestrovaFileEraser::existingInstance();
    const PathRuleFacts f = service ? pathrules::serviceFacts(*service) : pathrules::machineFacts();
    QString p = pathrules::longForm(bare);
    if (p.isEmpty())
        p = winpath::clean(winpath::stripLongPrefix(winpath::toNative(bare)));
    while (p.endsWith(u'\\'))
        p.chop(1);
    if (winpath::components(p).size() <= 1)
        return QStringLiteral("a trace line may not name a whole drive");
    if (pathrules::isInKeptFolder(f, p) || pathrules::holdsKeptFolder(f, p))
        return QStringLiteral("a folder of the program or its records is never erased as a trace");
    const QString folded = p.toCaseFolded();
    const auto atOrAbove = [&folded](const QString &guarded) {
        QString g = winpath::clean(winpath::toNative(guarded)).toCaseFolded();
        while (g.endsWith(u'\\'))
            g.chop(1);
        return !g.isEmpty() && (g == folded || g.startsWith(folded + u'\\'));
    };
    QStringList profiles = f.profiles;
    profiles << f.profileFolder << f.homeFolder;
    for (const QString &g : std::as_const(profiles))
        if (atOrAbove(g))
            return QStringLiteral("a trace line may not name a user's profile folder or a folder above one");
    QStringList system = f.specialFolders + f.systemFolders;
    system << f.windowsFolder << f.systemFolder;
    for (const QString &g : std::as_const(system))
        if (atOrAbove(g))
            return QStringLiteral("a trace line may not name a system or shell folder or a folder above one");
    return {};
}

// How a trace path is taken: a key of the user's registry ("S-1-5-...") unless a key name in
// it is empty (that would name a whole hive), else as any listed path that is not too wide.
ListedPath judgeTracePath(const QString &path, SkippedPath *skipped)
{
    const QString bare = erasurelist::stripWildcardSuffix(path);
    if (!path.startsWith(QStringLiteral("S-1-5-"))) {
        const bool driveOnly = bare.size() == 2 && bare.at(1) == u':';   // "X:\*" less its "\*"
        const QString wide = driveOnly ? QStringLiteral("a trace line may not name a whole drive")
                             : winpath::isAbsolute(bare) ? tooWideTracePath(bare)
                                                         : QString();
        if (!wide.isEmpty()) {
            *skipped = SkippedPath{path, wide, true};
            return ListedPath::Skip;
        }
        return judgeListedPath(bare, skipped);
    }
    *skipped = SkippedPath{path, QStringLiteral("not a registry key path"), true};
    return bare.split(u'\\').contains(QString()) ? ListedPath::Skip : ListedPath::Take;
}

// The judge of trace selection lines that the traces layer installed; without one, none is taken.
servicehooks::Hooks::TraceLineRefusal traceLineJudge()
{
    if (const auto &make = servicehooks::hooks().traceLineJudge)
        return make();
    return [](const QString &) { return QStringLiteral("no judge of trace lines"); };
}

// True, with *skipped telling why, when a trace selection line is no location of an enabled trace
// item: it is refused and told in the log.
bool refuseTraceLine(const servicehooks::Hooks::TraceLineRefusal &judge, const QString &path, SkippedPath *skipped)
{
    const QString why = judge(path);
    if (why.isEmpty())
        return false;
    qCWarning(lcApp) << "Trace line refused:" << path << why;
    *skipped = SkippedPath{path, why, true};
    return true;
}

// Moves the list aside and reads it there; falls back to read and delete. False when the list
// could not be read, or could be read but not removed (then it must not be used).
bool takeOverList(const QString &listPath, QString *text)
{
    const QString taken = takenListPath(listPath);
    if (pathExists(taken))
        fs::deleteFile(taken);   // left by an earlier run of the same process number
    // The move never replaces: of two runs at once, one takes the list and the other finds
    // it gone.
    if (fs::moveFile(listPath, taken)) {
        const bool read = readText(taken, text);
        if (!fs::deleteFile(taken))
            qCDebug(lcApp) << "Taken shell list stays at:" << taken;
        return read;
    }
    if (!readText(listPath, text)) {
        qCDebug(lcApp) << "Failed to open shell list:" << listPath;
        return false;
    }
    if (!fs::deleteFile(listPath)) {
        qCWarning(lcApp) << "Shell list could not be taken over, its paths are ignored:" << listPath
                   << "Error:" << platform::lastError();
        return false;
    }
    return true;
}

} // namespace

QString decodeText(const QByteArray &data)
{
    // An editor's "Unicode" save is UTF-16 with a byte-order mark; read as UTF-8 it would
    // yield no line at all.
    if (data.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE)(data.mid(2));
    if (data.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE)(data.mid(2));
    return QString::fromUtf8(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data);
}

bool isNoPath(const QString &line)
{
    return line.isEmpty() || line == u"." || line == u"..";
}

ListedPath judgeListedPath(const QString &path, SkippedPath *skipped)
{
    *skipped = SkippedPath{path, {}, true};
    if (!winpath::isAbsolute(path)) {
        skipped->reason = QStringLiteral("not an absolute path");
        return ListedPath::Skip;
    }
    if (pathExists(path)) {
        // The host's own folders are never changed: one refusal for the listed path.
        if (!platform::fs::reachesHostSystemFolder(path))
            return ListedPath::Take;
        skipped->reason = QStringLiteral("a system folder of the host: it is never erased");
        return ListedPath::Skip;
    }
    const platform::WinError e = platform::lastError();
    if (e == platform::kErrorFileNotFound || e == platform::kErrorPathNotFound) {
        skipped->refused = false;
        skipped->reason = QStringLiteral("not found, nothing to erase");
    } else if (e == platform::kErrorFilenameExcedRange) {
        skipped->reason = QStringLiteral("the path is too long (%1 characters)").arg(path.size());
    } else {
        const QString message = platform::systemMessage(e).trimmed();
        skipped->reason = QStringLiteral("the path cannot be reached (%1)")
                              .arg(message.isEmpty() ? QStringLiteral("error %1").arg(e) : message);
    }
    return ListedPath::Skip;
}

ListedPath judgeShellListPath(const QString &path, SkippedPath *skipped)
{
    if (judgeListedPath(path, skipped) == ListedPath::Skip)
        return ListedPath::Skip;
    if (fs::isLink(path))
        skipped->reason = QStringLiteral("the path is a link");
    else if (!fs::isFile(path) && !fs::isDir(path))
        skipped->reason = QStringLiteral("not a file or folder");
    else if (!isReadable(path))
        skipped->reason = QStringLiteral("the path cannot be read");
    else
        return ListedPath::Take;
    return ListedPath::Skip;
}

bool readText(const QString &path, QString *text)
{
    QByteArray data;
    if (!fs::readAll(path, &data))
        return false;
    *text = decodeText(data);
    return true;
}

QString exclusionEntry(const QString &line, QString *reason)
{
    const QString trimmed = line.trimmed();
    QString why;
    QString path;
    if (!trimmed.isEmpty()) {
        const QStringList parts = trimmed.split(u'|', Qt::KeepEmptyParts);
        if (parts.size() != 2)
            why = QStringLiteral("not one flag and one path");
        else if (parts.at(0) == u"1" && parts.at(1).size() > 3)
            path = parts.at(1);
        else if (parts.at(0) == u"1")
            why = QStringLiteral("path too short");
        else if (parts.at(0) != u"0")
            why = QStringLiteral("unknown flag");
    }
    if (reason)
        *reason = why;
    return path;
}

bool readExclusionList(const QString &filePath, QStringList *entries)
{
    if (!pathExists(filePath))
        return false;
    QByteArray data;
    if (!fs::readAll(filePath, &data)) {
        qCDebug(lcApp) << "Unable to read IgnoreFileList, the earlier entries stay:" << filePath;
        return false;
    }
    QStringList taken;
    const QStringList lines = linesOf(decodeText(data));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString reason;
        const QString path = exclusionEntry(lines.at(i), &reason);
        if (!path.isEmpty())
            taken.append(path);
        else if (!reason.isEmpty())
            qCDebug(lcApp) << "IgnoreFileList line" << i + 1 << "skipped:" << reason;
    }
    *entries = taken;
    return true;
}

void loadExclusionList(const QString &filePath, QStringList *entries)
{
    if (readExclusionList(filePath, entries) || !pathExists(filePath))
        return;
    qCWarning(lcApp) << "IgnoreFileList exists but cannot be read: every path counts as excluded until it can be:"
               << filePath;
    if (!entries->contains(QLatin1String(kUnreadableListEntry)))
        entries->append(QLatin1String(kUnreadableListEntry));
}

bool isUnreadableList(const QStringList &entries)
{
    return entries.contains(QLatin1String(kUnreadableListEntry));
}

bool isExcluded(const QString &path, const QStringList &entries)
{
    if (entries.isEmpty())
        return false;
    if (isUnreadableList(entries))
        return true;
    const QString target = existingPath(path);
    if (target.isEmpty())
        return false;
    const bool viaLink = pathrules::passesThroughLink(target);
    for (QString entry : entries) {
        if (entry.startsWith(u'|'))
            entry.remove(0, 1);
        const QString covered = existingPath(entry);
        if (covered.isEmpty())
            continue;   // a vanished entry protects nothing and must not match everything
        // Where a path through a link really lies is unknown here: it may be inside the entry.
        if (viaLink) {
            qCDebug(lcApp) << "Path passes through a link, treated as excluded:" << target;
            return true;
        }
        if (winpath::equals(target, covered) || winpath::startsWith(target, covered))
            return true;
    }
    return false;
}

bool findTaskArgument(const QStringList &arguments, QString *taskName)
{
    const QString prefix = QString::fromLatin1(launch::kTaskPrefix);
    for (const QString &argument : arguments)
        if (argument.startsWith(prefix)) {
            *taskName = argument.mid(prefix.size());
            return true;
        }
    return false;
}

bool isAcceptedTaskName(const QString &name) { return taskname::isAccepted(name); }

QString taskFilePath(const QString &appDir, const QString &name)
{
    if (!isAcceptedTaskName(name))
        return {};
    const QString folder = appDir + QStringLiteral("/KVFTask");
    const QString path = folder + u'/' + name;
    if (!winpath::equals(winpath::parent(winpath::clean(path)), winpath::clean(folder)))
        return {};
    return path;
}

bool loadTaskPaths(const QString &taskFile, const AddPath &add, const SkipPath &skip)
{
    if (!fs::isFile(taskFile))
        return false;
    QString text;
    if (!readText(taskFile, &text))
        return false;
    for (QString line : linesOf(text)) {
        line = line.trimmed();
        line.remove(u'\r');
        // The closing count the Scheduler page writes is no path.
        if (isNoPath(line) || line.startsWith(QStringLiteral("TotalFiles=")))
            continue;
        // A wildcard form stands for the folder (or file) it is written on.
        SkippedPath skipped;
        if (judgeListedPath(erasurelist::stripWildcardSuffix(line), &skipped) == ListedPath::Take) {
            add(line);
            continue;
        }
        qCDebug(lcApp) << "❌ Invalid path:" << line << skipped.reason;
        skipped.path = line;
        if (skip)
            skip(skipped);
    }
    return true;
}

QStringList readTracePaths(const QString &traceFile, bool *read)
{
    if (read)
        *read = true;
    if (!pathExists(traceFile)) {
        qCDebug(lcApp) << "Scheduler paths file does not exist:" << traceFile;
        return {};
    }
    QString text;
    if (!fs::isFile(traceFile) || !readText(traceFile, &text)) {
        qCDebug(lcApp) << "Failed to open scheduler paths file:" << traceFile;
        if (read)
            *read = false;
        return {};
    }
    QStringList paths;
    for (const QString &line : linesOf(text)) {
        const QString path = line.trimmed();
        if (!path.isEmpty())
            paths.append(winpath::toNative(path));
    }
    return paths;
}

bool loadTaskByName(const QString &appDir, const QString &name, const AddPath &add, const SkipPath &skip)
{
    const QString path = taskFilePath(appDir, name);
    if (path.isEmpty()) {
        qCWarning(lcApp) << "Refused task name:" << name;
        return false;
    }
    qCDebug(lcApp) << "fullPath" << path;
    return loadTaskPaths(path, add, skip);
}

QString traceSelectionPath(const QString &appDir)
{
    return appDir + QStringLiteral("/KVFTask/") + QLatin1String(kTracesTaskName);
}

bool isRecycleBinLine(const QString &line)
{
    const QString bare = erasurelist::stripWildcardSuffix(line);
    const QStringList names = winpath::components(bare);
    return names.size() == 2 && (names.at(1).compare(QLatin1String(kRecycleBinFolder), Qt::CaseInsensitive) == 0 ||
                                 names.at(1).compare(QLatin1String("RECYCLER"), Qt::CaseInsensitive) == 0);
}

QStringList recycleBinEntries(const QString &line)
{
    // What lies in each user's bin of that drive, each entry once: a folder entry is one entry
    // (its files follow from it), the users' bin folders stay, links are never entered.
    QStringList entries;
    const QString bin = erasurelist::stripWildcardSuffix(line);
    for (const fs::DirEntry &user : fs::listDirectoryKinds(bin)) {
        if (!user.isDir() || user.mountPoint)
            continue;
        const QString userBin = winpath::child(bin, user.name);
        for (const fs::DirEntry &e : fs::listDirectoryKinds(userBin))
            if (!e.mountPoint)
                entries.append(winpath::child(userBin, e.name));
    }
    return entries;
}

void takeTraceLines(const QStringList &paths, const AddPath &add, const SkipPath &skip)
{
    const servicehooks::Hooks::TraceLineRefusal traceLine = traceLineJudge();
    QSet<QString> bins;   // a drive's bin is listed once, whichever of its lines names it
    for (const QString &path : paths) {
        SkippedPath skipped;
        if (isRecycleBinLine(path)) {
            // The bin as it is now, not as it was when the line was stored; each entry meets
            // the protected-path rules on its own.
            const QString bin = erasurelist::stripWildcardSuffix(path).toCaseFolded();
            if (refuseTraceLine(traceLine, path, &skipped)) {
                if (skip)
                    skip(skipped);
            } else if (!bins.contains(bin)) {
                bins.insert(bin);
                for (const QString &entry : recycleBinEntries(path))
                    add(entry);
            }
            continue;
        }
        // The protected-path rules first, then the catalogue: a line is taken only when both
        // let it through; one the rules refuse is told with their reason, and one that names
        // nothing there is still refused when the catalogue does not list it.
        const bool rulesTake = judgeTracePath(path, &skipped) == ListedPath::Take;
        if (!rulesTake && skipped.refused) {
            if (skip) {
                skipped.path = path;
                skip(skipped);
            }
        } else if (refuseTraceLine(traceLine, path, &skipped)) {
            if (skip)
                skip(skipped);
        } else if (rulesTake) {
            add(path);
        } else if (skip) {
            skipped.path = path;
            skip(skipped);
        }
    }
}

bool handleTaskArgument(const QStringList &arguments, const QString &appDir, const AddPath &add, int32_t *origin,
                        int32_t *category, bool *taskRead, const SkipPath &skip)
{
    QString name;
    if (!findTaskArgument(arguments, &name))
        return false;
    *origin = 2;   // a scheduled task
    bool read = true;
    if (name == QLatin1String(kTracesTaskName)) {
        *category = 0;
        const QStringList paths = readTracePaths(traceSelectionPath(appDir), &read);
        if (paths.isEmpty())
            qCDebug(lcApp) << "No paths found in scheduler file.";
        takeTraceLines(paths, add, skip);
    } else {
        *category = 2;
        read = loadTaskByName(appDir, name, add, skip);
        if (!read)
            qCWarning(lcApp) << "Scheduled task list not read, nothing to erase:" << name;
    }
    if (taskRead)
        *taskRead = read;
    return true;
}

QString taskInputPath(const QString &appDir, const QString &name)
{
    return name == QLatin1String(kTracesTaskName) ? traceSelectionPath(appDir) : taskFilePath(appDir, name);
}

QString takenListPath(const QString &listPath)
{
    // One name per run: two hand-overs started together never remove each other's taken list.
    return listPath + QStringLiteral(".taken.") + QString::number(QCoreApplication::applicationPid());
}

bool loadShellList(const QString &listPath, const AddPath &add, const SkipPath &skip, bool *taken)
{
    if (taken)
        *taken = false;
    if (!fs::isFile(listPath))
        return false;
    qCDebug(lcApp) << "Scheduler file detected";
    QString text;
    if (!takeOverList(listPath, &text))
        return true;
    if (taken)
        *taken = true;
    for (const QString &raw : linesOf(text)) {
        const QString line = raw.trimmed();
        if (isNoPath(line))
            continue;
        SkippedPath skipped;
        if (judgeShellListPath(line, &skipped) == ListedPath::Take) {
            add(line);
            continue;
        }
        qCDebug(lcApp) << "Shell list path skipped:" << line << skipped.reason;
        if (skip)
            skip(skipped);
    }
    return true;
}

bool loadExplorerList(const QString &listPath, const AddPath &add, int32_t *origin, int32_t *category,
                      const SkipPath &skip, bool *taken)
{
    if (taken)
        *taken = false;
    if (!fs::isFile(listPath))
        return false;
    // Set first: the paths are judged as paths of the shell's list.
    *origin = 0;     // the shell's list
    *category = 2;   // files and folders
    return loadShellList(listPath, add, skip, taken);
}

} // namespace erasureinputs

void KestrovaFileEraser::LoadIgnoreFileList()
{
    exclusionList().m_ignoreFileListPath = m_appDir + QStringLiteral("/IgnoreFileList");
    qCDebug(lcApp) << "path =" << exclusionList().m_ignoreFileListPath;
    erasureinputs::loadExclusionList(exclusionList().m_ignoreFileListPath, &exclusionList().m_exclusionList);
    LogUnreadableExclusionList();   // nothing is written while the log is not open yet
}

void KestrovaFileEraser::LogUnreadableExclusionList()
{
    if (erasureinputs::isUnreadableList(exclusionList().m_exclusionList))
        WriteLog(QStringLiteral("Exclusion list ") + platform::winpath::toNative(exclusionList().m_ignoreFileListPath)
                 + QStringLiteral(" exists but cannot be read: every item is kept until it can be read"));
}

bool KestrovaFileEraser::IsExcludedPath(const QString &path) const
{
    return erasureinputs::isExcluded(path, exclusionList().m_exclusionList);
}

QString erasureinputs::exclusionReason(const QString &path, const QStringList &entries)
{
    if (isUnreadableList(entries))
        return QStringLiteral("the exclusion list cannot be read");
    if (isExcluded(path, entries))
        return QStringLiteral("excluded by the exclusion list");
    return {};
}

QString KestrovaFileEraser::ExclusionReason(const QString &path) const
{
    return erasureinputs::exclusionReason(path, exclusionList().m_exclusionList);
}

bool KestrovaFileEraser::HandleScheduledTaskArgument()
{
    return HandleScheduledTaskArgument(QCoreApplication::arguments());
}

namespace {
// How the service takes the paths of an unattended run's lists.
erasureinputs::AddPath addTo(KestrovaFileEraser *s)
{
    return [s](const QString &p) { s->AddListedPath(p); };
}
erasureinputs::SkipPath skipIn(KestrovaFileEraser *s)
{
    return [s](const erasureinputs::SkippedPath &k) { s->SkipListedPath(k.path, k.reason, k.refused); };
}
} // namespace

bool KestrovaFileEraser::HandleScheduledTaskArgument(const QStringList &arguments)
{
    bool read = true;
    if (!erasureinputs::handleTaskArgument(arguments, m_appDir, addTo(this), &erasureList().m_eraseOrigin, &navigation().m_eraseCategory, &read,
                                           skipIn(this)))
        return false;
    // A task file that is missing, or there but unreadable, keeps the run from doing its work.
    QString name;
    erasureinputs::findTaskArgument(arguments, &name);
    const QString file = erasureinputs::taskInputPath(m_appDir, name);
    if (!read && !file.isEmpty())
        erasureList().m_inputProblem = QStringLiteral("the task file ") + platform::winpath::toNative(file)
                         + (platform::fs::attributes(file) != platform::fs::kInvalidAttributes
                                ? QStringLiteral(" cannot be read") : QStringLiteral(" does not exist"));
    return true;
}

bool KestrovaFileEraser::LoadScheduledTaskPaths(const QString &taskName)
{
    return erasureinputs::loadTaskByName(m_appDir, taskName, addTo(this), skipIn(this));
}

QStringList KestrovaFileEraser::ReadScheduledTracePaths()
{
    return erasureinputs::readTracePaths(erasureinputs::traceSelectionPath(m_appDir));
}

bool KestrovaFileEraser::LoadExplorerList()
{
    return erasureinputs::loadExplorerList(launch::ShellListPath(), addTo(this), &erasureList().m_eraseOrigin, &navigation().m_eraseCategory,
                                           skipIn(this));
}
