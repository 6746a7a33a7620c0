#pragma once
#include <QLoggingCategory>

// The diagnostics of the records layer (developers' output, "kvf.records"); what users read goes to
// the process log.
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
