#include "pages/ProcessResult.h"
#include "app/KestrovaFileEraser.h"

namespace {
const char *const kCompletionWords[] = {"Completed", "完了", "Terminada", "Abgeschlossen", "Completato", "Voltooid",
                                        "Complété"};
} // namespace

ProcessResult::Outcome ProcessResult::outcome() const
{
    if (stopped)
        return Outcome::Stopped;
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
    for (const char *word : kCompletionWords)
        if (s.compare(QString::fromUtf8(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ProcessResult lastProcess()
{
    const KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    ProcessResult r;
    r.category = s->m_eraseCategory;
    r.stopped = !s->m_lastProcessCompleted;
    for (const ErasureItem *i = s->m_eraseListTail; i; i = i->m_next) {
        ProcessResult::Item item;
        item.path = i->m_path;
        item.size = i->m_size;
        item.totalBytes = i->m_runningTotal;
        item.status = i->m_status;
        item.completed = isCompletionWord(i->m_status);
        r.items.append(item);
    }
    return r;
}

} // namespace processresult
