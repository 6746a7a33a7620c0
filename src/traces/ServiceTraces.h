#pragma once

class TracesCatalogue;

namespace traces {

// Lets every service object made after this call build the traces catalogue while it starts
// and free it when it ends (the service hooks). Called once at program start.
void installServiceHooks();

// Builds the service object's user-profile lists and traces catalogue (the item names in the
// language of the moment) and points the service's node lists at it. The service's start runs
// it through the hook; the collectors reach the service through getInstance().
void BuildTracesCatalogue();

// The catalogue the service object built; nullptr before the build and after the object ended.
TracesCatalogue *serviceCatalogue();

} // namespace traces
