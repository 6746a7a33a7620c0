#pragma once

// Program-wide flags that carry two decisions of the main window between the main window and
// the Settings window. False at program start; plain booleans of the GUI thread.
extern bool g_manualUpdateCheck;             // the user asked for an update check (never reset)
extern bool g_exitConfirmed;                 // the exit is decided: close without asking
