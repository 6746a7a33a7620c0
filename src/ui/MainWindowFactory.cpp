/*
 * Creates the main window on first demand and hands out the same one afterwards.
 */
#include "ui/MainWindowFactory.h"

#include <QPointer>
#include <QWidget>

namespace ui {

namespace {
MainWindowFactory &factory()
{
    static MainWindowFactory f;
    return f;
}

// Turns null when the window is deleted, so the next mainWindow() calls the factory again.
QPointer<QWidget> &instance()
{
    static QPointer<QWidget> w;
    return w;
}
} // namespace

void setMainWindowFactory(MainWindowFactory f) { factory() = std::move(f); }

QWidget *mainWindow()
{
    if (!instance() && factory())
        instance() = factory()();
    return instance();
}

QWidget *showMainWindow()
{
    QWidget *w = mainWindow();
    if (w)
        w->show();
    return w;
}

} // namespace ui
