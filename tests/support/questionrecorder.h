// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/questions.h"

#include <QList>
#include <QStringList>

// Takes the place of the question box for as long as it lives: answers with the answers given
// in advance, in order, and keeps the questions asked. With no answer left it answers "Ne".
class QuestionRecorder
{
public:
    explicit QuestionRecorder(QList<questions::Answer> answers = {}) : m_answers(std::move(answers))
    {
        questions::setResponder([this](const QString &text) {
            asked << text;
            return m_answers.isEmpty() ? questions::Answer::No : m_answers.takeFirst();
        });
    }
    ~QuestionRecorder() { questions::setResponder({}); }
    QuestionRecorder(const QuestionRecorder &) = delete;
    QuestionRecorder &operator=(const QuestionRecorder &) = delete;

    QStringList asked;

private:
    QList<questions::Answer> m_answers;
};
