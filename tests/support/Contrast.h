#pragma once
#include <QRgb>

// Contrast of colours as the accessibility guidelines measure it (sRGB relative luminance).
double relativeLuminance(QRgb colour);
// The contrast ratio of two colours, 1 to 21.
double contrastRatio(QRgb a, QRgb b);
