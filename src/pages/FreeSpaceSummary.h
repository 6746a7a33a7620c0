#pragma once
#include "pages/ProcessResult.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui { class FreeSpaceSummary; }

// The result of an erasure of a volume's free space (category 1) or of a whole volume (any other
// category): a headline and a sentence that say whether the process completed, was stopped or
// failed, and one row per volume with its sizes and status.
class FreeSpaceSummary : public QWidget {
    Q_OBJECT
public:
    explicit FreeSpaceSummary(QWidget *parent = nullptr);
    ~FreeSpaceSummary() override;

    void ShowResults();
    void ShowResults(const ProcessResult &result);

    static QString Headline(const ProcessResult &result);
    static QString Banner(const ProcessResult &result);
    static QStringList HeaderLabels(bool freeSpaceMode);
    // The toolkit's data size with two decimals, 1024-based, "KB" ... "TB".
    static QString SizeText(int64_t bytes);

    Ui::FreeSpaceSummary *form() const { return ui.get(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void setUpTree(const QStringList &headers, int volumeColumnWidth);
    void applyLook(bool completed);

    std::unique_ptr<Ui::FreeSpaceSummary> ui;
};
