// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Serbian Latin to Cyrillic and back, for texts written in Latin.
//
// Letters go one to one, lj nj dž become љ њ џ in every case form, except where the two
// letters only meet across a prefix or in a loan word (nadživeti, injekcija). Roman numerals,
// words with letters Serbian lacks (q w x y, ü ...), foreign names and titles quoted in their
// own language, unit symbols (km/h), keys (Ctrl+F), web and mail addresses, and the program's
// captions in quotes stay in Latin; so does everything that is no letter. The tables are in
// transliteration_data.cpp.
//
// Given a lexicon (the Serbian and foreign dictionaries), the conversion asks it where the
// tables cannot know: which reading of lj, nj or dž Serbian spelling has (микроинјекција,
// Шенјанг), and whether a word unknown to Serbian is a foreign one that stays Latin
// (Shakespeare, URL, iPhone). Without one, the tables alone decide.
//
// toLatin(toCyrillic(text)) == text for any text without Cyrillic letters: toLatin leaves
// Latin as it is, and a word whose Cyrillic form would not read back the same (odd capitals
// such as "LJubav") stays in Latin.
namespace transliteration {

enum class Script
{
    Latin,
    Cyrillic
};

// What the conversion asks about words. Words come without accent marks.
class Lexicon
{
public:
    virtual ~Lexicon() = default;
    // Whether Serbian spelling has the Cyrillic word, in its case as written.
    virtual bool isSerbian(const QString &cyrillic) = 0;
    // Whether another language's dictionary has the Latin word, in its case as written.
    virtual bool isForeign(const QString &latin) = 0;
};

QString toCyrillic(QStringView latin, Lexicon *lexicon = nullptr);

// Serbian Cyrillic letters to Latin; anything else stays. A capital Љ Њ Џ is written LJ NJ DŽ
// next to another capital and Lj Nj Dž otherwise.
QString toLatin(QStringView cyrillic);

// The word without the accent marks of Serbian prosody (vòda, ко̂), as dictionaries hold it.
QString withoutAccents(QStringView word);
// The same, sharing the text where there are none.
QString withoutAccents(const QString &word);

// Whether the word is a Roman numeral written in capitals (XIX, IV), whatever it means there.
bool isRomanNumeral(QStringView word);

// Latin text as shown in the script: itself, or its Cyrillic form.
QString inScript(QStringView latin, Script script, Lexicon *lexicon = nullptr);

} // namespace transliteration
