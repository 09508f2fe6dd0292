// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// Menu-bar entries that have a picture show only the picture, in every state. Some styles
// draw the caption instead of the picture while the entry is highlighted or open; the caption
// stays the entry's text, so a screen reader still says it.
class PictureMenuStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    PictureMenuStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
