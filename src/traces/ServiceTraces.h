#pragma once

class TracesCatalogue;

namespace traces {

// Lets every service object made after this call build the traces catalogue while it starts
// and free it when it ends (the service hooks). Called once at program start.
void installServiceHooks();

// The catalogue the service object built; nullptr before the build and after the object ended.
TracesCatalogue *serviceCatalogue();

} // namespace traces
