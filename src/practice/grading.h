// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/question.h"

#include <QList>
#include <QString>
#include <QStringView>

// Whether an answer is right, for the kinds the program grades itself.
namespace practice::grading {

// The form a typed answer is compared in: Latin script, case folded, no white space at the
// ends and one space inside, no final full stop. Diacritics stay: "cirilica" is not
// "ćirilica".
QString normalized(QStringView answer);

struct Verdict
{
    bool right = false;
    QString feedback; // of the answer given, where the bank has one
};

// Short answer and missing word: right when it matches any accepted form; a typed wrong
// option of a missing word brings its own feedback.
Verdict typed(const Question &question, QStringView answer);
// Multiple choice, by the option's place in the question's answers.
Verdict choice(const Question &question, qsizetype index);
Verdict trueFalse(const Question &question, bool saidTrue);

struct MatchVerdict
{
    bool right = false;
    QList<bool> pairs; // one per pair with a left side, in the question's order
};
// The right side chosen for each pair with a left side, in order; an empty string for none.
MatchVerdict matching(const Question &question, const QStringList &chosen);

} // namespace practice::grading
