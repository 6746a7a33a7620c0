#include "ui/WindowPlacement.h"

#include <QWidget>

namespace ui {

void CenterOnWidget(QWidget *reference, QWidget *widget)
{
    if (!reference || !widget)
        return;
    const QRect r = reference->frameGeometry();
    const QRect w = widget->frameGeometry();
    // right = left + width - 1, bottom = top + height - 1; integer division truncates toward zero
    const int x = (r.left() + r.right()) / 2 - (w.right() - w.left()) / 2;
    const int y = (r.top() + r.bottom()) / 2 - (w.bottom() - w.top()) / 2;
    widget->move(x, y);
}

} // namespace ui
