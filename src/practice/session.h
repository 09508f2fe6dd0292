// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/fsrs.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace practice {

// A question counts as known once its memory holds three weeks.
constexpr double KnownStability = 21;

// What waits on a day among some questions: never asked, asked but not yet known and due,
// known and due.
struct Counts
{
    int fresh = 0;
    int learning = 0;
    int due = 0;

    Counts &operator+=(const Counts &other)
    {
        fresh += other.fresh;
        learning += other.learning;
        due += other.due;
        return *this;
    }
};
Counts countsFor(const QStringList &ids, const QHash<QString, fsrs::Card> &cards, qint64 today);

// One sitting: the questions due first, the longest overdue first, then new ones in bank
// order up to the day's allowance. A question graded "Again" comes back a few questions later.
class Session
{
public:
    static constexpr int AgainComesBackAfter = 3;

    Session() = default;
    Session(const QStringList &ids, const QHash<QString, fsrs::Card> &cards, qint64 today,
            int newAllowed);

    bool finished() const { return m_queue.isEmpty(); }
    QString current() const { return m_queue.value(0); }
    int answered() const { return m_answered; }
    int left() const { return int(m_queue.size()); }
    bool isNew(const QString &id) const { return m_new.contains(id); }

    // The current question was graded, and logged at that moment.
    void graded(fsrs::Grade grade, qint64 loggedAt);

    struct Undone
    {
        QString question;
        qint64 loggedAt = 0;
    };
    bool canUndo() const { return !m_history.isEmpty(); }
    // Puts the session back as it was before the last grade, that question current again.
    Undone undo();

private:
    struct Step
    {
        QStringList queue;
        QString question;
        qint64 loggedAt;
    };
    QStringList m_queue;
    QStringList m_new;
    QList<Step> m_history;
    int m_answered = 0;
};

} // namespace practice
