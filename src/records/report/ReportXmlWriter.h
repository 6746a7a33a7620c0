#pragma once
#include "records/report/ReportFile.h"
#include "records/report/ReportModel.h"

#include <functional>

class QIODevice;

namespace records::report {

struct XmlOptions {
    ExistingFile existing = ExistingFile::Keep;
    std::function<bool(int percent)> progress;   // as for the PDF report
};

// The XML report: UTF-8, the element layout of resources/kestrova-report.xsd (namespace
// kXmlNamespace), every value escaped, characters XML cannot carry replaced by U+FFFD.
// Streams the items page by page. Runs on any thread.
class ReportXmlWriter {
public:
    static constexpr const char *kXmlNamespace = "urn:kestrova:erasure-report:1";
    static ReportResult write(const ReportModel &model, const QString &target, const XmlOptions &options = {});
    static bool write(const ReportModel &model, QIODevice *device, const XmlOptions &options, QString *reason);
};

} // namespace records::report
