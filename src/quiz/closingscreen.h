// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/clock.h"
#include "quiz/questionbank.h"

#include <QByteArray>

#include <array>

// The tenth screen, put up after the ninth grading: the result, the time taken, which
// questions were right and wrong, and where in the catalog to read again. In YU codes, as the
// other screens.
namespace closingscreen {

// Right or wrong for screens 1 to 9, in order.
using Results = std::array<bool, questionbank::GradedScreens>;

std::array<QByteArray, questionbank::LineCount> lines(const Results &results,
                                                      testclock::Reading timeTaken);

// Where a catalog topic sits in the "Gradivo" menu, as "Gramatika > Morfologija > Glagoli".
QByteArray topicPath(const char *objectName);

} // namespace closingscreen
