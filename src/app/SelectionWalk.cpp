/*
 * Measures what erasing a chosen folder would take, and searches a tree for files by name. walk
 * builds one WalkJudge and hands it either to an ordered walk that reports files or to a threaded
 * count; both pass their entries through takeEntry, so they count by the same rules. findByName
 * has its own traversal, walkTree, and asks the path rules directly. The optional stop flag is
 * polled between entries on one thread and between folders in the threaded count, and what was
 * gathered until then is still returned.
 */
#include "app/SelectionWalk.h"
#include "app/KestrovaFileEraser.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"

#include <algorithm>
#include <QRegularExpression>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace selectionwalk {
namespace {

namespace fs = platform::fs;
namespace wp = platform::winpath;

// A folder in progress: next is the index of the entry to take when the walk comes back from a
// sub-folder.
struct Frame {
    QString path;
    QList<fs::DirEntry> entries;
    qsizetype next = 0;
};

// Depth first, entries by name; visit(entry, path) says whether a folder entry is entered.
template <typename Visit>
bool walkTree(const QString &root, const std::atomic<bool> *stop, Visit visit)
{
    // An explicit stack keeps deep folder trees off the call stack.
    std::vector<Frame> stack;
    stack.push_back({root, fs::listDirectory(root)});
    while (!stack.empty()) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        Frame &top = stack.back();
        if (top.next >= top.entries.size()) {
            stack.pop_back();
            continue;
        }
        // next moves on before the entry is handled; otherwise returning from a sub-folder would
        // enter it again without end.
        const fs::DirEntry &entry = top.entries.at(top.next++);
        QString path = wp::child(top.path, entry.name);
        if (!path.isEmpty() && visit(entry, path)) {
            // The listing must come before the push, which moves path away.
            QList<fs::DirEntry> below = fs::listDirectory(path);
            stack.push_back({std::move(path), std::move(below)});   // invalidates top
        }
    }
    return true;
}

// A term's matcher: a wildcard pattern for the whole name, or a text the name contains.
struct Term {
    QString text;
    QRegularExpression pattern;   // valid only for wildcard terms
    bool wildcard = false;

    explicit Term(const QString &t) : text(t), wildcard(t.contains(u'*') || t.contains(u'?'))
    {
        if (!wildcard)
            return;
        // Escaping first makes every other character literal; the escaped wildcards are then
        // turned into regex. "a*.tx?" becomes "a\*\.tx\?" and then "a.*\.tx.", which matches
        // "A1.txt" but not "a1.txt.bak", because the pattern is anchored at both ends.
        QString rx = QRegularExpression::escape(t);
        rx.replace(QStringLiteral("\\*"), QStringLiteral(".*")).replace(QStringLiteral("\\?"), QStringLiteral("."));
        pattern = QRegularExpression(QRegularExpression::anchoredPattern(rx),
                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    }
    bool matches(const QString &name) const
    {
        // Every name contains the empty text, so an empty term would otherwise match everything.
        if (text.isEmpty())
            return false;
        return wildcard ? pattern.match(name).hasMatch() : name.contains(text, Qt::CaseInsensitive);
    }
};

} // namespace

PathRuleFacts factsFor(int eraseOrigin)
{
    const KestrovaFileEraser *service = KestrovaFileEraser::existingInstance();
    PathRuleFacts facts = service ? pathrules::serviceFacts(*service) : pathrules::machineFacts();
    // Set last, so the caller's origin replaces the one serviceFacts took from the service.
    facts.eraseOrigin = eraseOrigin;
    return facts;
}

namespace {

// A null flag means the walk cannot be stopped. Relaxed order is enough because the flag announces
// no other data.
bool stopped(const std::atomic<bool> *stop) { return stop && stop->load(std::memory_order_relaxed); }

// One entry judged and counted: true for a folder to enter.
bool takeEntry(const pathrules::WalkJudge &judge, const pathrules::WalkJudge::Folder &here, const fs::DirEntry &entry,
               const QString &path, Tally &tally, const FileSink &onFile)
{
    if (entry.isDir()) {
        // Another file system or a mount begins here: not part of the chosen folder.
        if (entry.mountPoint || !judge.folderErasable(path)) {
            ++tally.leftOut;
            return false;
        }
        ++tally.folders;
        return true;
    }
    // A link to a folder faces the rules of a folder, any other entry those of a file.
    const bool erasable = (entry.attributes & fs::kAttrDirectory) ? judge.folderErasable(path)
                                                                   : judge.fileErasable(here, path, entry.name);
    if (!erasable) {
        ++tally.leftOut;
        return false;
    }
    // A link counts as one file of 0 bytes, as the size of its target is not part of this folder.
    const int64_t size = entry.isLink() ? 0 : int64_t(entry.size);
    ++tally.files;
    tally.bytes += size;
    if (onFile)
        onFile(path, size);
    return false;
}

// Depth first in name order, each sub-folder entered where it is met.
Tally walkInOrder(const pathrules::WalkJudge &judge, const QString &root, const FileSink &onFile,
                  const std::atomic<bool> *stop)
{
    struct Frame {
        pathrules::WalkJudge::Folder here;
        QList<fs::DirEntry> entries;
        qsizetype next = 0;
    };
    Tally tally;
    std::vector<Frame> stack;
    // The root is entered without being counted, so folders holds only the sub-folders.
    stack.push_back({judge.enter(root), fs::listDirectoryKinds(root)});
    while (!stack.empty()) {
        if (stopped(stop)) {
            tally.stopped = true;
            break;
        }
        Frame &top = stack.back();
        if (top.next >= top.entries.size()) {
            stack.pop_back();
            continue;
        }
        const fs::DirEntry &entry = top.entries.at(top.next++);
        const QString path = wp::child(top.here.path, entry.name);
        if (!path.isEmpty() && takeEntry(judge, top.here, entry, path, tally, onFile))
            stack.push_back({judge.enter(path), fs::listDirectoryKinds(path)});   // invalidates top
    }
    return tally;
}

// Only the figures: the folders are taken by several threads at once.
Tally countInParallel(const pathrules::WalkJudge &judge, const QString &root, const std::atomic<bool> *stop)
{
    // The mutex guards queue and busy. The tallies need no lock, since each worker writes only to
    // its own slot and the vector never grows after the threads start.
    std::mutex mutex;
    std::condition_variable wake;
    QStringList queue{root};
    int busy = 0;
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    std::vector<Tally> tallies(threads);
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            Tally &mine = tallies[w];
            std::unique_lock lock(mutex);
            for (;;) {
                // An empty queue alone does not mean the end, because a busy worker may still add
                // sub-folders. With only the root queued, one worker takes it and the others sleep
                // at busy 1; if it finds three folders, they wake to a queue of three.
                wake.wait(lock, [&] { return !queue.isEmpty() || busy == 0 || stopped(stop); });
                if (stopped(stop) || (queue.isEmpty() && busy == 0))
                    break;
                // Taking the newest folder goes deep first, which tends to keep the queue short.
                const QString folder = queue.takeLast();
                ++busy;
                lock.unlock();
                QStringList below;
                const pathrules::WalkJudge::Folder here = judge.enter(folder);
                for (const fs::DirEntry &entry : fs::listDirectoryKinds(folder)) {
                    QString path = wp::child(folder, entry.name);
                    if (!path.isEmpty() && takeEntry(judge, here, entry, path, mine, {}))
                        below.append(std::move(path));
                }
                lock.lock();
                // Lowering busy and adding the sub-folders must happen under one lock; in between,
                // others would see an empty queue with nobody busy and quit early.
                --busy;
                queue += below;
                wake.notify_all();
            }
            wake.notify_all();
        });
    // The tallies may be read only after every join, when no worker can write any more.
    for (std::thread &t : workers)
        t.join();
    Tally tally;
    for (const Tally &t : tallies) {
        tally.folders += t.folders;
        tally.files += t.files;
        tally.bytes += t.bytes;
        tally.leftOut += t.leftOut;
    }
    tally.stopped = stopped(stop);
    return tally;
}

} // namespace

Tally walk(const PathRuleFacts &facts, const QString &folder, const FileSink &onFile, const std::atomic<bool> *stop)
{
    const pathrules::WalkJudge judge(facts, folder);
    // takeEntry sees only what lies below the root, so the root has to be judged here.
    if (!judge.folderErasable(folder)) {
        Tally tally;
        tally.leftOut = 1;   // the folder itself is protected: its erasure takes nothing
        return tally;
    }
    // With a sink, files are reported one at a time on the calling thread; without one, order does
    // not matter and the threads can share the work.
    return onFile ? walkInOrder(judge, folder, onFile, stop) : countInParallel(judge, folder, stop);
}

// Builds the matcher on each call; findByName builds its matchers once for the whole search.
bool nameMatches(const QString &name, const QString &term) { return Term(term).matches(name); }

QStringList findByName(const PathRuleFacts &facts, const QString &root, const QStringList &terms, int64_t *leftOut,
                       const std::atomic<bool> *stop)
{
    std::vector<Term> matchers;
    for (const QString &t : terms)
        if (!t.isEmpty())
            matchers.emplace_back(t);
    // One list per term, so a file that matches two terms is returned twice: "report.doc" appears
    // under both "rep" and "*.doc". If it is protected, it still counts once in refused.
    std::vector<QStringList> found(matchers.size());
    int64_t refused = 0;
    QStringList protectedFolders;   // each with its final "\\"
    if (!matchers.empty()) {
        const bool bootVolume = pathrules::isBootVolume(root);
        walkTree(root, stop, [&](const fs::DirEntry &entry, const QString &path) {
            // A hidden folder is not entered either, so nothing below it is found or counted as
            // refused.
            if (entry.attributes & fs::kAttrHidden)
                return false;
            const bool toFolder = entry.attributes & fs::kAttrDirectory;
            const auto inProtected = [&protectedFolders](const QString &p) {
                return std::any_of(protectedFolders.cbegin(), protectedFolders.cend(),
                                   [&p](const QString &f) { return p.startsWith(f, Qt::CaseInsensitive); });
            };
            if (toFolder) {
                // Links to folders are neither followed nor matched by name, which keeps the
                // search from looping or leaving the tree.
                if (entry.isLink())
                    return false;
                // A protected folder is searched only so that its matches count as refused: the
                // search refuses when every match was protected, not when a folder was.
                if (!inProtected(path) && !pathrules::isErasableWalkEntry(facts, path, true, bootVolume))
                    protectedFolders << path + u'\\';
                return true;
            }
            bool erasable = true, judged = false;
            for (size_t i = 0; i < matchers.size(); ++i) {
                if (!matchers[i].matches(entry.name))
                    continue;
                // The rules are asked only at the first matching term, and the verdict then serves
                // the remaining terms; files without a match are never judged.
                if (!judged) {
                    erasable = !inProtected(path) && pathrules::isErasableWalkEntry(facts, path, false, bootVolume);
                    judged = true;
                    if (!erasable)
                        ++refused;
                }
                if (erasable)
                    found[i].append(path);
            }
            return false;
        });
    }
    if (leftOut)
        *leftOut = refused;
    // Results are grouped by term in the order given, and within a term in the order the walk met
    // them.
    QStringList out;
    for (const QStringList &f : found)
        out += f;
    return out;
}

} // namespace selectionwalk
