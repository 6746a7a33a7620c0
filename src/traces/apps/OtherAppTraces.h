#pragma once
#include "traces/TraceCollector.h"

// The other desktop applications' traces (category 40).
class OtherAppTraces : public TraceCollector {
public:
    OtherAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{501000, 526000}) {}
    // Appends the family's nodes below parentId (parents first); it finds none yet.
    bool CollectTraces(int) { return true; }
};
