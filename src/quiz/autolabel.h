// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <optional>

// A label whose width follows its text, as the old designer's auto-size labels: a left-aligned
// one keeps its left edge, a right-aligned one keeps its right edge and grows to the left.
// The height is given, or the font's line height when none is.
class AutoLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutoLabel)

public:
    // Placed with its left edge at left, as wide as text.
    AutoLabel(QWidget *parent, const QString &objectName, const QFont &font, const QString &text,
              QPoint topLeft, int height = 0, Qt::Alignment alignment = Qt::AlignLeft);

    // Sets the text and refits the width to it. A rule drawn in place of text goes.
    void setCaption(const QString &text);

    // Draws a rule from column first to column last, one pen wide at row y, in place of any
    // text, and says what it marks to a screen reader. The width reaches to the rule's end.
    void setRule(int first, int last, int y, const QString &spoken);
    bool hasRule() const { return m_rule.has_value(); }

    // Makes the box tall enough for what the font draws beyond its ascent and descent, such as
    // the caron of Š or the tail of ј, with a clear row above and below, and moves the text
    // down by the room it needs above. The top edge stays where it was placed.
    void setRoomForMarks(bool room);

signals:
    // After the font changed and the box was refitted to it.
    void fontChanged();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refit();

    struct Rule
    {
        int first;
        int last;
        int y;
    };

    int m_height;
    bool m_roomForMarks = false;
    std::optional<Rule> m_rule;
};
