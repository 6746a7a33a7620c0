#pragma once
#include "records/report/ReportFolders.h"
#include "ui/FramelessWindow.h"

#include <QTextBrowser>

#include <memory>

class DatabaseManager;
namespace Ui { class ReportPreviewDlg; }

// A text browser that shows only what the text itself holds: links are not followed and no
// resource is loaded except pictures embedded as data: URLs.
class ReportBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
};

// The report of a stored process as the program shows it: the layout of the PDF report, with
// at most kItemLimit items per table (a closing line says how many more the saved report
// holds), and buttons that save it as PDF or XML.
class ReportPreviewDlg : public ui::FramelessDialog {
    Q_OBJECT
public:
    static constexpr int kItemLimit = 500;

    ReportPreviewDlg(DatabaseManager *database, const QString &processId, QWidget *parent = nullptr);
    ~ReportPreviewDlg() override;

    // Reads the process and fills the browser; false (and the reason shown) when it cannot.
    bool Load();
    void ApplyTheme();
    QString html() const { return m_html; }

signals:
    void saveRequested(const QString &processId, records::report::ReportFormat format);

private slots:
    void on_pushButton_close_clicked();
    void on_pushButton_done_clicked();
    void on_pushButton_savePdf_clicked();
    void on_pushButton_saveXml_clicked();

private:
    std::unique_ptr<Ui::ReportPreviewDlg> m_form;
    DatabaseManager *m_database;
    QString m_processId;
    QString m_html;
};
