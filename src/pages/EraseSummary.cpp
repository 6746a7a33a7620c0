#include "pages/EraseSummary.h"
#include "pages/NotAvailablePage.h"

EraseSummary::EraseSummary(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseSummary"));
    pages::showNotAvailable(this, tr("This page is not available yet."));
}

void EraseSummary::ShowFileFolderSummary() { pages::styleNotAvailable(this); }
void EraseSummary::ShowFreeSpaceSummary() { pages::styleNotAvailable(this); }
void EraseSummary::ShowTracesSummary() { pages::styleNotAvailable(this); }
