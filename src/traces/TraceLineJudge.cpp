/*
 * Indexes the locations of a catalogue's node list and checks selection lines against that index.
 * The constructor walks the list twice: first to find nodes by id, then to note for each location
 * whether an enabled node lists it. Catalogue locations and incoming lines both pass through
 * comparedForm, so they meet in the same form. After construction refusal() reads only these
 * tables, plus the state of a browser at the moment of the call.
 */
#include "traces/TraceLineJudge.h"

#include "platform/WinPath.h"
#include "traces/ServiceTraces.h"
#include "traces/TraceLocations.h"
#include "traces/TraceRecords.h"
#include "traces/TracesCatalogue.h"
#include "traces/browsers/BrowserLocks.h"

#include <QStringList>

#include <memory>

namespace traces {
namespace {

constexpr int32_t kInternetActivityId = 5;

// A drive path can't be mistaken for a key here, because its second character is a colon.
bool isRegistryLine(const QString &line) { return line.startsWith(QStringLiteral("S-1-5-"), Qt::CaseInsensitive); }

// The form two locations compare in, or "" (with *why) when the text is no location at all.
QString comparedForm(const QString &text, QString *why)
{
    const QString line = platform::winpath::toNative(text.trimmed());
    if (isRegistryLine(line)) {
        // An empty name stands for a doubled or trailing backslash: "S-1-5-21\" splits into
        // "S-1-5-21" and "", and is refused.
        for (const QString &name : line.split(u'\\'))
            if (name.isEmpty() || name == u"." || name == u"..") {
                *why = QStringLiteral("the key path holds \".\", \"..\" or an empty name");
                return {};
            }
        return line.toCaseFolded();
    }
    *why = tracelocations::refusal(line, 0);
    // The limit of 0 above leaves length out of the check, since AddLocation can list files of any
    // length.
    return why->isEmpty() ? line.toCaseFolded() : QString();
}

} // namespace

TraceLineJudge::TraceLineJudge(const TraceItem *head)
{
    // A node counts as enabled when it and all nodes above it are: the tree greys a subtree.
    QHash<int32_t, const TraceItem *> byId;
    for (const TraceItem *n = head; n; n = n->m_next)
        byId.insert(n->m_id, n);
    auto enabled = [&byId](const TraceItem *n) {
        // A node that is its own parent ends the walk like a top node, and so does a parent id
        // that no node has. The guard stops a loop of parent links after 64 steps.
        for (int guard = 0; n && guard < 64; ++guard) {
            if (!n->m_enabled)
                return false;
            n = n->m_parentId == n->m_id ? nullptr : byId.value(n->m_parentId);
        }
        return n == nullptr;   // a chain longer than any tree has: not taken
    };
    // Climbs as long as the parent is in the list, so a node several levels below Internet
    // Activity still gives 5.
    auto topOf = [&byId](const TraceItem *n) {
        for (int guard = 0; guard < 64 && n->m_parentId != 0 && byId.contains(n->m_parentId); ++guard)
            n = byId.value(n->m_parentId);
        return n->m_id;
    };
    for (const TraceItem *n = head; n; n = n->m_next) {
        if (!n->m_paths)
            continue;
        const bool on = enabled(n);
        const bool browser = topOf(n) == kInternetActivityId;
        for (const TracePath &p : *n->m_paths) {
            // Entries with the roots HKLM, HKCU or HKCR leave the text empty and are skipped
            // below.
            QString text;
            if (p.m_root == kTraceFileSystem)
                text = p.m_path;
            else if (p.m_root == kTraceHku)
                text = p.m_keyPath;
            QString why;
            const QString key = text.isEmpty() ? QString() : comparedForm(text, &why);
            if (key.isEmpty())
                continue;
            // One enabled node is enough: when a disabled and an enabled node list the same
            // location, it ends as true in either order.
            m_locations[key] = m_locations.value(key) || on;
            if (browser && p.m_root == kTraceFileSystem)
                m_browserLocations.insert(key);
        }
    }
}

QString TraceLineJudge::refusal(const QString &line) const
{
    QString why;
    const QString key = comparedForm(line, &why);
    if (key.isEmpty())
        return QStringLiteral("not a trace location (%1)").arg(why);
    const auto it = m_locations.constFind(key);
    if (it == m_locations.cend())
        return QStringLiteral("not a location of the traces catalogue");
    if (!*it)
        return QStringLiteral("a location of a disabled trace item");
    if (m_browserLocations.contains(key)) {
        // The profile folder, or the "User Data" folder above it, a few levels up.
        QString folder = platform::winpath::toNative(line.trimmed());
        // The parent is taken before the first test, so the location itself is not asked about,
        // only up to five folders above it. The first process id found ends the search.
        for (int up = 0; up < 5 && !folder.isEmpty(); ++up) {
            folder = platform::winpath::parent(folder);
            QString pid = browserlocks::runningMozilla(folder);
            if (pid.isEmpty())
                pid = browserlocks::runningChromium(folder);
            if (!pid.isEmpty())
                return QStringLiteral("the browser is running (process %1)").arg(pid);
        }
    }
    return {};
}

std::function<QString(const QString &line)> serviceTraceLineJudge()
{
    const TracesCatalogue *catalogue = serviceCatalogue();
    if (!catalogue)
        return [](const QString &) { return QStringLiteral("no traces catalogue to check the line against"); };
    // Copies of the returned function share this one judge. It holds texts and no node pointers,
    // so it stays usable after the catalogue is rebuilt, but it goes on judging by the nodes it
    // was built from.
    auto judge = std::make_shared<const TraceLineJudge>(catalogue->allItems().head());
    return [judge](const QString &line) { return judge->refusal(line); };
}

} // namespace traces
