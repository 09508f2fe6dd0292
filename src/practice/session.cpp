// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/session.h"

#include <algorithm>

namespace practice {

Counts countsFor(const QStringList &ids, const QHash<QString, fsrs::Card> &cards, qint64 today)
{
    Counts c;
    for (const QString &id : ids) {
        const auto it = cards.constFind(id);
        if (it == cards.cend() || !it->seen)
            ++c.fresh;
        else if (it->dueDay <= today)
            ++(it->memory.stability < KnownStability ? c.learning : c.due);
    }
    return c;
}

Session::Session(const QStringList &ids, const QHash<QString, fsrs::Card> &cards, qint64 today,
                 int newAllowed)
{
    QList<std::pair<qint64, qsizetype>> due;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const auto it = cards.constFind(ids[i]);
        if (it == cards.cend() || !it->seen) {
            if (m_new.size() < newAllowed)
                m_new << ids[i];
        } else if (it->dueDay <= today) {
            due.append({it->dueDay, i});
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &d : due)
        m_queue << ids[d.second];
    m_queue << m_new;
}

void Session::graded(fsrs::Grade grade, qint64 loggedAt)
{
    if (m_queue.isEmpty())
        return;
    m_history.append({m_queue, m_queue.front(), loggedAt});
    const QString id = m_queue.takeFirst();
    ++m_answered;
    if (grade == fsrs::Grade::Again)
        m_queue.insert(std::min<qsizetype>(AgainComesBackAfter, m_queue.size()), id);
}

Session::Undone Session::undo()
{
    if (m_history.isEmpty())
        return {};
    const Step step = m_history.takeLast();
    m_queue = step.queue;
    --m_answered;
    return {step.question, step.loggedAt};
}

} // namespace practice
