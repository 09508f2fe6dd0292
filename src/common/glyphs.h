// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QRect>

class QPainter;
class QPushButton;
class QWidget;

// The small pictures on buttons and menus, drawn in code in the plain 16-colour manner of the
// old button glyphs, so they look the same on every desktop and need no icon theme.
namespace glyphs {

QIcon ok();     // green tick
QIcon cancel(); // red cross
QIcon help();   // question mark
QIcon ignore(); // open door with an arrow: leave
QIcon notes();  // notebook and pencil; Qt greys it for the disabled state
QIcon menuPicture();
QIcon application();

// The application picture in a 16 x 16 coordinate system; scale the painter for other sizes.
void paintApplication(QPainter &painter);

// A button with a picture and a caption at a fixed place, as the button rows have them.
QPushButton *makeButton(QWidget *parent, const QString &caption, const QIcon &glyph,
                        const QRect &geometry);

} // namespace glyphs
