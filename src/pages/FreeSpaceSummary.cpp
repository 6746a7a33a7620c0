/*
 * Presents the result of erasing either free space or a whole volume, with one tree row per drive.
 * The result's category picks the banner, the headers and the meaning of the third column, while
 * its outcome picks the sentence and the look. ShowResults sets the texts and headers, refills the
 * tree, and then fits the columns, because their widths depend on the texts just entered. Each row
 * and the closing line also go to the log and the test events.
 */
#include "pages/FreeSpaceSummary.h"
#include "pages/PagesDiagnostics.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "platform/TestEvents.h"
#include "ui/Theme.h"
#include "ui_FreeSpaceSummary.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>

namespace {

// Every category other than 1 is treated as a whole volume.
bool freeSpaceMode(int category) { return category == 1; }

// The sentences by outcome (completed, stopped, failed) and mode.
const char *const kFreeSpaceBanners[] = {
    QT_TRANSLATE_NOOP("FreeSpaceSummary", "Process to erase free space in the selected volume Completed."),
    QT_TRANSLATE_NOOP("FreeSpaceSummary", "Process to erase free space in the selected volume Aborted."),
    QT_TRANSLATE_NOOP("FreeSpaceSummary", "Process to erase free space in the selected volume Failed."),
};
// Entries follow outcomeIndex. The text is also the key for the translation lookup, so even the
// double space after "from" must stay for a translation made under it to be found.
const char *const kVolumeBanners[] = {
    QT_TRANSLATE_NOOP("FreeSpaceSummary", "Process to erase data from  the selected volume Completed."),
    QT_TRANSLATE_NOOP("FreeSpaceSummary", "Process to erase data from  the selected volume Aborted."),
    QT_TRANSLATE_NOOP("FreeSpaceSummary", "Process to erase data from  the selected volume Failed."),
};

// Gives the position in both banner arrays and in the headlines, so all three must keep the order
// completed, stopped, failed. A partly successful run counts as failed here, unlike on the files
// and folders page.
int outcomeIndex(const ProcessResult &r)
{
    switch (r.outcome()) {
    case ProcessResult::Outcome::Completed: return 0;
    case ProcessResult::Outcome::Stopped: return 1;
    case ProcessResult::Outcome::NotAllErased: break;
    }
    return 2;
}

} // namespace

FreeSpaceSummary::FreeSpaceSummary(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::FreeSpaceSummary>())
{
    ui->setupUi(this);
    // The headers follow the category current at construction; ShowResults sets them again from
    // the result's own category.
    setUpTree(HeaderLabels(freeSpaceMode(KestrovaFileEraser::getInstance()->navigation().m_eraseCategory)), 280);
    applyLook(true);
}

FreeSpaceSummary::~FreeSpaceSummary() = default;

QStringList FreeSpaceSummary::HeaderLabels(bool freeSpace)
{
    return {tr("No"), tr("Volume"), freeSpace ? tr("Free Space") : tr("Erased Size"),
            freeSpace ? tr("Total Space") : tr("Total Size"), tr("Status")};
}

QString FreeSpaceSummary::SizeText(int64_t bytes)
{
    // The IEC format divides by 1024 and names the units KiB, MiB and so on; the loop then drops
    // the "i". 1536 bytes become "1.50 KiB" and then "1.50 KB".
    QString text = QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
    for (const char *unit : {"KiB", "MiB", "GiB", "TiB"})
        text.replace(QLatin1String(unit), QString::fromLatin1(unit).remove(u'i'));
    return text;
}

QString FreeSpaceSummary::Headline(const ProcessResult &result)
{
    static const char *const headlines[] = {QT_TR_NOOP("Process Completed"), QT_TR_NOOP("Process Aborted"),
                                            QT_TR_NOOP("Process Failed")};
    return tr(headlines[outcomeIndex(result)]);
}

QString FreeSpaceSummary::Banner(const ProcessResult &result)
{
    const char *const *banners = freeSpaceMode(result.category) ? kFreeSpaceBanners : kVolumeBanners;
    // The arrays hold marked but untranslated texts; the lookup happens here, so the banner is in
    // the language current at this moment.
    return tr(banners[outcomeIndex(result)]);
}

void FreeSpaceSummary::setUpTree(const QStringList &headers, int volumeColumnWidth)
{
    QTreeWidget *tree = ui->EraseFreeSpaceTreeWidget;
    tree->clear();
    tree->setColumnCount(5);
    tree->setHeaderLabels(headers);
    QTreeWidgetItem *header = tree->headerItem();
    for (int c = 0; c < 5; ++c)
        header->setTextAlignment(c, (c >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    tree->header()->setStretchLastSection(true);
    tree->setRootIsDecorated(false);
    tree->setAlternatingRowColors(true);
    // With the constructor's 280 for the volume, the widths add up to 656, just inside the tree's
    // 658.
    const int widths[] = {50, volumeColumnWidth, 100, 100, 126};
    for (int c = 0; c < 5; ++c)
        tree->setColumnWidth(c, widths[c]);
    tree->setGeometry(16, 126, 658, 310);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void FreeSpaceSummary::applyLook(bool completed)
{
    setProperty("outcome", completed ? QStringLiteral("completed") : QStringLiteral("notCompleted"));
    theme::apply(this, theme::index() == 1);
}

void FreeSpaceSummary::ShowResults() { ShowResults(processresult::lastProcess()); }

void FreeSpaceSummary::ShowResults(const ProcessResult &result)
{
    const bool freeSpace = freeSpaceMode(result.category);
    ui->label_2Process->setText(Banner(result));
    applyLook(result.outcome() == ProcessResult::Outcome::Completed);
    ui->label_ProcessCompleted->setText(Headline(result));
    QTreeWidget *tree = ui->EraseFreeSpaceTreeWidget;
    tree->setHeaderLabels(HeaderLabels(freeSpace));
    KestrovaFileEraser::getInstance()->m_stopRequested = false;
    // Removes the rows but keeps the header, so the labels set above remain.
    tree->clear();
    int number = 0;
    for (const ProcessResult::Item &item : result.items) {
        // Free space: the free bytes measured when it was chosen. A whole volume: the bytes
        // written, which are the whole volume once its erasure completed.
        QString second;
        // For a whole volume a count of zero or more is shown as it is, so 0 counts as a real
        // figure. A negative one means no count: a completed item then shows its full size,
        // another one a dash.
        if (freeSpace)
            second = SizeText(item.size);
        else if (item.erasedBytes >= 0)
            second = SizeText(item.erasedBytes);
        else if (item.completed)
            second = SizeText(item.totalBytes);
        else
            second = QStringLiteral("-");
        QString status = item.status;
        // The unreached amount is added to the status in free space mode alone, and only when
        // there is some.
        if (freeSpace && item.unreachedBytes > 0)
            status = tr("%1: %2 not reached").arg(item.status, SizeText(item.unreachedBytes));
        // Passing the tree as parent appends the row and gives the tree ownership of it.
        auto *row = new QTreeWidgetItem(
            tree, {QString::number(++number) + u'.', item.path, second, SizeText(item.totalBytes), status});
        for (int c = 2; c < 5; ++c)
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Set for every row, since the column may turn out too narrow for the status.
        row->setToolTip(4, status);
        const QString line = QStringList{row->text(1), row->text(2), row->text(3), row->text(4)}.join(QStringLiteral(" | "));
        qCDebug(lcPages).noquote() << "FreeSpaceSummary row:" << line;
        testevents::emitEvent(QStringLiteral("result row"), line);
    }
    // The size and status columns at least as wide as their headers and texts (longer
    // translations), the volume column taking what is left.
    int used = tree->columnWidth(0);
    const int least[] = {0, 0, 100, 100, 126};
    for (int c = 2; c < 5; ++c) {
        tree->resizeColumnToContents(c);
        // The 8 pixels are room beyond the measured text; the minimum keeps short texts at the
        // width the tree was set up with.
        tree->setColumnWidth(c, qMax(tree->columnWidth(c) + 8, least[c]));
        used += tree->columnWidth(c);
    }
    // The volume column at least as wide as its header; a status too long for what is left (a
    // figure of space not reached) is cut at the end rather than leaving the view (its tool tip
    // holds all of it).
    const int volumeLeast = tree->header()->fontMetrics().horizontalAdvance(tree->headerItem()->text(1)) + 24;
    const int spare = tree->viewport()->width() - used;
    // With a viewport of 656 and the other columns at 50, 100, 100 and 126, used is 376 and the
    // volume column gets 280.
    tree->setColumnWidth(1, qMax(volumeLeast, spare));
    // Takes the shortfall from the status column, but not below its 126. If a status column of 400
    // leaves 6 spare and the volume needs 70, the status shrinks by 64 to 336 and the five columns
    // again fill 656.
    if (spare < volumeLeast)
        tree->setColumnWidth(4, qMax(least[4], tree->columnWidth(4) - (volumeLeast - spare)));
    const QString line = ui->label_ProcessCompleted->text() + QStringLiteral(" | ") + ui->label_2Process->text();
    qCDebug(lcPages).noquote() << "FreeSpaceSummary:" << line;
    testevents::emitEvent(QStringLiteral("result"), line);
}

void FreeSpaceSummary::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setUpTree(HeaderLabels(true), 200);
    QWidget::changeEvent(event);
}
