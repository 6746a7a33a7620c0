#pragma once
// An .ico holding several sizes: Qt's ico writer encodes each picture, this joins them in one file.

#include <QImage>
#include <QList>

// The file's bytes; empty, with *error, when Qt cannot encode a picture.
QByteArray encodeIco(const QList<QImage> &images, QString *error);
