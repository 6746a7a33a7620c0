#pragma once
#include "app/UserProfileRecord.h"
#include "traces/TraceCollector.h"

#include <QStringList>

namespace systemtable { struct Row; struct Step; }

// The traces Windows itself leaves: recycle bins, dumps, caches, logs and the per-user
// most-recently-used lists. Its items hang directly below System Traces, each gathering the
// locations of every profile.
class SystemTraces : public TraceCollector {
public:
    SystemTraces(TraceHost &host, TraceIdPool &ids) : TraceCollector(host, ids, TraceFamilyPolicy{}) {}

    // The 25 items below parentId; also rebuilds the drive list and sets the running user's SID.
    int CollectSystemTraces(int parentId);
    // 41002 for builds above 5999, 41001 for 2196 to 5999, else 0.
    static int32_t FamilyOfBuild(uint32_t build);

    // Appends to m_foundFiles every file of folder (and, recursive, of its sub-folders) whose
    // suffix from its last "." is extension; links and mounted folders are not entered.
    int FindFilesByExtension(const QString &folder, bool recursive, const QString &extension);
    int FindFilesByExtensionCaseSensitive(const QString &folder, bool recursive, const QString &extension);
    int ClearFoundFiles();
    void ClearNames() override { ClearFoundFiles(); }

    int32_t m_osFamily = 0;
    QStringList m_foundFiles;

private:
    void collectRow(const systemtable::Row &row);
    void addStep(const systemtable::Step &step, const UserProfileRecord *profile);
    int CollectRecycleBin();
    void findCurrentUserSid();
    void find(const QString &folder, bool recursive, const QString &extension, Qt::CaseSensitivity cs);
};
