// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure.h"

#include <algorithm>
#include <cstdio>
#include <vector>

// The benchmark table: each line holds both sides' median, minimum and number of runs, the
// ratio of the medians and the goal it is held to.
namespace bench {

struct Samples
{
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double med() const { return median(values); }
    double min() const
    {
        return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
    }
    int runs() const { return int(values.size()); }
    Samples scaled(double factor) const
    {
        Samples out;
        for (double v : values)
            out.add(v * factor);
        return out;
    }
};

inline void printHeader()
{
    std::printf("%-46s %28s   %28s %7s  %s\n", "", "ours", "baseline", "", "");
    std::printf("%-46s %9s %9s %8s   %9s %9s %8s %7s  %s\n", "benchmark (unit)", "median", "min",
                "runs", "median", "min", "runs", "ratio", "goal");
    std::fflush(stdout);
}

// The goal is the highest ratio of the medians allowed, 0 for none.
inline void printRow(const char *name, const char *unit, const Samples &ours, const Samples &base,
                     double goal)
{
    const double ratio = base.med() > 0 ? ours.med() / base.med() : 0;
    char title[160];
    std::snprintf(title, sizeof title, "%s (%s)", name, unit);
    std::printf("%-46s %9.2f %9.2f %8d   %9.2f %9.2f %8d %7.2f  ", title, ours.med(), ours.min(),
                ours.runs(), base.med(), base.min(), base.runs(), ratio);
    if (goal > 0)
        std::printf("<= %.2f %s\n", goal, ratio <= goal ? "met" : "MISSED");
    else
        std::printf("(reference)\n");
    std::fflush(stdout);
}

// The goal is a limit on our median, in the line's unit.
inline void printRowUnder(const char *name, const char *unit, const Samples &ours,
                          const Samples &base, double limit)
{
    const double ratio = base.med() > 0 ? ours.med() / base.med() : 0;
    char title[256];
    std::snprintf(title, sizeof title, "%s (%s)", name, unit);
    std::printf("%-46s %9.2f %9.2f %8d   %9.2f %9.2f %8d %7.2f  < %g %s %s\n", title, ours.med(),
                ours.min(), ours.runs(), base.med(), base.min(), base.runs(), ratio, limit, unit,
                ours.med() < limit ? "met" : "MISSED");
    std::fflush(stdout);
}

inline void printNote(const char *text)
{
    std::printf("  %s\n", text);
    std::fflush(stdout);
}

} // namespace bench
