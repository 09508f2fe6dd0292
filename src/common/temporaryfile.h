// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A new file beside the one a save is meant for, so that, once complete, it can replace that
// one in a single rename: the old file stays whole until the new one is.
namespace files {

// Makes "<target>.XXXXXX" (six random letters and digits) in the target's folder, never
// through a link, with the permission bits less the umask. Returns its descriptor, open for
// writing, and its name in name; or -1, with the error in errno.
int createBeside(const QByteArray &target, unsigned permissions, QByteArray &name);

} // namespace files
