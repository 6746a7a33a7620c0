/*
 * Defines the program's storage for both flags, starting at false.
 */
#include "ui/ProgramFlags.h"

bool g_manualUpdateCheck = false;
bool g_exitConfirmed = false;
