#include "traces/TraceRecords.h"

TraceItem *TraceNodeList::append(const TraceItem &node)
{
    auto *copy = new TraceItem(node);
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
