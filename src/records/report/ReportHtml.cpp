/*
 * Builds the report as a single HTML string, with its pictures embedded as data: URLs so that it
 * needs no other files. HtmlReport appends to one buffer from top to bottom: header band, title,
 * notices, sections, sign-off, item tables and footer. The wording comes from the content
 * functions and passes through esc() on its way in. Items are read from the model page by page,
 * and when reading a table fails, build() returns an empty string instead of a partial document.
 */
#include "records/report/ReportHtml.h"

#include "records/report/ReportContent.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>

namespace records::report {

namespace {

// Escaping comes first and the line break tags last, or the tags themselves would be escaped.
// Other control characters, tabs included, become blanks; the newline is spared until it is
// replaced at the end.
QString esc(const QString &text)
{
    QString t = text.toHtmlEscaped();
    for (QChar &c : t)
        if (c.unicode() < 0x20 && c != u'\n')
            c = u' ';
    return t.replace(u'\n', QStringLiteral("<br>"));
}

// A picture as a data: URL, no larger than it is shown.
QString dataUrl(const QImage &image, const QSize &box)
{
    if (image.isNull())
        return {};
    // Pictures are only ever made smaller: a 480 x 100 logo in a 240 x 72 box becomes 240 x 50,
    // while one that fits is embedded as it is.
    const QImage shown = image.width() > box.width() || image.height() > box.height()
                             ? image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : image;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    shown.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The watermark as the faint picture the PDF shows behind the text, centred on a tile of about
// a page (a text browser repeats the background over the whole text).
QImage watermarkTile(const QImage &image)
{
    if (image.isNull())
        return {};
    const QSize page(900, 1200);
    QImage out(page, QImage::Format_RGB32);
    out.fill(Qt::white);
    // Fits the picture into 60% of the tile, 540 x 720, enlarging a small one. A square picture
    // becomes 540 x 540 and is drawn at (180, 330).
    const QSize size = image.size().scaled(page * 0.6, Qt::KeepAspectRatio);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is blended into the white here, because the background attribute that carries
    // the tile has no opacity of its own.
    p.setOpacity(0.09);
    p.drawImage(QRect(QPoint((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size), image);
    return out;
}

// The class names are used as literals in HtmlReport, so a class renamed here must be renamed
// there too.
const char *const kStyle =
    "body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; color: #202428; }"
    "h1 { font-size: 20pt; color: #1B3A57; margin: 0; }"
    "h2 { font-size: 11pt; color: #1D67B1; margin-top: 14px; margin-bottom: 4px;"
    " border-bottom: 1px solid #B9D1EA; }"
    ".sub { color: #5B6670; }"
    ".label { color: #5B6670; font-size: 7pt; }"
    ".code { font-family: 'DejaVu Sans Mono', monospace; }"
    ".notice { background-color: #FDF1DC; border-left: 4px solid #C27A0E; }"
    ".head { font-size: 12pt; font-weight: bold; color: #1B3A57; }"
    "th { background-color: #DCE8F5; color: #1B3A57; font-size: 8pt; text-align: left; }"
    "td.cell { font-size: 8pt; border-bottom: 1px solid #B9D1EA; }"
    ".num { text-align: right; }"
    ".good { color: #1E6B33; font-weight: bold; }"
    ".bad { color: #B3261E; font-weight: bold; }"
    ".why { color: #5B6670; font-size: 7pt; }";

// Good for one document: run() moves the buffer out at its end. The object keeps references to the
// model and the options, so both must outlive it.
class HtmlReport {
public:
    HtmlReport(const ReportModel &model, const HtmlOptions &options) : m(model), opt(options) {}

    bool run(QString *out, QString *reason)
    {
        h.reserve(64 * 1024);
        h += QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") + esc(content::title())
             + QStringLiteral("</title><style>") + QLatin1String(kStyle) + QStringLiteral("</style></head><body");
        // The box equals the size of the tile, so dataUrl() embeds it without scaling it again.
        if (!m.watermark.isNull())
            h += QStringLiteral(" background=\"") + dataUrl(watermarkTile(m.watermark), QSize(900, 1200)) + u'"';
        h += u'>';
        headerBand();
        h += QStringLiteral("<h1>") + esc(content::title()) + QStringLiteral("</h1><p class=\"sub\">")
             + esc(content::subtitle(m)) + QStringLiteral("</p>");
        for (const QString &n : content::notices(m))
            h += QStringLiteral("<table width=\"100%\" cellpadding=\"6\"><tr><td class=\"notice\">") + esc(n)
                 + QStringLiteral("</td></tr></table>");
        for (const content::Section &s : content::sections(m))
            section(s);
        signOff();
        const QList<ItemTable> tables = content::tablesWithItems(m);
        // A table that cannot be read ends the run before *out is assigned, so the caller's string
        // stays untouched.
        for (ItemTable t : tables)
            if (!table(t, reason))
                return false;
        if (tables.isEmpty())
            h += QStringLiteral("<p class=\"sub\">") + esc(content::noItemsText()) + QStringLiteral("</p>");
        h += QStringLiteral("<hr><p class=\"sub\">") + esc(content::footer(m)) + QStringLiteral("</p></body></html>");
        *out = std::move(h);
        return true;
    }

private:
    void headerBand()
    {
        if (m.topLogo.isNull() && m.header.isEmpty())
            return;
        h += QStringLiteral("<table width=\"100%\" cellpadding=\"0\"><tr>");
        if (!m.topLogo.isNull())
            h += QStringLiteral("<td valign=\"middle\"><img src=\"") + dataUrl(m.topLogo, QSize(240, 72))
                 + QStringLiteral("\"></td>");
        h += QStringLiteral("<td valign=\"middle\" align=\"right\" class=\"head\">") + esc(m.header)
             + QStringLiteral("</td></tr></table><hr>");
    }

    void section(const content::Section &s)
    {
        h += QStringLiteral("<h2>") + esc(s.title) + QStringLiteral("</h2><table width=\"100%\" cellpadding=\"2\">");
        // Two fields share a row. The second cell is written even when no field is left for it, so
        // the 50% columns hold: five fields give three rows, the last with an empty right half.
        for (qsizetype i = 0; i < s.fields.size(); i += 2) {
            h += QStringLiteral("<tr>");
            for (qsizetype j = i; j < i + 2; ++j) {
                h += QStringLiteral("<td width=\"50%\" valign=\"top\">");
                if (j < s.fields.size()) {
                    const content::Field &f = s.fields[j];
                    h += QStringLiteral("<span class=\"label\">") + esc(f.label) + QStringLiteral("</span><br>")
                         + (f.code ? QStringLiteral("<span class=\"code\">") : QStringLiteral("<span>"))
                         + (f.value.isEmpty() ? QStringLiteral("&ndash;") : esc(f.value)) + QStringLiteral("</span>");
                }
                h += QStringLiteral("</td>");
            }
            h += QStringLiteral("</tr>");
        }
        h += QStringLiteral("</table>");
    }

    void signOff()
    {
        h += QStringLiteral("<h2>") + esc(content::signOffTitle())
             + QStringLiteral("</h2><table width=\"100%\" cellpadding=\"4\"><tr>");
        // Points at the people in the model instead of copying them with their signature pictures.
        const std::pair<QString, const ReportPerson *> people[] = {{content::erasurePersonTitle(), &m.erasurePerson},
                                                                   {content::validatorTitle(), &m.validator}};
        for (const auto &[title, person] : people) {
            h += QStringLiteral("<td width=\"50%\" valign=\"top\"><span class=\"label\">") + esc(title)
                 + QStringLiteral("</span><br>");
            // Without a picture the rule and the caption below are still written, so both halves
            // of the sign-off keep their form.
            if (!person->signature.isNull())
                h += QStringLiteral("<img src=\"") + dataUrl(person->signature, QSize(240, 72)) + QStringLiteral("\">");
            h += QStringLiteral("<hr><span class=\"label\">") + esc(content::signatureCaption())
                 + QStringLiteral("</span><br><b>")
                 + (person->name.isEmpty() ? QStringLiteral("&ndash;") : esc(person->name)) + QStringLiteral("</b>");
            if (!person->department.isEmpty())
                h += QStringLiteral("<br><span class=\"sub\">") + esc(person->department) + QStringLiteral("</span>");
            h += QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr></table>");
    }

    bool table(ItemTable t, QString *reason)
    {
        const QList<content::Column> cols = content::columns(t);
        // The heading gives the full number of items, even when the item limit cuts the rows
        // short.
        h += QStringLiteral("<h2>") + esc(content::tableTitle(t)) + QStringLiteral(" (")
             + esc(content::grouped(quint64(m.itemCount(t)))) + QStringLiteral(")</h2>")
             + QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
        // The share becomes a percentage: 0.61 gives a width of 61%.
        for (const content::Column &c : cols)
            h += QStringLiteral("<th width=\"%1%\"%2>").arg(int(c.share * 100)).arg(c.right ? QStringLiteral(" class=\"num\"") : QString())
                 + esc(c.title) + QStringLiteral("</th>");
        h += QStringLiteral("</tr></thead>");
        qint64 shown = 0;
        const bool ok = m.forEachItemPage(
            t,
            [&](const QList<ReportItem> &page) {
                for (const ReportItem &i : page) {
                    // Tested before the row is counted, so shown never exceeds the limit.
                    // Returning false tells the model to stop reading; a limit of 0 or less means
                    // all items.
                    if (opt.itemLimit > 0 && shown >= opt.itemLimit)
                        return false;
                    ++shown;
                    row(cols, i);
                }
                return true;
            },
            reason);
        h += QStringLiteral("</table>");
        // Tells a stop at the limit from a failed read, since the result in ok is not enough for
        // that. With a limit of 500 and 1200 items, 500 rows are written, the note speaks of 700
        // more and the table counts as a success. With exactly 500 items nothing was held back, so
        // ok decides.
        const bool limited = opt.itemLimit > 0 && shown >= opt.itemLimit && m.itemCount(t) > shown;
        if (limited) {
            h += QStringLiteral("<p class=\"sub\">")
                 + esc(QCoreApplication::translate("ReportWriter", "%1 more items are in the saved report.")
                           .arg(content::grouped(quint64(m.itemCount(t) - shown))))
                 + QStringLiteral("</p>");
            return true;
        }
        return ok;
    }

    // Expects cols from columns() for the table the item belongs to, as the cell index is used for
    // both lists. Only the alignment is taken from there; the widths were set in the table head.
    void row(const QList<content::Column> &cols, const ReportItem &i)
    {
        const QStringList cells = content::cells(i);
        h += QStringLiteral("<tr>");
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const bool last = c + 1 == cells.size();
            h += cols[c].right ? QStringLiteral("<td class=\"cell num\">") : QStringLiteral("<td class=\"cell\">");
            if (last) {
                // Completed is the one outcome shown as good; each of the others gets the warning
                // colour, with its stored error beneath in the same cell so that the number of
                // columns stays the same.
                h += (i.outcome == ItemOutcome::Completed ? QStringLiteral("<span class=\"good\">")
                                                          : QStringLiteral("<span class=\"bad\">"))
                     + (cells[c].isEmpty() ? QStringLiteral("&ndash;") : esc(cells[c])) + QStringLiteral("</span>");
                const QString why = content::detail(i);
                if (!why.isEmpty())
                    h += QStringLiteral("<br><span class=\"why\">") + esc(why) + QStringLiteral("</span>");
            } else {
                h += esc(cells[c]);
            }
            h += QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>");
    }

    const ReportModel &m;
    const HtmlOptions &opt;
    QString h;
};

} // namespace

// The reason is handed down to the model's item reader; nothing in HtmlReport writes to it.
QString ReportHtml::build(const ReportModel &model, const HtmlOptions &options, QString *reason)
{
    QString out;
    if (!HtmlReport(model, options).run(&out, reason))
        return {};
    return out;
}

} // namespace records::report
