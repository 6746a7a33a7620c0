#include "pages/EraseVolume.h"
#include "pages/NotAvailablePage.h"

EraseVolume::EraseVolume(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseVolume"));
    pages::showNotAvailable(this, tr("This page is not available yet."));
}

int EraseVolume::LoadVolumeCards() { return 1; }

int EraseVolume::ApplyTheme()
{
    pages::styleNotAvailable(this);
    return LoadVolumeCards();
}
