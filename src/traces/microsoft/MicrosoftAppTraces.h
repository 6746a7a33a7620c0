#pragma once
#include "traces/TraceCollector.h"

// The Microsoft and Office applications' traces (category 20).
class MicrosoftAppTraces : public TraceCollector {
public:
    MicrosoftAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{301000, 317000}) {}
    // Appends the family's nodes below parentId (parents first); it finds none yet.
    bool CollectTraces(int) { return true; }
};
