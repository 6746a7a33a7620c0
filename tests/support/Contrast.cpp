/*
 * Turns sRGB channels into linear light, weights them into a luminance from 0 to 1 and compares
 * two of these.
 */
#include "Contrast.h"

#include <QtMath>

double relativeLuminance(QRgb colour)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : qPow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Putting the lighter on top makes the order of the arguments irrelevant; black and white give
    // 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}
