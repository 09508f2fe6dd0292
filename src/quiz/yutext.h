// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The YU letter codes of the test texts: 7-bit bytes that stand for the Serbian letters
// ("^" for Č, "~" for č, "q" for lj, ...). The test keeps and compares these bytes; only what
// the learner sees and types goes through here.
namespace yu {

// The letters the bytes stand for. Bytes that are no code are read as UTF-8. The lj and nj
// codes become the single letters ǉ ǌ ǈ ǋ, so that a plain "l" and "j" stay told apart from
// them and encode() gives every drawn text its bytes back.
QString draw(QByteArrayView bytes);

// The letters in the script. In Cyrillic the bytes are read as the Serbian Latin text they
// stand for ("q" is lj, plain "lj" too) and shown in its Cyrillic form: "zemqe" is "земље".
QString draw(QByteArrayView bytes, transliteration::Script script);

// The letters in the script as a pupil writes them out: as draw(), but lj and nj are two
// letters in Latin too, for texts read, copied and searched as ordinary text.
QString text(QByteArrayView bytes, transliteration::Script script);

// What the answer field shows of what was typed: the codes drawn as letters. In Cyrillic
// every Serbian Latin letter is shown as its Cyrillic letter too, and l or n before j as љ or
// њ, the letter grading reads them as.
QString drawTyped(QStringView typed, transliteration::Script script);

// The bytes of drawn text: Serbian letters (ǉ ǌ and their capitals included) become their
// codes, the codes themselves stay, any other character keeps its UTF-8 bytes.
QByteArray encode(QStringView text);

// The bytes of an answer as typed: as encode(), but the two-letter lj and nj of a keyboard
// (lj nj Lj Nj LJ NJ) count as the letters their codes stand for, and Cyrillic counts as the
// Latin it stands for ("ч" is "~", "љ" is "q", "џ" is "d`").
QByteArray encodeTyped(QStringView text);

} // namespace yu
