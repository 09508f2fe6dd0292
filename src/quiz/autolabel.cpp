// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/autolabel.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

AutoLabel::AutoLabel(QWidget *parent, const QString &objectName, const QFont &font,
                     const QString &text, QPoint topLeft, int height, Qt::Alignment alignment)
    : QLabel(text, parent), m_height(height)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setFont(font);
    setAlignment(alignment | Qt::AlignTop);
    const QFontMetrics metrics = fontMetrics();
    setGeometry(QRect(
        topLeft, QSize(metrics.horizontalAdvance(text), height > 0 ? height : metrics.height())));
}

void AutoLabel::setCaption(const QString &text)
{
    if (m_rule) {
        m_rule.reset();
        setAccessibleName(QString());
    }
    setText(text);
    refit();
}

void AutoLabel::setRule(int first, int last, int y, const QString &spoken)
{
    m_rule = Rule{first, last, y};
    setText(QString());
    setAccessibleName(spoken);
    refit();
    update();
}

void AutoLabel::setRoomForMarks(bool room)
{
    m_roomForMarks = room;
    refit();
}

namespace {

// The letters of the test's texts that reach highest and lowest in the fonts it is drawn in:
// capitals with marks, ascenders with marks, descenders, in both scripts, and the brackets
// and quotes around options and titles.
const QString TallestLetters = QStringLiteral("ŠČĆŽĐǈǋЂЋЉЊЏђћјљњgjpqy()„“|");

struct Room
{
    int above = 0;
    int below = 0;
};

Room roomForMarks(const QFontMetrics &metrics)
{
    // Rows relative to the baseline; the text line takes -ascent to descent - 1. Smoothing may
    // tint one row past the rounded box of the outlines, and one row more stays clear.
    const QRect ink = metrics.tightBoundingRect(TallestLetters).adjusted(0, -1, 0, 1);
    Room room;
    room.above = std::max(0, 1 - ink.top() - metrics.ascent());
    room.below = std::max(0, ink.bottom() + 2 - metrics.descent());
    return room;
}

} // namespace

void AutoLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refit();
        emit fontChanged();
    }
}

void AutoLabel::paintEvent(QPaintEvent *event)
{
    if (!m_rule) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int pen = std::max(1, fontMetrics().lineWidth());
    painter.fillRect(
        QRect(QPoint(m_rule->first, m_rule->y), QPoint(m_rule->last, m_rule->y + pen - 1)),
        palette().color(foregroundRole()));
}

void AutoLabel::refit()
{
    const QFontMetrics metrics = fontMetrics();
    const int width = m_rule ? std::max(0, m_rule->last + 1) : metrics.horizontalAdvance(text());
    int height = m_height > 0 ? m_height : metrics.height();
    if (m_roomForMarks) {
        const Room room = roomForMarks(metrics);
        setContentsMargins(0, room.above, 0, 0);
        height = std::max(height, room.above + metrics.ascent() + metrics.descent() + room.below);
    }
    QRect g = geometry();
    if (alignment() & Qt::AlignRight)
        g.setLeft(g.right() + 1 - width);
    else
        g.setWidth(width);
    g.setHeight(height);
    if (g != geometry())
        setGeometry(g);
}
