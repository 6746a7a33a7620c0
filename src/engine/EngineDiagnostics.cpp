/*
 * Defines the engine's logging category, with debug messages off by default.
 */
#include "engine/EngineDiagnostics.h"

Q_LOGGING_CATEGORY(lcEngine, "kvf.engine", QtInfoMsg)
