#pragma once
#include <QLoggingCategory>

// The diagnostics of the ui layer (developers' output, "kvf.ui"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
