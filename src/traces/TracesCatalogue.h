#pragma once
#include "traces/TraceRecords.h"
#include "traces/apps/OtherAppTraces.h"
#include "traces/browsers/InternetTraces.h"
#include "traces/chat/ChatAppTraces.h"
#include "traces/email/EmailAppTraces.h"
#include "traces/microsoft/MicrosoftAppTraces.h"
#include "traces/p2p/PeerToPeerAppTraces.h"
#include "traces/system/SystemTraces.h"

#include <memory>
#include <vector>

class TraceHost;

// The whole traces catalogue of one machine: the user profiles, the fixed top nodes and the
// families' nodes, built in a fixed order from the host. Node ids are unique across the whole
// catalogue and every node comes after its parent; a node that would break either is left out
// (and told in the log).
class TracesCatalogue {
public:
    explicit TracesCatalogue(TraceHost &host);
    ~TracesCatalogue();
    TracesCatalogue(const TracesCatalogue &) = delete;
    TracesCatalogue &operator=(const TracesCatalogue &) = delete;

    // Reads the profiles and runs every collector; a second call starts afresh.
    void build();
    // Releases every node (the collectors' and the catalogue's lists) and the headers.
    void release();

    const TraceNodeList &allItems() const { return m_all; }
    const TraceNodeList &applicationItems() const { return m_applicationItems; }
    const TraceNodeList &internetItems() const { return m_internetItems; }
    const TraceNodeList &systemItems() const { return m_systemItems; }
    TraceCategoryHeader *categories() const { return m_headers.empty() ? nullptr : m_headers.front().get(); }

    // One line per node of allItems() (see dumpTraceNodes).
    QString dump() const;

    InternetTraces &internet() { return m_internet; }
    SystemTraces &system() { return m_system; }

    static constexpr int kMaxUserProfiles = 5;

private:
    void readProfiles();
    void addCatalogueNode(const QString &name, int32_t parentId, int32_t id, const QString &iconPath);
    void addCategoryHeader(const QString &name, int32_t type, const QString &iconPath);
    void copyNodes(const TraceCollector &collector, TraceNodeList &family);
    bool place(const TraceItem &node);

    TraceHost &m_host;
    TraceIdPool m_ids;
    // Made in this order, released in the reverse one.
    InternetTraces m_internet;
    MicrosoftAppTraces m_microsoft;
    PeerToPeerAppTraces m_peerToPeer;
    OtherAppTraces m_other;
    SystemTraces m_system;
    EmailAppTraces m_email;
    ChatAppTraces m_chat;

    TraceNodeList m_all, m_applicationItems, m_internetItems, m_systemItems;
    std::vector<std::unique_ptr<TraceCategoryHeader>> m_headers;
    TracePlacement m_placed;
};

// The text form of a node list, one line per node, fields separated by tabs:
//   id, parent id, 1 or 0 (enabled), name, then each location
// a file-system location as its path, a registry one as "HKU\<key>", a detection entry as
// "<root>\<key> | <path>".
QString dumpTraceNodes(const TraceItem *head);
