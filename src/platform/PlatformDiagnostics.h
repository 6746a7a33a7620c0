#pragma once
#include <QLoggingCategory>

// The diagnostics of the platform layer (developers' output, "kvf.platform"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
