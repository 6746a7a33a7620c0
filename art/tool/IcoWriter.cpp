#include "IcoWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace {
constexpr int kHeader = 6, kEntry = 16;
}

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
