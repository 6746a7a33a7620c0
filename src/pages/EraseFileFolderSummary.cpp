/*
 * Turns the result of an erasure into a headline, a total of the bytes erased and a table with one
 * row per item. ShowResults works from the ProcessResult it is given: it picks the look, refills
 * the model, and takes headline and total from the same items. It also clears the service's stop
 * flag and sets the shared navigation category to files and folders. The page can be filled again
 * and again, so each call first removes the rows of the previous result. Rows and totals also go
 * to the log and the test events.
 */
#include "pages/EraseFileFolderSummary.h"
#include "pages/PagesDiagnostics.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "platform/TestEvents.h"
#include "ui/Theme.h"
#include "ui_EraseFileFolderSummary.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <cmath>

namespace {

// The headers, each aligned as its column's cells: sizes, counts and status on the right.
void setHeaders(QStandardItemModel *model, const QStringList &labels)
{
    model->setHorizontalHeaderLabels(labels);
    // An alignment stored in the model's header data wins over the header view's default, so these
    // three columns go right while 0 and 1 keep the left default set in the constructor.
    for (int column : {2, 3, 4})
        model->setHeaderData(column, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

// A free function has no translation context of its own, hence the class's tr. The order must
// match the cells ShowResults inserts.
QStringList headerLabels()
{
    return {EraseFileFolderSummary::tr("No "), EraseFileFolderSummary::tr("Name"),
            EraseFileFolderSummary::tr("Total Size"), EraseFileFolderSummary::tr("File"),
            EraseFileFolderSummary::tr("Status")};
}

// The new item has no owner until a row insertion hands it to the model.
QStandardItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

} // namespace

EraseFileFolderSummary::EraseFileFolderSummary(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::EraseFileFolderSummary>())
{
    ui->setupUi(this);
    m_model = new QStandardItemModel(0, 5, this);
    setHeaders(m_model, headerLabels());
    QTableView *table = ui->EraseFileFolder_tableView;
    table->setModel(m_model);
    table->setEnabled(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // These resize modes serve the still empty page; ShowResults replaces them.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setTextElideMode(Qt::ElideMiddle);
    table->setWordWrap(false);
    applyLook(true);
}

// Defined here, where the generated form class is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
EraseFileFolderSummary::~EraseFileFolderSummary() = default;

void EraseFileFolderSummary::applyLook(bool completed)
{
    // The property must be set before the sheet is applied, because the sheet selects by it and Qt
    // does not restyle a widget when a property changes.
    setProperty("outcome", completed ? QStringLiteral("completed") : QStringLiteral("notCompleted"));
    theme::apply(this, theme::index() == 1);
}

QString EraseFileFolderSummary::FormatBytes(int64_t bytes)
{
    static const char *const units[] = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
    double d = double(bytes);
    int unit = 0;
    // Stops at the last unit, so anything larger stays in PB with a number of 1024 or more.
    while (d >= 1024.0 && unit < 5) {
        d /= 1024.0;
        ++unit;
    }
    const double n = std::trunc(d);
    // Whole values lose the decimal: 2048 gives "2 KB", 1536 gives 1.5 and so "1.5 KB". The fuzzy
    // comparison also takes a value a hair above a whole one as whole: one byte over 1 TB still
    // reads "1 TB".
    const QString number = qFuzzyCompare(d, n) || d == n ? QString::number(qint64(n)) : QString::number(d, 'f', 1);
    return number + u' ' + QLatin1String(units[unit]);
}

QString EraseFileFolderSummary::Headline(const ProcessResult &result)
{
    switch (result.outcome()) {
    case ProcessResult::Outcome::Completed: return tr("Process Completed");
    case ProcessResult::Outcome::Stopped: return tr("Process Aborted");
    case ProcessResult::Outcome::NotAllErased: break;
    }
    // Left for NotAllErased: no completed item at all is a failure, at least one is a partial
    // success.
    return result.completedCount() == 0 ? tr("Process Failed") : tr("Not All Items Erased");
}

void EraseFileFolderSummary::ShowResults() { ShowResults(processresult::lastProcess()); }

void EraseFileFolderSummary::ShowResults(const ProcessResult &result)
{
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    s->m_stopRequested = false;
    applyLook(result.outcome() == ProcessResult::Outcome::Completed);

    // Removing the rows keeps the header labels and their alignment, which clear() would drop as
    // well.
    m_model->removeRows(0, m_model->rowCount());
    int64_t erased = 0;
    int row = 0;
    for (const ProcessResult::Item &item : result.items) {
        if (item.completed)
            erased += item.size;
        m_model->insertRow(row, {cell(QString::number(row + 1) + u'.', Qt::AlignLeft), cell(item.path, Qt::AlignLeft),
                                 cell(FormatBytes(item.size), Qt::AlignRight), cell(QStringLiteral("1"), Qt::AlignRight),
                                 cell(item.status, Qt::AlignRight)});
        const QString line = item.path + QStringLiteral(" | ") + FormatBytes(item.size) + QStringLiteral(" | ") + item.status;
        qCDebug(lcPages).noquote() << "EraseFileFolderSummary row:" << line;
        testevents::emitEvent(QStringLiteral("result row"), line);
        ++row;
    }
    ui->label_ProcessCompleted->setText(Headline(result));
    const int notErased = int(result.items.size()) - result.completedCount();
    // With a completed item of 1024 bytes and one of 512 that was not, the text is "1 KB removed;
    // 1 of 2 items not erased": sizes of items not completed stay out of the sum.
    ui->label_2Process->setText(notErased == 0 ? FormatBytes(erased) + tr(" removed")
                                               : tr("%1 removed; %2 of %3 items not erased")
                                                     .arg(FormatBytes(erased))
                                                     .arg(notErased)
                                                     .arg(result.items.size()));
    s->navigation().m_eraseCategory = CategoryFilesFolders;
    // Every column as wide as its texts, the names taking the rest (long paths shortened in the
    // middle), so the status stays in view.
    QHeaderView *header = ui->EraseFileFolder_tableView->horizontalHeader();
    // The order matters: the call without a column sets the mode of every section, so the stretch
    // of column 1 has to come after it.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    const QString line = ui->label_ProcessCompleted->text() + QStringLiteral(" | ") + ui->label_2Process->text();
    qCDebug(lcPages).noquote() << "EraseFileFolderSummary:" << line;
    testevents::emitEvent(QStringLiteral("result"), line);
}

void EraseFileFolderSummary::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The model's headers are set in code and not by the form, so retranslateUi does not reach
        // them.
        setHeaders(m_model, headerLabels());
        setFont(QFont(QStringLiteral("Helvetica Neue"), 13));
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
