#pragma once
#include <QLoggingCategory>

// The diagnostics of the cloud layer (developers' output, "kvf.cloud"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcCloud)
