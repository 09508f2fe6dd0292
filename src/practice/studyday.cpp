// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/studyday.h"

#include <QTimeZone>

namespace practice {

Clock systemClock()
{
    return [] { return QDateTime::currentDateTime(); };
}

qint64 studyDay(const QDateTime &time)
{
    return time.toLocalTime().addSecs(-DayStartsAtHour * 3600).date().toJulianDay();
}

QDateTime studyDayStart(qint64 day)
{
    return QDateTime(QDate::fromJulianDay(day), QTime(DayStartsAtHour, 0));
}

} // namespace practice
