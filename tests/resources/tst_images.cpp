// The compiled-in image set: every image of art/images.txt is in the resources, loads at its size and
// stands out from what it sits on; every image path that the program's sources and forms name exists.

#include "ArtTable.h"
#include "Contrast.h"

#include <QDirIterator>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

namespace {

const QString kRoot = QStringLiteral(":/images/Images/");

struct Loaded {
    QList<QImage> pictures; // the image, each size of an .ico, each frame of a .gif
    QString problem;
};

Loaded load(const ArtRow &row)
{
    const QString path = kRoot + row.path;
    Loaded out;
    if (!QFileInfo(path).isFile()) {
        out.problem = QStringLiteral("not in the resources");
        return out;
    }
    if (row.suffix() == QLatin1String("svg")) {
        QSvgRenderer svg(path);
        if (!svg.isValid() || svg.defaultSize() != row.sizes.first()) {
            out.problem = QStringLiteral("invalid SVG or size %1x%2").arg(svg.defaultSize().width()).arg(svg.defaultSize().height());
            return out;
        }
        QImage img(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        svg.render(&p);
        out.pictures.append(img);
        return out;
    }
    if (row.suffix() == QLatin1String("gif")) {
        QMovie movie(path);
        if (!movie.isValid() || movie.frameCount() != row.frames || movie.loopCount() != -1) {
            out.problem = QStringLiteral("%1 frames, loop count %2").arg(movie.frameCount()).arg(movie.loopCount());
            return out;
        }
        for (int i = 0; i < movie.frameCount() && movie.jumpToFrame(i); ++i)
            out.pictures.append(movie.currentImage());
    } else {
        QImageReader reader(path);
        for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
            if (i > 0 && !reader.jumpToImage(i))
                break;
            out.pictures.append(reader.read());
        }
    }
    QList<QSize> expected = row.suffix() == QLatin1String("gif") ? QList<QSize>(row.frames, row.sizes.first()) : row.sizes;
    QList<QSize> got;
    for (const QImage &img : std::as_const(out.pictures))
        got.append(img.size());
    auto bySize = [](QSize a, QSize b) { return a.width() * 10000 + a.height() < b.width() * 10000 + b.height(); };
    std::sort(expected.begin(), expected.end(), bySize);
    std::sort(got.begin(), got.end(), bySize);
    if (got != expected)
        out.problem = QStringLiteral("%1 pictures, first %2x%3").arg(got.size()).arg(got.value(0).width()).arg(got.value(0).height());
    return out;
}

// Pixels of `img`, drawn on `backdrop`, that differ from it by a contrast ratio of at least 3:1.
int strongPixels(const QImage &img, const QColor &backdrop)
{
    QImage on(img.size(), QImage::Format_RGB32);
    on.fill(backdrop);
    QPainter(&on).drawImage(0, 0, img);
    int strong = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if (contrastRatio(on.pixel(x, y), backdrop.rgb()) >= 3.0)
                ++strong;
    return strong;
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT
    ArtTable m_table;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_table.load(QStringLiteral(KVF_SOURCE_DIR "/art/images.txt"), &error), qPrintable(error));
        QVERIFY(!m_table.rows.isEmpty());
    }

    // Every row of the table: in the resources under its exact name, loading at the listed size (each
    // size of an .ico, each frame of a looping .gif), and readable: a stroke, glyph or shape that stands
    // out 3:1 from what the image sits on (0.5% of its area at least, so a thin title-bar glyph counts).
    // A source colour that the palette does not map (a brand-blue line left on the dark page) or a row
    // colour that makes a white glyph on white fails here.
    void everyImageLoadsAndStandsOut_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_table.rows.size(); ++i)
            QTest::newRow(qPrintable(m_table.rows[i].path)) << i;
    }
    void everyImageLoadsAndStandsOut()
    {
        QFETCH(int, index);
        const ArtRow &row = m_table.rows[index];
        const Loaded loaded = load(row);
        QVERIFY2(loaded.problem.isEmpty(), qPrintable(loaded.problem));
        if (row.backdrop.isEmpty())
            return; // a button face: text is drawn over it
        for (const QImage &img : loaded.pictures) {
            const int area = img.width() * img.height();
            QVERIFY2(strongPixels(img, QColor(row.backdrop)) >= qMax(6, area / 200),
                     qPrintable(QStringLiteral("%1x%2 barely shows on %3").arg(img.width()).arg(img.height()).arg(row.backdrop)));
        }
    }

    // The names as the program spells them survive the table and the resource list: blanks (two in
    // "button  pressDT"), "&", and the letter case that tells one tab icon from another.
    void exactNames_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *p : {"ButtonImage/button  pressDT.png", "NEWICONS/FileFolderS&U.png", "NEWICONS/ReportS&U.png",
                              "Home Screen Updated/Systemtraces_selectD.png", "Home Screen Updated/SystemTraces_unselect.png",
                              "Stylesheet/partial check_D.png", "About/AboutImage DT.svg", "TitleBar/Kestrova logo.png",
                              "Home Screen Updated/Dark/img_VolumeD.svg", "FileFolder/EraseFileFolder.gif", "TitleBar/logo.ico"})
            QTest::newRow(p) << QString::fromUtf8(p);
    }
    void exactNames()
    {
        QFETCH(QString, path);
        QVERIFY(QFileInfo(kRoot + path).isFile());
    }

    // Every ":/images/..." that the program's sources, forms and style sheets name is an image, a folder of images, or
    // the start of an image's name that the code completes.
    void codeNamesOnlyExistingImages()
    {
        QStringList resources;
        for (QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            resources.append(it.next());
        static const QRegularExpression literal(QStringLiteral(":/images/[^\"'<>()\\r\\n]*"));
        QStringList missing;
        int seen = 0;
        for (const char *folder : {"/src", "/forms"}) {
            QDirIterator it(QStringLiteral(KVF_SOURCE_DIR) + QLatin1String(folder), {"*.cpp", "*.h", "*.ui", "*.qss"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const bool xml = file.fileName().endsWith(QLatin1String(".ui"));
                const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
                for (int n = 0; n < lines.size(); ++n) {
                    for (auto m = literal.globalMatch(lines[n]); m.hasNext();) {
                        QString name = m.next().captured();
                        if (xml)
                            name.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
                                .replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
                        ++seen;
                        const bool known = QFileInfo(name).isFile() || (name.endsWith(QLatin1Char('/')) && QDir(name).exists())
                                           || std::any_of(resources.begin(), resources.end(), [&](const QString &r) { return r.startsWith(name); });
                        if (!known)
                            missing.append(QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(n + 1).arg(name));
                    }
                }
            }
        }
        QVERIFY(seen > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestImages)
#include "tst_images.moc"
