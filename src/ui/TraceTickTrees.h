#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

struct TraceItem;
struct TraceCategoryHeader;

// One checkable tree of trace nodes; its looks are the sheets of this class.
class TraceTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TraceTree(QWidget *parent = nullptr);
};

// The trace trees of one window (the Erase Traces page or the Settings window) and the tick
// rules they share: a node whose children are all greyed is greyed; a tick goes down to every
// enabled descendant and up as checked or partly checked; every change rewrites the selection
// file from the ticks of all trees of the window; every build restores the ticks from the file.
// A leaf comes back ticked only when all of its locations are in the file, so writing back
// gives the same lines again, never more.
//
//   TraceTickTrees trees(appDir);
//   trees.LoadTraceTrees(service->m_traceCategories, [&](int type) { return containerOf(type); }, size);
//   connect(&trees, &TraceTickTrees::selectionNotSaved, ...);   // tell the user
class TraceTickTrees : public QObject {
    Q_OBJECT
public:
    explicit TraceTickTrees(const QString &appDir, QObject *parent = nullptr);

    // The container of a category type (4 application, 5 internet, 3 system), or nullptr.
    using ContainerOf = std::function<QWidget *(int categoryType)>;
    // The containers of the three tabs (application, internet, system).
    static ContainerOf containers(QWidget *application, QWidget *internet, QWidget *system);
    // Rebuilds one tree per top header of type 4, 5 or 3 (in header order) from the service's
    // lists, each in its container at (0, 0) with the given size. Returns the trees built.
    QList<QTreeWidget *> LoadTraceTrees(const TraceCategoryHeader *headers, const ContainerOf &containerOf, QSize size);
    // One tree in container: the root, then every node whose parent came before it (others are
    // left out with their subtrees); greyed nodes, ticks from the file, and then the handler.
    QTreeWidget *BuildTraceTree(QWidget *container, int categoryType, const QString &rootName,
                                const QString &rootIcon, const TraceItem *items, QSize size);
    QList<QTreeWidget *> trees() const;

    // The tick rules.
    static bool UpdateItemEnabled(QTreeWidgetItem *item);       // true when item ends disabled
    static void PropagateCheckState(QTreeWidgetItem *item);
    static void UpdateParentCheckState(QTreeWidgetItem *parent);
    static void RestoreTraceChecks(QTreeWidget *tree, const QStringList &lines);
    void OnTraceItemChanged(QTreeWidgetItem *item);

    // The locations of an item (user role), in order; empty for an item without any.
    static QStringList locationsOf(const QTreeWidgetItem *item);
    // The locations of every enabled, ticked item of all trees (what a write stores).
    QStringList checkedLocations() const;
    // The enabled, ticked items whose locations are all among the lines and none of which found
    // anything: each by its names from below the root ("A > B > C").
    QStringList itemsFindingNothing(const QStringList &lines, const std::function<bool(const QString &)> &found) const;
    static QString rootIcon(int categoryType);
    // Tells the user, once control is back in the event loop, that the ticks were not saved.
    static void tellNotSaved(QWidget *parent, const QString &problem);

signals:
    // The selection file could not be written: it keeps the previous ticks.
    void selectionNotSaved(const QString &problem);

private:
    void writeSelection();

    QString m_appDir;
    QList<QPointer<QTreeWidget>> m_trees;
    int m_depth = 0;   // nested item-changed reactions; the file is written when the outermost ends
};
