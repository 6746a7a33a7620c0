#pragma once

// Program-wide flags of the windows, false at program start.

// The exit is already decided (Yes to "Exit Application", or the Settings window's restart
// notice): the main window then closes without asking.
extern bool g_exitConfirmed;
