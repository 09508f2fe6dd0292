// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/grading.h"

#include "common/transliteration.h"

namespace practice::grading {

QString normalized(QStringView answer)
{
    QString text = transliteration::toLatin(answer).simplified();
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.trimmed().toCaseFolded();
}

Verdict typed(const Question &question, QStringView answer)
{
    const QString given = normalized(answer);
    if (given.isEmpty())
        return {};
    const Answer *wrong = nullptr;
    for (const Answer &a : question.answers) {
        if (normalized(a.text) != given)
            continue;
        if (a.right)
            return {true, a.feedback};
        wrong = wrong ? wrong : &a;
    }
    return {false, wrong ? wrong->feedback : QString()};
}

Verdict choice(const Question &question, qsizetype index)
{
    if (index < 0 || index >= question.answers.size())
        return {};
    const Answer &a = question.answers[index];
    return {a.right, a.feedback};
}

Verdict trueFalse(const Question &question, bool saidTrue)
{
    const bool right = saidTrue == question.truth;
    return {right, right ? question.feedbackRight : question.feedbackWrong};
}

MatchVerdict matching(const Question &question, const QStringList &chosen)
{
    MatchVerdict verdict{true, {}};
    qsizetype k = 0;
    for (const Pair &p : question.pairs) {
        if (p.left.isEmpty())
            continue;
        const bool right = k < chosen.size() && chosen[k] == p.right;
        verdict.pairs << right;
        verdict.right &= right;
        ++k;
    }
    return verdict;
}

} // namespace practice::grading
