#pragma once
#include "app/ListedPaths.h"

#include <QString>
#include <QStringList>
#include <cstdint>

struct ErasureItem;

// The list of the next (or the last) process (KestrovaFileEraser::erasureList()): built by the
// service's erasure inputs on the GUI thread (or the unattended run's), read by the pages, the
// progress windows and, through its context, the erasure thread. It stays until the next list
// is built, which frees it; the tail is only the append point.
struct ErasureList {
    ErasureItem *m_eraseListHead = nullptr;
    ErasureItem *m_eraseListTail = nullptr;
    QStringList m_selectedPaths;      // every path added to the list, in order
    ListedPaths m_listedPaths;        // the file and folder paths of the list's items
    int64_t m_totalItemBytes = 0;     // sum of the sizes of the file items of the current list
    // Where the list came from: 0 shell list, 2 scheduled task, 6 Erase Files & Folders page,
    // 7 Erase Traces page (set by the erasure inputs and pages).
    int32_t m_eraseOrigin = 0;
    // Why the unattended run's own list could not be read (a task file that is there but is no
    // readable file); "" when it could, or when there was none.
    QString m_inputProblem;
};
