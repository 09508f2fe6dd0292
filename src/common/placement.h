// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Puts a window in the middle of the screen it is on (the primary one when it has none yet).
void centreOnScreen(QWidget *window);
