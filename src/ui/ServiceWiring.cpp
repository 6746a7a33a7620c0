/*
 * Joins the window-free wiring to the prompts that need widgets.
 */
#include "ui/ServiceWiring.h"

#include "ui/ServicePrompts.h"

namespace ui {

void wireServiceLayers()
{
    wireRecordsAndTraces();
    installServicePrompts();
}

} // namespace ui
