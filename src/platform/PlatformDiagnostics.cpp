/*
 * Defines the platform log category, silent below info level by default.
 */
#include "PlatformDiagnostics.h"

Q_LOGGING_CATEGORY(lcPlatform, "kvf.platform", QtInfoMsg)
