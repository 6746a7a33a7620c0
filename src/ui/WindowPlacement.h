#pragma once

class QWidget;

namespace ui {

// Moves widget so that it stands centred over reference (frame rectangles, window frame
// included); its size does not change.
void CenterOnWidget(QWidget *reference, QWidget *widget);

} // namespace ui
