// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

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

    // Sets the text and refits the width to it.
    void setCaption(const QString &text);

    // Makes the box tall enough for what the font draws beyond its ascent and descent, such as
    // the caron of Š or the tail of ј, with a clear row above and below, and moves the text
    // down by the room it needs above. The top edge stays where it was placed.
    void setRoomForMarks(bool room);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refit();

    int m_height;
    bool m_roomForMarks = false;
};
