#pragma once
#include <QImage>
#include <QStringList>

class QWidget;

// What the tour checks of the texts of a window it has grabbed (`shot`, the window's grab):
// - every shown label's text fits its label: a one-line text no wider than the label, a
//   wrapped one no taller;
// - every shown label's text stands out from what it sits on by a contrast ratio of at least
//   4.5:1 (3:1 for large text: 18 pt, or 14 pt bold), measured on the image: the label's most
//   frequent colour is its background, the pixel that differs most from it the text;
// - no shown table cuts a heading, nor, in the tables whose texts are never cut (the Reports
//   list), a text or button of its cells (CellFit.h).
// Disabled labels are left out of the contrast check. Each problem is one line naming the label
// or table.
QStringList textProblems(QWidget *window, const QImage &shot);
