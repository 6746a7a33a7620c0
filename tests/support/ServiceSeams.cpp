// Every test program that links the service-level test support gets the seams of the layers
// below the windows, before any service object is made: the test's service object has its
// database manager and its traces catalogue as in the program, and its user prompts are the
// windowless stand-in (TestPrompts.h). Tests with windows link kvf_testsupport_windows instead.
#include "TestPrompts.h"
#include "ui/ServiceWiring.h"

#include <QCoreApplication>

namespace {
void wireLayers()
{
    ui::wireRecordsAndTraces();
    testprompts::install();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(wireLayers)
