#include "pages/EraseUnusedSpace.h"
#include "pages/NotAvailablePage.h"

EraseUnusedSpace::EraseUnusedSpace(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseUnusedSpace"));
    pages::showNotAvailable(this, tr("This page is not available yet."));
}

int EraseUnusedSpace::LoadVolumeCards() { return 1; }

int EraseUnusedSpace::ApplyTheme()
{
    pages::styleNotAvailable(this);
    return LoadVolumeCards();
}
