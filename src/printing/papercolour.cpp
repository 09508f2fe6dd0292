// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/papercolour.h"

#include <cmath>

namespace papercolour {
namespace {

// An sRGB channel from 0 to 255, linearised.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

QColor onWhite(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    const double a = rgb.alphaF();
    const auto over = [a](int channel) { return int(std::lround(channel * a + 255 * (1 - a))); };
    return QColor(over(rgb.red()), over(rgb.green()), over(rgb.blue()));
}

double relativeLuminance(const QColor &colour)
{
    const QColor c = onWhite(colour);
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrastOnWhite(const QColor &colour)
{
    // White's luminance is 1; the lighter colour goes on top.
    return (1.0 + 0.05) / (relativeLuminance(colour) + 0.05);
}

QColor ink(const QColor &panelColour)
{
    if (!panelColour.isValid() || contrastOnWhite(panelColour) < LeastContrast)
        return Qt::black;
    return onWhite(panelColour);
}

} // namespace papercolour
