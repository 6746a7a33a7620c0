#pragma once
#include <QWidget>

#include <memory>

class EraseFileFolderSummary;
class FreeSpaceSummary;
class TracesSummary;
namespace Ui { class EraseSummary; }

// The result page shown after an erasure: one of three result pages on the same spot, filled
// from the process that just ended (files and folders; free space or a whole volume; traces).
class EraseSummary : public QWidget {
    Q_OBJECT
public:
    explicit EraseSummary(QWidget *parent = nullptr);
    ~EraseSummary() override;

    void ShowFileFolderSummary();
    void ShowFreeSpaceSummary();
    void ShowTracesSummary();
    // The look of the stored theme for the three result pages, keeping what they show.
    void ApplyTheme();

    EraseFileFolderSummary *fileFolderSummary() const { return m_fileFolder; }
    FreeSpaceSummary *freeSpaceSummary() const { return m_freeSpace; }
    TracesSummary *tracesSummary() const { return m_traces; }

private:
    void showOnly(QWidget *page);

    std::unique_ptr<Ui::EraseSummary> ui;
    EraseFileFolderSummary *m_fileFolder = nullptr;
    FreeSpaceSummary *m_freeSpace = nullptr;
    TracesSummary *m_traces = nullptr;
};
