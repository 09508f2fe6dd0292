// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

// The built-in test: nine graded question screens, all texts in the YU letter codes, as
// bytes. The tenth screen, which closes the run, is made from the results (closingscreen.h).
namespace questionbank {

inline constexpr int LineCount = 8;
inline constexpr int GradedScreens = 9;
inline constexpr int MostAccepted = 4;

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
};

// Screens 1 to 9, in order.
std::span<const Screen> screens();

// The screen's accepted answers, without the places left over.
std::span<const char *const> acceptedAnswers(const Screen &screen);

} // namespace questionbank
