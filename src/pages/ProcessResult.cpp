/*
 * Turns the service's record of the last process into the result the pages show, and judges it.
 * lastProcess() copies the items and decides which count as erased; outcome() and completedCount()
 * then work from those copies alone.
 */
#include "pages/ProcessResult.h"
#include "app/KestrovaFileEraser.h"

namespace {
const char *const kCompletionWords[] = {"Completed", "完了", "Terminada", "Abgeschlossen", "Completato", "Voltooid",
                                        "Complété"};
} // namespace

ProcessResult::Outcome ProcessResult::outcome() const
{
    // A stop outranks the counts, even if every item completed.
    if (stopped)
        return Outcome::Stopped;
    // Without the empty check, 0 == 0 would report a process without items as Completed.
    return !items.isEmpty() && completedCount() == items.size() ? Outcome::Completed : Outcome::NotAllErased;
}

int ProcessResult::completedCount() const
{
    int n = 0;
    for (const Item &i : items)
        n += i.completed;
    return n;
}

namespace processresult {

bool isCompletionWord(const QString &status)
{
    const QString s = status.trimmed();
    // The whole word must match: " completed " passes, "Not Completed" does not.
    for (const char *word : kCompletionWords)
        if (s.compare(QString::fromUtf8(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ProcessResult lastProcess()
{
    // What became of each item is the engine's outcome; its text must agree (an item counts as
    // erased only when both say so).
    const LastProcess &p = KestrovaFileEraser::getInstance()->m_lastProcess;
    ProcessResult r;
    r.category = p.category;
    r.stopped = p.stopped;
    for (const FinishedItem &i : p.items) {
        ProcessResult::Item item;
        item.path = i.path;
        item.size = i.size;
        item.totalBytes = i.runningTotal;
        item.erasedBytes = i.erasedBytes;
        item.unreachedBytes = i.unreachedBytes;
        item.status = i.status;
        item.completed = i.outcome == ItemOutcome::Completed && isCompletionWord(i.status);
        r.items.append(item);
    }
    return r;
}

} // namespace processresult
