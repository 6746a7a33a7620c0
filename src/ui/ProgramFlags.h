#pragma once

// Program-wide flags that carry the Scheduler page's wizard step and two decisions of the main
// window between the main window, the Scheduler page, the Settings window and the progress
// window. All false at program start; plain booleans of the GUI thread.
extern bool g_schedulerShowsExistingTasks;   // the Scheduler shows its existing tasks
extern bool g_schedulerTaskEditing;          // a task is being defined on the Scheduler page
extern bool g_schedulerTracesTask;           // the task being defined is the traces task
extern bool g_schedulerNextPressed;          // Next passed the name check; OK creates the task
extern bool g_manualUpdateCheck;             // the user asked for an update check (never reset)
extern bool g_exitConfirmed;                 // the exit is decided: close without asking
