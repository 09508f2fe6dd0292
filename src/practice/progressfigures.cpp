// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progressfigures.h"

#include "practice/session.h"
#include "practice/studyday.h"

#include <QDate>

namespace practice {

Mastery masteryOf(const QStringList &ids, const QHash<QString, fsrs::Card> &cards)
{
    Mastery m;
    for (const QString &id : ids) {
        const auto it = cards.constFind(id);
        if (it == cards.cend() || !it->seen)
            ++m.unseen;
        else if (it->memory.stability >= KnownStability)
            ++m.known;
        else if (it->reps > 1)
            ++m.learning;
        else
            ++m.fresh;
    }
    return m;
}

QList<int> reviewsPerDay(const QList<qint64> &moments, qint64 firstDay, int days)
{
    QList<int> out(days, 0);
    for (const qint64 at : moments) {
        const qint64 k = studyDayOfMs(at) - firstDay;
        if (k >= 0 && k < days)
            ++out[k];
    }
    return out;
}

qint64 weekStart(qint64 day)
{
    return day - (QDate::fromJulianDay(day).dayOfWeek() - 1);
}

} // namespace practice
