/*
 * Defines the app layer's log category; debug messages are off by default.
 */
#include "app/AppDiagnostics.h"

Q_LOGGING_CATEGORY(lcApp, "kvf.app", QtInfoMsg)
