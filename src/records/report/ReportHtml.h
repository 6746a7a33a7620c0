#pragma once
#include "records/report/ReportModel.h"

#include <QString>

namespace records::report {

struct HtmlOptions {
    // Items shown per table; 0: all. The rest is counted in a closing line of the table.
    qint64 itemLimit = 0;
};

// The report as HTML for the program's text browser: the layout of the PDF report, built
// from the same model and texts. Every value is escaped, the pictures are embedded as data:
// URLs and nothing refers to anything outside the text.
class ReportHtml {
public:
    // "" with *reason when the items cannot be read.
    static QString build(const ReportModel &model, const HtmlOptions &options = {}, QString *reason = nullptr);
};

} // namespace records::report
