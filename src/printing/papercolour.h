// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Which colour text is printed in on white paper. A panel's colour is chosen for its black
// ground; on paper it must still read. The measure is WCAG 2's relative luminance and contrast
// ratio, and the bar its 4.5 : 1 for body text.
namespace papercolour {

inline constexpr double LeastContrast = 4.5;

// The colour as it shows on white: a translucent colour lets the paper through.
QColor onWhite(const QColor &colour);

// Relative luminance of the colour on white, from 0 for black to 1 for white.
double relativeLuminance(const QColor &colour);

// The contrast ratio of the colour against white, from 1 (none) to 21 (black).
double contrastOnWhite(const QColor &colour);

// The colour itself where it reads on white, black where it does not.
QColor ink(const QColor &panelColour);

} // namespace papercolour
