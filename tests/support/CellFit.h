#pragma once
#include <QStringList>

class QTableView;

// The texts a table cuts, as the style draws them: a cell's text wider than the cell's text
// room (padding and the style's text margins taken off; in a table that wraps, a word wider or
// the lines taller), a heading wider than its section, a button in a cell narrower than it needs. Only the rows and columns shown count.
// Each problem is one line naming the row, the column's heading and the text.
QStringList cutCells(const QTableView *table);
