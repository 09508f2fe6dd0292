// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/textdevice.h"

#include <algorithm>

namespace {

constexpr char16_t Tab = 9;
constexpr char16_t LineFeed = 10;
constexpr char16_t FormFeed = 12;
constexpr char16_t CarriageReturn = 13;

bool endsRun(char16_t c)
{
    return c == Tab || c == LineFeed || c == FormFeed || c == CarriageReturn;
}

} // namespace

void TextDevice::write(QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !endsRun(text[i].unicode()))
            continue;
        drawRun(text.sliced(start, i - start));
        start = i + 1;
        if (i == text.size())
            break;
        switch (text[i].unicode()) {
        case Tab:
            tab();
            break;
        case LineFeed:
            lineBreak();
            break;
        case FormFeed:
            pageBreak();
            break;
        default: // a carriage return only ends the run
            break;
        }
    }
}

void TextDevice::writeLine(QStringView line)
{
    write(line);
    write(u"\r\n");
}

RunFit fitRun(QStringView run, int room, const TextSurface &surface, bool wholeFirst)
{
    const auto width = [&](qsizetype length) { return surface.runWidth(run.first(length)); };
    qsizetype fitting = 0; // the longest length known to fit
    int fittingWidth = 0;
    qsizetype tooLong = -1; // the shortest length known not to fit, once one is
    if (wholeFirst) {
        // Usually the whole run fits, and its one measurement is also its advance.
        const int whole = width(run.size());
        if (whole <= room)
            return {run.size(), whole};
        tooLong = run.size();
    }
    // Otherwise the longest prefix that fits, found by doubling and then halving: the width only
    // grows with the length, so this is the length cutting back one character at a time finds,
    // measured some dozens of times where a long line took as many as it has characters.
    for (qsizetype probe = 1; tooLong < 0 || probe < tooLong; probe *= 2) {
        const qsizetype length = std::min(probe, run.size());
        const int w = width(length);
        if (w > room) {
            tooLong = length;
            break;
        }
        fitting = length;
        fittingWidth = w;
        if (length == run.size())
            return {fitting, fittingWidth};
    }
    while (tooLong - fitting > 1) {
        const qsizetype probe = fitting + (tooLong - fitting) / 2;
        const int w = width(probe);
        if (w <= room) {
            fitting = probe;
            fittingWidth = w;
        } else {
            tooLong = probe;
        }
    }
    // Never split a surrogate pair.
    if (fitting > 0 && run[fitting].isLowSurrogate() && run[fitting - 1].isHighSurrogate()) {
        --fitting;
        fittingWidth = width(fitting);
    }
    return {fitting, fitting > 0 ? fittingWidth : 0};
}

void TextDevice::drawRun(QStringView run)
{
    while (!run.isEmpty()) {
        auto [length, width] = fitRun(run, m_surface.pageSize().width() - m_x, m_surface);
        if (length == 0) {
            if (m_x > 0) {
                lineBreak();
                continue;
            }
            // Not even one character fits on a whole line: draw it anyway, so the device ends.
            length = run.size() > 1 && run[0].isHighSurrogate() && run[1].isLowSurrogate() ? 2 : 1;
            width = m_surface.runWidth(run.first(length));
        }
        const QStringView part = run.first(length);
        m_surface.drawRun({m_x, m_y}, part);
        const int height = m_surface.charHeight();
        if (m_h < height)
            m_h = height + 2;
        m_x += width;
        run = run.sliced(length);
        if (!run.isEmpty())
            lineBreak();
    }
}

void TextDevice::lineBreak()
{
    m_x = 0;
    m_y += m_h != 0 ? m_h : m_surface.charHeight();
    // After an empty line h is 0 and the margin is none; the next line must still fit.
    const int height = m_surface.pageSize().height();
    if (m_y > height - 2 * m_h || m_y + m_surface.charHeight() > height)
        pageBreak();
    m_h = 0;
}

void TextDevice::pageBreak()
{
    m_surface.newPage();
    m_x = 0;
    m_y = 0;
    m_h = 0;
}

void TextDevice::tab()
{
    const int w = 8 * m_surface.averageCharWidth();
    if (w <= 0) // a font without width has no tab stops
        return;
    m_x += w - ((m_x + w + 1) % w) + 1;
    if (m_x > m_surface.pageSize().width())
        lineBreak();
}
