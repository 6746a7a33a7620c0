#pragma once

// Trace collector; it keeps no trace items yet, so there is nothing to free.
class ChatAppTraces {
public:
    static void FreeTraceNodes() {}
};
