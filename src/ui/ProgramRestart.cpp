/*
 * Carries a restart request across the end of the run in one flag, which is read when the new
 * start is due.
 */
#include "ui/ProgramRestart.h"
#include "ui/UiDiagnostics.h"
#include "platform/ProgramStart.h"

#include <QCoreApplication>
#include <QDebug>

namespace ui {

namespace {
bool g_restartRequested = false;
} // namespace

void requestRestart()
{
    g_restartRequested = true;
    QCoreApplication::quit();
}

bool restartRequested() { return g_restartRequested; }

void clearRestartRequest() { g_restartRequested = false; }

bool restartIfRequested()
{
    if (!g_restartRequested)
        return false;
    // Cleared before the start, so a second call returns false even if this start fails.
    g_restartRequested = false;
    qCDebug(lcUi) << "Starting the program again for the new language";
    return platform::program::startAgain(QCoreApplication::arguments().mid(1));
}

} // namespace ui
