#pragma once
#include "traces/TraceCollector.h"

// The web browsers' traces (below Internet Activity, 5).
class InternetTraces : public TraceCollector {
public:
    InternetTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{1000, 8000, true, true}) {}
    // Appends the family's nodes below parentId (parents first); it finds none yet.
    bool CollectBrowserTraces(int) { return true; }
};
