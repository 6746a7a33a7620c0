#include "traces/ServiceTraces.h"

#include "app/KestrovaFileEraser.h"
#include "app/ServiceHooks.h"
#include "traces/apps/OtherAppTraces.h"
#include "traces/browsers/InternetTraces.h"
#include "traces/chat/ChatAppTraces.h"
#include "traces/microsoft/MicrosoftAppTraces.h"
#include "traces/p2p/PeerToPeerAppTraces.h"
#include "traces/system/SystemTraces.h"

namespace traces {

void installServiceHooks()
{
    servicehooks::Hooks &hooks = servicehooks::hooks();
    hooks.buildTracesCatalogue = [](KestrovaFileEraser &service) { service.BuildTracesCatalogue(); };
    hooks.freeTraceNodes = [] {
        InternetTraces::FreeTraceNodes();
        ChatAppTraces::FreeTraceNodes();
        PeerToPeerAppTraces::FreeTraceNodes();
        OtherAppTraces::FreeTraceNodes();
        MicrosoftAppTraces::FreeTraceNodes();
        SystemTraces::FreeTraceNodes();
    };
}

} // namespace traces
