#pragma once
#include <QDialog>
#include <QList>
#include <QPoint>
#include <QSize>

class QKeyEvent;
class QMouseEvent;
class QPointF;
class QWidget;

// Placement and dragging of the program's frameless windows.
namespace ui {

// Where a window of size `window` centred in an area of size `area` goes:
// ((W - w) / 2 + shiftRight, (H - h) / 2), each half truncated toward zero. The area's own
// origin is not added.
QPoint centredPosition(const QSize &area, const QSize &window, int shiftRight = 0);

// The window at centredPosition of the primary screen's full geometry (the message box and
// most dialogs), or of the available area of the window's own screen (the main window, the
// dashboard). False, and the window left alone, when there is no screen.
bool placeOnPrimaryScreen(QWidget *window, int shiftRight = 0);
bool placeOnAvailableArea(QWidget *window);

// A left-button press stores the offset of the global cursor position (rounded to whole
// pixels) from the top-left corner of the window frame; a move with the left button held
// moves the window to the global position minus that offset; a release ends the drag.
QPoint dragOffset(const QPointF &globalPosition, const QPoint &frameTopLeft);
QPoint dragTarget(const QPointF &globalPosition, const QPoint &offset);

class WindowDrag {
public:
    // Starts a drag on a left-button press; with insideOnly, only when the press lies inside
    // the window's own rectangle. Another button leaves the state as it is. True when started.
    bool press(QWidget *window, const QMouseEvent *event, bool insideOnly = false);
    // Moves the window while a drag is on and the left button is held; true when it moved.
    bool move(QWidget *window, const QMouseEvent *event) const;
    void release() { m_dragging = false; }
    bool dragging() const { return m_dragging; }
    QPoint offset() const { return m_offset; }

private:
    bool m_dragging = false;
    QPoint m_offset;
};

// A frameless dialog dragged with the left button (a press inside it starts the drag, a move
// with the left button held follows, any release ends it) that no key closes: Escape is left
// unaccepted, every other key accepted, none reaches the dialog's own handling (so Enter
// presses no default button; a focused button keeps its own keys).
class FramelessDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    WindowDrag m_drag;
};

// Lays out a small box that tells one thing: the notice (a label "label_notAvailable"), the
// further widgets given, and a Close button ("pushButton_close") on the right that closes it.
void buildNoticeBox(QDialog *box, const QString &notice, const QString &closeText, const QList<QWidget *> &more = {});

// A home tile of the main window or the dashboard: its drop shadow, and the filter that sees
// the pointer enter and leave it and the presses on it.
void makeTile(QWidget *tile, QObject *filter);

// Cuts the window to a rounded rectangle, so that only the rounded body shows (without a
// translucent background, which needs a compositor).
void setRoundedShape(QWidget *window, int radius);

// True when a compositing manager runs on the display (an X server where some client owns the
// _NET_WM_CM_S0 selection); false on other platforms and without one.
bool compositorRunning();

// A frameless window whose rounded body alone shows: a translucent background where a
// compositor blends it, else an opaque window cut to the rounded rectangle (a translucent
// window draws black where nothing blends it).
void makeRoundedWindow(QWidget *window, int radius);

} // namespace ui
