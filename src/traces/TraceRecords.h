#pragma once
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>

// The records of the traces catalogue: nodes, their locations, the collectors' work records
// and the page headers.

// Registry roots as the predefined root handle values; 0 is the file system.
enum TraceRoot : uint64_t {
    kTraceFileSystem = 0,
    kTraceHkcr = 0x80000000u,
    kTraceHkcu = 0x80000001u,
    kTraceHklm = 0x80000002u,
    kTraceHku = 0x80000003u,
};

// One location of a node: a file-system path (root 0), a key under HKEY_USERS whose text begins
// with the user's SID, or a detection entry (HKLM/HKCU/HKCR root, program file and key).
struct TracePath {
    QString m_path;
    uint64_t m_root = kTraceFileSystem;
    QString m_keyPath;

    bool isRegistry() const { return m_root == kTraceHku; }
    // The text a page keeps: the path, else the key path.
    QString text() const { return m_path.isEmpty() ? m_keyPath : m_path; }
};

// A node's locations, shared by the node and its copies, never changed once the node is appended.
using TracePathList = std::shared_ptr<const QList<TracePath>>;

// One node of the trace tree.
struct TraceItem {
    QString m_name;
    TracePathList m_paths;
    int32_t m_parentId = 0;
    int32_t m_id = 0;
    bool m_enabled = true;
    uint8_t m_flag = 0;
    int32_t m_marker = 0;        // 1 on the builder's own nodes
    int32_t m_value = 0;
    QString m_iconPath;
    TraceItem *m_next = nullptr;

    qsizetype locationCount() const { return m_paths ? m_paths->size() : 0; }
};

// A collector's work record of a detected application, account, profile or version.
struct TraceApp {
    QString m_name;              // upper case
    QString m_path;
    int32_t m_parentId = 0;
    int32_t m_id = 0;
    int32_t m_value = 0;
};

// One tab of the Erase Traces page.
struct TraceCategoryHeader {
    QString m_name;
    int32_t m_parentId = 0;
    int32_t m_type = 0;          // 4 application traces, 5 internet activity, 3 system traces
    QString m_iconPath;
    TraceCategoryHeader *m_next = nullptr;
};

// A list of nodes, appended only at the end; it owns its nodes (not their shared locations).
class TraceNodeList {
public:
    TraceNodeList() = default;
    TraceNodeList(const TraceNodeList &) = delete;
    TraceNodeList &operator=(const TraceNodeList &) = delete;
    ~TraceNodeList() { clear(); }

    // Appends a copy of node (every field but the link).
    TraceItem *append(const TraceItem &node);
    void clear();
    TraceItem *head() const { return m_head; }
    bool isEmpty() const { return !m_head; }
    qsizetype size() const { return m_size; }

private:
    TraceItem *m_head = nullptr;
    TraceItem *m_tail = nullptr;
    qsizetype m_size = 0;
};

// The nodes placed in one catalogue so far: a node may follow only when its id is not taken
// and its parent (0 for a top node) is placed.
class TracePlacement {
public:
    // Why node may not follow ("" when it may); when it may, it is placed.
    QString place(const TraceItem &node);
    void clear() { m_ids.clear(); }

private:
    QSet<int32_t> m_ids;
};
