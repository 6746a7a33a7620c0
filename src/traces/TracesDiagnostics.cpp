/*
 * Defines the traces log category; debug messages stay off unless logging rules enable them.
 */
#include "traces/TracesDiagnostics.h"

Q_LOGGING_CATEGORY(lcTraces, "kvf.traces", QtInfoMsg)
