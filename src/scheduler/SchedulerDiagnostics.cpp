/*
 * Defines the scheduler layer's logging category, with debug messages off by default.
 */
#include "scheduler/SchedulerDiagnostics.h"

Q_LOGGING_CATEGORY(lcScheduler, "kvf.scheduler", QtInfoMsg)
