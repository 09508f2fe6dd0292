// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/wording.h"

#include "common/plural.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace practice::wording {

QString interval(qint64 days)
{
    if (days <= 1)
        return u"sutra"_s;
    if (days < 45)
        return u"za "_s + plural::counted(days, "dan", "dana", "dana");
    if (days < 365)
        return u"za "_s + plural::counted(std::llround(days / 30.4), "mesec", "meseca", "meseci");
    return u"za "_s + plural::counted(std::llround(days / 365.25), "godinu", "godine", "godina");
}

} // namespace practice::wording
