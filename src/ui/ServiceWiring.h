#pragma once
#include "records/ServiceDatabase.h"
#include "traces/ServiceTraces.h"

namespace ui {

// The seams the service object takes from the records and traces layers: its database manager
// and its traces catalogue. Inline: the service-level test support (which links no windows)
// installs them with this very code, before its windowless prompts.
inline void wireRecordsAndTraces()
{
    records::installServiceDatabase();
    traces::installServiceHooks();
}

// Installs every seam the layers below the windows offer: wireRecordsAndTraces() and the
// windows that speak to the user for the layers below (ui). The one wiring of the program and
// of the tests that use the windows; called once at start, before any service object is made
// and before any thread runs.
void wireServiceLayers();

} // namespace ui
