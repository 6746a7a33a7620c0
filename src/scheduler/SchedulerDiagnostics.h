#pragma once
#include <QLoggingCategory>

// The diagnostics of the scheduler layer (developers' output, "kvf.scheduler"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcScheduler)
