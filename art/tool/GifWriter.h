#pragma once
// A looping GIF89a from frames of equal size. GIF has on/off transparency only: pixels at least
// half opaque are kept, blended with the matte colour, so that soft edges suit light and dark
// backgrounds alike; the rest become transparent.

#include <QColor>
#include <QImage>
#include <QList>

// The file's bytes; empty when there are no frames.
QByteArray encodeGif(const QList<QImage> &frames, int delayMs, const QColor &matte);
