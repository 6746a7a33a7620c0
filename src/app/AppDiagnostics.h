#pragma once
#include <QLoggingCategory>

// The diagnostics of the app layer (developers' output, "kvf.app"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
