#pragma once
#include <QString>

class QWidget;

// The tour's erasure records: a database of its own on the records server of the run (the
// test fixture's, or the one scripts/screenshots.sh starts), filled once per tour process with
// a few processes of every kind, and removed when the process ends. The report settings name
// the people, a header and signature pictures.
namespace tour {

// False when no records server can be reached (the report windows are then not built).
bool prepareReportRecords();
// The id of the stored files and folders process.
QString sampleProcessId();

QWidget *reportSaveDialog();
QWidget *reportPreview();
// The first page of the sample's PDF report, rendered by pdftoppm, shown in a label.
QWidget *reportPdfFirstPage();

} // namespace tour
