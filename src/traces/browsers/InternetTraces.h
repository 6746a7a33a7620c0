#pragma once
#include "traces/TraceCollector.h"

#include <QStringList>
#include <span>

namespace browsertable { struct Item; struct Step; }

// The web browsers' traces (below Internet Activity, 5): seven browsers in a fixed order, a node
// per browser (greyed when absent), per Windows user a node and below it the browser profiles
// and their trace items.
class InternetTraces : public TraceCollector {
public:
    InternetTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{1000, 8000, true, true}) {}

    int CollectBrowserTraces(int parentId);

    // One location for each entry of the pattern's folder whose name begins (without case) with
    // the pattern's last name up to its first "*": files for mode 0, folders (as "folder\*") for
    // mode 1, both otherwise. Links are never taken; names beginning with except are left.
    int ExpandWildcardPath(const QString &pattern, int mode, const QString &except = {});
    // The registry counterpart: one "key\name\*" location per sub-key whose name begins with
    // the prefix (with case).
    int ExpandWildcardKey(uint64_t root, const QString &pattern);
    void ClearNames() override { m_names.clear(); }

    bool CollectInternetExplorer();
    int CollectFirefox();
    bool CollectChrome();
    int CollectSeaMonkey();
    int CollectSafari();
    bool CollectOpera();
    bool CollectEdge();

    // The folder a browser profile read from an ini file may be, "" when it may (see the .cpp).
    QString profileFolderRefusal(const QString &folder) const;

private:
    struct Folders {
        QString profile, second, roaming, local, sid, profileRoot;
    };
    bool detect(int index, int parentId);
    bool candidate(uint64_t root, const QString &program, const QString &key, int index, int parentId);
    void collectChromium(const QString &userData, std::span<const browsertable::Item> items);
    void addItems(std::span<const browsertable::Item> items, const Folders &f, int32_t parentId);
    void addStep(const browsertable::Step &step, const Folders &f);
    // A browser profile node: its items follow when the browser does not have it open.
    bool addProfile(const QString &name, const QString &folder, int32_t userNode, int k, int32_t value,
                    const QString &runningPid);
    int32_t profileNodeId(int32_t userNode, int k);

    QStringList m_names;   // scratch list of the expansions
};
