#pragma once
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

struct TraceItem;

namespace traces {

// Decides which lines of a trace selection may be erased: a line is taken only when it is a
// location of an enabled node (the node and every node above it enabled) of one catalogue.
// Locations compare without case, in their clean form; a file location is a drive path without
// ".", ".." or empty names that is no drive root, a registry one a key below a user's SID.
// A browser's location is refused while the browser has its profile open (it would write the
// files back). Detection entries (the keys and program files that show an application is installed) are no
// locations to erase.
class TraceLineJudge {
public:
    // The nodes from head on (the catalogue's list of all nodes).
    explicit TraceLineJudge(const TraceItem *head);

    // "" when the line is taken, else why it is refused.
    QString refusal(const QString &line) const;

private:
    QHash<QString, bool> m_locations;   // clean, case-folded form -> an enabled node lists it
    QSet<QString> m_browserLocations;   // those of the browsers' nodes
};

// The refusal of a TraceLineJudge over the catalogue the service object holds now; while there is
// none, every line is refused.
std::function<QString(const QString &line)> serviceTraceLineJudge();

} // namespace traces
