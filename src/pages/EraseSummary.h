#pragma once
#include <QWidget>

// The result page shown after an erasure, not available yet: whichever result it is asked
// for, it shows only that it is not available.
class EraseSummary : public QWidget {
    Q_OBJECT
public:
    explicit EraseSummary(QWidget *parent = nullptr);

    void ShowFileFolderSummary();
    void ShowFreeSpaceSummary();
    void ShowTracesSummary();
};
