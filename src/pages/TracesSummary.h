#pragma once
#include "pages/ProcessResult.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui { class TracesSummary; }

// The result of a traces erasure: a headline that says what became of the process (completed
// only when every item was erased), the bytes of the items that were erased, and one row per
// item with its own status. Items without a path are left out one by one.
class TracesSummary : public QWidget {
    Q_OBJECT
public:
    explicit TracesSummary(QWidget *parent = nullptr);
    ~TracesSummary() override;

    // Fills the page from the process that just ended (or from the result given).
    void ShowSummary();
    void ShowSummary(const ProcessResult &result);
    // The chosen items that found nothing to erase, shown after the process's rows with the
    // status "Nothing found" (given before the fill; the next process's fill needs its own).
    void setNothingFound(const QStringList &items) { m_nothingFound = items; }
    void ApplyTheme();

    // The locale's size text in powers of 1024 with two decimals, "KiB" written "KB" (and so on).
    QString SizeText(int64_t bytes) const;

    Ui::TracesSummary *form() const { return ui.get(); }

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setUpTable();

    std::unique_ptr<Ui::TracesSummary> ui;
    ProcessResult m_shown;
    QStringList m_nothingFound;
};
