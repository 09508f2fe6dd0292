// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class TextSurface;

// The lines a panel is printed in. A panel's lines are laid out at its own width, which may be
// wider than the paper now that the window can grow; the text device would then cut them
// anywhere, "knj / iževnom". So each paragraph is printed at the narrower of the two widths:
// in the panel's lines where they fit the printable width, and laid out again at that width,
// at word boundaries, where they do not.
namespace printlayout {

// A paragraph of a panel, and the lines the panel lays it out in.
struct Paragraph
{
    QString text;
    QStringList lines;
};

// How far the device's x moves writing the text on one line: its runs, and the tab stops
// between them.
int advance(QStringView text, const TextSurface &surface);

// The paragraph in lines no wider than width, broken where Unicode's line breaking allows (after
// spaces and hyphens, never at a no-break space), the spaces at a break left out. A word wider
// than a whole line is cut where the text device cuts it, and the rest goes on the next line.
QStringList wrap(QStringView paragraph, int width, const TextSurface &surface);

// Takes one printed line; false stops the layout.
using Print = std::function<bool(QStringView line)>;

// Hands the paragraph's printed lines to print, in order: its panel lines while they fit the
// width, and from the first that does not, the rest of the paragraph wrapped at the width.
// False when print stopped it.
bool layOut(const Paragraph &paragraph, int width, const TextSurface &surface, const Print &print);

// All the printed lines of the paragraphs.
QStringList lines(const QList<Paragraph> &paragraphs, int width, const TextSurface &surface);

} // namespace printlayout
