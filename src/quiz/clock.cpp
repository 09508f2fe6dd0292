// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clock.h"

namespace testclock {

Reading tick(Reading clock)
{
    int s = clock.seconds;
    int m = clock.minutes;
    int h = clock.hours;
    s += 1;
    if (s == 60)
        m += 1;
    if (m == 60)
        h += 1;
    if (s == 60)
        s = 0;
    if (m == 60)
        m = 0;
    return {h, m, s};
}

} // namespace testclock
