// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"
#include "quiz/closingscreen.h"
#include "quiz/questionbank.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// The review of a finished run, one row a graded screen: the question, what the pupil typed,
// the right answer and why, and where in the catalog to read about it. Texts as the script
// shows them.
namespace answerreview {

// What was typed on each screen when it was graded, in YU bytes.
using Answers = std::array<QByteArray, questionbank::GradedScreens>;

struct Row
{
    int number = 0;   // the question's number, 1 to 9
    QString question; // its lines, one a line; an underline named by the words it marks
    QString answer;   // as typed; empty when nothing was
    QString rightAnswer;
    QString explanation;
    bool right = false;
    QString topic;     // where it is in the "Gradivo" menu
    QString topicFile; // the content file that shows it
};

std::vector<Row> rows(const closingscreen::Results &results, const Answers &answers,
                      transliteration::Script script);

} // namespace answerreview
