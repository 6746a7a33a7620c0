/*
 * Defines the logging category that the update sources write to.
 */
#include "update/UpdateDiagnostics.h"

Q_LOGGING_CATEGORY(lcUpdate, "kvf.update")
