/*
 * Shows the traces catalogue as tick trees and turns the saved selection into items of the erasure
 * list. The ticks are not read from the widgets at hand-off: TraceTickTrees works with the
 * selection file, and ReadCheckedTracePaths reads that file back. AddCheckedTracesToEraseList
 * passes each line through the shared judgement, notes which paths became items, and from these
 * works out which ticked entries found nothing. The service may not exist yet, so each method that
 * needs it checks for null first.
 */
#include "pages/EraseTraces.h"
#include "pages/PagesDiagnostics.h"
#include "app/ErasureInputs.h"
#include "app/ErasureItemList.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "traces/TraceSelectionFile.h"
#include "ui/Theme.h"
#include "ui/TraceTickTrees.h"
#include "ui_EraseTraces.h"

#include <QDebug>
#include <QIcon>
#include <QSet>

namespace {

// Returns the existing service without creating one; null is a normal answer here.
KestrovaFileEraser *service() { return KestrovaFileEraser::existingInstance(); }

// Tab icons: the current tab shows its "select" image, the others their "unselect" one.
struct TabIcons {
    const char *select, *unselect, *selectDark, *unselectDark;
};
// Indexed by tab position: application traces, browsing activity, system traces. Resource names
// are case sensitive, so the uneven capitals have to stay as the resources spell them.
constexpr TabIcons kTabIcons[] = {
    {"ApplicationTraces_select.png", "ApplicationTraces_unselect.png", "ApplicationTraces_selectD.png",
     "ApplicationTraces_unselectD.png"},
    {"internetExplorer_select.png", "internetExplorer_unselect.png", "internetExplorer_selectD.png",
     "internetExplorer_unselectD.png"},
    {"Systemtraces_select.png", "SystemTraces_unselect.png", "Systemtraces_selectD.png", "SystemTraces_unselectD.png"},
};

} // namespace

EraseTraces::EraseTraces(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::EraseTraces>())
{
    qCDebug(lcPages) << "EraseTraces setupUi";
    ui->setupUi(this);
    qCDebug(lcPages) << "EraseTraces setupUi1";
    ui->label_UnusedSpace1->setGeometry(16, 11, 660, 30);
    ui->label->setGeometry(16, 39, 660, 53);
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setText(tr("Erase traces created by applications, web browsers and operating system. This option "
                          "removes the usage footprint from your computer."));
    ui->label_UnusedSpace3->hide();
    ui->tabWidget_Internet->setTabText(0, tr("      Application Traces     "));
    ui->tabWidget_Internet->setTabText(1, tr("     Browsing Activity     "));
    ui->tabWidget_Internet->setTabText(2, tr("  System Traces     "));
    // Without a service the trees get an empty directory, and LoadTraceTrees later returns without
    // loading anything.
    m_trees = new TraceTickTrees(service() ? service()->m_appDir : QString(), this);
    connect(m_trees, &TraceTickTrees::selectionNotSaved, this,
            [this](const QString &problem) { TraceTickTrees::tellNotSaved(this, problem); });
    connect(ui->tabWidget_Internet, &QTabWidget::currentChanged, this,
            [this](int index) { UpdateTraceTabIcons(ui->tabWidget_Internet, index); });
    // Connecting emits nothing, so the icons of the tab that is current at the start are set by
    // hand.
    UpdateTraceTabIcons(ui->tabWidget_Internet, ui->tabWidget_Internet->currentIndex());
}

EraseTraces::~EraseTraces() = default;

void EraseTraces::LoadTraceTrees()
{
    const KestrovaFileEraser *s = service();
    if (!s)
        return;
    m_trees->LoadTraceTrees(s->m_traceCategories,
        TraceTickTrees::containers(ui->treeView_Application, ui->treeView_Internet, ui->treeView_System), QSize(658, 300));
}

QList<QTreeWidget *> EraseTraces::trees() const { return m_trees->trees(); }

void EraseTraces::UpdateTraceTabIcons(QTabWidget *tabWidget, int currentIndex)
{
    const bool dark = theme::index() != 0;
    // Bounded by both the tabs and the table, so an extra tab keeps its icon instead of reading
    // past the end.
    for (int i = 0; i < tabWidget->count() && i < int(std::size(kTabIcons)); ++i) {
        const TabIcons &t = kTabIcons[i];
        const char *name = i == currentIndex ? (dark ? t.selectDark : t.select) : (dark ? t.unselectDark : t.unselect);
        tabWidget->setTabIcon(i, QIcon(QStringLiteral(":/images/Images/Home Screen Updated/") + QLatin1String(name)));
    }
}

void EraseTraces::ApplyTheme()
{
    theme::apply(this, theme::index() != 0);
    for (QTreeView *view : {ui->treeView_Application, ui->treeView_Internet, ui->treeView_System}) {
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    UpdateTraceTabIcons(ui->tabWidget_Internet, ui->tabWidget_Internet->currentIndex());
    // Rebuilding the trees does not lose the ticks, since they are restored from the selection
    // file.
    LoadTraceTrees();
}

QStringList EraseTraces::ReadCheckedTracePaths() const
{
    const QStringList lines = traceselection::read(service() ? service()->m_appDir : QString()).lines;
    qCDebug(lcPages) << "checkedPaths" << lines;
    return lines;
}

bool EraseTraces::AddCheckedTracesToEraseList()
{
    KestrovaFileEraser *s = service();
    if (!s)
        return false;
    // Cleared before the check for an empty selection, so names from an earlier hand-off do not
    // survive a call that adds nothing.
    m_nothingFound.clear();
    s->navigation().m_selectedTraces = ReadCheckedTracePaths();
    qCDebug(lcPages) << "Traces" << s->navigation().m_selectedTraces;
    if (s->navigation().m_selectedTraces.isEmpty())
        return false;
    // The same judgement as the scheduled run: only locations of enabled nodes of this
    // catalogue are taken; every other line becomes an item that is not erased, with its reason.
    QStringList rowed;   // the paths that became an item (erased or refused, a row each)
    erasureinputs::takeTraceLines(
        s->navigation().m_selectedTraces,
        [s, &rowed](const QString &path) {
            // A listed path does not have to yield an item. A changed list tail is the sign that
            // at least one was appended, and only then does the path count as having given
            // something.
            const ErasureItem *before = s->erasureList().m_eraseListTail;
            s->AddListedPath(path);
            if (s->erasureList().m_eraseListTail != before)
                rowed << path;
        },
        [s, &rowed](const erasureinputs::SkippedPath &skipped) {
            s->SkipListedPath(skipped.path, skipped.reason, skipped.refused);
            // A path skipped without being refused is not counted, so its ticked item can still be
            // named among those that found nothing.
            if (skipped.refused)
                rowed << skipped.path;
        });
    // A ticked item none of whose locations gave an item says so on the result page. A bin's
    // line gives the entries below its folder: a line counts when it or its folder (without the
    // wildcard) is one of the paths or a folder above one.
    QSet<QString> gave;
    // Enters each path and all folders above it, case folded. C:\A\b.txt gives "c:\a\b.txt",
    // "c:\a" and "c:"; then no backslash is left, max turns the -1 into 0, and the empty path ends
    // the loop. Meeting a known path ends it early, because the folders above that one were
    // entered along with it.
    for (const QString &p : std::as_const(rowed))
        for (QString path = p.toCaseFolded(); !path.isEmpty() && !gave.contains(path);
             path = path.left(std::max<qsizetype>(path.lastIndexOf(u'\\'), 0)))
            gave.insert(path);
    // Lines are case folded like the set's entries; without that, a line differing only in case
    // would be reported as finding nothing.
    m_nothingFound = m_trees->itemsFindingNothing(s->navigation().m_selectedTraces, [&gave](const QString &line) {
        return gave.contains(line.toCaseFolded()) || gave.contains(erasurelist::stripWildcardSuffix(line).toCaseFolded());
    });
    qCDebug(lcPages) << "Traces finding nothing" << m_nothingFound;
    // True means the selection had lines, even if none of them became an item.
    return true;
}
