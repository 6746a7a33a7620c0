/*
 * Erases a cloud account by working in the local folder its client syncs. A filler stage records
 * the folder in the user settings, writes numbered files up to the wanted size, pauses, and
 * deletes them; the record goes once the deletion succeeded, so a run cut off midway can be
 * cleaned up later. A lock file keeps that later clean-up apart from running stages. Overwriting
 * and emptying instead walk the folder level by level through fs::OpenFolder and pass over what
 * isKeptEntry names. The walks and the filler loop poll for a stop between steps.
 */
#include "engine/CloudFolderErasure.h"

#include "app/SettingsLocations.h"
#include "engine/EngineDiagnostics.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/LockFile.h"
#include "platform/Machine.h"
#include "platform/OpenFolder.h"
#include "platform/ProcessRunner.h"
#include "platform/Settings.h"
#include "platform/WinPath.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <vector>

namespace cloudfolder {

namespace {

namespace fs = platform::fs;
using platform::winpath::join;

constexpr int kTakeUpPauseMs = 2000;   // the client takes the fillers up before they go
constexpr int64_t kBlocksPerWrite = 1024;   // 1 MiB a write
const char *const kLeftFillersValue = "CloudFillerFolders";
constexpr int kClientStopPauseMs = 2000;    // the client's files let go after it ended
constexpr int kTaskKillTimeoutMs = 30000;

bool stopped(const Hooks &hooks) { return hooks.stopRequested && hooks.stopRequested(); }

void pauseFor(const Hooks &hooks, int ms)
{
    // A pause hook takes over the whole wait, so noticing a stop during it is up to the hook.
    if (hooks.pause) {
        hooks.pause(ms);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Sleeping in slices of 20 ms lets a stop end the wait after about one slice instead of the
    // full time.
    while (clock.elapsed() < ms && !stopped(hooks))
        QThread::msleep(20);
}

// Folders whose fillers a stage is writing: a folder stays listed when the program ends before
// its stage does, and its fillers are removed at the next run.
QStringList leftFolders()
{
    return platform::Settings(settingskeys::userKey()).value(QString::fromLatin1(kLeftFillersValue)).toStringList();
}

void setLeftFolders(const QStringList &folders)
{
    platform::Settings settings(settingskeys::userKey());
    if (folders.isEmpty())
        settings.remove(QString::fromLatin1(kLeftFillersValue));
    else
        settings.setValue(QString::fromLatin1(kLeftFillersValue), folders);
}

// Held shared by every filler stage while it runs, taken alone by the removal of left fillers.
platform::LockFile stageLock(platform::LockFile::Mode mode, platform::LockFile::Wait wait)
{
    // Callers keep the returned object in a local variable for as long as they need the lock.
    return platform::LockFile(platform::Machine::current().statePath(QStringLiteral("cloud-fillers.lock")), mode, wait);
}

// Has to run before the first filler is created, or a program that ends midway would leave fillers
// without a record. A path already listed in another case is not added again.
void markFolder(const QString &folder)
{
    QStringList folders = leftFolders();
    if (!folders.contains(folder, Qt::CaseInsensitive))
        folders << folder;
    setLeftFolders(folders);
}

void unmarkFolder(const QString &folder)
{
    QStringList folders = leftFolders();
    folders.removeIf([&](const QString &f) { return f.compare(folder, Qt::CaseInsensitive) == 0; });
    setLeftFolders(folders);
}

// Calls progress at most every 40 ms; flush() tells the last figure.
class ProgressGate {
public:
    explicit ProgressGate(const Hooks &hooks) : m_hooks(hooks) {}
    void tell(int64_t bytes)
    {
        m_last = bytes;
        // The clock is not valid before the first report, so that one goes straight through. With
        // calls at 0, 15 and 45 ms, the first and third are reported; the second is just
        // remembered in m_last.
        if (!m_hooks.progress || (m_clock.isValid() && m_clock.elapsed() < kProgressIntervalMs))
            return;
        m_hooks.progress(bytes);
        m_told = bytes;
        m_clock.start();
    }
    void flush()
    {
        // m_told starts at -1, so a stage that wrote nothing still reports 0, while a figure
        // already told is not repeated.
        if (m_hooks.progress && m_told != m_last)
            m_hooks.progress(m_last);
        m_told = m_last;
    }

private:
    // Held by reference: the hooks have to outlive the gate.
    const Hooks &m_hooks;
    QElapsedTimer m_clock;
    int64_t m_last = 0, m_told = -1;
};

// Blocks [first, first + count) of the stage: OneDrive alternates zero blocks (even index) and
// printable random ones (odd), Dropbox writes zeros.
void fillBlocks(Provider provider, int64_t first, int64_t count, std::vector<char> &out)
{
    // Zeroes whatever the last call left in the reused buffer and sets its size to exactly count
    // blocks, which the caller relies on for the length of its write.
    out.assign(size_t(count * kBlockBytes), 0);
    if (provider != Provider::OneDrive)
        return;
    quint32 random[kBlockBytes / 4];
    for (int64_t i = 0; i < count; ++i) {
        // Parity goes by the index in the stage, not the place in the buffer, so the alternation
        // runs on across writes and files.
        if ((first + i) % 2 == 0)
            continue;
        QRandomGenerator::global()->fillRange(random);
        const auto *bytes = reinterpret_cast<const unsigned char *>(random);
        char *block = out.data() + i * kBlockBytes;
        // The remainder is 0 to 92, giving codes 33 to 125. Byte 200, for example, leaves 14 and
        // becomes 47, a "/".
        for (int64_t j = 0; j < kBlockBytes; ++j)
            block[j] = char(33 + bytes[j] % 93);   // "!" to "}"
    }
}

// Makes the folder's files and links writable and removes them; folders after their entries.
void emptyInto(const fs::OpenFolder &folder, const QString &relative, Provider provider,
               const std::function<bool()> &stop, EmptyResult &result)
{
    bool ok = false;
    const QList<fs::OpenFolder::Entry> entries = folder.list(&ok);
    if (!ok) {
        // A folder that can't be listed counts as one failure whatever it holds; for a sub-folder
        // the caller still tries to remove it afterwards.
        ++result.failed;
        return;
    }
    for (const fs::OpenFolder::Entry &e : entries) {
        if (stop && stop()) {
            result.stopped = true;
            return;
        }
        // The path grows from the account folder downwards, because isKeptEntry judges by its
        // first part.
        const QString path = relative.isEmpty() ? e.name : relative + u'\\' + e.name;
        if (isKeptEntry(provider, path))
            continue;
        if (e.kind == fs::OpenFolder::Kind::Folder) {
            if (e.mountPoint) {   // another file system is not the account's
                ++result.failed;
                continue;
            }
            const std::shared_ptr<fs::OpenFolder> child = folder.openChild(e);
            if (!child) {
                ++result.failed;
                continue;
            }
            emptyInto(*child, path, provider, stop, result);
            // A stop inside the child ends the parents' loops too, and the half-emptied folder is
            // not removed.
            if (result.stopped)
                return;
        }
        // Windows refuses to delete a read-only file, so the attributes are reset first.
        if (e.attributes & (fs::kAttrReadOnly | fs::kAttrHidden | fs::kAttrSystem))
            folder.setAttributes(e, fs::kAttrNormal);
        if (folder.remove(e))
            ++result.removed;
        else
            ++result.failed;
    }
}

// Ends the whole walk at the first failure, unlike emptyInto, which counts failures and goes on. A
// stop gives false as well, so a caller that needs to tell the two apart has to ask its stop
// request.
bool zeroInto(const fs::OpenFolder &folder, const QString &relative, Provider provider,
              const std::function<bool()> &stop, std::vector<char> &zeros)
{
    bool ok = false;
    const QList<fs::OpenFolder::Entry> entries = folder.list(&ok);
    if (!ok)
        return false;
    for (const fs::OpenFolder::Entry &e : entries) {
        if (stop && stop())
            return false;
        const QString path = relative.isEmpty() ? e.name : relative + u'\\' + e.name;
        if (isKeptEntry(provider, path))
            continue;
        // A mount point fails this test and is then passed over by the next one, as it is not a
        // file; it doesn't make the walk fail.
        if (e.kind == fs::OpenFolder::Kind::Folder && !e.mountPoint) {
            const std::shared_ptr<fs::OpenFolder> child = folder.openChild(e);
            if (!child || !zeroInto(*child, path, provider, stop, zeros))
                return false;
            continue;
        }
        if (e.kind != fs::OpenFolder::Kind::File)
            continue;   // links and the like go with the emptying, never followed
        if (e.attributes & fs::kAttrReadOnly)
            folder.setAttributes(e, fs::kAttrNormal);
        platform::File file;
        if (!file.openAt(folder, e, platform::File::ReadWrite))
            return false;
        const int64_t size = file.size();
        // Writes stay within the old size: with the 1 MiB buffer, a file of 2.5 MiB takes two full
        // writes and one of 0.5 MiB. An empty file gets none.
        for (int64_t at = 0; at < size; at += int64_t(zeros.size())) {
            const uint64_t length = uint64_t(std::min<int64_t>(int64_t(zeros.size()), size - at));
            if (!file.writeAt(uint64_t(at), zeros.data(), length))
                return false;
        }
        if (!file.flush())
            return false;
    }
    return true;
}

} // namespace

bool zeroFiles(const QString &folder, Provider provider, const std::function<bool()> &stopRequested)
{
    const std::shared_ptr<fs::OpenFolder> open = fs::OpenFolder::open(folder);
    // One buffer of 1024 blocks of 1 KiB, shared by the whole recursion.
    std::vector<char> zeros(size_t(kBlocksPerWrite * kBlockBytes), 0);
    return open && zeroInto(*open, QString(), provider, stopRequested, zeros);
}

QString fillerName(int number) { return QStringLiteral("$$VELQTEMP_%1.tmp").arg(number); }

bool isFillerName(const QString &name)
{
    // The dollar signs of the name are escaped, since a bare one is an anchor. The anchors at both
    // ends make the whole name count: "$$VELQTEMP_1.tmp.bak" is no filler.
    static const QRegularExpression pattern(QStringLiteral("^\\$\\$VELQTEMP_[0-9]+\\.tmp$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

bool isKeptEntry(Provider provider, const QString &relativePath)
{
    if (provider != Provider::Dropbox)
        return false;
    // Takes the part before the first backslash: "PC\Docs" gives "PC" and is kept, "Docs\PC" gives
    // "Docs" and is not.
    const QString top = relativePath.section(u'\\', 0, 0);
    return top.compare(QLatin1String("PC"), Qt::CaseInsensitive) == 0;
}

bool removeFillers(const QString &folder)
{
    bool ok = false;
    bool clean = true;
    for (const fs::DirEntry &e : fs::listDirectory(folder, &ok)) {
        if (!isFillerName(e.name) || e.isDir())
            continue;
        const QString path = join(folder, e.name);
        if (e.attributes & fs::kAttrReadOnly)
            fs::setAttributes(path, fs::kAttrNormal);
        // A failed delete counts only while the file is still there; one that vanished in the
        // meantime is as good as removed.
        if (!fs::deleteFile(path) && fs::exists(path)) {
            qCWarning(lcEngine).noquote() << "A filler could not be removed:" << path;
            clean = false;
        }
    }
    // If the folder couldn't be listed, fillers may still be in it, so the answer is false.
    return ok && clean;
}

void removeLeftFillers()
{
    // Most starts find nothing recorded: no lock file for them.
    if (leftFolders().isEmpty())
        return;
    // Running stages hold this lock shared, so it can't be had while one is at work; the clean-up
    // then gives up at once rather than delay the start.
    const platform::LockFile sole = stageLock(platform::LockFile::Exclusive, platform::LockFile::DontWait);
    if (!sole.held())
        return;
    QStringList left;
    // The list is read again under the lock, as a stage may have changed it since the first look.
    // Folders that no longer exist drop out of the record; those with a filler left stay in it.
    for (const QString &folder : leftFolders())
        if (fs::isDir(folder) && !removeFillers(folder))
            left << folder;
    setLeftFolders(left);
}

FillResult fillFolder(const QString &folder, Provider provider, int64_t total, const Hooks &hooks)
{
    FillResult result;
    // Rounds down to whole blocks: 2500 bytes make 2 blocks, and a negative total counts as 0.
    const int64_t blocks = std::max<int64_t>(0, total) / kBlockBytes;
    if (blocks == 0) {
        result.problem = QStringLiteral("no free space to fill");
        return result;
    }
    if (stopped(hooks)) {
        result.outcome = Outcome::Stopped;
        return result;
    }
    // Taken before the folder is marked and held until the function returns, so that
    // removeLeftFillers can neither delete these fillers nor rewrite the record midway. Other
    // stages may share it.
    const platform::LockFile running = stageLock(platform::LockFile::Shared, platform::LockFile::Block);
    markFolder(folder);
    ProgressGate gate(hooks);
    std::vector<char> chunk;
    int64_t block = 0;
    for (int number = 1; block < blocks && result.problem.isEmpty() && !stopped(hooks); ++number) {
        const QString name = fillerName(number);
        const QString path = join(folder, name);
        platform::File file;
        // A new file only: an entry of that name (a folder, a link, a user's file) stays as it is.
        if (!file.open(path, platform::File::Write, platform::File::CreateNew)) {
            result.problem = QStringLiteral("a filler file could not be created");
            break;
        }
        result.fillers << name;
        // 250,000 blocks, for example, make two files of 102,400 and a third of 45,200.
        const int64_t inFile = std::min(kBlocksPerFiller, blocks - block);
        for (int64_t done = 0; done < inFile;) {
            if (stopped(hooks))
                break;
            const int64_t count = std::min(kBlocksPerWrite, inFile - done);
            // Filled by the stage's index, block, but written at done, the offset within this
            // file.
            fillBlocks(provider, block, count, chunk);
            if (!file.writeAt(uint64_t(done * kBlockBytes), chunk.data(), uint64_t(chunk.size()))) {
                result.problem = QStringLiteral("a filler could not be written (the disk is full)");
                break;
            }
            done += count;
            block += count;
            result.written = block * kBlockBytes;
            gate.tell(result.written);
        }
        // Also reached after a stop in the middle of a file. An earlier write problem is kept
        // rather than replaced.
        if (result.problem.isEmpty() && !file.flush())
            result.problem = QStringLiteral("a filler could not be written");
        file.close();
    }
    gate.flush();
    // Waiting makes sense only for a stage that wrote everything; after a problem or a stop the
    // fillers go straight away.
    if (result.problem.isEmpty() && !stopped(hooks))
        pauseFor(hooks, kTakeUpPauseMs);
    // Failed and stopped stages come through here too, which is why the loop above uses break and
    // never returns.
    const bool clean = removeFillers(folder);
    // With a filler left behind, the record stays, and removeLeftFillers tries again later.
    if (clean)
        unmarkFolder(folder);
    // A write problem outranks a stop, and a stop outranks a failed removal. A stop during the
    // pause gives Stopped although all blocks were written.
    if (!result.problem.isEmpty())
        result.outcome = Outcome::Failed;
    else if (block < blocks || stopped(hooks))
        result.outcome = Outcome::Stopped;
    else if (!clean) {
        result.outcome = Outcome::Failed;
        result.problem = QStringLiteral("a filler could not be removed");
    } else
        result.outcome = Outcome::Completed;
    return result;
}

ClientStopResult stopDropboxClient(const Hooks &hooks)
{
    ClientStopResult result;
    bool ended = false;
    for (const char *image : {"Dropbox.exe", "DropboxUpdate.exe"}) {
        const platform::RunResult r = platform::ProcessRunner::run(
            QStringLiteral("taskkill.exe"), {QStringLiteral("/F"), QStringLiteral("/IM"), QString::fromLatin1(image), QStringLiteral("/T")},
            kTaskKillTimeoutMs);
        if (r.exitCode == 0)
            ended = true;
        else if (r.exitCode != 128 && result.problem.isEmpty()) {   // 128: none was running
            // The first problem is the one reported; the second program is still tried.
            result.problem = QString::fromLocal8Bit(r.standardError).simplified();
            if (result.problem.isEmpty())
                result.problem = r.started ? QStringLiteral("taskkill ended with code %1").arg(r.exitCode)
                                           : QStringLiteral("taskkill could not be started");
        }
    }
    if (ended)
        pauseFor(hooks, kClientStopPauseMs);
    // A failure with either program decides the state, even if the other one was ended.
    result.state = !result.problem.isEmpty() ? ClientStop::Failed : ended ? ClientStop::Stopped : ClientStop::NotRunning;
    return result;
}

EmptyResult emptyFolder(const QString &folder, Provider provider, const std::function<bool()> &stopRequested)
{
    EmptyResult result;
    const std::shared_ptr<fs::OpenFolder> open = fs::OpenFolder::open(folder);
    if (!open) {
        // Counted as a failure so that a folder that couldn't be opened doesn't look like one that
        // was already empty.
        ++result.failed;
        return result;
    }
    emptyInto(*open, QString(), provider, stopRequested, result);
    return result;
}

// Reports nothing back: a file that can't be deleted just stays, and a folder that can't be listed
// is not told to the caller. isKeptEntry is not asked here.
void clearWorkingFiles(const QString &folder, bool recursive)
{
    bool ok = false;
    for (const fs::DirEntry &e : fs::listDirectory(folder, &ok)) {
        const QString path = join(folder, e.name);
        if (e.isDir()) {
            if (recursive)
                clearWorkingFiles(path, true);
            continue;
        }
        // Links are left in place, whereas emptyInto removes them.
        if (e.isLink())
            continue;
        fs::setAttributes(path, fs::kAttrNormal);
        fs::deleteFile(path);
    }
}

} // namespace cloudfolder
