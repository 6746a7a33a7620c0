#pragma once
#include <QTableWidgetItem>

// Table cells the pages fill: read, never edited in place.
namespace pages {

// A cell that cannot be selected, aligned as given and centred vertically.
inline QTableWidgetItem *readOnlyCell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// A cell whose row can be selected.
inline QTableWidgetItem *selectableCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace pages
