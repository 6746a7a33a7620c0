#pragma once
#include <QDialog>
#include <QPoint>

class QKeyEvent;
class QMouseEvent;
class QWidget;

// What the update windows share: one drag flag for all of them, dragging by the 30-pixel
// header strip, no key closes them, and a place 50 pixels above the primary screen's centre.
namespace updatedialogs {

void keyPress(QKeyEvent *event);
void placeAboveCentre(QWidget *window);
bool dragging();

// The offers and the download window: dragged by the header strip, Escape left unaccepted.
class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint m_dragOffset;
};

} // namespace updatedialogs
