// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/fsrs.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The figures the progress window draws, worked out apart from the drawing.
namespace practice {

// How far the questions of a topic are: known (the memory holds three weeks or more),
// learning (answered on more than one occasion, not yet known), new (answered once so far),
// not yet seen.
struct Mastery
{
    int known = 0;
    int learning = 0;
    int fresh = 0;
    int unseen = 0;

    int total() const { return known + learning + fresh + unseen; }
};
Mastery masteryOf(const QStringList &ids, const QHash<QString, fsrs::Card> &cards);

// Reviews on each of `days` study days from `firstDay` on; moments outside are left out.
QList<int> reviewsPerDay(const QList<qint64> &moments, qint64 firstDay, int days);

// The study day the week of `day` begins on, a Monday.
qint64 weekStart(qint64 day);

} // namespace practice
