// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/underline.h"

#include <algorithm>
#include <cstdlib>

namespace underline {

std::optional<Span> parse(QByteArrayView line)
{
    const auto spaces = std::find_if(line.begin(), line.end(), [](char c) { return c != ' '; });
    const auto hyphens = std::find_if(spaces, line.end(), [](char c) { return c != '-'; });
    if (spaces == hyphens || hyphens != line.end())
        return std::nullopt;
    return Span{int(spaces - line.begin()), int(hyphens - spaces)};
}

namespace {

// The count of c that, drawn after prefix, ends nearest to x.
int nearestCount(const QFontMetrics &metrics, const QString &prefix, QChar c, int x)
{
    const int one = std::max(1, metrics.horizontalAdvance(c));
    const int base = metrics.horizontalAdvance(prefix);
    int n = std::max(0, (x - base) / one);
    auto distance = [&](int count) {
        return std::abs(metrics.horizontalAdvance(prefix + QString(count, c)) - x);
    };
    while (n > 0 && distance(n - 1) <= distance(n))
        --n;
    while (distance(n + 1) < distance(n))
        ++n;
    return n;
}

} // namespace

QString drawUnder(QByteArrayView above, Span span, const QFontMetrics &metrics,
                  const std::function<QString(QByteArrayView)> &draw)
{
    const qsizetype start = std::min<qsizetype>(span.start, above.size());
    const qsizetype end = std::min<qsizetype>(qsizetype(span.start) + span.length, above.size());
    const int from = metrics.horizontalAdvance(draw(above.first(start)));
    const int to = metrics.horizontalAdvance(draw(above.first(end)));
    const QString spaces(nearestCount(metrics, QString(), QLatin1Char(' '), from),
                         QLatin1Char(' '));
    const int hyphens = std::max(1, nearestCount(metrics, spaces, QLatin1Char('-'), to));
    return spaces + QString(hyphens, QLatin1Char('-'));
}

} // namespace underline
