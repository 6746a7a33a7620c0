/*
 * Draws a proof image of the finished picture files, read back from disk, not rendered again. Each
 * table row becomes a cell holding its pictures and the size they need; the cells are then placed
 * in lines from left to right, and only after that is the sheet created, because its height
 * follows from the layout. Measuring and painting use the same zoom rule and padding and have to
 * change together, or pictures run into the next cell.
 */
#include "ContactSheet.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kSheetWidth = 1800, kPad = 10, kLabel = 14, kZoom = 4, kZoomLimit = 32;

// Every picture of the file: the frames of a GIF, the sizes of an ICO, an SVG at its own size.
QList<QImage> picturesOf(const QString &file)
{
    QList<QImage> out;
    if (file.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(file);
        QImage img(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        svg.render(&p);
        out.append(img);
        return out;
    }
    QImageReader reader(file);
    // At most six pictures are taken, so a GIF of 20 frames shows its first six.
    while (out.size() < 6) {
        const QImage img = reader.read();
        if (img.isNull())
            break;
        out.append(img);
        // For an animation read() itself moves on to the next frame. Other formats need the
        // explicit jump, and when it fails the file has no further picture.
        if (!reader.supportsAnimation() && !reader.jumpToNextImage())
            break;
    }
    return out;
}

} // namespace

bool writeContactSheet(const ArtTable &table, const QString &imageDir, const QColor &background,
                       const QString &path, QString *error)
{
    const bool dark = background.lightness() < 128;
    const QColor ink = dark ? QColor(220, 220, 220) : QColor(50, 50, 50);
    const QColor frame = dark ? QColor(85, 85, 85) : QColor(215, 215, 215);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);

    struct Cell {
        QString name;
        QList<QImage> pictures;
        QSize size;
        QColor backdrop;
    };
    QList<Cell> cells;
    for (const ArtRow &row : table.rows) {
        Cell cell{row.path, picturesOf(imageDir + QStringLiteral("/Images/") + row.path), {},
                  row.backdrop.isEmpty() ? QColor() : QColor(row.backdrop)};
        int w = 0, h = 0;
        for (const QImage &img : std::as_const(cell.pictures)) {
            const bool zoom = qMax(img.width(), img.height()) <= kZoomLimit;
            // A 16x16 picture takes 16 + 10 for itself and 64 + 10 for its enlarged copy, 100 in
            // all, and is 64 high. A 48x48 picture gets no copy and takes 58.
            w += img.width() + kPad + (zoom ? img.width() * kZoom + kPad : 0);
            h = qMax(h, zoom ? img.height() * kZoom : img.height());
        }
        const int textWidth = QFontMetrics(font).horizontalAdvance(row.path);
        cell.size = QSize(qMax(w, textWidth + kPad), h + kLabel + kPad);
        cells.append(cell);
    }
    // Lay the cells out in lines, then paint.
    QList<QPoint> at;
    int x = kPad, y = kPad, lineHeight = 0;
    for (const Cell &cell : std::as_const(cells)) {
        // The second condition keeps a cell wider than the sheet on the line it starts, instead of
        // leaving an empty line above it.
        if (x + cell.size.width() > kSheetWidth && x > kPad) {
            x = kPad;
            y += lineHeight + kPad;
            lineHeight = 0;
        }
        at.append(QPoint(x, y));
        x += cell.size.width() + 2 * kPad;
        lineHeight = qMax(lineHeight, cell.size.height());
    }
    // With no cells at all the height is still 20, the padding above and below.
    QImage sheet(kSheetWidth, y + lineHeight + kPad, QImage::Format_RGB32);
    sheet.fill(background);
    QPainter p(&sheet);
    p.setFont(font);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells[i];
        p.setPen(ink);
        p.drawText(at[i] + QPoint(0, 10), cell.name);
        int cx = at[i].x();
        const int cy = at[i].y() + kLabel;
        if (cell.pictures.isEmpty()) {
            p.setPen(Qt::red);
            p.drawText(QPoint(cx, cy + 12), QStringLiteral("MISSING"));
        }
        for (const QImage &img : cell.pictures) {
            const bool zoom = qMax(img.width(), img.height()) <= kZoomLimit;
            for (const int scale : zoom ? QList<int>{1, kZoom} : QList<int>{1}) {
                const QRect place(QPoint(cx, cy), img.size() * scale);
                p.setPen(frame);
                // A one-pixel pen paints one pixel past the rectangle's width and height, so the
                // frame runs just outside the picture on all four sides and covers none of it.
                p.drawRect(place.adjusted(-1, -1, 0, 0));
                if (scale > 1 && cell.backdrop.isValid())
                    p.fillRect(place, cell.backdrop); // the enlarged copy shows the image where it sits
                p.drawImage(place, img); // scaled without smoothing: shows the pixels
                cx += place.width() + kPad;
            }
        }
    }
    p.end();
    if (!sheet.save(path)) {
        *error = path + QStringLiteral(": cannot be written");
        return false;
    }
    return true;
}
