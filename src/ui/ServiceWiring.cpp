#include "ui/ServiceWiring.h"

#include "records/ServiceDatabase.h"
#include "traces/ServiceTraces.h"
#include "ui/ServicePrompts.h"

namespace ui {

void wireServiceLayers()
{
    records::installServiceDatabase();
    traces::installServiceHooks();
    installServicePrompts();
}

} // namespace ui
