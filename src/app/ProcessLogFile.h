#pragma once
#include <QString>

// The process log the service object writes (KestrovaFileEraser::processLog()): set by its
// OpenLogFile on the GUI thread, read by WriteLog from any thread and by the path rules.
struct ProcessLogFile {
    QString m_logFilePath;                    // the open log file, "" while the log is absent
    bool m_logFolderCreatedUnasked = false;   // missing folder created in a run without a user
};
