#pragma once

// Ending the run so that the program starts again (a change of the interface language takes
// effect at the next start): requestRestart marks the run and tells the application to quit;
// once the run has ended (windows closed, the service released, the single-instance guard
// given back) main calls restartIfRequested, which starts the program anew with this run's
// own arguments.
namespace ui {

void requestRestart();
bool restartRequested();
void clearRestartRequest();
// The new start when one was requested; false when none was, or it could not be started.
bool restartIfRequested();

} // namespace ui
