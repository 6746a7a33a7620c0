#pragma once
#include "app/UserProfileRecord.h"
#include "traces/TraceCollector.h"

#include <QStringList>
#include <span>

namespace chatapps {
struct Item;
}

// The chat clients' traces (category 30).
class ChatAppTraces : public TraceCollector {
public:
    ChatAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{401000, 405000}) {}
    // Appends every client's node below parentId and, for an installed one, its user nodes,
    // each user's accounts and their items (parents first).
    bool CollectTraces(int parentId);
    bool CollectPidgin();
    bool CollectIcq();
    bool CollectSkype();

    // The folder's real sub-folders (no links, no mount points), in listing order.
    bool ListSubFolders(const QString &folder);
    // The files of the pattern's folder whose name holds the pattern's part before "*" (any
    // case), added to the current path list.
    bool AddMatchingEntries(const QString &pattern, bool foldersOnly);

private:
    bool attempt(uint64_t root, const QString &program, const QString &key, int32_t parentId, int32_t id,
                 const char *name, const char16_t *icon);
    bool detectPidgin(int32_t parentId);
    bool detectIcq(int32_t parentId);
    bool detectSkype(int32_t parentId);
    // A new account node below the user node (20 apart; beyond the fourth, ids of the catalogue's own).
    void addAccount(const QString &name, const QString &path, const UserProfileRecord &profile, int kind);
    QString itemName(const chatapps::Item &item) const;
    void addItems(std::span<const chatapps::Item> items, const UserProfileRecord &profile, const TraceApp &account);

    QStringList m_folders;
};
