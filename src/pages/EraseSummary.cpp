/*
 * Holds three result pages as children on one spot and shows one at a time. Each Show method fills
 * its page from the last process first and then lets showOnly hide the other two, so the page does
 * not appear with the previous run's rows.
 */
#include "pages/EraseSummary.h"
#include "pages/PagesDiagnostics.h"
#include "pages/EraseFileFolderSummary.h"
#include "pages/FreeSpaceSummary.h"
#include "pages/TracesSummary.h"
#include "ui/Theme.h"
#include "ui_EraseSummary.h"

#include <QDebug>

EraseSummary::EraseSummary(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::EraseSummary>())
{
    qCDebug(lcPages) << "EraseSummary setupUi";
    ui->setupUi(this);
    qCDebug(lcPages) << "EraseSummary setupUi1";
    m_fileFolder = new EraseFileFolderSummary(this);
    m_freeSpace = new FreeSpaceSummary(this);
    m_traces = new TracesSummary(this);
    for (QWidget *page : {static_cast<QWidget *>(m_fileFolder), static_cast<QWidget *>(m_freeSpace),
                          static_cast<QWidget *>(m_traces)}) {
        page->move(0, 0);
        // An explicit hide keeps a child hidden when its parent is shown, so no result page is
        // visible until a Show method picks one.
        page->hide();
    }
}

EraseSummary::~EraseSummary() = default;

void EraseSummary::showOnly(QWidget *page)
{
    for (QWidget *p : {static_cast<QWidget *>(m_fileFolder), static_cast<QWidget *>(m_freeSpace),
                       static_cast<QWidget *>(m_traces)})
        if (p != page)
            p->hide();
    page->show();
}

void EraseSummary::ShowFileFolderSummary()
{
    m_fileFolder->ShowResults();
    showOnly(m_fileFolder);
}

void EraseSummary::ShowFreeSpaceSummary()
{
    m_freeSpace->ShowResults();
    showOnly(m_freeSpace);
}

void EraseSummary::ShowTracesSummary()
{
    m_traces->ShowSummary();
    // Restyled after filling, so the look is applied to the summary now shown; the other two pages
    // apply theirs inside ShowResults.
    m_traces->ApplyTheme();
    showOnly(m_traces);
}

void EraseSummary::ApplyTheme()
{
    // The sheets choose the outcome's look by the property each page keeps.
    const bool dark = theme::index() == 1;
    theme::apply(m_fileFolder, dark);
    theme::apply(m_freeSpace, dark);
    m_traces->ApplyTheme();
}
