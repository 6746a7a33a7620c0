#pragma once
#include <QWidget>

// The Erase Files & Folders page, not available yet: it holds no rows, so it hands nothing
// over on Erase Now.
class EraseFileFolderDlg : public QWidget {
    Q_OBJECT
public:
    explicit EraseFileFolderDlg(QWidget *parent = nullptr);

    // Empties the page and shows it; every visit of the page starts with row number 1.
    void ResetAndShow();
    void ResetPage();
    // Hands the ticked rows to the service; false when none was handed over.
    bool AddSelectedToEraseList();
    void ApplyTheme();
};
