#pragma once
#include "records/report/ReportFile.h"
#include "records/report/ReportModel.h"

#include <functional>

class QIODevice;

namespace records::report {

enum class PaperSize { A4, Letter };

struct PdfOptions {
    PaperSize paper = PaperSize::A4;
    ExistingFile existing = ExistingFile::Keep;
    // Called now and then with 0..100; returning false stops the write (nothing is saved).
    std::function<bool(int percent)> progress;
};

// The PDF report: a certificate page (header, logo, process, result, computer, digest,
// sign-off with signatures), then the item tables, which break across pages with their
// header row repeated; every page carries the watermark, "Page N of M" and the process.
// The text stays text. Items are read from the database page by page, twice (the page count
// first), so a process of any size is written in little memory. Runs on any thread.
class ReportPdfWriter {
public:
    static ReportResult write(const ReportModel &model, const QString &target, const PdfOptions &options = {});
    // To an open device; false with *reason on failure.
    static bool write(const ReportModel &model, QIODevice *device, const PdfOptions &options, QString *reason);
};

} // namespace records::report
