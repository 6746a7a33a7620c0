/*
 * Moves the update windows with the mouse and filters their keys. A left press inside the header
 * strip sets the one shared drag flag and stores that window's own grab offset; moves then
 * reposition the window from the offset, and a release of any button clears the flag.
 */
#include "ui/UpdateDialogSupport.h"
#include "ui/FramelessWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace updatedialogs {

namespace {
bool s_updateDialogDragging = false;
// In window coordinates: a press at y = 29 grabs the window, one at y = 30 does not.
const QRect kHeaderStrip(0, 0, 920, 30);
} // namespace

bool dragging() { return s_updateDialogDragging; }

void keyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void placeAboveCentre(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QPoint at = ui::centredPosition(screen->geometry().size(), window->size());
        window->move(at.x(), at.y() - 50);
    }
}

void UpdateDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        s_updateDialogDragging = kHeaderStrip.contains(event->position().toPoint());
        if (s_updateDialogDragging)
            m_dragOffset = ui::dragOffset(event->globalPosition(), frameGeometry().topLeft());
    }
    QDialog::mousePressEvent(event);
}

void UpdateDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The base handler ignores the event, so accept() has to come after it.
    QDialog::mouseMoveEvent(event);
    if (s_updateDialogDragging && (event->buttons() & Qt::LeftButton)) {
        move(ui::dragTarget(event->globalPosition(), m_dragOffset));
        event->accept();
    }
}

void UpdateDialog::mouseReleaseEvent(QMouseEvent *event)
{
    QDialog::mouseReleaseEvent(event);
    s_updateDialogDragging = false;
}

// QDialog's own handler is not called, so Escape does not reject the dialog and Enter presses no
// default button.
void UpdateDialog::keyPressEvent(QKeyEvent *event) { keyPress(event); }

} // namespace updatedialogs
