#include "pages/EraseFileFolderDlg.h"
#include "app/KestrovaFileEraser.h"
#include "pages/NotAvailablePage.h"

EraseFileFolderDlg::EraseFileFolderDlg(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseFileFolderDlg"));
    pages::showNotAvailable(this, tr("This page is not available yet."));
}

void EraseFileFolderDlg::ResetAndShow()
{
    ResetPage();
    show();
}

void EraseFileFolderDlg::ResetPage() { KestrovaFileEraser::getInstance()->m_nextRowNumber = 1; }

bool EraseFileFolderDlg::AddSelectedToEraseList() { return false; }

void EraseFileFolderDlg::ApplyTheme() { pages::styleNotAvailable(this); }
