// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

struct FontChoice
{
    QFont font;
    QColor color;
};

// The one font chooser of the main window: Qt's font dialog with a colour choice added (the
// 16 standard colours). It opens on the font of the panel it is run for, so that confirming
// it unchanged leaves the panel as it was.
class FontChooser final
{
public:
    // Runs the dialog on the panel's font and colour. On confirm returns the choice (the
    // panel's own font, untouched, when nothing was changed); on cancel returns nothing.
    std::optional<FontChoice> execute(QWidget *parent, const FontChoice &panel);

    // Tests answer the dialog in advance: the function gets the choice the dialog opens with
    // and returns the confirmed choice, or nothing to cancel.
    using Script = std::function<std::optional<FontChoice>(const FontChoice &shown)>;
    void setScript(Script script) { m_script = std::move(script); }

    // The 16 standard colours offered, with their names.
    struct NamedColor
    {
        const char *name;
        QColor color;
    };
    static const std::vector<NamedColor> &standardColors();

private:
    std::optional<FontChoice> runDialog(QWidget *parent, const FontChoice &panel) const;

    Script m_script;
};
