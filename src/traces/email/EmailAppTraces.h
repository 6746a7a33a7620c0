#pragma once
#include "app/UserProfileRecord.h"
#include "traces/TraceCollector.h"

#include <QStringList>
#include <span>

namespace mailapps {
struct Item;
}

// The e-mail and news clients' traces (category 50).
class EmailAppTraces : public TraceCollector {
public:
    EmailAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{101000, 104000, false}) {}
    // Appends every client's node below parentId and, for an installed one, its user nodes,
    // each user's mail profiles or identities and their items (parents first).
    bool CollectTraces(int parentId);
    bool CollectThunderbird();
    bool CollectIncrediMail();
    bool CollectEudora();

    // Every real folder below the folder, each followed by its own, in listing order; links
    // and mount points are neither taken nor entered.
    bool ListSubFolders(const QString &folder);
    void ClearFolderList() { m_folders.clear(); }
    // The files (or sub-folders, as "\*") of the pattern's folder whose name holds the
    // pattern's part before "*" (any case), added to the current path list; links are skipped.
    bool AddMatchingEntries(const QString &pattern, bool folders);

private:
    bool detectThunderbird(int32_t parentId);
    bool detectIncrediMail(int32_t parentId);
    bool detectEudora(int32_t parentId);
    // The id of the j-th node below a user node (20 apart); beyond the fourth, ids of the catalogue's own.
    int32_t childId(int32_t userNodeId, int j);
    // A folder named by the registry or an ini file, taken only inside the profile's own folder.
    bool insideProfile(const QString &folder, const UserProfileRecord &profile);
    struct ItemBase {
        QString folder;        // "" when the folder was refused: no file-system locations
        QString sid, key;      // the identity's key below the profile's hive
    };
    void addItems(std::span<const mailapps::Item> items, const ItemBase &base, int32_t parentId, const QString &twin = {});
    void addSteps(const mailapps::Item &item, const ItemBase &base);
    void collectEudoraClassic(const UserProfileRecord &profile);
    void collectEudoraMozilla(const UserProfileRecord &profile, int counter);

    QStringList m_folders;
    QString m_eudoraProgramPath;
    int m_eudoraClassicFound = 0;
    int m_eudoraMozillaFound = 0;
};
