#pragma once
#include "app/UserProfileRecord.h"
#include "traces/TraceCollector.h"

namespace p2papps {
struct Candidate;
struct Client;
struct Location;
}

// The peer-to-peer clients' traces (category 10).
class PeerToPeerAppTraces : public TraceCollector {
public:
    PeerToPeerAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{201000, 211000}) {}
    // Appends every client's node below parentId, and for an installed one its user nodes and
    // each profile's categories (parents first).
    bool CollectTraces(int parentId);

    // One location per entry of "<folder>\<text>*" whose lower-case name contains the text
    // before the first "*" ("?" is no wildcard): files and folders as they are, or (folders)
    // folders only, each as "<folder>\<name>\*". Links are left out.
    bool ExpandWildcardPath(const QString &folderAndPattern, bool folders);
    // One registry location "<key>\<name>" per value of the key whose name holds the text before
    // the first "*", with regard to case.
    bool AddCaseValuePatternItems(uint64_t root, const QString &keyAndPattern);

    // What a profile's categories are built from beside its own folders and hive.
    struct Prepared {
        QString appPath;          // ends in "\"
        QString install, store;   // no trailing "\"
        bool skip = false;
    };

private:
    bool findInstalled(const p2papps::Client &client, int32_t parentId);
    bool attempt(uint64_t root, QString program, const QString &key, const p2papps::Client &client, int32_t parentId);
    Prepared prepare(const p2papps::Client &client, const UserProfileRecord &p);
    void addLocation(const p2papps::Location &l, const UserProfileRecord &p, const Prepared &prep);
    void addFileLocation(const QString &path, const p2papps::Location &l);
};
