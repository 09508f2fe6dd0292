// SPDX-License-Identifier: GPL-3.0-or-later
// Serbian script conversion: the Cyrillic form of any text without Cyrillic letters reads back
// to the same text, by the rules alone and whatever a lexicon answers. The input bytes pick
// pieces that meet the rules: letters and digraphs in every case, the exception word beginnings,
// Roman numerals and their contexts, letters and marks Serbian lacks, quotes, captions, foreign
// titles, units, keys, addresses and line breaks; the first byte seeds the lexicon's answers.
#include "common/transliteration.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

const char16_t *const Pieces[] = {
    u"a",
    u"b",
    u"c",
    u"č",
    u"ć",
    u"d",
    u"đ",
    u"e",
    u"f",
    u"g",
    u"h",
    u"i",
    u"j",
    u"k",
    u"l",
    u"m",
    u"n",
    u"o",
    u"p",
    u"r",
    u"s",
    u"š",
    u"t",
    u"u",
    u"v",
    u"z",
    u"ž",
    u"A",
    u"C",
    u"Č",
    u"D",
    u"Đ",
    u"I",
    u"J",
    u"L",
    u"M",
    u"N",
    u"V",
    u"X",
    u"Ž",
    u"Š",
    u"lj",
    u"Lj",
    u"LJ",
    u"lJ",
    u"nj",
    u"Nj",
    u"NJ",
    u"dž",
    u"Dž",
    u"DŽ",
    u"dŽ",
    u"q",
    u"w",
    u"x",
    u"y",
    u"Q",
    u"W",
    u"ü",
    u"é",
    u"ô",
    u"ò",
    u"\u0300",
    u"\u0302",
    u"\u0308",
    u"\u030F",
    u"ǉ",
    u"Ǉ",
    u"nadživ",
    u"NADŽIV",
    u"odžal",
    u"injekc",
    u"konjug",
    u"Konjunk",
    u"nadžak",
    u"II",
    u"XIX",
    u"MI",
    u"VI",
    u" vek",
    u"Petar ",
    u"Murat I.",
    u"Branko V. ",
    u"Santa Maria della Salute",
    u"Goethe",
    u"in medias res",
    u"„",
    u"“",
    u"”",
    u"\"",
    u"'",
    u"„Stampaj gradivo”",
    u"„Izlaz”",
    u"lj, nj i dž",
    u"U latinici se glasovi lj, nj i dž pišu sa po dva znaka",
    u" ",
    u"  ",
    u"\r\n",
    u"\n",
    u"\t",
    u".",
    u",",
    u"-",
    u"–",
    u"(",
    u")",
    u"0",
    u"7",
    u"19",
    u"→",
    u"😀",
    u"\u00A0",
    u"km",
    u"m",
    u"/",
    u"h",
    u"²",
    u"°C",
    u"5 ",
    u"www.",
    u".rs",
    u"@",
    u"://",
    u"Ctrl",
    u"+",
    u"F3",
    u"Enter",
    u"PDF",
    u"URL",
    u"BiH",
    u"iPhone",
    u"Shakespeare",
    u"Šenjang",
    u"mikroinjekcija",
    u"slova I. ",
    u"Andrić",
};
constexpr std::size_t PieceCount = sizeof(Pieces) / sizeof(Pieces[0]);

// Answers yes or no by a hash of the word and the seed: any lexicon at all.
class ArbitraryLexicon final : public transliteration::Lexicon
{
public:
    explicit ArbitraryLexicon(size_t seed) : m_seed(seed) {}
    bool isSerbian(const QString &word) override { return qHash(word, m_seed) % 3 == 0; }
    bool isForeign(const QString &word) override { return qHash(word, m_seed + 1) % 2 == 0; }

private:
    size_t m_seed;
};

void check(const QString &text, transliteration::Lexicon *lexicon)
{
    const QString cyrillic = transliteration::toCyrillic(text, lexicon);
    const QString back = transliteration::toLatin(cyrillic);
    if (back != text) {
        std::fprintf(stderr, "toLatin(toCyrillic(\"%s\"%s)) gave \"%s\" via \"%s\"\n",
                     text.toUtf8().constData(), lexicon ? ", lexicon" : "",
                     back.toUtf8().constData(), cyrillic.toUtf8().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    QString text;
    for (size_t i = 1; i < size; ++i)
        text += QString::fromUtf16(Pieces[data[i] % PieceCount]);

    check(text, nullptr);
    ArbitraryLexicon lexicon(data[0]);
    check(text, &lexicon);
    return 0;
}
