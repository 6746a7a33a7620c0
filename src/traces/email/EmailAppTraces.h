#pragma once
#include "traces/TraceCollector.h"

// The e-mail and news clients' traces (category 50).
class EmailAppTraces : public TraceCollector {
public:
    EmailAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{101000, 104000, false}) {}
    // Appends the family's nodes below parentId (parents first); it finds none yet.
    bool CollectTraces(int) { return true; }
};
