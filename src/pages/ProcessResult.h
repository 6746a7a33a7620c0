#pragma once
#include <QList>
#include <QString>

#include <cstdint>

// What the result pages show of the process that just ended, read once from the engine's record
// of it: the items with their results and what became of the process as a whole.
struct ProcessResult {
    enum class Outcome { Completed, Stopped, NotAllErased };
    struct Item {
        QString path;
        int64_t size = 0;          // bytes listed (a volume item: the bytes it was to erase)
        int64_t totalBytes = 0;    // a volume item: the volume's size
        int64_t erasedBytes = -1;  // a volume item: bytes written; -1 when the record does not tell
        int64_t unreachedBytes = -1;  // free space: bytes it could not reach; -1 when unknown
        QString status;            // the result text as the process wrote it
        bool completed = false;    // erased
    };
    int category = -1;             // erase category of the process
    bool stopped = false;          // the user's stop reached it
    QList<Item> items;

    // Completed only when every item completed (and there was one); Stopped when the user
    // stopped it; otherwise not everything was erased.
    Outcome outcome() const;
    int completedCount() const;
};

namespace processresult {

// The process that just ended, from the service's record of it.
ProcessResult lastProcess();
// True for the word "completed" in any language of the interface, trimmed, in any case.
bool isCompletionWord(const QString &status);

} // namespace processresult
