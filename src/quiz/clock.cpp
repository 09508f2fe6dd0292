// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clock.h"

namespace testclock {

Reading advance(Reading clock, long long seconds)
{
    const long long total =
        (static_cast<long long>(clock.hours) * 60 + clock.minutes) * 60 + clock.seconds + seconds;
    return {static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60),
            static_cast<int>(total % 60)};
}

RunClock::RunClock(Source source) : m_source(std::move(source)) {}

std::chrono::milliseconds RunClock::now() const
{
    if (m_source)
        return m_source();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void RunClock::start()
{
    m_started = now();
    m_taken = 0;
    m_running = true;
}

void RunClock::stop()
{
    if (!m_running)
        return;
    m_stopped = now();
    m_running = false;
}

long long RunClock::takeSeconds()
{
    const std::chrono::milliseconds end = m_running ? now() : m_stopped;
    const long long elapsed = std::chrono::floor<std::chrono::seconds>(end - m_started).count();
    const long long news = elapsed > m_taken ? elapsed - m_taken : 0;
    m_taken += news;
    return news;
}

} // namespace testclock
