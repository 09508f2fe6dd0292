// SPDX-License-Identifier: GPL-3.0-or-later
// Content files: line-break normalisation and decoding of any bytes.
#include "bytebybytelinebreaks.h"
#include "check.h"
#include "common/contentfile.h"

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

QByteArray asciiOf(QByteArrayView bytes)
{
    QByteArray ascii;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80)
            ascii += c;
    }
    return ascii;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));

    const QByteArray normalized = content::normalizeLineBreaks(input);
    check(normalized == byteByByteLineBreaks(input));
    check(onlyCrLf(normalized));
    // The panel's form is the same with LF, from bytes or from text.
    QByteArray lf = normalized;
    lf.replace("\r\n", "\n");
    check(content::normalizeLineBreaks(input, content::LineBreak::Lf) == lf);
    const QString latin1 = QString::fromLatin1(input);
    check(content::normalizeLineBreaks(latin1, content::LineBreak::Lf) == QString::fromLatin1(lf));
    check(content::normalizeLineBreaks(latin1, content::LineBreak::CrLf) ==
          QString::fromLatin1(normalized));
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
        // Each byte gives at most one character (a four-byte sequence two), and only ASCII
        // gives ASCII, in the same order.
        check(text.size() <= normalized.size());
        QByteArray asciiText;
        for (QChar c : text) {
            if (c.unicode() < 0x80)
                asciiText += char(c.unicode());
        }
        check(asciiText == asciiOf(normalized));
    }

    // Writing the text back gives a file that reads as the same text; a text that starts with
    // U+FEFF is written without a byte order mark, so that character reads back as one.
    const QByteArray encoded = content::encode(text);
    check(onlyCrLf(encoded));
    if (!text.startsWith(QChar(0xFEFF)))
        check(content::decode(encoded) == text);
    return 0;
}
