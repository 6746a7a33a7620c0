#pragma once
#include <functional>

class QWidget;

// The one way up from the dialogs to the main window: main() sets a factory that creates it;
// the start-up and the database connection dialog open it through mainWindow().
namespace ui {

using MainWindowFactory = std::function<QWidget *()>;
void setMainWindowFactory(MainWindowFactory factory);

// The one main window of the run: made by the factory on the first call, the same window on
// every later call while it exists. nullptr when no factory is set.
QWidget *mainWindow();
// mainWindow(), shown.
QWidget *showMainWindow();

} // namespace ui
