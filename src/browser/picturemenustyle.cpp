// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/picturemenustyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionMenuItem>

PictureMenuStyle::PictureMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

void PictureMenuStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element != CE_MenuBarItem || !item || item->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The style draws the frame and highlight of the entry with nothing in it, then the
    // picture goes on top, centred.
    QStyleOptionMenuItem bare = *item;
    bare.text.clear();
    bare.icon = QIcon();
    QProxyStyle::drawControl(element, &bare, painter, widget);

    const int extent = pixelMetric(PM_SmallIconSize, option, widget);
    const QIcon::Mode mode = (item->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap pixmap = item->icon.pixmap(QSize(extent, extent), dpr, mode);
    drawItemPixmap(painter, item->rect, Qt::AlignCenter, pixmap);
}
