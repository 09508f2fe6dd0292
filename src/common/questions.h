// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Yes-or-no questions to the learner, in the standard question box with "Da" and "Ne".
// Tests answer them in advance, so no test waits on a modal window.
namespace questions {

// The button Enter presses.
enum class Default
{
    Yes,
    No
};

enum class Answer
{
    Yes,  // "Da"
    No,   // "Ne", and Escape or closing the box unless they mean no answer
    None, // the box went away unanswered, as when the program is ending meanwhile
};

// What Escape, or closing the box from its title bar, answers.
enum class Escape
{
    MeansNo,
    // Only a click on "Ne" is a no: for a question whose "Ne" throws something away.
    MeansNoAnswer
};

Answer ask(QWidget *parent, const QString &text, Default preferred,
           Escape escape = Escape::MeansNo);

// Who answers in place of the box; an empty function restores the box.
using Responder = std::function<Answer(const QString &text)>;
void setResponder(Responder responder);

} // namespace questions
