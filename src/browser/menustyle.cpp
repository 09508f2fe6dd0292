// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/menustyle.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStyleOption>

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
