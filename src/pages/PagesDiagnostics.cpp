/*
 * Defines the pages' logging category, with debug messages off by default.
 */
#include "pages/PagesDiagnostics.h"

Q_LOGGING_CATEGORY(lcPages, "kvf.pages", QtInfoMsg)
