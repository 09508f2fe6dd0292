// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QByteArrayView>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

// A question line that underlines words of the line above: as many spaces as the place of the
// first marked character, then one hyphen per marked character. Counted in characters, it
// marks the same words in any font; the window draws it as a rule under them as they are
// shown.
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

// An underline put into words, for a screen reader and the review of a run: "Podvučeno: "
// and the words it marks, in the script given.
QString spoken(const QString &words, transliteration::Script script);

// The span's bytes of the line above as characters of its drawn text. draw turns bytes into
// the text shown.
Span drawnSpan(QByteArrayView above, Span span, const std::function<QString(QByteArrayView)> &draw);

// The first and last pixel columns that the glyphs of text[from, from + length) ink when the
// text is drawn on one line in the font, counted from where the text starts.
struct Columns
{
    int first = 0;
    int last = -1; // before first: nothing inked

    bool operator==(const Columns &) const = default;
};
Columns inkColumns(const QString &text, const QFont &font, Span characters);

} // namespace underline
