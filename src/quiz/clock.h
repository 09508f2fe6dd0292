// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

// The elapsed-time clock of the test: hours, minutes and seconds.
namespace testclock {

struct Reading
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const Reading &) const = default;
};

// The reading so many seconds later. Seconds carry into minutes and minutes into hours, so
// 59 min 59 s and one second is the next hour with 0 min 0 s; hours have no upper bound.
Reading advance(Reading clock, long long seconds);

// How long a run has taken, from a monotonic clock: a busy or stopped process loses no time,
// and changing the wall clock moves nothing. The window's timer only asks it for news.
class RunClock final
{
public:
    using Source = std::function<std::chrono::milliseconds()>;

    // The system's monotonic clock; tests hand in their own.
    explicit RunClock(Source source = {});

    // Starts again from zero.
    void start();
    // Freezes the elapsed time; a stopped clock has no news.
    void stop();
    bool isRunning() const { return m_running; }

    // The whole seconds that have passed since the last call, or since start() for the first.
    long long takeSeconds();

private:
    std::chrono::milliseconds now() const;

    Source m_source;
    std::chrono::milliseconds m_started{0};
    std::chrono::milliseconds m_stopped{0};
    long long m_taken = 0;
    bool m_running = false;
};

} // namespace testclock
