#pragma once
#include "records/DatabaseRecords.h"
#include "records/ProcessListQuery.h"
#include "records/report/ReportFolders.h"

#include <QList>
#include <QWidget>

#include <memory>

class DatabaseManager;
class ReportSetting;
namespace Ui { class Report; }

// The Reports page: the stored erasure processes, newest first, for a date range and an erase
// type, one page of rows at a time from the database. Each row saves its process as a PDF or
// XML report or shows its preview; "Report Settings" opens the report settings in the page.
// The upload column stays hidden until reports can be sent to the cloud from here.
class Report : public QWidget {
    Q_OBJECT
public:
    enum Column { ColumnId, ColumnStarted, ColumnType, ColumnStatus, ColumnItems, ColumnPdf, ColumnXml,
                  ColumnPreview, ColumnUpload, ColumnCount };
    static constexpr int kPageRows = 50;

    explicit Report(QWidget *parent = nullptr);
    ~Report() override;

    // Fills the table from the database for the date range and type filter, from the first
    // page; called each time the page is shown. Until the user picks dates the range runs from
    // the first day a process was stored to today.
    void LoadReports();
    // Restyles the page for the stored theme, then reloads its list.
    void ApplyTheme();

    // The processes of the page shown, and where it stands in the list.
    const QList<ProcessListRow> &rows() const { return m_rows; }
    qint64 totalRows() const { return m_total; }
    int pageIndex() const { return int(m_pageStarts.size()) - 1; }
    ReportSetting *settingsPage() const { return m_settings; }

public slots:
    // A row's actions: save as PDF or XML, preview, and upload to the cloud (a process the
    // cloud has not received: a "Local" id, or one whose data was not sent; logged in only).
    void on_tableView_cellClicked(int row, int column);
    void on_tableView_cellDoubleClicked(int row, int column);
    void on_pushButton_next_clicked();
    void on_pushButton_previous_clicked();
    void on_pushButton_ReportSettings_clicked();

private:
    DatabaseManager *database() const;
    ProcessListFilter filter() const;
    void filterChanged();
    void loadPage(const ProcessPageKey &start);
    void fillTable();
    // Each column as wide as its heading, widest text or button needs, all beside the vertical
    // scroll bar (Upload always in reach), the type taking what room is left; short of room,
    // texts go onto two lines.
    void fitColumns();
    void showMessage(const QString &text);
    void openSaveDialog(QWidget *parent, const QString &processId, records::report::ReportFormat format);
    void openPreview(const QString &processId);
    static bool isUploadable(const ProcessListRow &row);
    void upload(const ProcessListRow &row);

    std::unique_ptr<Ui::Report> m_form;
    ReportSetting *m_settings = nullptr;
    QList<ProcessListRow> m_rows;
    QList<ProcessPageKey> m_pageStarts;   // the first key of each page up to the one shown
    ProcessPageKey m_nextStart;
    bool m_hasNext = false;
    qint64 m_total = 0;
    bool m_datesChosen = false;           // the user set the range
};
