// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

namespace contenttext {

// The first typographic fault on one line of a study text, or an empty string. Serbian quotes
// open with „ and close with “ on the same line (‚…‘ nests inside); the apostrophe of elision
// (nit’, il’, pa’še) is ’; a range of years takes an en dash.
inline QString typographyFault(const QString &line)
{
    if (line.contains(u'"'))
        return QStringLiteral("straight double quote");
    if (line.contains(u'\''))
        return QStringLiteral("straight apostrophe (elision is written ’)");
    if (line.contains(u'\u201D'))
        return QStringLiteral("” instead of “");
    bool open = false;
    bool innerOpen = false;
    for (const QChar c : line) {
        if (c == u'\u201E') {
            if (open)
                return QStringLiteral("„ opened again before “");
            open = true;
        } else if (c == u'\u201C') {
            if (!open)
                return QStringLiteral("“ without „");
            open = false;
        } else if (c == u'\u201A') {
            innerOpen = true;
        } else if (c == u'\u2018') {
            // ‘ only closes an inner quote; as an apostrophe it is the wrong mark.
            if (!innerOpen)
                return QStringLiteral("‘ without ‚ (elision is written ’)");
            innerOpen = false;
        }
    }
    if (open)
        return QStringLiteral("„ not closed on its line");
    static const QRegularExpression hyphenRange(QStringLiteral("\\d-\\d"));
    if (line.contains(hyphenRange))
        return QStringLiteral("hyphen in a range of numbers (needs an en dash)");
    return {};
}

} // namespace contenttext
