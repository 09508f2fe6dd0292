// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/fontchooser.h"

#include "common/interfacelanguage.h"

#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

const std::vector<FontChooser::NamedColor> &FontChooser::standardColors()
{
    static const std::vector<NamedColor> colors = {
        {"Crna", QColor(0, 0, 0)},
        {"Kestenjasta", QColor(128, 0, 0)},
        {"Zelena", QColor(0, 128, 0)},
        {"Maslinasta", QColor(128, 128, 0)},
        {"Teget", QColor(0, 0, 128)},
        {"Ljubičasta", QColor(128, 0, 128)},
        {"Plavozelena", QColor(0, 128, 128)},
        {"Siva", QColor(128, 128, 128)},
        {"Srebrna", QColor(192, 192, 192)},
        {"Crvena", QColor(255, 0, 0)},
        {"Svetlozelena", QColor(0, 255, 0)},
        {"Žuta", QColor(255, 255, 0)},
        {"Plava", QColor(0, 0, 255)},
        {"Ciklama", QColor(255, 0, 255)},
        {"Tirkizna", QColor(0, 255, 255)},
        {"Bela", QColor(255, 255, 255)},
    };
    return colors;
}

std::optional<FontChoice> FontChooser::execute(QWidget *parent, const FontChoice &panel)
{
    return m_script ? m_script(panel) : runDialog(parent, panel);
}

std::optional<FontChoice> FontChooser::runDialog(QWidget *parent, const FontChoice &panel) const
{
    // The dialog lists installed faces only: show the one that draws the panel, not a name
    // the system stands another face in for.
    QFont shown = panel.font;
    shown.setFamily(QFontInfo(panel.font).family());
    QFontDialog dialog(shown, parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // What the dialog makes of the panel's font: sizes in points, its own style names.
    const QFont opened = dialog.currentFont();

    auto *colorBox = new QComboBox;
    colorBox->setAccessibleName(ui::text(QStringLiteral("Boja")));
    int selected = -1;
    const QColor &current = panel.color;
    for (const NamedColor &named : standardColors()) {
        QPixmap swatch(16, 12);
        swatch.fill(named.color);
        QPainter(&swatch).drawRect(0, 0, 15, 11);
        colorBox->addItem(QIcon(swatch), ui::text(QString::fromUtf8(named.name)), named.color);
        if (named.color.rgb() == current.rgb())
            selected = colorBox->count() - 1;
    }
    if (selected < 0) {
        // A colour outside the 16: offer the panel's own as well.
        QPixmap swatch(16, 12);
        swatch.fill(current);
        colorBox->insertItem(0, QIcon(swatch), ui::text(QStringLiteral("Sadašnja")), current);
        selected = 0;
    }
    colorBox->setCurrentIndex(selected);

    // The colour goes with the other effects, as in the usual font dialog.
    auto *label = new QLabel(ui::text(QStringLiteral("&Boja:")));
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

    // The sample shows the text as the panel will: in the chosen colour on black.
    if (auto *sample = dialog.findChild<QLineEdit *>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
        auto paint = [sample](const QColor &color) {
            QPalette pal = sample->palette();
            pal.setColor(QPalette::Base, Qt::black);
            pal.setColor(QPalette::Text, color);
            sample->setPalette(pal);
        };
        paint(current);
        QObject::connect(colorBox, &QComboBox::currentIndexChanged, sample,
                         [colorBox, paint] { paint(colorBox->currentData().value<QColor>()); });
    }

    const int openedColor = selected;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor color = colorBox->currentData().value<QColor>();
    // Confirmed as opened: the panel keeps its exact font, not the dialog's rounding of it.
    if (dialog.selectedFont() == opened && colorBox->currentIndex() == openedColor)
        return panel;
    const QFont chosen = dialog.selectedFont() == opened ? panel.font : dialog.selectedFont();
    return FontChoice{chosen, color};
}
