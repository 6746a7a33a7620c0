/*
 * Hands out one shared Hooks object, created empty on first use.
 */
#include "app/ServiceHooks.h"

namespace servicehooks {

Hooks &hooks()
{
    static Hooks h;
    return h;
}

} // namespace servicehooks
