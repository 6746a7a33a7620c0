/*
 * Turns a row's SVG sources into recoloured text, a resized SVG document or a painted image. Both
 * outputs go through layerText, which expands the includes first and maps the colours afterwards,
 * so included drawings are recoloured too. Failure is reported by an empty result plus *error. The
 * string behind error should be empty on entry, because several steps fill it only if no deeper
 * call has left a message.
 */
#include "SvgArt.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtMath>

namespace {

// The source text with every <!--#include NAME--> replaced by the drawing of NAME.svg (its content
// inside the root element), so that the mark and the lettering are drawn once and placed by groups.
QString readSource(const QString &dir, const QString &name, int depth, QString *error)
{
    QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".svg"));
    // The source itself is depth 0, so four levels of includes are allowed. The limit also ends a
    // file that includes itself, directly or through others.
    if (depth > 4 || !file.open(QIODevice::ReadOnly)) {
        *error = depth > 4 ? QStringLiteral("includes nested too deep at %1").arg(name)
                           : QStringLiteral("no source %1").arg(file.fileName());
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression include(QStringLiteral("<!--#include ([A-Za-z0-9_-]+)-->"));
    static const QRegularExpression body(QStringLiteral("<svg\\b[^>]*>(.*)</svg>"), QRegularExpression::DotMatchesEverythingOption);
    // Searches from the start again after each replacement because the offsets have moved. The
    // pasted text has had its own includes expanded by the recursive call.
    for (QRegularExpressionMatch m = include.match(text); m.hasMatch(); m = include.match(text)) {
        const QString inner = readSource(dir, m.captured(1), depth + 1, error);
        const QRegularExpressionMatch b = body.match(inner);
        // A failed recursive call returns empty text, which doesn't match either; its message is
        // then kept, as it names the real cause.
        if (!b.hasMatch()) {
            if (error->isEmpty())
                *error = QStringLiteral("%1.svg has no <svg> element").arg(m.captured(1));
            return {};
        }
        text.replace(m.capturedStart(), m.capturedLength(), b.captured(1));
    }
    return text;
}

} // namespace

QByteArray SvgArt::layerText(const ArtRow &row, const ArtLayer &layer, QString *error) const
{
    const QString text = readSource(m_dir, layer.source, 0, error);
    if (text.isEmpty()) {
        *error = QStringLiteral("line %1: %2").arg(row.line).arg(*error);
        return {};
    }
    // The first pair for a source colour wins. ArtTable::load puts the row's own pairs in front of
    // the palette's, so this is where they take precedence.
    QHash<QString, QString> map;
    for (const auto &pair : row.colours)
        if (!map.contains(pair.first))
            map.insert(pair.first, pair.second);
    // One pass over the colours, so that a mapped colour is never mapped again.
    static const QRegularExpression hex(QStringLiteral("#[0-9A-Fa-f]{6}\\b"));
    QString out;
    qsizetype last = 0;
    for (auto it = hex.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        // Looked up in upper case like the stored keys; a colour without a mapping is copied with
        // its original spelling.
        out += map.value(m.captured().toUpper(), m.captured());
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

QByteArray SvgArt::svgDocument(const ArtRow &row, QString *error) const
{
    if (row.layers.size() != 1 || row.sizes.size() != 1) {
        *error = QStringLiteral("line %1: an .svg image has one layer and one size").arg(row.line);
        return {};
    }
    QString text = QString::fromUtf8(layerText(row, row.layers.first(), error));
    if (text.isEmpty())
        return {};
    // The root element's own width and height become the row's size; the viewBox keeps the drawing.
    static const QRegularExpression root(QStringLiteral("<svg\\b[^>]*>"));
    const QRegularExpressionMatch m = root.match(text);
    if (!m.hasMatch()) {
        *error = QStringLiteral("line %1: no <svg> element").arg(row.line);
        return {};
    }
    QString tag = m.captured();
    // The leading whitespace in the patterns keeps attributes such as stroke-width from matching.
    // The old values have to go first, since an XML element can't carry the same attribute twice.
    static const QRegularExpression w(QStringLiteral("\\swidth=\"[^\"]*\"")), h(QStringLiteral("\\sheight=\"[^\"]*\""));
    tag.replace(w, QString()).replace(h, QString());
    const QSize s = row.sizes.first();
    // Position 4 is directly behind the element's name, before any other attribute.
    tag.insert(4, QStringLiteral(" width=\"%1\" height=\"%2\"").arg(s.width()).arg(s.height()));
    text.replace(m.capturedStart(), m.capturedLength(), tag);
    return text.toUtf8();
}

QImage SvgArt::render(const ArtRow &row, QSize size, int frame, QString *error) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Frame 2 of 8 is a quarter turn. The last frame stops at 7/8, so the loop runs on into frame
    // 0 without showing one position twice.
    const double turn = row.frames > 1 ? double(frame) / row.frames : 0.0;
    for (const ArtLayer &layer : row.layers) {
        const QByteArray text = layerText(row, layer, error);
        QSvgRenderer renderer(text);
        if (text.isEmpty() || !renderer.isValid()) {
            if (error->isEmpty())
                *error = QStringLiteral("line %1: %2.svg is not valid SVG").arg(row.line).arg(layer.source);
            return {};
        }
        renderer.setAspectRatioMode(row.stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
        painter.save();
        // Moves the centre to the origin, turns, and moves back, so the layer spins in place. An
        // orbiting layer isn't turned but shifted along a circle: with radius 10, a quarter turn
        // moves it 10 target pixels down. The save and restore around this keep one layer's motion
        // from the next.
        if (layer.motion == QLatin1String("spin")) {
            painter.translate(centre);
            painter.rotate(360.0 * turn);
            painter.translate(-centre);
        } else if (layer.motion == QLatin1String("orbit")) {
            const double a = 2 * M_PI * turn;
            painter.translate(layer.orbitRadius * qCos(a), layer.orbitRadius * qSin(a));
        }
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        painter.restore();
    }
    return image;
}
