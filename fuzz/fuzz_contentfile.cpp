// SPDX-License-Identifier: GPL-3.0-or-later
// Content files: line-break normalisation and decoding of any bytes.
#include "browser/contentfile.h"
#include "check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Every CR is followed by LF and every LF follows a CR.
bool onlyCrLf(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));

    const QByteArray normalized = content::normalizeLineBreaks(input);
    check(onlyCrLf(normalized));
    check(content::normalizeLineBreaks(normalized) == normalized);
    // Only line breaks change: the rest of the bytes are kept, in order.
    QByteArray kept = input.toByteArray();
    kept.replace('\r', QByteArray()).replace('\n', QByteArray());
    QByteArray keptNormalized = normalized;
    keptNormalized.replace('\r', QByteArray()).replace('\n', QByteArray());
    check(kept == keptNormalized);

    const QString text = content::decode(normalized);
    if (normalized.isValidUtf8()) {
        // Valid UTF-8 is read as such: back to the same bytes, less a byte order mark.
        QByteArrayView expected = normalized;
        if (expected.startsWith("\xEF\xBB\xBF"))
            expected = expected.sliced(3);
        check(text.toUtf8() == expected);
    } else {
        // Windows-1250 is one character for each byte, and ASCII stays itself.
        check(text.size() == normalized.size());
        for (qsizetype i = 0; i < normalized.size(); ++i) {
            const auto b = static_cast<unsigned char>(normalized[i]);
            check(b >= 0x80 || text[i] == QLatin1Char(char(b)));
        }
    }

    // Writing the text back gives a file that reads as the same text; a text that starts with
    // U+FEFF is written without a byte order mark, so that character reads back as one.
    const QByteArray encoded = content::encode(text);
    check(onlyCrLf(encoded));
    if (!text.startsWith(QChar(0xFEFF)))
        check(content::decode(encoded) == text);
    return 0;
}
