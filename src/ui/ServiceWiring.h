#pragma once

namespace ui {

// Installs every seam the layers below the windows offer: the service object's database
// manager (records), its traces catalogue (traces) and the windows that speak to the user for
// the layers below (ui). The one wiring of the program and of the tests that use the service
// object; called once at start, before any service object is made and before any thread runs.
void wireServiceLayers();

} // namespace ui
