// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QFontMetrics>
#include <QString>

#include <functional>
#include <optional>

// A question line that underlines words of the line above: as many spaces as the place of the
// first marked character, then one hyphen per marked character. Counted in characters, it
// marks the same words in any font; drawn, it is fitted to where they are shown.
namespace underline {

struct Span
{
    int start = 0;
    int length = 0;

    bool operator==(const Span &) const = default;
};

// The span a line marks, or nothing when it is no underline (a hyphen is needed, and nothing
// but spaces before the hyphens and nothing after them).
std::optional<Span> parse(QByteArrayView line);

// Spaces and hyphens that reach, in the given font, from under the first marked character of
// the line above to under its last. draw turns bytes into the text shown.
QString drawUnder(QByteArrayView above, Span span, const QFontMetrics &metrics,
                  const std::function<QString(QByteArrayView)> &draw);

} // namespace underline
