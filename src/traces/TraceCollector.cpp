/*
 * Gathers file and registry locations and turns them into the nodes of a trace tree. Locations
 * first pile up in m_current; the next item node takes the whole pile and leaves it empty for the
 * item after it. Callers therefore add an item's paths before the item itself. Installed programs
 * use the same pile for their detection entries, and per-user nodes write their ids back into the
 * host's profile records.
 */
#include "traces/TraceCollector.h"

#include "platform/FileSystem.h"
#include "traces/TraceHost.h"
#include "traces/TraceLocations.h"
#include "traces/TracesDiagnostics.h"

#include <QCoreApplication>

namespace {

// False for a root that is no registry hive; *hive is then left unset, so callers test the result
// before using it.
bool hiveOf(uint64_t root, platform::Hive *hive)
{
    switch (root) {
    case kTraceHklm: *hive = platform::Hive::LocalMachine; return true;
    case kTraceHkcu: *hive = platform::Hive::CurrentUser; return true;
    case kTraceHku: *hive = platform::Hive::Users; return true;
    case kTraceHkcr: *hive = platform::Hive::ClassesRoot; return true;
    default: return false;
    }
}

bool somethingAt(const QString &path) { return platform::fs::attributes(path) != platform::fs::kInvalidAttributes; }

} // namespace

// An empty pile gives a null list, not an empty one. The explicit clear is needed because a
// moved-from list has no promised content.
TracePathList TraceCollector::takeCurrent()
{
    if (m_current.isEmpty())
        return {};
    TracePathList list = std::make_shared<const QList<TracePath>>(std::move(m_current));
    m_current.clear();
    return list;
}

bool TraceCollector::AppendItem(const TraceItem &node)
{
    m_nodes.append(node);
    return true;
}

// Unforced, the entry needs a path, a key and something present at the path. Forced entries skip
// all three tests, which lets a file location go in without a key and a registry location without
// a path.
bool TraceCollector::AddPath(uint64_t root, const QString &path, const QString &keyPath, bool forced)
{
    if (!forced && (path.isEmpty() || keyPath.isEmpty() || !somethingAt(path)))
        return false;
    m_current.append(TracePath{path, root, keyPath});
    return true;
}

bool TraceCollector::AddTraceItem(const QString &name, int32_t parentId, int32_t id, const QString &iconPath)
{
    return appendWithCurrent(name, parentId, id, m_policy.itemIcons ? iconPath : QString());
}

bool TraceCollector::appendWithCurrent(const QString &name, int32_t parentId, int32_t id, const QString &iconPath)
{
    TraceItem node;
    node.m_name = name;
    node.m_paths = takeCurrent();
    node.m_parentId = parentId;
    node.m_id = id;
    node.m_enabled = true;
    node.m_iconPath = iconPath;
    return AppendItem(node);
}

bool TraceCollector::AddAppNode(const QString &name, int32_t parentId, int32_t id, bool enabled, const QString &iconPath)
{
    TraceItem node;
    node.m_name = name;
    node.m_parentId = parentId;
    node.m_id = id;
    node.m_enabled = enabled;
    node.m_iconPath = iconPath;
    return AppendItem(node);
}

// The pending paths serve here as detection entries: the key of the first must exist, and its file
// test must succeed. They are taken out of m_current at once, so a program that is not found
// leaves nothing behind for the next item.
bool TraceCollector::AddInstalledAppNode(uint64_t root, const QString &name, int32_t parentId, int32_t id,
                                         const QString &iconPath)
{
    QList<TracePath> detection = std::move(m_current);
    m_current.clear();
    platform::Hive hive;
    if (detection.isEmpty() || !hiveOf(root, &hive) || !KeyExistsAnyView(hive, detection.first().m_keyPath))
        return false;
    bool found = false;
    for (const TracePath &entry : std::as_const(detection))
        found = somethingAt(entry.m_path);   // the last entry decides
    if (!found)
        return false;
    // An application node never erases its program file or its detection key.
    if (!(id >= m_policy.firstAppId && id <= m_policy.lastAppId))
        m_current = detection;
    // An application keeps its icon also in a family whose items have none.
    return appendWithCurrent(name, parentId, id, iconPath);
}

// The application record keeps the name in upper case whatever the policy says; the policy decides
// the case of the node's name alone.
bool TraceCollector::AddApplication(const QString &name, const QString &path, int32_t parentId, int32_t id, int32_t value)
{
    m_applications.append(TraceApp{name.toUpper(), path, parentId, id, value});
    return AddAppNode(m_policy.upperCaseApps ? name.toUpper() : name, parentId, id, true, kDefaultIcon);
}

bool TraceCollector::FreeTraceNodes()
{
    m_nodes.clear();
    return true;
}

// Every "*" is dropped and the rest is looked for anywhere in the value name, without case:
// "*MRU*" becomes "mru" and matches "OpenMruList". A pattern of stars alone matches every value.
// Each match is stored as key path, backslash and value name.
bool TraceCollector::AddValuePatternItems(uint64_t root, const QString &keyPath, const QString &pattern)
{
    platform::Hive hive;
    if (!hiveOf(root, &hive))
        return true;
    bool opened = false;
    const QStringList names = EnumValueNames(hive, keyPath, opened);
    QString part = pattern;
    part.remove(u'*');
    part = part.toLower();
    for (const QString &name : names) {
        if (!name.toLower().contains(part))
            continue;
        const QString key = keyPath + u'\\' + name;
        if (key.size() > tracelocations::kMaxLocation) {
            m_host.tell(QStringLiteral("Trace location left out (longer than 259 characters): ") + key);
            continue;
        }
        AddPath(root, QString(), key, true);
    }
    return true;
}

// Gives each profile its own node below the application, with ids 100 apart: for appId 1000 the
// profiles get 1100, 1200, 1300. The ids are stored in the host's own records, so a later call for
// another application overwrites them.
void TraceCollector::AddUserNodes(int32_t appId, const QString &iconPath)
{
    QList<UserProfileRecord> &profiles = m_host.userProfiles();
    for (qsizetype i = 0; i < profiles.size(); ++i) {
        UserProfileRecord &p = profiles[i];
        p.m_parentNodeId = appId;
        p.m_userNodeId = appId + 100 + 100 * int32_t(i);
        AddAppNode(p.m_userName, appId, p.m_userNodeId, true, iconPath);
    }
}

// Adds a file location without testing that it exists, so wildcard locations such as "folder\*"
// pass. A refused location is reported to the host, except an empty one, which is dropped
// silently.
bool TraceCollector::AddLocation(const QString &path, qsizetype maxChars)
{
    const QString why = tracelocations::refusal(path, maxChars);
    if (!why.isEmpty()) {
        if (!path.isEmpty())
            m_host.tell(QStringLiteral("Trace location left out (%1): %2").arg(why, path));
        return false;
    }
    return AddPath(kTraceFileSystem, path, QString(), true);
}

// The key is stored below the users hive as "<sid>\<key>". The prefix test keeps out an empty or
// malformed sid, which would otherwise yield a path that belongs to no user.
bool TraceCollector::AddUserKey(const QString &sid, const QString &key)
{
    if (!sid.startsWith(QStringLiteral("S-1-")))
        return false;
    return AddPath(kTraceHku, QString(), sid + u'\\' + key, true);
}

QString TraceCollector::pick(const TraceNames &names) const { return names.pick(m_host.languageIndex()); }

QString TraceCollector::ReadValueTwoStep(uint64_t root, const QString &keyPath, const QString &valueName)
{
    platform::Hive hive;
    if (!hiveOf(root, &hive))
        return {};
    const QString value = ReadStringValue(hive, keyPath, valueName);
    if (!value.isEmpty())
        return value;
    // The second read looks in the 64-bit view; where there is no such value it would only
    // warn (a missing application is no fault).
    platform::RegKey key;
    platform::RegValue data;
    if (key.open(hive, keyPath, platform::kKeyRead, platform::RegView::View64) != platform::kErrorSuccess
        || key.queryValue(valueName, &data) != platform::kErrorSuccess)
        return {};
    return GetStringValue(hive, keyPath, valueName);
}

// Accepts "C:\" and longer; refuses "C:", "C:/x" and network paths. The length test comes first,
// as it guards the three character reads.
bool TraceCollector::IsDrivePath(const QString &path)
{
    return path.size() >= 3 && path.at(0).isLetter() && path.at(0).unicode() < 128 && path.at(1) == u':' && path.at(2) == u'\\';
}

// True for a single path component, so that joining it to a folder cannot climb out of that folder
// or reach below its direct children.
bool TraceCollector::IsPlainName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'\\') && !name.contains(u'/');
}

QStringList TraceCollector::SubKeysIfAny(platform::Hive hive, const QString &keyPath)
{
    QStringList names;
    if (KeyExists64(hive, keyPath))
        EnumSubKeys(hive, keyPath, names);
    return names;
}

// Splits the pattern at its last backslash and ignores whatever follows the first "*". With
// "C:\Logs\app*.log" the folder is "C:\Logs" and the text "app", which may stand anywhere in the
// name: "MyApp.txt" matches too. A matching folder is added with "\*" for its content.
void TraceCollector::AddMatchingLocations(const QString &pattern, bool folders)
{
    const qsizetype at = pattern.lastIndexOf(u'\\');
    if (at <= 0)
        return;
    const QString folder = pattern.left(at);
    QString prefix = pattern.mid(at + 1);
    if (const qsizetype star = prefix.indexOf(u'*'); star >= 0)
        prefix.truncate(star);
    prefix = prefix.toLower();
    for (const platform::fs::DirEntry &e : platform::fs::listDirectory(folder)) {
        // Links and mount points are passed over, since their content lies elsewhere.
        const bool isFolder = (e.attributes & platform::fs::kAttrDirectory) != 0;
        if (e.isLink() || e.mountPoint || isFolder != folders || !e.name.toLower().contains(prefix))
            continue;
        AddLocation(folder + u'\\' + e.name + (folders ? QStringLiteral("\\*") : QString()));
    }
}

// The path is added unforced, so a missing program file contributes no detection entry.
bool TraceCollector::TryInstalledApp(uint64_t root, const QString &program, const QString &key, const QString &name,
                                     int32_t parentId, int32_t id, const QString &iconPath)
{
    if (!IsDrivePath(program) || key.isEmpty())
        return false;
    NewPathList();
    AddPath(root, program, key, false);
    return AddInstalledAppNode(root, name, parentId, id, iconPath);
}

// The context "QObject" has to match the one the names carry in the translation files; without a
// match Qt returns the source text.
QString TraceCollector::translatedName(const char *name) { return QCoreApplication::translate("QObject", name); }
