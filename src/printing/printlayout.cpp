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

namespace {

// wrap(), handing each line to print as it is made; false when print stopped it.
bool wrapInto(QStringView paragraph, int width, const TextSurface &surface, const Print &print)
{
    const QString text = paragraph.toString();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;   // where the line being filled starts
    qsizetype fitsTo = -1; // the furthest break after start whose line fits
    qsizetype next = breaks.toNextBoundary();
    bool printed = false;
    const auto emitLine = [&](QStringView line) {
        printed = true;
        return print(line);
    };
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
            if (!emitLine(withoutTrailingSpace(QStringView(text).sliced(start, fitsTo - start))))
                return false;
            start = fitsTo;
            continue; // the same break, measured from the new start
        }
        // One word wider than a whole line: cut where the device would, the rest goes on.
        const QStringView word = QStringView(text).sliced(start, next - start);
        qsizetype cut = fitRun(word, width, surface, false).length;
        if (cut == 0) // not even one character fits: it goes alone, as the device draws it
            cut = word.size() > 1 && word[0].isHighSurrogate() && word[1].isLowSurrogate() ? 2 : 1;
        if (!emitLine(word.first(cut)))
            return false;
        start += cut;
    }
    if (start < text.size())
        return emitLine(QStringView(text).sliced(start));
    if (!printed)
        return emitLine(QStringView()); // an empty paragraph is an empty line
    return true;
}

} // namespace

QStringList wrap(QStringView paragraph, int width, const TextSurface &surface)
{
    QStringList out;
    wrapInto(paragraph, width, surface, [&out](QStringView line) {
        out << line.toString();
        return true;
    });
    return out;
}

bool layOut(const Paragraph &paragraph, int width, const TextSurface &surface, const Print &print)
{
    // Each panel line is measured just before it is printed, so that the device draws it from
    // the same shaping.
    qsizetype at = 0; // where the next panel line starts in the paragraph
    for (const QString &line : paragraph.lines) {
        const qsizetype found = paragraph.text.indexOf(line, at);
        if (found >= 0)
            at = found;
        if (!fits(line, width, surface))
            return wrapInto(QStringView(paragraph.text).sliced(std::min(at, paragraph.text.size())),
                            width, surface, print);
        if (!print(line))
            return false;
        at += line.size();
    }
    return true;
}

QStringList lines(const QList<Paragraph> &paragraphs, int width, const TextSurface &surface)
{
    QStringList out;
    for (const Paragraph &p : paragraphs)
        layOut(p, width, surface, [&out](QStringView line) {
            out << line.toString();
            return true;
        });
    return out;
}

} // namespace printlayout
