// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printlayout.h"

#include "printing/textdevice.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace printlayout {
namespace {

// Whether the text fits in width. A text of some lines' length is measured whole; a longer one,
// such as the rest of a word of a mebibyte, first by prefixes of doubling length, so that what
// is measured stays within twice the part that fits.
bool fits(QStringView text, int width, const TextSurface &surface)
{
    constexpr qsizetype Measured = 256;
    for (qsizetype probe = Measured; probe < text.size(); probe *= 2)
        if (advance(text.first(probe), surface) > width)
            return false;
    return advance(text, surface) <= width;
}

QStringView withoutTrailingSpace(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.first(end);
}

} // namespace

int advance(QStringView text, const TextSurface &surface)
{
    const int stop = 8 * surface.averageCharWidth();
    int x = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\t')
            continue;
        x += surface.runWidth(text.sliced(start, i - start));
        if (i < text.size() && stop > 0)
            x += stop - ((x + stop + 1) % stop) + 1;
        start = i + 1;
    }
    return x;
}

QStringList wrap(QStringView paragraph, int width, const TextSurface &surface)
{
    QStringList out;
    const QString text = paragraph.toString();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;   // where the line being filled starts
    qsizetype fitsTo = -1; // the furthest break after start whose line fits
    qsizetype next = breaks.toNextBoundary();
    while (start < text.size()) {
        if (next < 0 || next <= start) {
            next = breaks.toNextBoundary();
            if (next < 0)
                next = text.size();
            continue;
        }
        const QStringView candidate =
            withoutTrailingSpace(QStringView(text).sliced(start, next - start));
        if (fits(candidate, width, surface)) {
            fitsTo = next;
            if (next == text.size())
                break;
            next = breaks.toNextBoundary();
            continue;
        }
        if (fitsTo > start) {
            out << withoutTrailingSpace(QStringView(text).sliced(start, fitsTo - start)).toString();
            start = fitsTo;
            continue; // the same break, measured from the new start
        }
        // One word wider than a whole line: cut where the device would, the rest goes on.
        const QStringView word = QStringView(text).sliced(start, next - start);
        qsizetype cut = fitRun(word, width, surface, false).length;
        if (cut == 0) // not even one character fits: it goes alone, as the device draws it
            cut = word.size() > 1 && word[0].isHighSurrogate() && word[1].isLowSurrogate() ? 2 : 1;
        out << word.first(cut).toString();
        start += cut;
    }
    if (fitsTo > start || start < text.size())
        out << QStringView(text).sliced(start).toString();
    if (out.isEmpty())
        out << QString(); // an empty paragraph is an empty line
    return out;
}

QStringList lines(const QList<Paragraph> &paragraphs, int width, const TextSurface &surface)
{
    QStringList out;
    for (const Paragraph &p : paragraphs) {
        const bool allFit = std::all_of(p.lines.begin(), p.lines.end(), [&](const QString &line) {
            return fits(line, width, surface);
        });
        if (allFit)
            out += p.lines;
        else
            out += wrap(p.text, width, surface);
    }
    return out;
}

} // namespace printlayout
