#include "IcoWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace {

constexpr int kHeader = 6, kEntry = 16;

// Qt leaves the padding at the end of each row of the transparency mask unset; cleared, the same
// pictures give the same file.
void clearMaskPadding(QByteArray &bitmap)
{
    if (bitmap.size() < 40 || qFromLittleEndian<quint32>(bitmap.constData()) != 40)
        return; // not a plain bitmap entry
    const qint32 w = qFromLittleEndian<qint32>(bitmap.constData() + 4);
    const qint32 h = qFromLittleEndian<qint32>(bitmap.constData() + 8) / 2;
    const int bits = qFromLittleEndian<quint16>(bitmap.constData() + 14);
    const qsizetype colourRow = ((qsizetype(w) * bits + 31) / 32) * 4;
    const qsizetype maskRow = ((qsizetype(w) + 31) / 32) * 4, used = (w + 7) / 8;
    const qsizetype mask = 40 + colourRow * h;
    if (bits < 16 || mask + maskRow * h > bitmap.size())
        return; // a palette image or an unexpected layout: left as written
    for (qint32 y = 0; y < h; ++y)
        for (qsizetype x = used; x < maskRow; ++x)
            bitmap[mask + y * maskRow + x] = 0;
}

} // namespace

QByteArray encodeIco(const QList<QImage> &images, QString *error)
{
    QList<QByteArray> entries, data;
    for (const QImage &image : images) {
        QByteArray single;
        QBuffer buffer(&single);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "ico");
        if (!writer.write(image) || single.size() < kHeader + kEntry) {
            *error = QStringLiteral("Qt's ico writer failed: ") + writer.errorString();
            return {};
        }
        // A one-picture file: header, one directory entry, then the picture at the entry's offset.
        const QByteArray entry = single.mid(kHeader, kEntry);
        const quint32 bytes = qFromLittleEndian<quint32>(entry.constData() + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry.constData() + 12);
        if (offset + bytes > quint32(single.size())) {
            *error = QStringLiteral("unexpected layout from Qt's ico writer");
            return {};
        }
        entries.append(entry);
        data.append(single.mid(offset, bytes));
        clearMaskPadding(data.last());
    }
    QByteArray ico(kHeader, '\0');
    qToLittleEndian<quint16>(1, ico.data() + 2);
    qToLittleEndian<quint16>(quint16(images.size()), ico.data() + 4);
    quint32 offset = kHeader + kEntry * quint32(images.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QByteArray entry = entries[i];
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        ico.append(entry);
        offset += quint32(data[i].size());
    }
    for (const QByteArray &d : std::as_const(data))
        ico.append(d);
    return ico;
}
