#pragma once
#include <QLoggingCategory>

// The diagnostics of the engine layer (developers' output, "kvf.engine"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
