// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Serbian words for spans of time, for the practice windows.
namespace practice::wording {

// When a question comes back: "sutra", "za 3 dana", "za 2 meseca", "za 1 godinu".
QString interval(qint64 days);

} // namespace practice::wording
