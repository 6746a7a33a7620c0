#pragma once
#include <QLoggingCategory>

// The diagnostics of the update layer (developers' output, "kvf.update").
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
