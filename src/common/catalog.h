// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <span>

// The topic catalog under the "&Gradivo" menu: one table, in menu order. A row is either a
// submenu (no file) or a leaf that shows one content file. Rows name their parent by its
// object name; top-level rows have the parent "Gradivo1". Captions are UTF-8; object names and
// file names ASCII.
namespace catalog {

struct Entry
{
    const char *parent;
    const char *caption;
    const char *objectName;
    const char *file; // nullptr for a submenu

    bool isLeaf() const { return file != nullptr; }
};

inline constexpr const char *RootName = "Gradivo1";

std::span<const Entry> entries();

// The row of that object name, or nullptr.
const Entry *find(const char *objectName);

// The captions from the top-level menu down to the row itself.
QStringList captionPath(const Entry &entry);

} // namespace catalog
