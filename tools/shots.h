// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

class QMenu;
class QWidget;
class TFormStart;
class WindowSet;

// Helpers for rendering windows to PNG files without a display.
namespace shots {

// Lets queued layout and paint events run.
void settle();
// Paints the widgets at their places on the screen onto one picture, saved as <name>.png.
void save(const QString &name, const std::vector<QWidget *> &widgets);
QMenu *openMenu(TFormStart *window, const char *name);
QMenu *openSubmenu(QMenu *parent, const char *name);
void setOutputDir(const QString &dir);

// The shots of each area.
void mainWindowShots(WindowSet &windows);
void notesAndInfoShots(WindowSet &windows); // shots_notes.cpp
void testWindowShots(WindowSet &windows);
void practiceShots(); // shots_practice.cpp

} // namespace shots
