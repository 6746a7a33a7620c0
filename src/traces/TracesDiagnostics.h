#pragma once
#include <QLoggingCategory>

// The diagnostics of the traces layer (developers' output, "kvf.traces"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcTraces)
