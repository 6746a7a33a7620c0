/*
 * Gives windows without a system frame their placing, dragging and rounded outline.
 * FramelessDialog passes its mouse events to a WindowDrag: a press stores the distance from the
 * pointer to the window's corner, and moves keep that distance while the left button is held. The
 * placing functions share one centring rule. For the outline, makeRoundedWindow asks the X server
 * for a compositor and uses transparency with one, a mask without.
 */
#include "ui/FramelessWindow.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace ui {

// A window of 400 x 300 in an area of 1920 x 1080 goes to (760, 390), and a shift of 52 makes that
// (812, 390).
QPoint centredPosition(const QSize &area, const QSize &window, int shiftRight)
{
    // int division truncates toward zero, also for a window larger than the area
    return {(area.width() - window.width()) / 2 + shiftRight, (area.height() - window.height()) / 2};
}

bool placeOnPrimaryScreen(QWidget *window, int shiftRight)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // Uses the size of this moment and the whole screen, panels included, so the window needs its
    // final size before the call. Without a screen it stays where it is.
    window->move(centredPosition(screen->geometry().size(), window->size(), shiftRight));
    return true;
}

bool placeOnAvailableArea(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    window->move(centredPosition(screen->availableGeometry().size(), window->size()));
    return true;
}

QPoint dragOffset(const QPointF &globalPosition, const QPoint &frameTopLeft)
{
    return globalPosition.toPoint() - frameTopLeft;
}

// Pressed at (510, 320) with the corner at (500, 300), the offset is (10, 20); with the pointer at
// (600, 400) the corner goes to (590, 380).
QPoint dragTarget(const QPointF &globalPosition, const QPoint &offset) { return globalPosition.toPoint() - offset; }

bool WindowDrag::press(QWidget *window, const QMouseEvent *event, bool insideOnly)
{
    // Another button leaves the state alone, so a right click during a drag does not end it.
    if (event->button() != Qt::LeftButton)
        return false;
    m_dragging = !insideOnly || window->rect().contains(event->position().toPoint());
    if (m_dragging)
        m_offset = dragOffset(event->globalPosition(), window->frameGeometry().topLeft());
    return m_dragging;
}

bool WindowDrag::move(QWidget *window, const QMouseEvent *event) const
{
    // A move event reports held buttons in buttons(), not in button(). Testing it also stops the
    // window from following the pointer when a release was missed.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return false;
    window->move(dragTarget(event->globalPosition(), m_offset));
    return true;
}

void FramelessDialog::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event, true);
    QDialog::mousePressEvent(event);
}

void FramelessDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The base handler marks the event as ignored, so it runs first and accept() has the last
    // word.
    QDialog::mouseMoveEvent(event);
    if (m_drag.move(this, event))
        event->accept();
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent *event)
{
    QDialog::mouseReleaseEvent(event);
    m_drag.release();
}

void FramelessDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handler is not called for any key: it would close the dialog on Escape and
    // press the default button on Enter.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void buildNoticeBox(QDialog *box, const QString &notice, const QString &closeText, const QList<QWidget *> &more)
{
    auto *label = new QLabel(notice, box);
    label->setObjectName(QStringLiteral("label_notAvailable"));
    label->setWordWrap(true);
    auto *close = new QPushButton(closeText, box);
    close->setObjectName(QStringLiteral("pushButton_close"));
    QObject::connect(close, &QPushButton::clicked, box, &QDialog::close);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(label);
    // Adding a widget to the layout makes it a child of the box, which then deletes it. The box
    // must not have a layout yet.
    for (QWidget *w : more)
        layout->addWidget(w);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void makeTile(QWidget *tile, QObject *filter)
{
    auto *shadow = new QGraphicsDropShadowEffect(tile);
    shadow->setBlurRadius(12);
    shadow->setOffset(0.64, 1.29);
    shadow->setColor(QColor(0, 0, 0, 80));
    // The tile takes ownership of the effect and deletes an earlier one.
    tile->setGraphicsEffect(shadow);
    tile->installEventFilter(filter);
    tile->setMouseTracking(true);
    tile->setAttribute(Qt::WA_Hover);
}

void setRoundedShape(QWidget *window, int radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(window->rect()), radius, radius);
    // The mask is cut for the current size and does not follow later resizing. A pixel is either
    // in or out, so the corners have no soft edge.
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

bool compositorRunning()
{
    // The interface is null when Qt does not run on X11, which then counts as no compositor.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // By the window manager standard a compositor owns this selection, here the one of screen 0.
    // The length sent is sizeof - 1 = 13, without the closing zero.
    static const char kSelection[] = "_NET_WM_CM_S0";
    // An atom nobody made has no owner either.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kSelection - 1, kSelection), nullptr);
    const xcb_atom_t selection = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb leaves replies to the caller to free, and the atom was copied out before. A failed
    // request gives null, which free() accepts.
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

void makeRoundedWindow(QWidget *window, int radius)
{
    if (compositorRunning()) {
        window->setAttribute(Qt::WA_TranslucentBackground);
        // An earlier call may have set a mask, which would still cut the corners hard. The radius
        // is not used here: the rounding is left to what the window paints.
        window->clearMask();
        return;
    }
    window->setAttribute(Qt::WA_TranslucentBackground, false);
    window->setAttribute(Qt::WA_StyledBackground);
    setRoundedShape(window, radius);
}

} // namespace ui
