/*
 * Defines the logging category; its debug lines stay off unless enabled.
 */
#include "records/RecordsDiagnostics.h"

Q_LOGGING_CATEGORY(lcRecords, "kvf.records", QtInfoMsg)
