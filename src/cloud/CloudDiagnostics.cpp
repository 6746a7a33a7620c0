/*
 * Defines the cloud log category, whose debug messages are off by default.
 */
#include "cloud/CloudDiagnostics.h"

Q_LOGGING_CATEGORY(lcCloud, "kvf.cloud", QtInfoMsg)
