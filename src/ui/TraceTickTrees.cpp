/*
 * Builds a tree of tick boxes for each of the trace categories 3, 4 and 5 from the service's
 * linked item lists, and keeps the ticks consistent up and down. A build fits the enabled flags,
 * restores the stored ticks and then connects the change handler. From there a changed tick
 * recomputes its parent, is pushed to its children with signals blocked, and is saved once when
 * the outermost handler call ends. The trees share m_trees and one selection file, so a save
 * gathers the ticks of every tree still listed there.
 */
#include "ui/TraceTickTrees.h"

#include "app/KestrovaFileEraser.h"
#include "platform/TestEvents.h"
#include "platform/WinPath.h"
#include "traces/TraceRecords.h"
#include "traces/TraceSelectionFile.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui/UiDiagnostics.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {

// What an item erases, for its tooltip: its locations, one a line (a long list cut after 20).
QString whatItTakes(const QStringList &locations)
{
    // With 23 locations the tooltip has 20 lines and then "… (+3)".
    constexpr qsizetype kShown = 20;
    QStringList lines = locations.mid(0, kShown);
    if (locations.size() > kShown)
        lines << QStringLiteral("… (+%1)").arg(locations.size() - kShown);
    return lines.join(u'\n');
}

// An item counts as disabled when it or any item above it is.
bool isDisabled(const QTreeWidgetItem *item)
{
    for (; item; item = item->parent())
        if (!(item->flags() & Qt::ItemIsEnabled))
            return true;
    return false;
}

// Looks at direct children. As isDisabled also climbs, a disabled item has no enabled child
// whatever the children's own flags say.
bool hasEnabledChild(const QTreeWidgetItem *item)
{
    for (int i = 0; i < item->childCount(); ++i)
        if (!isDisabled(item->child(i)))
            return true;
    return false;
}

void setState(QTreeWidgetItem *item, Qt::CheckState state) { item->setCheckState(0, state); }

// Every item of the tree, parents before their children.
QList<QTreeWidgetItem *> preOrder(const QTreeWidget *tree)
{
    // Collected before use, so callers can change states while they go through the items, or walk
    // the list backwards to meet children before their parents. The const_cast is there for the
    // iterator's constructor; the tree is not changed here.
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        items.append(*it);
    return items;
}

// Pushes the state down; false when the push stopped at a partly checked node.
bool propagate(QTreeWidgetItem *item)
{
    const Qt::CheckState s = item->checkState(0);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        const bool branch = child->childCount() > 0;
        // A branch with nothing enabled below it ends unticked even when a tick is pushed down. A
        // branch that passes this test is itself enabled.
        if (branch && !hasEnabledChild(child)) {
            setState(child, Qt::Unchecked);
            continue;
        }
        // A partly checked state describes a mix below and must not overwrite it. When one of
        // three ticked leaves is cleared, the parent turns partly checked and its own change
        // arrives here too: the leaves keep their states, and a branch with enabled children ends
        // the push.
        if (branch && s == Qt::PartiallyChecked)
            return false;
        if (s == Qt::Unchecked) {
            if (!isDisabled(child))
                setState(child, Qt::Unchecked);
            if (branch && !propagate(child))
                return false;
        } else if (s == Qt::Checked) {
            if (isDisabled(child)) {
                setState(child, Qt::Unchecked);
                continue;
            }
            setState(child, Qt::Checked);
            if (branch && !propagate(child))
                return false;
        }
    }
    return true;
}

// The locations a page keeps of a node: file-system and user-registry ones, trimmed, with "\".
// Detection entries (the program file and key that tell an application is installed) are none.
QStringList locationTexts(const TraceItem &node)
{
    QStringList texts;
    if (!node.m_paths)
        return texts;
    for (const TracePath &p : *node.m_paths) {
        // Entries under other roots are left out, so they reach neither the tooltip nor the saved
        // selection.
        if (p.m_root != kTraceFileSystem && p.m_root != kTraceHku)
            continue;
        const QString t = platform::winpath::toNative(p.text().trimmed());
        if (!t.isEmpty())
            texts.append(t);
    }
    return texts;
}

const TraceItem *itemsOf(const KestrovaFileEraser *s, int type)
{
    switch (type) {
    case 4: return s->m_applicationTraceItems;
    case 5: return s->m_internetTraceItems;
    case 3: return s->m_systemTraceItems;
    default: return nullptr;
    }
}

} // namespace

TraceTree::TraceTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("traceTree"));
    setColumnCount(1);
    setHeaderHidden(true);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    // Rows can be neither selected nor focused; the tick boxes carry the choice.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    theme::apply(this, theme::index() == 1);
}

TraceTickTrees::TraceTickTrees(const QString &appDir, QObject *parent) : QObject(parent), m_appDir(appDir) {}

QString TraceTickTrees::rootIcon(int categoryType)
{
    switch (categoryType) {
    case 4: return QStringLiteral(":/images/Images/Traces/Application_Traces_B.png");
    case 5: return QStringLiteral(":/images/Images/Traces/InternetActivity_B.png");
    case 3: return QStringLiteral(":/images/Images/Traces/System_Traces_B.png");
    default: return {};
    }
}

TraceTickTrees::ContainerOf TraceTickTrees::containers(QWidget *application, QWidget *internet, QWidget *system)
{
    // The three pointers are copied into the function, so it may be called just while those
    // widgets exist. Another type gives null, which LoadTraceTrees skips.
    return [=](int type) -> QWidget * { return type == 4 ? application : type == 5 ? internet : type == 3 ? system : nullptr; };
}

QList<QTreeWidget *> TraceTickTrees::LoadTraceTrees(const TraceCategoryHeader *headers, const ContainerOf &containerOf,
                                                   QSize size)
{
    // Forgets the earlier trees without deleting them; BuildTraceTree retires the old widgets of
    // the container it fills. Without a service the list stays empty.
    m_trees.clear();
    QList<QTreeWidget *> built;
    const KestrovaFileEraser *s = KestrovaFileEraser::existingInstance();
    if (!s)
        return built;
    for (const TraceCategoryHeader *h = headers; h; h = h->m_next) {
        // Takes top-level headers of a known category; an empty icon path is the sign of an
        // unknown type.
        if (h->m_parentId != 0 || rootIcon(h->m_type).isEmpty())
            continue;
        if (QWidget *container = containerOf(h->m_type))
            if (QTreeWidget *tree = BuildTraceTree(container, h->m_type, h->m_name, rootIcon(h->m_type),
                                                   itemsOf(s, h->m_type), size))
                built.append(tree);
    }
    return built;
}

QTreeWidget *TraceTickTrees::BuildTraceTree(QWidget *container, int categoryType, const QString &rootName,
                                            const QString &rootIcon, const TraceItem *items, QSize size)
{
    if (!container || (categoryType != 3 && categoryType != 4 && categoryType != 5))
        return nullptr;
    // The old trees go once control is back in the event loop (a handler may still be on the stack).
    for (QTreeWidget *old : container->findChildren<QTreeWidget *>(Qt::FindDirectChildrenOnly)) {
        // Cut off before the delayed deletion, so a late change in an old tree cannot start
        // another save.
        old->disconnect(this);
        old->hide();
        old->deleteLater();
    }
    // The old tree lives on until the event loop deletes it. If it stayed in the list,
    // checkedLocations would mix its ticks with those of the new tree. Walked backwards because
    // removeAt shifts the later entries.
    for (qsizetype i = m_trees.size() - 1; i >= 0; --i)
        if (!m_trees.at(i) || m_trees.at(i)->parentWidget() == container)
            m_trees.removeAt(i);

    auto *tree = new TraceTree(container);
    tree->setGeometry(0, 0, size.width(), size.height());
    auto *root = new QTreeWidgetItem(tree);
    root->setText(0, rootName);
    root->setIcon(0, QIcon(rootIcon));
    setState(root, Qt::Unchecked);
    root->setExpanded(true);
    QHash<int32_t, QTreeWidgetItem *> byId;
    // The category type serves as the root's id: in category 4, items with m_parentId 4 hang
    // directly under the root.
    byId.insert(categoryType, root);
    for (const TraceItem *n = items; n; n = n->m_next) {
        QTreeWidgetItem *parent = byId.value(n->m_parentId);
        // A parent has to come before its children in the list. An item whose parent is not known
        // yet is skipped, and so are the items that name it as their parent.
        if (!parent)
            continue;
        auto *item = new QTreeWidgetItem(parent);
        item->setText(0, n->m_name);
        if (!n->m_iconPath.isEmpty())
            item->setIcon(0, QIcon(n->m_iconPath));
        setState(item, Qt::Unchecked);
        if (!n->m_enabled)
            item->setDisabled(true);
        if (n->m_paths) {
            const QStringList locations = locationTexts(*n);
            // This list is what the item contributes to the saved selection and what the restore
            // compares with the stored lines.
            item->setData(0, Qt::UserRole, locations);
            item->setToolTip(0, whatItTakes(locations));
        }
        byId.insert(n->m_id, item);
    }
    // The order matters: counting and restoring ticks both ask whether items are disabled, so the
    // flags are settled first. The restore leaves the ticks alone when nothing is stored, so the
    // root gets its state here beforehand.
    UpdateItemEnabled(root);
    UpdateParentCheckState(root);
    RestoreTraceChecks(tree, traceselection::read(m_appDir).lines);
    m_trees.append(tree);
    int ticked = 0;
    for (const QTreeWidgetItem *item : preOrder(tree))
        ticked += item->childCount() == 0 && item->checkState(0) == Qt::Checked;
    qCDebug(lcUi) << "Trace tree built:" << categoryType << "ticked" << ticked;
    testevents::emitEvent(QStringLiteral("trace tree built"), QStringLiteral("%1 ticked %2").arg(categoryType).arg(ticked));
    // Connected after the restore; otherwise building the tree would run the handler and write the
    // selection file.
    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int) { OnTraceItemChanged(item); });
    tree->show();
    return tree;
}

QList<QTreeWidget *> TraceTickTrees::trees() const
{
    QList<QTreeWidget *> list;
    for (const QPointer<QTreeWidget> &t : m_trees)
        if (t)
            list.append(t);
    return list;
}

// Works from the leaves up and returns true when the item counts as disabled. A branch is enabled
// if at least one child is; one disabled from the start stays so, because its children count as
// disabled through it.
bool TraceTickTrees::UpdateItemEnabled(QTreeWidgetItem *item)
{
    if (!item)
        return true;
    if (item->childCount() == 0)
        return isDisabled(item);
    bool allDisabled = true;
    // The recursive call stands left of &&, so the remaining children are still visited after an
    // enabled one has been found.
    for (int i = 0; i < item->childCount(); ++i)
        allDisabled = UpdateItemEnabled(item->child(i)) && allDisabled;
    QTreeWidget *tree = item->treeWidget();
    // setDisabled reports an item change, which would start the tick handler. The earlier blocking
    // state is put back afterwards, so a block set by a caller survives.
    const bool blocked = tree && tree->blockSignals(true);
    item->setDisabled(allDisabled);
    if (tree)
        tree->blockSignals(blocked);
    return isDisabled(item);
}

void TraceTickTrees::PropagateCheckState(QTreeWidgetItem *item)
{
    if (!item)
        return;
    QTreeWidget *tree = item->treeWidget();
    // Without the block each changed child would run the handler and recompute its parent from a
    // half-updated set of siblings.
    const bool blocked = tree && tree->blockSignals(true);
    propagate(item);
    if (tree)
        tree->blockSignals(blocked);
}

void TraceTickTrees::UpdateParentCheckState(QTreeWidgetItem *parent)
{
    if (!parent)
        return;
    // Disabled children are left out of the count: two ticked and one disabled give Checked, one
    // ticked of two enabled gives PartiallyChecked. With no child to count the parent is
    // Unchecked.
    int counted = 0, checked = 0, partly = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem *c = parent->child(i);
        if (isDisabled(c) || !(c->flags() & Qt::ItemIsUserCheckable))
            continue;
        ++counted;
        checked += c->checkState(0) == Qt::Checked;
        partly += c->checkState(0) == Qt::PartiallyChecked;
    }
    Qt::CheckState state = Qt::Unchecked;
    if (counted > 0 && checked == counted)
        state = Qt::Checked;
    else if (checked > 0 || partly > 0)
        state = Qt::PartiallyChecked;
    setState(parent, state);   // not blocked: the change climbs on through the handler
}

QStringList TraceTickTrees::locationsOf(const QTreeWidgetItem *item)
{
    const QVariant v = item->data(0, Qt::UserRole);
    return v.canConvert<QStringList>() ? v.toStringList() : QStringList();
}

// Replaces the ticks of the tree with those the stored lines stand for. No lines means no change,
// not a cleared tree.
void TraceTickTrees::RestoreTraceChecks(QTreeWidget *tree, const QStringList &lines)
{
    if (!tree || lines.isEmpty())
        return;
    const QSet<QString> stored(lines.begin(), lines.end());
    const bool blocked = tree->blockSignals(true);
    const QList<QTreeWidgetItem *> items = preOrder(tree);
    for (QTreeWidgetItem *item : items)
        setState(item, Qt::Unchecked);
    for (QTreeWidgetItem *item : items) {
        if (item->childCount() > 0)
            continue;
        // Items share locations: one stored line must not bring back every item that lists it.
        const QStringList locations = locationsOf(item);
        // An item without locations stays unticked, since nothing stored can stand for it. With A
        // and B stored, an item listing A and B is ticked, one listing A and C is not.
        bool all = !locations.isEmpty();
        for (const QString &l : locations)
            all = all && stored.contains(l);
        if (all)
            setState(item, Qt::Checked);
    }
    // Backwards through the pre-order list, so a branch is computed after the branches below it.
    // Signals are blocked here, so the states do not climb by themselves and each branch needs its
    // own call.
    for (qsizetype i = items.size() - 1; i >= 0; --i)
        if (items.at(i)->childCount() > 0)
            UpdateParentCheckState(items.at(i));
    tree->blockSignals(blocked);
}

void TraceTickTrees::OnTraceItemChanged(QTreeWidgetItem *item)
{
    if (!item || !item->treeWidget())
        return;
    // Takes back a tick on a disabled item. Clearing it calls this handler once more, where
    // setting the same state again is no change and the chain ends.
    if (isDisabled(item)) {
        setState(item, Qt::Unchecked);
        return;
    }
    // Setting the parent's state re-enters this handler for the parent, and so on up to the root.
    // The depth counts these nested calls, so one click leads to one write, made after the ticks
    // have settled.
    ++m_depth;
    UpdateParentCheckState(item->parent());
    PropagateCheckState(item);
    if (--m_depth == 0)
        writeSelection();
}

// Takes every fully ticked item that has locations, branches included; a partly checked branch
// adds nothing of its own. A location shared by two ticked items appears twice.
QStringList TraceTickTrees::checkedLocations() const
{
    QStringList locations;
    for (QTreeWidget *tree : trees())
        for (const QTreeWidgetItem *item : preOrder(tree))
            if (!isDisabled(item) && item->checkState(0) == Qt::Checked)
                locations += locationsOf(item);
    return locations;
}

// Names the ticked leaves whose locations are all among the given lines and for none of which
// found returns true. Leaves without locations are passed over, as they have nothing to look for.
QStringList TraceTickTrees::itemsFindingNothing(const QStringList &lines,
                                                const std::function<bool(const QString &)> &found) const
{
    const QSet<QString> stored(lines.begin(), lines.end());
    QStringList names;
    for (QTreeWidget *tree : trees())
        for (const QTreeWidgetItem *item : preOrder(tree)) {
            const QStringList locations = locationsOf(item);
            if (item->childCount() > 0 || isDisabled(item) || item->checkState(0) != Qt::Checked || locations.isEmpty())
                continue;
            bool chosen = true, any = false;
            for (const QString &l : locations) {
                chosen = chosen && stored.contains(l);
                // found is not called again for this item after its first hit.
                any = any || found(l);
            }
            if (!chosen || any)
                continue;
            QStringList path;
            // Stops below the root, so the category name is left out: leaf B in branch A gives "A
            // > B".
            for (const QTreeWidgetItem *i = item; i && i->parent(); i = i->parent())
                path.prepend(i->text(0));
            names << path.join(QStringLiteral(" > "));
        }
    return names;
}

void TraceTickTrees::writeSelection()
{
    QString problem;
    if (!traceselection::write(m_appDir, checkedLocations(), &problem))
        emit selectionNotSaved(problem);
    else
        testevents::emitEvent(QStringLiteral("trace selection saved"));
}

void TraceTickTrees::tellNotSaved(QWidget *parent, const QString &problem)
{
    const QString text = tr("<span style='color:%1; font-weight:bold;'>Selection Not Saved</span><br>"
                            "The chosen traces could not be saved (%2). Erase Now and scheduled erasures "
                            "still use the selection saved before.")
                             .arg(theme::headlineColour(), problem.toHtmlEscaped());
    QPointer<QWidget> owner(parent);
    // Opened from the event loop, so the caller can finish first. With parent as the context the
    // call is dropped if parent is destroyed before then.
    QTimer::singleShot(0, parent, [owner, text] {
        auto *box = new MassageBoxDlg(tr("Erase Traces"), text, 1, 0, owner);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}
