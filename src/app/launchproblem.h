// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The packaged launcher could not prepare the learner's folder (no room, a folder that refuses
// writing, no home folder): it starts the program with the option, the cause and the folder,
// and the program shows what failed and where instead of its windows.
namespace launchproblem {

inline constexpr char Option[] = "--launcher-failed";

// Causes, as the launcher names them.
inline constexpr char NoSpace[] = "nospace";
inline constexpr char ReadOnly[] = "readonly";
inline constexpr char NoHome[] = "nohome";

// What the learner reads: the cause and the folder, in Serbian.
QString message(const QString &cause, const QString &folder);

// Shows the message in the standard error box, and on standard error for the log; returns the
// program's exit code once the learner has closed the box.
int show(const QString &cause, const QString &folder);

} // namespace launchproblem
