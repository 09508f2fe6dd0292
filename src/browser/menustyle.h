// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>

// The style of the main window's menus: the application's own, except that submenu arrows are
// drawn with one palette per set of colours. Fusion caches every arrow it draws under the
// palette's serial number, and paints a highlighted submenu entry's arrow with a palette it has
// just copied and changed, so each such paint added a cache entry that was never used again:
// the program grew by megabytes over a few thousand topics chosen from the menus.
class MenuStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // The one instance, owned by the application.
    static MenuStyle *instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // A palette of the same colours as the given one, the same object every time those colours
    // come again, so what is cached under it is found again.
    QPalette stablePalette(const QPalette &palette) const;

private:
    MenuStyle();

    mutable QHash<QByteArray, QPalette> m_palettes;
};
