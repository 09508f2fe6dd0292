// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/plural.h"

namespace plural {

QString counted(qsizetype n, const char *one, const char *few, const char *many)
{
    const qsizetype tens = n % 100;
    const qsizetype units = n % 10;
    const char *form = many;
    if (units == 1 && tens != 11)
        form = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        form = few;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(form));
}

} // namespace plural
