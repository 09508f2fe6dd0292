// SPDX-License-Identifier: GPL-3.0-or-later
// YU letters: drawing the codes as letters and encoding them back gives the same bytes, for
// any string of the bytes the question bank is written in.
#include "quiz/questionbank.h"
#include "quiz/yutext.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

QByteArray bankAlphabet()
{
    std::set<char> bytes;
    auto add = [&bytes](const char *text) {
        for (; text && *text; ++text)
            bytes.insert(*text);
    };
    for (const questionbank::Screen &screen : questionbank::screens()) {
        for (const char *line : screen.lines)
            add(line);
        add(screen.buttonCaption);
        for (const char *answer : questionbank::acceptedAnswers(screen))
            add(answer);
        add(screen.wrongVerdict);
        add(screen.rightVerdict);
    }
    return QByteArray(std::string(bytes.begin(), bytes.end()).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QByteArray alphabet = bankAlphabet();
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    for (size_t i = 0; i < size; ++i)
        bytes[qsizetype(i)] = alphabet[data[i] % alphabet.size()];

    const QByteArray back = yu::encode(yu::draw(bytes));
    if (back != bytes) {
        std::fprintf(stderr, "encode(draw(\"%s\")) gave \"%s\"\n", bytes.constData(),
                     back.constData());
        std::abort();
    }
    return 0;
}
