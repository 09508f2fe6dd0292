// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"
#include "quiz/questionbank.h"

#include <QByteArrayView>
#include <QString>

namespace grading {

// Whether the answer field's text is the expected answer: its YU bytes and the expected bytes
// are the same, byte for byte. Case counts and nothing is trimmed, so "Cekaju" is not "^ekaju".
// The one leeway: where the expected answer has a pair of straight double quotes, a pair of
// typographic ones may stand, „…“ as Serbian writes them, “…” or »…«, opened and closed alike.
bool matches(const QString &answerText, QByteArrayView expected);

// Whether the answer matches one of the screen's accepted answers, with its options named as
// the script shown names them.
bool isRight(const QString &answerText, const questionbank::Screen &screen,
             transliteration::Script script = transliteration::Script::Latin);

} // namespace grading
