// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/wording.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace practice::wording {

QString counted(qint64 n, const QString &one, const QString &few, const QString &many)
{
    const qint64 tens = n % 100;
    const qint64 units = n % 10;
    const QString *form = &many;
    if (units == 1 && tens != 11)
        form = &one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        form = &few;
    return u"%1 %2"_s.arg(n).arg(*form);
}

QString interval(qint64 days)
{
    if (days <= 1)
        return u"sutra"_s;
    if (days < 45)
        return u"za "_s + counted(days, u"dan"_s, u"dana"_s, u"dana"_s);
    if (days < 365)
        return u"za "_s + counted(std::llround(days / 30.4), u"mesec"_s, u"meseca"_s, u"meseci"_s);
    return u"za "_s + counted(std::llround(days / 365.25), u"godinu"_s, u"godine"_s, u"godina"_s);
}

} // namespace practice::wording
