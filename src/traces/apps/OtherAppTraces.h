#pragma once
#include "app/UserProfileRecord.h"
#include "traces/TraceCollector.h"

namespace otherapps {
struct App;
struct Candidate;
struct Category;
struct Location;
}

// The other desktop applications' traces (category 40).
class OtherAppTraces : public TraceCollector {
public:
    OtherAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{501000, 526000}) {}
    // Appends every application's node below parentId, and for an installed one its user
    // nodes and each profile's categories (parents first).
    bool CollectTraces(int parentId);

    // One location per file (not folder, not hidden, not a link) of "<folder>\<pattern>" whose
    // lower-case name contains the pattern without "*" and "?"; false without a "\".
    bool ExpandWildcardPath(const QString &folderAndPattern);
    // The sub-folders (links left out) of a folder, as whole paths, in listing order.
    static QStringList ListSubFolders(const QString &folder);

    // What one profile's categories are built from beside its own folders and hive.
    struct Prepared {
        QStringList folders;   // whole folder (or file) paths
        QStringList keys;      // "<sid>\..." below HKEY_USERS
        QStringList parts;     // folder parts below Roaming / Local, one per key
        QString install, store;
        bool skip = false;     // the profile gets no category
    };

private:
    // True when one of the application's candidates gave its enabled node.
    bool findInstalled(const otherapps::App &app, int32_t parentId);
    bool findRegistry(const otherapps::Candidate &c, const QString &name, int32_t parentId, int32_t id,
                      const QString &icon);
    bool findMainApp(const otherapps::Candidate &c, const QString &name, int32_t parentId, int32_t id,
                     const QString &icon);
    bool findNero(const otherapps::Candidate &c, const QString &name, int32_t parentId, int32_t id,
                  const QString &icon);
    // The enabled node through the detection entry (file, key).
    bool attempt(uint64_t root, const QString &file, const QString &key, const QString &name, int32_t parentId,
                 int32_t id, const QString &icon);

    void collectCategories(const otherapps::App &app);
    Prepared prepare(const otherapps::App &app, const UserProfileRecord &p) const;
    void addLocations(const otherapps::Category &c, const UserProfileRecord &p, const Prepared &prep);
    void addLocation(const otherapps::Location &l, const UserProfileRecord &p, const Prepared &prep, qsizetype entry);
    void addKey(const QString &key, bool values);
};
