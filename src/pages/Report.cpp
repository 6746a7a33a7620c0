/*
 * Lists the stored erasure processes page by page, filtered by dates and type, with buttons to
 * save, preview or upload each report. LoadReports() and filterChanged() drop the page history and
 * call loadPage(), which reads the rows, the total and the place where the next page starts;
 * fillTable() then rebuilds the cells and fits the columns. The buttons come back by row number
 * through on_tableView_cellClicked(), so m_rows and the table must describe the same page.
 * m_pageStarts holds the start keys of the pages passed through, the shown one last.
 */
#include "pages/Report.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "cloud/ReportUpload.h"
#include "pages/ReportSetting.h"
#include "records/DatabaseManager.h"
#include "ui/ReportPreviewDlg.h"
#include "ui/MassageBoxDlg.h"
#include "ui/ReportSaveDlg.h"
#include "ui/Theme.h"
#include "ui_Report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

using records::report::ReportFormat;

namespace {

// The erase types by their stored code.
const char *const kTypes[] = {
    QT_TRANSLATE_NOOP("Report", "Erase Traces"),
    QT_TRANSLATE_NOOP("Report", "Erase Free Space"),
    QT_TRANSLATE_NOOP("Report", "Erase Files & Folders"),
    QT_TRANSLATE_NOOP("Report", "Erase Volume"),
    QT_TRANSLATE_NOOP("Report", "Scheduled Erasure"),
};

// Where the room is short, the text columns give way in this order, first to two lines, then
// cut with an ellipsis (their tooltips hold the whole texts); the buttons never do.
const Report::Column kGiveWay[] = {Report::ColumnType, Report::ColumnItems, Report::ColumnStarted, Report::ColumnId,
                                   Report::ColumnStatus};

// The least width in which a text takes at most two lines (its width where it cannot break).
int twoLineWidth(const QFontMetrics &metrics, const QString &text)
{
    // A binary search between half the one-line width and all of it. For a width of 100 it tries
    // 75 first, then goes on in 50 to 75 if that fits or in 76 to 100 if not. An empty text gives
    // 0.
    const int one = metrics.horizontalAdvance(text);
    const int limit = 2 * metrics.boundingRect(QRect(0, 0, one + 1, 10000), 0, text).height();
    const auto fits = [&](int width) {
        const QRect r = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
        // The width is checked too, because a word that cannot break sticks out of the rectangle
        // instead of adding a line.
        return r.width() <= width && r.height() <= limit;
    };
    int low = one / 2, high = one;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (fits(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

QString typeText(const QString &code)
{
    bool ok = false;
    // The code is an index into kTypes: " 2 " gives "Erase Files & Folders", while "7", an empty
    // text or a word comes back unchanged.
    const int n = code.trimmed().toInt(&ok);
    return ok && n >= 0 && n < int(std::size(kTypes)) ? Report::tr(kTypes[n]) : code;
}

// The stored start time ("March 05, 2024  10:11:12") as "2024-03-05 10:11"; other texts as
// they are.
QString startText(const QString &stored)
{
    // The C locale reads the English month names whatever the system's language is. The two spaces
    // in the pattern are part of the stored form.
    const QDateTime t = QLocale::c().toDateTime(stored.trimmed(), QStringLiteral("MMMM dd, yyyy  HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : stored;
}

} // namespace

// The order matters: the type list is filled and the dates are set before their signals are
// connected, so building the page neither marks the dates as chosen nor queries the database.
Report::Report(QWidget *parent) : QWidget(parent), m_form(std::make_unique<Ui::Report>())
{
    m_form->setupUi(this);
    setObjectName(QStringLiteral("Report"));

    m_form->comboBox_type->addItem(tr("All types"), QString());
    // The item's data is the table index as text, the same code typeText() reads; the empty data
    // of "All types" stands for no type. filter() passes it to the database.
    for (size_t i = 0; i < std::size(kTypes); ++i)
        m_form->comboBox_type->addItem(tr(kTypes[i]), QString::number(i));

    QTableWidget *table = m_form->tableView;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({tr("Process ID"), tr("Started"), tr("Type"), tr("Status"), tr("Erased"),
                                      QString(), QString(), QString(), tr("Upload")});
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(34);
    for (int c = 0; c < ColumnCount; ++c)   // a heading short of room goes onto two lines
        table->horizontalHeaderItem(c)->setTextAlignment(int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextWordWrap);
    QHeaderView *header = table->horizontalHeader();
    header->setFixedHeight(30);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_form->label_empty->hide();
    m_form->pushButton_ReportSettings->setProperty("look", "outlined");
    m_form->pushButton_previous->setProperty("look", "outlined");
    m_form->pushButton_next->setProperty("look", "outlined");
    m_form->pushButton_previous->setToolTip(tr("Newer processes"));
    m_form->pushButton_next->setToolTip(tr("Older processes"));
    const QDate today = QDate::currentDate();
    for (QDateEdit *edit : {m_form->dateEdit_from, m_form->dateEdit_to}) {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));   // as the list shows its dates, in every language
        edit->setDate(today);
        // QDateEdit sends this signal for setDate() calls as well as for the user's input, so code
        // that sets a date itself must block it. Once m_datesChosen is set, LoadReports() no
        // longer moves the range.
        connect(edit, &QDateEdit::userDateChanged, this, [this] {
            m_datesChosen = true;
            filterChanged();
        });
    }
    connect(m_form->comboBox_type, &QComboBox::currentIndexChanged, this, [this] { filterChanged(); });

    // Created without a parent; addWidget() hands it to the stacked widget, which then owns it.
    // Index 0 of the stack is the list.
    m_settings = new ReportSetting;
    m_form->stackedWidget->addWidget(m_settings);
    connect(m_settings, &ReportSetting::closed, this, [this] { m_form->stackedWidget->setCurrentIndex(0); });

    theme::apply(this, theme::isDark());
    fitColumns();
}

// Defined here, where Ui::Report is complete, as the unique_ptr needs that to delete the form.
Report::~Report() = default;

// Asked of the service at each call. It can be null, so LoadReports() and loadPage() test it
// before use.
DatabaseManager *Report::database() const
{
    return KestrovaFileEraser::getInstance()->m_database;
}

ProcessListFilter Report::filter() const
{
    return {m_form->dateEdit_from->date(), m_form->dateEdit_to->date(), m_form->comboBox_type->currentData().toString()};
}

// Brings the list to the front and reads its first page again. Until the user picks a date, the
// range is also widened to all stored days.
void Report::LoadReports()
{
    m_form->stackedWidget->setCurrentIndex(0);
    DatabaseManager *db = database();
    if (!m_datesChosen && db) {
        // The range of what is stored, and today (a process of today is always in it).
        ProcessDateSpan span;
        const QDate today = QDate::currentDate();
        if (db->StoredProcessDays(&span)) {
            // Without the blockers each setDate() would run filterChanged() and set m_datesChosen,
            // which would freeze the range and load the list an extra time. With records from
            // March 1 to March 5 and today March 10, the range becomes March 1 to March 10.
            const QSignalBlocker a(m_form->dateEdit_from), b(m_form->dateEdit_to);
            m_form->dateEdit_from->setDate(span.first.isValid() ? qMin(span.first, today) : today);
            m_form->dateEdit_to->setDate(span.last.isValid() ? qMax(span.last, today) : today);
        }
    }
    m_pageStarts.clear();
    loadPage({});
}

// On a visible page this also goes back to the first page of the list, even from the report
// settings.
void Report::ApplyTheme()
{
    theme::apply(this, theme::isDark());
    m_settings->ApplyTheme();
    // A hidden page loads its list when it is shown: no queries at start-up for a page nobody sees.
    if (isVisible())
        LoadReports();
}

void Report::filterChanged()
{
    // A range the wrong way round is read as the one day it ends on.
    if (m_form->dateEdit_from->date() > m_form->dateEdit_to->date()) {
        // The end moves to the start: March 10 to March 5 becomes March 10 alone. The blocker
        // keeps this correction from calling filterChanged() again.
        const QSignalBlocker block(m_form->dateEdit_to);
        m_form->dateEdit_to->setDate(m_form->dateEdit_from->date());
    }
    m_pageStarts.clear();
    loadPage({});
}

// Shows the page that begins after the given key; an empty key means the first page. Success
// appends the key to m_pageStarts, so a caller going back must first take that page's key off the
// list.
void Report::loadPage(const ProcessPageKey &start)
{
    m_rows.clear();
    m_hasNext = false;
    m_total = 0;
    DatabaseManager *db = database();
    const ProcessListFilter f = filter();
    ProcessPageKey next;
    if (!db || !db->CountProcesses(f, &m_total) || !db->ListProcessPage(f, start, kPageRows + 1, &m_rows, &next)) {
        // The calls stop at the first failure, which can leave a total without rows, so both are
        // cleared and the table is emptied before the message appears.
        m_rows.clear();
        m_total = 0;
        fillTable();
        const QString why = db ? db->lastError() : QString();
        showMessage(tr("The erasure records cannot be read from the database.")
                    + (why.isEmpty() ? QString() : QStringLiteral("\n") + why));
        return;
    }
    m_pageStarts.append(start);
    // One row more than a page tells whether another page follows.
    if (m_rows.size() > kPageRows) {
        m_rows.resize(kPageRows);
        m_hasNext = true;
    }
    // Taken after the cut, so the key is that of the last row shown, not of the extra one. For an
    // empty page the old key stays, but m_hasNext is false and it is not used.
    if (!m_rows.isEmpty())
        m_nextStart = {m_rows.last().m_recordedAt, m_rows.last().m_processId};
    fillTable();
    showMessage(m_rows.isEmpty() ? tr("No erasure process was stored in this range.") : QString());
}

// Rebuilds the whole table from m_rows, then the page line and the paging buttons. fitColumns()
// comes last because it measures the finished cells and buttons.
void Report::fillTable()
{
    QTableWidget *table = m_form->tableView;
    table->clearContents();
    table->setRowCount(int(m_rows.size()));
    const struct {
        Column column;
        const char *name;
        const char *text;
        const char *tip;
    } actions[] = {
        {ColumnPdf, "pushButton_pdf", QT_TRANSLATE_NOOP("Report", "PDF"), QT_TRANSLATE_NOOP("Report", "Save as PDF")},
        {ColumnXml, "pushButton_xml", QT_TRANSLATE_NOOP("Report", "XML"), QT_TRANSLATE_NOOP("Report", "Save as XML")},
        {ColumnPreview, "pushButton_preview", QT_TRANSLATE_NOOP("Report", "Preview"),
         QT_TRANSLATE_NOOP("Report", "Show the report")},
    };
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const ProcessListRow &p = m_rows[r];
        const QString items = QStringLiteral("%1 / %2").arg(p.m_succeeded.trimmed(), p.m_totalFiles.trimmed());
        // The stored status is the erasure thread's English word: shown in the program's language.
        const QString status = QCoreApplication::translate("MainWipeThread", p.m_status.trimmed().toUtf8().constData());
        // The position in this array is the column number, so the order must match the headings.
        // The tooltips below use the same order and keep the stored start time and status.
        const QString texts[] = {p.m_processId, startText(p.m_startTime), typeText(p.m_processType), status, items};
        const QString tips[] = {p.m_processId, p.m_startTime, texts[2], p.m_status,
                                tr("%1 of %2 items erased").arg(p.m_succeeded.trimmed(), p.m_totalFiles.trimmed())};
        for (int c = 0; c < int(std::size(texts)); ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            item->setToolTip(tips[c]);
            table->setItem(r, c, item);
        }
        for (const auto &a : actions) {
            auto *button = new QPushButton(tr(a.text));
            button->setObjectName(QLatin1String(a.name));
            button->setToolTip(tr(a.tip));
            button->setProperty("look", "action");
            button->setCursor(Qt::PointingHandCursor);
            const Column column = a.column;
            // The button remembers its row number, not the process; that holds because the buttons
            // are made anew whenever m_rows is loaded.
            connect(button, &QPushButton::clicked, this, [this, r, column] { on_tableView_cellClicked(r, column); });
            table->setCellWidget(r, column, button);
        }
        // Only a process the cloud has not received can be uploaded.
        if (isUploadable(p)) {
            auto *button = new QPushButton(tr("Upload"));
            button->setObjectName(QStringLiteral("pushButton_upload"));
            button->setToolTip(tr("Send this report to the cloud"));
            button->setProperty("look", "action");
            button->setCursor(Qt::PointingHandCursor);
            connect(button, &QPushButton::clicked, this, [this, r] { on_tableView_cellClicked(r, ColumnUpload); });
            table->setCellWidget(r, ColumnUpload, button);
        }
    }
    // If a page held 20 rows, page index 2 with 5 rows would read "41-45": 2 * 20 + 1 = 41 and 41
    // + 5 - 1 = 45.
    const qint64 first = qint64(pageIndex()) * kPageRows + 1;
    m_form->label_pageInfo->setText(m_rows.isEmpty() ? QString()
                                                     : tr("%1-%2 of %3")
                                                           .arg(first)
                                                           .arg(first + m_rows.size() - 1)
                                                           .arg(m_total));
    m_form->pushButton_previous->setEnabled(pageIndex() > 0);
    m_form->pushButton_next->setEnabled(m_hasNext);
    fitColumns();
}

// Sets the column widths by hand, since the header's sections are fixed and there is no horizontal
// scroll bar. It measures each cell of the page, then shares out spare room or takes back what is
// missing.
void Report::fitColumns()
{
    QTableWidget *table = m_form->tableView;
    // The sheet's fonts and paddings take effect on polishing; measuring before that would use the
    // wrong ones.
    table->ensurePolished();
    QHeaderView *header = table->horizontalHeader();
    const QFontMetrics metrics = table->fontMetrics(), headings = header->fontMetrics();
    // The room beside the vertical scroll bar, kept for it whether a page needs it or not: the
    // columns do not move as the list grows.
    const int room = table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
    // What each column needs for its heading and texts on one line, on two, and for its heading
    // alone on two, measured as the style lays them out on one line.
    table->setWordWrap(false);
    int widths[ColumnCount], twoLines[ColumnCount], heading[ColumnCount];
    int used = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        const QString title = table->horizontalHeaderItem(c)->text();
        widths[c] = header->sectionSizeHint(c);
        // Taking the heading's text off the hint leaves its padding. A hint of 90 with a text of
        // 70 that fits two lines in 40 gives 90 - 70 + 40 = 60.
        heading[c] = twoLines[c] = widths[c] - headings.horizontalAdvance(title) + twoLineWidth(headings, title);
        for (int r = 0; r < table->rowCount(); ++r) {
            const QModelIndex index = table->model()->index(r, c);
            const QString text = index.data().toString();
            if (QWidget *button = table->indexWidget(index)) {
                // A cell's widget has the cell's text room (its padding left aside).
                QStyleOptionViewItem cell;
                cell.initFrom(table->viewport());
                cell.rect = table->visualRect(index);
                cell.features = QStyleOptionViewItem::HasDisplay;
                cell.index = index;
                cell.widget = table;
                cell.showDecorationSelected = true;   // the room, not the text's size
                // The style tells how much of the cell is left for text; the rest is padding. A
                // cell 100 wide with a text room of 88 has a padding of 12, which the button's
                // column needs on top of the button.
                const int padding = cell.rect.width() - table->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, table).width();
                widths[c] = qMax(widths[c], button->sizeHint().width() + padding);
                twoLines[c] = heading[c] = qMax(twoLines[c], widths[c]);
            } else if (!text.isEmpty()) {
                const int one = table->sizeHintForIndex(index).width();
                widths[c] = qMax(widths[c], one);
                // The texts raise twoLines but not heading. That difference is what the second
                // pass below may cut from a column.
                twoLines[c] = qMax(twoLines[c], one - metrics.horizontalAdvance(text) + twoLineWidth(metrics, text));
            }
        }
        used += widths[c];
    }
    table->setWordWrap(true);
    if (used <= room) {
        widths[ColumnType] += room - used;   // the type's texts are the longest
    } else {
        // Short of room: the text columns break their headings and texts onto two lines, then
        // cut the texts.
        for (const int *floor : {twoLines, heading})
            for (Column c : kGiveWay) {
                // A column gives up no more than it has above its floor and no more than is still
                // missing. With 60 missing, a column of 120 with a floor of 80 gives 40 and the
                // next is asked for 20; once nothing is missing, the cuts are 0.
                const int cut = qBound(0, widths[c] - floor[c], used - room);
                widths[c] -= cut;
                used -= cut;
            }
    }
    for (int c = 0; c < ColumnCount; ++c)
        table->setColumnWidth(c, widths[c]);
}

// An empty text hides the label. raise() puts it above its siblings, so the table does not cover
// it.
void Report::showMessage(const QString &text)
{
    m_form->label_empty->setText(text);
    m_form->label_empty->setVisible(!text.isEmpty());
    m_form->label_empty->raise();
}

void Report::on_pushButton_next_clicked()
{
    if (m_hasNext)
        loadPage(m_nextStart);
}

void Report::on_pushButton_previous_clicked()
{
    // The first page has nothing before it. With the keys A, B, C and C shown, C is dropped and B
    // is taken out; loadPage() appends B again, which leaves A, B.
    if (m_pageStarts.size() < 2)
        return;
    m_pageStarts.removeLast();
    loadPage(m_pageStarts.takeLast());
}

void Report::on_pushButton_ReportSettings_clicked()
{
    m_settings->Load();
    m_form->stackedWidget->setCurrentWidget(m_settings);
}

// The buttons made in fillTable() call this directly, as a cell's widget takes the click itself.
// Clicks on the text columns do nothing.
void Report::on_tableView_cellClicked(int row, int column)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const QString id = m_rows[row].m_processId;
    switch (column) {
    case ColumnPdf:
        openSaveDialog(window(), id, ReportFormat::Pdf);
        break;
    case ColumnXml:
        openSaveDialog(window(), id, ReportFormat::Xml);
        break;
    case ColumnPreview:
        openPreview(id);
        break;
    case ColumnUpload:
        upload(m_rows[row]);
        break;
    default:
        break;
    }
}

void Report::on_tableView_cellDoubleClicked(int row, int column)
{
    // Only the text columns, which lie before the PDF column, open the preview.
    if (column < ColumnPdf && row >= 0 && row < m_rows.size())
        openPreview(m_rows[row].m_processId);
}

// Returns at once, as show() does not wait for the dialog. The parent is the main window, or the
// preview when saving starts there.
void Report::openSaveDialog(QWidget *parent, const QString &processId, ReportFormat format)
{
    auto *dialog = new ReportSaveDlg(database(), processId, format, parent);
    dialog->show();
}

void Report::openPreview(const QString &processId)
{
    auto *preview = new ReportPreviewDlg(database(), processId, window());
    // Capturing the preview is sound because it sends the signal itself and so still exists when
    // the lambda runs.
    connect(preview, &ReportPreviewDlg::saveRequested, this,
            [this, preview](const QString &id, ReportFormat format) { openSaveDialog(preview, id, format); });
    // A report that cannot be loaded is dropped before its window ever appears.
    if (!preview->Load()) {
        delete preview;
        return;
    }
    preview->show();
}

// Either a process id that starts with "Local", in this exact case, or a send flag of "0". An
// empty flag alone does not qualify.
bool Report::isUploadable(const ProcessListRow &row)
{
    return row.m_processId.startsWith(QLatin1String("Local")) || row.m_sendData.trimmed() == u"0";
}

void Report::upload(const ProcessListRow &row)
{
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    DatabaseManager *db = s->m_database;
    // Checked again here, although fillTable() makes the button for uploadable rows only: a click
    // on the bare cell of another row arrives here too.
    if (!db || !isUploadable(row))
        return;
    if (s->m_cloudConnected != 1) {
        MassageBoxDlg box(reportupload::UploadTitle(s->storedSettings().m_languageIndex),
                          tr("Log in to your cloud account to upload reports."), 0, 0);
        box.exec();
        return;
    }
    QString reply;
    if (row.m_processId.startsWith(QLatin1String("Local"))) {
        reply = reportupload::SendInitialData(*db, row.m_processId);
        // A reply whose first "|" lies further on carries its id from position 9 up to it.
        const qsizetype bar = reply.indexOf(u'|');
        // With a bar at position 12 the id is the 3 characters from 9 to 11. A bar at 9 or
        // earlier, or none (-1), leaves the reply whole.
        if (bar > 9)
            reply = reply.mid(9, bar - 9);
    } else {
        // The cloud knows the process already (its start record was taken): only its results go.
        db->LoadProcessInfo(row.m_processId);
        reply = row.m_processId;
    }
    // Given to UploadReports() for its messages. exec() holds the upload until the user closes the
    // box.
    const auto boxes = [](const DatabaseMessage &m) {
        MassageBoxDlg box(m.title, m.text, 0, 0);
        box.exec();
    };
    // LoadReports() clears m_rows, which row refers into when called from the table, so row must
    // not be used after it.
    if (!reportupload::UploadReports(*db, row.m_processId, reply, boxes).isEmpty())
        LoadReports();
}
