/*
 * Parses the line-based image table into rows that the renderers use. Three small parsers check a
 * colour pair, a size list and a layer, and load goes through the text once, so a palette line has
 * to come before the rows that name it. Palettes live only as long as the load: their colours and
 * backdrop are copied into each row. The first malformed line ends the load, and rows accepted
 * before it stay in the table.
 */
#include "ArtTable.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The source colour is upper-cased because SvgArt::layerText looks its colours up in upper case. A
// target of "none" keeps its lower case, as SVG keywords are case-sensitive. *pair is left
// untouched on failure.
bool parseColourPair(const QString &token, QPair<QString, QString> *pair)
{
    static const QRegularExpression re(QStringLiteral("^(#[0-9A-Fa-f]{6})=(#[0-9A-Fa-f]{6}|none)$"));
    const QRegularExpressionMatch m = re.match(token);
    if (!m.hasMatch())
        return false;
    const QString to = m.captured(2);
    *pair = {m.captured(1).toUpper(), to == QLatin1String("none") ? to : to.toUpper()};
    return true;
}

// Reads "16, 32x24" as 16x16 and 32x24: a lone number is a square. An empty part, as in "16,,32",
// is neither form and fails the whole list.
bool parseSizes(const QString &text, QList<QSize> *sizes)
{
    static const QRegularExpression wh(QStringLiteral("^(\\d+)x(\\d+)$"));
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        const QRegularExpressionMatch m = wh.match(p);
        bool ok = false;
        const int square = p.toInt(&ok);
        if (m.hasMatch())
            sizes->append(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
        else if (ok)
            sizes->append(QSize(square, square));
        else
            return false;
    }
    return !sizes->isEmpty();
}

// "gear@orbit12" gives source "gear", motion "orbit" and radius 12. Without an "@" part the last
// two captures are empty, so the motion is "" and the radius 0.
bool parseLayer(const QString &text, ArtLayer *layer)
{
    static const QRegularExpression re(QStringLiteral("^([A-Za-z0-9_-]+)(?:@(spin|orbit)(\\d*))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    layer->source = m.captured(1);
    layer->motion = m.captured(2);
    layer->orbitRadius = m.captured(3).toDouble();
    return true;
}

} // namespace

bool ArtTable::load(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = fileName + QStringLiteral(": cannot be read");
        return false;
    }
    struct Palette {
        QList<QPair<QString, QString>> colours;
        QString backdrop;
    };
    QHash<QString, Palette> palettes;
    int lineNo = 0;
    // Captures lineNo by reference, so the message names the line being read at the time of the
    // call. It returns false so that callers can report and leave in one statement.
    auto fail = [&](const QString &why) {
        *error = QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNo).arg(why);
        return false;
    };
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QStringLiteral("palette "))) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            Palette palette;
            for (const QString &w : words.mid(2)) {
                QPair<QString, QString> pair;
                if (w.startsWith(QStringLiteral("on=")))
                    palette.backdrop = w.mid(3);
                else if (parseColourPair(w, &pair))
                    palette.colours.append(pair);
                else
                    return fail(QStringLiteral("bad colour pair \"%1\"").arg(w));
            }
            // A second palette of the same name replaces the first for later rows; earlier rows
            // keep the colours they copied.
            palettes.insert(words.value(1), palette);
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() < 4)
            return fail(QStringLiteral("expected path | size | layers | palette [| options]"));
        ArtRow row;
        row.line = lineNo;
        row.path = fields[0].trimmed();
        if (!parseSizes(fields[1], &row.sizes))
            return fail(QStringLiteral("bad size \"%1\"").arg(fields[1].trimmed()));
        for (const QString &l : fields[2].split(QLatin1Char('+'))) {
            ArtLayer layer;
            if (!parseLayer(l, &layer))
                return fail(QStringLiteral("bad layer \"%1\"").arg(l.trimmed()));
            row.layers.append(layer);
        }
        const QString palette = fields[3].trimmed();
        if (!palettes.contains(palette))
            return fail(QStringLiteral("unknown palette \"%1\"").arg(palette));
        row.colours = palettes.value(palette).colours;
        row.backdrop = palettes.value(palette).backdrop;
        // value(4) is empty when the row has no fifth field, so the loop is skipped and the
        // defaults stand. Unreadable numbers convert to 0 and are raised to the minimum:
        // "frames=x" gives 1 frame. Of two pairs for the same source colour the later one ends up
        // in front, and the front one wins in layerText.
        for (const QString &opt : fields.value(4).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QPair<QString, QString> pair;
            if (opt == QLatin1String("stretch"))
                row.stretch = true;
            else if (opt.startsWith(QStringLiteral("small=")))
                row.smallSource = opt.mid(6);
            else if (opt.startsWith(QStringLiteral("frames=")))
                row.frames = qMax(1, opt.mid(7).toInt());
            else if (opt.startsWith(QStringLiteral("delay=")))
                row.delayMs = qMax(10, opt.mid(6).toInt());
            else if (opt.startsWith(QStringLiteral("matte=")))
                row.matte = opt.mid(6);
            else if (opt.startsWith(QStringLiteral("on=")))
                row.backdrop = opt == QLatin1String("on=none") ? QString() : opt.mid(3);
            else if (parseColourPair(opt, &pair))
                row.colours.prepend(pair); // the row's own colours win over the palette's
            else
                return fail(QStringLiteral("bad option \"%1\"").arg(opt));
        }
        // Two rows with one path would write the same output file, the second over the first.
        for (const ArtRow &other : std::as_const(rows))
            if (other.path == row.path)
                return fail(QStringLiteral("\"%1\" is listed twice").arg(row.path));
        rows.append(row);
    }
    return true;
}
