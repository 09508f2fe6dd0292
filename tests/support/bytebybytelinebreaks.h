// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The loader's first line-break normaliser, byte by byte: what the one copying runs must match.
// The tests and the fuzz target both hold the loader against it.
inline QByteArray byteByByteLineBreaks(QByteArrayView bytes)
{
    QByteArray out;
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    while (p != end) {
        const char c = *p++;
        if (c == '\r') {
            if (p != end && *p == '\n')
                ++p;
            out.append("\r\n", 2);
        } else if (c == '\n') {
            out.append("\r\n", 2);
        } else {
            out.append(c);
        }
    }
    return out;
}
