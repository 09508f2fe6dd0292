// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/fsrs.h"

#include <algorithm>
#include <cmath>

namespace practice::fsrs {
namespace {

// The forgetting curve R(t, S) = (1 + FACTOR t / S)^DECAY, with FACTOR chosen so that
// R(S, S) = 0.9.
constexpr double Decay = -0.5;
const double Factor = std::pow(0.9, 1 / Decay) - 1;
constexpr double LeastStability = 0.01;

double clampDifficulty(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

} // namespace

Parameters Parameters::defaults()
{
    Parameters p;
    p.w = {0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
           1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};
    return p;
}

Scheduler::Scheduler(Parameters parameters) : m_p(parameters) {}

double Scheduler::retrievability(double elapsedDays, double stability) const
{
    return std::pow(1 + Factor * elapsedDays / stability, Decay);
}

double Scheduler::initialDifficulty(Grade grade) const
{
    return m_p.w[4] - std::exp(m_p.w[5] * (int(grade) - 1)) + 1;
}

Memory Scheduler::initial(Grade grade) const
{
    return {std::max(m_p.w[size_t(grade) - 1], LeastStability),
            clampDifficulty(initialDifficulty(grade))};
}

double Scheduler::nextDifficulty(double d, Grade grade) const
{
    const double delta = -m_p.w[6] * (int(grade) - 3);
    // Linear damping: the closer to 10, the less a hard grade adds.
    const double damped = d + delta * (10 - d) / 9;
    // Mean reversion towards the difficulty of a first "Easy".
    return clampDifficulty(m_p.w[7] * initialDifficulty(Grade::Easy) + (1 - m_p.w[7]) * damped);
}

Memory Scheduler::next(const Memory &memory, double elapsedDays, Grade grade) const
{
    const auto &w = m_p.w;
    const double s = memory.stability;
    const double d = memory.difficulty;
    Memory out{s, nextDifficulty(d, grade)};
    if (elapsedDays <= 0) {
        out.stability = s * std::exp(w[17] * (int(grade) - 3 + w[18]));
    } else if (grade == Grade::Again) {
        const double r = retrievability(elapsedDays, s);
        const double forgotten =
            w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
        // Never above what the short-term rule would leave after an "Again" the same day.
        out.stability = std::min(forgotten, s / std::exp(w[17] * w[18]));
    } else {
        const double r = retrievability(elapsedDays, s);
        const double hard = grade == Grade::Hard ? w[15] : 1;
        const double easy = grade == Grade::Easy ? w[16] : 1;
        out.stability = s * (std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) *
                                 (std::exp(w[10] * (1 - r)) - 1) * hard * easy +
                             1);
    }
    out.stability = std::max(out.stability, LeastStability);
    return out;
}

int Scheduler::interval(double stability) const
{
    const double days = stability / Factor * (std::pow(m_p.desiredRetention, 1 / Decay) - 1);
    return int(std::clamp<double>(std::round(days), 1, m_p.maximumInterval));
}

std::array<Card, 4> Scheduler::preview(const Card &card, qint64 today) const
{
    std::array<Card, 4> out;
    std::array<int, 4> days{};
    const qint64 elapsed = std::max<qint64>(today - card.lastDay, 0);
    for (int g = 1; g <= 4; ++g) {
        const Grade grade = Grade(g);
        Card &c = out[size_t(g) - 1];
        c = card;
        c.memory = card.seen ? next(card.memory, double(elapsed), grade) : initial(grade);
        c.seen = true;
        c.lastDay = today;
        c.reps = card.reps + 1;
        if (card.seen && grade == Grade::Again && elapsed > 0)
            ++c.lapses;
        days[size_t(g) - 1] = interval(c.memory.stability);
    }
    days[0] = std::min(days[0], days[1]);
    days[1] = std::max(days[1], days[0] + 1);
    days[2] = std::max(days[2], days[1] + 1);
    days[3] = std::max(days[3], days[2] + 1);
    for (size_t i = 0; i < 4; ++i)
        out[i].dueDay = today + std::min(days[i], m_p.maximumInterval);
    return out;
}

} // namespace practice::fsrs
