// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/underline.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace underline {

std::optional<Span> parse(QByteArrayView line)
{
    const auto spaces = std::find_if(line.begin(), line.end(), [](char c) { return c != ' '; });
    const auto hyphens = std::find_if(spaces, line.end(), [](char c) { return c != '-'; });
    if (spaces == hyphens || hyphens != line.end())
        return std::nullopt;
    return Span{int(spaces - line.begin()), int(hyphens - spaces)};
}

QString spoken(const QString &words, transliteration::Script script)
{
    return transliteration::inScript(u"Podvučeno: ", script) + words;
}

Span drawnSpan(QByteArrayView above, Span span, const std::function<QString(QByteArrayView)> &draw)
{
    const qsizetype start = std::min<qsizetype>(span.start, above.size());
    const qsizetype end = std::min<qsizetype>(qsizetype(span.start) + span.length, above.size());
    const int from = int(draw(above.first(start)).size());
    const int to = int(draw(above.first(end)).size());
    return {from, to - from};
}

Columns inkColumns(const QString &text, const QFont &font, Span characters)
{
    // Laid out as a label draws its text: one line, shaped as a whole, so that kerning and
    // ligatures put every glyph where it is shown.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun &run : layout.glyphRuns(characters.start, characters.length)) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = raw.boundingRect(glyphs[i]).translated(positions[i]);
            if (ink.width() <= 0)
                continue; // a space
            left = std::min(left, ink.left());
            right = std::max(right, ink.right());
        }
    }
    if (left > right)
        return {};
    return {int(std::floor(left)), int(std::ceil(right)) - 1};
}

} // namespace underline
