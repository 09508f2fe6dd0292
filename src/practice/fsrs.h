// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

// FSRS-5, the Free Spaced Repetition Scheduler, from its published formulas: a memory is a
// stability (the days until recall falls to 90 %) and a difficulty (1 to 10); each grade moves
// both, and the next review comes when recall is expected to fall to the desired retention.
// A second review on the same day moves the stability by FSRS-5's short-term rule. Pure code:
// the days are given, no clock is read.
namespace practice::fsrs {

enum class Grade
{
    Again = 1, // "Ponovo"
    Hard = 2,  // "Teško"
    Good = 3,  // "Dobro"
    Easy = 4,  // "Lako"
};

struct Parameters
{
    std::array<double, 19> w{};
    double desiredRetention = 0.9;
    int maximumInterval = 36500; // days

    // FSRS-5's published default weights, desired retention 0.9.
    static Parameters defaults();
};

struct Memory
{
    double stability = 0;
    double difficulty = 0;
};

// What the scheduler knows of one question.
struct Card
{
    bool seen = false; // graded at least once
    Memory memory;
    qint64 lastDay = 0; // study day of the last grade
    qint64 dueDay = 0;  // study day it is next asked
    int reps = 0;
    int lapses = 0; // "Ponovo" after it had been known on an earlier day

    qint64 interval() const { return dueDay - lastDay; }
};

class Scheduler
{
public:
    explicit Scheduler(Parameters parameters = Parameters::defaults());

    // The probability of recall after that many days.
    double retrievability(double elapsedDays, double stability) const;
    Memory initial(Grade grade) const;
    // The memory after a grade given that many days after the last one (0: the same day).
    Memory next(const Memory &memory, double elapsedDays, Grade grade) const;
    // Whole days until recall falls to the desired retention, at least one.
    int interval(double stability) const;

    // The card after each grade on that study day, Again to Easy. A harder grade never gets
    // the longer interval.
    std::array<Card, 4> preview(const Card &card, qint64 today) const;
    Card review(const Card &card, qint64 today, Grade grade) const
    {
        return preview(card, today)[size_t(grade) - 1];
    }

private:
    double initialDifficulty(Grade grade) const;
    double nextDifficulty(double difficulty, Grade grade) const;

    Parameters m_p;
};

} // namespace practice::fsrs
