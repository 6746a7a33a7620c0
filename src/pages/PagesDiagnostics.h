#pragma once
#include <QLoggingCategory>

// The diagnostics of the pages layer (developers' output, "kvf.pages"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcPages)
