// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Serbian words after numbers, for the practice windows.
namespace practice::wording {

// "1 pitanje", "2 pitanja", "5 pitanja", "21 pitanje", "12 pitanja": the form the number asks
// for, one for 1, 21, 31 ..., few for 2 to 4, 22 to 24 ..., many for the rest.
QString counted(qint64 n, const QString &one, const QString &few, const QString &many);

// When a question comes back: "sutra", "za 3 dana", "za 2 meseca", "za 1 godinu".
QString interval(qint64 days);

} // namespace practice::wording
