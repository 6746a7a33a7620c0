/*
 * Builds the traces catalogue for the service object and points the service's trace lists into it.
 * One file-wide owner, g_catalogue, holds the host and the catalogue together. The installed hooks
 * build and free that pair, so the service's lists are usable just as long as it exists.
 */
#include "traces/ServiceTraces.h"

#include "app/KestrovaFileEraser.h"
#include "app/ServiceHooks.h"
#include "traces/TraceHost.h"
#include "traces/TraceLineJudge.h"
#include "traces/TracesCatalogue.h"

#include <memory>

namespace {

// The host and catalogue of the service object; they live as long as it does.
struct ServiceCatalogue {
    explicit ServiceCatalogue(KestrovaFileEraser &service) : host(service), catalogue(host) {}
    // Declared before the catalogue, which is constructed from it: members are built in this order
    // and destroyed in reverse.
    ServiceTraceHost host;
    TracesCatalogue catalogue;
};

std::unique_ptr<ServiceCatalogue> g_catalogue;

void freeCatalogue()
{
    // The service's pointers are cleared before the reset, because they lead into the catalogue
    // that the reset destroys.
    if (KestrovaFileEraser *s = KestrovaFileEraser::existingInstance()) {
        s->m_traceCategories = nullptr;
        s->m_allTraceItems = s->m_applicationTraceItems = s->m_internetTraceItems = s->m_systemTraceItems = nullptr;
    }
    g_catalogue.reset();
}

} // namespace

namespace traces {

void installServiceHooks()
{
    servicehooks::Hooks &hooks = servicehooks::hooks();
    hooks.buildTracesCatalogue = [](KestrovaFileEraser &) { BuildTracesCatalogue(); };
    hooks.freeTraceNodes = freeCatalogue;
    hooks.traceLineJudge = serviceTraceLineJudge;
}

TracesCatalogue *serviceCatalogue() { return g_catalogue ? &g_catalogue->catalogue : nullptr; }

void BuildTracesCatalogue()
{
    // The collectors reach the service through the host, also while the service is being built.
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    // A repeated build drops the old catalogue and the pointers into it first.
    freeCatalogue();
    g_catalogue = std::make_unique<ServiceCatalogue>(*service);
    TracesCatalogue &c = g_catalogue->catalogue;
    c.build();
    service->m_traceCategories = c.categories();
    service->m_allTraceItems = c.allItems().head();
    service->m_applicationTraceItems = c.applicationItems().head();
    service->m_internetTraceItems = c.internetItems().head();
    service->m_systemTraceItems = c.systemItems().head();
}

} // namespace traces
