/*
 * Lays the report out as a PDF in two passes over the same code: the first has no painter and only
 * counts the pages, the second paints them with the total in each footer. PdfLayout moves a cursor
 * y down the page, first through the certificate part and then through the item tables, whose rows
 * come from the model page by page. Painting depends on the painter, but the movement of y and the
 * page breaks must not, or the two passes would count differently. ReportPdfWriter sets up the
 * document, runs both passes and compares their page counts.
 */
#include "records/report/ReportPdfWriter.h"

#include "platform/FileDevice.h"
#include "records/report/ReportContent.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <array>
#include <memory>
#include <vector>

namespace records::report {

namespace {

// Layout coordinates are dots of this resolution, with y growing downwards. The writer must be set
// to the same value, or mm() and pt() would give wrong lengths.
constexpr int kDpi = 300;

// Colours of the report (one look, printed on white).
const QColor kInk(0x1B, 0x3A, 0x57);
const QColor kAccent(0x1D, 0x67, 0xB1);
const QColor kGrey(0x5B, 0x66, 0x70);
const QColor kRule(0xB9, 0xD1, 0xEA);
const QColor kHeadFill(0xDC, 0xE8, 0xF5);
const QColor kStripe(0xF4, 0xF8, 0xFC);
const QColor kWarnFill(0xFD, 0xF1, 0xDC);
const QColor kWarnLine(0xC2, 0x7A, 0x0E);
const QColor kBad(0xB3, 0x26, 0x1E);
const QColor kGood(0x1E, 0x6B, 0x33);
const QColor kText(0x20, 0x24, 0x28);

QString tr(const char *text) { return QCoreApplication::translate("ReportWriter", text); }

// mm(25.4) is 300 dots and mm(18) about 213; pt(72) is 300 dots as well, so a rule of 0.5 points
// is about 2 dots thick.
double mm(double v) { return v * kDpi / 25.4; }
double pt(double v) { return v * kDpi / 72.0; }

// Control characters would show as boxes; line breaks stay.
QString printable(QString text)
{
    // Each control character is replaced by one blank, so the text keeps its length; tabs become
    // blanks too.
    for (QChar &c : text)
        if (c.unicode() < 0x20 && c != u'\n')
            c = u' ';
    return text;
}

// A font with its measures in writer dots, filled by setFace. Line keeps plain pointers to faces,
// so a face must stay in place while lines made with it are in use.
struct Face {
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;
    double line = 0;
    double ascent = 0;
    // Advances of the printable ASCII letters: the faces are drawn without shaping, so an
    // ASCII text is as wide as its letters (most paths are; measuring them letter by letter
    // is what lets 100,000 rows be laid out in time).
    std::array<double, 128> ascii{};

    // True only for 0x20 to 0x7E, the range setFace fills in the table. It also guards the index:
    // a letter outside ASCII must not reach ascii[].
    static bool isAscii(const QString &text)
    {
        for (const QChar c : text)
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                return false;
        return true;
    }
    // Other texts are measured as a whole by the font metrics, which is slower but also right for
    // letters that the table does not hold.
    double advance(const QString &text) const
    {
        if (!isAscii(text))
            return metrics->horizontalAdvance(text);
        double w = 0;
        for (const QChar c : text)
            w += ascii[c.unicode()];
        return w;
    }
};

// One line after wrapping, ready to paint. It does not own its face.
struct Line {
    QString text;
    const Face *face;
    QColor color;
};

// Holds the state of one pass. The paint helpers draw at a given place and leave y alone; the
// methods that place a block move y past it afterwards, with or without a painter.
class PdfLayout {
public:
    PdfLayout(const ReportModel &model, QPdfWriter *writer, QIODevice *device, const PdfOptions &options)
        : m(model), w(writer), out(device), opt(options)
    {
        // The writer's page size, resolution and zero margins must be set before this point,
        // because all edges derive from its width and height. An A4 page is about 2,480 dots wide,
        // which puts the text between about 213 and 2,267.
        pageW = writer->width();
        pageH = writer->height();
        left = mm(18);
        right = pageW - mm(18);
        top = mm(16);
        // The 20 mm below this edge are left for the footer, which footer() places by bottom and
        // not by y.
        bottom = pageH - mm(20);
        const QString sans = QStringLiteral("DejaVu Sans"), mono = QStringLiteral("DejaVu Sans Mono");
        setFace(body, sans, 9, false);
        setFace(bold, sans, 9, true);
        setFace(small, sans, 7.5, false);
        setFace(label, sans, 7, false);
        setFace(code, mono, 8.5, false);
        setFace(sectionFace, sans, 11, true);
        setFace(titleFace, sans, 20, true);
        setFace(headerFace, sans, 11, true);
        setFace(cell, sans, 8, false);
        setFace(cellBold, sans, 8, true);
        setFace(cellSmall, sans, 7, false);
        label.font.setLetterSpacing(QFont::PercentageSpacing, 104);
    }

    // One run over the whole report; painter null: measure only (counts the pages).
    bool run(QPainter *painter, int pages, QString *reason)
    {
        // Page and painter start afresh here but the count of finished rows does not, so each pass
        // needs its own PdfLayout.
        p = painter;
        totalPages = pages;
        page = 0;
        startPage();
        certificate();
        const QList<ItemTable> tables = content::tablesWithItems(m);
        for (ItemTable t : tables)
            if (!table(t, reason))
                return false;
        if (tables.isEmpty()) {
            // The room is reserved before painting, as everywhere in this class: ensure() may
            // start a new page and so change y.
            ensure(body.line * 2);
            paintLines({{content::noItemsText(), &body, kGrey}}, left, y, right - left);
            y += body.line * 2;
        }
        return true;
    }

    // Meaningful only after run() has succeeded; the second pass takes it as its total.
    int pageCount() const { return page; }

private:
    void setFace(Face &f, const QString &family, double size, bool isBold)
    {
        f.font = QFont(family);
        f.font.setPointSizeF(size);
        f.font.setBold(isBold);
        // No ligatures: the text must read (and be found) as the letters it is made of.
        f.font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
        // Ties the font to the writer, so that the metrics below come in its 300 dpi dots. Metrics
        // for the screen would give widths that do not match the page.
        f.font = QFont(f.font, w);
        f.metrics = std::make_unique<QFontMetricsF>(f.font, w);
        f.line = f.metrics->lineSpacing();
        f.ascent = f.metrics->ascent();
        for (char16_t c = 0x20; c < 0x7F; ++c)
            f.ascii[c] = f.metrics->horizontalAdvance(QString(QChar(c)));
    }

    // The lines a text takes in a width: broken between words, or anywhere in a word wider
    // than the width (anywhere: at any character, for paths). Nothing is cut off.
    QStringList wrap(const QString &raw, const Face &f, double width, bool anywhere = false) const
    {
        // The result has at least one line, even for an empty text, which fits any width and so
        // gives one empty line. Callers that want no line for an empty text must test for it
        // themselves.
        const QString text = printable(raw);
        if (!text.contains(u'\n') && f.advance(text) <= width)
            return {text};
        QStringList out;
        for (const QString &paragraph : text.split(u'\n')) {
            // An empty paragraph passes this test too, which keeps blank lines between paragraphs.
            if (f.advance(paragraph) <= width)
                out << paragraph;
            else if (Face::isAscii(paragraph))
                wrapAscii(paragraph, f, width, anywhere, &out);
            else
                wrapShaped(paragraph, f, width, anywhere, &out);
        }
        return out;
    }

    // Letter by letter: a line ends before the letter that would pass the width, or after its
    // last blank when words are kept whole.
    static void wrapAscii(const QString &text, const Face &f, double width, bool anywhere, QStringList *out)
    {
        // start is the first letter of the current line, used the width of the letters from there
        // up to i, and lastBlank the latest blank seen, or -1 when the line has none.
        qsizetype start = 0, lastBlank = -1;
        double used = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const double a = f.ascii[text[i].unicode()];
            // i > start gives every line at least one letter, so the loop moves on even where a
            // single letter is wider than the width.
            if (used + a > width && i > start) {
                // With letters of equal width and room for 12, "erase all files" overflows at the
                // l of "files". The last blank is at 9, so the line is "erase all" and the next
                // one starts at 10. Without a usable blank the cut is at i.
                qsizetype cut = !anywhere && lastBlank > start ? lastBlank + 1 : i;
                *out << text.mid(start, cut - start).trimmed();
                while (cut < i && text[cut] == u' ')
                    ++cut;
                start = cut;
                lastBlank = -1;
                used = 0;
                // The letters between the cut and i already belong to the new line, so their width
                // is added up again: in the example these are the two letters "fi".
                for (qsizetype j = start; j < i; ++j) {
                    used += f.ascii[text[j].unicode()];
                    if (text[j] == u' ')
                        lastBlank = j;
                }
            }
            used += a;
            if (text[i] == u' ')
                lastBlank = i;
        }
        if (start < text.size())
            *out << text.mid(start).trimmed();
    }

    void wrapShaped(const QString &text, const Face &f, double width, bool anywhere, QStringList *out) const
    {
        // Given the writer as its paint device, so that the layout breaks lines by the same dots
        // as the rest of the page.
        QTextLayout layout(text, f.font, w);
        QTextOption option;
        option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // The width has to be set right after createLine(); only then is it decided how much text
        // the line takes.
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(width);
            *out << text.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
    }

    // Adds the same line heights by which paintLines moves down, so the room reserved for a block
    // is the room it takes.
    double height(const std::vector<Line> &lines) const
    {
        double h = 0;
        for (const Line &l : lines)
            h += l.face->line;
        return h;
    }

    // Paints the lines from up to but not including to, which lets row() print a cell in parts;
    // the default to means up to the end. atY is the top of the first line, and the ascent leads
    // from there to the baseline that drawText expects.
    void paintLines(const std::vector<Line> &lines, double x, double atY, double width, bool alignRight = false,
                    size_t from = 0, size_t to = size_t(-1))
    {
        double ly = atY;
        for (size_t i = from; i < lines.size() && i < to; ++i) {
            const Line &l = lines[i];
            if (p) {
                p->setFont(l.face->font);
                p->setPen(l.color);
                const double lx = alignRight ? x + width - l.face->advance(l.text) : x;
                p->drawText(QPointF(lx, ly + l.face->ascent), l.text);
            }
            ly += l.face->line;
        }
    }

    // The result points to f, so f must be one of the faces of this layout and never a temporary.
    std::vector<Line> lines(const QString &text, const Face &f, const QColor &color, double width,
                            bool anywhere = false) const
    {
        std::vector<Line> out;
        for (const QString &l : wrap(text, f, width, anywhere))
            out.push_back({l, &f, color});
        return out;
    }

    void rule(double atY, const QColor &color, double thickness)
    {
        if (p)
            p->fillRect(QRectF(left, atY, right - left, pt(thickness)), color);
    }

    // ---- pages ----
    void startPage()
    {
        // The painter opens the document with its first page in place, so newPage() is called only
        // from the second page on.
        if (p && page > 0)
            w->newPage();
        ++page;
        y = top;
        // The watermark comes first, so that everything painted later lies on top of it. Both
        // calls use no room of the text area and can be skipped while measuring.
        if (p) {
            watermark();
            footer();
        }
        // Not tied to the painter, because the running header moves y and must do so in both
        // passes.
        if (page > 1)
            runningHeader();
    }

    // Starts a new page when h does not fit below y; true when it did.
    bool ensure(double h)
    {
        // A block taller than a whole page never fits. The second test stops it from leaving an
        // empty page behind when y is already at the top.
        if (y + h <= bottom || y <= pageTop())
            return false;
        startPage();
        return true;
    }

    // Where y stands after startPage(). It has to follow the running header: row() compares y with
    // it to recognise a fresh page.
    double pageTop() const { return page > 1 ? top + runningHeaderHeight() : top; }

    void watermark()
    {
        if (m.watermark.isNull())
            return;
        // The picture is fitted into this room and centred on the page, small ones being enlarged:
        // on A4 a square picture becomes about 1,736 dots wide, limited by the 70 percent of the
        // width.
        const QSizeF room(pageW * 0.7, pageH * 0.5);
        const QSizeF size = QSizeF(m.watermark.size()).scaled(room, Qt::KeepAspectRatio);
        const QRectF r(QPointF((pageW - size.width()) / 2, (pageH - size.height()) / 2), size);
        // save() and restore() keep the low opacity from reaching the footer and the text painted
        // next.
        p->save();
        p->setOpacity(0.09);
        p->drawImage(r, m.watermark);
        p->restore();
    }

    void footer()
    {
        const double fy = bottom + mm(6);
        p->fillRect(QRectF(left, fy - mm(2), right - left, pt(0.5)), kRule);
        const QString pages = content::pageText(page, totalPages);
        const double pagesW = small.metrics->horizontalAdvance(pages);
        // The page number is measured first and keeps its full width. The text on the left gets
        // what remains less 6 mm and is shortened in the middle, so its beginning and end stay
        // readable.
        const QString text = small.metrics->elidedText(content::footer(m), Qt::ElideMiddle, right - left - pagesW - mm(6));
        p->setFont(small.font);
        p->setPen(kGrey);
        p->drawText(QPointF(left, fy + small.ascent), text);
        p->drawText(QPointF(right - pagesW, fy + small.ascent), pages);
    }

    double runningHeaderHeight() const { return small.line + mm(5); }

    void runningHeader()
    {
        if (p) {
            const QString process = tr("Process %1").arg(m.processId);
            const double processW = small.metrics->horizontalAdvance(process);
            // The same division as in the footer, but shortened at the end: the process number on
            // the right stays whole, and the header text gives way.
            const QString text = small.metrics->elidedText(m.header.isEmpty() ? content::title() : m.header,
                                                           Qt::ElideRight, right - left - processW - mm(6));
            p->setFont(small.font);
            p->setPen(kGrey);
            p->drawText(QPointF(left, y + small.ascent), printable(text).replace(u'\n', u' '));
            p->drawText(QPointF(right - processW, y + small.ascent), process);
            rule(y + small.line + mm(1.5), kRule, 0.5);
        }
        // Must stay outside the test for the painter and use the same height as pageTop().
        y += runningHeaderHeight();
    }

    // ---- the certificate page ----
    void certificate()
    {
        // Each block is painted at y, and y then moves by its height and a gap. Notices, sections
        // and the sign-off may each go on to another page.
        headerBand();
        const auto title = lines(content::title(), titleFace, kInk, right - left);
        paintLines(title, left, y, right - left);
        y += height(title) + mm(1);
        const auto sub = lines(content::subtitle(m), body, kGrey, right - left);
        paintLines(sub, left, y, right - left);
        y += height(sub) + mm(5);
        for (const QString &n : content::notices(m))
            notice(n);
        for (const content::Section &s : content::sections(m))
            section(s);
        signOff();
    }

    void headerBand()
    {
        const double logoMaxH = mm(18), logoMaxW = mm(60);
        QSizeF logo;
        // A logo of 600 x 200 pixels would be 20 mm high at 60 mm width, so the height limits it
        // to 54 x 18 mm and the header text starts 60 mm from the left edge.
        if (!m.topLogo.isNull())
            logo = QSizeF(m.topLogo.size()).scaled(QSizeF(logoMaxW, logoMaxH), Qt::KeepAspectRatio);
        const double textX = left + (logo.isEmpty() ? 0 : logo.width() + mm(6));
        const auto header = m.header.isEmpty() ? std::vector<Line>()
                                               : lines(m.header, headerFace, kInk, right - textX);
        // Without a logo its size is invalid and its height negative, so the header's height
        // decides. With neither, the band is 0 high and takes no gap, but the rule is still drawn.
        const double bandH = qMax(logo.height(), height(header));
        if (p && !logo.isEmpty())
            p->drawImage(QRectF(QPointF(left, y + (bandH - logo.height()) / 2), logo), m.topLogo);
        paintLines(header, textX, y + (bandH - height(header)) / 2, right - textX, true);
        y += bandH;
        if (bandH > 0)
            y += mm(3);
        rule(y, kAccent, 1.2);
        y += mm(6);
    }

    void notice(const QString &text)
    {
        const double pad = mm(2.5);
        // The text is narrower than the box by both pads and the room for the coloured bar. The
        // height of the box follows from these lines, so they are made before the box is painted.
        const auto l = lines(text, body, kText, right - left - 2 * pad - mm(1.5));
        const double h = height(l) + 2 * pad;
        // A notice is not split between pages, so room for the whole box is asked for at once.
        ensure(h);
        if (p) {
            p->fillRect(QRectF(left, y, right - left, h), kWarnFill);
            p->fillRect(QRectF(left, y, mm(1.2), h), kWarnLine);
        }
        paintLines(l, left + pad + mm(1.5), y + pad, right - left - 2 * pad);
        y += h + mm(3);
    }

    void sectionTitle(const QString &text, double keepWith)
    {
        const auto l = lines(text, sectionFace, kAccent, right - left);
        // keepWith is the height of what must follow on the same page; without it a title could
        // stand alone at the bottom.
        ensure(height(l) + mm(3) + keepWith);
        paintLines(l, left, y, right - left);
        y += height(l) + mm(1);
        rule(y, kRule, 0.6);
        y += mm(2.5);
    }

    // Fields in two columns, each a small label over its value.
    void section(const content::Section &s)
    {
        const double gap = mm(8);
        const double colW = (right - left - gap) / 2;
        struct Cell {
            std::vector<Line> lines;
        };
        std::vector<Cell> cells;
        for (const content::Field &f : s.fields) {
            Cell c;
            c.lines = lines(f.label, label, kGrey, colW);
            // An empty value shows a dash, so that a reader sees the field is empty and not left
            // out.
            const auto v = lines(f.value.isEmpty() ? QStringLiteral("\u2013") : f.value, f.code ? code : body,
                                 kText, colW);
            c.lines.insert(c.lines.end(), v.begin(), v.end());
            cells.push_back(std::move(c));
        }
        const double firstRow = cells.empty() ? 0 : height(cells[0].lines);
        sectionTitle(s.title, firstRow);
        for (size_t i = 0; i < cells.size(); i += 2) {
            // The taller of the two cells sets the row height, and ensure() moves the pair
            // together. With five fields the third row has a left cell only, hence the tests of i
            // + 1.
            const double h = qMax(height(cells[i].lines), i + 1 < cells.size() ? height(cells[i + 1].lines) : 0.0);
            ensure(h);
            paintLines(cells[i].lines, left, y, colW);
            if (i + 1 < cells.size())
                paintLines(cells[i + 1].lines, left + colW + gap, y, colW);
            y += h + mm(2);
        }
        y += mm(3);
    }

    void signOff()
    {
        const double gap = mm(10);
        const double boxW = (right - left - gap) / 2;
        const double sigH = mm(20);
        const auto column = [&](const QString &title, const ReportPerson &person) {
            std::vector<Line> head = lines(title, label, kGrey, boxW);
            std::vector<Line> foot = lines(person.name.isEmpty() ? QStringLiteral("\u2013") : person.name, bold,
                                           kText, boxW);
            const auto dept = lines(person.department, body, kGrey, boxW);
            // dept has one empty line for an empty department, which would add useless height
            // without this test.
            if (!person.department.isEmpty())
                foot.insert(foot.end(), dept.begin(), dept.end());
            return std::pair(head, foot);
        };
        const auto [headA, footA] = column(content::erasurePersonTitle(), m.erasurePerson);
        const auto [headB, footB] = column(content::validatorTitle(), m.validator);
        // Both columns use the larger height of each part, so that their signature lines and names
        // stand level even when one text wraps and the other does not.
        const double headH = qMax(height(headA), height(headB));
        const double footH = qMax(height(footA), height(footB));
        const double caption = label.line + mm(1);
        sectionTitle(content::signOffTitle(), headH + sigH + caption + footH);
        const double x[2] = {left, left + boxW + gap};
        // The two columns are painted by one loop; these pointers refer to locals and are used
        // only within this method.
        const std::vector<Line> *heads[2] = {&headA, &headB}, *foots[2] = {&footA, &footB};
        const ReportPerson *persons[2] = {&m.erasurePerson, &m.validator};
        for (int i = 0; i < 2; ++i) {
            double by = y;
            paintLines(*heads[i], x[i], by, boxW);
            by += headH + mm(1);
            const QImage &sig = persons[i]->signature;
            if (p && !sig.isNull()) {
                // Fits into 80 percent of the column and 18 mm of height. The picture is placed by
                // its lower edge, 1 mm above the line, so a low signature still stands on it.
                const QSizeF s = QSizeF(sig.size()).scaled(QSizeF(boxW * 0.8, sigH - mm(2)), Qt::KeepAspectRatio);
                p->drawImage(QRectF(QPointF(x[i], by + sigH - mm(1) - s.height()), s), sig);
            }
            by += sigH;
            if (p)
                p->fillRect(QRectF(x[i], by, boxW, pt(0.7)), kGrey);
            by += mm(1);
            paintLines(lines(content::signatureCaption(), label, kGrey, boxW), x[i], by, boxW);
            by += caption;
            paintLines(*foots[i], x[i], by, boxW);
        }
        // The loop works on its own position, so y moves only once for both columns. The sum has
        // to follow the steps of the loop.
        y += headH + mm(1) + sigH + mm(1) + caption + footH + mm(6);
    }

    // ---- item tables ----
    struct Geometry {
        std::vector<double> x, width;
        std::vector<bool> alignRight;
    };

    // Each column takes its share of the text width and starts where the previous one ends: with
    // shares of 0.25 and 0.5 the third column starts at three quarters of the width.
    Geometry geometry(ItemTable t) const
    {
        Geometry g;
        double x = left;
        for (const content::Column &c : content::columns(t)) {
            g.x.push_back(x);
            g.width.push_back((right - left) * c.share);
            g.alignRight.push_back(c.right);
            x += (right - left) * c.share;
        }
        return g;
    }

    static constexpr double kPad = 1.4;   // mm inside each cell

    // The height of the tallest title after wrapping, with the padding above and below. It is
    // known without painting, since row() needs it to tell how much room a new page offers.
    double headerRowHeight(ItemTable t, const Geometry &g) const
    {
        double h = 0;
        const auto cols = content::columns(t);
        for (size_t i = 0; i < size_t(cols.size()); ++i)
            h = qMax(h, height(lines(cols[i].title, cellBold, kInk, g.width[i] - 2 * mm(kPad))));
        return h + 2 * mm(kPad);
    }

    void headerRow(ItemTable t, const Geometry &g)
    {
        const double h = headerRowHeight(t, g);
        const auto cols = content::columns(t);
        if (p)
            p->fillRect(QRectF(left, y, right - left, h), kHeadFill);
        for (size_t i = 0; i < size_t(cols.size()); ++i)
            paintLines(lines(cols[i].title, cellBold, kInk, g.width[i] - 2 * mm(kPad)), g.x[i] + mm(kPad),
                       y + mm(kPad), g.width[i] - 2 * mm(kPad), g.alignRight[i]);
        y += h;
    }

    std::vector<std::vector<Line>> rowCells(const ReportItem &item, const Geometry &g) const
    {
        const QStringList texts = content::cells(item);
        std::vector<std::vector<Line>> out;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const double width = g.width[size_t(i)] - 2 * mm(kPad);
            // All cells but the last are plain texts. Paths, the second column of the file table,
            // may break at any character because they can be long without a blank.
            if (i + 1 < texts.size()) {
                out.push_back(lines(texts[i], cell, kText, width, item.table == ItemTable::Files && i == 1));
                continue;
            }
            // The status as stored, marked by what it says; why an item was not erased below it.
            const bool erased = item.outcome == ItemOutcome::Completed;
            auto status = lines(texts[i].isEmpty() ? QStringLiteral("\u2013") : texts[i], cellBold,
                                erased ? kGood : kBad, width);
            const auto why = lines(content::detail(item), cellSmall, kGrey, width);
            // An item without a detail must not get the one empty line that lines() makes of an
            // empty text.
            if (!content::detail(item).isEmpty())
                status.insert(status.end(), why.begin(), why.end());
            out.push_back(std::move(status));
        }
        return out;
    }

    // Prints one row, going on over further pages when it is too tall for one. from holds the
    // first line of each cell not yet printed, and each turn either starts a new page or prints
    // the lines up to to.
    void row(ItemTable t, const Geometry &g, const ReportItem &item)
    {
        auto cells = rowCells(item, g);
        std::vector<size_t> from(cells.size(), 0);
        const double pad = mm(kPad);
        for (;;) {
            // The lines of each cell that are left, and how many fit on this page.
            double need = 0;
            for (size_t c = 0; c < cells.size(); ++c) {
                double h = 0;
                for (size_t i = from[c]; i < cells[c].size(); ++i)
                    h += cells[c][i].face->line;
                need = qMax(need, h);
            }
            need += 2 * pad;
            const double room = bottom - y;
            const double fresh = bottom - pageTop() - headerRowHeight(t, g);
            // A row that fits whole on a new page is moved there rather than split. With 300 dots
            // needed, 200 left and 3,000 on a new page, the next turn finds room for all of it;
            // only taller rows go on to the splitting below.
            if (need > room && need <= fresh) {
                startPage();
                headerRow(t, g);
                continue;
            }
            std::vector<size_t> to(cells.size());
            double used = 0;
            for (size_t c = 0; c < cells.size(); ++c) {
                double h = 0;
                size_t i = from[c];
                // When the whole rest fits, every line is taken without a further test. Otherwise
                // each cell takes lines until the next one would reach into the lower padding.
                while (i < cells[c].size() && (need <= room || h + cells[c][i].face->line <= room - 2 * pad))
                    h += cells[c][i++].face->line;
                if (i == from[c] && i < cells[c].size() && y <= pageTop() + headerRowHeight(t, g))
                    h += cells[c][i++].face->line;   // at least a line on a fresh page
                to[c] = i;
                used = qMax(used, h);
            }
            // Reached only by a row too tall for any page that meets the end of this one; nothing
            // has been taken yet, so from is unchanged.
            if (used == 0) {   // not a line fits below y: the row begins on the next page
                startPage();
                headerRow(t, g);
                continue;
            }
            const double h = used + 2 * pad;
            if (p) {
                // The stripe follows the item's number and not its place on the page, so that all
                // parts of a split row look alike. It is painted before the text, which would be
                // covered otherwise.
                if (item.number % 2 == 0)
                    p->fillRect(QRectF(left, y, right - left, h), kStripe);
                p->fillRect(QRectF(left, y + h - pt(0.35), right - left, pt(0.35)), kRule);
            }
            for (size_t c = 0; c < cells.size(); ++c)
                paintLines(cells[c], g.x[c] + pad, y + pad, g.width[c] - 2 * pad, g.alignRight[c], from[c], to[c]);
            y += h;
            bool done = true;
            for (size_t c = 0; c < cells.size(); ++c) {
                // A cell that has ended keeps from at its size and adds no more height, while
                // longer cells go on; the row is done when no cell has lines left.
                from[c] = to[c];
                done = done && from[c] >= cells[c].size();
            }
            if (done)
                return;
            startPage();
            headerRow(t, g);
        }
    }

    bool table(ItemTable t, QString *reason)
    {
        const Geometry g = geometry(t);
        y += mm(2);
        const QString title = content::tableTitle(t) + QStringLiteral(" (")
                              + content::grouped(quint64(m.itemCount(t))) + u')';
        // The title is kept with the table head and one line of a row, so that a table does not
        // begin with a head and nothing below it.
        sectionTitle(title, headerRowHeight(t, g) + cell.line + 2 * mm(kPad));
        headerRow(t, g);
        // Null when the target is another kind of device, and then no write error is looked for.
        const auto *file = dynamic_cast<const platform::FileDevice *>(out);
        return m.forEachItemPage(
            t,
            [&](const QList<ReportItem> &items) {
                for (const ReportItem &item : items)
                    row(t, g, item);
                done += items.size();
                // Tested after each page of items: returning false ends forEachItemPage, so a long
                // report does not go on after a failed write. The progress function stops it in
                // the same way.
                if (file && file->error() != platform::kErrorSuccess)
                    return false;
                return !opt.progress || opt.progress(progressPercent());
            },
            reason);
    }

    // Each pass is worth 50 percent: after 1,000 of 4,000 rows the first pass reports 12 and the
    // second 62. The total is at least 1, so the division is valid without rows.
    int progressPercent() const
    {
        const qint64 total = qMax<qint64>(1, m.totalItemRows());
        return int(((p ? 50 : 0) + 50 * qMin<qint64>(done, total) / total));
    }

    // References and pointers to the caller's objects, all of which must outlive the layout.
    const ReportModel &m;
    QPdfWriter *w;
    QIODevice *out;
    const PdfOptions &opt;
    QPainter *p = nullptr;
    double pageW = 0, pageH = 0, left = 0, right = 0, top = 0, bottom = 0, y = 0;
    int page = 0, totalPages = 0;
    qint64 done = 0;
    Face body, bold, small, label, code, sectionFace, titleFace, headerFace, cell, cellBold, cellSmall;
};

} // namespace

bool ReportPdfWriter::write(const ReportModel &model, QIODevice *device, const PdfOptions &options, QString *reason)
{
    QString why;
    QPdfWriter writer(device);
    // Resolution, page size and margins have to be set before a PdfLayout is made, because its
    // constructor reads the page from the writer. Margins are zero here since the layout keeps its
    // own.
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(options.paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(content::title() + QStringLiteral(" ") + model.processId);
    writer.setCreator(QCoreApplication::applicationName());
    {
        // Goes through all item rows once without painting. An error or a stop is therefore met
        // before the painter begins the document.
        PdfLayout measure(model, &writer, device, options);
        if (!measure.run(nullptr, 0, &why)) {
            if (reason)
                *reason = why;
            return false;
        }
        // A new layout, because the first one holds the rows and pages it has counted. It also
        // reads the item rows from the database a second time.
        PdfLayout layout(model, &writer, device, options);
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (reason)
                *reason = tr("the PDF document could not be started.");
            return false;
        }
        const bool ok = layout.run(&painter, measure.pageCount(), &why);
        // Ended before the result is looked at, so that the painter has let go of the writer on
        // every path.
        painter.end();
        if (!ok) {
            if (reason)
                *reason = why;
            return false;
        }
        // The footers already carry the first count. If the second pass came to another number
        // they would be wrong, so the document is given up.
        if (layout.pageCount() != measure.pageCount()) {
            if (reason)
                *reason = tr("the pages of the report could not be counted.");
            return false;
        }
    }
    return true;
}

// Leaves the handling of the target file to writeReportFile and supplies only the content, through
// the overload above. A false from it is passed on with its reason.
ReportResult ReportPdfWriter::write(const ReportModel &model, const QString &target, const PdfOptions &options)
{
    return writeReportFile(target, options.existing,
                           [&](QIODevice *device, QString *why) { return write(model, device, options, why); });
}

} // namespace records::report
