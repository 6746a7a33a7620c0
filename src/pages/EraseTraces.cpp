#include "pages/EraseTraces.h"
#include "pages/NotAvailablePage.h"

EraseTraces::EraseTraces(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseTraces"));
    pages::showNotAvailable(this, tr("This page is not available yet."));
}

void EraseTraces::LoadTraceTrees() {}

void EraseTraces::ApplyTheme()
{
    pages::styleNotAvailable(this);
    LoadTraceTrees();
}

int EraseTraces::AddCheckedTracesToEraseList() { return 0; }
