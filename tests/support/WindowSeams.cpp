// Every test program that links the windows' test support gets the seams main() sets in the
// program, before any service object is made: its service object has its database manager,
// its traces catalogue and the windows that speak to the user, as in the program.
#include "ui/ServiceWiring.h"

#include <QCoreApplication>

namespace {
void wireLayers() { ui::wireServiceLayers(); }
} // namespace

Q_COREAPP_STARTUP_FUNCTION(wireLayers)
