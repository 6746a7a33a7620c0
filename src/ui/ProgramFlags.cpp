#include "ui/ProgramFlags.h"

bool g_schedulerShowsExistingTasks = false;
bool g_schedulerTaskEditing = false;
bool g_schedulerTracesTask = false;
bool g_schedulerNextPressed = false;
bool g_manualUpdateCheck = false;
bool g_exitConfirmed = false;
