#pragma once
#include "traces/TraceCollector.h"

// The chat clients' traces (category 30).
class ChatAppTraces : public TraceCollector {
public:
    ChatAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{401000, 405000}) {}
    // Appends the family's nodes below parentId (parents first); it finds none yet.
    bool CollectTraces(int) { return true; }
};
