// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/menustyle.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

MenuStyle::MenuStyle() = default;

MenuStyle *MenuStyle::instance()
{
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(qApp);
    }
    return style;
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    const bool arrow = element == PE_IndicatorArrowRight || element == PE_IndicatorArrowLeft ||
                       element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown;
    if (!arrow || !option || !qobject_cast<const QMenu *>(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Arrows read only the plain option's fields.
    QStyleOption stable(*option);
    stable.palette = stablePalette(option->palette);
    QProxyStyle::drawPrimitive(element, &stable, painter, widget);
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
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

QPalette MenuStyle::stablePalette(const QPalette &palette) const
{
    QByteArray key;
    key.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * 4 + 1);
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QRgb rgba =
                palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba();
            key.append(reinterpret_cast<const char *>(&rgba), sizeof rgba);
        }
    }
    key.append(char(palette.currentColorGroup()));
    auto it = m_palettes.constFind(key);
    if (it == m_palettes.constEnd())
        it = m_palettes.insert(key, palette);
    return *it;
}
