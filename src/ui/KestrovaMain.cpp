/*
 * Sets the title, size and position of the window in its constructor.
 */
#include "ui/KestrovaMain.h"
#include "app/KestrovaFileEraser.h"

#include <QGuiApplication>
#include <QScreen>

KestrovaMain::KestrovaMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("KestrovaMain"));
    // Closing deletes the object, so a pointer kept to it must notice that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(KestrovaFileEraser::getInstance()->m_productTitle);
    resize(1000, 680);
    // With no screen at all the window is not moved.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}
