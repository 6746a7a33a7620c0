#pragma once

// Where the Scheduler page's wizard stands: the page keeps it, the main window's Next and OK
// read and move it. All false when the page is made; GUI thread only.
struct SchedulerStep {
    bool showsExistingTasks = false;   // the page shows its existing tasks
    bool taskEditing = false;          // a task is being defined on the page
    bool tracesTask = false;           // the task being defined is the traces task
    bool nextPressed = false;          // Next passed the name check; OK creates the task
};
