#pragma once
#include "records/report/ReportFolders.h"
#include "records/report/ReportPdfWriter.h"
#include "ui/FramelessWindow.h"

#include <QString>

#include <atomic>
#include <memory>

class DatabaseManager;
class QThread;
namespace Ui { class ReportSaveDlg; }

// Saves one stored process as a PDF or XML report: the folder (the default reports folder,
// made when it is first used), the file name, the format and, for PDF, the paper size. The
// report is written on a worker thread behind a progress bar; Cancel stops it and nothing is
// left under the name. An existing file is replaced only when the user says Yes; a write that
// fails tells the user why and the dialog stays open for another try.
//
//   auto *dlg = new ReportSaveDlg(database, "Local12", records::report::ReportFormat::Pdf, window());
//   dlg->open();                                   // deletes itself when closed
class ReportSaveDlg : public ui::FramelessDialog {
    Q_OBJECT
public:
    ReportSaveDlg(DatabaseManager *database, const QString &processId, records::report::ReportFormat format,
                  QWidget *parent = nullptr);
    ~ReportSaveDlg() override;

    void ApplyTheme();
    // The target in Windows form: the folder and the file name joined.
    QString targetPath() const;
    bool isWriting() const { return m_worker != nullptr; }
    records::report::ReportResult lastResult() const { return m_result; }

signals:
    void reportSaved(const QString &path);

private slots:
    void on_pushButton_save_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_close_clicked();
    void on_pushButton_browse_clicked();
    void on_comboBox_format_currentIndexChanged(int index);

private:
    records::report::ReportFormat format() const;
    void startWrite(records::report::ExistingFile existing);
    void writeEnded(const records::report::ReportResult &result, records::report::ExistingFile existing);
    void setBusy(bool busy);
    void closeEvent(QCloseEvent *event) override;

    std::unique_ptr<Ui::ReportSaveDlg> m_form;
    DatabaseManager *m_database;
    QString m_processId;
    QThread *m_worker = nullptr;
    std::atomic_bool m_stop{false};
    bool m_closeWhenStopped = false;
    records::report::ReportResult m_result;
};
