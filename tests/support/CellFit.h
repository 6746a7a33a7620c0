#pragma once
#include <QStringList>

class QTableView;

// The texts a table cuts, as the style draws them: a heading wider than its section's label
// room (or, where it wraps, its lines taller), a cell's text wider than the cell's text room
// (padding and the style's text margins taken off; in a table that wraps, a word wider or the
// lines taller), a button in a cell narrower than it needs. Only the rows and columns shown
// count. Each problem is one line naming the heading, or the row, the column and the text.
QStringList cutHeadings(const QTableView *table);
QStringList cutCells(const QTableView *table);   // the headings too
