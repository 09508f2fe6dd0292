// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Serbian nouns after a number take one of three forms: 1 tema, 2 teme, 5 tema; 21 pogodak,
// 22 pogotka, 25 pogodaka; 11 to 14 take the third.
namespace plural {

// The number and the noun's form for it.
QString counted(qsizetype n, const char *one, const char *few, const char *many);

} // namespace plural
