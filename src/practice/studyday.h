// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <functional>

// Days of study: a new one begins at four in the morning, local time, so a session that runs
// past midnight still counts for the evening it began in.
namespace practice {

// Where the time comes from; tests hand in a clock they move themselves.
using Clock = std::function<QDateTime()>;
Clock systemClock();

constexpr int DayStartsAtHour = 4;

// The study day of a moment, as a Julian day number.
qint64 studyDay(const QDateTime &time);
inline qint64 studyDayOfMs(qint64 msSinceEpoch)
{
    return studyDay(QDateTime::fromMSecsSinceEpoch(msSinceEpoch));
}
// The moment, local time, the study day begins.
QDateTime studyDayStart(qint64 day);

} // namespace practice
