// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <span>

// The built-in test: nine graded question screens, all texts in the YU letter codes, as
// bytes. The tenth screen, which closes the run, is made from the results (closingscreen.h).
namespace questionbank {

inline constexpr int LineCount = 8;
inline constexpr int GradedScreens = 9;
inline constexpr int MostAccepted = 4;

// How a screen names its answer options. The exam's a) b) v) g) are Serbian letters in either
// script; its a) b) c) d) are not: Cyrillic has no c or d, and names them а) б) в) г).
enum class Options
{
    None,
    Serbian,
    Abcd,
};

struct Screen
{
    // What the eight question lines show; nullptr leaves a line as it is.
    std::array<const char *, LineCount> lines;
    // The question button that grades this screen and puts up the next one.
    const char *buttonName;
    const char *buttonCaption;
    // The answers graded right: the exam's own key first, then other ways of writing the same
    // answer. Places left over are nullptr.
    std::array<const char *, MostAccepted> accepted;
    const char *wrongVerdict;
    const char *rightVerdict;
    // The object name of the catalog topic that teaches what this question asks.
    const char *topic;
    // What the review of a run shows: the right answer as a pupil would write it out, an
    // option with its text, and one sentence on why it is right.
    const char *rightAnswer;
    const char *explanation;
    Options options = Options::None;
};

// Screens 1 to 9, in order.
std::span<const Screen> screens();

// The screen's accepted answers, without the places left over.
std::span<const char *const> acceptedAnswers(const Screen &screen);

// A line of the screen as the script names its options: in Cyrillic, the lines "c) ..." and
// "d) ..." of an a) b) c) d) screen start with the v and g that are drawn as в and г. Any other
// line is returned as it is.
QByteArray optionLine(QByteArrayView line, Options options, transliteration::Script script);

// An accepted answer as the script names the option it is: "c" is "v" (в) in Cyrillic on an
// a) b) c) d) screen. Any other answer is returned as it is.
QByteArray optionAnswer(QByteArrayView answer, Options options, transliteration::Script script);

} // namespace questionbank
