// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The elapsed-time clock of the test: hours, minutes and seconds, advanced one second a tick.
namespace testclock {

struct Reading
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const Reading &) const = default;
};

// One second on. The carries happen in this order so that 59 min 59 s turns into the next
// hour with 0 min 0 s; hours have no upper bound.
Reading tick(Reading clock);

} // namespace testclock
