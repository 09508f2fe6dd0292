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
    {u'l', u'j', u'љ', u'Љ', false},
    {u'n', u'j', u'њ', u'Њ', true},
    {u'd', u'ž', u'џ', u'Џ', true},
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
    u"injunk"sv,       // in-junkcija, injunktivni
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
    u"neodžali"sv,     // ne-od-žaliti
    u"neodžalj"sv,     // ne-od-žaljen
    u"odžali"sv,       // od-žaliti: not Odžalan, a name
    u"odžalj"sv,       // od-žaljen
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
    u"eine sich ereignete unerhörte Begebenheit"sv, // the German definition of the novella
    u"essai"sv,                    // the French word
    u"Goethe"sv,
    u"in medias res"sv,
    u"novella"sv,                  // the Italian word
    u"Santa Maria della Salute"sv, // Kostić's poem, an Italian title
    u"Veni, vidi, vici"sv,
};

constexpr std::u16string_view QuotedCaptions[] = {
    u"Beleske.nuv"sv, u"Beleske.nuv.bak"sv, u"Recnik.txt"sv,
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
    // Latin words a name comes from.
    u"od latinskih reči [ad] (uz, pri) i [littera] (slovo)"sv,
    u"od latinskih reči [persona] (lice, osoba) i [facere] (činiti)"sv,
    u"U latinici se tri glasa pišu sa po dva znaka: [lj], [nj] i [dž]"sv,
    u"U latinici se glasovi [lj], [nj] i [dž] pišu sa po dva znaka"sv,
    // The Latin alphabet in its own order; Cyrillic has another.
    u"[a, b, c, č, ć, d, dž, đ, e, f, g, h, i, j, k, l, lj, m, n, nj, o, p, r, s, š, t, u, v, z, ž]"sv,
    // The search example: dj typed for đ, without the letter.
    u"„[dj]“ nalazi i „[đ]“"sv,
};

constexpr std::u16string_view AmbiguousNumerals[] = {
    u"C"sv, u"D"sv, u"DI"sv, u"DIV"sv, u"I"sv, u"L"sv, u"LI"sv, u"M"sv, u"MI"sv, u"V"sv,
    u"VI"sv,
};

// The symbols of SI and of the units used with it, as written: case tells m from M.
constexpr std::u16string_view UnitSymbols[] = {
    u"m"sv,   u"km"sv,  u"dm"sv,  u"cm"sv,  u"mm"sv,  u"µm"sv,  u"nm"sv,  u"s"sv,   u"ms"sv,
    u"min"sv, u"h"sv,   u"kg"sv,  u"g"sv,   u"mg"sv,  u"t"sv,   u"l"sv,   u"dl"sv,  u"cl"sv,
    u"ml"sv,  u"ha"sv,  u"W"sv,   u"kW"sv,  u"MW"sv,  u"Wh"sv,  u"kWh"sv, u"V"sv,   u"kV"sv,
    u"mV"sv,  u"A"sv,   u"mA"sv,  u"Hz"sv,  u"kHz"sv, u"MHz"sv, u"GHz"sv, u"J"sv,   u"kJ"sv,
    u"N"sv,   u"Pa"sv,  u"kPa"sv, u"hPa"sv, u"K"sv,   u"C"sv,   u"F"sv,   u"mol"sv, u"cd"sv,
    u"lm"sv,  u"lx"sv,  u"dB"sv,  u"B"sv,   u"kB"sv,  u"MB"sv,  u"GB"sv,  u"TB"sv,
};

constexpr std::u16string_view TopLevelDomains[] = {
    u"rs"sv, u"com"sv, u"org"sv, u"net"sv, u"edu"sv, u"gov"sv, u"info"sv, u"eu"sv, u"me"sv,
    u"ba"sv, u"hr"sv,  u"si"sv,  u"mk"sv,  u"de"sv,  u"fr"sv,  u"it"sv,   u"uk"sv, u"ru"sv,
    u"io"sv,
};

constexpr std::u16string_view LatinAbbreviations[] = {u"PDF"sv, u"URL"sv, u"DJ"sv};

// Doubled a b c d are left out: rhyme schemes (abba, aabbcc) are written with them.
constexpr std::u16string_view ForeignPairs[] = {
    u"ch"sv, u"ck"sv, u"gh"sv, u"ph"sv, u"sh"sv, u"th"sv, u"ae"sv, u"ee"sv, u"oe"sv,
    u"oo"sv, u"ou"sv, u"ff"sv, u"gg"sv, u"ll"sv, u"mm"sv, u"nn"sv, u"pp"sv, u"rr"sv,
    u"ss"sv, u"tt"sv, u"zz"sv,
};

constexpr std::u16string_view ForeignLanguages[] = {u"en"sv, u"de"sv, u"fr"sv,
                                                    u"it"sv, u"la"sv, u"es"sv};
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

std::span<const std::u16string_view> unitSymbols()
{
    return UnitSymbols;
}

std::span<const std::u16string_view> topLevelDomains()
{
    return TopLevelDomains;
}

std::span<const std::u16string_view> latinAbbreviations()
{
    return LatinAbbreviations;
}

std::span<const std::u16string_view> foreignPairs()
{
    return ForeignPairs;
}

std::span<const std::u16string_view> foreignLanguages()
{
    return ForeignLanguages;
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
