#pragma once
// Turns the SVG sources of a table row into images: colours mapped, layers stacked, frames moved.

#include "ArtTable.h"

#include <QByteArray>
#include <QImage>

class SvgArt {
public:
    explicit SvgArt(QString sourceDir) : m_dir(std::move(sourceDir)) {}

    // The source of one layer with the row's colours; an empty array and *error when it is missing or invalid.
    QByteArray layerText(const ArtRow &row, const ArtLayer &layer, QString *error) const;
    // A single-layer row as an SVG document whose own size is the row's size.
    QByteArray svgDocument(const ArtRow &row, QString *error) const;
    // Frame `frame` of the row at `size`, layers stacked bottom first, transparent background.
    QImage render(const ArtRow &row, QSize size, int frame, QString *error) const;

private:
    QString m_dir;
};
