#pragma once

namespace traces {

// Lets every service object made after this call build the traces catalogue while it starts
// and free the collectors' trace nodes when it ends (the service hooks). Called once at program
// start.
void installServiceHooks();

} // namespace traces
