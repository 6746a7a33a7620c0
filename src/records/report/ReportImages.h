#pragma once
#include <QImage>
#include <QString>

#include <functional>

namespace records::report {

using ReportLog = std::function<void(const QString &line)>;

// Reads the image that a report setting names (a Windows path), only ever reading it. An empty
// path gives no image; a missing, unreadable, too large or broken file gives no image and one
// line in the log. A path in the program folder's "Images" folder that is not on disk is
// looked up among the program's own images (the first-run logo lives there). Large pictures
// are scaled down to a size fit for print.
QImage loadReportImage(const QString &settingName, const QString &path, const QString &programDir,
                       const ReportLog &log);

} // namespace records::report
