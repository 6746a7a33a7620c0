/*
 * Measures the texts of a QTableView against the room its style leaves them and returns a readable
 * line for each one found cut, so an empty list means no cut was found. cutCells begins with the
 * result of cutHeadings, then walks the cells in view column by column. Both read the table's
 * current geometry, so sizes, fonts and column widths must be settled before the call.
 */
#include "CellFit.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace {

QString heading(const QTableView *table, int column)
{
    return table->model()->headerData(column, Qt::Horizontal).toString();
}

// A heading fits its section: its text within the label room the style gives the section, on
// one line, or, where it wraps, its words on lines within that room.
bool headingFits(const QHeaderView *header, int section, const QString &title)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
    option.section = section;
    option.text = title;
    option.orientation = header->orientation();
    const QVariant alignment = header->model()->headerData(section, header->orientation(), Qt::TextAlignmentRole);
    // A model that gives no alignment leaves the header's default for the layout, but the wrap
    // test below reads the model's value alone: an invalid one converts to 0 and counts as not
    // wrapping.
    option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
    const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const QFontMetrics metrics = header->fontMetrics();
    if (metrics.horizontalAdvance(title) <= room.width())
        return true;
    if (!(alignment.toInt() & Qt::TextWordWrap))
        return false;
    const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, title);
    return need.width() <= room.width() && need.height() <= room.height();
}

// The room the style leaves a cell's text (where it lays the text out and elides it).
QRect textRoom(const QTableView *table, const QModelIndex &index, const QString &text)
{
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualRect(index);
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.font = table->font();
    option.fontMetrics = table->fontMetrics();
    option.index = index;
    option.widget = table;
    option.textElideMode = table->textElideMode();
    option.showDecorationSelected = true;   // the whole room, not the text's own size
    QStyle *style = table->style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
    // Qt's common style insets item text by this margin on both sides, so the raw rectangle would
    // promise too much: with a frame margin of 2, a width of 100 leaves 94.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    return room.adjusted(margin, 0, -margin, 0);
}

} // namespace

QStringList cutHeadings(const QTableView *table)
{
    QStringList problems;
    const QHeaderView *header = table->horizontalHeader();
    // Without a model there is nothing to ask for headings, and a hidden header cuts nothing a
    // user could see.
    if (!table->model() || !header->isVisible())
        return problems;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const QString title = heading(table, c);
        if (!table->isColumnHidden(c) && !title.isEmpty() && !headingFits(header, c, title))
            problems << QStringLiteral("heading \"%1\" cut in %2").arg(title).arg(header->sectionSize(c));
    }
    return problems;
}

QStringList cutCells(const QTableView *table)
{
    // Safe before the model check below, since cutHeadings tests for a missing model itself.
    QStringList problems = cutHeadings(table);
    const QAbstractItemModel *model = table->model();
    if (!model)
        return problems;
    const QRect view = table->viewport()->rect();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const QString title = heading(table, c);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            const QRect cell = table->visualRect(index);
            // Both rectangles are in viewport coordinates. A cell scrolled partly out of view
            // still counts and is measured at its full size.
            if (table->isRowHidden(r) || !cell.intersects(view))
                continue;
            // A button set on the cell is judged by its size hint, and the cell's own text is then
            // skipped, even when the button is hidden. Other widgets, or none, fall through to the
            // text check.
            if (const auto *button = qobject_cast<const QAbstractButton *>(table->indexWidget(index))) {
                if (button->isVisible() && button->sizeHint().width() > button->width())
                    problems << QStringLiteral("row %1, \"%2\": button \"%3\" %4 wide, %5 needed")
                                    .arg(r)
                                    .arg(title, button->text())
                                    .arg(button->width())
                                    .arg(button->sizeHint().width());
                continue;
            }
            const QString text = index.data().toString();
            if (text.isEmpty())
                continue;
            // A wrapping table breaks a text at its words: cut where a word is wider than the
            // room or the lines are taller.
            const QRect room = textRoom(table, index, text);
            const QFontMetrics metrics = table->fontMetrics();
            // Without wrapping only the width can fail, as the needed height is set to 0: a text
            // 120 wide in a room of 94 is reported as cut.
            const QSize need = table->wordWrap()
                                   ? metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text).size()
                                   : QSize(metrics.horizontalAdvance(text), 0);
            if (need.width() > room.width() || need.height() > room.height())
                problems << QStringLiteral("row %1, \"%2\": \"%3\" %4 x %5 in %6 x %7")
                                .arg(r)
                                .arg(title, text)
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height());
        }
    }
    return problems;
}
