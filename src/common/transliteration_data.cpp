// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/transliteration_data.h"

#include <array>

namespace transliteration::data {
namespace {

using namespace std::literals;

// clang-format off
constexpr Letter Letters[] = {
    {u'a', u'а'}, {u'b', u'б'}, {u'v', u'в'}, {u'g', u'г'}, {u'd', u'д'}, {u'đ', u'ђ'},
    {u'e', u'е'}, {u'ž', u'ж'}, {u'z', u'з'}, {u'i', u'и'}, {u'j', u'ј'}, {u'k', u'к'},
    {u'l', u'л'}, {u'm', u'м'}, {u'n', u'н'}, {u'o', u'о'}, {u'p', u'п'}, {u'r', u'р'},
    {u's', u'с'}, {u't', u'т'}, {u'ć', u'ћ'}, {u'u', u'у'}, {u'f', u'ф'}, {u'h', u'х'},
    {u'c', u'ц'}, {u'č', u'ч'}, {u'š', u'ш'},
    {u'A', u'А'}, {u'B', u'Б'}, {u'V', u'В'}, {u'G', u'Г'}, {u'D', u'Д'}, {u'Đ', u'Ђ'},
    {u'E', u'Е'}, {u'Ž', u'Ж'}, {u'Z', u'З'}, {u'I', u'И'}, {u'J', u'Ј'}, {u'K', u'К'},
    {u'L', u'Л'}, {u'M', u'М'}, {u'N', u'Н'}, {u'O', u'О'}, {u'P', u'П'}, {u'R', u'Р'},
    {u'S', u'С'}, {u'T', u'Т'}, {u'Ć', u'Ћ'}, {u'U', u'У'}, {u'F', u'Ф'}, {u'H', u'Х'},
    {u'C', u'Ц'}, {u'Č', u'Ч'}, {u'Š', u'Ш'},
};

constexpr Digraph Digraphs[] = {
    {u'l', u'j', u'љ', u'Љ'},
    {u'n', u'j', u'њ', u'Њ'},
    {u'd', u'ž', u'џ', u'Џ'},
};

// Serbian has no lj of this kind: where l and j meet across a prefix (nadljudski) they are
// still љ in Cyrillic.
constexpr std::array<std::u16string_view, 0> KeptApartLj{};

// n + j: Latin in-, con- and Serbian van- before a j.
constexpr std::u16string_view KeptApartNj[] = {
    u"anjon"sv,        // an-jon (anion)
    u"injekc"sv,       // in-jekcija, injekcioni
    u"injekt"sv,       // in-jektirati, injektor
    u"injicir"sv,      // in-jicirati
    u"injunkt"sv,      // in-junkcija
    u"konjektur"sv,    // kon-jektura
    u"konjug"sv,       // kon-jugacija, konjugovati
    u"konjunk"sv,      // kon-junkcija, konjunktiv, konjunktura
    u"nekonjug"sv,     // ne-kon-jugovan
    u"tanjug"sv,       // TAN-JUG, the news agency
    u"vanjezičk"sv,    // van-jezički
    u"vanjugoslov"sv,  // van-jugoslovenski
};

// d + ž: the prefixes nad-, od-, pod-, pred- before a word beginning with ž.
constexpr std::u16string_view KeptApartDz[] = {
    u"feldžandarm"sv,  // feld-žandarm
    u"nadžanj"sv,      // nad-žanjeti
    u"nadždrel"sv,     // nad-ždrelni
    u"nadželu"sv,      // nad-želudačni
    u"nadžet"sv,       // nad-žeti
    u"nadživ"sv,       // nad-živeti, nadživljavati
    u"nadžnj"sv,       // nad-žnjeti
    u"nadžup"sv,       // nad-župan, nadžupnik
    u"nenadživ"sv,     // ne-nad-življen
    u"neodžal"sv,      // ne-od-žaljen
    u"odžal"sv,        // od-žaliti
    u"odžar"sv,        // od-žariti
    u"odživ"sv,        // od-živeti, odživljavati
    u"odžubor"sv,      // od-žuboriti
    u"odžvak"sv,       // od-žvakati
    u"odžval"sv,       // od-žvaliti
    u"podžanr"sv,      // pod-žanr
    u"podžeg"sv,       // pod-žeći: podžegao
    u"podžel"sv,       // pod-želudačni
    u"podžeć"sv,       // pod-žeći
    u"podžig"sv,       // pod-žigač
    u"podžnj"sv,       // pod-žnjeti
    u"podžup"sv,       // pod-župan
    u"predželu"sv,     // pred-želudac
    u"predživot"sv,    // pred-život
};

// Quoted in their own language in the study texts, or named as an example of the kind.
constexpr std::u16string_view ForeignPhrases[] = {
    u"Ave Serbia"sv,               // Šantić's poem, a Latin title
    u"ballade"sv,                  // the French word
    u"ballata"sv,                  // the Italian word
    u"Ex Ponto"sv,                 // Andrić's book, a Latin title
    u"Goethe"sv,
    u"in medias res"sv,
    u"novella"sv,                  // the Italian word
    u"Santa Maria della Salute"sv, // Kostić's poem, an Italian title
    u"Veni, vidi, vici"sv,
};

constexpr std::u16string_view QuotedCaptions[] = {
    u"Beleske.nuv"sv, u"Beleske.nuv.bak"sv,
    // The search examples, which show Latin typed with and without diacritics.
    u"cirilica"sv, u"ćirilica"sv,
};

constexpr std::u16string_view KeyNames[] = {
    u"Ctrl"sv, u"Shift"sv, u"Alt"sv, u"AltGr"sv, u"Enter"sv, u"Return"sv, u"Esc"sv, u"Tab"sv,
    u"Backspace"sv, u"Delete"sv, u"Del"sv, u"Insert"sv, u"Ins"sv, u"Home"sv, u"End"sv,
    u"PgUp"sv, u"PgDown"sv, u"PageUp"sv, u"PageDown"sv, u"Space"sv, u"Left"sv, u"Right"sv,
    u"Up"sv, u"Down"sv,
};

constexpr std::u16string_view LatinExamples[] = {
    u"U latinici se tri glasa pišu sa po dva znaka: [lj], [nj] i [dž]"sv,
    u"U latinici se glasovi [lj], [nj] i [dž] pišu sa po dva znaka"sv,
    // The Latin alphabet in its own order; Cyrillic has another.
    u"[a, b, c, č, ć, d, dž, đ, e, f, g, h, i, j, k, l, lj, m, n, nj, o, p, r, s, š, t, u, v, z, ž]"sv,
};

constexpr std::u16string_view AmbiguousNumerals[] = {
    u"C"sv, u"D"sv, u"DI"sv, u"DIV"sv, u"I"sv, u"L"sv, u"LI"sv, u"M"sv, u"MI"sv, u"V"sv,
    u"VI"sv,
};
// clang-format on

} // namespace

std::span<const Letter> letters()
{
    return Letters;
}

std::span<const Digraph> digraphs()
{
    return Digraphs;
}

std::span<const std::u16string_view> keptApart(const Digraph &digraph)
{
    switch (digraph.first) {
    case u'l':
        return KeptApartLj;
    case u'n':
        return KeptApartNj;
    default:
        return KeptApartDz;
    }
}

std::span<const std::u16string_view> foreignPhrases()
{
    return ForeignPhrases;
}

std::span<const std::u16string_view> quotedCaptions()
{
    return QuotedCaptions;
}

std::span<const std::u16string_view> keyNames()
{
    return KeyNames;
}

std::span<const std::u16string_view> latinExamples()
{
    return LatinExamples;
}

std::span<const std::u16string_view> ambiguousNumerals()
{
    return AmbiguousNumerals;
}

bool isSerbianMark(char16_t mark)
{
    switch (mark) {
    case 0x0300: // grave: short rising
    case 0x0301: // acute: long rising
    case 0x0302: // circumflex: contraction, genitive plural (kô)
    case 0x0304: // macron: length after the accent
    case 0x030F: // double grave: short falling
    case 0x0311: // inverted breve: long falling
        return true;
    default:
        return false;
    }
}

} // namespace transliteration::data
