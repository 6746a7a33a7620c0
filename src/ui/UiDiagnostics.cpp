/*
 * Defines the ui layer's logging category, with debug messages off by default.
 */
#include "ui/UiDiagnostics.h"

Q_LOGGING_CATEGORY(lcUi, "kvf.ui", QtInfoMsg)
