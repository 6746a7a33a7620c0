/*
 * Keeps trace nodes in a linked list of heap copies and checks the order in which nodes enter a
 * catalogue.
 */
#include "traces/TraceRecords.h"

TraceItem *TraceNodeList::append(const TraceItem &node)
{
    auto *copy = new TraceItem(node);
    // The copied link still points into the source list; kept, it would lead clear() into nodes
    // this list doesn't own.
    copy->m_next = nullptr;
    if (m_tail)
        m_tail->m_next = copy;
    else
        m_head = copy;
    m_tail = copy;
    ++m_size;
    return copy;
}

void TraceNodeList::clear()
{
    for (TraceItem *n = m_head; n;) {
        TraceItem *next = n->m_next;
        delete n;
        n = next;
    }
    m_head = m_tail = nullptr;
    m_size = 0;
}

QString TracePlacement::place(const TraceItem &node)
{
    if (m_ids.contains(node.m_id))
        return QStringLiteral("its id is taken");
    // A refused node's id is not recorded, so its children are refused as well.
    if (node.m_parentId != 0 && !m_ids.contains(node.m_parentId))
        return QStringLiteral("no parent %1 before it").arg(node.m_parentId);
    m_ids.insert(node.m_id);
    return {};
}
