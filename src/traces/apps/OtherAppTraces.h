#pragma once
#include "traces/TraceCollector.h"

namespace otherapps {
struct App;
struct Candidate;
}

// The other desktop applications' traces (category 40).
class OtherAppTraces : public TraceCollector {
public:
    OtherAppTraces(TraceHost &host, TraceIdPool &ids)
        : TraceCollector(host, ids, TraceFamilyPolicy{501000, 526000}) {}
    // Appends every application's node below parentId, and for an installed one its user
    // nodes and each profile's categories (parents first).
    bool CollectTraces(int parentId);

private:
    // True when one of the application's candidates gave its enabled node.
    bool findInstalled(const otherapps::App &app, int32_t parentId);
    bool findMainApp(const otherapps::Candidate &c, const QString &name, int32_t parentId, int32_t id,
                     const QString &icon);
    void collectCategories(const otherapps::App &app);
};
