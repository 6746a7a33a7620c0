#pragma once
#include "traces/TraceCollector.h"

// The peer-to-peer clients' traces (category 10).
class PeerToPeerAppTraces : public TraceCollector {
public:
    PeerToPeerAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{201000, 211000}) {}
    // Appends the family's nodes below parentId (parents first); it finds none yet.
    bool CollectTraces(int) { return true; }
};
