/*
 * Fills a page with one centred line and later recognises such a page by the label's object name.
 * showNotAvailable() builds and styles it; styleNotAvailable() alone serves a later theme change.
 */
#include "pages/NotAvailablePage.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace pages {

void showNotAvailable(QWidget *page, const QString &line)
{
    auto *label = new QLabel(line, page);
    label->setObjectName(QStringLiteral("label_notAvailable"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The page must not have a layout yet, since Qt refuses a second one.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(label);
    styleNotAvailable(page);
}

void styleNotAvailable(QWidget *page)
{
    page->setStyleSheet(theme::styleSheet(QStringLiteral("NotAvailablePage"), theme::isDark()));
}

bool isNotAvailable(const QWidget *page)
{
    // A null page gives false.
    return page && page->findChild<QLabel *>(QStringLiteral("label_notAvailable"), Qt::FindDirectChildrenOnly);
}

} // namespace pages
