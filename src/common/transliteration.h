// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Serbian Latin to Cyrillic and back, for texts written in Latin.
//
// Letters go one to one, lj nj dž become љ њ џ in every case form, except where the two
// letters only meet across a prefix or in a loan word (nadživeti, injekcija). Roman numerals,
// words with letters Serbian lacks (q w x y, ü ...), foreign names and titles quoted in their
// own language, and the program's captions in quotes stay in Latin; so does everything that
// is no letter. The tables are in transliteration_data.cpp.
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

QString toCyrillic(QStringView latin);

// Serbian Cyrillic letters to Latin; anything else stays. A capital Љ Њ Џ is written LJ NJ DŽ
// next to another capital and Lj Nj Dž otherwise.
QString toLatin(QStringView cyrillic);

// Latin text as shown in the script: itself, or its Cyrillic form.
QString inScript(QStringView latin, Script script);

} // namespace transliteration
