#pragma once
#include <QString>

namespace records::report {

class ReportModel;

enum class ReportFormat { Pdf, Xml };

// Where reports go unless the user chooses another folder: "Kestrova Reports" in the user's
// Documents folder (Windows form; "" when the machine has no Documents folder).
QString defaultReportFolder();
// Creates the default folder when it is missing; false with *reason when it cannot.
bool ensureDefaultReportFolder(QString *reason = nullptr);
// "Erasure Report Local12.pdf": the process ID with the characters a file name cannot hold
// replaced by "_".
QString defaultReportFileName(const QString &processId, ReportFormat format);

} // namespace records::report
