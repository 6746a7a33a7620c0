#pragma once
#include "app/RegistryFunction.h"
#include "traces/TraceNames.h"
#include "traces/TraceRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

class TraceHost;

// What sets one family's helpers apart from another's.
struct TraceFamilyPolicy {
    int32_t firstAppId = 0;      // application ids whose detection entries are dropped
    int32_t lastAppId = -1;
    bool itemIcons = true;       // false: the family's trace items carry no icon (e-mail)
    bool upperCaseApps = false;  // AddApplication's node text in upper case (browsers)
};

// Ids for nodes past the documented ranges, above every documented id, unique per catalogue.
class TraceIdPool {
public:
    static constexpr int32_t kFirst = 2000000;
    int32_t next() { return m_next++; }
    // n consecutive ids; the first is returned.
    int32_t reserve(int32_t n)
    {
        const int32_t first = m_next;
        m_next += n;
        return first;
    }
    void reset() { m_next = kFirst; }

private:
    int32_t m_next = kFirst;
};

// The base of every trace collector: its node list, the path list being built, its application
// work list and the node helpers, implemented once and set apart per family by the policy.
class TraceCollector : public RegistryFunction {
public:
    static inline const QString kUserIcon = QStringLiteral(":/images/Images/Applications/Admin.ico");
    static inline const QString kDefaultIcon = QStringLiteral(":/images/Images/Applications/Default.ico");
    static inline const QString kFolderIcon = QStringLiteral(":/images/Images/Applications/img_Folder.png");

    TraceCollector(TraceHost &host, TraceIdPool &ids, const TraceFamilyPolicy &policy)
        : m_host(host), m_ids(ids), m_policy(policy) {}
    virtual ~TraceCollector() = default;
    TraceCollector(const TraceCollector &) = delete;
    TraceCollector &operator=(const TraceCollector &) = delete;

    const TraceNodeList &nodes() const { return m_nodes; }
    const QList<TraceApp> &applications() const { return m_applications; }

    // ---- node helpers ----
    bool AppendItem(const TraceItem &node);
    // Starts a new current path list.
    void NewPathList() { m_current.clear(); }
    // Appends (path, root, keyPath) to the current path list. Unforced: only when both texts
    // are set and something exists at the path. True when the entry was added.
    bool AddPath(uint64_t root, const QString &path, const QString &keyPath, bool forced);
    // A trace item with the current path list (which then starts anew), enabled.
    bool AddTraceItem(const QString &name, int32_t parentId, int32_t id, const QString &iconPath);
    // A node without locations (user nodes, applications that are not installed).
    bool AddAppNode(const QString &name, int32_t parentId, int32_t id, bool enabled, const QString &iconPath);
    // The enabled node of an installed application, the current path list being its detection
    // entries: the first entry's key must open in either view and the last entry's file exist.
    // False, and nothing appended, otherwise.
    bool AddInstalledAppNode(uint64_t root, const QString &name, int32_t parentId, int32_t id, const QString &iconPath);
    // A work record and its enabled node (default icon).
    bool AddApplication(const QString &name, const QString &path, int32_t parentId, int32_t id, int32_t value);
    void ClearApplications() { m_applications.clear(); }
    virtual void ClearNames() {}
    bool FreeTraceNodes();
    // One registry location "keyPath\valueName" for each string or 4-byte number value of the
    // key whose lower-case name contains the pattern (without "*", lower case).
    bool AddValuePatternItems(uint64_t root, const QString &keyPath, const QString &pattern);

    // ---- shared steps ----
    // The user nodes of an installed application (app id + 100 + 100 * i), the profile
    // records told their ids.
    void AddUserNodes(int32_t appId, const QString &iconPath = kUserIcon);
    // A forced file-system location that passes the location rules; a refused one is left
    // out and told in the log. maxChars 0 takes a found file of any length.
    bool AddLocation(const QString &path, qsizetype maxChars = 259);
    // A forced registry location below the profile's hive ("<sid>\<key>").
    bool AddUserKey(const QString &sid, const QString &key);
    QString pick(const TraceNames &names) const;

    // A family of clients found by a detect member and collected by a collect member: each
    // client's node (greyed when not found), else its user nodes and its traces.
    template <class Family>
    struct Client {
        int32_t id;
        const char *name;   // the toolkit's catalogue text (context QObject)
        const QString icon;
        bool (Family::*detect)(int32_t parentId);
        bool (Family::*collect)();
    };
    template <class Family>
    void CollectClients(Family &family, std::span<const Client<Family>> clients, int32_t parentId)
    {
        for (const Client<Family> &c : clients) {
            NewPathList();
            if (!(family.*c.detect)(parentId)) {
                AddAppNode(translatedName(c.name), parentId, c.id, false, c.icon);
                continue;
            }
            AddUserNodes(c.id);
            (family.*c.collect)();
        }
        NewPathList();
    }
    static QString translatedName(const char *name);
    // A value read, and when that gives nothing, read again with full access.
    static QString ReadValueTwoStep(uint64_t root, const QString &keyPath, const QString &valueName);
    // An absolute drive path ("C:\..."): a program file is never looked for at a bare name.
    static bool IsDrivePath(const QString &path);
    // A registry name used as one part of a key or path: not "", "." or "..", no separator.
    static bool IsPlainName(const QString &name);
    // The sub-key names of a key in index order; none, and no warning, when it is not there.
    static QStringList SubKeysIfAny(platform::Hive hive, const QString &keyPath);
    // Adds the files (or sub-folders, each as "\*") of the pattern's folder whose name holds the
    // pattern's last part before "*" (any case); links and mount points are never taken.
    void AddMatchingLocations(const QString &pattern, bool folders);
    // One detection try: the enabled application node when the key opens and the program file
    // (an absolute drive path) exists.
    bool TryInstalledApp(uint64_t root, const QString &program, const QString &key, const QString &name, int32_t parentId,
                         int32_t id, const QString &iconPath);
    TraceHost &host() const { return m_host; }
    int32_t overflowId() { return m_ids.next(); }

protected:
    TraceHost &m_host;
    TraceIdPool &m_ids;
    TraceFamilyPolicy m_policy;
    TraceNodeList m_nodes;
    QList<TracePath> m_current;
    QList<TraceApp> m_applications;

private:
    TracePathList takeCurrent();
    bool appendWithCurrent(const QString &name, int32_t parentId, int32_t id, const QString &iconPath);
};
