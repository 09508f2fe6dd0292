// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The tables the Serbian script conversion works from, apart from the algorithm
// (transliteration.cpp), so that a word can be added without reading any code.
namespace transliteration::data {

struct Letter
{
    char16_t latin;
    char16_t cyrillic;
};

// The one-to-one letters, small and capital: a to а ... š to ш.
std::span<const Letter> letters();

// The three two-letter Latin letters and their Cyrillic letter, small and capital.
struct Digraph
{
    char16_t first;  // small: l, n, d
    char16_t second; // small: j, j, ž
    char16_t cyrillicSmall;
    char16_t cyrillicCapital;
    // Whether Serbian ever writes the two letters as two (in-jekcija, nad-živeti). It never
    // does lj: nadljudski is надљудски. So a lexicon is asked only about nj and dž.
    bool mayStayApart;
};
std::span<const Digraph> digraphs();

// Word beginnings, in small letters, in which the digraph's two letters stay two letters:
// they meet across a prefix (nad-živeti) or in a loan word (in-jekcija). Any lj, nj or dž of
// that kind lying within the beginning stays apart; the rest of the word is as usual.
std::span<const std::u16string_view> keptApart(const Digraph &digraph);

// Foreign words, names and titles the texts quote in their own language: they stay in the
// Latin script. Matched at a word start, ignoring case; the last word may go on ("Goetheov").
std::span<const std::u16string_view> foreignPhrases();

// Quoted words that stay Latin in either script: file names and the search examples typed in
// Latin. The program's captions are not among them: a quoted caption follows the interface,
// which shows it in the same script as the text. Matched only between quotes.
std::span<const std::u16string_view> quotedCaptions();

// The names of keys, as printed on the keyboard ("Ctrl", "Enter", "Esc"): they stay Latin, and
// so do the key joined to one by "+" ("Ctrl+F") and a function key ("F3"). Matched whole, with
// case.
std::span<const std::u16string_view> keyNames();

// Passages that speak of Latin letters or words themselves ("in Latin, lj, nj and dž are
// written with two signs", "from the Latin words ad and littera"): the parts in brackets stay
// Latin, the rest is context. Matched exactly.
std::span<const std::u16string_view> latinExamples();

// Valid Roman numerals that are also Serbian words or initials (I, V, MI, VI, ...): they are
// numerals only where the context says so.
std::span<const std::u16string_view> ambiguousNumerals();

// Unit symbols, which stay Latin in a Cyrillic text where they stand as units (5 km, m/s).
std::span<const std::u16string_view> unitSymbols();

// The endings of the domain names the texts may give (example.org, www.example.rs).
std::span<const std::u16string_view> topLevelDomains();

// Abbreviations of foreign words that stay Latin: PDF, which the Serbian dictionary also
// writes in Cyrillic, and URL and DJ for when no dictionary is there to tell.
std::span<const std::u16string_view> latinAbbreviations();

// Pairs of letters that Serbian words do not hold, but English, German or Italian spelling does
// (sh, th, ee, ll, ...): in a word Serbian does not know, they show a foreign spelling that a
// letter-by-letter reading would get wrong. Small letters.
std::span<const std::u16string_view> foreignPairs();

// The languages the texts quote (besides Serbian) whose dictionaries, where installed, tell a
// foreign word: English first. Croatian and Bosnian are left out: their Latin words are ours.
std::span<const std::u16string_view> foreignLanguages();

// The accent marks of Serbian (grave, acute, circumflex, macron, double grave, inverted
// breve): a letter that carries them is still a Serbian letter.
bool isSerbianMark(char16_t mark);

} // namespace transliteration::data
