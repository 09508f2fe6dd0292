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
// 16 standard colours). It opens with its own last confirmed choice, whichever panel that was
// for, never with a panel's current font.
class FontChooser final
{
public:
    FontChooser();

    const FontChoice &current() const { return m_current; }

    // Runs the dialog. On confirm stores and returns the choice; on cancel returns nothing.
    std::optional<FontChoice> execute(QWidget *parent);

    // Tests answer the dialog in advance: the function gets the choice the dialog would open
    // with and returns the confirmed choice, or nothing to cancel.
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
    std::optional<FontChoice> runDialog(QWidget *parent) const;

    FontChoice m_current;
    Script m_script;
};
