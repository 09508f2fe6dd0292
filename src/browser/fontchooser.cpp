// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/fontchooser.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

FontChooser::FontChooser()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    m_current = {font, QApplication::palette().color(QPalette::WindowText)};
}

const std::vector<FontChooser::NamedColor> &FontChooser::standardColors()
{
    static const std::vector<NamedColor> colors = {
        {"Black", QColor(0, 0, 0)},        {"Maroon", QColor(128, 0, 0)},
        {"Green", QColor(0, 128, 0)},      {"Olive", QColor(128, 128, 0)},
        {"Navy", QColor(0, 0, 128)},       {"Purple", QColor(128, 0, 128)},
        {"Teal", QColor(0, 128, 128)},     {"Gray", QColor(128, 128, 128)},
        {"Silver", QColor(192, 192, 192)}, {"Red", QColor(255, 0, 0)},
        {"Lime", QColor(0, 255, 0)},       {"Yellow", QColor(255, 255, 0)},
        {"Blue", QColor(0, 0, 255)},       {"Fuchsia", QColor(255, 0, 255)},
        {"Aqua", QColor(0, 255, 255)},     {"White", QColor(255, 255, 255)},
    };
    return colors;
}

std::optional<FontChoice> FontChooser::execute(QWidget *parent)
{
    std::optional<FontChoice> choice = m_script ? m_script(m_current) : runDialog(parent);
    if (choice)
        m_current = *choice;
    return choice;
}

std::optional<FontChoice> FontChooser::runDialog(QWidget *parent) const
{
    QFontDialog dialog(m_current.font, parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);

    auto *colorBox = new QComboBox;
    colorBox->setAccessibleName(QStringLiteral("Color"));
    int selected = -1;
    for (const NamedColor &named : standardColors()) {
        QPixmap swatch(16, 12);
        swatch.fill(named.color);
        QPainter(&swatch).drawRect(0, 0, 15, 11);
        colorBox->addItem(QIcon(swatch), QString::fromLatin1(named.name), named.color);
        if (named.color.rgb() == m_current.color.rgb())
            selected = colorBox->count() - 1;
    }
    if (selected < 0) {
        // A colour outside the 16, such as the desktop's window-text colour: offer it as well.
        QPixmap swatch(16, 12);
        swatch.fill(m_current.color);
        colorBox->insertItem(0, QIcon(swatch), QStringLiteral("Window text"), m_current.color);
        selected = 0;
    }
    colorBox->setCurrentIndex(selected);

    // The colour goes with the other effects, as in the usual font dialog.
    auto *label = new QLabel(QStringLiteral("&Color:"));
    label->setBuddy(colorBox);
    const auto groups = dialog.findChildren<QGroupBox *>();
    if (!groups.isEmpty() && groups.first()->layout()) {
        groups.first()->layout()->addWidget(label);
        groups.first()->layout()->addWidget(colorBox);
    } else if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(colorBox, row, 1, 1, -1);
    }

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontChoice{dialog.selectedFont(), colorBox->currentData().value<QColor>()};
}
