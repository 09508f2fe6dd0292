// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Puts a window in the middle of the screen it is on (the primary one when it has none yet).
void centreOnScreen(QWidget *window);

// A window's frame wholly on a screen: on the one of the available areas it overlaps most,
// moved in and, when larger, shrunk to fit. Empty when it overlaps none, or only by a sliver
// too small to grab (less than 48 x 24 pixels), so that the caller places it anew.
QRect fitOnScreens(const QRect &frame, const QList<QRect> &areas);

// The available area of every screen there is now.
QList<QRect> availableScreenAreas();
