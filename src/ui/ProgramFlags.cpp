#include "ui/ProgramFlags.h"

bool g_exitConfirmed = false;
