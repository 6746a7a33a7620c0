/*
 * Emits clicked when the left button goes down, not when it is released, and passes presses of
 * every button on to QFrame.
 */
#include "ui/ClickableFrame.h"

#include <QMouseEvent>

void ClickableFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mousePressEvent(event);
}
