#pragma once
#include "pages/ProcessResult.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QStandardItemModel;
namespace Ui { class EraseFileFolderSummary; }

// The result of a files and folders erasure: a headline that says what became of the process
// (completed only when every item was erased), the bytes of the items that were erased, and one
// row per item with its status.
class EraseFileFolderSummary : public QWidget {
    Q_OBJECT
public:
    explicit EraseFileFolderSummary(QWidget *parent = nullptr);
    ~EraseFileFolderSummary() override;

    // Fills the page from the process that just ended (or from the result given).
    void ShowResults();
    void ShowResults(const ProcessResult &result);

    // "0 Bytes", "1023 Bytes", "1 KB", "1.5 KB", ... "1024 PB".
    static QString FormatBytes(int64_t bytes);
    // The headline for what became of the process.
    static QString Headline(const ProcessResult &result);

    Ui::EraseFileFolderSummary *form() const { return ui.get(); }
    QStandardItemModel *model() const { return m_model; }

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyLook(bool completed);

    std::unique_ptr<Ui::EraseFileFolderSummary> ui;
    QStandardItemModel *m_model = nullptr;
};
