// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/grading.h"

#include "quiz/yutext.h"

#include <array>

namespace grading {
namespace {

struct QuotePair
{
    QByteArrayView open;
    QByteArrayView close;
};

// In UTF-8, as the typed answer's bytes hold them.
constexpr std::array<QuotePair, 4> Quotes{{
    {"\"", "\""},
    {"\xE2\x80\x9E", "\xE2\x80\x9C"}, // „…“
    {"\xE2\x80\x9C", "\xE2\x80\x9D"}, // “…”
    {"\xC2\xBB", "\xC2\xAB"},         // »…«
}};

} // namespace

bool matches(const QString &answerText, QByteArrayView expected)
{
    const QByteArray typed = yu::encodeTyped(answerText);
    const QByteArrayView answer(typed);
    qsizetype at = 0;                // in the answer
    const QuotePair *open = nullptr; // the pair opened and not closed yet
    for (const char byte : expected) {
        if (byte != '"') {
            if (at >= answer.size() || answer[at] != byte)
                return false;
            ++at;
            continue;
        }
        const QByteArrayView rest = answer.sliced(at);
        if (open) {
            if (!rest.startsWith(open->close))
                return false;
            at += open->close.size();
            open = nullptr;
            continue;
        }
        for (const QuotePair &pair : Quotes) {
            if (rest.startsWith(pair.open)) {
                open = &pair;
                break;
            }
        }
        if (!open)
            return false;
        at += open->open.size();
    }
    return at == answer.size();
}

bool isRight(const QString &answerText, const questionbank::Screen &screen,
             transliteration::Script script)
{
    for (const char *accepted : questionbank::acceptedAnswers(screen))
        if (matches(answerText, questionbank::optionAnswer(accepted, screen.options, script)))
            return true;
    return false;
}

} // namespace grading
