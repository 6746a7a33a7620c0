/*
 * Shows what became of a traces erasure as a headline, a total and a table. ShowSummary keeps the
 * result in m_shown and refills the page from it, so a language change can rebuild everything
 * without the process that produced it. The table's columns are set up before the first fill and
 * again after each retranslation. Rows for names that found nothing come from m_nothingFound,
 * which must be set before ShowSummary runs. The rows and the totals also go to the debug log or
 * the test events.
 */
#include "pages/TracesSummary.h"
#include "pages/TableCells.h"
#include "pages/PagesDiagnostics.h"
#include "pages/EraseFileFolderSummary.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "platform/TestEvents.h"
#include "ui/Theme.h"
#include "ui_TracesSummary.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>

namespace {

constexpr auto cell = pages::readOnlyCell;

} // namespace

TracesSummary::TracesSummary(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TracesSummary>())
{
    ui->setupUi(this);
    setUpTable();
    ApplyTheme();
}

TracesSummary::~TracesSummary() = default;

void TracesSummary::setUpTable()
{
    QTableWidget *t = ui->tableWidget_ProcessCompleted;
    t->setRowCount(0);
    t->setColumnCount(5);
    t->setHorizontalHeaderLabels({tr("No"), tr("Name"), tr("Total Size"), tr("File"), tr("Status")});
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The header items exist only once setHorizontalHeaderLabels has made them; before that
    // horizontalHeaderItem gives nullptr. The three columns are right-aligned like the cells below
    // them.
    for (int column : {2, 3, 4})
        t->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setShowGrid(false);
    t->setGeometry(16, 100, 658, 380);
    t->verticalHeader()->hide();
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setAlternatingRowColors(false);
    t->setFrameShape(QFrame::NoFrame);
    t->setTextElideMode(Qt::ElideMiddle);
    QHeaderView *header = t->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The call above sets the mode of all sections, so the stretch of the name column has to come
    // after it or it would be undone.
    header->setSectionResizeMode(1, QHeaderView::Stretch);
}

QString TracesSummary::SizeText(int64_t bytes) const
{
    QString text = locale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
    // Only the unit is swapped: 1536 bytes read "1.50 KiB" in an English locale and become "1.50
    // KB". A text with none of these units, such as a plain byte count, stays as the locale wrote
    // it.
    static const char *const units[][2] = {{"MiB", "MB"}, {"GiB", "GB"}, {"KiB", "KB"}, {"TiB", "TB"}};
    for (const auto &u : units)
        if (text.contains(QLatin1String(u[0]))) {
            text.replace(QLatin1String(u[0]), QLatin1String(u[1]));
            break;
        }
    return text;
}

void TracesSummary::ShowSummary() { ShowSummary(processresult::lastProcess()); }

void TracesSummary::ShowSummary(const ProcessResult &result)
{
    m_shown = result;
    // The service may not exist, and the page is then filled without touching the stop flag.
    if (KestrovaFileEraser *s = KestrovaFileEraser::existingInstance())
        s->m_stopRequested = false;
    const bool completed = result.outcome() == ProcessResult::Outcome::Completed;
    setProperty("outcome", completed ? QStringLiteral("completed") : QStringLiteral("notCompleted"));
    ApplyTheme();   // the sheet chooses the outcome's icon by the property
    ui->label->setText(EraseFileFolderSummary::Headline(result));

    QTableWidget *t = ui->tableWidget_ProcessCompleted;
    t->clearContents();
    t->setRowCount(0);
    int64_t erased = 0;
    int row = 0;
    for (const ProcessResult::Item &item : result.items) {
        // Counted before the path check below: a completed item without a path gets no row, but
        // its bytes still belong to the total.
        if (item.completed)
            erased += item.size;
        if (item.path.isEmpty())
            continue;
        const QString status = item.status.isEmpty() ? tr("Not Erased") : item.status;
        // The row counter moves only for rows that are shown, so the numbers in the first column
        // have no gaps where items were skipped.
        t->insertRow(row);
        t->setItem(row, 0, cell(QString::number(row + 1) + u'.', Qt::AlignLeft));
        t->setItem(row, 1, cell(item.path, Qt::AlignLeft));
        t->setItem(row, 2, cell(SizeText(item.size), Qt::AlignRight));
        t->setItem(row, 3, cell(QStringLiteral("1"), Qt::AlignRight));
        t->setItem(row, 4, cell(status, Qt::AlignRight));
        const QString line = item.path + QStringLiteral(" | ") + SizeText(item.size) + QStringLiteral(" | ") + status;
        qCDebug(lcPages).noquote() << "TracesSummary row:" << line;
        testevents::emitEvent(QStringLiteral("result row"), line);
        ++row;
    }
    const int itemRows = row;
    // Nothing was there to erase: never "Completed" for it.
    for (const QString &name : std::as_const(m_nothingFound)) {
        const QString status = tr("Nothing found");
        t->insertRow(row);
        t->setItem(row, 0, cell(QString::number(row + 1) + u'.', Qt::AlignLeft));
        t->setItem(row, 1, cell(name, Qt::AlignLeft));
        t->setItem(row, 2, cell(SizeText(0), Qt::AlignRight));
        t->setItem(row, 3, cell(QStringLiteral("0"), Qt::AlignRight));
        t->setItem(row, 4, cell(status, Qt::AlignRight));
        testevents::emitEvent(QStringLiteral("result row"), name + QStringLiteral(" | ") + SizeText(0) + QStringLiteral(" | ") + status);
        ++row;
    }
    // Measured over the whole result, items without a path included, while the "Nothing found"
    // names stay out. With 5 items and 3 completed the text says 2 of 5 not erased.
    const int notErased = int(result.items.size()) - result.completedCount();
    // The fixed "0KB" is for a result with neither item rows nor erased bytes; a zero total beside
    // item rows goes through SizeText.
    const QString removed = itemRows == 0 && erased == 0 ? QStringLiteral("0KB") : SizeText(erased);
    ui->label_2Process->setText(notErased == 0 ? removed + tr(" removed")
                                               : tr("%1 removed; %2 of %3 items not erased")
                                                     .arg(removed)
                                                     .arg(notErased)
                                                     .arg(result.items.size()));
    const QString line = ui->label->text() + QStringLiteral(" | ") + ui->label_2Process->text();
    qCDebug(lcPages).noquote() << "TracesSummary:" << line;
    testevents::emitEvent(QStringLiteral("result"), line);
}

void TracesSummary::ApplyTheme()
{
    // Dark when either the active theme or the stored setting says so.
    theme::apply(this, theme::index() == 1 || (KestrovaFileEraser::existingInstance() &&
                                                KestrovaFileEraser::existingInstance()->storedSettings().m_themeState == 1));
    ui->tableWidget_ProcessCompleted->setAlternatingRowColors(false);
    ui->tableWidget_ProcessCompleted->verticalHeader()->hide();
}

void TracesSummary::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi puts the form's own texts back, setUpTable then renews
        // the column titles and empties the table, and ShowSummary writes the result's texts over
        // the form's.
        ui->retranslateUi(this);
        setUpTable();
        ShowSummary(m_shown);
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
