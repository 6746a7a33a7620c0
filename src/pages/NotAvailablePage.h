#pragma once
#include <QString>

class QWidget;

// What a page shows until it is built: one centred line (the page's own translation of "This
// page is not available yet."), in the look of the theme (":/styles/NotAvailablePage.*.qss").
// Pages built later replace these calls with their forms.
namespace pages {

void showNotAvailable(QWidget *page, const QString &line);
void styleNotAvailable(QWidget *page);   // for the stored theme
bool isNotAvailable(const QWidget *page);   // the page shows only that line

} // namespace pages
