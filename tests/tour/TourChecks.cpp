#include "TourChecks.h"
#include "CellFit.h"
#include "Contrast.h"

#include <QHash>
#include <QLabel>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>

namespace {

// Labels whose colours the program's design gives, below 4.5:1: measured, but not held to it.
struct GivenColour {
    const char *window;   // class of the window
    const char *label;    // object name
};
const GivenColour kGivenColours[] = {
    {"Search_erase", "Info_FN_Label"},   // the light hint, rgb(132, 132, 132) on white: 3.74:1
    {"ConnectCloud", "Cloud_Status_textLabel"},   // "Not Connected" in red on white: 4.00:1
};

bool colourGiven(const QWidget *window, const QLabel *label)
{
    for (const GivenColour &g : kGivenColours)
        if (window->inherits(g.window) && label->objectName() == QLatin1String(g.label))
            return true;
    return false;
}

// Tables whose cells hold no text that may be cut (paths are cut in their middle by design).
struct WholeTable {
    const char *page;    // class of the table's page
    const char *table;   // object name
};
const WholeTable kWholeTables[] = {
    {"Report", "tableView"},   // the Reports list
};

bool wholeTexts(const QTableView *table)
{
    for (const WholeTable &w : kWholeTables)
        for (const QObject *p = table->parent(); p; p = p->parent())
            if (p->inherits(w.page) && table->objectName() == QLatin1String(w.table))
                return true;
    return false;
}

QString plain(const QLabel *label)
{
    if (!Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

QString describe(const QLabel *label)
{
    QString text = plain(label).simplified();
    if (text.size() > 40)
        text = text.left(37) + QStringLiteral("...");
    return QStringLiteral("%1 \"%2\"").arg(label->objectName().isEmpty() ? QStringLiteral("(label)") : label->objectName(), text);
}

// A text the label cuts: wider than a one-line label, taller than a wrapped one.
bool cutOff(const QLabel *label)
{
    const QRect room = label->contentsRect();
    if (label->wordWrap())
        return label->heightForWidth(label->width()) > label->height() + 1;
    if (Qt::mightBeRichText(label->text())) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        return doc.idealWidth() > room.width() + 1;
    }
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString &line : label->text().split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest > room.width() + 1;
}

bool large(const QLabel *label)
{
    const QFont f = label->font();
    const double pt = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
    return pt >= 18 || (pt >= 14 && f.bold());
}

} // namespace

QStringList textProblems(QWidget *window, const QImage &shot)
{
    QStringList problems;
    const double scale = shot.devicePixelRatio() > 0 ? shot.devicePixelRatio() : 1.0;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || plain(label).trimmed().isEmpty())
            continue;
        if (!label->pixmap().isNull() || label->movie())
            continue;
        // What of the label the window shows (a label may reach beyond its parent).
        QRect shown(label->mapTo(window, QPoint(0, 0)), label->size());
        for (QWidget *p = label->parentWidget(); p && p != window; p = p->parentWidget())
            shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        shown &= window->rect();
        if (shown.width() < 4 || shown.height() < 4)
            continue;
        if (cutOff(label))
            problems << describe(label) + QStringLiteral(": the text does not fit its label");
        if (!label->isEnabled())
            continue;   // greyed out: its contrast is not held to the measure

        const QRect px(int(shown.x() * scale), int(shown.y() * scale), int(shown.width() * scale),
                       int(shown.height() * scale));
        QHash<QRgb, int> counts;
        for (int y = px.top(); y <= px.bottom() && y < shot.height(); ++y)
            for (int x = px.left(); x <= px.right() && x < shot.width(); ++x)
                ++counts[shot.pixel(x, y) | 0xff000000u];
        QRgb background = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        double best = 1.0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = qMax(best, contrastRatio(it.key(), background));
        const double needed = large(label) ? 3.0 : 4.5;
        if (best < needed && !colourGiven(window, label))
            problems << describe(label)
                            + QStringLiteral(": text contrast %1:1 on %2, %3:1 needed")
                                  .arg(best, 0, 'f', 2)
                                  .arg(QColor(background).name())
                                  .arg(needed, 0, 'f', 1);
    }
    for (QTableView *table : window->findChildren<QTableView *>()) {
        if (!table->isVisibleTo(window))
            continue;
        const QString name = table->objectName().isEmpty() ? QStringLiteral("(table)") : table->objectName();
        for (const QString &cut : wholeTexts(table) ? cutCells(table) : cutHeadings(table))
            problems << name + QStringLiteral(" ") + cut;
    }
    return problems;
}
