// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One practice question as the bank writes it. The texts are plain, in Latin script, with the
// GIFT escapes already taken out.
namespace practice {

enum class Kind
{
    MultipleChoice, // {=right ~wrong ~wrong}
    TrueFalse,      // {T} or {F}
    ShortAnswer,    // {=answer =another form}, typed
    MissingWord,    // text {=word ~other} more text, the word typed into the gap
    Matching,       // {=left -> right =left -> right}
    Open,           // {####model answer}, graded by the learner
};

struct Answer
{
    QString text;
    bool right = false;
    QString feedback; // shown when this answer is given
};

struct Pair
{
    QString left; // empty: one more answer on the right, matching nothing
    QString right;
};

struct Question
{
    QString id; // "Glagoli-07": progress is kept by it
    Kind kind = Kind::Open;
    QString text;      // for a missing word, the text before the gap
    QString textAfter; // for a missing word, the text after it
    QList<Answer> answers;
    bool truth = false;    // true/false
    QString feedbackWrong; // true/false: shown to a wrong answer
    QString feedbackRight; // true/false: shown to a right answer
    QList<Pair> pairs;
    QString generalFeedback; // shown after any answer; an open question's model answer
    QString source;          // the "// izvor:" phrase of the study text
    int line = 0;            // where the question starts in its file

    // The accepted answers of a choice or typed question, in file order.
    QStringList rightAnswers() const
    {
        QStringList out;
        for (const Answer &a : answers)
            if (a.right)
                out << a.text;
        return out;
    }
};

} // namespace practice
