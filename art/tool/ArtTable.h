#pragma once
// The image table: which picture is rendered from which SVG sources, at which size and colours.

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

struct ArtLayer {
    QString source;         // SVG file name in the source folder, without ".svg"
    QString motion;         // "" (still), "spin" (one turn over the animation) or "orbit"
    double orbitRadius = 0; // pixels, for "orbit"
};

struct ArtRow {
    int line = 0;
    QString path;               // below Images/, as the program names it
    QList<QSize> sizes;         // one size; several for an .ico
    QList<ArtLayer> layers;     // bottom first
    QList<QPair<QString, QString>> colours; // source colour -> colour of this image (palette, then row)
    QString smallSource;        // drawn instead of the layers at sizes up to 24 pixels
    bool stretch = false;       // fill the size exactly instead of keeping the source's proportions
    int frames = 1;
    int delayMs = 80;
    QString matte = QStringLiteral("#8C8C8C"); // what half-transparent GIF edges are blended with
    QString backdrop;           // the colour the image sits on; empty for faces drawn behind text

    QString suffix() const { return path.section(QLatin1Char('.'), -1).toLower(); }
};

struct ArtTable {
    QList<ArtRow> rows;
    // Reads the table; on a malformed line returns false and says where in *error.
    bool load(const QString &file, QString *error);
};
