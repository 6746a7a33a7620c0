#pragma once
#include <QStringList>
#include <QWidget>

#include <memory>

class QTabWidget;
class QTreeWidget;
class TraceTickTrees;
namespace Ui { class EraseTraces; }

// The Erase Traces page: the traces catalogue as three checkable trees on three tabs
// (application traces, browsing activity, system traces). The ticks live in the selection file
// (every change rewrites it, every load restores from it); Erase Now hands the file's lines,
// each judged against the catalogue, to the erasure list. The main window loads the trees each
// time it shows the page and restyles it on every theme change:
//
//   page->LoadTraceTrees();                 // after showing it
//   page->AddCheckedTracesToEraseList();    // Erase Now, the list emptied first
class EraseTraces : public QWidget {
    Q_OBJECT
public:
    explicit EraseTraces(QWidget *parent = nullptr);
    ~EraseTraces() override;

    // Rebuilds every tree from the catalogue, ticks from the selection file.
    void LoadTraceTrees();
    void UpdateTraceTabIcons(QTabWidget *tabWidget, int currentIndex);
    // Restyles the page for the stored theme and rebuilds its trees.
    void ApplyTheme();
    // The selection file's lines into the service's trace list and, each judged, into the
    // erasure list; false (nothing added) when the selection is empty.
    bool AddCheckedTracesToEraseList();
    // The selection file's lines, trimmed, in file order.
    QStringList ReadCheckedTracePaths() const;
    // The ticked items of the last hand-off whose locations found nothing (names from below
    // the root, "Mozilla Firefox > alice > DEFAULT > Cookies").
    QStringList nothingFound() const { return m_nothingFound; }

    Ui::EraseTraces *form() const { return ui.get(); }
    TraceTickTrees *tickTrees() const { return m_trees; }
    QList<QTreeWidget *> trees() const;

private:
    std::unique_ptr<Ui::EraseTraces> ui;
    TraceTickTrees *m_trees = nullptr;
    QStringList m_nothingFound;
};
