#include "pages/Report.h"
#include "pages/NotAvailablePage.h"

Report::Report(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Report"));
    pages::showNotAvailable(this, tr("This page is not available yet."));
}

void Report::LoadReports() {}

void Report::ApplyTheme()
{
    pages::styleNotAvailable(this);
    LoadReports();
}
