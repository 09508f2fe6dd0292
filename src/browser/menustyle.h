// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>

// The style of the main window's menu bar and menus: the application's own, with two changes.
//
// Submenu arrows are drawn with one palette per set of colours. Fusion caches every arrow it
// draws under the palette's serial number, and paints a highlighted submenu entry's arrow with
// a palette it has just copied and changed, so each such paint added a cache entry that was
// never used again: the program grew by megabytes over a few thousand topics chosen from the
// menus.
//
// Menu-bar entries that have a picture show only the picture, in every state. Some styles
// draw the caption instead of the picture while the entry is highlighted or open; the caption
// stays the entry's text, so a screen reader still says it.
class MenuStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // The one instance, owned by the application.
    static MenuStyle *instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    // A palette of the same colours as the given one, the same object every time those colours
    // come again, so what is cached under it is found again.
    QPalette stablePalette(const QPalette &palette) const;

private:
    MenuStyle();

    mutable QHash<QByteArray, QPalette> m_palettes;
};
