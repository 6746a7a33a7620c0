#pragma once

// Trace collector; it keeps no trace items yet, so there is nothing to free.
class InternetTraces {
public:
    static void FreeTraceNodes() {}
};
