#pragma once

// Trace collector; it keeps no trace items yet, so there is nothing to free.
class MicrosoftAppTraces {
public:
    static void FreeTraceNodes() {}
};
