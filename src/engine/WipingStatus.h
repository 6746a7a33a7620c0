#pragma once
#include <QMetaType>
#include <QString>
#include <cstdint>

// One progress record of an erasure thread (travels in queued signals).
struct WIPING_STATUS_STRUCT {
    uint64_t m_processed = 0;     // bytes done (values for registry erasure)
    uint64_t m_runningCount = 0;  // running item count of the caller
    uint64_t m_total = 0;         // total of the job
    int32_t m_startClock = 0;     // milliseconds, when the item started
    int32_t m_currentClock = 0;   // milliseconds, when the record was made
    QString m_speedText;          // throughput text
    QString m_filePath;           // item being erased
    int32_t m_flag1 = 0;          // long-method flag of the overwrite routines
    int32_t m_flag2 = 0;          // milestone flag of the overwrite routines
};
Q_DECLARE_METATYPE(WIPING_STATUS_STRUCT)

namespace engine {
// Whole percent of done against total, 0 when the total is not positive, at most 100 (files
// erased without being in the total, such as hidden ones in folders, go beyond it).
int progressPercent(int64_t done, int64_t total);
} // namespace engine
