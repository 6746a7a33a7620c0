// kvf_artgen: renders the program's images from art/svg as art/images.txt lists them.
//   kvf_artgen --table images.txt --svg DIR --out DIR [--sheets PREFIX]
// writes DIR/Images/<path> for every row, and with --sheets PREFIX-light.png and PREFIX-dark.png.

#include "ArtTable.h"
#include "ContactSheet.h"
#include "GifWriter.h"
#include "IcoWriter.h"
#include "SvgArt.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Empty bytes count as a failure, because the encoders return them when they fail. They are tested
// before the file is opened, so an existing image isn't truncated in that case. A message already
// set by the encoder is kept.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    if (error->isEmpty())
        *error = path + QStringLiteral(": cannot be written");
    return false;
}

// The suffix of the row's path selects the output. An SVG is passed on as a document without
// rendering; the others are first rendered to a list of pictures, one per frame for a GIF and one
// per size otherwise.
bool renderRow(const SvgArt &art, const ArtRow &row, const QString &target, QString *error)
{
    const QString suffix = row.suffix();
    if (suffix == QLatin1String("svg"))
        return writeFile(target, art.svgDocument(row, error), error);
    const bool animated = suffix == QLatin1String("gif");
    QList<QImage> pictures;
    for (int i = 0; i < (animated ? row.frames : row.sizes.size()); ++i) {
        // A GIF uses only the first size of its row. For the other types i counts sizes, and with
        // the default of one frame render takes no motion from it.
        const QSize size = animated ? row.sizes.first() : row.sizes[i];
        // The copy lets the small drawing replace the layers for this size alone. In an .ico with
        // 16, 24 and 32, the first two use smallSource and the last the normal layers; a 24x32
        // picture counts as 32.
        ArtRow drawn = row;
        if (!row.smallSource.isEmpty() && qMax(size.width(), size.height()) <= 24)
            drawn.layers = {ArtLayer{row.smallSource, QString(), 0}};
        const QImage img = art.render(drawn, size, i, error);
        if (img.isNull())
            return false;
        pictures.append(img);
    }
    if (animated)
        return writeFile(target, encodeGif(pictures, row.delayMs, QColor(row.matte)), error);
    if (suffix == QLatin1String("ico"))
        return writeFile(target, encodeIco(pictures, error), error);
    // A .png holds one picture, so a row with several sizes falls through to the error below.
    if (suffix == QLatin1String("png") && pictures.size() == 1) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pictures.first().save(&buffer, "PNG");
        return writeFile(target, png, error);
    }
    *error = QStringLiteral("line %1: cannot make a .%2 of %3 sizes").arg(row.line).arg(suffix).arg(pictures.size());
    return false;
}

} // namespace

// Exits with 2 when a required option is missing and with 1 at the first table, render or write
// error. Images written before the error stay on disk.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // fonts for the sheets' labels
    QCommandLineParser cli;
    cli.addOptions({{"table", "The image table.", "file"},
                    {"svg", "Folder of the SVG sources.", "dir"},
                    {"out", "Folder that receives Images/.", "dir"},
                    {"sheets", "Also write <prefix>-light.png and <prefix>-dark.png.", "prefix"}});
    cli.addHelpOption();
    cli.process(app);
    // showHelp ends the program, so the code below can rely on all three options.
    if (!cli.isSet("table") || !cli.isSet("svg") || !cli.isSet("out"))
        cli.showHelp(2);

    ArtTable table;
    // Shared by all the steps below. It is still empty when each of them starts, since the first
    // failure ends the run.
    QString error;
    if (!table.load(cli.value("table"), &error)) {
        std::fprintf(stderr, "kvf_artgen: %s\n", qPrintable(error));
        return 1;
    }
    const SvgArt art(cli.value("svg"));
    const QString out = cli.value("out");
    for (const ArtRow &row : std::as_const(table.rows)) {
        const QString target = out + QStringLiteral("/Images/") + row.path;
        // QFile doesn't create folders, and a row's path may contain some. If this fails, the
        // write in renderRow reports it.
        QDir().mkpath(QFileInfo(target).path());
        if (!renderRow(art, row, target, &error)) {
            std::fprintf(stderr, "kvf_artgen: %s: %s\n", qPrintable(row.path), qPrintable(error));
            return 1;
        }
    }
    // Comes after the loop because the sheets are made from the image files just written under the
    // output folder. The dark sheet is only tried once the light one has been saved.
    if (cli.isSet("sheets")) {
        const QString prefix = cli.value("sheets");
        if (!writeContactSheet(table, out, QColor(255, 255, 255), prefix + QStringLiteral("-light.png"), &error)
            || !writeContactSheet(table, out, QColor(50, 50, 50), prefix + QStringLiteral("-dark.png"), &error)) {
            std::fprintf(stderr, "kvf_artgen: %s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
